#pragma once

#include "platform/VideoPlayer.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QTemporaryFile;

/// Plays videos over the whole window. Escape closes it.
///
/// A video is fetched before it plays, because Qt Multimedia opens a web address on the UI thread, where a
/// server that stalls would freeze the guide.
class DesktopVideoPlayer : public QObject, public VideoPlayer
{
    Q_OBJECT

public:
    DesktopVideoPlayer(QQuickWindow& window, QQmlEngine& engine, double dpi);
    ~DesktopVideoPlayer() override;

    bool isSupported() const override { return true; }
    void play(const QUrl& address) override;

private slots:
    void close();

private:
    void fetch(const QUrl& address);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickWindow& m_window;
    QQmlEngine& m_engine;
    double m_dpi;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<QNetworkReply> m_reply;
    std::unique_ptr<QQuickItem> m_view;
};
