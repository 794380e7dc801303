#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace Quillet {

class StringTable;

// Builds file contents for byte-exact fixtures: each int becomes a little-endian 16-bit word and
// each QString its UTF-16LE code units, in order, so a test shows the exact layout it feeds in.
QByteArray leBytes(const QVariantList &parts);

// A text of exactly these code units, lone surrogates and U+0000 included.
QString units(std::initializer_list<char16_t> codeUnits);

// A table's entries as (key, value) pairs in table order; walks the table.
using EntryList = QList<std::pair<QString, QString>>;
EntryList entriesOf(StringTable &table);
// Replaces the table's entries with `entries`; the cursor ends on the last one.
void fillTable(StringTable &table, const EntryList &entries);

QByteArray readWholeFile(const QString &path);
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// Every file and folder below `root`, by its path relative to `root`, with the bytes of each file
// and "<folder>" for each folder: two snapshots are equal when nothing below `root` changed.
QMap<QString, QByteArray> folderSnapshot(const QString &root);

} // namespace Quillet
