#pragma once

/// Makes the settings that Qt reads only once. Call it before the application object is created.
void prepareRuntime();

/// Has the memory that freed objects left in the allocator's pools returned to the system, on a pool thread:
/// for when much has been let go of at once, such as a card. A call while one is under way is dropped.
void releaseFreedMemory();
