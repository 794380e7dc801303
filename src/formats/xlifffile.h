#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

struct ExchangeDocument;

// XLIFF 1.2: one <file> whose source-language and target-language are the document's ("und",
// undetermined, for an unknown source language; no target-language for an unknown one), and one
// <trans-unit id="KEY" resname="KEY"> per unit with its <source>, its <target state="...">
// ("needs-translation" or "translated"; none for an empty translation) and its notes, white space
// kept (xml:space="preserve"). Placeholders stay plain text. A document with a character XML 1.0
// cannot hold (a control character but tab and the line breaks, a lone surrogate, U+FFFE, U+FFFF)
// in a key, source or translation, or with a key twice, is refused (WouldLose), naming the entry.
WriteResult writeXliff(QIODevice &device, const ExchangeDocument &document);
// Reads XLIFF 1.2 (and 1.0 and 1.1): the units of every <file>, groups included, keyed by their
// resname or, without one, their id; the languages of the first <file>. The text of inline elements
// is taken; a source or target with <x/>, <bx/> or <ex/>, whose text is not in the file, is
// refused. A DTD may be named but may declare no entities: nothing is expanded but XML's own five
// and character references, and nothing is fetched. The status is NeedsWork for a missing or empty
// target or a state of "new" or "needs-...", Done otherwise.
ReadResult readXliff(QIODevice &device, ExchangeDocument &document);

} // namespace Quillet
