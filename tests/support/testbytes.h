#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace Quillet {

class StringTable;

// Builds file contents for byte-exact fixtures: each int becomes a little-endian 16-bit word and
// each QString its UTF-16LE code units, in order, so a test shows the exact layout it feeds in.
QByteArray leBytes(const QVariantList &parts);

// A table's entries as (key, value) pairs in table order; walks the table.
using EntryList = QList<std::pair<QString, QString>>;
EntryList entriesOf(StringTable &table);
// Replaces the table's entries with `entries`; the cursor ends on the last one.
void fillTable(StringTable &table, const EntryList &entries);

QByteArray readWholeFile(const QString &path);
bool writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace Quillet
