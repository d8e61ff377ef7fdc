/*
 * Asks Qt's platform window, which is null until the window has been created.
 */
#include "platform/FrameRequests.h"

#include <QWindow>

#include <qpa/qplatformwindow.h>

bool isFrameDue(const QWindow& window)
{
    const QPlatformWindow* platformWindow = window.handle();
    return platformWindow && platformWindow->hasPendingUpdateRequest();
}
