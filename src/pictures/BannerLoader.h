#pragma once

#include "globals/Request.h"

#include <QImage>
#include <QObject>

class MyAssetManager;
class PictureStore;
struct AppState;

/// Brings banner pictures into an asset manager: from storage, and the first time from the server.
class BannerLoader : public QObject
{
public:
    BannerLoader(MyAssetManager& assets, const AppState& state, PictureStore& store);

    /// Answers with the banner's texture, at once if it is loaded already; with a null picture if it fails.
    Request<QImage> loadBanner(const QString& imageName);

private:
    void loadStored(const QString& imageName, const Responder<QImage>& responder);

    MyAssetManager& m_assets;
    const AppState& m_state;
    PictureStore& m_store;
};
