#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

struct ExchangeDocument;

// An Excel workbook of one sheet with the CSV's columns: a bold, frozen header row, wrapped cells
// and the key column locked.
WriteResult writeXlsx(QIODevice &device, const ExchangeDocument &document);
// Reads the first sheet (shared and inline strings), no more of the archive than a bound allows.
ReadResult readXlsx(QIODevice &device, ExchangeDocument &document);

} // namespace Quillet
