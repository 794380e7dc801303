#pragma once

#include <QString>
#include <QStringView>
#include <QUndoStack>

#include <memory>

namespace Quillet {

class DocumentKeys;
class EditorView;
class Listing;
class StringEntry;
class StringTable;
class TableStep;

// The history of the document table: every change can be undone and redone, up to the last
// `undoLimit` steps. After either, the list shows the listing it showed before, made again, with
// the entry the step touched selected and shown in the fields; the title mark is off exactly at the
// last saved point, and the Edit menu's Undo and Redo items say what they would do.
class History
{
public:
    // The steps kept. A step holds the entry's address and the texts or order it replaced, never a
    // copy of the table: 1,000 Modify steps spread over a table of 32,767 entries hold about
    // 0.22 MB besides the texts they replaced, so the limit bounds the history's own memory near
    // that, however long the user works. The oldest step goes when a new one would pass it.
    static constexpr int defaultUndoLimit = 1000;

    History(EditorView &view, const StringTable &catalogue, Listing &listing,
            DocumentKeys &documentKeys, int undoLimit = defaultUndoLimit);

    // Puts a change the command has just made into the history. A command shows nothing of the
    // changed table in the fields before it records the change, since the document's key index
    // is forgotten only here.
    void record(std::unique_ptr<TableStep> step);
    void undo();
    void redo();
    // New, Open and Import: the history starts again, holding nothing, and the table is clean.
    void startFreshHistory();
    // A save wrote the table: this step is the saved point, and the title mark goes.
    void markSaved();
    // The file on disk is gone or no longer the table's: no step of the history is the saved
    // point any more, so the mark stays until a save succeeds.
    void loseSavedPoint();
    // Tells the view what Undo and Redo would do now.
    void refreshHistoryActions();

private:
    QString text(QStringView key) const;
    void showStep(StringEntry *touched);

    EditorView &view;
    const StringTable &catalogue;
    Listing &listing;
    DocumentKeys &documentKeys;
    QUndoStack steps;
};

} // namespace Quillet
