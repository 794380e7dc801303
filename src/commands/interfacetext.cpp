#include "interfacetext.h"

#include "formats/binaryformat.h"
#include "table/stringtable.h"

namespace Quillet {

void loadCatalogue(StringTable &catalogue)
{
    static_cast<void>(readBinaryTable(QString::fromUtf16(catalogueFileName), catalogue, false));
}

QString interfaceText(const StringTable &catalogue, QStringView key)
{
    for (const StringEntry &entry : catalogue.entries()) {
        if (entry.key == key)
            return entry.value;
    }
    return key.toString();
}

} // namespace Quillet
