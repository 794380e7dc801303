#pragma once

#include "documentwatcher.h"
#include "replacequestions.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quillet {

class DocumentKeys;
class EditorView;
class History;
class Listing;
class Requesters;
class Spelling;
class TableFileReader;
struct EditorState;
struct FileFormat;
struct FileRead;

// The document as files: New, Open, Save, Save As, Merge, Import, Export, Quit, a dropped file,
// the start-up file, and the watch on the document's own file for changes made by other programs.
// Every path a command works on is the one the user or the command line just gave it.
class Document
{
public:
    Document(EditorState &state, EditorView &view, Requesters &requesters, TableFileReader &reader,
             DocumentKeys &documentKeys, History &history, Listing &listing, Spelling &spelling);

    // Start-up: opens a binary table file named on the command line (A-Z case ignored in the
    // ending), or imports a text exchange file; a relative path is taken from the working folder,
    // the program's own. Any other name, and a file that cannot be read, is reported in a warning.
    void openStartupDocument(const QString &parameter);

    // The save commands return true when the table was written; a failed write is shown in a
    // warning box and leaves the title mark and documentBase as they were.
    void newDocument();
    void openDocument();
    bool saveDocument();
    bool saveDocumentAs();
    void mergeDocument();
    // Text exchange. A failed export is reported and leaves the document's name as it was; an
    // export that would change entries asks first.
    void importDocument();
    void exportDocument();
    // Ends the program through the view, after asking about unsaved changes; stays open when the
    // user cancels or when the save asked for does not happen.
    void quitProgram();
    // Files dropped on the window: one binary table opens, one text exchange file is imported,
    // each after the question about unsaved changes; any other file, and several at once, are
    // refused with a warning.
    void openDroppedFiles(const QStringList &paths);
    // Opens the binary table at `path` as Open does, after the question about unsaved changes;
    // true when it became the document.
    bool openTable(const QString &path);

    // Another program changed or removed the document's file: asks once whether to reload it.
    void documentChangedOutside();
    // The document's file is followed from now on as the editor knows it: after every read or
    // write of it, and whenever the document takes another name.
    void followDocumentFile();
    const DocumentWatcher &documentFileWatcher() const { return watcher; }

private:
    QString text(QStringView key) const;
    // The one file type the binary-table requesters offer: "description|filter".
    QString binaryFilePattern() const;
    // Before a command replaces the table: with unsaved changes, asks whether to save them first.
    // True when the command may go on (saved, or the user chose to discard them); false when the
    // user cancelled or the save did not happen, and then the command must change nothing.
    bool settleUnsavedChanges(const QString &title);
    // The document's file name for the prompts: its name and ending, or "untitled".
    QString documentName() const;
    // The document's own file in `format`; empty while untitled. The save requesters propose it.
    QString ownFile(const FileFormat &format) const;
    // What an open requester proposes: the document's own file in `format` where it exists, so
    // that Enter opens it, else the document's folder.
    QString proposedOpenPath(const FileFormat &format) const;
    // Reads the binary table at `path` as the new document; a refused file changes nothing, and
    // an empty path (a cancelled requester) stays silent. True when it became the document.
    bool openTableFile(const QString &path);
    // Imports the text exchange file at `path` as the new document, as above.
    void importTextFile(const QString &path);
    // Start-up: imports the text exchange file at `path` (A-Z case ignored in the ending).
    void importStartupDocument(const QString &path);
    // Makes the table read the document, as Open and Import do.
    void takeDocument(FileRead &read, const QString &base);
    // True when every entry comes back unchanged from the text format, or the user, told how many
    // would not and shown the first few keys, chose to export anyway.
    bool mayExportLosing();
    // Asks for a save path; returns it less an exact binary ending, or empty when cancelled.
    QString askSaveBase();
    // Writes the document to basePath with the binary ending appended, after the question about
    // a file that would not stay what it was; shows the failure and returns false when the file
    // was not written.
    bool writeDocument(const QString &basePath);

    EditorState &state;
    EditorView &view;
    Requesters &requesters;
    TableFileReader &reader;
    DocumentKeys &documentKeys;
    History &history;
    Listing &listing;
    Spelling &spelling;
    ReplaceQuestions questions;
    DocumentWatcher watcher{[this] {
        documentChangedOutside();
    }};
    bool askingAboutOutsideChange = false;
};

} // namespace Quillet
