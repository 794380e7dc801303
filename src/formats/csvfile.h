#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

struct ExchangeDocument;

// CSV as RFC 4180 has it, in UTF-8 with a byte-order mark: a header row, then one row per unit of
// key, reference, translation and status. A text that a spreadsheet would take for a formula
// (starting with "=", "+", "-" or "@") is written after an apostrophe, which the reader takes off.
WriteResult writeCsv(QIODevice &device, const ExchangeDocument &document);
ReadResult readCsv(QIODevice &device, ExchangeDocument &document);

} // namespace Quillet
