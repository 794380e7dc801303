#include "history.h"

#include "documentkeys.h"
#include "editorview.h"
#include "interfacetext.h"
#include "listing.h"
#include "tablesteps.h"
#include "titlemark.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// Every step on the stack came through record(), which takes only table steps.
StringEntry *touchedBy(const QUndoCommand *step)
{
    return static_cast<const TableStep *>(step)->touchedEntry();
}

} // namespace

History::History(EditorView &view, const StringTable &catalogue, Listing &listing,
                 DocumentKeys &documentKeys, int undoLimit)
    : view(view), catalogue(catalogue), listing(listing), documentKeys(documentKeys)
{
    // QUndoStack takes a limit only while it is empty.
    steps.setUndoLimit(undoLimit);
}

QString History::text(QStringView key) const
{
    return interfaceText(catalogue, key);
}

void History::record(std::unique_ptr<TableStep> step)
{
    documentKeys.forget();
    steps.push(step.release()); // the stack owns its steps
    refreshHistoryActions();
}

void History::undo()
{
    if (!steps.canUndo()) {
        view.showStatusMessage(text(u"STATUS_NOTHING_TO_UNDO"));
        return;
    }
    documentKeys.forget();
    steps.undo();
    showStep(touchedBy(steps.command(steps.index())));
}

void History::redo()
{
    if (!steps.canRedo()) {
        view.showStatusMessage(text(u"STATUS_NOTHING_TO_REDO"));
        return;
    }
    documentKeys.forget();
    steps.redo();
    showStep(touchedBy(steps.command(steps.index() - 1)));
}

void History::showStep(StringEntry *touched)
{
    listing.showAfterStep(touched);
    if (steps.isClean())
        clearTitleMark(view);
    else
        setTitleMark(view);
    refreshHistoryActions();
}

void History::startFreshHistory()
{
    documentKeys.forget();
    steps.clear();
    clearTitleMark(view);
    refreshHistoryActions();
}

void History::markSaved()
{
    steps.setClean();
    clearTitleMark(view);
}

void History::loseSavedPoint()
{
    steps.resetClean();
    setTitleMark(view);
}

void History::refreshHistoryActions()
{
    // With nothing to name, the item reads "Undo" alone: the place of the step's name goes, and
    // with it a separator some languages put before it ("Rückgängig: %1").
    auto itemText = [this](QStringView key, const QString &step) {
        QString item = text(key).replace(u"%1"_s, step).trimmed();
        if (step.isEmpty() && item.endsWith(u':'))
            item.chop(1);
        return item.trimmed();
    };
    view.setHistoryActions(steps.canUndo(), itemText(u"MENU_UNDO", steps.undoText()),
                           steps.canRedo(), itemText(u"MENU_REDO", steps.redoText()));
}

} // namespace Quillet
