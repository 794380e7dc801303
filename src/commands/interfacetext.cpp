#include "interfacetext.h"

#include "formats/binaryformat.h"
#include "table/stringtable.h"

namespace Quillet {

void loadCatalogue(StringTable &catalogue)
{
    readBinaryTable(QString::fromUtf16(catalogueFileName), catalogue, false);
}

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
