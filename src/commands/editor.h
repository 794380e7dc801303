#pragma once

#include "document.h"
#include "documentkeys.h"
#include "editorstate.h"
#include "editorview.h"
#include "entryfields.h"
#include "history.h"
#include "listing.h"
#include "otherlanguages.h"
#include "reference.h"
#include "referencesynccommands.h"
#include "requesters.h"
#include "spelling.h"
#include "tablefilereader.h"
#include "tools/sortentries.h"
#include "translationexchange.h"

#include <QString>
#include <QStringView>

namespace Quillet {

// The editor's commands, wired together. Each family of commands has a collaborator of its own:
// the document (files in and out, and the watch on the document's file), the listing (what the
// entry list shows), the reference (the table a translation is compared with) and the commands
// that bring the document up to date with it, the exchange with translators' tools, and the
// history (undo and redo). The Editor makes
// them, hands each the others it needs, and runs itself the commands that edit entries in the
// list, the table tools and Help. Every command works on the program-wide state and reaches the
// window only through EditorView, EntryFields and Requesters; each runs to completion.
class Editor
{
public:
    Editor(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters);

    Document &document() { return documentFiles; }
    Listing &listing() { return entryListing; }
    Reference &reference() { return referenceTable; }
    ReferenceSyncCommands &referenceSync() { return referenceSyncCommands; }
    OtherLanguages &otherLanguages() { return otherLanguageTables; }
    History &history() { return tableHistory; }
    Spelling &spelling() { return documentSpelling; }
    TranslationExchange &translations() { return translationExchange; }

    // Entry editing, on the entry the selected item refers to.
    void selectEntry();
    void addEntry();
    void modifyEntry();
    void deleteEntry();
    void moveEntryUp();
    void moveEntryDown();
    void toggleKeyCase(KeyCase chosen);

    // The workbench's moves, while a reference is set: store the fields into the selected entry
    // (where they changed it) and go on to the next entry not done (it needs work, has a problem
    // or is outdated); go to the next or previous such entry; put the reference's value into the
    // value field as typing. Each leaves the keyboard in the value field.
    void storeAndNext();
    void goToNeedingWork(FindDirection direction);
    void copyReferenceValue();
    // Puts suggestion `number` (from 0) of those shown into the value field as typing.
    void useSuggestion(int number);

    // Tools → Reference table and No reference, with the list and status bar brought along.
    void chooseReference();
    void dropReference();
    // Tools → Earlier reference and No earlier reference, with the status bar brought along.
    void chooseEarlierReference();
    void dropEarlierReference();
    // The reference's tables in other languages: opens the table of row `row` of those shown
    // beside the reference, or the one chosen in Tools → Languages, which shows how far each has
    // come; each in place of the document, after the question about unsaved changes, with the
    // selected entry's key selected again where the table has it.
    void openOtherLanguage(int row);
    void showLanguages();

    // Tools → Spelling language…, and the value field's Add to word list, with the list's marks,
    // the value field's underlines and the selected entry's findings brought along.
    void chooseSpellingLanguage();
    void addToWordList(const QString &word);

    // Table tools.
    void sortTable(SortDirection direction);
    void removeDuplicates();

    // Help and About.
    void showHelp();
    void showAbout();

private:
    QString text(QStringView key) const;
    void openLanguageTable(const QString &path);
    // The findings of the selected entry, after what marks an entry changed.
    void showSelectedFindings();

    EditorState &state;
    EditorView &view;
    EntryFields &fields;
    Requesters &requesters;
    // In the order they are made: each is handed only those made before it.
    DocumentKeys documentKeys;
    TableFileReader reader;
    Spelling documentSpelling;
    OtherLanguages otherLanguageTables;
    Reference referenceTable;
    Listing entryListing;
    History tableHistory;
    Document documentFiles;
    ReferenceSyncCommands referenceSyncCommands;
    TranslationExchange translationExchange;
};

} // namespace Quillet
