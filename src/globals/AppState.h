#pragma once

#include <QString>

/// The state that the root screen sets up and the whole guide reads.
struct AppState
{
    /// The short and the long side of the stage, in pixels.
    int stageWidth = 0;
    int stageHeight = 0;
    /// The factor from design sizes to pixels.
    double scale = 1;

    /// The signed-in visitor's registration identifier; empty while nobody is signed in.
    QString myRegID;
    QString myDeviceID;
    /// The show server's root address, without a trailing slash.
    QString myAppServer;
    /// The server's share directory for the show's files.
    QString myAppDir;
    /// The sign-in help page and the online document viewer: on a staging package, those of the build's
    /// staging server are on the server that the guide talks to.
    QString loginHelpURL;
    QString docViewerURL;

    /// A picture load that the banner strip or a card started is under way.
    bool isLoadingQueue = false;

    bool isSignedIn() const { return !myRegID.isEmpty(); }
};
