#pragma once

#include <QList>
#include <QStringView>

namespace Quillet {

// The URLs and e-mail addresses in `text`, in the order they stand. A URL starts with a scheme and
// "://" ("https://", "ftp://") or with "www." at the start of a word, and runs to the next white
// space, angle bracket or double quote; an e-mail address is a local part, "@" and a domain with
// a dot in it. Punctuation that closes a sentence or a bracket right after one (".", ",", ")",
// "»", …) is not part of it, except a ")" that closes a "(" of the URL itself.
QList<QStringView> urlsIn(QStringView text);

} // namespace Quillet
