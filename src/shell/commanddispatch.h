#pragma once

namespace Quillet {

class Editor;

// The menu commands, items and shortcuts alike. The values are the commands' ids, which nothing
// but this enum spells.
enum class MenuCommand {
    New,
    Open,
    Save,
    SaveAs,
    Import,
    Export,
    Merge,
    Quit,
    Search,
    DisplayAll,
    SortAscending,
    SortDescending,
    UpperCaseKeys,
    LowerCaseKeys,
    RemoveDuplicates,
    Help,
    About,
    Undo,
    Redo,
    FindNext,
    FindPrevious,
    ChooseReference,
    DropReference,
    ShowProblems,
    ShowUntranslated,
    ShowKeysReferenceLacks,
    AddKeysReferenceHas,
    RemoveKeysReferenceLacks,
    OrderLikeReference,
    StoreAndNext,
    NextNeedingWork,
    PreviousNeedingWork,
    CopyReference,
    UseSuggestion1,
    UseSuggestion2,
    UseSuggestion3,
    ChooseEarlierReference,
    DropEarlierReference,
    ShowOutdated,
    ShowLanguages,
    ShowSpelling,
    ChooseSpellingLanguage,
    ChooseLengthLimit,
    ExportForTranslation,
    ImportTranslations,
};
inline constexpr int menuCommandCount = int(MenuCommand::ImportTranslations) + 1;

// The controls of the window whose events are dispatched, with the ids they have always had.
enum class Control {
    EntryList = 1,
    KeyField = 2,
    ValueField = 3,
    AddButton = 4,
    ModifyButton = 5,
    DeleteButton = 6,
    UpButton = 7,
    DownButton = 8,
};

// The two dispatch tables: which handler of the Editor or of one of its collaborators a menu
// command or a control event runs. Every menu command has one; the two fields' own events have
// none (nullptr).
using CommandHandler = void (*)(Editor &);

CommandHandler menuCommandHandler(MenuCommand command);
CommandHandler controlEventHandler(Control control);

} // namespace Quillet
