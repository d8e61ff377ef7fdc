/*
 * Hands the command line to runOnDesktop, whose result becomes the exit code.
 */
#include "shell/DesktopMain.h"

int main(int argc, char* argv[])
{
    return runOnDesktop(argc, argv);
}
