#include "editor.h"

#include "editorstate.h"
#include "editorview.h"
#include "entryfields.h"
#include "helpchoice.h"
#include "interfacetext.h"
#include "requesters.h"
#include "tablesteps.h"
#include "titlemark.h"
#include "tools/duplicatekeys.h"

#include <QDir>

#include <utility>

namespace Quillet {

namespace {

// The entry the selected item refers to; nullptr when nothing is selected. Commands reach entries
// only this way, never by the item's position, so they work alike on a full and a search listing.
StringEntry *selectedEntry(const EditorView &view)
{
    const int selected = view.selectedIndex();
    return selected >= 0 ? view.entryAt(selected) : nullptr;
}

KeyCase otherKeyCase(KeyCase mark)
{
    return mark == KeyCase::Upper ? KeyCase::Lower : KeyCase::Upper;
}

// Exchanges the entries of the selected item and its neighbour in the table and in the list; the
// selection follows the moved entry. After a search the two items may refer to entries far apart
// in the table: only those two change places, and the table's cursor stays on its entry.
std::unique_ptr<TableStep> swapWithNeighbour(StringTable &table, EditorView &view, int selected,
                                             int neighbour, const QString &name)
{
    StringEntry *moving = view.entryAt(selected);
    StringEntry *other = view.entryAt(neighbour);
    table.swapEntries(moving, other);
    view.setEntryAt(selected, other);
    view.setEntryAt(neighbour, moving);
    view.selectIndex(neighbour);
    setTitleMark(view);
    return std::make_unique<EntrySwapStep>(table, name, moving, other);
}

} // namespace

Editor::Editor(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters)
    : state(state), view(view), fields(fields), requesters(requesters),
      documentKeys(state.documentTable), reader(state.catalogueTable, requesters),
      documentSpelling(state, view, fields, requesters), otherLanguageTables(state, fields),
      referenceTable(state, view, fields, requesters, reader, documentKeys, otherLanguageTables,
                     documentSpelling),
      entryListing(state, view, fields, requesters, referenceTable, documentKeys, documentSpelling),
      tableHistory(view, state.catalogueTable, entryListing, documentKeys),
      documentFiles(state, view, requesters, reader, documentKeys, tableHistory, entryListing,
                    documentSpelling),
      referenceSyncCommands(state, view, requesters, referenceTable, documentKeys, tableHistory,
                            entryListing),
      translationExchange(state, view, requesters, referenceTable, documentSpelling, tableHistory,
                          entryListing)
{}

QString Editor::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void Editor::selectEntry()
{
    entryListing.showInFields(selectedEntry(view));
}

void Editor::addEntry()
{
    const QString key = fields.keyText();
    if (key.isEmpty()) {
        view.showStatusMessage(text(u"STATUS_NEED_KEY"));
        return;
    }
    // Lands after the table's cursor, which the command before decided; the item always goes to
    // the end of the list.
    StringEntry *anchor = state.documentTable.currentEntry();
    StringEntry *entry = state.documentTable.insertAfterCursor();
    entry->key = key;
    entry->value = fields.valueText();
    view.appendEntry(entry);
    view.selectIndex(view.entryCount() - 1);
    entryListing.updateStatusCounter();
    setTitleMark(view);
    tableHistory.record(
        EntryPresenceStep::added(state.documentTable, text(u"STEP_ADD"), entry, anchor));
    fields.endFieldTyping();
    referenceTable.showReferenceOf(entry);
}

void Editor::modifyEntry()
{
    const int selected = view.selectedIndex();
    StringEntry *entry = selectedEntry(view);
    if (!entry) {
        view.showStatusMessage(text(u"STATUS_NEED_SELECTION"));
        return;
    }
    QString oldKey = std::exchange(entry->key, fields.keyText()); // an empty key is accepted here
    QString oldValue = std::exchange(entry->value, fields.valueText());
    view.setEntryAt(selected, entry);
    view.selectIndex(selected);
    setTitleMark(view);
    tableHistory.record(std::make_unique<EntryTextStep>(
        state.documentTable, text(u"STEP_MODIFY"), entry, std::move(oldKey), std::move(oldValue)));
    fields.endFieldTyping();
    referenceTable.showReferenceOf(entry);
}

void Editor::storeAndNext()
{
    if (!referenceTable.isSet())
        return;
    // Storing fields that change nothing would only add an empty step to the history.
    if (const StringEntry *entry = selectedEntry(view);
        entry && (entry->key != fields.keyText() || entry->value != fields.valueText()))
        modifyEntry();
    goToNeedingWork(FindDirection::Forward);
}

void Editor::goToNeedingWork(FindDirection direction)
{
    if (!referenceTable.isSet())
        return;
    if (!entryListing.selectNeedingWork(direction))
        view.showStatusMessage(text(u"STATUS_NOTHING_NEEDS_WORK"));
    fields.focusValueField(ValueCursor::SelectAll);
}

void Editor::copyReferenceValue()
{
    if (!referenceTable.isSet())
        return;
    const StringEntry *entry = selectedEntry(view);
    const StringEntry *theirs = entry ? referenceTable.held().entryOf(entry->key) : nullptr;
    if (!theirs) {
        view.showStatusMessage(
            text(entry ? u"STATUS_REFERENCE_LACKS_KEY" : u"STATUS_NO_SELECTION"));
        return;
    }
    fields.typeValueText(theirs->value);
    fields.focusValueField(ValueCursor::AtEnd);
}

void Editor::useSuggestion(int number)
{
    if (!referenceTable.isSet())
        return;
    const Suggestion *suggestion = referenceTable.shownSuggestion(number);
    if (!suggestion) {
        view.showStatusMessage(text(u"STATUS_NO_SUGGESTION")
                                   .replace(QStringLiteral("%1"), QString::number(number + 1)));
        return;
    }
    fields.typeValueText(suggestion->translation);
    fields.focusValueField(ValueCursor::AtEnd);
}

void Editor::chooseReference()
{
    referenceTable.chooseReference();
    entryListing.updateStatusCounter();
}

void Editor::dropReference()
{
    referenceTable.dropReference();
    // The filter field goes with the workbench; what it narrowed is listed again.
    view.clearFilter();
    entryListing.filterEntries(QString());
    entryListing.updateStatusCounter();
}

void Editor::chooseEarlierReference()
{
    referenceTable.chooseEarlierReference();
    entryListing.updateStatusCounter();
}

void Editor::dropEarlierReference()
{
    referenceTable.dropEarlierReference();
    entryListing.updateStatusCounter();
}

void Editor::chooseSpellingLanguage()
{
    documentSpelling.chooseLanguage();
    showSelectedFindings();
}

void Editor::addToWordList(const QString &word)
{
    documentSpelling.addToWordList(word);
    showSelectedFindings();
}

void Editor::showSelectedFindings()
{
    referenceTable.showReferenceOf(selectedEntry(view));
}

void Editor::openOtherLanguage(int row)
{
    openLanguageTable(otherLanguageTables.pathOfRow(row));
}

void Editor::showLanguages()
{
    if (!referenceTable.isSet())
        return;
    if (otherLanguageTables.tableCount() == 0) {
        view.showStatusMessage(text(u"STATUS_NO_OTHER_LANGUAGES"));
        return;
    }
    const int chosen = requesters.askRow(text(u"WINDOW_LANGUAGES"), text(u"TEXT_LANGUAGES"),
                                         otherLanguageTables.statistics(state.documentTable),
                                         text(u"BUTTON_OPEN"));
    openLanguageTable(otherLanguageTables.tablePath(chosen));
}

void Editor::openLanguageTable(const QString &path)
{
    // The document's own row of the Languages table opens nothing: it is open already.
    if (path.isEmpty() || otherLanguageTables.isDocument(path))
        return;
    const StringEntry *entry = selectedEntry(view);
    const QString key = entry ? entry->key : QString();
    if (documentFiles.openTable(path) && entry)
        entryListing.selectKey(key);
}

void Editor::deleteEntry()
{
    int selected = view.selectedIndex();
    if (StringEntry *entry = selectedEntry(view)) {
        // The entry before it in the table becomes current (or none), so a following Add puts its
        // entry where this one stood.
        state.documentTable.setCurrent(entry);
        std::unique_ptr<StringEntry> taken = state.documentTable.detachCurrent();
        view.removeEntryAt(selected);
        if (selected >= view.entryCount())
            --selected;
        view.selectIndex(selected);
        setTitleMark(view);
        entryListing.updateStatusCounter();
        tableHistory.record(EntryPresenceStep::removed(state.documentTable, text(u"STEP_DELETE"),
                                                       std::move(taken),
                                                       state.documentTable.currentEntry()));
        entryListing.showInFields(selectedEntry(view));
        return;
    }
    entryListing.updateStatusCounter();
    view.showStatusMessage(text(u"STATUS_NEED_SELECTION"));
}

void Editor::moveEntryUp()
{
    const int selected = view.selectedIndex();
    if (selected < 1) {
        view.showStatusMessage(text(selected < 0 ? u"STATUS_NEED_SELECTION" : u"STATUS_AT_TOP"));
        return;
    }
    tableHistory.record(swapWithNeighbour(state.documentTable, view, selected, selected - 1,
                                          text(u"STEP_MOVE_UP")));
}

void Editor::moveEntryDown()
{
    const int selected = view.selectedIndex();
    if (selected < 0 || selected + 1 >= view.entryCount()) {
        view.showStatusMessage(text(selected < 0 ? u"STATUS_NEED_SELECTION" : u"STATUS_AT_BOTTOM"));
        return;
    }
    tableHistory.record(swapWithNeighbour(state.documentTable, view, selected, selected + 1,
                                          text(u"STEP_MOVE_DOWN")));
}

void Editor::toggleKeyCase(KeyCase chosen)
{
    const bool checked = !fields.isKeyCaseChecked(chosen);
    fields.setKeyCaseChecked(chosen, checked);
    // At most one of the two marks is on; the key field keeps its text either way and converts
    // only what is typed from now on.
    if (checked)
        fields.setKeyCaseChecked(otherKeyCase(chosen), false);
    fields.setKeyCase(checked ? chosen : KeyCase::None);
}

void Editor::sortTable(SortDirection direction)
{
    // A table in order already is still sorted, as a step of its own; an empty one has no order.
    if (state.documentTable.size() == 0) {
        view.showStatusMessage(text(u"STATUS_NOTHING_TO_SORT"));
        return;
    }
    const int selected = view.selectedIndex();
    StringEntry *remembered = selected >= 0 ? view.entryAt(selected) : nullptr;
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    sortEntries(state.documentTable, direction);
    const QList<StringEntry *> entries = entryListing.allEntries();
    view.showEntries(entries);
    // Re-selecting from code raises no list event, so the fields keep what they showed; the
    // status counter is left alone too, even when the list showed a search before.
    if (remembered)
        view.selectIndex(int(entries.indexOf(remembered)));
    setTitleMark(view);
    const QStringView name =
        direction == SortDirection::Ascending ? u"STEP_SORT_AZ" : u"STEP_SORT_ZA";
    tableHistory.record(
        std::make_unique<TableOrderStep>(state.documentTable, text(name), std::move(before),
                                         std::vector<std::unique_ptr<StringEntry>>(), remembered));
}

void Editor::removeDuplicates()
{
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    std::vector<std::unique_ptr<StringEntry>> taken = takeDuplicateKeys(state.documentTable);
    const bool removedAny = !taken.empty();
    if (removedAny)
        setTitleMark(view);
    entryListing.displayAll();
    if (removedAny)
        tableHistory.record(
            std::make_unique<TableOrderStep>(state.documentTable, text(u"STEP_DUPLICATES"),
                                             std::move(before), std::move(taken), nullptr));
    else
        view.showStatusMessage(text(u"STATUS_NO_DUPLICATES"));
}

void Editor::showHelp()
{
    // Relative to the working folder, which start-up made the program's own.
    view.openWithDefaultApplication(chooseHelpFile(state.catalogueLanguage, QDir::currentPath()));
}

void Editor::showAbout()
{
    requesters.showInformation(text(u"WINDOW_ABOUT"), programName() + text(u"TEXT_ABOUT"));
}

} // namespace Quillet
