#pragma once

#include "pictures/Downloader.h"
#include "pictures/WorkerMessages.h"

#include <QObject>

/// Loads and decodes assets on the background worker's thread.
class WorkerAssetLoader : public QObject
{
public:
    using Callback = std::function<void(const AssetResult&)>;

    explicit WorkerAssetLoader(QObject* parent = nullptr);

    void init(Callback onResult, const WorkerConfiguration& configuration);
    void loadAsset(const QString& address);

    /// Pictures are held back while the application is deactivated, and then answered newest first.
    void setDeactivated(bool isDeactivated);

private:
    void complete(const QString& address, const Download& download);

    Callback m_onResult;
    WorkerConfiguration m_configuration;
    Downloader m_downloader{this};
    bool m_isDeactivated = false;
    QList<AssetResult> m_deactivatedLoaders;
};

/// The lower-case extension that \a address ends in, or else the one that an audio or image type stands for.
QString assetExtension(const QString& address, const QString& contentType);
