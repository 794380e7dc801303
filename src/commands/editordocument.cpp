#include "editor.h"

#include "documentpath.h"
#include "failuretext.h"
#include "formats/binaryformat.h"
#include "formats/textformat.h"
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

} // namespace

void Editor::openStartupDocument(const QString &parameter)
{
    state.chosenPath = parameter;
    if (state.chosenPath.isEmpty())
        return;
    if (textFileFormat.hasEnding(state.chosenPath, EndingCase::IgnoreAtoZ)) {
        importStartupDocument();
        return;
    }
    if (!binaryFileFormat.hasEnding(state.chosenPath, EndingCase::IgnoreAtoZ)) {
        reportFailure(u"TEXT_OPEN_ERROR", QDir::toNativeSeparators(state.chosenPath),
                      text(u"REASON_ENDING"));
        return;
    }
    FileRead read = readBinaryFile(state.chosenPath, u"TEXT_OPEN_ERROR", 0);
    if (!read.accepted)
        return;
    takeDocument(read, documentBaseOf(state.chosenPath));
    warnOfEarlyEnd(read);
}

void Editor::takeDocument(FileRead &read, const QString &base)
{
    forgetDocumentKeys();
    state.documentTable.clear();
    moveEntriesAfterCursor(*read.table, state.documentTable);
    state.documentBase = base;
    followDocumentFile();
}

void Editor::newDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_NEW")))
        return;
    startFreshHistory();
    state.documentBase.clear();
    state.documentTable.clear();
    followDocumentFile();
    view.clearEntries();
    showInFields(nullptr);
    updateStatusCounter();
}

void Editor::openDocument()
{
    if (!settleUnsavedChanges(text(u"WINDOW_OPEN")))
        return;
    state.chosenPath =
        view.askOpenPath(text(u"WINDOW_OPEN"), state.documentBase, binaryFilePattern());
    openTableFile();
}

void Editor::openTableFile()
{
    // A cancel stays silent. A refused file leaves the table as it was, so the list still matches
    // it and nothing else needs to change.
    if (state.chosenPath.isEmpty())
        return;
    FileRead read = readBinaryFile(state.chosenPath, u"TEXT_OPEN_ERROR", 0);
    if (!read.accepted)
        return;
    startFreshHistory();
    takeDocument(read, documentBaseOf(state.chosenPath));
    displayAll();
    warnOfEarlyEnd(read);
}

bool Editor::saveDocument()
{
    if (state.documentBase.isEmpty())
        return saveDocumentAs();
    if (!mayOverwriteChangedFile() || !writeDocument(state.documentBase))
        return false;
    followDocumentFile();
    history.setClean();
    clearTitleMark(view);
    return true;
}

bool Editor::saveDocumentAs()
{
    // No to replacing a file goes back to the requester.
    do {
        state.chosenPath = askSaveBase();
        if (state.chosenPath.isEmpty())
            return false;
    } while (!mayReplace(binaryFileFormat.fileName(state.chosenPath), ownFile(binaryFileFormat)));
    if (!writeDocument(state.chosenPath))
        return false;
    state.documentBase = state.chosenPath;
    followDocumentFile();
    history.setClean();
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
    // A cancel, and an ending-less file named exactly like the base, change nothing; the
    // document's own file is merged like any other. A refused file changes nothing either.
    if (state.chosenPath.isEmpty() || state.chosenPath == state.documentBase)
        return;
    FileRead read =
        readBinaryFile(state.chosenPath, u"TEXT_MERGE_ERROR", state.documentTable.size());
    if (!read.accepted)
        return;
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    moveEntriesAfterCursor(*read.table, state.documentTable);
    displayAll();
    setTitleMark(view);
    if (state.documentTable.size() != before.size())
        record(std::make_unique<TableOrderStep>(
            state.documentTable, text(u"STEP_MERGE"), std::move(before),
            std::vector<std::unique_ptr<StringEntry>>(), nullptr));
    warnOfEarlyEnd(read);
}

void Editor::quitProgram()
{
    // A save that did not happen, failed or cancelled, keeps the editor open with the user's work.
    if (settleUnsavedChanges(text(u"WINDOW_QUIT")))
        view.endProgram();
}

void Editor::openDroppedFile(const QString &path)
{
    if (binaryFileFormat.hasEnding(path, EndingCase::IgnoreAtoZ)) {
        if (!settleUnsavedChanges(text(u"WINDOW_OPEN")))
            return;
        state.chosenPath = path;
        openTableFile();
    } else if (textFileFormat.hasEnding(path, EndingCase::IgnoreAtoZ)) {
        if (!settleUnsavedChanges(text(u"WINDOW_IMPORT")))
            return;
        state.chosenPath = path;
        importTextFile();
    } else {
        view.showWarning(
            text(u"WINDOW_OPEN"),
            text(u"TEXT_DROP_REFUSED").replace(u"%1"_s, QDir::toNativeSeparators(path)));
    }
}

