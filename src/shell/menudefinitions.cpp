/*
 * Describes the menu bar as compile-time tables: one array of items for each menu, gathered into
 * `menus` in the order the bar shows them. menuDefinitions hands that table out as a span. A
 * static_assert walks every table and stops the build unless each MenuCommand from 0 to
 * menuCommandCount - 1 stands in exactly one item. A separate list names the commands that act on
 * the reference table, and needsReference looks a command up in it.
 */
#include "menudefinitions.h"

#include <algorithm>
#include <array>

namespace Quillet {

namespace {

using enum MenuCommand;

// The fields follow MenuItemDefinition's order, so a fourth value of true is separatorBefore:
// Import and Quit each start a new group of the File menu.
constexpr std::array fileItems{
    MenuItemDefinition{New, u"MENU_NEW", Qt::CTRL | Qt::Key_N},
    MenuItemDefinition{Open, u"MENU_OPEN", Qt::CTRL | Qt::Key_O},
    MenuItemDefinition{Save, u"MENU_SAVE", Qt::CTRL | Qt::Key_S},
    MenuItemDefinition{SaveAs, u"MENU_SAVE_AS"},
    MenuItemDefinition{Import, u"MENU_IMPORT", Qt::CTRL | Qt::Key_I, true},
    MenuItemDefinition{Export, u"MENU_EXPORT", Qt::CTRL | Qt::Key_E},
    MenuItemDefinition{ExportForTranslation, u"MENU_EXPORT_TRANSLATION"},
    MenuItemDefinition{ImportTranslations, u"MENU_IMPORT_TRANSLATIONS"},
    MenuItemDefinition{Merge, u"MENU_FUSION"},
    MenuItemDefinition{Quit, u"MENU_QUIT", Qt::CTRL | Qt::Key_Q, true},
};

// Redo's `false, false` leave separatorBefore and checkable off so that Ctrl+Y can follow as its
// alternate shortcut. StoreAndNext takes the main Return key and the keypad's Enter the same way.
constexpr std::array editItems{
    MenuItemDefinition{Undo, u"MENU_UNDO", Qt::CTRL | Qt::Key_Z},
    MenuItemDefinition{Redo, u"MENU_REDO", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, false, false,
                       Qt::CTRL | Qt::Key_Y},
    // The workbench's moves. Ctrl+Return is already Modify, so storing and going on takes Alt as
    // well; Ctrl+J and Ctrl+B are the keys translators know from other tools for the next
    // unfinished entry and for copying the source text. Ctrl+K, the other tools' previous
    // unfinished entry, deletes to the end of the line in our fields, so Shift+Ctrl+J goes back.
    MenuItemDefinition{StoreAndNext, u"MENU_STORE_AND_NEXT", Qt::CTRL | Qt::ALT | Qt::Key_Return,
                       true, false, Qt::CTRL | Qt::ALT | Qt::Key_Enter},
    MenuItemDefinition{NextNeedingWork, u"MENU_NEXT_NEEDING_WORK", Qt::CTRL | Qt::Key_J},
    MenuItemDefinition{PreviousNeedingWork, u"MENU_PREVIOUS_NEEDING_WORK",
                       Qt::CTRL | Qt::SHIFT | Qt::Key_J},
    MenuItemDefinition{CopyReference, u"MENU_COPY_REFERENCE", Qt::CTRL | Qt::Key_B},
    MenuItemDefinition{UseSuggestion1, u"MENU_SUGGESTION_1", Qt::CTRL | Qt::Key_1, true},
    MenuItemDefinition{UseSuggestion2, u"MENU_SUGGESTION_2", Qt::CTRL | Qt::Key_2},
    MenuItemDefinition{UseSuggestion3, u"MENU_SUGGESTION_3", Qt::CTRL | Qt::Key_3},
};

// A lone key is wrapped in QKeyCombination to give it an empty modifier, and `{}` gives an item no
// shortcut so that the flags after it can be set. UpperCaseKeys and LowerCaseKeys are the only
// checkable items in all four menus.
constexpr std::array toolItems{
    MenuItemDefinition{Search, u"MENU_SEARCH", Qt::CTRL | Qt::Key_F},
    MenuItemDefinition{FindNext, u"MENU_FIND_NEXT", QKeyCombination(Qt::Key_F3)},
    MenuItemDefinition{FindPrevious, u"MENU_FIND_PREVIOUS", Qt::SHIFT | Qt::Key_F3},
    MenuItemDefinition{DisplayAll, u"MENU_DISPLAY_ALL", QKeyCombination(Qt::Key_F5)},
    MenuItemDefinition{SortAscending, u"MENU_AZ", {}, true},
    MenuItemDefinition{SortDescending, u"MENU_ZA"},
    MenuItemDefinition{UpperCaseKeys, u"MENU_UPPER", {}, true, true},
    MenuItemDefinition{LowerCaseKeys, u"MENU_LOWER", {}, false, true},
    MenuItemDefinition{RemoveDuplicates, u"MENU_DUPLICATES", {}, true},
    MenuItemDefinition{ChooseReference, u"MENU_REFERENCE", {}, true},
    MenuItemDefinition{DropReference, u"MENU_NO_REFERENCE"},
    MenuItemDefinition{ChooseEarlierReference, u"MENU_EARLIER_REFERENCE"},
    MenuItemDefinition{DropEarlierReference, u"MENU_NO_EARLIER_REFERENCE"},
    MenuItemDefinition{ShowProblems, u"MENU_SHOW_PROBLEMS", {}, true},
    MenuItemDefinition{ShowUntranslated, u"MENU_SHOW_UNTRANSLATED"},
    MenuItemDefinition{ShowKeysReferenceLacks, u"MENU_SHOW_OBSOLETE"},
    MenuItemDefinition{ShowOutdated, u"MENU_SHOW_OUTDATED"},
    MenuItemDefinition{ChooseLengthLimit, u"MENU_LENGTH_LIMIT"},
    MenuItemDefinition{AddKeysReferenceHas, u"MENU_ADD_MISSING", {}, true},
    MenuItemDefinition{RemoveKeysReferenceLacks, u"MENU_REMOVE_OBSOLETE"},
    MenuItemDefinition{OrderLikeReference, u"MENU_ORDER_LIKE_REFERENCE"},
    MenuItemDefinition{ShowLanguages, u"MENU_LANGUAGES", {}, true},
    MenuItemDefinition{ShowSpelling, u"MENU_SHOW_SPELLING", {}, true},
    MenuItemDefinition{ChooseSpellingLanguage, u"MENU_SPELLING_LANGUAGE"},
};

constexpr std::array helpItems{
    MenuItemDefinition{Help, u"MENU_HELP", QKeyCombination(Qt::Key_F1)},
    MenuItemDefinition{About, u"MENU_ABOUT"},
};

// Each span refers to one of the static arrays above, which last for the whole program, so the
// spans stay valid.
constexpr std::array menus{
    MenuDefinition{u"MENU_FILE", fileItems},
    MenuDefinition{u"MENU_EDIT", editItems},
    MenuDefinition{u"MENU_TOOLS", toolItems},
    MenuDefinition{u"MENU_?", helpItems},
};

// No earlier reference is not among them: it needs an earlier reference, which needs a reference.
constexpr std::array referenceCommands{
    DropReference,          ShowProblems,        ShowUntranslated,
    ShowKeysReferenceLacks, AddKeysReferenceHas, RemoveKeysReferenceLacks,
    OrderLikeReference,     StoreAndNext,        NextNeedingWork,
    PreviousNeedingWork,    CopyReference,       UseSuggestion1,
    UseSuggestion2,         UseSuggestion3,      ChooseEarlierReference,
    ShowOutdated,           ShowLanguages,       ExportForTranslation};

// Counts the items that use each command id, and fails when any id has none or more than one. The
// last test also catches an item whose command lies outside 0 to menuCommandCount - 1, which the
// id loop never counts. The four tables hold 10, 9, 24 and 2 items, so the check holds only while
// menuCommandCount is 45.
constexpr bool everyCommandInOneItem()
{
    int itemCount = 0;
    for (const MenuDefinition &menu : menus)
        itemCount += int(menu.items.size());
    for (int id = 0; id < menuCommandCount; ++id) {
        int uses = 0;
        for (const MenuDefinition &menu : menus) {
            for (const MenuItemDefinition &item : menu.items)
                uses += item.command == MenuCommand(id) ? 1 : 0;
        }
        if (uses != 1)
            return false;
    }
    return itemCount == menuCommandCount;
}
// A new command without an item, or an item listed twice, stops the build.
static_assert(everyCommandInOneItem(), "each menu command needs exactly one menu item");

} // namespace

// Gives a view of the static table, not a copy, so the caller may keep it.
std::span<const MenuDefinition> menuDefinitions()
{
    return menus;
}

// A linear search through the 18 listed commands. ChooseReference and DropEarlierReference are not
// among them, so they stay enabled while no reference is set.
bool needsReference(MenuCommand command)
{
    return std::find(referenceCommands.begin(), referenceCommands.end(), command) !=
           referenceCommands.end();
}

} // namespace Quillet
