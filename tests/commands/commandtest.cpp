#include "commandtest.h"

namespace Quillet {

void CommandTest::resetEditor()
{
    state.documentTable.clear();
    state.catalogueTable.clear();
    state.documentBase.clear();
    state.chosenPath.clear();
    // The last test's file is no longer followed, so its removal cannot speak in this test.
    editor.followDocumentFile();
    editor.dropReference();
    view = FakeEditorView();
}

} // namespace Quillet
