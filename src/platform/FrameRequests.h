#pragma once

class QWindow;

/// Whether \a window has asked for a frame that has not been drawn yet. Qt waits a few milliseconds after
/// the first change before it draws, so that later changes make it into the same frame.
bool isFrameDue(const QWindow& window);
