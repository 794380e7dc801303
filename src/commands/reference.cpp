/*
 * Carries out the reference commands and answers the list's and the fields' questions about the
 * reference. chooseReference reads a binary table through the reader, installs it in `translation`
 * and compares the earlier reference with it, then tells the other-language panel, the document
 * keys and the fields. dropReference clears each of those and the earlier reference as well. Marks
 * and findings join the reference's own checks, the consistency groups that DocumentKeys builds
 * against the reference's key index and, last, the spelling dictionary. Outdated entries come from
 * referenceChanges, which lazily remembers the document in the earlier reference, and
 * checkSettings caches the language tag read from the file names.
 */
#include "reference.h"

#include "documentkeys.h"
#include "documentpath.h"
#include "editorstate.h"
#include "editorview.h"
#include "entryfields.h"
#include "formats/binaryformat.h"
#include "interfacetext.h"
#include "otherlanguages.h"
#include "requesters.h"
#include "spelling.h"
#include "table/stringtable.h"
#include "tablefilereader.h"
#include "tools/keyindex.h"
#include "tools/languageset.h"
#include "tools/worddiff.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The catalogue key of the words for a finding. The status bar never shows a missing key, which
// has no entry to select, nor a key in another Unicode form, which only a check of the whole
// table finds; an export for translation does.
QStringView findingTextKey(TranslationCheck check)
{
    // Every enumerator has a case and there is no default; Normalization breaks out to the return
    // below.
    switch (check) {
    case TranslationCheck::Placeholders:
        return u"FINDING_PLACEHOLDERS";
    case TranslationCheck::AccessKeys:
        return u"FINDING_ACCESS_KEYS";
    case TranslationCheck::Lines:
        return u"FINDING_LINES";
    case TranslationCheck::Spaces:
        return u"FINDING_SPACES";
    case TranslationCheck::Ending:
        return u"FINDING_ENDING";
    case TranslationCheck::Empty:
        return u"FINDING_EMPTY";
    case TranslationCheck::Untranslated:
        return u"FINDING_UNTRANSLATED";
    case TranslationCheck::Obsolete:
        return u"FINDING_OBSOLETE";
    case TranslationCheck::Outdated:
        return u"FINDING_OUTDATED";
    case TranslationCheck::RepeatedKey:
        return u"FINDING_REPEATED";
    case TranslationCheck::TextFormat:
        return u"FINDING_TEXT_FORMAT";
    case TranslationCheck::BinaryFormat:
        return u"FINDING_BINARY_FORMAT";
    case TranslationCheck::Numbers:
        return u"FINDING_NUMBERS";
    case TranslationCheck::Urls:
        return u"FINDING_URLS";
    case TranslationCheck::Markup:
        return u"FINDING_MARKUP";
    case TranslationCheck::DoubleSpace:
        return u"FINDING_DOUBLE_SPACE";
    case TranslationCheck::RepeatedWord:
        return u"FINDING_REPEATED_WORD";
    case TranslationCheck::Brackets:
        return u"FINDING_BRACKETS";
    case TranslationCheck::Length:
        return u"FINDING_LENGTH";
    case TranslationCheck::Consistency:
        return u"FINDING_CONSISTENCY";
    case TranslationCheck::Spelling:
        return u"FINDING_SPELLING";
    case TranslationCheck::Missing:
        return u"FINDING_MISSING";
    case TranslationCheck::Normalization:
        break;
    }
    // Reached for Normalization, and for any value the switch does not name.
    return u"FINDING_NORMALIZATION";
}

// The length limits offered, as ratios of the reference's length; 0 for none.
constexpr std::array lengthRatios{0.0, 1.5, 2.0, 3.0};

} // namespace

Reference::Reference(EditorState &state, EditorView &view, EntryFields &fields,
                     Requesters &requesters, TableFileReader &reader, DocumentKeys &documentKeys,
                     OtherLanguages &otherLanguages, Spelling &spelling)
    : state(state), view(view), fields(fields), requesters(requesters), reader(reader),
      documentKeys(documentKeys), otherLanguages(otherLanguages), spelling(spelling)
{}

