/*
 * Joins catalogue texts into one warning and shows it through the view, so that each write failure
 * reads in the catalogue's words.
 */
#include "writefailure.h"

#include "editorstate.h"
#include "editorview.h"
#include "interfacetext.h"

namespace Quillet {

void reportWriteFailure(EditorView &view, EditorState &state, QStringView textKey,
                        const QString &fileName, const QString &reason)
{
    view.showWarning(interfaceText(state.catalogueTable, u"WINDOW_ERROR"),
                     interfaceText(state.catalogueTable, textKey) + u'\n' + fileName + u'\n' +
                         reason);
}

} // namespace Quillet
