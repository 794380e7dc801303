#include "editor.h"

#include "interfacetext.h"
#include "tablesteps.h"
#include "titlemark.h"

using namespace Qt::StringLiterals;

namespace Quillet {

Editor::Editor(EditorState &state, EditorView &view) : state(state), view(view)
{}

QString Editor::text(QStringView key)
{
    return interfaceText(state.catalogueTable, key);
}

void Editor::showInFields(const StringEntry *entry)
{
    view.setKeyText(entry ? entry->key : QString());
    view.setValueText(entry ? entry->value : QString());
    showReferenceOf(entry);
}

void Editor::reportFailure(QStringView textKey, const QString &fileName, const QString &reason)
{
    view.showWarning(text(u"WINDOW_ERROR"), text(textKey) + u'\n' + fileName + u'\n' + reason);
}

QList<StringEntry *> Editor::allEntries()
{
    QList<StringEntry *> entries;
    entries.reserve(state.documentTable.size());
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next())
        entries.append(entry);
    return entries;
}

void Editor::record(std::unique_ptr<QUndoCommand> step)
{
    forgetDocumentKeys();
    history.push(step.release()); // the stack owns its steps
    refreshHistoryActions();
}

void Editor::startFreshHistory()
{
    forgetDocumentKeys();
    history.clear();
    clearTitleMark(view);
    refreshHistoryActions();
}

void Editor::loseSavedPoint()
{
    history.resetClean();
    setTitleMark(view);
}

void Editor::undo()
{
    if (!history.canUndo())
        return;
    forgetDocumentKeys();
    history.undo();
    showHistoryStep(
        static_cast<const TableStep *>(history.command(history.index()))->touchedEntry());
}

void Editor::redo()
{
    if (!history.canRedo())
        return;
    forgetDocumentKeys();
    history.redo();
    showHistoryStep(
        static_cast<const TableStep *>(history.command(history.index() - 1))->touchedEntry());
}

void Editor::showHistoryStep(StringEntry *touched)
{
    const QList<StringEntry *> entries = allEntries();
    view.showEntries(entries);
    const int selected = touched ? int(entries.indexOf(touched)) : -1;
    view.selectIndex(selected);
    showInFields(selected >= 0 ? touched : nullptr);
    updateStatusCounter();
    if (history.isClean())
        clearTitleMark(view);
    else
        setTitleMark(view);
    refreshHistoryActions();
}

void Editor::refreshHistoryActions()
{
    // With nothing to name, the item reads "Undo" alone: the place of the step's name goes, and
    // with it a separator some languages put before it ("Rückgängig: %1").
    auto itemText = [this](QStringView key, const QString &step) {
        QString item = text(key).replace(u"%1"_s, step).trimmed();
        if (step.isEmpty() && item.endsWith(u':'))
            item.chop(1);
        return item.trimmed();
    };
    view.setHistoryActions(history.canUndo(), itemText(u"MENU_UNDO", history.undoText()),
                           history.canRedo(), itemText(u"MENU_REDO", history.redoText()));
}

void Editor::showHelp()
{
    // Relative to the working folder, which start-up made the program's own.
    view.openWithDefaultApplication(QStringLiteral("README.txt"));
}

void Editor::showAbout()
{
    view.showInformation(text(u"WINDOW_ABOUT"), programName() + text(u"TEXT_ABOUT"));
}

} // namespace Quillet
