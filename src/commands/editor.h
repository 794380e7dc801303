#pragma once

#include "documentwatcher.h"
#include "editorstate.h"
#include "editorview.h"
#include "formats/atomicfilewriter.h"
#include "formats/formatresult.h"
#include "tools/sortentries.h"
#include "translationreference.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

namespace Quillet {

// The editor's commands: one handler for each menu command, button and list event, working on the
// program-wide state and reaching the window only through EditorView. Each handler runs to
// completion; the handlers of one family live in one source file (editorlisting.cpp,
// editordocument.cpp, editorexchange.cpp, editorentries.cpp, editortabletools.cpp,
// editorreference.cpp, editorreferencesync.cpp).
struct FileFormat;

enum class FindDirection { Forward, Backward };

class Editor
{
public:
    Editor(EditorState &state, EditorView &view);

    // Start-up: opens a binary table file named on the command line (A-Z case ignored in the
    // ending), or imports a text exchange file; a relative path is taken from the working folder,
    // the program's own. Any other name, and a file that cannot be read, is reported in a warning.
    void openStartupDocument(const QString &parameter);

    // Listing and search.
    void displayAll();
    void searchCommand();
    void searchEntries(const QString &searchText);
    void updateStatusCounter();
    // Find next and previous: selects the next (or previous) item of the current listing, round
    // the end, whose key or value contains the last search text (A-Z folded as by Search), and
    // shows it in the fields. Without a search text yet, asks for one as Search does.
    void findNext(FindDirection direction);

    // Document commands. The save commands return true when the table was written; a failed
    // write is shown in a warning box and leaves the title mark and documentBase as they were.
    void newDocument();
    void openDocument();
    bool saveDocument();
    bool saveDocumentAs();
    void mergeDocument();
    // Ends the program through the view, after asking about unsaved changes; stays open when the
    // user cancels or when the save asked for does not happen.
    void quitProgram();
    // A file dropped on the window: a binary table opens, a text exchange file is imported, each
    // after the question about unsaved changes; any other file is refused with a warning.
    void openDroppedFile(const QString &path);
    // Another program changed or removed the document's file: asks once whether to reload it.
    void documentChangedOutside();
    // The document's file is followed from now on as the editor knows it: after every read or
    // write of it, and whenever the document takes another name.
    void followDocumentFile();
    const DocumentWatcher &documentFileWatcher() const { return documentWatcher; }

    // Text exchange. A failed export is reported and leaves the document's name as it was; an
    // export that would change entries asks first.
    void importDocument();
    void exportDocument();
    // Start-up: imports the text exchange file (A-Z case ignored in the ending) that chosenPath
    // names.
    void importStartupDocument();

    // Entry editing.
    void selectEntry();
    void addEntry();
    void modifyEntry();
    void deleteEntry();
    void moveEntryUp();
    void moveEntryDown();
    void toggleKeyCase(KeyCase chosen);

    // Table tools.
    void sortTable(SortDirection direction);
    void removeDuplicates();

    // The history: every change of the table can be undone and redone, any number of steps.
    // After either, the list shows the whole table with the entry the step touched selected and
    // shown in the fields; the title mark is off exactly at the last saved point.
    void undo();
    void redo();
    // Tells the view what Undo and Redo would do now.
    void refreshHistoryActions();

    // The reference table: Tools → Reference table asks for a binary table and keeps it beside the
    // document for the run (a file that cannot be read is reported and changes nothing); No
    // reference drops it. While one is set, selecting an entry shows the reference's value of its
    // key and its findings (editorreference.cpp).
    void chooseReference();
    void dropReference();
    // Listings like a search's, of the entries with any finding but Untranslated (repeated keys
    // and entries a file format would change included), of those empty or equal to the
    // reference's value, and of those whose key the reference lacks. Nothing without a reference.
    void showProblems();
    void showUntranslated();
    void showKeysReferenceLacks();
    // Bringing the document up to date with the reference, each one undoable step that sets the
    // mark, and nothing at all (no question, no step, no mark) when there is nothing to do:
    // appending the keys the document lacks, in the reference's order, valued as the user chooses
    // (the reference's value or empty); taking out every entry whose key the reference lacks; and
    // ordering the document like the reference (editorreferencesync.cpp).
    void addKeysReferenceHas();
    void removeKeysReferenceLacks();
    void orderLikeTheReference();