QString Reference::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void Reference::chooseReference()
{
    // The requester opens in the document's folder and offers the binary format's pattern.
    const QString path =
        requesters.askOpenPath(text(u"WINDOW_REFERENCE"), folderPart(state.documentBase),
                               binaryFileFormat.requesterPattern(text(u"FILE_STRINGS")));
    // A cancel, and a file that cannot be read, leave the reference as it was.
    if (path.isEmpty())
        return;
    // A rejected read returns with nothing changed; a read that ends early is accepted, and its
    // warning waits until the reference is in place and shown.
    FileRead read =
        reader.readBinaryFile(path, u"TEXT_REFERENCE_ERROR", 0, u"TEXT_REFERENCE_ENDS_EARLY");
    if (!read.accepted)
        return;
    translation.set(std::move(read.table));
    referencePath = path;
    // The earlier reference, if one is set, is compared with the new table before the changes are
    // taken, so that outdated entries follow the new reference.
    earlierTable.compareWith(translation.referenceTable());
    // Called for its side effect: while an earlier reference is set, the document is remembered as
    // it stands now.
    referenceChanges();
    documentKeys.forget(); // the suggestions were made against the reference before
    name = QFileInfo(path).fileName();
    // The panel is given `translation` itself, which from here on holds the new table.
    otherLanguages.follow(path, translation);
    fields.setReferenceShown(true);
    const int selected = view.selectedIndex();
    // The selected entry, if there is one, is shown against the new reference.
    showReferenceOf(selected >= 0 ? view.entryAt(selected) : nullptr);
    // Warned of last, after the new reference is shown.
    reader.warnOfEarlyEnd(read);
}

