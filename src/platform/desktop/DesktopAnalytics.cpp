/*
 * Writes hits to a file that is opened only by createTracker(), so that append() can tell from the
 * closed file that there is no tracker yet.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include <QJsonDocument>

DesktopAnalytics::DesktopAnalytics(const QString& path)
    : m_file(path)
{}

void DesktopAnalytics::createTracker(const QString& trackingId)
{
    m_trackingId = trackingId;
    // Appending keeps the hits of earlier runs. If the file cannot be opened, hits go on being
    // dropped.
    m_file.open(QIODevice::Append);
}

void DesktopAnalytics::trackScreenView(const QString& screenName)
{
    append({{"screen", screenName}});
}

void DesktopAnalytics::trackEvent(const AnalyticsEvent& event)
{
    append({{"category", event.category},
            {"action", event.action},
            {"label", event.label},
            {"time", event.time}});
}

void DesktopAnalytics::sendPendingHits()
{
    if (m_file.isOpen())
        m_file.flush();
}

void DesktopAnalytics::append(QJsonObject hit)
{
    if (!m_file.isOpen())
        return;
    hit.insert("tracker", m_trackingId);
    // Compact JSON contains no line breaks, so each hit stays on one line.
    m_file.write(QJsonDocument(hit).toJson(QJsonDocument::Compact) + '\n');
    sendPendingHits();
}