void Editor::documentChangedOutside()
{
    // The question is asked once per change, never while it is on screen, and never about the
    // editor's own saves, which the watcher already knows.
    if (askingAboutOutsideChange || !documentWatcher.takeUnheardChange())
        return;
    askingAboutOutsideChange = true;
    const QString file = documentWatcher.followedFile();
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo::exists(file)) {
        // What is on screen is now the only copy: Quit must ask before it is lost, even after
        // undoing back to what was once saved.
        loseSavedPoint();
        view.showInformation(text(u"WINDOW_CHANGED_OUTSIDE"),
                             text(u"TEXT_REMOVED_OUTSIDE").replace(u"%1"_s, name));
    } else if (view.askYesNo(text(u"WINDOW_CHANGED_OUTSIDE"),
                             text(u"TEXT_CHANGED_OUTSIDE").replace(u"%1"_s, name)) ==
                   PromptAnswer::Yes &&
               settleUnsavedChanges(text(u"WINDOW_CHANGED_OUTSIDE"))) {
        state.chosenPath = file;
        forgetDocumentKeys();
        if (readBinaryTable(file, state.documentTable, false).ok) {
            startFreshHistory();
            followDocumentFile();
            displayAll();
        } else {
            loseSavedPoint();
        }
    } else {
        // The table on screen is kept, and the file differs from it.
        loseSavedPoint();
    }
    askingAboutOutsideChange = false;
}

void Editor::followDocumentFile()
{
    documentWatcher.follow(ownFile(binaryFileFormat));
}

bool Editor::mayOverwriteChangedFile()
{
    if (!documentWatcher.changedSinceKnown() || !QFileInfo::exists(documentWatcher.followedFile()))
        return true;
    const QString name = QFileInfo(documentWatcher.followedFile()).fileName();
    return view.askYesNo(text(u"WINDOW_REPLACE"),
                         text(u"TEXT_REPLACE_CHANGED").replace(u"%1"_s, name)) == PromptAnswer::Yes;
}

bool Editor::settleUnsavedChanges(const QString &title)
{
    if (!hasTitleMark(view))
        return true;
    switch (view.askYesNoCancel(title, text(u"TEXT_SAVE").replace(u"%1"_s, documentName()))) {
    case PromptAnswer::Yes:
        return saveDocument();
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

QString Editor::documentName()
{
    if (state.documentBase.isEmpty())
        return text(u"TEXT_UNTITLED");
    return QFileInfo(binaryFileFormat.fileName(state.documentBase)).fileName();
}

QString Editor::ownFile(const FileFormat &format)
{
    return state.documentBase.isEmpty() ? QString() : format.fileName(state.documentBase);
}

bool Editor::mayReplace(const QString &filePath, const QString &ownFile)
{
    const QFileInfo target(filePath);
    if (!target.exists() && !target.isSymLink())
        return true;
    const QFileInfo own(ownFile);
    if (!ownFile.isEmpty() && own.exists() && target.canonicalFilePath() == own.canonicalFilePath())
        return true;
    return view.askYesNo(text(u"WINDOW_REPLACE"),
                         text(u"TEXT_REPLACE").replace(u"%1"_s, target.fileName())) ==
           PromptAnswer::Yes;
}

QString Editor::binaryFilePattern()
{
    return binaryFileFormat.requesterPattern(text(u"FILE_STRINGS"));
}

bool Editor::mayChangeFile(const QString &filePath, ReplacePolicy &policy)
{
    policy = ReplacePolicy::KeepOrRefuse;
    const ReplacementConcerns concerns = replacementConcerns(filePath);
    if (!concerns)
        return true;
    const std::pair<ReplacementConcern, QStringView> reasons[] = {
        {ReplacementConcern::OwnerChanges, u"CONCERN_OWNER"},
        {ReplacementConcern::GroupChanges, u"CONCERN_GROUP"},
        {ReplacementConcern::ReadOnly, u"CONCERN_READ_ONLY"},
        {ReplacementConcern::OtherHardLinks, u"CONCERN_HARD_LINKS"}};
    QStringList named;
    for (const auto &[concern, key] : reasons)
        if (concerns & concern)
            named.append(text(key));
    const bool agreed =
        view.askYesNo(text(u"WINDOW_REPLACE"), text(u"TEXT_CHANGES_FILE")
                                                   .replace(u"%1"_s, QFileInfo(filePath).fileName())
                                                   .replace(u"%2"_s, named.join(u'\n'))) ==
        PromptAnswer::Yes;
    if (agreed)
        policy = ReplacePolicy::ReplaceAnyway;
    return agreed;
}

bool Editor::writeDocument(const QString &basePath)
{
    ReplacePolicy policy;
    if (!mayChangeFile(binaryFileFormat.fileName(basePath), policy))
        return false;
    const WriteResult written = writeBinaryTable(basePath, state.documentTable, policy);
    if (!written.ok)
        reportFailure(u"TEXT_SAVE_ERROR",
                      QDir::toNativeSeparators(binaryFileFormat.fileName(basePath)),
                      writeFailureText(state.catalogueTable, written));
    return written.ok;
}

} // namespace Quillet
