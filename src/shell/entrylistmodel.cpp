#include "entrylistmodel.h"

#include "table/stringtable.h"

namespace Quillet {

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items.size());
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return items[index.row()].text;
    return {};
}

void EntryListModel::showEntries(const QList<StringEntry *> &entries)
{
    beginResetModel();
    items.clear();
    items.reserve(std::size_t(entries.size()));
    for (StringEntry *entry : entries)
        items.push_back({entry, entry->key});
    endResetModel();
}

void EntryListModel::appendEntry(StringEntry *entry)
{
    const int row = int(items.size());
    beginInsertRows(QModelIndex(), row, row);
    items.push_back({entry, entry->key});
    endInsertRows();
}

void EntryListModel::setEntryAt(int row, StringEntry *entry)
{
    if (row < 0 || row >= std::ssize(items))
        return;
    items[row] = {entry, entry->key};
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::ToolTipRole});
}

void EntryListModel::removeEntryAt(int row)
{
    if (row < 0 || row >= std::ssize(items))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    items.erase(items.begin() + row);
    endRemoveRows();
}

StringEntry *EntryListModel::entryAt(int row) const
{
    return (row >= 0 && row < std::ssize(items)) ? items[row].entry : nullptr;
}

} // namespace Quillet
