#pragma once

#include "models/Row.h"
#include "pictures/Downloader.h"

#include <QtQml/qqmlregistration.h>

struct Services;

/// An exhibitor's show features, of which one is on show: a picture or a video, with a title and a text.
class ExhDetailFeatures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exhibitor's card")
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(bool isPending MEMBER m_isPending NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(int buttonCount READ buttonCount NOTIFY changed)
    Q_PROPERTY(int currFeatureIndex MEMBER m_currFeatureIndex NOTIFY changed)
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    enum class Phase { Unused, Loading, Empty, Shown, Failed };
    Q_ENUM(Phase)

    ExhDetailFeatures(QString exhID, Services& services);

    /// Reads the features and shows the first.
    void load();

    /// What the grey area says while no feature is on show.
    QString status() const;
    int buttonCount() const { return m_featureList.size() > 1 ? int(m_featureList.size()) : 0; }
    bool isVideo() const;
    QString title() const { return current().text("FeatureTitle"); }
    QString text() const;

    Q_INVOKABLE void thumbButtonHandler(int index);
    Q_INVOKABLE void videoThumbHandler();

signals:
    void changed();

private:
    Row current() const { return m_featureList.value(m_currFeatureIndex); }
    void loadFeature(int index);
    void setPhase(Phase phase);

    QString m_exhID;
    Services& m_services;
    Rows m_featureList;
    int m_currFeatureIndex = 0;
    Phase m_phase = Phase::Unused;
    /// The panel has no height to tell yet, so what stands below it waits.
    bool m_isPending = false;
    QImage m_picture;
    Downloader m_downloader;
    Interest m_loading;
};
