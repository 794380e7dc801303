#include "menudefinitions.h"

#include <array>

namespace Quillet {

namespace {

constexpr std::array fileItems{
    MenuItemDefinition{0, u"MENU_NEW", Qt::CTRL | Qt::Key_N},
    MenuItemDefinition{1, u"MENU_OPEN", Qt::CTRL | Qt::Key_O},
    MenuItemDefinition{2, u"MENU_SAVE", Qt::CTRL | Qt::Key_S},
    MenuItemDefinition{3, u"MENU_SAVE_AS"},
    MenuItemDefinition{4, u"MENU_IMPORT", Qt::CTRL | Qt::Key_I, true},
    MenuItemDefinition{5, u"MENU_EXPORT", Qt::CTRL | Qt::Key_E},
    MenuItemDefinition{6, u"MENU_FUSION"},
    MenuItemDefinition{7, u"MENU_QUIT", Qt::CTRL | Qt::Key_Q, true},
};

constexpr std::array toolItems{
    MenuItemDefinition{8, u"MENU_SEARCH", Qt::CTRL | Qt::Key_F},
    MenuItemDefinition{9, u"MENU_DISPLAY_ALL"},
    MenuItemDefinition{10, u"MENU_AZ", {}, true},
    MenuItemDefinition{11, u"MENU_ZA"},
    MenuItemDefinition{upperCaseMenuId, u"MENU_UPPER", {}, true},
    MenuItemDefinition{lowerCaseMenuId, u"MENU_LOWER"},
    MenuItemDefinition{14, u"MENU_DUPLICATES", {}, true},
};

constexpr std::array helpItems{
    MenuItemDefinition{15, u"MENU_HELP", QKeyCombination(Qt::Key_F1)},
    MenuItemDefinition{16, u"MENU_ABOUT"},
};

constexpr std::array menus{
    MenuDefinition{u"MENU_FILE", fileItems},
    MenuDefinition{u"MENU_TOOLS", toolItems},
    MenuDefinition{u"MENU_?", helpItems},
};

} // namespace

std::span<const MenuDefinition> menuDefinitions()
{
    return menus;
}

} // namespace Quillet
