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
class StringEntry;
struct EditorState;

enum class FindDirection { Forward, Backward };

// What the entry list shows and how the user moves through it: the whole table, a search's
// listing, the workbench listings against the reference, and Find next and previous. Every other
// command works on whatever listing is shown, reaching entries through the list's items.
class Listing
{
public:
    Listing(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters,
            Reference &reference, DocumentKeys &documentKeys);

    void displayAll();
    // After a change or a step of the history: the whole table listed, with `focus` selected and
    // shown in the fields (none for nullptr or an entry no longer in the table).
    void showWholeTable(StringEntry *focus);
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

    // The counter "listed/held" and what a screen reader says for it.
    void updateStatusCounter();
    // Shows `entry` (none for nullptr) in the key and value fields, and what the reference says
    // of it.
    void showInFields(const StringEntry *entry);

private:
    QString text(QStringView key) const;
    // Lists the entries that `belongs` picks, in table order, with the fields blank and the
    // counter "listed/held": Search's listing, on which every command works as after a search.
    void showListing(const std::function<bool(const StringEntry &)> &belongs);

    EditorState &state;
    EditorView &view;
    EntryFields &fields;
    Requesters &requesters;
    Reference &reference;
    DocumentKeys &documentKeys;
    QString lastSearchText;
};

} // namespace Quillet
