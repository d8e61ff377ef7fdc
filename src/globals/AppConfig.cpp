/*
 * Holds the settings that are fixed at build time, tells a production package by its database file
 * and moves staging addresses to another server.
 */
#include "globals/AppConfig.h"

namespace AppConfig {

const QString OneSignalId = GUIDE_ONESIGNAL_ID;
const QString GCMProjectNumber = GUIDE_GCM_PROJECT_NUMBER;
const QString GATrackingID = GUIDE_GA_TRACKING_ID;
const QString productionServerURL = GUIDE_PRODUCTION_SERVER_URL;
const QString stagingServerURL = GUIDE_STAGING_SERVER_URL;
const QString loginHelpURL = GUIDE_LOGIN_HELP_URL;
const QString docViewerURL = GUIDE_DOC_VIEWER_URL;

bool isProduction(const QDir& package)
{
    return package.exists(productionDatabase);
}

QString onStagingServer(const QString& address, const QString& server)
{
    // The slash keeps a longer host name that merely begins like the staging server from matching.
    const QString root = stagingServerURL + '/';
    return address.startsWith(root) ? server + '/' + address.sliced(root.size()) : address;
}

} // namespace AppConfig
