/*
 * Converts between the forms that tests compare: fixture bytes built word by word, StringTable
 * contents as plain entry lists, and files or whole folder trees as bytes. With these, a check
 * becomes a plain equality of values.
 */
#include "testbytes.h"

#include "table/stringtable.h"

#include <QDir>
#include <QDirIterator>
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
            // A QByteArray part goes in unchanged, for bytes that are not whole 16-bit words.
            bytes.append(part.toByteArray());
        } else {
            // Any other part is taken as an unsigned number and only its low 16 bits are kept, low
            // byte first: 0x1234 gives 34 12.
            appendUnit(part.toUInt());
        }
    }
    return bytes;
}

QString units(std::initializer_list<char16_t> codeUnits)
{
    QString text;
    for (const char16_t unit : codeUnits)
        text.append(QChar(unit));
    return text;
}

EntryList entriesOf(StringTable &table)
{
    EntryList entries;
    // Rewinding first makes the walk start at the first entry whatever the cursor was; the walk
    // leaves the cursor where next left it.
    table.rewind();
    while (const StringEntry *entry = table.next())
        entries.append({entry->key, entry->value});
    return entries;
}

void fillTable(StringTable &table, const EntryList &entries)
{
    // An insert leaves the new entry current, so each entry lands after the one before and the
    // list's order is kept.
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
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QMap<QString, QByteArray> folderSnapshot(const QString &root)
{
    QMap<QString, QByteArray> snapshot;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        snapshot.insert(QDir(root).relativeFilePath(path),
                        it.fileInfo().isDir() ? QByteArray("<folder>") : readWholeFile(path));
    }
    return snapshot;
}

} // namespace Quillet
