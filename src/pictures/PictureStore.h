#pragma once

#include "globals/Request.h"
#include "pictures/Downloader.h"

#include <QDir>
#include <QObject>
#include <QUrl>

#include <map>
#include <tuple>

/// The pictures in the application's storage. Each file appears whole or not at all, written off the UI
/// thread. One store serves the whole guide, so that a picture crosses the network once, whoever asks for it.
///
/// Names come from show data: one that would leave the folder, or is the database's, is never stored.
class PictureStore : public QObject
{
public:
    enum class IfStored { Keep, Replace };

    explicit PictureStore(const QDir& storage, QObject* parent = nullptr);

    bool contains(const QString& fileName) const;
    /// The address of the file, stored or not; empty for an unsafe name, and so a picture that fails to load.
    QUrl addressOf(const QString& fileName) const;

    /// Downloads a picture and stores it, re-encoded by its name. Answers whether that worked. A picture
    /// that is kept is not downloaded again, and one on its way is not asked for twice.
    Request<bool> fetch(const QUrl& source, const QString& fileName, IfStored ifStored = IfStored::Keep);

    /// Copies the package's hall pictures that storage lacks, unless an earlier start has done so.
    /// Like the next, answers whether every copy worked.
    Request<bool> copyPackagedHalls(const QDir& package);
    /// Copies every file of the package's "images" folder, in place of any stored one.
    Request<bool> copyPackagedImages(const QDir& package);

private:
    QString pathOf(const QString& fileName) const;
    Request<bool> copy(const QDir& folder, const QStringList& fileNames, IfStored ifStored);

    const QDir m_storage;
    Downloader m_downloader;
    std::map<std::tuple<QUrl, QString, IfStored>, Request<bool>> m_fetching;
};

bool isSafePictureName(const QString& fileName);
