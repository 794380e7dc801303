#include "editor.h"

#include "formats/binaryformat.h"
#include "titlemark.h"
#include "tools/textmatch.h"

namespace {

constexpr QStringView binaryEnding = u".txt.strings.bin";

} // namespace

void Editor::openStartupDocument(const QString &parameter)
{
    state.chosenPath = parameter;
    if (state.chosenPath.isEmpty())
        return;
    if (lowerText(QStringView(state.chosenPath).right(binaryEnding.size())) != binaryEnding) {
        importStartupDocument();
        return;
    }
    if (readBinaryTable(state.chosenPath, state.documentTable, false))
        state.documentBase = state.chosenPath.chopped(binaryEnding.size());
}

void Editor::newDocument()
{}

void Editor::openDocument()
{}

void Editor::saveDocument()
{}

void Editor::saveDocumentAs()
{}

void Editor::mergeDocument()
{}

void Editor::quitProgram()
{
    if (!hasTitleMark(view))
        view.endProgram();
}
