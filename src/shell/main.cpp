#include "platform/replacementfile.h"
#include "shell/startup.h"

using namespace Quillet;

int main(int argc, char *argv[])
{
    // A logout or a kill in the middle of a save leaves no temporary file beside the table.
    removeReplacementFilesOnSignals();
    return runEditor(argc, argv);
}
