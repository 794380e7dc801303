#pragma once

#include "commands/entrymark.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Quillet {

class StringEntry;

// The entry list's items: each refers to the StringEntry it came from, which the model never owns.
// The entry's texts are kept with the item (shared, not deep, copies), so drawing the list never
// reads an entry that a command has just destroyed and not yet taken out of the list.
//
// The classic list has one column, the key. While a reference is set the list is the translator's
// workbench, with four: a mark (needs work, problem, outdated or done: an icon, with its words as
// tooltip and accessible text), the key, the translation's first line and the reference's first
// line (the whole texts in the tooltips). Marks are worked out when an item is first drawn, from
// the texts kept with it, so a listing of the largest table costs one pass of shared copies; a
// change of any item marks them all for working out again, since a new key can make another entry a
// repeat.
class EntryListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { MarkColumn, KeyColumn, TranslationColumn, ReferenceColumn, WorkbenchColumns };

    // What the workbench shows that does not come from the table: the column headers and the
    // marks' words and icons, indexed by Column and EntryMark.
    struct WorkbenchTexts
    {
        std::array<QString, WorkbenchColumns> headers;
        std::array<QString, entryMarkCount> markWords;
        std::array<QIcon, entryMarkCount> markIcons;
    };

    // Where the workbench's marks and reference texts come from: the mark of the entry at an
    // address, whose texts were the key and value given (the address is compared, never read), and
    // the reference's value for a key (empty where it has none).
    struct WorkbenchSource
    {
        std::function<EntryMark(const StringEntry *, QStringView, QStringView)> markOf;
        std::function<QString(QStringView)> referenceValueOf;
    };

    EntryListModel(WorkbenchTexts texts, WorkbenchSource source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Between the classic list and the workbench; also when the reference changes, since every
    // mark and reference text may.
    void setWorkbench(bool shown);
    bool isWorkbench() const { return workbench; }
    // After a change of the table or of what marks an entry every mark may differ: they are
    // worked out again when drawn.
    void forgetMarks();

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
        QString key;
        QString value;
        mutable std::optional<EntryMark> mark;
    };

    QVariant workbenchData(const Item &item, int column, int role) const;
    EntryMark markOf(const Item &item) const;

    WorkbenchTexts texts;
    WorkbenchSource source;
    bool workbench = false;
    std::vector<Item> items;
};

} // namespace Quillet
