#pragma once

#include "editorstate.h"
#include "editorview.h"
#include "tools/sortentries.h"

#include <QList>
#include <QString>
#include <QStringView>

// The editor's commands: one handler for each menu command, button and list event, working on the
// program-wide state and reaching the window only through EditorView. Each handler runs to
// completion; the handlers of one family live in one source file (editorlisting.cpp,
// editordocument.cpp, editorexchange.cpp, editorentries.cpp, editortabletools.cpp).
class Editor
{
public:
    Editor(EditorState &state, EditorView &view);

    // Start-up: opens a ".txt.strings.bin" file named on the command line (A-Z case ignored in
    // the ending); a relative path is taken from the working folder, the program's own.
    void openStartupDocument(const QString &parameter);

    // Listing and search.
    void displayAll();
    void searchCommand();
    void searchEntries(const QString &searchText);
    void updateStatusCounter();

    // Document commands.
    void newDocument();
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    void mergeDocument();
    // Ends the program through the view when there are no unsaved changes.
    void quitProgram();

    // Text exchange. A failed export is reported and leaves the document's name as it was.
    void importDocument();
    void exportDocument();
    // Start-up: imports the ".txt" file (A-Z case ignored in the ending) that chosenPath names.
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

    // Help and About.
    void showHelp();
    void showAbout();

private:
    QString text(QStringView key);
    // Walks the whole table, so its cursor ends on the last entry.
    QList<StringEntry *> allEntries();

    EditorState &state;
    EditorView &view;
};
