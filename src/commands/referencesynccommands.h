#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace Quillet {

class DocumentKeys;
class EditorView;
class History;
class Listing;
class Reference;
class Requesters;
class StringEntry;
struct EditorState;

// Bringing the document up to date with the reference, each one undoable step that sets the
// mark; when there is nothing to do or no reference, no question, no step and no mark, only a
// status-bar message that says so: appending the keys the document lacks, in the reference's order,
// valued as the user chooses (the reference's value or empty); taking out every entry whose key the
// reference lacks; and ordering the document like the reference.
class ReferenceSyncCommands
{
public:
    ReferenceSyncCommands(EditorState &state, EditorView &view, Requesters &requesters,
                          const Reference &reference, DocumentKeys &documentKeys, History &history,
                          Listing &listing);

    void addKeysReferenceHas();
    void removeKeysReferenceLacks();
    void orderLikeTheReference();

private:
    QString text(QStringView key) const;
    // After a command that brought the document up to date: records the step, lists the whole
    // table with `focus` selected and shown (none for nullptr) and sets the mark.
    void recordReferenceSync(QStringView stepKey, QList<StringEntry *> before,
                             std::vector<std::unique_ptr<StringEntry>> takenOut,
                             StringEntry *focus);

    EditorState &state;
    EditorView &view;
    Requesters &requesters;
    const Reference &reference;
    DocumentKeys &documentKeys;
    History &history;
    Listing &listing;
};

} // namespace Quillet
