#pragma once

#include "earlierreference.h"
#include "entrymark.h"
#include "tools/consistencygroups.h"
#include "tools/suggestionindex.h"
#include "translationreference.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Quillet {

class DocumentKeys;
class EditorView;
class EntryFields;
class OtherLanguages;
class Requesters;
class Spelling;
class StringEntry;
class TableFileReader;
struct EditorState;

// The reference table beside the document, as the user works with it: Tools → Reference table
// asks for a binary table and keeps it for the run (a file that cannot be read is reported and
// changes nothing, a file that ends early is kept as far as it goes, with a warning); No reference
// drops it, or says in the status bar that there is none. While one is set, the fields show what
// it holds for the selected entry's key and the entry's findings, and the reference's tables in
// other languages what they hold for it. Beside it the user may set the earlier reference, the
// one the translation was made from: then an entry whose reference value changed since is
// outdated, and the field shows what changed. The checks read the translation's language from the
// names of the document and the reference, and take the length limit the user chose for the run.
class Reference
{
public:
    Reference(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters,
              TableFileReader &reader, DocumentKeys &documentKeys, OtherLanguages &otherLanguages,
              Spelling &spelling);

    void chooseReference();
    void dropReference();
    // Tools → Earlier reference and No earlier reference, which need a reference: the earlier one
    // is read as the reference is and compared with it, and the list's marks and the field follow.
    void chooseEarlierReference();
    void dropEarlierReference();
    // Tools → Maximum length: no limit or one of a few, for the run; the marks and the field
    // follow.
    void chooseLengthLimit();

    bool isSet() const { return translation.isSet(); }
    // The reference table and its key index; only while one is set.
    const TranslationReference &held() const { return translation; }
    // The reference file's name without its folder, and its whole path; empty while none is set.
    const QString &fileName() const { return name; }
    const QString &path() const { return referencePath; }
    // The checks' settings, with the language of the document's name as it is now.
    const CheckSettings &checkSettings();
    const EarlierReference &earlier() const { return earlierTable; }
    // Whether the reference's value of the entry's key changed since the earlier reference, and
    // the entry is so outdated; false while either reference is not set.
    bool isOutdated(const StringEntry &entry);

    // The mark of the entry at `identity`, whose texts were `key` and `value` when the list took
    // them; `identity` is only compared, never read, so a list may ask for an item it has not yet
    // been told is gone. Done for every entry while no reference is set.
    EntryMark markOf(const StringEntry *identity, QStringView key, QStringView value);
    EntryMark markOf(const StringEntry &entry);
    // What the checks find in the document's `entry`, those across the table included; only while
    // a reference is set.
    TranslationChecks findingsOf(const StringEntry &entry);
    // The words for one finding of a check of the whole table, as the status bar gives them.
    QString findingNote(const TranslationFinding &finding) const;

    // Suggestion `number` (from 0) of those shown for the selected entry; nullptr for none.
    const Suggestion *shownSuggestion(int number) const;

    // The reference field and the findings for `entry`, or blank for nullptr; without a reference
    // only the words the dictionary does not know. For an outdated entry the field shows what
    // changed in the reference, word by word. A hash lookup in the reference and checks of the one
    // entry: no walk of a table.
    void showReferenceOf(const StringEntry *entry);

private:
    QString text(QStringView key) const;
    // After a change of the earlier reference: the list's marks, and the field for the selected
    // entry.
    void showChangedMarks();
    // The reference's value of the entry's key, with what changed since the earlier reference.
    void showReferenceValue(const StringEntry &entry, const StringEntry *theirs);
    // Whether the entry at `identity` is in a group of `kind` (of any kind for none), which is
    // compared, never read.
    bool disagrees(const StringEntry *identity, std::optional<ConsistencyKind> kind = {});
    // The words for what the checks found in `entry`.
    QStringList findingWords(const StringEntry &entry, TranslationChecks found);

    EditorState &state;
    EditorView &view;
    EntryFields &fields;
    Requesters &requesters;
    TableFileReader &reader;
    DocumentKeys &documentKeys;
    OtherLanguages &otherLanguages;
    Spelling &spelling;
    TranslationReference translation;
    QString name;
    QString referencePath;
    CheckSettings checks;
    // The document's base and the reference's path when the language was read from them.
    QString checkedBase;
    QString checkedPath;
    // What changed in the reference, against the translation as it stood when the earlier
    // reference, the reference or the document was taken.
    const ReferenceChanges &referenceChanges();

    EarlierReference earlierTable;
    QList<Suggestion> suggestions; // shown for the selected entry
};

} // namespace Quillet
