#include "testbytes.h"

#include "table/stringtable.h"

#include <QFile>

namespace Quillet {

QByteArray leBytes(const QVariantList &parts)
{
    QByteArray bytes;
    auto appendUnit = [&bytes](uint unit) {
        bytes.append(char(unit & 0xff));
        bytes.append(char((unit >> 8) & 0xff));
    };
    for (const QVariant &part : parts) {
        if (part.typeId() == QMetaType::QString) {
            for (const QChar unit : part.toString())
                appendUnit(unit.unicode());
        } else if (part.typeId() == QMetaType::QByteArray) {
            bytes.append(part.toByteArray());
        } else {
            appendUnit(part.toUInt());
        }
    }
    return bytes;
}

EntryList entriesOf(StringTable &table)
{
    EntryList entries;
    table.rewind();
    while (const StringEntry *entry = table.next())
        entries.append({entry->key, entry->value});
    return entries;
}

void fillTable(StringTable &table, const EntryList &entries)
{
    table.clear();
    for (const auto &[key, value] : entries) {
        StringEntry *entry = table.insertAfterCursor();
        entry->key = key;
        entry->value = value;
    }
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace Quillet
