#pragma once

#include <QString>
#include <QUrl>

struct AppState;

/// Where the show server keeps the pictures that the show data names.

enum class PictureFolder { Images, Banners, Halls, Logos, Features, Sponsors, Speakers };

QUrl pictureAddress(const AppState& state, PictureFolder folder, const QString& fileName);

/// \a fileName with "@2x" before its last dot, or at its end if it has none.
QString doubleDensityName(const QString& fileName);

/// An exhibitor's logo, under its "@2x" name if the show has those.
QUrl logoAddress(const AppState& state, const QString& logo);

/// A speaker's photo, which the data may also give as a full web address.
QUrl speakerPhotoAddress(const AppState& state, const QString& photo);

/// The media of a show feature. Only a picture's address is escaped.
QUrl featurePictureAddress(const AppState& state, const QString& exhID, const QString& mediaFile);
QUrl featureVideoAddress(const AppState& state, const QString& exhID, const QString& mediaFile);
