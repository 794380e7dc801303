/*
 * Handles the reference table: reading one from a binary file, dropping it, listing entries by how
 * they compare with it, and showing the selected entry's reference value and findings. Each
 * listing command does nothing without a reference set, and filters through showListing with a
 * test that asks the reference about one entry. Findings depend on whether an entry is the first
 * with its key, which comes from a key index of the document built on first use by documentKeys
 * and kept in documentKeyIndex.
 */
#include "editor.h"

#include "documentpath.h"
#include "table/stringtable.h"
#include "tools/keyindex.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The catalogue key of the words for a finding the status bar shows; empty for a missing key,
// which has no entry to select.
QStringView findingTextKey(TranslationCheck check)
{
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
    case TranslationCheck::RepeatedKey:
        return u"FINDING_REPEATED";
    case TranslationCheck::TextFormat:
        return u"FINDING_TEXT_FORMAT";
    case TranslationCheck::BinaryFormat:
        return u"FINDING_BINARY_FORMAT";
    case TranslationCheck::Missing:
    case TranslationCheck::Normalization: // found by the tool's check of a whole table alone
        // Missing and Normalization reach the empty return, so their flags never add words.
        break;
    }
    return {};
}

} // namespace

void Editor::chooseReference()
{
    const QString path = view.askOpenPath(text(u"WINDOW_REFERENCE"), folderPart(state.documentBase),
                                          binaryFilePattern());
    // A cancel, and a file that cannot be read, leave the reference as it was.
    if (path.isEmpty())
        return;
    FileRead read = readBinaryFile(path, u"TEXT_REFERENCE_ERROR", 0);
    if (!read.accepted)
        return;
    // Only an accepted read replaces the reference.
    reference.set(std::move(read.table));
    view.setReferenceShown(true);
    const int selected = view.selectedIndex();
    // The already selected entry's reference and findings appear at once; with nothing selected
    // both texts are emptied.
    showReferenceOf(selected >= 0 ? view.entryAt(selected) : nullptr);
    warnOfEarlyEnd(read);
}

void Editor::dropReference()
{
    // Both texts are emptied as well as the field hidden.
    reference.drop();
    view.setReferenceText(QString());
    view.setFindingsText(QString());
    view.setReferenceShown(false);
}

void Editor::showProblems()
{
    if (!reference.isSet())
        return;
    // Taken before the walk, whose cursor moves change no key.
    const KeyIndex &own = documentKeys();
    showListing([this, &own](const StringEntry &entry) {
        // Untranslated is cleared, so an entry whose only finding is a missing translation stays
        // out of this listing; any flag left lists the entry.
        TranslationChecks found = reference.findingsOf(entry, own.isFirst(entry));
        found.setFlag(TranslationCheck::Untranslated, false);
        return bool(found);
    });
}

void Editor::showUntranslated()
{
    if (!reference.isSet())
        return;
    showListing([this](const StringEntry &entry) {
        const StringEntry *theirs = reference.entryOf(entry.key);
        // An empty value, or one equal to the reference's, counts as untranslated; an entry whose
        // key the reference lacks is listed only when its value is empty.
        return entry.value.isEmpty() || (theirs && entry.value == theirs->value);
    });
}

void Editor::showKeysReferenceLacks()
{
    if (!reference.isSet())
        return;
    showListing([this](const StringEntry &entry) { return !reference.hasKey(entry.key); });
}

const KeyIndex &Editor::documentKeys()
{
    // Built on the first call and reused while documentKeyIndex holds it.
    if (!documentKeyIndex)
        documentKeyIndex = std::make_unique<KeyIndex>(state.documentTable);
    return *documentKeyIndex;
}

void Editor::showReferenceOf(const StringEntry *entry)
{
    if (!reference.isSet())
        return;
    // Null, as for no selection, empties both texts.
    if (!entry) {
        view.setReferenceText(QString());
        view.setFindingsText(QString());
        return;
    }
    const StringEntry *theirs = reference.entryOf(entry->key);
    // A key the reference lacks shows a catalogue text in place of a value.
    view.setReferenceText(theirs ? theirs->value : text(u"TEXT_REFERENCE_LACKS_KEY"));
    const TranslationChecks found = reference.findingsOf(*entry, documentKeys().isFirst(*entry));
    QStringList words;
    // Words follow translationCheckOrder, not flag order, and are joined with the catalogue's
    // separator; no findings give an empty text.
    for (const TranslationCheck check : translationCheckOrder()) {
        // A set flag without a catalogue key adds no word.
        if (const QStringView key = findingTextKey(check); found.testFlag(check) && !key.isEmpty())
            words.append(text(key));
    }
    view.setFindingsText(words.join(text(u"FINDING_SEPARATOR")));
}

} // namespace Quillet
