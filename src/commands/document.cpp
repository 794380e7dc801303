#include "document.h"

#include "documentkeys.h"
#include "documentpath.h"
#include "editorstate.h"
#include "editorview.h"
#include "failurereport.h"
#include "failuretext.h"
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "history.h"
#include "interfacetext.h"
#include "listing.h"
#include "requesters.h"
#include "spelling.h"
#include "tablefilereader.h"
#include "tablesteps.h"
#include "titlemark.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The base path of the document read from `path`: the path less the binary ending when it has one
// (A-Z in any case), else the whole path, so that a save never lands on a name the user did not
// choose.
QString documentBaseOf(const QString &path)
{
    return binaryFileFormat.withoutEnding(path, EndingCase::IgnoreAtoZ);
}

// Moves every entry of `from` into `into` as one block after into's cursor, in order, as an
// appending read places them; the cursor ends on the last entry moved.
void moveEntriesAfterCursor(StringTable &from, StringTable &into)
{
    StringEntry *anchor = into.currentEntry();
    from.rewind();
    while (from.next()) {
        std::unique_ptr<StringEntry> entry = from.detachCurrent();
        StringEntry *moved = entry.get();
        into.attachAfter(std::move(entry), anchor);
        anchor = moved;
    }
    into.setCurrent(anchor);
}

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

Document::Document(EditorState &state, EditorView &view, Requesters &requesters,
                   TableFileReader &reader, DocumentKeys &documentKeys, History &history,
                   Listing &listing, Spelling &spelling)
    : state(state), view(view), requesters(requesters), reader(reader), documentKeys(documentKeys),
      history(history), listing(listing), spelling(spelling),
      questions(state.catalogueTable, requesters)
{}

QString Document::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void Document::openStartupDocument(const QString &parameter)
{
    if (parameter.isEmpty())
        return;
    if (textFileFormat.hasEnding(parameter, EndingCase::IgnoreAtoZ)) {
        importStartupDocument(parameter);
        return;
    }
    if (!binaryFileFormat.hasEnding(parameter, EndingCase::IgnoreAtoZ)) {
        reportFailure(requesters, state.catalogueTable, u"TEXT_OPEN_ERROR",
                      QDir::toNativeSeparators(parameter), text(u"REASON_ENDING"));
        return;
    }
    FileRead read = reader.readBinaryFile(parameter, u"TEXT_OPEN_ERROR", 0);
    if (!read.accepted)
        return;
    takeDocument(read, documentBaseOf(parameter));
    reader.warnOfEarlyEnd(read);
}

void Document::takeDocument(FileRead &read, const QString &base)
{
    documentKeys.forget();
    ++state.documentNumber;
    state.documentTable.clear();
    moveEntriesAfterCursor(*read.table, state.documentTable);
    state.documentBase = base;
    followDocumentFile();
    spelling.documentTaken();
}

void Document::newDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_NEW")))
        return;
    history.startFreshHistory();
    state.documentBase.clear();
    ++state.documentNumber;
    state.documentTable.clear();
    followDocumentFile();
    spelling.documentTaken();
    view.showEntries({});
    listing.showInFields(nullptr);
    listing.updateStatusCounter();
}

void Document::openDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_OPEN")))
        return;
    openTableFile(requesters.askOpenPath(text(u"WINDOW_OPEN"), proposedOpenPath(binaryFileFormat),
                                         binaryFilePattern()));
}

bool Document::openTableFile(const QString &path)
{
    // A cancel stays silent. A refused file leaves the table as it was, so the list still matches
    // it and nothing else needs to change.
    if (path.isEmpty())
        return false;
    FileRead read = reader.readBinaryFile(path, u"TEXT_OPEN_ERROR", 0);
    if (!read.accepted)
        return false;
    history.startFreshHistory();
    takeDocument(read, documentBaseOf(path));
    listing.displayAll();
    reader.warnOfEarlyEnd(read);
    return true;
}

bool Document::openTable(const QString &path)
{
    return settleUnsavedChanges(text(u"WINDOW_OPEN")) && openTableFile(path);
}

bool Document::saveDocument()
{
    if (state.documentBase.isEmpty())
        return saveDocumentAs();
    if (!questions.mayOverwriteChangedFile(watcher) || !writeDocument(state.documentBase))
        return false;
    followDocumentFile();
    history.markSaved();
    return true;
}

bool Document::saveDocumentAs()
{
    // No to replacing a file goes back to the requester.
    QString base;
    do {
        base = askSaveBase();
        if (base.isEmpty())
            return false;
    } while (!questions.mayReplace(binaryFileFormat.fileName(base), ownFile(binaryFileFormat)));
    if (!writeDocument(base))
        return false;
    state.documentBase = base;
    followDocumentFile();
    spelling.documentRenamed();
    history.markSaved();
    return true;
}

