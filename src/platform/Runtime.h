#pragma once

/// Makes the settings that Qt reads only once. Call it before the application object is created.
void prepareRuntime();
