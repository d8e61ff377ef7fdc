/*
 * Drives the planner page through its phases and feeds its two lists, the saved exhibitors and the
 * events of the picked day. updateData() is the entry point: it goes back to the exhibitors tab,
 * settles the phase from the sign-in state and reads the exhibitors. Events are read only while
 * the calendar tab is open, through readEvents(), which the day picker, tab changes, planner
 * writes and closed details all use. Cards opened from a row come back through one of two ways, a
 * fresh read of the events or a full start over.
 */
#include "card/planner/VeltoMain.h"

#include "card/base/Routes.h"
#include "card/common/LoginPop.h"
#include "card/common/SignInFlow.h"
#include "card/planner/PersonalEventDetail.h"
#include "card/planner/PersonalEventPop.h"
#include "card/planner/PlannerRows.h"
#include "card/planner/ProfilePop.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "platform/Platform.h"
#include "sync/SyncProcess.h"

VeltoMain::VeltoMain(const DeckPage& page, Services& services)
    : BaseMainCard(page, services)
    , m_sort(Choice::among({"Sort: A-Z", "Sort: Booth Number"}))
    , m_day(Choice::showDays(AppConfig::DateOptions.first().sessionDateStr))
{
    // Sorting works on the rows kept from the last answer, so a new order needs no database read.
    connect(&m_sort, &Choice::currentIndexChanged, this, [this] { m_exhibitors.reset(sortedExhibitors()); });
    // Another day is another list, so it is shown from its top, while the other callers of
    // readEvents() keep the scroll position.
    connect(&m_day, &Choice::currentIndexChanged, this, [this] { readEvents(&RowListModel::reset); });

    // The server can accept a change after the card that asked for it has been closed.
    for (const EventType written :
         {DBModel::ADD_PERSONAL_EVENT, DBModel::UPDATE_PERSONAL_EVENT, DBModel::REMOVE_PERSONAL_EVENT})
        model().addEventListener(written, this, [this](const Rows&) { readEvents(); });
}

QString VeltoMain::introduction() const
{
    return "The " + AppConfig::plannerLanguage
           + " helps you create your list of must-see exhibitors, mark who you visit, and organize your "
             "conferences and appointments all in one place.";
}

void VeltoMain::setTab(Tab tab)
{
    if (std::exchange(m_tab, tab) == tab)
        return;
    // Emptied first, so that the calendar does not show rows of an earlier visit while the new
    // ones are read. On the exhibitors tab readEvents() returns at once and the list stays empty.
    m_events.reset();
    readEvents();
    emit tabChanged();
}

void VeltoMain::signIn()
{
    // The deck shows the card again when the synchronisation has ended.
    SignInFlow::start(*this,
                      {.title = LoginPop::SpacedTitle, .signedIn = [this] { setPhase(Phase::Empty); }});
}

void VeltoMain::showAccount()
{
    open(std::make_unique<ProfilePop>("Account Details", services()));
}

void VeltoMain::addPersonalEvent()
{
    openAndStartOver(std::make_unique<PersonalEventPop>("Add Personal Event", QString(), services()));
}

void VeltoMain::exhibitorSelected(int index)
{
    const Row& exhibitor = m_exhibitors.at(index);
    openAndStartOver(routes().exhibitorDetail(exhibitor.text("exhname"), exhibitor.text("ExhID")));
}

void VeltoMain::eventSelected(int index)
{
    const Row& entry = m_events.at(index);
    const QString type = entry.text("eventtype");
    const QString title = entry.text("[subject]");
    const QString id = entry.text("eventid");
    const Opening backToCalendar{.leaving = [this] { readEvents(); }};

    // The kind of entry decides the card; an entry of another type opens nothing. Sessions and
    // personal events come back to the calendar, whereas an appointment leads to its exhibitor and
    // then starts over.
    if (type == "session")
        open(routes().sessionDetail(title, id), backToCalendar);
    else if (type == "event")
        open(std::make_unique<PersonalEventDetail>(title, id, services()), backToCalendar);
    else if (type == "schedule")
        openAppointment(id);
}

void VeltoMain::showContent()
{
    BaseMainCard::showContent();
    // An empty or non-numeric ID converts to 0, so such a view is not tracked.
    if (state().myRegID.toDouble() > 0)
        services().track("View Velto Planner", state().myRegID);
}

void VeltoMain::updateData()
{
    setTab(Tab::Exhibitors);
    if (!state().isSignedIn()) {
        setPhase(Utility::getSyncProcess()->isSyncing() ? Phase::Syncing : Phase::SignedOut);
        return;
    }
    // A list that is already shown stays in place during the new read; coming from another phase,
    // the page is Empty until the answer is there.
    if (m_phase != Phase::SignedIn)
        setPhase(Phase::Empty);
    model().getExhAgenda().then(this, [this](const Rows& exhibitors) {
        m_savedExhibitors = exhibitors;
        m_exhibitors.reload(sortedExhibitors());
        setPhase(Phase::SignedIn);
    });
}

Rows VeltoMain::sortedExhibitors() const
{
    // The picked position is cast to the enum, so the texts given to m_sort in the constructor
    // must stand in the order of ExhibitorSort.
    return exhibitorRows(m_savedExhibitors, static_cast<ExhibitorSort>(m_sort.currentIndex()));
}

void VeltoMain::readEvents(void (RowListModel::*show)(Rows))
{
    if (m_tab != Tab::Calendar)
        return;
    model().getUserEvents(m_day.value()).then(this, [this, show](const Rows& entries) {
        (m_events.*show)(calendarRows(entries));
    });
}

void VeltoMain::openAppointment(const QString& meetingID)
{
    model().getUserApptDetails(state().myRegID, meetingID).then(this, [this](const Rows& appointments) {
        // The calendar row can outlive its appointment; the events are then read again to bring
        // the list up to date.
        if (appointments.isEmpty()) {
            services().platform.dialogs.tell("Appointment", "This appointment is no longer available.");
            readEvents();
            return;
        }
        const Row& found = appointments.first();
        openAndStartOver(
            routes().exhibitorDetail(found.text("ExhName"), found.text("ExhID"),
                                     Appointment{found.text("StartTime"), found.text("EndTime")}));
    });
}

void VeltoMain::openAndStartOver(std::unique_ptr<BaseMainCard> card)
{
    open(std::move(card), {.leaving = [this] { updateData(); }});
}

void VeltoMain::setPhase(Phase phase)
{
    if (std::exchange(m_phase, phase) != phase)
        emit phaseChanged();
}
