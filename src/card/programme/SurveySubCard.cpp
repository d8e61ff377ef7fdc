/*
 * Loads a session's survey questions into the form and sends the answers to the server. Submitting
 * resets a shared count, and replyHandler settles the outcome once as many replies are in as there
 * were answers.
 */
#include "card/programme/SurveySubCard.h"

#include "card/common/OutcomeDialogs.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

SurveySubCard::SurveySubCard(QString scheduleID, Services& services)
    : BaseMainCard({.title = Title, .bgColor = White}, services)
    , m_scheduleID(std::move(scheduleID))
{}

void SurveySubCard::submit()
{
    const Rows answers = m_form.answers(m_scheduleID);
    if (!m_canSubmit || answers.isEmpty())
        return;

    // Blocks a second tap while replies are awaited. replyHandler lifts this after a failure, but
    // not after a success.
    setCanSubmit(false);
    m_submission = {.answers = answers};
    const QObject* owner = m_replies.renew();
    for (const RemotingQueue::Call& call : remote().SubmitSurveyAnswers(answers))
        call.then(owner, std::bind_front(&SurveySubCard::replyHandler, this));
}

void SurveySubCard::initComplete()
{
    model()
        .getSessionSurveyQuestions(m_scheduleID)
        .then(this, std::bind_front(&SurveyForm::setQuestions, &m_form));
}

void SurveySubCard::replyHandler(const RemotingEvent& reply)
{
    if (reply.isError()) {
        m_submission.hasFailed = true;
        tellConnectionError(services());
    }
    if (++m_submission.settled < m_submission.answers.size())
        return;
    // With three answers and one error, the third reply ends here: nothing is stored, and the next
    // tap sends the whole set again.
    if (m_submission.hasFailed) {
        setCanSubmit(true);
        return;
    }

    model().insertSurveyAnswers(m_submission.answers);
    tellSuccess("Your survey has been submitted. Thank you for your time.", services(), this,
                [this] { emit backBtnPressed(); });
}

void SurveySubCard::setCanSubmit(bool canSubmit)
{
    m_canSubmit = canSubmit;
    emit canSubmitChanged();
}
