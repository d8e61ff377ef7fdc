#pragma once

#include "platform/Analytics.h"

#include <QFile>
#include <QJsonObject>

/// Analytics without a vendor: each hit is appended to a file as one line of JSON.
class DesktopAnalytics : public Analytics
{
public:
    explicit DesktopAnalytics(const QString& path);

    bool isSupported() const override { return true; }
    void createTracker(const QString& trackingId) override;
    void trackScreenView(const QString& screenName) override;
    void trackEvent(const AnalyticsEvent& event) override;
    void sendPendingHits() override;

private:
    void append(QJsonObject hit);

    QFile m_file;
    QString m_trackingId;
};
