#include "commandtest.h"

namespace Quillet {

void CommandTest::resetEditor()
{
    state.documentTable.clear();
    state.catalogueTable.clear();
    state.catalogueLanguage.clear();
    state.documentBase.clear();
    // The last test's file is no longer followed, so its removal cannot speak in this test.
    editor.document().followDocumentFile();
    editor.reference().dropReference();
    view = FakeEditorView();
    requesters = ScriptedRequesters();
}

} // namespace Quillet
