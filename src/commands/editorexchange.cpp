#include "editor.h"

#include "formats/textformat.h"
#include "tools/textmatch.h"

namespace Quillet {

namespace {

constexpr QStringView textEnding = u".txt";

// The one file type that the Import and Export requesters offer: the description shown in the
// type box, then "|" and its filter.
QString textFilePattern(const QString &description)
{
    return description + QStringLiteral(" (*.txt)|*.txt");
}

// True when `path` ends in ".txt" with the letters in any case.
bool hasTextEnding(QStringView path)
{
    return lowerText(path.right(textEnding.size())) == textEnding;
}

} // namespace

void Editor::importDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_IMPORT")))
        return;
    state.chosenPath = view.askOpenPath(text(u"WINDOW_IMPORT"), state.documentBase,
                                        textFilePattern(text(u"FILE_TEXT")));
    // A cancelled requester gives the empty path, which cannot be opened.
    if (!importText(state.chosenPath, state.documentTable))
        return;
    startFreshHistory();
    // Only a ".txt" ending is cut; any other name stays whole, so a later Save writes the binary
    // table beside the imported file instead of under a name cut short.
    state.documentBase = hasTextEnding(state.chosenPath)
                             ? state.chosenPath.chopped(textEnding.size())
                             : state.chosenPath;
    displayAll();
}

void Editor::exportDocument()
{
    // No to replacing a file goes back to the requester.
    do {
        state.chosenPath = view.askSavePath(text(u"WINDOW_EXPORT"), state.documentBase,
                                            textFilePattern(text(u"FILE_TEXT")));
        // Exact ending only: "LIST.TXT" keeps its ending and is written as "LIST.TXT.txt".
        if (state.chosenPath.endsWith(textEnding))
            state.chosenPath.chop(textEnding.size());
        if (state.chosenPath.isEmpty())
            return;
    } while (!mayReplace(textFileName(state.chosenPath), ownFile(textFileName)));
    const WriteResult written = exportText(state.chosenPath, state.documentTable);
    if (!written.ok) {
        // The document does not take the name of a file that was never written.
        reportWriteFailure(u"TEXT_EXPORT_ERROR", textFileName(state.chosenPath), written.error);
        return;
    }
    state.documentBase = state.chosenPath;
}

void Editor::importStartupDocument()
{
    if (!hasTextEnding(state.chosenPath))
        return;
    if (importText(state.chosenPath, state.documentTable))
        state.documentBase = state.chosenPath.chopped(textEnding.size());
}

} // namespace Quillet
