/*
 * Maps each menu command and each window control to a plain function that runs the matching
 * handler on an Editor. The templates in the anonymous namespace bake the member pointers and any
 * fixed argument into a function that captures nothing, one instantiation per case, so each
 * converts to CommandHandler with no table built at run time. runOn and runOnWith first call an
 * Editor accessor to reach a collaborator such as the document, listing or history, then call the
 * command on what it returns.
 */
#include "commanddispatch.h"

#include "commands/editor.h"

namespace Quillet {

namespace {

// A handler that runs one Editor command, with a fixed argument where it takes one.
template <auto command> void run(Editor &editor)
{
    (editor.*command)();
}

// The argument is a template parameter as well, so it must be a constant: an enumerator or an
// integer.
template <auto command, auto argument> void runWith(Editor &editor)
{
    (editor.*command)(argument);
}

// The same for a command of one of the Editor's collaborators, which `part` hands out.
template <auto part, auto command> void runOn(Editor &editor)
{
    ((editor.*part)().*command)();
}

// Combines runOn and runWith: reaches the collaborator, then passes it the fixed argument.
template <auto part, auto command, auto argument> void runOnWith(Editor &editor)
{
    ((editor.*part)().*command)(argument);
}

} // namespace

// Switches without a default: the compiler (-Wswitch, an error in every warning-checked build)
// rejects a command or control left without its case, and the language rejects one bound twice.

CommandHandler menuCommandHandler(MenuCommand command)
{
    using enum MenuCommand;
    // Each case returns a different instantiation, so two commands that run the same member differ
    // only by their template arguments.
    switch (command) {
    case New:
        return runOn<&Editor::document, &Document::newDocument>;
    case Open:
        return runOn<&Editor::document, &Document::openDocument>;
    case Save:
        return runOn<&Editor::document, &Document::saveDocument>;
    case SaveAs:
        return runOn<&Editor::document, &Document::saveDocumentAs>;
    case Import:
        return runOn<&Editor::document, &Document::importDocument>;
    case Export:
        return runOn<&Editor::document, &Document::exportDocument>;
    case Merge:
        return runOn<&Editor::document, &Document::mergeDocument>;
    case Quit:
        return runOn<&Editor::document, &Document::quitProgram>;
    case Search:
        return runOn<&Editor::listing, &Listing::searchCommand>;
    case DisplayAll:
        return runOn<&Editor::listing, &Listing::displayAll>;
    case SortAscending:
        // The two sort commands share sortTable and differ only in direction; the key case pair
        // works the same way with toggleKeyCase.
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
        return runOn<&Editor::history, &History::undo>;
    case Redo:
        return runOn<&Editor::history, &History::redo>;
    case FindNext:
        // Find next and find previous both run Listing::findNext, told the direction to search.
        return runOnWith<&Editor::listing, &Listing::findNext, FindDirection::Forward>;
    case FindPrevious:
        return runOnWith<&Editor::listing, &Listing::findNext, FindDirection::Backward>;
    case ChooseReference:
        return run<&Editor::chooseReference>;
    case DropReference:
        return run<&Editor::dropReference>;
    case ShowProblems:
        return runOn<&Editor::listing, &Listing::showProblems>;
    case ShowUntranslated:
        return runOn<&Editor::listing, &Listing::showUntranslated>;
    case ShowKeysReferenceLacks:
        return runOn<&Editor::listing, &Listing::showKeysReferenceLacks>;
    case AddKeysReferenceHas:
        return runOn<&Editor::referenceSync, &ReferenceSyncCommands::addKeysReferenceHas>;
    case RemoveKeysReferenceLacks:
        return runOn<&Editor::referenceSync, &ReferenceSyncCommands::removeKeysReferenceLacks>;
    case OrderLikeReference:
        return runOn<&Editor::referenceSync, &ReferenceSyncCommands::orderLikeTheReference>;
    case StoreAndNext:
        return run<&Editor::storeAndNext>;
    case NextNeedingWork:
        return runWith<&Editor::goToNeedingWork, FindDirection::Forward>;
    case PreviousNeedingWork:
        return runWith<&Editor::goToNeedingWork, FindDirection::Backward>;
    case CopyReference:
        return run<&Editor::copyReferenceValue>;
    case UseSuggestion1:
        // Suggestions are numbered from 0 for useSuggestion: the first shortcut picks index 0.
        return runWith<&Editor::useSuggestion, 0>;
    case UseSuggestion2:
        return runWith<&Editor::useSuggestion, 1>;
    case UseSuggestion3:
        return runWith<&Editor::useSuggestion, 2>;
    case ChooseEarlierReference:
        return run<&Editor::chooseEarlierReference>;
    case DropEarlierReference:
        return run<&Editor::dropEarlierReference>;
    case ShowOutdated:
        return runOn<&Editor::listing, &Listing::showOutdated>;
    case ShowLanguages:
        return run<&Editor::showLanguages>;
    case ShowSpelling:
        return runOn<&Editor::listing, &Listing::showSpelling>;
    case ChooseSpellingLanguage:
        return run<&Editor::chooseSpellingLanguage>;
    case ChooseLengthLimit:
        return runOn<&Editor::reference, &Reference::chooseLengthLimit>;
    case ExportForTranslation:
        return runOn<&Editor::translations, &TranslationExchange::exportForTranslation>;
    case ImportTranslations:
        return runOn<&Editor::translations, &TranslationExchange::importTranslations>;
    }
    // Reached only when `command` holds a value that is no enumerator, such as an integer id out
    // of range cast to MenuCommand; the caller then gets nullptr.
    return nullptr;
}

CommandHandler controlEventHandler(Control control)
{
    using enum Control;
    // Each button runs its Editor command with no argument; the entry list's event selects an
    // entry.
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
    // As above, only a value outside the enum gets here, so 0 or any id above 8 cast to Control
    // yields nullptr.
    return nullptr;
}

} // namespace Quillet
