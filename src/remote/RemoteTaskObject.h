#pragma once

#include <QString>
#include <QVariantList>

/// One remote call: the operation's name and its arguments in the order of sending.
struct RemoteTaskObject
{
    QString service;
    QVariantList params;

    bool operator==(const RemoteTaskObject&) const = default;
};
