#include "commanddispatch.h"

#include "commands/editor.h"

namespace Quillet {

// Switches without a default: the compiler (-Wswitch, an error in every warning-checked build)
// rejects a command or control left without its case, and the language rejects one bound twice.

CommandHandler menuCommandHandler(MenuCommand command)
{
    using enum MenuCommand;
    switch (command) {
    case New:
        return [](Editor &editor) {
            editor.newDocument();
        };
    case Open:
        return [](Editor &editor) {
            editor.openDocument();
        };
    case Save:
        return [](Editor &editor) {
            editor.saveDocument();
        };
    case SaveAs:
        return [](Editor &editor) {
            editor.saveDocumentAs();
        };
    case Import:
        return [](Editor &editor) {
            editor.importDocument();
        };
    case Export:
        return [](Editor &editor) {
            editor.exportDocument();
        };
    case Merge:
        return [](Editor &editor) {
            editor.mergeDocument();
        };
    case Quit:
        return [](Editor &editor) {
            editor.quitProgram();
        };
    case Search:
        return [](Editor &editor) {
            editor.searchCommand();
        };
    case DisplayAll:
        return [](Editor &editor) {
            editor.displayAll();
        };
    case SortAscending:
        return [](Editor &editor) {
            editor.sortTable(SortDirection::Ascending);
        };
    case SortDescending:
        return [](Editor &editor) {
            editor.sortTable(SortDirection::Descending);
        };
    case UpperCaseKeys:
        return [](Editor &editor) {
            editor.toggleKeyCase(KeyCase::Upper);
        };
    case LowerCaseKeys:
        return [](Editor &editor) {
            editor.toggleKeyCase(KeyCase::Lower);
        };
    case RemoveDuplicates:
        return [](Editor &editor) {
            editor.removeDuplicates();
        };
    case Help:
        return [](Editor &editor) {
            editor.showHelp();
        };
    case About:
        return [](Editor &editor) {
            editor.showAbout();
        };
    case Undo:
        return [](Editor &editor) {
            editor.undo();
        };
    case Redo:
        return [](Editor &editor) {
            editor.redo();
        };
    }
    return nullptr;
}

CommandHandler controlEventHandler(Control control)
{
    using enum Control;
    switch (control) {
    case EntryList:
        return [](Editor &editor) {
            editor.selectEntry();
        };
    case KeyField:
    case ValueField:
        return nullptr; // the fields' own events run nothing
    case AddButton:
        return [](Editor &editor) {
            editor.addEntry();
        };
    case ModifyButton:
        return [](Editor &editor) {
            editor.modifyEntry();
        };
    case DeleteButton:
        return [](Editor &editor) {
            editor.deleteEntry();
        };
    case UpButton:
        return [](Editor &editor) {
            editor.moveEntryUp();
        };
    case DownButton:
        return [](Editor &editor) {
            editor.moveEntryDown();
        };
    }
    return nullptr;
}

} // namespace Quillet
