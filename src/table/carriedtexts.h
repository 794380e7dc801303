#pragma once

#include <QStringView>

#include <span>

namespace Quillet {

class StringEntry;

// What a store of entries, such as a file format, cannot carry: texts that do not come back
// unchanged when a key, or a value, holds them. The formats describe themselves with it, and the
// checks take it from their callers, so neither layer needs the other.
struct CarriedTexts
{
    std::span<const QStringView> keyCannotHold;
    std::span<const QStringView> valueCannotHold;

    // True when both texts of the entry come back unchanged.
    bool carries(const StringEntry &entry) const;
    bool carries(QStringView key, QStringView value) const;
};

} // namespace Quillet
