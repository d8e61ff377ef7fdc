/*
 * Gathers all that belongs to one session in a chain of reads and shows the card at its end.
 * initComplete() asks for the session, sessionHandler() passes its sponsors to the sponsor list,
 * whose loaded() signal starts loadLinks(), and the answer with the handouts leads to
 * checkLocation(), which sets the Shown phase. An unknown session ends the chain early as Missing.
 * Planner taps run beside this chain and end in setSaved(), at once or after a sign-in.
 */
#include "card/programme/ConfDetailSub.h"

#include "card/common/LoginPop.h"
#include "card/common/SignInFlow.h"
#include "card/common/WebviewSub.h"
#include "card/programme/SpeakerDetailSub.h"
#include "card/programme/SurveySubCard.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "platform/Platform.h"
#include "sync/PlannerWrites.h"
#include "theme/SafeHtml.h"

// The card's heading gets the plain text, while m_title keeps the title as it was passed, for the
// tracking in initComplete().
ConfDetailSub::ConfDetailSub(const QString& title, QString scheduleID, Services& services)
    : DetailCard(plainText(title), services)
    , m_title(title)
    , m_scheduleID(std::move(scheduleID))
    , m_sponsors(services.state)
{
    connect(&m_sponsors, &SponsorList::loaded, this, &ConfDetailSub::loadLinks);
}

QString ConfDetailSub::date() const
{
    if (!m_session.isFilled("sessiondate"))
        return {};
    return Utility::createFullDateStr(m_session.text("sessiondate"), m_session.text("StartTime"),
                                      m_session.text("EndTime"));
}

QString ConfDetailSub::plannerLabel() const
{
    return (m_isSaved ? "Remove from " : "Add to ") + AppConfig::plannerLanguage;
}

void ConfDetailSub::plannerStarTapped()
{
    togglePlanner(AppConfig::loginCardTitle);
}

void ConfDetailSub::plannerButtonTapped()
{
    togglePlanner(LoginPop::SpacedTitle);
}

void ConfDetailSub::locationSelected()
{
    openFloorPlan(m_session.text("HallID"), m_session.text("sessionlocation"));
}

void ConfDetailSub::speakerSelected(int index)
{
    const Row& speaker = m_speakers.at(index);
    open(std::make_unique<SpeakerDetailSub>(speaker.text("speakername"), speaker.text("SpeakerID"),
                                            services()));
}

void ConfDetailSub::handoutSelected(int index)
{
    openWebPage(m_handouts.text(index, "HandoutName"), m_handouts.text(index, "HandoutURL"));
}

void ConfDetailSub::surveySelected()
{
    const QString& regID = state().myRegID;
    // An outside survey link takes precedence over the built-in survey, and the check for an
    // earlier submission is made only for the latter.
    if (const QString link = m_session.text("SurveyLink"); !link.isEmpty()) {
        openWebPage(SurveySubCard::Title, surveyAddress(link, m_scheduleID, regID));
        return;
    }
    model().checkUserSurveySubmission(regID, m_scheduleID).then(this, [this](const Rows& answers) {
        if (answers.isEmpty())
            open(std::make_unique<SurveySubCard>(m_scheduleID, services()));
        else
            services().platform.dialogs.tell("Oops", "You have already completed this survey.");
    });
}

void ConfDetailSub::initComplete()
{
    model()
        .getConfDetailQuery(m_scheduleID)
        .then(this, std::bind_front(&ConfDetailSub::sessionHandler, this));
    services().logActivity("Session Selected", m_scheduleID);
    services().track("Session Selected", m_title + " - " + m_scheduleID);
}

void ConfDetailSub::sessionHandler(const Rows& sessions)
{
    if (sessions.isEmpty()) {
        setPhase(Phase::Missing);
        return;
    }
    m_session = sessions.first();
    // A filled RegID marks the session as saved, but it counts only while somebody is signed in.
    m_isSaved = state().isSignedIn() && m_session.isFilled("RegID");
    emit savedChanged();
    model().getSessionSponsor(m_scheduleID).then(this, std::bind_front(&SponsorList::load, &m_sponsors));
}

void ConfDetailSub::loadLinks()
{
    // The speakers fill their list whenever they arrive; only the handouts' answer carries the
    // chain on.
    model().getConfSpeakers(m_scheduleID).then(this, std::bind_front(&RowListModel::reset, &m_speakers));
    model().getConfHandouts(m_scheduleID).then(this, [this](const Rows& handouts) {
        m_handouts.reset(handouts);
        checkLocation();
    });
}

void ConfDetailSub::checkLocation()
{
    const QString location = m_session.text("sessionlocation");
    // Both the location and its hall are needed to look for a booth, so without either the card is
    // shown with no location label.
    if (location.isEmpty() || !m_session.isFilled("HallID")) {
        setPhase(Phase::Shown);
        return;
    }
    model()
        .checkConfLocation(location, m_session.text("HallID"))
        .then(this, [this, location](const Rows& booths) {
            // The label has to be set before the phase, because phaseChanged is also its notify
            // signal.
            if (!booths.isEmpty())
                m_locationLabel = "View Location: " + location;
            setPhase(Phase::Shown);
        });
}

void ConfDetailSub::togglePlanner(const QString& signInTitle)
{
    // The row has no keys until the session has been read, so an earlier tap does nothing.
    if (!hasSession())
        return;
    if (state().isSignedIn()) {
        setSaved(!m_isSaved);
        return;
    }
    // This saves instead of toggling, since a signed-out visitor was offered "Add to". Closing the
    // sign-in without signing in changes nothing.
    const auto saveIfSignedIn = [this] {
        if (state().isSignedIn())
            setSaved(true);
    };
    SignInFlow::start(*this, {.title = signInTitle, .closed = saveIfSignedIn});
}

void ConfDetailSub::setSaved(bool isSaved)
{
    // The flag and the label change before the write is handed over, so the button answers at
    // once.
    m_isSaved = isSaved;
    emit savedChanged();
    services().planner.setSessionSaved(m_scheduleID, isSaved);
}

void ConfDetailSub::openWebPage(const QString& title, const QString& address)
{
    open(std::make_unique<WebviewSub>(title, address, WebviewSub::Kind::Web, services()));
}

QString surveyAddress(const QString& link, const QString& scheduleID, const QString& regID)
{
    // A link that already has a query is extended: "page?id=5" becomes
    // "page?id=5&sessionID=12&regid=7", and plain "page" becomes "page?sessionID=12&regid=7".
    return link + (link.contains('?') ? '&' : '?') + "sessionID=" + scheduleID + "&regid=" + regID;
}
