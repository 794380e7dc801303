#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

class StringTable;

// The catalogue of interface texts, a string table of its own, read from the program's folder.
inline constexpr char16_t catalogueFileName[] = u"quillet.txt.strings.bin";

// Reads the catalogue from the working folder into `catalogue`; a missing or unreadable
// catalogue leaves it empty, so every text shows as its key.
void loadCatalogue(StringTable &catalogue);

// The text the interface shows for `key`: the value of the catalogue's first entry whose key
// equals it code unit for code unit (an empty value included), else the key itself.
QString interfaceText(const StringTable &catalogue, QStringView key);

} // namespace Quillet
