#include "interfacetext.h"

#include "table/stringtable.h"

namespace Quillet {

QString interfaceText(const StringTable &catalogue, QStringView key)
{
    for (const StringEntry &entry : catalogue.entries()) {
        if (entry.key == key)
            return entry.value;
    }
    return key.toString();
}

} // namespace Quillet
