#include "editor.h"

#include "tablesteps.h"
#include "titlemark.h"
#include "tools/duplicatekeys.h"

namespace Quillet {

void Editor::sortTable(SortDirection direction)
{
    const int selected = view.selectedIndex();
    StringEntry *remembered = selected >= 0 ? view.entryAt(selected) : nullptr;
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    sortEntries(state.documentTable, direction);
    const QList<StringEntry *> entries = allEntries();
    view.showEntries(entries);
    // Re-selecting from code raises no list event, so the fields keep what they showed; the
    // status counter is left alone too, even when the list showed a search before.
    if (remembered)
        view.selectIndex(int(entries.indexOf(remembered)));
    setTitleMark(view);
    const QStringView name =
        direction == SortDirection::Ascending ? u"STEP_SORT_AZ" : u"STEP_SORT_ZA";
    record(std::make_unique<TableOrderStep>(state.documentTable, text(name), std::move(before),
                                            std::vector<std::unique_ptr<StringEntry>>(),
                                            remembered));
}

void Editor::removeDuplicates()
{
    QList<StringEntry *> before = entriesInOrder(state.documentTable);
    std::vector<std::unique_ptr<StringEntry>> taken = takeDuplicateKeys(state.documentTable);
    const bool removedAny = !taken.empty();
    if (removedAny)
        setTitleMark(view);
    displayAll();
    if (removedAny)
        record(std::make_unique<TableOrderStep>(state.documentTable, text(u"STEP_DUPLICATES"),
                                                std::move(before), std::move(taken), nullptr));
}

} // namespace Quillet
