#pragma once

#include <QUrl>

/// Tells whether it is worth trying to reach a server.
class Reachability
{
public:
    virtual ~Reachability() = default;

    virtual bool isSupported() const = 0;
    virtual bool isReachable(const QUrl& server) const = 0;
};
