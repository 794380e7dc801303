#include "editor.h"

#include "documentpath.h"
#include "formats/binaryformat.h"
#include "titlemark.h"

#include <QDir>

namespace Quillet {

namespace {

// The base path of the document read from `path`: the path less the binary ending when it has one
// (A-Z in any case), else the whole path, so that a save never lands on a name the user did not
// choose.
QString documentBaseOf(const QString &path)
{
    return binaryFileFormat.withoutEnding(path, EndingCase::IgnoreAtoZ);
}

} // namespace

void Editor::openStartupDocument(const QString &parameter)
{
    state.chosenPath = parameter;
    if (state.chosenPath.isEmpty())
        return;
    if (!binaryFileFormat.hasEnding(state.chosenPath, EndingCase::IgnoreAtoZ)) {
        importStartupDocument();
        return;
    }
    if (readBinaryTable(state.chosenPath, state.documentTable, false).ok)
        state.documentBase = documentBaseOf(state.chosenPath);
}

void Editor::newDocument()
{
    state.documentBase.clear();
    state.documentTable.clear();
    view.clearEntries();
    view.setKeyText(QString());
    view.setValueText(QString());
    updateStatusCounter();
}

void Editor::openDocument()
{
    state.chosenPath =
        view.askOpenPath(text(u"WINDOW_OPEN"), state.documentBase, binaryFilePattern());
    // A cancel gives the empty path, which cannot be read. A refused file leaves the table as it
    // was, so the list still matches it and nothing else needs to change.
    if (!readBinaryTable(state.chosenPath, state.documentTable, false).ok)
        return;
    state.documentBase = documentBaseOf(state.chosenPath);
    displayAll();
}

bool Editor::saveDocument()
{
    if (state.documentBase.isEmpty())
        return saveDocumentAs();
    if (!writeDocument(state.documentBase))
        return false;
    clearTitleMark(view);
    return true;
}

bool Editor::saveDocumentAs()
{
    state.chosenPath = askSaveBase();
    if (state.chosenPath.isEmpty() || !writeDocument(state.chosenPath))
        return false;
    state.documentBase = state.chosenPath;
    clearTitleMark(view);
    return true;
}

QString Editor::askSaveBase()
{
    const QString chosen =
        view.askSavePath(text(u"WINDOW_SAVE"), state.documentBase, binaryFilePattern());
    // Exact letter case here, unlike the start-up and Open: "menu.TXT.STRINGS.BIN" stays a name.
    return binaryFileFormat.withoutEnding(chosen, EndingCase::Exact);
}

void Editor::mergeDocument()
{
    state.chosenPath = view.askOpenPath(text(u"WINDOW_FUSION"), folderPart(state.documentBase),
                                        binaryFilePattern());
    // The literal comparison catches only a cancel on an untitled document (both empty) or an
    // ending-less file named exactly like the base; the document's own file is merged like any
    // other.
    if (state.chosenPath != state.documentBase &&
        readBinaryTable(state.chosenPath, state.documentTable, true).ok)
        displayAll();
    setTitleMark(view);
}

void Editor::quitProgram()
{
    if (hasTitleMark(view)) {
        switch (view.askYesNoCancel(text(u"WINDOW_QUIT"), text(u"TEXT_SAVE"))) {
        case PromptAnswer::Yes:
            // A save that did not happen, failed or cancelled, keeps the editor open with the
            // user's work.
            if (!saveDocument())
                return;
            break;
        case PromptAnswer::No:
            break;
        case PromptAnswer::Cancel:
            return;
        }
    }
    view.endProgram();
}

QString Editor::binaryFilePattern()
{
    return binaryFileFormat.requesterPattern(text(u"FILE_STRINGS"));
}

bool Editor::writeDocument(const QString &basePath)
{
    const WriteResult written = writeBinaryTable(basePath, state.documentTable);
    if (!written.ok)
        reportWriteFailure(u"TEXT_SAVE_ERROR",
                           QDir::toNativeSeparators(binaryFileFormat.fileName(basePath)),
                           written.error);
    return written.ok;
}

} // namespace Quillet
