#include "editor.h"

void Editor::importDocument()
{}

void Editor::exportDocument()
{}

void Editor::importStartupDocument()
{}
