/*
 * Stamps analytics events and log rows with the current time and passes them on. The log is
 * written unconditionally, while analytics and push are first asked whether they are supported.
 */
#include "card/base/Services.h"

#include "globals/AppConfig.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "platform/Platform.h"
#include "sync/LogProcess.h"

void Services::track(const QString& action, const QString& label) const
{
    if (platform.analytics.isSupported())
        platform.analytics.trackEvent({AppConfig::ShowID, action, label, Utility::getNowDateStr()});
}

void Services::logActivity(const QString& action, const QString& value, const QString& altValue) const
{
    Utility::getLogProcess()->insertLogItem(action, value, altValue, Utility::getNowDateStr());
}

void Services::setPushTags() const
{
    // If notifications are unavailable the tags are dropped, not kept for later.
    if (platform.push.isSupported() && platform.push.areNotificationsAvailable())
        platform.push.setTags({{"userRegID", state.myRegID}, {"userDeviceID", state.myDeviceID}});
}
