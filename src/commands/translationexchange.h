#pragma once

#include "replacequestions.h"

#include <QString>
#include <QStringView>

namespace Quillet {

class EditorView;
class History;
class Listing;
class Reference;
class Requesters;
class Spelling;
struct EditorState;

// The round trip with a translator's tool: the document and its reference go out as an XLIFF,
// PO, CSV or XLSX file, and the translations come back by key. Export needs a reference, whose
// values are the sources; without one it only says so in the status bar. Import shows what it
// would do before anything changes, and what the user accepts is one undoable step.
class TranslationExchange
{
public:
    TranslationExchange(EditorState &state, EditorView &view, Requesters &requesters,
                        Reference &reference, Spelling &spelling, History &history,
                        Listing &listing);

    // File → Export for translation…: which entries go (those that need work, those with a
    // problem too, or all), then the file, whose ending picks the format; a name without a known
    // ending is given ".xlf", XLIFF being what translators' tools read most. The status bar says
    // how many entries were written, or that none is of the kind chosen.
    void exportForTranslation();
    // File → Import translations…: reads the file, then reports what would be applied, what is
    // unchanged and what is passed over and why, and lets the user also apply the translations
    // whose source changed and add the keys the table lacks, where there are such. Applying is
    // one step of the history; nothing to apply is said in the status bar and makes no step.
    void importTranslations();

private:
    QString text(QStringView key) const;
    // The save requester until the user names a file that may be written, with a known ending;
    // empty when cancelled.
    QString askExportPath();

    EditorState &state;
    EditorView &view;
    Requesters &requesters;
    Reference &reference;
    Spelling &spelling;
    History &history;
    Listing &listing;
    ReplaceQuestions questions;
};

} // namespace Quillet
