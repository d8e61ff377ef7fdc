#pragma once

#include "models/Row.h"
#include "pictures/BannerLoader.h"

#include <QtQml/qqmlregistration.h>

struct Services;

/// The advertisement of one exhibitor at the foot of a sub card.
class CardBanner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY pictureChanged)

public:
    explicit CardBanner(Services& services);

    /// Takes the banner away and loads that of the first of \a banners. False if that names no picture.
    bool show(const Rows& banners);
    void clear() { show({}); }

    const Row& row() const { return m_row; }
    /// Records a touch: \a value and \a altValue name the fields that go into the activity log.
    void logClick(QAnyStringView value, QAnyStringView altValue) const;

signals:
    void pictureChanged();

private:
    void setPicture(const QImage& picture);

    Services& m_services;
    BannerLoader m_loader;
    Interest m_loading;
    Row m_row;
    QImage m_picture;
};
