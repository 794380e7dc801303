#pragma once

#include "formatresult.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace Quillet {

class ZipArchive;

// Gathers the text of a rich-text element (a shared string's <si> or a cell's inline <is>): its
// plain <t>, or the <t> of each run <r> joined; the phonetic guides <rPh> that East Asian
// spreadsheets add are not the text and are left out. Fed every token from inside the element.
class RichTextGatherer
{
public:
    void start() { *this = {}; }
    void take(const QXmlStreamReader &xml);
    // More text than any cell can hold once unescaped, even if every unit of it were an escape.
    bool overflows() const;
    // The text gathered, its escapes undone.
    QString text() const;

private:
    QString raw;
    int phoneticDepth = 0;
    bool inText = false;
};

// Reads the shared strings part into `strings`, in order. More strings than the largest table
// can use end the read with TooManyEntries, a string longer than a cell can hold with TextTooLong.
ReadResult readSharedStrings(ZipArchive &archive, const QString &part, QStringList &strings);

} // namespace Quillet
