#include "commandtest.h"

void CommandTest::resetEditor()
{
    state.documentTable.clear();
    state.catalogueTable.clear();
    state.documentBase.clear();
    state.chosenPath.clear();
    view = FakeEditorView();
}
