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
        readBinaryTable(QDir(folder).filePath(choice.fileName), catalogue, false);
    return choice;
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
