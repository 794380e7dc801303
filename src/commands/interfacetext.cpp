#include "interfacetext.h"

#include "table/stringtable.h"

namespace Quillet {

QString interfaceText(StringTable &catalogue, QStringView key)
{
    catalogue.rewind();
    while (const StringEntry *entry = catalogue.next()) {
        if (entry->key == key)
            return entry->value;
    }
    return key.toString();
}

} // namespace Quillet
