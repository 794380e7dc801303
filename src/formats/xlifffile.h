#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

struct ExchangeDocument;

// XLIFF 1.2: one <file> whose source-language and target-language are the document's, and one
// <trans-unit id="KEY" resname="KEY"> per unit with its <source> and <target state="...">
// ("needs-translation" or "translated"), white space kept (xml:space="preserve"). Placeholders
// stay plain text.
WriteResult writeXliff(QIODevice &device, const ExchangeDocument &document);
// Reads units by their id (or resname), with no entity expansion and no external entities.
ReadResult readXliff(QIODevice &device, ExchangeDocument &document);

} // namespace Quillet
