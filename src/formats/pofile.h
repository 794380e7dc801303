#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

struct ExchangeDocument;

// A gettext PO catalogue: msgctxt is the key, msgid the source, msgstr the translation (empty when
// the unit needs work), the notes as translator comments ("#."), and a header entry naming the
// language, UTF-8 and no plural forms. What is written passes `msgfmt -c --check-format`: a
// translation whose line breaks at the ends differ from its source's goes out marked fuzzy. A
// lone surrogate, which UTF-8 cannot carry, or a key twice is refused (WouldLose).
WriteResult writePo(QIODevice &device, const ExchangeDocument &document);
// Reads the entries; each must have a msgctxt, its key. The header gives the target language (and
// our X-Source-Language the source language). A fuzzy translation is read as none, so that it never
// overwrites; obsolete entries ("#~") are passed over; plural forms, a character set other than
// UTF-8 and text that is not UTF-8 are refused, naming the line.
ReadResult readPo(QIODevice &device, ExchangeDocument &document);

} // namespace Quillet
