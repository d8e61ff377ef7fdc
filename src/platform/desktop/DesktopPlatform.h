#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopStage.h"
#include "platform/desktop/DesktopVideoPlayer.h"
#include "platform/desktop/MouseFingers.h"

/// The desktop port: every device service, around one window of a fixed size.
class DesktopPlatform
{
public:
    /// The two folders of \a options must be named, and exist.
    DesktopPlatform(const DesktopOptions& options, QQuickWindow& window, QQmlEngine& engine,
                    bool simulatesMultitouch);

    Platform& platform() { return m_platform; }

private:
    QSize m_screen;
    QDir m_ownFolder;
    DesktopDevice m_device;
    DesktopFiles m_files;
    DesktopStage m_stage;
    MouseFingers m_fingers;
    DesktopDialogs m_dialogs;
    DesktopReachability m_reachability;
    DesktopPush m_push;
    DesktopAnalytics m_analytics;
    DesktopVideoPlayer m_video;
    Platform m_platform{m_device, m_files, m_stage, m_dialogs, m_reachability, m_push, m_analytics, m_video};
};
