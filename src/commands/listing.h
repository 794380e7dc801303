#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace Quillet {

class DocumentKeys;
class EditorView;
class EntryFields;
class Reference;
class Requesters;
class Spelling;
class StringEntry;
struct EditorState;

enum class FindDirection { Forward, Backward };

// What the entry list shows and how the user moves through it: the whole table, a search's
// listing, the workbench listings against the reference, the workbench's filter, which narrows
// whichever of them is shown, Find next and previous, and the moves to the entries that need
// work. Every other command works on whatever listing is shown, reaching entries through the
// list's items.
class Listing
{
public:
    Listing(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters,
            Reference &reference, DocumentKeys &documentKeys, Spelling &spelling);

    // The whole table, with the filter cleared.
    void displayAll();
    // After a change or a step of the history: the whole table listed, with `focus` selected and
    // shown in the fields (none for nullptr or an entry no longer in the table).
    void showWholeTable(StringEntry *focus);
    // After a step of the history: the listing shown is made again, keeping the entries it listed
    // (a mended entry stays until the user asks for the listing anew, so the selection does not
    // jump), with `touched` listed, selected and shown in the fields where it is in the table.
    void showAfterStep(StringEntry *touched);
    // Walks the whole table, so its cursor ends on the last entry.
    QList<StringEntry *> allEntries();

    void searchCommand();
    void searchEntries(const QString &searchText);
    // Find next and previous: selects the next (or previous) item of the current listing, round
    // the end, whose key or value contains the last search text (A-Z folded as by Search), and
    // shows it in the fields; the status bar says when none does. Without a search text yet, asks
    // for one as Search does.
    void findNext(FindDirection direction);

    // Listings like a search's, of the entries with any finding but Untranslated (repeated keys
    // and entries a file format would change included), of those empty or equal to the
    // reference's value, and of those whose key the reference lacks. An empty listing is said in
    // the status bar; without a reference nothing is listed and the status bar says why.
    void showProblems();
    void showUntranslated();
    void showKeysReferenceLacks();
    // The same for the outdated entries, whose reference value changed since the earlier
    // reference; without one nothing is listed and the status bar says why.
    void showOutdated();
    // The same for the entries with words the dictionary does not know, leaving out those the
    // same as the reference's value (untranslated, so in another language); while no dictionary
    // checks the document nothing is listed and the status bar says why.
    void showSpelling();

    // The workbench's filter: narrows the listing shown to the entries whose key, value or
    // reference value holds `filterText` (folded as by Search); the empty text narrows nothing.
    void filterEntries(const QString &filterText);
    // Selects the next (or previous) item of the listing, round the end, whose entry is not done
    // (it needs work, has a problem or is outdated), and shows it in the fields. False when none.
    bool selectNeedingWork(FindDirection direction);
    // Selects the first item of the listing whose entry has `key` and shows it in the fields.
    // False when none has.
    bool selectKey(QStringView key);

    // The counter "listed/held" and what a screen reader says for it, and the names of the
    // document's, the reference's and the earlier reference's files.
    void updateStatusCounter();
    // Shows `entry` (none for nullptr) in the key and value fields, and what the reference says
    // of it.
    void showInFields(const StringEntry *entry);

private:
    QString text(QStringView key) const;
    using EntryTest = std::function<bool(const StringEntry &)>;

    // Makes `belongs` the listing's own test and lists the entries that it and the filter pick, in
    // table order, with the fields blank and the counter "listed/held": Search's listing, on
    // which every command works as after a search.
    void showListing(EntryTest belongs);
    // The entries of the table that the listing's test and the filter pick.
    QList<StringEntry *> listedEntries();
    bool passesFilter(const StringEntry &entry) const;
    // Selects the next (or previous) item, round the end, whose entry is `wanted`, and shows it.
    bool selectNextItem(FindDirection direction, const EntryTest &wanted);
    // Selects the item at `index` and shows its entry in the fields.
    void selectItem(int index);

    EditorState &state;
    EditorView &view;
    EntryFields &fields;
    Requesters &requesters;
    Reference &reference;
    DocumentKeys &documentKeys;
    Spelling &spelling;
    QString lastSearchText;
    EntryTest listingTest; // none while the whole table is listed
    QString foldedFilter;
};

} // namespace Quillet
