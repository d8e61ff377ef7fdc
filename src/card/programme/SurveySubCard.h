#pragma once

#include "card/base/BaseMainCard.h"
#include "card/programme/SurveyForm.h"
#include "globals/Request.h"

struct RemotingEvent;

/// The sub card on which a visitor answers a session's survey. The answers are stored on the device only
/// once the server has them all.
class SurveySubCard : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(SurveyForm* form READ form CONSTANT)
    Q_PROPERTY(bool canSubmit MEMBER m_canSubmit NOTIFY canSubmitChanged)

public:
    static inline const QString Title = "Session Survey";

    SurveySubCard(QString scheduleID, Services& services);

    SurveyForm* form() { return &m_form; }
    Q_INVOKABLE void submit();

    void initComplete() override;
    void leave() override { m_replies.drop(); }

signals:
    void canSubmitChanged();

private:
    /// What one tap on Submit sent, and what has come of it.
    struct Submission
    {
        Rows answers;
        qsizetype settled = 0;
        bool hasFailed = false;
    };

    void replyHandler(const RemotingEvent& reply);
    void setCanSubmit(bool canSubmit);

    QString m_scheduleID;
    SurveyForm m_form;
    Submission m_submission;
    Interest m_replies;
    bool m_canSubmit = true;
};
