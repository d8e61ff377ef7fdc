#pragma once

#include "models/Row.h"
#include "pictures/BannerLoader.h"
#include "pictures/MyAssetManager.h"

#include <QtQml/qqmlregistration.h>

struct Services;

/// What a touched banner stands for. A value that the show lacks is the text "null".
struct BannerClickData
{
    QString exhid;
    QString exhname;
    QString bannerid;
    QString bannerhref;

    bool hasLink() const { return !bannerhref.isEmpty() && bannerhref != "null"; }
};

/// The advertisements under the deck: loads their pictures, and knows which one is on show.
class BannerManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(QImage picture READ picture NOTIFY changed)
    Q_PROPERTY(bool rotates READ rotates NOTIFY changed)

public:
    /// Lowers the shared loading flag when every banner has had its turn to load.
    explicit BannerManager(Services& services);

    QImage picture() const;
    bool rotates() const { return m_pictures.size() > 1; }
    /// Whether every banner has had its turn to load.
    bool isComplete() const { return m_isComplete; }

    Q_INVOKABLE void showNext();
    Q_INVOKABLE void touch();

signals:
    void changed();
    void bannerClick(const BannerClickData& banner);

private:
    void bannersRead(const Rows& banners);
    void loadInTurn(QList<qsizetype> indexes);
    void addPicture(qsizetype index, const QImage& picture);

    Services& m_services;
    MyAssetManager m_assets;
    BannerLoader m_loader;
    Rows m_banners;
    /// By the index of their banner; one that could not be loaded is left out.
    QMap<qsizetype, QImage> m_pictures;
    qsizetype m_shown = -1;
    bool m_isComplete = false;
};
