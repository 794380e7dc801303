#include "commanddispatch.h"

#include "commands/editor.h"

#include <algorithm>
#include <array>

namespace Quillet {

namespace {

template <typename Id> struct Binding
{
    Id id;
    CommandHandler handler;
};

constexpr std::array menuBindings{
    Binding<MenuCommand>{MenuCommand::New,
                         [](Editor &editor) {
                             editor.newDocument();
                         }},
    Binding<MenuCommand>{MenuCommand::Open,
                         [](Editor &editor) {
                             editor.openDocument();
                         }},
    Binding<MenuCommand>{MenuCommand::Save,
                         [](Editor &editor) {
                             editor.saveDocument();
                         }},
    Binding<MenuCommand>{MenuCommand::SaveAs,
                         [](Editor &editor) {
                             editor.saveDocumentAs();
                         }},
    Binding<MenuCommand>{MenuCommand::Import,
                         [](Editor &editor) {
                             editor.importDocument();
                         }},
    Binding<MenuCommand>{MenuCommand::Export,
                         [](Editor &editor) {
                             editor.exportDocument();
                         }},
    Binding<MenuCommand>{MenuCommand::Merge,
                         [](Editor &editor) {
                             editor.mergeDocument();
                         }},
    Binding<MenuCommand>{MenuCommand::Quit,
                         [](Editor &editor) {
                             editor.quitProgram();
                         }},
    Binding<MenuCommand>{MenuCommand::Search,
                         [](Editor &editor) {
                             editor.searchCommand();
                         }},
    Binding<MenuCommand>{MenuCommand::DisplayAll,
                         [](Editor &editor) {
                             editor.displayAll();
                         }},
    Binding<MenuCommand>{MenuCommand::SortAscending,
                         [](Editor &editor) {
                             editor.sortTable(SortDirection::Ascending);
                         }},
    Binding<MenuCommand>{MenuCommand::SortDescending,
                         [](Editor &editor) {
                             editor.sortTable(SortDirection::Descending);
                         }},
    Binding<MenuCommand>{MenuCommand::UpperCaseKeys,
                         [](Editor &editor) {
                             editor.toggleKeyCase(KeyCase::Upper);
                         }},
    Binding<MenuCommand>{MenuCommand::LowerCaseKeys,
                         [](Editor &editor) {
                             editor.toggleKeyCase(KeyCase::Lower);
                         }},
    Binding<MenuCommand>{MenuCommand::RemoveDuplicates,
                         [](Editor &editor) {
                             editor.removeDuplicates();
                         }},
    Binding<MenuCommand>{MenuCommand::Help,
                         [](Editor &editor) {
                             editor.showHelp();
                         }},
    Binding<MenuCommand>{MenuCommand::About,
                         [](Editor &editor) {
                             editor.showAbout();
                         }},
};

// The key and value fields' own events run nothing.
constexpr std::array controlBindings{
    Binding<Control>{Control::EntryList,
                     [](Editor &editor) {
                         editor.selectEntry();
                     }},
    Binding<Control>{Control::AddButton,
                     [](Editor &editor) {
                         editor.addEntry();
                     }},
    Binding<Control>{Control::ModifyButton,
                     [](Editor &editor) {
                         editor.modifyEntry();
                     }},
    Binding<Control>{Control::DeleteButton,
                     [](Editor &editor) {
                         editor.deleteEntry();
                     }},
    Binding<Control>{Control::UpButton,
                     [](Editor &editor) {
                         editor.moveEntryUp();
                     }},
    Binding<Control>{Control::DownButton,
                     [](Editor &editor) {
                         editor.moveEntryDown();
                     }},
};

template <typename Id, std::size_t Size>
constexpr bool boundOnce(const std::array<Binding<Id>, Size> &bindings, Id id)
{
    return std::count_if(bindings.begin(), bindings.end(),
                         [id](const Binding<Id> &binding) { return binding.id == id; }) == 1;
}

constexpr bool everyMenuCommandBoundOnce()
{
    for (int id = 0; id < menuCommandCount; ++id) {
        if (!boundOnce(menuBindings, MenuCommand(id)))
            return false;
    }
    return menuBindings.size() == std::size_t(menuCommandCount);
}
static_assert(everyMenuCommandBoundOnce(), "each menu command needs exactly one handler");

template <typename Id, std::size_t Size>
CommandHandler handlerFor(const std::array<Binding<Id>, Size> &bindings, Id id)
{
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [id](const Binding<Id> &binding) { return binding.id == id; });
    return found == bindings.end() ? nullptr : found->handler;
}

} // namespace

CommandHandler menuCommandHandler(MenuCommand command)
{
    return handlerFor(menuBindings, command);
}

CommandHandler controlEventHandler(Control control)
{
    return handlerFor(controlBindings, control);
}

} // namespace Quillet
