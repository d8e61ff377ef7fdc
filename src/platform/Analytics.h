#pragma once

#include <QString>

struct AnalyticsEvent
{
    QString category;
    QString action;
    QString label;
    QString time;
};

/// The analytics service. Hits are dropped until a tracker has been created.
class Analytics
{
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;

    virtual void createTracker(const QString& trackingId) = 0;
    virtual void trackScreenView(const QString& screenName) = 0;
    virtual void trackEvent(const AnalyticsEvent& event) = 0;
    virtual void sendPendingHits() = 0;
};
