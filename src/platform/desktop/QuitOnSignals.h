#pragma once

/// Makes Ctrl-C, a request to terminate and a closed terminal end the application as its back key does, so
/// that what is unsent gets stored. The same signal a second time kills it. Needs the application object.
void quitOnSignals();
