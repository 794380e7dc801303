/*
 * Loads the interface catalogue chosen for the user's languages and looks texts up in it, falling
 * back to the key itself.
 */
#include "interfacetext.h"

#include "formats/binaryformat.h"
#include "table/stringtable.h"

#include <QDir>

namespace Quillet {

CatalogueChoice loadCatalogue(StringTable &catalogue, const QStringList &uiLanguages,
                              const QString &folder)
{
    const CatalogueChoice choice = chooseCatalogue(uiLanguages, folder);
    if (!choice.fileName.isEmpty())
        static_cast<void>(
            readBinaryTable(QDir(folder).filePath(choice.fileName), catalogue, false));
    return choice;
}

QString interfaceText(const StringTable &catalogue, QStringView key)
{
    // A linear walk on each call, so the cost of a lookup grows with the size of the catalogue.
    for (const StringEntry &entry : catalogue.entries()) {
        if (entry.key == key)
            return entry.value;
    }
    return key.toString();
}

} // namespace Quillet
