/*
 * Decides which entries of the document table the list shows, and keeps the key and value fields
 * and the status bar in step with it. A listing is the optional test `listingTest` combined with
 * the folded filter text, and listedEntries() applies both in table order. Every walk of the table
 * goes through its shared rewind()/next() cursor, so each one starts with rewind(). Find next, the
 * moves to entries needing work and selectKey() act on the items the view lists, not on the table.
 */
#include "listing.h"

#include "documentkeys.h"
#include "editorstate.h"
#include "editorview.h"
#include "entryfields.h"
#include "formats/binaryformat.h"
#include "interfacetext.h"
#include "reference.h"
#include "requesters.h"
#include "spelling.h"
#include "table/textmatch.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Quillet {

Listing::Listing(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters,
                 Reference &reference, DocumentKeys &documentKeys, Spelling &spelling)
    : state(state), view(view), fields(fields), requesters(requesters), reference(reference),
      documentKeys(documentKeys), spelling(spelling)
{}

QString Listing::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void Listing::displayAll()
{
    // Both the test and the filter go, here and in the view, so every entry is listed and none is
    // selected.
    listingTest = nullptr;
    foldedFilter.clear();
    view.clearFilter();
    view.showEntries(allEntries());
    showInFields(nullptr);
    updateStatusCounter();
}

void Listing::showWholeTable(StringEntry *focus)
{
    // Only the test goes. A filter still set keeps narrowing the listing, and a focus that the
    // filter hides gets index -1 and blank fields.
    listingTest = nullptr;
    const QList<StringEntry *> entries = listedEntries();
    view.showEntries(entries);
    const int selected = focus ? int(entries.indexOf(focus)) : -1;
    view.selectIndex(selected);
    showInFields(selected >= 0 ? focus : nullptr);
    updateStatusCounter();
}

void Listing::showAfterStep(StringEntry *touched)
{
    // Only the addresses of the items are compared: an entry the step took away is no longer in
    // the table, so no walk of the table meets it.
    QSet<const StringEntry *> listedBefore;
    listedBefore.reserve(view.entryCount());
    for (int index = 0; index < view.entryCount(); ++index)
        listedBefore.insert(view.entryAt(index));
    QList<StringEntry *> entries;
    // Walking the table rather than the old items keeps the new listing in table order and drops
    // any entry the step removed.
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next()) {
        const bool listed = entry == touched || listedBefore.contains(entry) ||
                            ((!listingTest || listingTest(*entry)) && passesFilter(*entry));
        if (listed)
            entries.append(entry);
    }
    view.showEntries(entries);
    // A nullptr or a removed `touched` gives -1: nothing is selected and the fields are blank.
    const int selected = touched ? int(entries.indexOf(touched)) : -1;
    view.selectIndex(selected);
    showInFields(selected >= 0 ? touched : nullptr);
    updateStatusCounter();
}

QList<StringEntry *> Listing::allEntries()
{
    QList<StringEntry *> entries;
    entries.reserve(state.documentTable.size());
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next())
        entries.append(entry);
    return entries;
}

void Listing::searchCommand()
{
    const QString searchText = requesters.askSearchText(text(u"WINDOW_INPUT"), text(u"TEXT_INPUT"));
    // An empty answer leaves both the listing and the last search text as they were.
    if (!searchText.isEmpty())
        searchEntries(searchText);
}

void Listing::searchEntries(const QString &searchText)
{
    lastSearchText = searchText;
    // The search text is folded once here and kept inside the test.
    showListing([needle = lowerText(searchText)](const StringEntry &entry) {
        return entryMatches(entry, needle);
    });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_SEARCH_NO_MATCH").replace(u"%1"_s, searchText));
}

void Listing::showListing(EntryTest belongs)
{
    // The test is kept, so later remakes of the listing, such as a filter change or a step of the
    // history, apply it again.
    listingTest = std::move(belongs);
    view.showEntries(listedEntries());
    showInFields(nullptr);
    updateStatusCounter();
}

QList<StringEntry *> Listing::listedEntries()
{
    if (!listingTest && foldedFilter.isEmpty())
        return allEntries();
    QList<StringEntry *> listed;
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next()) {
        if ((!listingTest || listingTest(*entry)) && passesFilter(*entry))
            listed.append(entry);
    }
    return listed;
}

bool Listing::passesFilter(const StringEntry &entry) const
{
    // An empty filter passes everything. Otherwise the entry's own key or value, or else the
    // reference's value of the same key, must hold the folded text; the reference is only
    // consulted while one is set.
    if (foldedFilter.isEmpty() || entryMatches(entry, foldedFilter))
        return true;
    const StringEntry *theirs = reference.isSet() ? reference.held().entryOf(entry.key) : nullptr;
    return theirs && containsFoldedText(theirs->value, foldedFilter);
}

void Listing::filterEntries(const QString &filterText)
{
    QString folded = lowerText(filterText);
    // A text that folds the same as the current filter, such as "ABC" after "abc", changes
    // nothing, and the selection stays as it is.
    if (folded == foldedFilter)
        return;
    foldedFilter = std::move(folded);
    const int selected = view.selectedIndex();
    StringEntry *focus = selected >= 0 ? view.entryAt(selected) : nullptr;
    const QList<StringEntry *> entries = listedEntries();
    view.showEntries(entries);
    // The entry the user was on stays selected while the filter keeps it.
    const int kept = focus ? int(entries.indexOf(focus)) : -1;
    view.selectIndex(kept);
    showInFields(kept >= 0 ? focus : nullptr);
    updateStatusCounter();
}

