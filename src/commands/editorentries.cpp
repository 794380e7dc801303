#include "editor.h"

void Editor::selectEntry()
{}

void Editor::addEntry()
{}

void Editor::modifyEntry()
{}

void Editor::deleteEntry()
{}

void Editor::moveEntryUp()
{}

void Editor::moveEntryDown()
{}

void Editor::toggleKeyCase(KeyCase)
{}
