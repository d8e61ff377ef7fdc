#pragma once

#include <QUrl>

/// The device's own player, which covers the guide until the visitor closes it.
class VideoPlayer
{
public:
    virtual ~VideoPlayer() = default;

    virtual bool isSupported() const = 0;
    /// Plays the video at a web address. If it cannot, the player itself tells the visitor.
    virtual void play(const QUrl& address) = 0;
};
