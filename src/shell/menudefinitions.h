#pragma once

#include <QKeyCombination>
#include <QStringView>

#include <span>

namespace Quillet {

// One item of the menu bar: its command id, the catalogue key of its text, its shortcut (none when
// empty) and whether a separator stands before it. Items 12 and 13 carry check marks.
struct MenuItemDefinition
{
    int id;
    QStringView textKey;
    QKeyCombination shortcut = QKeyCombination();
    bool separatorBefore = false;
};

struct MenuDefinition
{
    QStringView titleKey;
    std::span<const MenuItemDefinition> items;
};

// The file, tools and help menus, in the order they are built.
std::span<const MenuDefinition> menuDefinitions();

// Menu ids of the two items whose check marks show the key field's case mode.
inline constexpr int upperCaseMenuId = 12;
inline constexpr int lowerCaseMenuId = 13;

} // namespace Quillet
