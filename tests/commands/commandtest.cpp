#include "commandtest.h"

namespace Quillet {

void CommandTest::resetEditor()
{
    state.documentTable.clear();
    state.catalogueTable.clear();
    state.documentBase.clear();
    state.chosenPath.clear();
    view = FakeEditorView();
}

} // namespace Quillet
