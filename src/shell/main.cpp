#include "shell/startup.h"

using namespace Quillet;

int main(int argc, char *argv[])
{
    return runEditor(argc, argv);
}
