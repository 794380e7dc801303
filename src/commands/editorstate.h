#pragma once

#include "table/stringtable.h"

#include <QString>

namespace Quillet {

// The program-wide state that the commands share for the whole run.
struct EditorState
{
    StringTable documentTable;  // the table being edited
    StringTable catalogueTable; // the interface texts, read once at start-up
    // The language of the catalogue read ("fr", "fr_CA"), which the help follows; empty for the
    // administrator's catalogue or none.
    QString catalogueLanguage;
    QString documentBase; // the document's path without its ending; empty while untitled
    // Counts the documents taken in (opened, imported, new), so that what was learnt of one is
    // never taken for another's.
    int documentNumber = 0;
};

} // namespace Quillet
