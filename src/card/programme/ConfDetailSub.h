#pragma once

#include "card/common/DetailCard.h"
#include "card/programme/SponsorList.h"
#include "renderer/ListedRow.h"

/// The sub card that shows one session, keeps it in the planner and leads to all that belongs to it.
class ConfDetailSub : public DetailCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(ListedRow session READ session NOTIFY phaseChanged)
    Q_PROPERTY(QString date READ date NOTIFY phaseChanged)
    Q_PROPERTY(QString locationLabel MEMBER m_locationLabel NOTIFY phaseChanged)
    Q_PROPERTY(bool allowsAdd READ allowsAdd NOTIFY phaseChanged)
    Q_PROPERTY(bool hasSurvey READ hasSurvey NOTIFY phaseChanged)
    Q_PROPERTY(SponsorList* sponsors READ sponsors CONSTANT)
    Q_PROPERTY(RowListModel* speakers READ speakers CONSTANT)
    Q_PROPERTY(RowListModel* handouts READ handouts CONSTANT)
    Q_PROPERTY(bool isSaved MEMBER m_isSaved NOTIFY savedChanged)
    Q_PROPERTY(QString plannerLabel READ plannerLabel NOTIFY savedChanged)

public:
    /// \a title may hold HTML.
    ConfDetailSub(const QString& title, QString scheduleID, Services& services);

    ListedRow session() const { return {m_session}; }
    QString date() const;
    bool allowsAdd() const { return m_session.flag("AllowAdd"); }
    bool hasSurvey() const { return m_session.flag("HasSurvey") || m_session.isFilled("SurveyLink"); }
    SponsorList* sponsors() { return &m_sponsors; }
    RowListModel* speakers() { return &m_speakers; }
    RowListModel* handouts() { return &m_handouts; }
    QString plannerLabel() const;

    Q_INVOKABLE void plannerStarTapped();
    Q_INVOKABLE void plannerButtonTapped();
    Q_INVOKABLE void locationSelected();
    Q_INVOKABLE void speakerSelected(int index);
    Q_INVOKABLE void handoutSelected(int index);
    Q_INVOKABLE void surveySelected();

    void initComplete() override;

signals:
    void savedChanged();

private:
    bool hasSession() const { return !m_session.keys().isEmpty(); }
    void sessionHandler(const Rows& sessions);
    void loadLinks();
    void checkLocation();

    void togglePlanner(const QString& signInTitle);
    void setSaved(bool isSaved);
    void openWebPage(const QString& title, const QString& address);

    QString m_title;
    QString m_scheduleID;
    Row m_session;
    SponsorList m_sponsors;
    RowListModel m_speakers;
    RowListModel m_handouts;
    /// Empty unless the location is drawn on a floor plan.
    QString m_locationLabel;
    bool m_isSaved = false;
};

/// The address of an outside survey page that tells it the session and the visitor.
QString surveyAddress(const QString& link, const QString& scheduleID, const QString& regID);
