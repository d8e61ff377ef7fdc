#pragma once

#include "globals/Request.h"
#include "pictures/Downloader.h"
#include "pictures/HeldPicture.h"
#include "pictures/TextureAtlas.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>

class WorkerLink;

/// Loads pictures and texture atlases away from the UI thread, and holds their textures by name.
class MyAssetManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Adds a file or web address to the next load. Its texture is called \a name, or else by its file name
    /// without the extension. A local ".xml" file describes an atlas, whose sheet is the enqueued picture of
    /// the same name. A file's picture is scaled down to a given \a maxWidth.
    void enqueue(const QUrl& address, const QString& name = {}, int maxWidth = 0);
    /// For a large packaged picture: the load only checks the file, which is decoded when it is drawn.
    void enqueueOnDemand(const QString& path);

    /// Loads what was enqueued since the last call, all at once and beside any load still under way.
    /// Answers with the paths and addresses that could not be loaded.
    Request<QStringList> loadQueue();

    /// The texture of that name, or a null picture. The look-ups are safe on any thread.
    QImage getTexture(const QString& name) const { return find(name).image(); }
    bool hasTexture(const QString& name) const { return !find(name).size().isEmpty(); }
    HeldPicture find(const QString& name) const;

    void addTexture(const QString& name, const QImage& texture) { hold(name, HeldPicture(texture)); }
    void removeTexture(const QString& name);

    /// While the application is deactivated, finished loads are held back.
    void setDeactivated(bool isDeactivated);

    /// Loads go to \a worker whenever it is ready for them. It must outlive its use here.
    void setWorker(WorkerLink* worker) { m_worker = worker; }

signals:
    /// There is a texture of this name now, perhaps in place of an older one.
    void textureAdded(const QString& name);

private:
    struct Asset
    {
        QString name;
        QUrl picture;
        /// The atlas description, if the picture is a sheet of textures.
        QUrl description;
        int maxWidth = 0;
        bool isOnDemand = false;
    };

    using Done = std::function<void(const QUrl& failed)>;

    Asset& queued(const QUrl& address, const QString& name);
    void load(const Asset& asset, const Done& done);
    void check(const Asset& asset, const Done& done);
    Request<QImage> loadRawAsset(const QUrl& address, int maxWidth);
    void hold(const QString& name, const HeldPicture& texture);
    void whenActive(std::function<void()> step);

    QList<Asset> m_queue;
    Downloader m_downloader;
    QHash<QUrl, Request<QImage>> m_downloads;
    WorkerLink* m_worker = nullptr;
    bool m_isDeactivated = false;
    std::vector<std::function<void()>> m_heldSteps;

    mutable QMutex m_texturesMutex;
    QHash<QString, HeldPicture> m_textures;
};

/// The name by which the picture of a show-data file name is looked up: the part before its first dot.
QString textureName(const QString& fileName);
