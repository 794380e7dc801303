#include "editor.h"

#include "formats/textformat.h"

namespace Quillet {

void Editor::importDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_IMPORT")))
        return;
    state.chosenPath = view.askOpenPath(text(u"WINDOW_IMPORT"), state.documentBase,
                                        textFileFormat.requesterPattern(text(u"FILE_TEXT")));
    importTextFile();
}

void Editor::importTextFile()
{
    // A cancelled requester gives the empty path, which cannot be opened.
    if (!importText(state.chosenPath, state.documentTable).ok)
        return;
    startFreshHistory();
    // Only the text ending is cut; any other name stays whole, so a later Save writes the binary
    // table beside the imported file instead of under a name cut short.
    state.documentBase = textFileFormat.withoutEnding(state.chosenPath, EndingCase::IgnoreAtoZ);
    followDocumentFile();
    displayAll();
}

void Editor::exportDocument()
{
    // No to replacing a file goes back to the requester.
    do {
        state.chosenPath = view.askSavePath(text(u"WINDOW_EXPORT"), state.documentBase,
                                            textFileFormat.requesterPattern(text(u"FILE_TEXT")));
        // Exact ending only: "LIST.TXT" keeps its ending and is written as "LIST.TXT.txt".
        state.chosenPath = textFileFormat.withoutEnding(state.chosenPath, EndingCase::Exact);
        if (state.chosenPath.isEmpty())
            return;
    } while (!mayReplace(textFileFormat.fileName(state.chosenPath), ownFile(textFileFormat)));
    const WriteResult written = exportText(state.chosenPath, state.documentTable);
    if (!written.ok) {
        // The document does not take the name of a file that was never written.
        reportWriteFailure(u"TEXT_EXPORT_ERROR", textFileFormat.fileName(state.chosenPath),
                           written);
        return;
    }
    state.documentBase = state.chosenPath;
    followDocumentFile();
}

void Editor::importStartupDocument()
{
    if (!textFileFormat.hasEnding(state.chosenPath, EndingCase::IgnoreAtoZ))
        return;
    if (importText(state.chosenPath, state.documentTable).ok)
        state.documentBase = textFileFormat.withoutEnding(state.chosenPath, EndingCase::IgnoreAtoZ);
    followDocumentFile();
}

} // namespace Quillet
