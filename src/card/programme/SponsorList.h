#pragma once

#include "pictures/Downloader.h"
#include "renderer/RowListModel.h"

struct AppState;

/// A session's sponsors: those with a logo first, or all by name alone if one logo cannot be had.
class SponsorList : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    explicit SponsorList(const AppState& state);

    /// Fetches the logos one after another, lists \a sponsors, and then raises loaded().
    void load(Rows sponsors);
    /// A null picture for a sponsor that is listed by name alone.
    Q_INVOKABLE QImage logoAt(int index) const { return m_logos.value(index); }

signals:
    void loaded();

private:
    void loadNextLogo();
    void logoHandler(const QImage& logo);
    void finish(Rows sponsors);

    const AppState& m_state;
    /// In the order of the answer, and with those that have a logo moved to the front.
    Rows m_sponsors;
    Rows m_logosFirst;
    QList<QImage> m_logos;
    Downloader m_downloader;
};
