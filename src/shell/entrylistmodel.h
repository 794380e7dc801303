#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <vector>

namespace Quillet {

class StringEntry;

// The entry list's items: each shows a key and refers to the StringEntry it came from, which the
// model never owns. The key is kept with the item (a shared, not a deep, copy), so drawing the list
// never reads an entry that a command has just destroyed and not yet taken out of the list.
class EntryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces every item in one reset, so a listing of any length costs a single pass.
    void showEntries(const QList<StringEntry *> &entries);
    void appendEntry(StringEntry *entry);
    void setEntryAt(int row, StringEntry *entry);
    void removeEntryAt(int row);
    StringEntry *entryAt(int row) const;

private:
    struct Item
    {
        StringEntry *entry;
        QString text;
    };

    std::vector<Item> items;
};

} // namespace Quillet
