#pragma once

#include "table/exchangedocument.h"

#include <QSet>
#include <QString>
#include <optional>

namespace Quillet {

// What the XLIFF and PO writers share: an exchange file names each entry once, by its key, so a
// key that comes again would make two entries no tool can tell apart (XLIFF wants ids unique in a
// <file>, msgfmt refuses a repeated msgctxt and msgid). The first such key, if any.
inline std::optional<QString> firstRepeatedKey(const ExchangeDocument &document)
{
    QSet<QString> seen;
    seen.reserve(document.units.size());
    for (const ExchangeUnit &unit : document.units) {
        if (seen.contains(unit.key))
            return unit.key;
        seen.insert(unit.key);
    }
    return std::nullopt;
}

// A code point as an error names it: "U+0001".
inline QString codePointName(char32_t codePoint)
{
    return QStringLiteral("U+") +
           QString::number(uint(codePoint), 16).rightJustified(4, u'0').toUpper();
}

} // namespace Quillet
