/*
 * Lists StringEntry pointers as the rows of a Qt table model, keeping each entry's key and value
 * beside its pointer. data answers from those kept texts. In workbench mode, workbenchData adds
 * the mark and reference columns; it asks source for each mark through markOf and caches the mark
 * in the item. Each change of rows through appendEntry, setEntryAt or removeEntryAt ends in
 * forgetMarks, so the cached marks are worked out again on the next draw.
 */
#include "entrylistmodel.h"

#include "table/stringtable.h"

namespace Quillet {

namespace {

// A text's first line: what a row of the list has room for.
QString firstLine(const QString &text)
{
    // A text with no line feed is its own first line; with a line feed at position 5, the first
    // five characters are kept.
    const qsizetype end = text.indexOf(u'\n');
    return end < 0 ? text : text.first(end);
}

} // namespace

EntryListModel::EntryListModel(WorkbenchTexts texts, WorkbenchSource source, QObject *parent)
    : QAbstractTableModel(parent), texts(std::move(texts)), source(std::move(source))
{}

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items.size());
}

int EntryListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Outside the workbench there is one column, the key; WorkbenchColumns counts the four
    // enumerators before it.
    return workbench ? WorkbenchColumns : 1;
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index outside the row and column counts or one with a parent, so items[row] below
    // is in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = items[index.row()];
    // A screen reader says the key and, as the item's description, its value.
    if (role == Qt::AccessibleDescriptionRole)
        return item.value;
    if (workbench)
        return workbenchData(item, index.column(), role);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return item.key;
    return {};
}

QVariant EntryListModel::workbenchData(const Item &item, int column, int role) const
{
    if (column == MarkColumn) {
        // The mark's enumerator indexes markIcons and markWords, which hold entryMarkCount entries
        // each.
        const auto mark = std::size_t(markOf(item));
        if (role == Qt::DecorationRole)
            return texts.markIcons[mark];
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return texts.markWords[mark];
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    QString whole;
    // Any other column is the reference column, whose text is looked up from source on every call
    // rather than kept with the item.
    if (column == KeyColumn)
        whole = item.key;
    else if (column == TranslationColumn)
        whole = item.value;
    else
        whole = source.referenceValueOf(item.key);
    // A tooltip gets the whole text, and the cell shows only what comes before the first line
    // feed.
    return role == Qt::ToolTipRole ? whole : firstLine(whole);
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!workbench || orientation != Qt::Horizontal || section < 0 || section >= WorkbenchColumns)
        return {};
    // The mark column is too narrow for its word, which stays for tooltips and screen readers.
    if (role == Qt::DisplayRole && section != MarkColumn)
        return texts.headers[std::size_t(section)];
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        return texts.headers[std::size_t(section)];
    return {};
}

EntryMark EntryListModel::markOf(const Item &item) const
{
    // The mark is kept in the mutable field so that a const draw can fill it; an empty optional
    // sends the question to source again.
    if (!item.mark)
        item.mark = source.markOf(item.entry, item.key, item.value);
    return *item.mark;
}

void EntryListModel::setWorkbench(bool shown)
{
    // A reset, since the column count changes; the view's reset then rebuilds its header from the
    // new count.
    beginResetModel();
    workbench = shown;
    for (const Item &item : items)
        item.mark.reset();
    endResetModel();
}

void EntryListModel::forgetMarks()
{
    for (const Item &item : items)
        item.mark.reset();
    // Only the mark column is signalled, and outside the workbench there is no such column.
    if (workbench && !items.empty())
        emit dataChanged(index(0, MarkColumn), index(rowCount() - 1, MarkColumn));
}

void EntryListModel::showEntries(const QList<StringEntry *> &entries)
{
    beginResetModel();
    items.clear();
    items.reserve(std::size_t(entries.size()));
    for (StringEntry *entry : entries)
        items.push_back({entry, entry->key, entry->value, std::nullopt});
    endResetModel();
}

void EntryListModel::appendEntry(StringEntry *entry)
{
    const int row = int(items.size());
    beginInsertRows(QModelIndex(), row, row);
    items.push_back({entry, entry->key, entry->value, std::nullopt});
    endInsertRows();
    // Called after endInsertRows, so the dataChanged it emits covers the new row too.
    forgetMarks();
}

void EntryListModel::setEntryAt(int row, StringEntry *entry)
{
    if (row < 0 || row >= std::ssize(items))
        return;
    // The whole item is replaced with fresh texts and no cached mark; a row out of range was
    // ignored above.
    items[std::size_t(row)] = {entry, entry->key, entry->value, std::nullopt};
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    forgetMarks();
}

void EntryListModel::removeEntryAt(int row)
{
    if (row < 0 || row >= std::ssize(items))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    items.erase(items.begin() + row);
    endRemoveRows();
    forgetMarks();
}

StringEntry *EntryListModel::entryAt(int row) const
{
    return (row >= 0 && row < std::ssize(items)) ? items[std::size_t(row)].entry : nullptr;
}

} // namespace Quillet
