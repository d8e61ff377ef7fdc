#pragma once

/// Has fontconfig read the system's font configuration on a thread of its own, so that the first text finds
/// it read. Qt would otherwise have it read on the UI thread, at the first font that the guide registers.
void readFontConfigurationAhead();