QString Document::askSaveBase()
{
    const QString chosen = requesters.askSavePath(text(u"WINDOW_SAVE"), ownFile(binaryFileFormat),
                                                  binaryFilePattern());
    // Exact letter case here, unlike the start-up and Open: "menu.TXT.STRINGS.BIN" stays a name.
    return binaryFileFormat.withoutEnding(chosen, EndingCase::Exact);
}

void Document::mergeDocument()
{
    const QString path = requesters.askOpenPath(
        text(u"WINDOW_FUSION"), folderPart(state.documentBase), binaryFilePattern());
    // A cancel, and an ending-less file named exactly like the base, change nothing; the
    // document's own file is merged like any other. A refused file changes nothing either.
    if (path.isEmpty() || path == state.documentBase)
        return;
    FileRead read = reader.readBinaryFile(path, u"TEXT_MERGE_ERROR", state.documentTable.size());
    if (!read.accepted)
        return;
    if (read.table->size() == 0) {
        // Nothing comes in: the table, its listing and its mark stay as they were.
        view.showStatusMessage(text(u"STATUS_MERGED_NOTHING"));
        reader.warnOfEarlyEnd(read);
        return;
    }
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    moveEntriesAfterCursor(*read.table, state.documentTable);
    listing.displayAll();
    setTitleMark(view);
    history.record(std::make_unique<TableOrderStep>(
        state.documentTable, text(u"STEP_MERGE"), std::move(before),
        std::vector<std::unique_ptr<StringEntry>>(), nullptr));
    reader.warnOfEarlyEnd(read);
}

void Document::quitProgram()
{
    // A save that did not happen, failed or cancelled, keeps the editor open with the user's work.
    if (settleUnsavedChanges(text(u"WINDOW_QUIT")))
        view.endProgram();
}

void Document::openDroppedFiles(const QStringList &paths)
{
    if (paths.size() != 1) {
        requesters.showWarning(
            text(u"WINDOW_OPEN"),
            text(u"TEXT_DROP_SEVERAL").replace(u"%1"_s, QString::number(paths.size())));
        return;
    }
    const QString &path = paths.first();
    if (binaryFileFormat.hasEnding(path, EndingCase::IgnoreAtoZ)) {
        if (!settleUnsavedChanges(text(u"WINDOW_OPEN")))
            return;
        openTableFile(path);
    } else if (textFileFormat.hasEnding(path, EndingCase::IgnoreAtoZ)) {
        if (!settleUnsavedChanges(text(u"WINDOW_IMPORT")))
            return;
        importTextFile(path);
    } else {
        requesters.showWarning(
            text(u"WINDOW_OPEN"),
            text(u"TEXT_DROP_REFUSED").replace(u"%1"_s, QDir::toNativeSeparators(path)));
    }
}

void Document::documentChangedOutside()
{
    // The question is asked once per change, never while it is on screen, and never about the
    // editor's own saves, which the watcher already knows.
    if (askingAboutOutsideChange || !watcher.takeUnheardChange())
        return;
    askingAboutOutsideChange = true;
    const QString file = watcher.followedFile();
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo::exists(file)) {
        // What is on screen is now the only copy: Quit must ask before it is lost, even after
        // undoing back to what was once saved.
        history.loseSavedPoint();
        requesters.showInformation(text(u"WINDOW_CHANGED_OUTSIDE"),
                                   text(u"TEXT_REMOVED_OUTSIDE").replace(u"%1"_s, name));
    } else if (requesters.askYesNo(text(u"WINDOW_CHANGED_OUTSIDE"),
                                   text(u"TEXT_CHANGED_OUTSIDE").replace(u"%1"_s, name)) ==
                   PromptAnswer::Yes &&
               settleUnsavedChanges(text(u"WINDOW_CHANGED_OUTSIDE"))) {
        documentKeys.forget();
        ++state.documentNumber; // read again: the other program's values are the translation's now
        if (readBinaryTable(file, state.documentTable, false).ok) {
            history.startFreshHistory();
            followDocumentFile();
            listing.displayAll();
        } else {
            history.loseSavedPoint();
        }
    } else {
        // The table on screen is kept, and the file differs from it.
        history.loseSavedPoint();
    }
    askingAboutOutsideChange = false;
}

void Document::followDocumentFile()
{
    watcher.follow(ownFile(binaryFileFormat));
}

