#pragma once

#include <QDir>
#include <QString>

class MyAssetManager;

/// Which of the packaged pictures a screen starts with.

/// The folder name of the card backgrounds and the help overlay that suit a stage of this height.
QString sizeClass(int stageHeight);

/// Enqueues the two atlases, the default banner, the card backgrounds and the help overlay.
void enqueueStartupTextures(MyAssetManager& assets, const QDir& package, int stageHeight);

/// The path of the splash picture.
QString splashPicture(const QDir& package, bool isIOS, int stageHeight);
