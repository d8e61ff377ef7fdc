#pragma once

#include <functional>

class QQuickWindow;

/// Runs the guide in a desktop window, as the command line asks, and gives the exit status.
/// \a watch sees the window before it opens.
int runOnDesktop(int argc, char* argv[], const std::function<void(QQuickWindow&)>& watch = {});
