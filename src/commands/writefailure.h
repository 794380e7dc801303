#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

class EditorView;
struct EditorState;

// Tells the user that a file could not be written: a warning box titled with the catalogue's
// WINDOW_ERROR text, whose message is the catalogue text of `textKey`, the file's name and the
// reason, each on its own line. Save and Export share it so both failures read alike.
void reportWriteFailure(EditorView &view, EditorState &state, QStringView textKey,
                        const QString &fileName, const QString &reason);

} // namespace Quillet
