#include "listing.h"

#include "documentkeys.h"
#include "editorstate.h"
#include "editorview.h"
#include "entryfields.h"
#include "interfacetext.h"
#include "reference.h"
#include "requesters.h"
#include "table/textmatch.h"

using namespace Qt::StringLiterals;

namespace Quillet {

Listing::Listing(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters,
                 Reference &reference, DocumentKeys &documentKeys)
    : state(state), view(view), fields(fields), requesters(requesters), reference(reference),
      documentKeys(documentKeys)
{}

QString Listing::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void Listing::displayAll()
{
    view.showEntries(allEntries());
    showInFields(nullptr);
    updateStatusCounter();
}

void Listing::showWholeTable(StringEntry *focus)
{
    const QList<StringEntry *> entries = allEntries();
    view.showEntries(entries);
    const int selected = focus ? int(entries.indexOf(focus)) : -1;
    view.selectIndex(selected);
    showInFields(selected >= 0 ? focus : nullptr);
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
    if (!searchText.isEmpty())
        searchEntries(searchText);
}

void Listing::searchEntries(const QString &searchText)
{
    lastSearchText = searchText;
    const QString needle = lowerText(searchText);
    showListing([&needle](const StringEntry &entry) { return entryMatches(entry, needle); });
    if (view.entryCount() == 0)
        view.showStatusMessage(text(u"STATUS_SEARCH_NO_MATCH").replace(u"%1"_s, searchText));
}

void Listing::showListing(const std::function<bool(const StringEntry &)> &belongs)
{
    QList<StringEntry *> listed;
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next()) {
        if (belongs(*entry))
            listed.append(entry);
    }
    view.showEntries(listed);
    showInFields(nullptr);
    updateStatusCounter();
}

void Listing::findNext(FindDirection direction)
{
    if (lastSearchText.isEmpty()) {
        searchCommand();
        return;
    }
    const int count = view.entryCount();
    const QString needle = lowerText(lastSearchText);
    const int step = direction == FindDirection::Forward ? 1 : -1;
    const int selected = view.selectedIndex();
    // From the item after (or before) the selected one, round the listing and back to it.
    int start = selected;
    if (selected < 0)
        start = direction == FindDirection::Forward ? count - 1 : 0;
    for (int offset = 1; offset <= count; ++offset) {
        const int index = ((start + step * offset) % count + count) % count;
        const StringEntry *entry = view.entryAt(index);
        if (entryMatches(*entry, needle)) {
            view.selectIndex(index);
            showInFields(entry);
            return;
        }
    }
    view.showStatusMessage(text(u"STATUS_FIND_NO_MATCH").replace(u"%1"_s, lastSearchText));
}

void Listing::showProblems()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    // Taken before the walk, whose cursor moves change no key.
    const KeyIndex &own = documentKeys.index();
    showListing([this, &own](const StringEntry &entry) {
        TranslationChecks found = reference.held().findingsOf(entry, own.isFirst(entry));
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

void Listing::updateStatusCounter()
{
    const QString shown = QString::number(view.entryCount());
    const QString held = QString::number(state.documentTable.size());
    view.setStatusText(shown + u'/' + held,
                       text(u"STATUS_SPOKEN").replace(u"%1"_s, shown).replace(u"%2"_s, held));
}

void Listing::showInFields(const StringEntry *entry)
{
    fields.setKeyText(entry ? entry->key : QString());
    fields.setValueText(entry ? entry->value : QString());
    reference.showReferenceOf(entry);
}

} // namespace Quillet
