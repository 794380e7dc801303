/*
 * Changes the document table to match the reference: adding the keys it has, removing the keys it
 * lacks, and reordering entries like it. Each command snapshots the table's order, lets a table
 * tool make the change, and ends in recordReferenceSync, which relists the whole table, selects
 * the focus entry, marks the title and records one TableOrderStep holding the old order and any
 * entries taken out. Every command stops without a reference set, or when the tool reports no
 * change.
 */
#include "editor.h"

#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "tablesteps.h"
#include "titlemark.h"
#include "tools/keyindex.h"
#include "tools/referencesync.h"

using namespace Qt::StringLiterals;

namespace Quillet {

void Editor::addKeysReferenceHas()
{
    if (!reference.isSet())
        return;
    // Counted with the key indexes the editor already holds for the selection's findings.
    const KeyIndex &own = documentKeys();
    int missing = 0;
    for (const StringEntry &entry : reference.referenceTable().entries()) {
        // Counts each key once: only the entry entryOf returns for a key is counted, so a key
        // repeated in the reference adds one, and only when the document lacks it.
        if (reference.entryOf(entry.key) == &entry && !own.contains(entry.key))
            ++missing;
    }
    if (missing == 0)
        return;
    // Like Merge, never past what Save can write.
    if (state.documentTable.size() + missing > binaryFormatMaxCount) {
        view.showWarning(text(u"WINDOW_ADD_MISSING"),
                         text(u"TEXT_ADD_MISSING_TOO_MANY")
                             .replace(u"%1"_s, QString::number(missing))
                             .replace(u"%2"_s, QString::number(binaryFormatMaxCount)));
        return;
    }
    const PromptAnswer answer =
        view.askChoice(text(u"WINDOW_ADD_MISSING"),
                       text(u"TEXT_ADD_MISSING").replace(u"%1"_s, QString::number(missing)),
                       text(u"BUTTON_REFERENCE_VALUE"), text(u"BUTTON_EMPTY_VALUE"));
    // Yes takes each missing key's reference value, the other button leaves it empty; Cancel
    // changes nothing.
    if (answer == PromptAnswer::Cancel)
        return;
    // Taken before the change, so the recorded step holds the order to go back to.
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    const QList<StringEntry *> added =
        addMissingKeys(state.documentTable, reference.referenceTable(),
                       answer == PromptAnswer::Yes ? MissingValue::Reference : MissingValue::Empty);
    // The last added entry becomes the focus.
    recordReferenceSync(u"STEP_ADD_MISSING", std::move(before), {}, added.last());
}

void Editor::removeKeysReferenceLacks()
{
    if (!reference.isSet())
        return;
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    // The removed entries come back owned here and move into the step together with the order
    // before.
    std::vector<std::unique_ptr<StringEntry>> taken =
        takeObsoleteKeys(state.documentTable, reference.referenceTable());
    if (taken.empty())
        return;
    recordReferenceSync(u"STEP_REMOVE_OBSOLETE", std::move(before), std::move(taken), nullptr);
}

void Editor::orderLikeTheReference()
{
    if (!reference.isSet())
        return;
    const int selected = view.selectedIndex();
    // Remembered by pointer, so after reordering it is selected again at its new place.
    StringEntry *remembered = selected >= 0 ? view.entryAt(selected) : nullptr;
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    if (!orderLikeReference(state.documentTable, reference.referenceTable()))
        return;
    recordReferenceSync(u"STEP_ORDER_LIKE_REFERENCE", std::move(before), {}, remembered);
}

void Editor::recordReferenceSync(QStringView stepKey, QList<StringEntry *> before,
                                 std::vector<std::unique_ptr<StringEntry>> takenOut,
                                 StringEntry *focus)
{
    const QList<StringEntry *> entries = allEntries();
    view.showEntries(entries);
    // A focus absent from the list gives indexOf -1, which selects nothing.
    view.selectIndex(focus ? int(entries.indexOf(focus)) : -1);
    updateStatusCounter();
    setTitleMark(view);
    record(std::make_unique<TableOrderStep>(state.documentTable, text(stepKey), std::move(before),
                                            std::move(takenOut), focus));
    // The fields are filled after the step is recorded; a null focus empties them.
    showInFields(focus);
}

} // namespace Quillet
