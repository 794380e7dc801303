#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <memory>
#include <vector>

namespace Quillet {

class StringEntry;
class StringTable;

// The entries of `table` in order, without moving its cursor.
QList<StringEntry *> entriesInOrder(const StringTable &table);

// One change of the document table in the editor's history. The command has already made the
// change when it records the step, so the first redo() that QUndoStack::push() runs does nothing.
// A step never copies the table: it refers to entries by address (they never move) and holds
// the entries it took out, so that undo can put the very same entries back.
class TableStep : public QUndoCommand
{
public:
    TableStep(StringTable &table, const QString &name);

    void undo() final;
    void redo() final;
    // The entry the last undo or redo touched, to be selected and shown; nullptr for none.
    StringEntry *touchedEntry() const { return touched; }

protected:
    virtual StringEntry *revert() = 0;
    virtual StringEntry *apply() = 0;

    StringTable &table;

private:
    StringEntry *touched = nullptr;
    bool recorded = false;
};

// Add (the entry came in) and Delete (it went out): the entry leaves and comes back after the
// entry it followed.
class EntryPresenceStep : public TableStep
{
public:
    // An entry just added after `anchor`.
    static std::unique_ptr<EntryPresenceStep> added(StringTable &table, const QString &name,
                                                    StringEntry *entry, StringEntry *anchor);
    // An entry just taken out from after `anchor`.
    static std::unique_ptr<EntryPresenceStep> removed(StringTable &table, const QString &name,
                                                      std::unique_ptr<StringEntry> entry,
                                                      StringEntry *anchor);

protected:
    StringEntry *revert() override;
    StringEntry *apply() override;

private:
    EntryPresenceStep(StringTable &table, const QString &name, StringEntry *entry,
                      StringEntry *anchor, bool cameIn);
    StringEntry *takeOut();
    StringEntry *putBack();

    StringEntry *entry;
    StringEntry *anchor;
    bool cameIn;
    std::unique_ptr<StringEntry> heldEntry;
};

// Modify: the entry's key and value before and after.
class EntryTextStep : public TableStep
{
public:
    EntryTextStep(StringTable &table, const QString &name, StringEntry *entry, QString oldKey,
                  QString oldValue);

protected:
    StringEntry *revert() override { return exchange(); }
    StringEntry *apply() override { return exchange(); }

private:
    StringEntry *exchange();

    StringEntry *entry;
    QString otherKey;
    QString otherValue;
};

// Move up and Move down: two entries traded places.
class EntrySwapStep : public TableStep
{
public:
    EntrySwapStep(StringTable &table, const QString &name, StringEntry *moved, StringEntry *other);

protected:
    StringEntry *revert() override;
    StringEntry *apply() override { return revert(); }

private:
    StringEntry *moved;
    StringEntry *other;
};

// Sort, Remove duplicate keys and Merge: the whole order before and after, and the entries that
// are out of the table on either side. Undo and redo touch `focus`, except an undo that puts
// entries back, which touches the first of them.
class TableOrderStep : public TableStep
{
public:
    TableOrderStep(StringTable &table, const QString &name, QList<StringEntry *> before,
                   std::vector<std::unique_ptr<StringEntry>> takenOut, StringEntry *focus);

protected:
    StringEntry *revert() override;
    StringEntry *apply() override;

private:
    QList<StringEntry *> before;
    QList<StringEntry *> after;
    std::vector<std::unique_ptr<StringEntry>> outside;
    StringEntry *focus;
};

// Import of translations: the values some entries had before, besides the whole order before and
// after, which holds the entries added at the end.
class TableValuesStep : public TableOrderStep
{
public:
    struct ReplacedValue
    {
        StringEntry *entry;
        QString value; // the value the entry had before the change
    };

    TableValuesStep(StringTable &table, const QString &name, QList<StringEntry *> before,
                    QList<ReplacedValue> replaced, StringEntry *focus);

protected:
    StringEntry *revert() override;
    StringEntry *apply() override;

private:
    void exchangeValues();

    QList<ReplacedValue> replaced;
};

} // namespace Quillet