void Reference::dropReference()
{
    // Without a reference nothing changes; only the status bar says so.
    if (!translation.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    // The panel, which follow gave `translation`, is dropped before the table it was given.
    otherLanguages.drop();
    translation.drop();
    // The earlier reference is only meaningful beside a reference, so it goes too.
    earlierTable.drop();
    documentKeys.forget();
    name.clear();
    referencePath.clear();
    // The emptied list is passed on, so that the fields show no suggestion made against the
    // dropped reference.
    suggestions.clear();
    fields.setSuggestions(suggestions);
    fields.setReferenceText(QString());
    fields.setFindingsText(QString());
    fields.setReferenceShown(false);
}

void Reference::chooseEarlierReference()
{
    // An earlier reference needs a reference to compare with.
    if (!translation.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    const QString path =
        requesters.askOpenPath(text(u"WINDOW_EARLIER_REFERENCE"), folderPart(state.documentBase),
                               binaryFileFormat.requesterPattern(text(u"FILE_STRINGS")));
    // A cancel, and a file that cannot be read, leave the earlier reference as it was.
    if (path.isEmpty())
        return;
    FileRead read = reader.readBinaryFile(path, u"TEXT_EARLIER_REFERENCE_ERROR", 0,
                                          u"TEXT_EARLIER_REFERENCE_ENDS_EARLY");
    if (!read.accepted)
        return;
    // The earlier table is compared with the current reference table as it is set.
    earlierTable.set(std::move(read.table), QFileInfo(path).fileName(),
                     translation.referenceTable());
    // Remembers the document as it stands now, before the marks are drawn.
    referenceChanges();
    showChangedMarks();
    reader.warnOfEarlyEnd(read);
}

void Reference::dropEarlierReference()
{
    // Without an earlier reference nothing changes; only the status bar says so.
    if (!earlierTable.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_EARLIER_REFERENCE"));
        return;
    }
    // After the drop no entry is outdated, so the marks and the field are refreshed.
    earlierTable.drop();
    showChangedMarks();
}

void Reference::chooseLengthLimit()
{
    // The numbers are written as the catalogue's language writes them.
    const QLocale locale =
        state.catalogueLanguage.isEmpty() ? QLocale::c() : QLocale(state.catalogueLanguage);
    // Zero gives the words for no limit; any other ratio is written with the catalogue's locale,
    // so that 1.5 reads "1,5" in a locale with a decimal comma, beside checks.maxExtra.
    const auto limitText = [&](double ratio) {
        return ratio == 0 ? text(u"LENGTH_LIMIT_NONE")
                          : text(u"LENGTH_LIMIT_RATIO")
                                .arg(locale.toString(ratio), locale.toString(checks.maxExtra));
    };
    // One column heading; the rows and their tips are filled in step, one row and one empty tip
    // for each ratio.
    RowChoice choice{{text(u"LENGTH_LIMIT_COLUMN")}, {}, {}};
    for (const double ratio : lengthRatios) {
        choice.rows.append({limitText(ratio)});
        choice.rowTips.append(QString());
    }
    // The prompt names the limit in force now.
    const int chosen = requesters.askRow(text(u"WINDOW_LENGTH_LIMIT"),
                                         text(u"TEXT_LENGTH_LIMIT").arg(limitText(checks.maxRatio)),
                                         choice, text(u"BUTTON_LENGTH_LIMIT"));
    // A negative answer, or one past the four rows, leaves the limit as it was.
    if (chosen < 0 || chosen >= int(lengthRatios.size()))
        return;
    // Row 2, for example, sets the limit to 2.0 times the reference's length.
    checks.maxRatio = lengthRatios[chosen];
    showChangedMarks();
}

void Reference::showChangedMarks()
{
    // The marks are refreshed first, and then the field for the selected entry is shown again with
    // the same findings.
    view.refreshMarks();
    const int selected = view.selectedIndex();
    showReferenceOf(selected >= 0 ? view.entryAt(selected) : nullptr);
}

const ReferenceChanges &Reference::referenceChanges()
{
    // Taken lazily, so that a document opened while the earlier reference stays is remembered
    // as it was opened, before the translator's first edit.
    if (earlierTable.isSet() && !earlierTable.remembersDocument(state.documentNumber))
        earlierTable.rememberTranslation(state.documentTable, state.documentNumber);
    return earlierTable.changes();
}

bool Reference::isOutdated(const StringEntry &entry)
{
    return referenceChanges().isOutdated(entry.key, entry.value);
}

EntryMark Reference::markOf(const StringEntry *identity, QStringView key, QStringView value)
{
    // Without a reference there is nothing to check against.
    if (!translation.isSet())
        return EntryMark::Done;
    // Compared as pointers only: true when the document's key index gives this entry for its key.
    const bool firstOfKey = documentKeys.index().find(key) == identity;
    TranslationChecks found = translation.findingsOf(key, value, firstOfKey, checkSettings());
    // Set or cleared from the consistency groups, so that it replaces whatever the reference's
    // checks gave for that flag.
    found.setFlag(TranslationCheck::Consistency, disagrees(identity));
    // The dictionary is asked only where nothing graver marks the entry.
    if (!found)
        found.setFlag(TranslationCheck::Spelling, spelling.hasUnknownWords(key, value));
    // The mark weighs the findings together with whether the reference's value changed since the
    // earlier reference.
    return entryMarkOf(found, referenceChanges().isOutdated(key, value));
}

EntryMark Reference::markOf(const StringEntry &entry)
{
    return markOf(&entry, entry.key, entry.value);
}

TranslationChecks Reference::findingsOf(const StringEntry &entry)
{
    // Unlike markOf, no spelling flag is added here; showReferenceOf adds the dictionary's words
    // as text.
    TranslationChecks found =
        translation.findingsOf(entry, documentKeys.index().isFirst(entry), checkSettings());
    found.setFlag(TranslationCheck::Consistency, disagrees(&entry));
    return found;
}

QString Reference::findingNote(const TranslationFinding &finding) const
{
    // A group of one reference text translated in different ways has the reference's entry; one
    // of different reference texts translated alike has none.
    if (finding.check == TranslationCheck::Consistency)
        return text(finding.reference ? u"FINDING_CONSISTENCY" : u"FINDING_TRANSLATED_ALIKE");
    return text(findingTextKey(finding.check));
}

const CheckSettings &Reference::checkSettings()
{
    // Asked for each entry the list marks, so the names are read again only when one changed.
    if (checkedBase != state.documentBase || checkedPath != referencePath) {
        checkedBase = state.documentBase;
        checkedPath = referencePath;
        // Empty while the document is untitled; otherwise the tag taken from the reference's path
        // and the document's binary file name.
        checks.language =
            checkedBase.isEmpty()
                ? QString()
                : languageTagOf(referencePath, binaryFileFormat.fileName(checkedBase));
    }
    return checks;
}

bool Reference::disagrees(const StringEntry *identity, std::optional<ConsistencyKind> kind)
{
    // The groups are built from the document's keys against the reference's key index.
    const ConsistencyGroups &groups = documentKeys.consistency(translation.keyIndex());
    // With a kind, only membership in a group of that kind counts; without one, membership in any
    // group.
    return kind ? groups.contains(identity, *kind) : groups.contains(identity);
}

QStringList Reference::findingWords(const StringEntry &entry, TranslationChecks found)
{
    QStringList words;
    // Words follow translationCheckOrder, whatever order the flags were set in.
    for (const TranslationCheck check : translationCheckOrder()) {
        if (!found.testFlag(check))
            continue;
        // The flag alone does not say which kind of group holds the entry, so each kind is asked
        // and may add its own words, giving up to two.
        if (check == TranslationCheck::Consistency) {
            if (disagrees(&entry, ConsistencyKind::TranslatedDifferently))
                words.append(text(u"FINDING_CONSISTENCY"));
            if (disagrees(&entry, ConsistencyKind::TranslatedAlike))
                words.append(text(u"FINDING_TRANSLATED_ALIKE"));
        } else {
            words.append(text(findingTextKey(check)));
        }
    }
    return words;
}

void Reference::showReferenceOf(const StringEntry *entry)
{
    // Without a reference only the dictionary's findings are shown, and nothing is shown for no
    // entry.
    if (!translation.isSet()) {
        fields.setFindingsText(entry ? spelling.findingText(entry->key, entry->value) : QString());
        return;
    }
    // Cleared first, so that every path below ends with no stale suggestions.
    suggestions.clear();
    // The other languages show the key, or nothing when no entry is selected.
    otherLanguages.showKey(entry ? std::optional(entry->key) : std::nullopt);
    if (!entry) {
        fields.setReferenceText(QString());
        fields.setFindingsText(QString());
        fields.setSuggestions(suggestions);
        return;
    }
    // Null when the reference lacks the key.
    const StringEntry *theirs = translation.entryOf(entry->key);
    showReferenceValue(*entry, theirs);
    const TranslationChecks found = findingsOf(*entry);
    QStringList words = findingWords(*entry, found);
    // A value the same as the reference's is in the reference's language, not the document's.
    if (!found.testFlag(TranslationCheck::Untranslated)) {
        if (QString unknown = spelling.findingText(entry->key, entry->value); !unknown.isEmpty())
            words.append(std::move(unknown));
    }
    // The words are joined with the separator from the catalogue.
    fields.setFindingsText(words.join(text(u"FINDING_SEPARATOR")));
    // Only an entry that needs work is offered other entries' translations.
    if (theirs && entryMarkOf(found) == EntryMark::NeedsWork)
        suggestions = documentKeys.suggestions(translation.searchedTexts())
                          .suggestionsFor(theirs->value, entry->key);
    fields.setSuggestions(suggestions);
}

void Reference::showReferenceValue(const StringEntry &entry, const StringEntry *theirs)
{
    // An earlier value is looked for only when the reference has the key and the entry is
    // outdated; it may still be null.
    const QString *before =
        theirs && isOutdated(entry) ? referenceChanges().earlierValue(entry.key) : nullptr;
    if (!before) {
        // Without an earlier value the field shows the reference's value, or the words saying the
        // reference lacks the key.
        fields.setReferenceText(theirs ? theirs->value : text(u"TEXT_REFERENCE_LACKS_KEY"));
        return;
    }
    // One pass of arg(), so that a "%2" in the earlier text is not taken for the current one.
    fields.setReferenceChanges(diffWords(*before, theirs->value),
                               text(u"DESCRIPTION_REFERENCE_CHANGED").arg(*before, theirs->value));
}

const Suggestion *Reference::shownSuggestion(int number) const
{
    // Guards the index: with three suggestions shown, 0 to 2 give one and any other number gives
    // nullptr.
    return number >= 0 && number < suggestions.size() ? &suggestions[number] : nullptr;
}

} // namespace Quillet