    // Help and About.
    void showHelp();
    void showAbout();

private:
    QString text(QStringView key);
    // Lists the entries that `belongs` picks, in table order, with the fields blank and the
    // counter "listed/held": Search's listing, on which every command works as after a search.
    void showListing(const std::function<bool(const StringEntry &)> &belongs);
    // After a command that brought the document up to date: lists the whole table with `focus`
    // selected and shown (none for nullptr), sets the mark and records the step.
    void recordReferenceSync(QStringView stepKey, QList<StringEntry *> before,
                             std::vector<std::unique_ptr<StringEntry>> takenOut,
                             StringEntry *focus);
    // Shows `entry` (none for nullptr) in the key and value fields, and what the reference says
    // of it.
    void showInFields(const StringEntry *entry);
    // The reference field and the findings for `entry`, or blank for nullptr; nothing without a
    // reference. A hash lookup in the reference and checks of the one entry: no walk of a table.
    void showReferenceOf(const StringEntry *entry);
    // The first entry of each key of the document, built when first needed after a change: every
    // change of the table goes through record(), undo(), redo() or a fresh start, which forget it,
    // so it never outlives the keys it points into.
    const KeyIndex &documentKeys();
    void forgetDocumentKeys() { documentKeyIndex.reset(); }
    // The one file type the binary-table requesters offer: "description|filter".
    QString binaryFilePattern();
    // Before a command replaces the table: with unsaved changes, asks whether to save them first.
    // True when the command may go on (saved, or the user chose to discard them); false when the
    // user cancelled or the save did not happen, and then the command must change nothing.
    bool settleUnsavedChanges(const QString &title);
    // The document's file name for the prompts: its name and ending, or "untitled".
    QString documentName();
    // The document's own file in `format`; empty while untitled.
    QString ownFile(const FileFormat &format);
    // True when writing `filePath` replaces nothing the user has not agreed to replace: the file
    // does not exist, is `ownFile`, or the user answered Yes to the question.
    // Reads the binary table at chosenPath as the new document; a refused file changes nothing.
    void openTableFile();
    // Imports the text exchange file at chosenPath as the new document.
    void importTextFile();
    // Save over a file another program changed since the editor read or wrote it asks first.
    bool mayOverwriteChangedFile();

    bool mayReplace(const QString &filePath, const QString &ownFile);
    // True when every entry comes back unchanged from the text format, or the user, told how many
    // would not and shown the first few keys, chose to export anyway.
    bool mayExportLosing();
    // Asks for a save path; returns it less an exact binary ending, or empty when cancelled.
    QString askSaveBase();
    // A file read whole for Open, Merge or Import, before it touches the document.
    struct FileRead
    {
        bool accepted = false; // false when refused; the refusal has been reported
        // Held apart, as a table cannot be moved.
        std::unique_ptr<StringTable> table = std::make_unique<StringTable>();
        QString earlyEnd; // the warning to show once the table is shown; empty for a whole file
    };
    // Reads the binary table at `path` for a command that reports failures under the text of
    // `failureKey`. Refused and reported: a file that is not a regular file or cannot be read, a
    // negative count, and a table beyond the format's limits once `entriesBesides` entries are
    // added. A file that ends early is taken as far as it goes, with a warning to show.
    FileRead readBinaryFile(const QString &path, QStringView failureKey, int entriesBesides);
    // Reads the text exchange file at `path` for Import, refusing and reporting as above; a file
    // without the UTF-16LE mark is refused with what it looks like.
    FileRead readTextFile(const QString &path);
    void warnOfEarlyEnd(const FileRead &read);
    // Moves every entry of `from` into `into` as one block after into's cursor, in order, as an
    // appending read places them; the cursor ends on the last entry moved.
    static void moveEntriesAfterCursor(StringTable &from, StringTable &into);
    // Makes the table read the document, as Open and Import do.
    void takeDocument(FileRead &read, const QString &base);

    // Whether a write to `filePath` may go on: a file that would not stay what it was (another
    // owner or group, read-only, other hard links that a new file would part from it) is
    // replaced only when the user answers Yes to a question that names the reasons; `policy`
    // then lets the writer replace it. No keeps the document as it is, unsaved.
    bool mayChangeFile(const QString &filePath, ReplacePolicy &policy);
    // Writes the document to basePath with the binary ending appended, after mayChangeFile; shows
    // the failure and returns false when the file was not written.
    bool writeDocument(const QString &basePath);
    // Tells the user that a file could not be read or written: a warning box titled with
    // WINDOW_ERROR, whose message is the text of `textKey`, the file's name and the reason, each on
    // its own line, so that every failure reads alike.
    void reportFailure(QStringView textKey, const QString &fileName, const QString &reason);
    // Walks the whole table, so its cursor ends on the last entry.
    QList<StringEntry *> allEntries();

    // Puts a change the command has just made into the history. A command shows nothing of the
    // changed table in the fields before it records the change, since the document's key index
    // is forgotten only here.
    void record(std::unique_ptr<QUndoCommand> step);
    // New, Open and Import: the history starts again, holding nothing, and the table is clean.
    void startFreshHistory();
    // The file on disk is gone or no longer the table's: no step of the history is the saved
    // point any more, so the mark stays until a save succeeds.
    void loseSavedPoint();
    void showHistoryStep(StringEntry *touched);

    EditorState &state;
    EditorView &view;
    QUndoStack history;
    QString lastSearchText;
    TranslationReference reference;
    std::unique_ptr<KeyIndex> documentKeyIndex;
    DocumentWatcher documentWatcher{[this] {
        documentChangedOutside();
    }};
    bool askingAboutOutsideChange = false;
};

} // namespace Quillet
