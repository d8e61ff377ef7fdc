#pragma once

#include "remote/RemoteTaskObject.h"

#include <QDateTime>
#include <QDir>
#include <QMap>

class ServerState;

/// The remote operations of the show server.
class ShowService
{
public:
    /// Only a digest of the \a password is kept.
    ShowService(ServerState& state, const QDir& site, QString email, const QString& password);

    /// Throws std::runtime_error, and changes nothing, for a call that is unknown, ill-formed or fails.
    QVariant invoke(const RemoteTaskObject& call);

    void setHallPictureDate(const QString& fileName, const QDateTime& date) { m_hallDates[fileName] = date; }

private:
    struct Operation;
    static const Operation& operationFor(const RemoteTaskObject& call);

    QVariant userLogin(const QVariantList& arguments);
    QVariant userInfo(const QVariantList& arguments);
    QVariant insertLogItems(const QVariantList& arguments);
    QVariant deviceChanges(const QVariantList& arguments);
    QVariant hallPictureDates(const QVariantList& arguments);

    ServerState& m_state;
    const QString m_hallFolder;
    const QString m_email;
    const QByteArray m_passwordDigest;
    QMap<QString, QDateTime> m_hallDates;
};
