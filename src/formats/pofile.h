#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

struct ExchangeDocument;

// A gettext PO catalogue: msgctxt is the key, msgid the source, msgstr the translation (empty when
// the unit needs work), the notes as translator comments ("#."), and a header entry naming the
// language, UTF-8 and no plural forms. What is written passes `msgfmt -c --check-format`.
WriteResult writePo(QIODevice &device, const ExchangeDocument &document);
// Reads the entries with a msgctxt; the header gives the target language.
ReadResult readPo(QIODevice &device, ExchangeDocument &document);

} // namespace Quillet
