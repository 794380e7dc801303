#include "commanddispatch.h"

#include "commands/editor.h"

namespace Quillet {

namespace {

// A handler that runs one Editor command, with a fixed argument where it takes one.
template <auto command> void run(Editor &editor)
{
    (editor.*command)();
}

template <auto command, auto argument> void runWith(Editor &editor)
{
    (editor.*command)(argument);
}

} // namespace

// Switches without a default: the compiler (-Wswitch, an error in every warning-checked build)
// rejects a command or control left without its case, and the language rejects one bound twice.

CommandHandler menuCommandHandler(MenuCommand command)
{
    using enum MenuCommand;
    switch (command) {
    case New:
        return run<&Editor::newDocument>;
    case Open:
        return run<&Editor::openDocument>;
    case Save:
        return run<&Editor::saveDocument>;
    case SaveAs:
        return run<&Editor::saveDocumentAs>;
    case Import:
        return run<&Editor::importDocument>;
    case Export:
        return run<&Editor::exportDocument>;
    case Merge:
        return run<&Editor::mergeDocument>;
    case Quit:
        return run<&Editor::quitProgram>;
    case Search:
        return run<&Editor::searchCommand>;
    case DisplayAll:
        return run<&Editor::displayAll>;
    case SortAscending:
        return runWith<&Editor::sortTable, SortDirection::Ascending>;
    case SortDescending:
        return runWith<&Editor::sortTable, SortDirection::Descending>;
    case UpperCaseKeys:
        return runWith<&Editor::toggleKeyCase, KeyCase::Upper>;
    case LowerCaseKeys:
        return runWith<&Editor::toggleKeyCase, KeyCase::Lower>;
    case RemoveDuplicates:
        return run<&Editor::removeDuplicates>;
    case Help:
        return run<&Editor::showHelp>;
    case About:
        return run<&Editor::showAbout>;
    case Undo:
        return run<&Editor::undo>;
    case Redo:
        return run<&Editor::redo>;
    case FindNext:
        return runWith<&Editor::findNext, FindDirection::Forward>;
    case FindPrevious:
        return runWith<&Editor::findNext, FindDirection::Backward>;
    case ChooseReference:
        return run<&Editor::chooseReference>;
    case DropReference:
        return run<&Editor::dropReference>;
    case ShowProblems:
        return run<&Editor::showProblems>;
    case ShowUntranslated:
        return run<&Editor::showUntranslated>;
    case ShowKeysReferenceLacks:
        return run<&Editor::showKeysReferenceLacks>;
    case AddKeysReferenceHas:
        return run<&Editor::addKeysReferenceHas>;
    case RemoveKeysReferenceLacks:
        return run<&Editor::removeKeysReferenceLacks>;
    case OrderLikeReference:
        return run<&Editor::orderLikeTheReference>;
    }
    return nullptr;
}

CommandHandler controlEventHandler(Control control)
{
    using enum Control;
    switch (control) {
    case EntryList:
        return run<&Editor::selectEntry>;
    case KeyField:
    case ValueField:
        return nullptr; // the fields' own events run nothing
    case AddButton:
        return run<&Editor::addEntry>;
    case ModifyButton:
        return run<&Editor::modifyEntry>;
    case DeleteButton:
        return run<&Editor::deleteEntry>;
    case UpButton:
        return run<&Editor::moveEntryUp>;
    case DownButton:
        return run<&Editor::moveEntryDown>;
    }
    return nullptr;
}

} // namespace Quillet
