#pragma once

#include "commanddispatch.h"

#include <QKeyCombination>
#include <QStringView>

#include <span>

namespace Quillet {

// One item of the menu bar: its command, the catalogue key of its text, its shortcut (none when
// empty), whether a separator stands before it, whether it carries a check mark that the
// commands set, and a second shortcut where it has one.
struct MenuItemDefinition
{
    MenuCommand command;
    QStringView textKey;
    QKeyCombination shortcut = QKeyCombination();
    bool separatorBefore = false;
    bool checkable = false;
    QKeyCombination alternateShortcut = QKeyCombination();
};

struct MenuDefinition
{
    QStringView titleKey;
    std::span<const MenuItemDefinition> items;
};

// The menus, in the order they are built; every menu command appears in exactly one item.
std::span<const MenuDefinition> menuDefinitions();

// True for the items that work with the reference table, which are disabled while none is set.
bool needsReference(MenuCommand command);

} // namespace Quillet
