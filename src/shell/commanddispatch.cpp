#include "commanddispatch.h"

#include "commands/editor.h"

#include <array>

namespace Quillet {

namespace {

constexpr std::array<CommandHandler, 17> menuHandlers{
    [](Editor &editor) { editor.newDocument(); },
    [](Editor &editor) { editor.openDocument(); },
    [](Editor &editor) { editor.saveDocument(); },
    [](Editor &editor) { editor.saveDocumentAs(); },
    [](Editor &editor) { editor.importDocument(); },
    [](Editor &editor) { editor.exportDocument(); },
    [](Editor &editor) { editor.mergeDocument(); },
    [](Editor &editor) { editor.quitProgram(); },
    [](Editor &editor) { editor.searchCommand(); },
    [](Editor &editor) { editor.displayAll(); },
    [](Editor &editor) { editor.sortTable(SortDirection::Ascending); },
    [](Editor &editor) { editor.sortTable(SortDirection::Descending); },
    [](Editor &editor) { editor.toggleKeyCase(KeyCase::Upper); },
    [](Editor &editor) { editor.toggleKeyCase(KeyCase::Lower); },
    [](Editor &editor) { editor.removeDuplicates(); },
    [](Editor &editor) { editor.showHelp(); },
    [](Editor &editor) { editor.showAbout(); },
};

constexpr std::array<CommandHandler, 9> controlHandlers{
    nullptr,
    [](Editor &editor) { editor.selectEntry(); },
    nullptr, // the key field's own events are ignored
    nullptr, // and so are the value field's
    [](Editor &editor) { editor.addEntry(); },
    [](Editor &editor) { editor.modifyEntry(); },
    [](Editor &editor) { editor.deleteEntry(); },
    [](Editor &editor) { editor.moveEntryUp(); },
    [](Editor &editor) { editor.moveEntryDown(); },
};

template <std::size_t Size>
CommandHandler handlerAt(const std::array<CommandHandler, Size> &table, int id)
{
    return (id >= 0 && std::size_t(id) < Size) ? table[std::size_t(id)] : nullptr;
}

} // namespace

CommandHandler menuCommandHandler(int id)
{
    return handlerAt(menuHandlers, id);
}

CommandHandler controlEventHandler(int id)
{
    return handlerAt(controlHandlers, id);
}

} // namespace Quillet
