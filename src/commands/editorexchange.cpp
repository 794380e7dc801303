#include "editor.h"

#include "failuretext.h"
#include "formats/textformat.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// How many keys the question about a lossy export names; the count says how many there are.
constexpr int keysNamedInQuestion = 3;

// A key on one line of the question: line breaks and U+0000 shown as \n, \r and \0.
QString keyOnOneLine(const QString &key)
{
    return QString(key)
        .replace(u"\n"_s, u"\\n"_s)
        .replace(u"\r"_s, u"\\r"_s)
        .replace(nulText.toString(), u"\\0"_s);
}

} // namespace

bool Editor::mayExportLosing()
{
    int changed = 0;
    QStringList named;
    for (const StringEntry &entry : state.documentTable.entries()) {
        if (textFileFormat.carries(entry))
            continue;
        if (++changed <= keysNamedInQuestion)
            named.append(u'"' + keyOnOneLine(entry.key) + u'"');
    }
    if (changed == 0)
        return true;
    if (changed > keysNamedInQuestion)
        named.append(u"…"_s);
    return view.askToProceed(text(u"WINDOW_LOSSY_EXPORT"),
                             text(u"TEXT_LOSSY_EXPORT")
                                 .replace(u"%1"_s, QString::number(changed))
                                 .replace(u"%2"_s, named.join(u", "_s)),
                             text(u"BUTTON_EXPORT_ANYWAY"));
}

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
    // A cancelled requester stays silent.
    if (state.chosenPath.isEmpty())
        return;
    FileRead read = readTextFile(state.chosenPath);
    if (!read.accepted)
        return;
    startFreshHistory();
    // Only the text ending is cut; any other name stays whole, so a later Save writes the binary
    // table beside the imported file instead of under a name cut short.
    takeDocument(read, textFileFormat.withoutEnding(state.chosenPath, EndingCase::IgnoreAtoZ));
    displayAll();
}

void Editor::exportDocument()
{
    if (!mayExportLosing())
        return;
    // No to replacing a file goes back to the requester.
    do {
        state.chosenPath = view.askSavePath(text(u"WINDOW_EXPORT"), state.documentBase,
                                            textFileFormat.requesterPattern(text(u"FILE_TEXT")));
        // Exact ending only: "LIST.TXT" keeps its ending and is written as "LIST.TXT.txt".
        state.chosenPath = textFileFormat.withoutEnding(state.chosenPath, EndingCase::Exact);
        if (state.chosenPath.isEmpty())
            return;
    } while (!mayReplace(textFileFormat.fileName(state.chosenPath), ownFile(textFileFormat)));
    ReplacePolicy policy;
    if (!mayChangeFile(textFileFormat.fileName(state.chosenPath), policy))
        return;
    const WriteResult written = exportText(state.chosenPath, state.documentTable, policy);
    if (!written.ok) {
        // The document does not take the name of a file that was never written.
        reportFailure(u"TEXT_EXPORT_ERROR",
                      QDir::toNativeSeparators(textFileFormat.fileName(state.chosenPath)),
                      writeFailureText(state.catalogueTable, written));
        return;
    }
    state.documentBase = state.chosenPath;
    followDocumentFile();
}

void Editor::importStartupDocument()
{
    if (!textFileFormat.hasEnding(state.chosenPath, EndingCase::IgnoreAtoZ))
        return;
    FileRead read = readTextFile(state.chosenPath);
    if (read.accepted)
        takeDocument(read, textFileFormat.withoutEnding(state.chosenPath, EndingCase::IgnoreAtoZ));
}

} // namespace Quillet
