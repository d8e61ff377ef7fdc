/*
 * Builds the server addresses of pictures and videos. The logo, speaker and feature functions
 * settle the file name, then leave it to pictureAddress() to put server, show and folder before
 * it.
 */
#include "pictures/PictureAddress.h"

#include "globals/AppConfig.h"
#include "globals/AppState.h"
#include "pictures/Downloader.h"

#include <QMap>

QUrl pictureAddress(const AppState& state, PictureFolder folder, const QString& fileName)
{
    static const QMap<PictureFolder, QString> folderNames{
        {PictureFolder::Images, "images"},
        {PictureFolder::Banners, "banners"},
        {PictureFolder::Halls, "v5resources/bgimages"},
        {PictureFolder::Logos, "logos"},
        {PictureFolder::Features, "showfeatures"},
        {PictureFolder::Sponsors, "sponsors"},
        {PictureFolder::Speakers, "speakers"},
    };
    // A file name may contain slashes itself, which the feature addresses rely on for their
    // subfolders.
    return QUrl(
        QStringList{state.myAppServer, "zel_shared", AppConfig::ShowID, folderNames[folder], fileName}.join(
            u'/'));
}

QString doubleDensityName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return QString(fileName).insert(dot < 0 ? fileName.size() : dot, "@2x");
}

QUrl logoAddress(const AppState& state, const QString& logo)
{
    return pictureAddress(state, PictureFolder::Logos, AppConfig::V7Show ? doubleDensityName(logo) : logo);
}

QUrl speakerPhotoAddress(const AppState& state, const QString& photo)
{
    const QUrl address(photo);
    return isWebAddress(address) ? address : pictureAddress(state, PictureFolder::Speakers, photo);
}

QUrl featurePictureAddress(const AppState& state, const QString& exhID, const QString& mediaFile)
{
    // The slash is exempt, so the one between exhibitor and file survives: "12/a b.png" becomes
    // "12/a%20b.png".
    const QByteArray reserved = ";/?:@&=+$,#!*'()";
    return pictureAddress(state, PictureFolder::Features,
                          QUrl::toPercentEncoding(exhID + '/' + mediaFile, reserved));
}

QUrl featureVideoAddress(const AppState& state, const QString& exhID, const QString& mediaFile)
{
    return pictureAddress(state, PictureFolder::Features, exhID + '/' + mediaFile);
}
