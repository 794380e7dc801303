/*
 * Undo steps for the document table that never copy it. Each step keeps entries' addresses and
 * owns the entries out of the table, moving them between table and step on undo and redo.
 * TableStep skips the first redo, since the command already changed the table. It also keeps the
 * entry each undo or redo touched so that entry can be shown. The subclasses differ in what they
 * trade back: one entry's presence, one entry's text, two entries' places, the whole order with
 * the entries held outside it, or that order with replaced values.
 */
#include "tablesteps.h"

#include "table/stringtable.h"

#include <QSet>

namespace Quillet {

namespace {

// The first entry of `order` that `held` holds; nullptr for none.
StringEntry *firstHeld(const QList<StringEntry *> &order,
                       const std::vector<std::unique_ptr<StringEntry>> &held)
{
    // With nothing held, no entry comes back, so no entry of the order is looked for.
    if (held.empty())
        return nullptr;
    // A set of the held addresses keeps each lookup cheap while the whole order is walked.
    QSet<const StringEntry *> heldEntries;
    heldEntries.reserve(qsizetype(held.size()));
    for (const std::unique_ptr<StringEntry> &entry : held)
        heldEntries.insert(entry.get());
    for (StringEntry *entry : order) {
        if (heldEntries.contains(entry))
            return entry;
    }
    return nullptr;
}

} // namespace

QList<StringEntry *> entriesInOrder(const StringTable &table)
{
    QList<StringEntry *> order;
    order.reserve(table.size());
    // firstEntry and entryAfter walk the table without touching its cursor.
    for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry))
        order.append(entry);
    return order;
}

TableStep::TableStep(StringTable &table, const QString &name) : QUndoCommand(name), table(table)
{}

void TableStep::undo()
{
    touched = revert();
}

void TableStep::redo()
{
    // The command made the change before it recorded the step.
    if (!recorded) {
        recorded = true;
        return;
    }
    touched = apply();
}

std::unique_ptr<EntryPresenceStep> EntryPresenceStep::added(StringTable &table, const QString &name,
                                                            StringEntry *entry, StringEntry *anchor)
{
    // The constructor is private, so std::make_unique cannot reach it; the factories use new.
    return std::unique_ptr<EntryPresenceStep>(
        new EntryPresenceStep(table, name, entry, anchor, true));
}

std::unique_ptr<EntryPresenceStep> EntryPresenceStep::removed(StringTable &table,
                                                              const QString &name,
                                                              std::unique_ptr<StringEntry> entry,
                                                              StringEntry *anchor)
{
    // The address is taken before ownership moves into the step, so entry and heldEntry name the
    // same entry.
    StringEntry *address = entry.get();
    std::unique_ptr<EntryPresenceStep> step(
        new EntryPresenceStep(table, name, address, anchor, false));
    step->heldEntry = std::move(entry);
    return step;
}

EntryPresenceStep::EntryPresenceStep(StringTable &table, const QString &name, StringEntry *entry,
                                     StringEntry *anchor, bool cameIn)
    : TableStep(table, name), entry(entry), anchor(anchor), cameIn(cameIn)
{}

StringEntry *EntryPresenceStep::revert()
{
    // For an added entry undo takes it out and redo puts it back; for a removed one the other way
    // round.
    return cameIn ? takeOut() : putBack();
}

StringEntry *EntryPresenceStep::apply()
{
    return cameIn ? putBack() : takeOut();
}

StringEntry *EntryPresenceStep::takeOut()
{
    // detachCurrent takes out the cursor's entry, so the entry is made current first; nothing is
    // touched afterwards, as it is gone.
    table.setCurrent(entry);
    heldEntry = table.detachCurrent();
    return nullptr;
}

StringEntry *EntryPresenceStep::putBack()
{
    // The entry goes back after anchor, the entry it followed, and the step gives up ownership to
    // the table.
    table.attachAfter(std::move(heldEntry), anchor);
    return entry;
}

EntryTextStep::EntryTextStep(StringTable &table, const QString &name, StringEntry *entry,
                             QString oldKey, QString oldValue)
    : TableStep(table, name), entry(entry), otherKey(std::move(oldKey)),
      otherValue(std::move(oldValue))
{}

StringEntry *EntryTextStep::exchange()
{
    // Swapping makes one call serve both undo and redo: with key "a" in the entry and "b" held,
    // the entry gets "b" and the step holds "a".
    std::swap(entry->key, otherKey);
    std::swap(entry->value, otherValue);
    return entry;
}

EntrySwapStep::EntrySwapStep(StringTable &table, const QString &name, StringEntry *moved,
                             StringEntry *other)
    : TableStep(table, name), moved(moved), other(other)
{}

StringEntry *EntrySwapStep::revert()
{
    // Trading the same two entries again gives back either order, which is why apply calls revert.
    table.swapEntries(moved, other);
    return moved;
}

TableOrderStep::TableOrderStep(StringTable &table, const QString &name, QList<StringEntry *> before,
                               std::vector<std::unique_ptr<StringEntry>> takenOut,
                               StringEntry *focus)
    : TableStep(table, name), before(std::move(before)), after(entriesInOrder(table)),
      outside(std::move(takenOut)), focus(focus)
{}

StringEntry *TableOrderStep::revert()
{
    // Undoing a removal shows what came back.
    StringEntry *restored = firstHeld(before, outside);
    // The entries the order before leaves out stay with the step for the next apply.
    outside = table.reorder(before, std::move(outside));
    return restored ? restored : focus;
}

StringEntry *TableOrderStep::apply()
{
    outside = table.reorder(after, std::move(outside));
    return focus;
}

TableValuesStep::TableValuesStep(StringTable &table, const QString &name,
                                 QList<StringEntry *> before, QList<ReplacedValue> replaced,
                                 StringEntry *focus)
    : TableOrderStep(table, name, std::move(before), {}, focus), replaced(std::move(replaced))
{}

StringEntry *TableValuesStep::revert()
{
    // The entries whose values changed were in the table before as after, so the order may go
    // back either before or after the values do.
    exchangeValues();
    return TableOrderStep::revert();
}

StringEntry *TableValuesStep::apply()
{
    exchangeValues();
    return TableOrderStep::apply();
}

void TableValuesStep::exchangeValues()
{
    // Each swap exchanges the current and the held value, so the same call undoes and redoes.
    for (ReplacedValue &replacedValue : replaced)
        std::swap(replacedValue.entry->value, replacedValue.value);
}

} // namespace Quillet