bool Document::settleUnsavedChanges(const QString &title)
{
    if (!hasTitleMark(view))
        return true;
    switch (requesters.askYesNoCancel(title, text(u"TEXT_SAVE").replace(u"%1"_s, documentName()))) {
    case PromptAnswer::Yes:
        return saveDocument();
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

QString Document::documentName() const
{
    if (state.documentBase.isEmpty())
        return text(u"TEXT_UNTITLED");
    return QFileInfo(binaryFileFormat.fileName(state.documentBase)).fileName();
}

QString Document::ownFile(const FileFormat &format) const
{
    return state.documentBase.isEmpty() ? QString() : format.fileName(state.documentBase);
}

QString Document::proposedOpenPath(const FileFormat &format) const
{
    const QString file = ownFile(format);
    return !file.isEmpty() && QFileInfo(file).isFile() ? file : folderPart(state.documentBase);
}

QString Document::binaryFilePattern() const
{
    return binaryFileFormat.requesterPattern(text(u"FILE_STRINGS"));
}

bool Document::writeDocument(const QString &basePath)
{
    ReplacePolicy policy;
    if (!questions.mayChangeFile(binaryFileFormat.fileName(basePath), policy))
        return false;
    const WriteResult written = writeBinaryTableWithEnding(basePath, state.documentTable, policy);
    if (!written.ok)
        reportFailure(requesters, state.catalogueTable, u"TEXT_SAVE_ERROR",
                      QDir::toNativeSeparators(binaryFileFormat.fileName(basePath)),
                      writeFailureText(state.catalogueTable, written));
    return written.ok;
}

bool Document::mayExportLosing()
{
    int changed = 0;
    QStringList named;
    for (const StringEntry &entry : state.documentTable.entries()) {
        if (textFileFormat.carries(entry))
            continue;
        if (++changed <= keysNamedInQuestion)
            named.append(text(u"TEXT_QUOTED_KEY").replace(u"%1"_s, keyOnOneLine(entry.key)));
    }
    if (changed == 0)
        return true;
    if (changed > keysNamedInQuestion)
        named.append(u"…"_s);
    return requesters.askToProceed(text(u"WINDOW_LOSSY_EXPORT"),
                                   text(u"TEXT_LOSSY_EXPORT")
                                       .replace(u"%1"_s, QString::number(changed))
                                       .replace(u"%2"_s, named.join(u", "_s)),
                                   text(u"BUTTON_EXPORT_ANYWAY"));
}

void Document::importDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_IMPORT")))
        return;
    importTextFile(requesters.askOpenPath(text(u"WINDOW_IMPORT"), proposedOpenPath(textFileFormat),
                                          textFileFormat.requesterPattern(text(u"FILE_TEXT"))));
}

void Document::importTextFile(const QString &path)
{
    // A cancelled requester stays silent.
    if (path.isEmpty())
        return;
    FileRead read = reader.readTextFile(path);
    if (!read.accepted)
        return;
    history.startFreshHistory();
    // Only the text ending is cut; any other name stays whole, so a later Save writes the binary
    // table beside the imported file instead of under a name cut short.
    takeDocument(read, textFileFormat.withoutEnding(path, EndingCase::IgnoreAtoZ));
    listing.displayAll();
}

void Document::exportDocument()
{
    if (!mayExportLosing())
        return;
    // No to replacing a file goes back to the requester.
    QString base;
    do {
        // Exact ending only: "LIST.TXT" keeps its ending and is written as "LIST.TXT.txt".
        base = textFileFormat.withoutEnding(
            requesters.askSavePath(text(u"WINDOW_EXPORT"), ownFile(textFileFormat),
                                   textFileFormat.requesterPattern(text(u"FILE_TEXT"))),
            EndingCase::Exact);
        if (base.isEmpty())
            return;
    } while (!questions.mayReplace(textFileFormat.fileName(base), ownFile(textFileFormat)));
    ReplacePolicy policy;
    if (!questions.mayChangeFile(textFileFormat.fileName(base), policy))
        return;
    const WriteResult written = exportTextWithEnding(base, state.documentTable, policy);
    if (!written.ok) {
        // The document does not take the name of a file that was never written.
        reportFailure(requesters, state.catalogueTable, u"TEXT_EXPORT_ERROR",
                      QDir::toNativeSeparators(textFileFormat.fileName(base)),
                      writeFailureText(state.catalogueTable, written));
        return;
    }
    state.documentBase = base;
    followDocumentFile();
    spelling.documentRenamed();
}

void Document::importStartupDocument(const QString &path)
{
    FileRead read = reader.readTextFile(path);
    if (read.accepted)
        takeDocument(read, textFileFormat.withoutEnding(path, EndingCase::IgnoreAtoZ));
}

} // namespace Quillet