void Listing::findNext(FindDirection direction)
{
    if (lastSearchText.isEmpty()) {
        searchCommand();
        return;
    }
    const bool found =
        selectNextItem(direction, [needle = lowerText(lastSearchText)](const StringEntry &entry) {
            return entryMatches(entry, needle);
        });
    if (!found)
        view.showStatusMessage(text(u"STATUS_FIND_NO_MATCH").replace(u"%1"_s, lastSearchText));
}

bool Listing::selectNeedingWork(FindDirection direction)
{
    return selectNextItem(direction, [this](const StringEntry &entry) {
        // Any mark but Done counts, as the reference judges the entry.
        return reference.markOf(entry) != EntryMark::Done;
    });
}

bool Listing::selectNextItem(FindDirection direction, const EntryTest &wanted)
{
    const int count = view.entryCount();
    const int step = direction == FindDirection::Forward ? 1 : -1;
    const int selected = view.selectedIndex();
    // From the item after (or before) the selected one, round the listing and back to it.
    int start = selected;
    // With nothing selected, the walk starts just outside the listing. For 5 items, Forward begins
    // at start 4, so the first index tried is 0; Backward begins at 0, so the first index tried is
    // 4.
    if (selected < 0)
        start = direction == FindDirection::Forward ? count - 1 : 0;
    // The offset runs up to count, so the selected item itself is tried last. With no items the
    // loop does not run, so nothing is divided by zero.
    for (int offset = 1; offset <= count; ++offset) {
        // The second modulo turns C++'s negative remainder into a valid index: start 0, step -1
        // and offset 1 give ((-1) % 5 + 5) % 5 = 4.
        const int index = ((start + step * offset) % count + count) % count;
        if (wanted(*view.entryAt(index))) {
            selectItem(index);
            return true;
        }
    }
    return false;
}

bool Listing::selectKey(QStringView key)
{
    // Only the listed items are searched, so a key hidden by the listing or by the filter is not
    // found.
    for (int index = 0; index < view.entryCount(); ++index) {
        if (view.entryAt(index)->key == key) {
            selectItem(index);
            return true;
        }
    }
    return false;
}

void Listing::selectItem(int index)
{
    view.selectIndex(index);
    showInFields(view.entryAt(index));
}

void Listing::showProblems()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    // The test outlives this change of the table: it asks for the document's key index each
    // time, which is built (without moving the table's cursor) only after a change.
    showListing([this](const StringEntry &entry) {
        TranslationChecks found = reference.findingsOf(entry);
        // Untranslated is cleared, so entries that are only waiting for a translation are left
        // out.
        found.setFlag(TranslationCheck::Untranslated, false);
        return bool(found);
    });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_NO_PROBLEMS"));
}

void Listing::showUntranslated()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    showListing([this](const StringEntry &entry) {
        const StringEntry *theirs = reference.held().entryOf(entry.key);
        // An empty value counts even where the reference lacks the key; a value equal to the
        // reference's counts only where the reference has the key.
        return entry.value.isEmpty() || (theirs && entry.value == theirs->value);
    });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_NO_UNTRANSLATED"));
}

void Listing::showKeysReferenceLacks()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    showListing([this](const StringEntry &entry) { return !reference.held().hasKey(entry.key); });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_NO_KEYS_REFERENCE_LACKS"));
}

void Listing::showOutdated()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    if (!reference.earlier().isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_EARLIER_REFERENCE"));
        return;
    }
    showListing([this](const StringEntry &entry) { return reference.isOutdated(entry); });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_NO_OUTDATED"));
}

void Listing::showSpelling()
{
    if (!spelling.isOn()) {
        view.showStatusMessage(text(u"STATUS_NO_SPELLING_LANGUAGE"));
        return;
    }
    showListing([this](const StringEntry &entry) {
        // Unlike the other workbench listings, this one works without a reference; in that case
        // every entry with unknown words is listed.
        const StringEntry *theirs =
            reference.isSet() ? reference.held().entryOf(entry.key) : nullptr;
        return !(theirs && theirs->value == entry.value) &&
               spelling.hasUnknownWords(entry.key, entry.value);
    });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_NO_SPELLING"));
}

void Listing::updateStatusCounter()
{
    const QString shown = QString::number(view.entryCount());
    const QString held = QString::number(state.documentTable.size());
    // The visible counter is "shown/held", e.g. 12/40 while 12 of 40 entries are listed; the
    // spoken text gets the same numbers in place of %1 and %2.
    view.setStatusText(shown + u'/' + held,
                       text(u"STATUS_SPOKEN").replace(u"%1"_s, shown).replace(u"%2"_s, held));
    // With no document base, the file name shown is empty; otherwise it is the binary format's
    // file name for that base, without its folders.
    const QString documentFile =
        state.documentBase.isEmpty()
            ? QString()
            : QFileInfo(binaryFileFormat.fileName(state.documentBase)).fileName();
    view.setFileNames(documentFile, reference.fileName());
    view.setEarlierReferenceName(reference.earlier().fileName());
}

void Listing::showInFields(const StringEntry *entry)
{
    fields.setKeyText(entry ? entry->key : QString());
    fields.setValueText(entry ? entry->value : QString());
    reference.showReferenceOf(entry);
}

} // namespace Quillet
