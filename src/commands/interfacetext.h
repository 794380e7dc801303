#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

class StringTable;

// The text the interface shows for `key`: the value of the catalogue's first entry whose key
// equals it code unit for code unit (an empty value included), else the key itself.
QString interfaceText(const StringTable &catalogue, QStringView key);

} // namespace Quillet
