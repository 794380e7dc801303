#pragma once

#include "atomicfilewriter.h"
#include "formatresult.h"

#include <QIODevice>
#include <QString>
#include <optional>

namespace Quillet {

struct ExchangeDocument;

// The files translators' tools read and write: XLIFF 1.2 (".xlf", ".xliff"), gettext PO (".po"),
// CSV (".csv") and Excel workbooks (".xlsx"). Each carries an ExchangeDocument: the key, the
// reference's text as the source and the translation of each entry.
enum class ExchangeFormat { Xliff, Po, Csv, Xlsx };

// The format that `path` names by its ending, letters A-Z in any case; none for any other ending.
std::optional<ExchangeFormat> exchangeFormatOf(const QString &path);

// The one file type a requester offers for the four formats, as FileFormat::requesterPattern
// gives one: "description (*.xlf *.xliff *.po *.csv *.xlsx)|*.xlf *.xliff *.po *.csv *.xlsx".
QString exchangeRequesterPattern(const QString &description);

// Reads the exchange file at `path` in the format of its ending into `document`, replacing what it
// held; bounded as the table readers are (see readbounds.h). A file of no known ending is refused
// (NotATable) and so is one that does not hold what its format says.
ReadResult readExchangeFile(const QString &path, ExchangeDocument &document);

// Writes `document` atomically to `path` in the format of its ending.
WriteResult writeExchangeFile(const QString &path, const ExchangeDocument &document,
                              ReplacePolicy policy = ReplacePolicy::KeepOrRefuse);

// Each format's reader and writer on an open device: the reader takes the device from where it
// stands, the writer writes everything through it.
ReadResult readExchange(ExchangeFormat format, QIODevice &device, ExchangeDocument &document);
WriteResult writeExchange(ExchangeFormat format, QIODevice &device,
                          const ExchangeDocument &document);

} // namespace Quillet
