/*
 * Carries out the three commands that bring the document in line with the reference. Each one
 * first needs a reference set, takes the document's entry order with entriesInOrder, and lets a
 * table function from referencesync change the table. Only when something changed does it hand the
 * order as it was, any entries taken out and an entry to focus to recordReferenceSync. That
 * records one TableOrderStep in the history, lists the whole table and sets the title mark; when
 * nothing changed, only a status message is shown.
 */
#include "referencesynccommands.h"

#include "documentkeys.h"
#include "editorstate.h"
#include "editorview.h"
#include "formats/binaryformat.h"
#include "history.h"
#include "interfacetext.h"
#include "listing.h"
#include "reference.h"
#include "requesters.h"
#include "table/stringtable.h"
#include "tablesteps.h"
#include "titlemark.h"
#include "tools/keyindex.h"
#include "tools/referencesync.h"

using namespace Qt::StringLiterals;

namespace Quillet {

ReferenceSyncCommands::ReferenceSyncCommands(EditorState &state, EditorView &view,
                                             Requesters &requesters, const Reference &reference,
                                             DocumentKeys &documentKeys, History &history,
                                             Listing &listing)
    : state(state), view(view), requesters(requesters), reference(reference),
      documentKeys(documentKeys), history(history), listing(listing)
{}

QString ReferenceSyncCommands::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void ReferenceSyncCommands::addKeysReferenceHas()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    // Counted with the key indexes the editor already holds for the selection's findings.
    const KeyIndex &own = documentKeys.index();
    int missing = 0;
    // For example, reference keys A, B, B and C against a document holding A count two missing: B
    // once and C.
    for (const StringEntry &entry : reference.held().referenceTable().entries()) {
        if (reference.held().entryOf(entry.key) == &entry && !own.contains(entry.key))
            ++missing;
    }
    if (missing == 0) {
        view.showStatusMessage(text(u"STATUS_NO_MISSING_KEYS"));
        return;
    }
    // Like Merge, never past what Save can write.
    if (state.documentTable.size() + missing > binaryFormatMaxCount) {
        requesters.showWarning(text(u"WINDOW_ADD_MISSING"),
                               text(u"TEXT_ADD_MISSING_TOO_MANY")
                                   .replace(u"%1"_s, QString::number(missing))
                                   .replace(u"%2"_s, QString::number(binaryFormatMaxCount)));
        return;
    }
    // Any answer but Cancel adds the keys: Yes takes the reference's values, the other answer
    // leaves them empty.
    const PromptAnswer answer =
        requesters.askChoice(text(u"WINDOW_ADD_MISSING"),
                             text(u"TEXT_ADD_MISSING").replace(u"%1"_s, QString::number(missing)),
                             text(u"BUTTON_REFERENCE_VALUE"), text(u"BUTTON_EMPTY_VALUE"));
    if (answer == PromptAnswer::Cancel)
        return;
    // The order is taken only after the user agreed, and before the table changes, so the step can
    // restore it.
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    const QList<StringEntry *> added =
        addMissingKeys(state.documentTable, reference.held().referenceTable(),
                       answer == PromptAnswer::Yes ? MissingValue::Reference : MissingValue::Empty);
    // The count above found at least one missing key, and the last added entry is focused.
    recordReferenceSync(u"STEP_ADD_MISSING", std::move(before), {}, added.last());
}

void ReferenceSyncCommands::removeKeysReferenceLacks()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    // Taken before the entries go, since takeObsoleteKeys changes the table in place.
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    std::vector<std::unique_ptr<StringEntry>> taken =
        takeObsoleteKeys(state.documentTable, reference.held().referenceTable());
    // When nothing was taken the table is as it was, so no step is recorded.
    if (taken.empty()) {
        view.showStatusMessage(text(u"STATUS_NO_KEYS_REFERENCE_LACKS"));
        return;
    }
    // The taken entries move into the step, which keeps them for undo; nothing is focused.
    recordReferenceSync(u"STEP_REMOVE_OBSOLETE", std::move(before), std::move(taken), nullptr);
}

void ReferenceSyncCommands::orderLikeTheReference()
{
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    const int selected = view.selectedIndex();
    // The selected entry is remembered before reordering, so that it stays selected and shown
    // wherever it lands.
    StringEntry *remembered = selected >= 0 ? view.entryAt(selected) : nullptr;
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    // False when the document already has the reference's order, and then nothing is recorded.
    if (!orderLikeReference(state.documentTable, reference.held().referenceTable())) {
        view.showStatusMessage(text(u"STATUS_IN_REFERENCE_ORDER"));
        return;
    }
    recordReferenceSync(u"STEP_ORDER_LIKE_REFERENCE", std::move(before), {}, remembered);
}

void ReferenceSyncCommands::recordReferenceSync(QStringView stepKey, QList<StringEntry *> before,
                                                std::vector<std::unique_ptr<StringEntry>> takenOut,
                                                StringEntry *focus)
{
    // The step takes the table, the step's name from the catalogue, the earlier order, the taken
    // entries and the focus.
    history.record(std::make_unique<TableOrderStep>(state.documentTable, text(stepKey),
                                                    std::move(before), std::move(takenOut), focus));
    // The whole table is listed again after the step is recorded, with the focus selected.
    listing.showWholeTable(focus);
    setTitleMark(view);
}

} // namespace Quillet
