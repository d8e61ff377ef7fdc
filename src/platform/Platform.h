#pragma once

#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Push.h"
#include "platform/Reachability.h"
#include "platform/Stage.h"
#include "platform/VideoPlayer.h"

/// Every device service, as one port of the guide provides them.
struct Platform
{
    Device& device;
    Files& files;
    Stage& stage;
    Dialogs& dialogs;
    Reachability& reachability;
    Push& push;
    Analytics& analytics;
    VideoPlayer& video;
};
