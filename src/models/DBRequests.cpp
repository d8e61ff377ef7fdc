// The model's requests as one table: each names its event, its statement and its binds, and whether it is a
// read that lists, cards and searches wait for (askToRead, callToRead), which a synchronisation's changes
// never hold up. The writes, and the reads of the guide's own bookkeeping, which must see the writes asked
// for before them, keep their place in the order (ask, call).

#include "models/DBModel.h"

#include "globals/AppState.h"
#include "globals/Utility.h"
#include "platform/Platform.h"

namespace {

// Shared by getHallName and getDestHallName, which differ only in the event they raise. A column
// added here reaches the listeners of both.
constexpr char SelectHall[] =
    "SELECT HallID, display, HallScale, IconScale FROM Halls WHERE HallID = @HallID";

/// A text that is no number stays what it is, so that nothing is lost.
QVariant asNumber(const QString& text)
{
    // toLongLong reads base 10 and reports failure through the flag, not through the number, since
    // 0 is also a valid result. "42" becomes the integer 42, while "A42", "4.2", an empty text and
    // a number too large for 64 bits stay text.
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    return isNumber ? QVariant(number) : QVariant(text);
}

} // namespace

// Reads the state anew at each call, so a request carries the visitor who was signed in when it
// was made, even if it runs later. Methods that take a regID parameter leave that choice to their
// caller instead.
Bind DBModel::visitor() const
{
    return {"@RegID", m_state.myRegID};
}

// Bookkeeping

Request<Rows> DBModel::getAppDataSyncDate()
{
    // Asked in order and not on the reading connection: during a synchronisation the answer waits
    // for the transaction and shows the date as the changes left it.
    return ask(GET_SYNC_DATE, "SELECT AppDataSyncDate FROM MobileConfig");
}

// Keeps its place behind an earlier writeDeviceID, so an ID that was just written is the one read
// back.
Request<Rows> DBModel::getDeviceID()
{
    return ask(GET_DEVICE_ID, "SELECT DeviceID, Measuretype FROM MobileConfig");
}

Request<Rows> DBModel::writeDeviceID(const QString& deviceID)
{
    // There is no WHERE, so every row of MobileConfig takes the ID. If the table is empty nothing
    // is stored, and the request is answered with no rows just the same.
    return ask(NoEvent, "UPDATE MobileConfig SET DeviceID = @DeviceID", {{"@DeviceID", deviceID}});
}

Request<Rows> DBModel::insertActivityLog(const QString& userAction, const QString& actionValue,
                                         const QString& altValue, const QString& actionDate)
{
    // The caller supplies only the action, its two values and its date; show, device, system and
    // visitor are filled in here, as they stand when the request is made. Values are matched to
    // the statement by parameter name, so the order of the binds does not matter.
    return ask(INSERT_LOG_ITEM,
               "INSERT INTO ActivityLog (ShowID, DeviceID, UserAction, UserAgent, ActionValue, AltValue, "
               "RegID, ActionDate) VALUES (@ShowID, @DeviceID, @UserAction, @UserAgent, @ActionValue, "
               "@AltValue, @RegID, @ActionDate)",
               {{"@ShowID", AppConfig::ShowID},
                {"@DeviceID", m_state.myDeviceID},
                {"@UserAction", userAction},
                {"@UserAgent", m_platform.device.osDescription()},
                {"@ActionValue", actionValue},
                {"@AltValue", altValue},
                visitor(),
                {"@ActionDate", actionDate}});
}

Request<Rows> DBModel::getActivityLog()
{
    // All columns are needed, because deleteActivityLog finds an uploaded row again by comparing
    // every column it was given. With a column left out, rows that differ only there would look
    // alike to it.
    return ask(GET_LOG, "SELECT * FROM ActivityLog");
}

Request<Rows> DBModel::checkUserLogin()
{
    // In order behind the writes, so a registration requested just before is found. An empty
    // answer stands for no registered visitor.
    return ask(CHECK_LOGIN, "SELECT RegID FROM RegisteredUsers");
}

Request<Rows> DBModel::getRegisteredUser()
{
    // Served by the reading connection during a synchronisation, so a registration that still
    // waits behind the transaction does not show yet. checkUserLogin would wait for it.
    return askToRead(NoEvent, "SELECT fullname, email FROM RegisteredUsers");
}

Request<Rows> DBModel::insertRegisteredUserQuery(const RegisteredUser& user)
{
    // The two values passed through asNumber reach SQLite as integers if they can: "1" is bound as
    // 1. SQLite holds the integer 1 and the text '1' to be different wherever no column affinity
    // converts one of them.
    return call(NoEvent, "InsertRegisteredUser",
                {{"@RegID", asNumber(user.regID)},
                 {"@FullName", user.fullName},
                 {"@FName", user.fName},
                 {"@LName", user.lName},
                 {"@Email", user.email},
                 {"@Company", user.company},
                 {"@City", user.city},
                 {"@State", user.state},
                 {"@Country", user.country},
                 {"@AllowExhContact", asNumber(user.allowExhContact)}});
}

Request<Rows> DBModel::insertRecentSearch(const QString& searchText, const QString& searchType)
{
    // The SQL is looked up by name in the commands loaded from the database. The parameter names
    // here must therefore match those in the stored text, and an unknown command is logged and
    // answered with no rows.
    return call(INSERT_RECENT_SEARCH, "InsertRecentSearches",
                {{"@SearchText", searchText}, {"@SearchType", searchType}});
}

// The planner

Request<Rows> DBModel::addExhVelto(const QString& regID, const QString& exhID)
{
    // The exhibitor is bound under two spellings because SQLite's parameter names are
    // case-sensitive: @ExhID and @Exhid are two different parameters. Without the second, one
    // spelled that way would stay NULL.
    return call(ADD_EXH_VELTO, "VeltoAdd", {{"@UserID", regID}, {"@ExhID", exhID}, {"@Exhid", exhID}});
}

Request<Rows> DBModel::removeExhVelto(const QString& regID, const QString& exhID)
{
    return call(REMOVE_EXH_VELTO, "VeltoRemove", {{"@UserID", regID}, {"@ExhID", exhID}});
}

Request<Rows> DBModel::exhNoteUpdate(const QString& notes, const QString& regID, const QString& exhID)
{
    return call(NoEvent, "VeltoNoteUpdate", {{"@Notes", notes}, {"@RegID", regID}, {"@ExhID", exhID}});
}

Request<Rows> DBModel::markExhVisit(bool isVisit, const QString& exhID)
{
    // The flag is bound as the text "1" or "0", not as a boolean. No visitor is bound, so the
    // command gets only the exhibitor and the flag to work with.
    return call(EXH_MARK_VISIT, "MarkExhibitorVisited",
                {{"@ExhID", exhID}, {"@HasVisited", isVisit ? "1" : "0"}});
}

// No rows means that the exhibitor is not in this visitor's planner, or that the read failed. An
// entry without a note still gives a row.
Request<Rows> DBModel::getExhNote(const QString& regID, const QString& exhID)
{
    // On the writing connection itself, whatever else may serve a reading.
    return announce(NoEvent,
                    sqlConn.query("SELECT Notes FROM MyExhibitors WHERE RegID = @RegID AND ExhID = @ExhID",
                                  {{"@RegID", regID}, {"@ExhID", exhID}}));
}

// The job goes through runAhead instead of the usual queue, so its result can lack writes that
// were asked for earlier. Use getExhNote where those writes have to be seen.
Request<Rows> DBModel::getPlannerEntries(const QString& regID)
{
    // regID is captured by value because the job runs later, when the caller's string may no
    // longer exist.
    return announce(NoEvent, sqlConn.runAhead([regID](SQLite::Database& database) {
        // A UNION takes its column names from the first SELECT and matches the second by position,
        // so the order of the columns must agree in both. Exhibitor 12 and session 12 give two
        // rows, with IsSession 0 and 1, which is how equal IDs are told apart. The single bind
        // fills @RegID in both halves.
        return runSql(database,
                      "SELECT ExhID AS ItemID, 0 AS IsSession, Notes, HasVisited FROM MyExhibitors "
                      "WHERE RegID = @RegID UNION ALL SELECT ScheduleID, 1, NULL, NULL FROM MySessions "
                      "WHERE RegID = @RegID",
                      {{"@RegID", regID}});
    }));
}

Request<Rows> DBModel::getExhAgenda()
{
    // During a synchronisation this lists the last commit, so an exhibitor added meanwhile appears
    // only in a read made after its write has run.
    return callToRead(GET_EXH_VELTO, "GetUserAgenda", {visitor()});
}

Request<Rows> DBModel::addSessionVelto(const QString& regID, const QString& scheduleID)
{
    return call(ADD_SESSION_VELTO, "MySessionsAdd", {{"@RegID", regID}, {"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::removeSessionVelto(const QString& regID, const QString& scheduleID)
{
    return call(REMOVE_SESSION_VELTO, "MySessionsRemove", {{"@RegID", regID}, {"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::getUserEvents(const QString& eventDate)
{
    // An empty eventDate is bound like any other value; there is no separate statement for the
    // whole calendar.
    return callToRead(GET_EVENTS_VELTO, "GetUserEventsAll",
                      {visitor(), {"@EventType", ""}, {"@EventDate", eventDate}});
}

Request<Rows> DBModel::addPersonalEvent(const QString& regID, const QString& eventID, const QString& subject,
                                        const QString& eventDate, const QString& startTime,
                                        const QString& endTime, const QString& description)
{
    // The ID is the caller's and is not generated here. getPersonalEvent, updatePersonalEvent and
    // removePersonalEvent look an event up by the same ID together with the visitor, so the caller
    // has to keep it.
    return call(ADD_PERSONAL_EVENT, "InsertUserEvent",
                {{"@RegID", regID},
                 {"@EventID", eventID},
                 {"@Subject", subject},
                 {"@EventDate", eventDate},
                 {"@StartTime", startTime},
                 {"@EndTime", endTime},
                 {"@Description", description}});
}

Request<Rows> DBModel::getPersonalEvent(const QString& eventID)
{
    // The visitor comes from the app state here, whereas the update and the removal take theirs
    // from the caller. An event of another visitor is not found even if its ID is known.
    return askToRead(GET_PERSONAL_EVENT,
                     "SELECT * FROM UserEvents WHERE EventID = @EventID AND RegID = @RegID",
                     {{"@EventID", eventID}, visitor()});
}

Request<Rows> DBModel::updatePersonalEvent(const QString& regID, const QString& eventID,
                                           const QString& subject, const QString& eventDate,
                                           const QString& startTime, const QString& endTime,
                                           const QString& description)
{
    // All five columns are overwritten, so the caller passes the complete event: a description
    // left to its default replaces the stored one. If no row has this ID and visitor nothing
    // changes, yet the event is still raised.
    return ask(UPDATE_PERSONAL_EVENT,
               "UPDATE UserEvents SET Subject = @Subject, EventDate = @EventDate, StartTime = @StartTime, "
               "EndTime = @EndTime, Description = @Description WHERE EventID = @EventID AND RegID = @RegID",
               {{"@RegID", regID},
                {"@EventID", eventID},
                {"@Subject", subject},
                {"@EventDate", eventDate},
                {"@StartTime", startTime},
                {"@EndTime", endTime},
                {"@Description", description}});
}

Request<Rows> DBModel::removePersonalEvent(const QString& regID, const QString& eventID)
{
    // Both conditions are needed so that only this visitor's event goes. Removing one that does
    // not exist changes nothing and still raises the event.
    return ask(REMOVE_PERSONAL_EVENT, "DELETE FROM UserEvents WHERE EventID = @EventID AND RegID = @RegID",
               {{"@EventID", eventID}, {"@RegID", regID}});
}

Request<Rows> DBModel::getUserEventDetails(const QString& eventID)
{
    // Looks up by the event's ID alone; unlike getPersonalEvent it binds no visitor.
    return callToRead(GET_USER_EVENT_DETAILS, "GetUserEventDetails", {{"@EventID", eventID}});
}

Request<Rows> DBModel::getUserApptDetails(const QString& regID, const QString& meetingID)
{
    return callToRead(GET_USER_APPT_DETAILS, "GetUserMeetingDetail",
                      {{"@RegID", regID}, {"@MeetingID", meetingID}});
}

// Navigation, menus and news

Request<Rows> DBModel::getNavConfig()
{
    return callToRead(BUILD_NAV, "BuildNav");
}

Request<Rows> DBModel::getCardDeckConfig()
{
    return callToRead(BUILD_CARD_DECK, "BuildCardDeck");
}

Request<Rows> DBModel::getExhLandingSubs(const QString& parentCardID)
{
    // The same command serves the three landing pages; only the event type differs, so that each
    // page hears its own answer.
    return callToRead(GET_EXH_LANDING_SUBS, "GetPageSubLevel", {{"@ParentCardID", parentCardID}});
}

Request<Rows> DBModel::getConfLandingSubs(const QString& parentCardID)
{
    return callToRead(GET_CONF_LANDING_SUBS, "GetPageSubLevel", {{"@ParentCardID", parentCardID}});
}

Request<Rows> DBModel::getKeywordLandingSubs(const QString& parentCardID)
{
    return callToRead(GET_KEYWORD_LANDING_SUBS, "GetPageSubLevel", {{"@ParentCardID", parentCardID}});
}

Request<Rows> DBModel::getDrillItems(const QString& pageID)
{
    // DISTINCT compares just the ten selected columns. Two items that differ only in DisplayOrder
    // come out as one row, and a column added to the list can split them again.
    return askToRead(
        GET_DRILL_ITEMS,
        "SELECT DISTINCT Display, Type, Content, BackgroundImage, Image, ImageSize, Content2, "
        "LinkCardID, LinkTargetID, LinkName FROM MobileDrillItems WHERE MobilePageID = @MobilePageID "
        "ORDER BY DisplayOrder",
        {{"@MobilePageID", pageID}});
}

Request<Rows> DBModel::getSubDrillItems(const QString& pageID)
{
    // Leaves out ImageSize and Content2, which getDrillItems returns. Items that differ only in
    // those two are therefore merged here but not there.
    return askToRead(
        GET_SUB_DRILL_ITEMS,
        "SELECT DISTINCT Display, Type, Content, BackgroundImage, Image, LinkCardID, LinkTargetID, "
        "LinkName FROM MobileDrillItems WHERE MobilePageID = @MobilePageID ORDER BY DisplayOrder",
        {{"@MobilePageID", pageID}});
}

Request<Rows> DBModel::getDrillContent(const QString& display, const QString& pageID)
{
    // Display is a text and not a key: if several items of the page share it, each gives a row, in
    // no defined order.
    return askToRead(
        GET_DRILL_CONTENT,
        "SELECT Display, Content FROM MobileDrillItems WHERE Display = @Display AND MobilePageID = "
        "@MobilePageID",
        {{"@Display", display}, {"@MobilePageID", pageID}});
}

Request<Rows> DBModel::getDrillImages()
{
    // Asked in order, so during a synchronisation the list waits for the changes and includes the
    // images they brought. Items with a NULL or an empty image are dropped, and an image used by
    // two items is listed twice.
    return ask(GET_DRILL_IMAGES,
               "SELECT Image FROM MobileDrillItems WHERE Image IS NOT NULL AND Image != ''");
}

Request<Rows> DBModel::getTextImages()
{
    // Keeps its place in the order like getDrillImages, and so sees the texts as a running
    // synchronisation leaves them.
    return call(GET_TEXT_IMAGES, "GetTextImages");
}

Request<Rows> DBModel::getTextItems(const QString& pageID)
{
    return callToRead(GET_TEXT_ITEMS, "GetCustomDrill", {{"@MobilePageID", pageID}});
}

Request<Rows> DBModel::getMessages(const QString& currDate)
{
    // One moment fills both parameters, since a message's start and end are each tested against
    // it.
    return callToRead(GET_MSGS, "GetShowNews", {{"@StartDate", currDate}, {"@EndDate", currDate}});
}

// Exhibitors

Request<Rows> DBModel::getExhByName(const QString& searchString)
{
    // The pattern is bound unchanged, so the wildcards are the caller's to add: in a LIKE, "%caf%"
    // matches the letters anywhere, "caf%" only at the start, and "caf" only a text of those three
    // letters.
    return callToRead(GET_EXH_BY_NAME, "SearchExhibitorsByName", {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getExhAlphaList()
{
    // Each value comes once, however many exhibitors share it.
    return askToRead(GET_EXH_ALPHA_LIST, "SELECT DISTINCT Alpha FROM Exhibitors ORDER BY Alpha ASC");
}

Request<Rows> DBModel::getExhByAlpha(const QString& alpha)
{
    return callToRead(GET_EXH_BY_ALPHA, "GetExhibitorsByAlpha", {{"@AlphaChar", alpha}, visitor()});
}

Request<Rows> DBModel::getParentCats()
{
    return callToRead(GET_PARENT_CATS, "GetParentCategories");
}

Request<Rows> DBModel::getSubCats(const QString& parentID)
{
    return callToRead(GET_SUB_CATS, "GetChildCategories", {{"@ParentID", parentID}});
}

Request<Rows> DBModel::getExhByCat(const QString& catID)
{
    return callToRead(GET_EXH_BY_CAT, "GetExhibitorsByCategory", {{"@Category", catID}, visitor()});
}

Request<Rows> DBModel::getPavs()
{
    return callToRead(GET_PAVS, "GetPavilions");
}

Request<Rows> DBModel::getExhByPav(const QString& pavID)
{
    return callToRead(GET_EXH_BY_PAV, "GetExhibitorsByPavilion", {{"@PavID", pavID}, visitor()});
}

Request<Rows> DBModel::getExhByHall(const QString& hallID)
{
    return callToRead(GET_EXH_BY_HALL, "GetExhibitorsByHall", {{"@HallID", hallID}, visitor()});
}

Request<Rows> DBModel::getFeaturedExh()
{
    return callToRead(GET_FEATURED, "GetEnhancedListings", {visitor()});
}

Request<Rows> DBModel::getExhDetailQuery(const QString& exhID)
{
    return callToRead(GET_EXH_DETAIL, "GetExhibitorPopup", {{"@ExhID", exhID}, visitor()});
}

Request<Rows> DBModel::getExhBooths(const QString& exhID)
{
    return callToRead(GET_EXH_BOOTHS, "GetExhibitorBooths", {{"@ExhID", exhID}});
}

Request<Rows> DBModel::getExhCatsQuery(const QString& exhID)
{
    return callToRead(GET_EXH_CATS, "GetExhibitorCategories", {{"@ExhID", exhID}});
}

Request<Rows> DBModel::getExhSpecialsQuery(const QString& exhID)
{
    return callToRead(GET_EXH_SPECIALS, "GetExhibitorSpecials", {{"@ExhID", exhID}});
}

Request<Rows> DBModel::getExhGuestsQuery(const QString& exhID)
{
    return callToRead(GET_EXH_GUESTS, "GetExhibitorGuestAppearances", {{"@ExhID", exhID}});
}

Request<Rows> DBModel::getExhTradeNamesQuery(const QString& exhID)
{
    return callToRead(GET_EXH_TRADES, "GetExhibitorTradeNames", {{"@ExhID", exhID}});
}

Request<Rows> DBModel::getExhProducts(const QString& exhID)
{
    return callToRead(GET_EXH_PRODUCTS, "GetExhibitorProducts", {{"@ExhID", exhID}});
}

Request<Rows> DBModel::getShowFeatures(const QString& exhID)
{
    return callToRead(GET_SHOW_FEATURES, "GetShowFeatures", {{"@ExhID", exhID}});
}

// Halls, booths and banners

Request<Rows> DBModel::getHallsQuery()
{
    return callToRead(GET_HALLS, "GetHalls");
}

Request<Rows> DBModel::getHallName(const QString& hallID)
{
    return askToRead(GET_HALL_NAME, SelectHall, {{"@HallID", hallID}});
}

Request<Rows> DBModel::getDestHallName(const QString& hallID)
{
    return askToRead(GET_DEST_HALL_NAME, SelectHall, {{"@HallID", hallID}});
}

Request<Rows> DBModel::getHallBG()
{
    // Asked in order, so a date set by an earlier updateHallModDates is included.
    return ask(GET_HALL_BG, "SELECT HallID, HallBackgroundDate FROM Halls");
}

Request<Rows> DBModel::updateHallModDates(const QString& hallID)
{
    // The date is taken when the request is made, not when the statement runs. An update that
    // waits behind a synchronisation stores the earlier time.
    return ask(UPDATE_HALL_MOD_DATE, "UPDATE Halls SET HallBackgroundDate = @Date WHERE HallID = @HallID",
               {{"@Date", Utility::getNowDateStr()}, {"@HallID", hallID}});
}

Request<Rows> DBModel::getBoothByHallQuery(const QString& hallID)
{
    return callToRead(GET_BOOTH_BY_HALL, "GetBoothsByHall", {{"@HallID", hallID}});
}

Request<Rows> DBModel::getExhInBooths(const QString& hallID, const QString& booth)
{
    return callToRead(GET_EXH_IN_BOOTH, "GetExhibitorsInBooth", {{"@HallID", hallID}, {"@Booth", booth}});
}

Request<Rows> DBModel::getExhByNameForDirections(const QString& searchString)
{
    // Takes the same binds as getExhByName but has its own command and event, so a search for
    // directions does not reach the listeners of the exhibitor list.
    return callToRead(GET_EXH_BY_NAME_DIRECTIONS, "DirectionsSearch",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::checkConfLocation(const QString& booth, const QString& hallID)
{
    // Returns the pair it was given if Builder has it, so a row means that the booth exists in
    // that hall. The booth comes first in this method's parameters and second in getExhInBooths;
    // both are strings, so the compiler does not notice a swap.
    return askToRead(CHECK_CONF_LOCATION,
                     "SELECT Booth, HallID FROM Builder WHERE HallID = @HallID AND Booth = @Booth",
                     {{"@HallID", hallID}, {"@Booth", booth}});
}

Request<Rows> DBModel::getBanners()
{
    return callToRead(GET_BANNERS, "GetBanners");
}

Request<Rows> DBModel::getCatBanners(const QString& catID)
{
    return callToRead(GET_CAT_BANNERS, "GetBannerCategories", {{"@CategoryID", catID}});
}

Request<Rows> DBModel::getHallBanners(const QString& hallID)
{
    // The inner join drops a banner whose ExhID belongs to no exhibitor. BannerType has no table
    // prefix, which works only while one of the two tables has such a column; SQLite rejects an
    // ambiguous name.
    return askToRead(
        GET_HALL_BANNER,
        "SELECT b.App, b.AppSponsor, b.BannerHref, b.BannerID, b.BannerType, b.Booth, b.ExhID AS "
        "Exhid, b.HallID, b.MediaFile, b.Placement, e.ExhName FROM Banners b INNER JOIN Exhibitors e "
        "ON b.ExhID = e.ExhID WHERE b.HallID = @HallID AND BannerType = '10'",
        {{"@HallID", hallID}});
}

// Sessions, speakers and surveys

Request<Rows> DBModel::getConfByName(const QString& searchString)
{
    return callToRead(GET_CONF_BY_NAME, "SearchSessionsByName", {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getSessionDates()
{
    return callToRead(GET_SESSION_DATES, "GetSessionDates");
}

Request<Rows> DBModel::getConfByDate(const QString& sessionDate)
{
    return callToRead(GET_CONF_BY_DATE, "GetSessionListByDate", {{"@SessionDate", sessionDate}, visitor()});
}

Request<Rows> DBModel::getSpeakers()
{
    return callToRead(GET_SPEAKERS, "GetSessionSpeakers");
}

Request<Rows> DBModel::getConfBySpeaker(const QString& speakerID)
{
    // The odd capitals in "BYSpeaker" belong to the key. The lookup is case-sensitive, so a tidied
    // spelling would find no command and give an empty list.
    return callToRead(GET_CONF_BY_SPEAKER, "GetSessionListBYSpeaker", {{"@SpeakerID", speakerID}, visitor()});
}

Request<Rows> DBModel::getSessionTypes()
{
    // The small "t" is part of the stored name too and has to stay.
    return callToRead(GET_SESSION_TYPES, "GetSessiontypes");
}

Request<Rows> DBModel::getConfByType(const QString& type)
{
    return callToRead(GET_CONF_BY_TYPE, "GetSessionListByType", {{"@Type", type}, visitor()});
}

Request<Rows> DBModel::getTracks()
{
    return callToRead(GET_TRACKS, "GetSessionTracks");
}

Request<Rows> DBModel::getConfByTrack(const QString& trackID)
{
    return callToRead(GET_CONF_BY_TRACK, "GetSessionListByTrack", {{"@TrackID", trackID}, visitor()});
}

Request<Rows> DBModel::getConfDetailQuery(const QString& scheduleID)
{
    return callToRead(GET_CONF_DETAIL, "GetSessionDetail", {{"@ScheduleID", scheduleID}, visitor()});
}

Request<Rows> DBModel::getSessionSponsor(const QString& scheduleID)
{
    return callToRead(GET_SESSION_SPONSOR, "GetSessionSponsors", {{"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::getConfSpeakers(const QString& scheduleID)
{
    return callToRead(GET_CONF_SPEAKERS, "GetSpeakersForScheduleID", {{"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::getConfHandouts(const QString& scheduleID)
{
    return callToRead(GET_CONF_HANDOUTS, "GetSessionHandouts", {{"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::getSpeakerDetails(const QString& speakerID)
{
    return callToRead(GET_SPEAKER_DETAILS, "GetSpeakerDetails", {{"@SpeakerID", speakerID}});
}

Request<Rows> DBModel::getSessionSurveyQuestions(const QString& scheduleID)
{
    return callToRead(GET_SESSION_SURVEY_QUESTIONS, "GetSessionSurveyDetails", {{"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::checkUserSurveySubmission(const QString& regID, const QString& scheduleID)
{
    // Any row means that this visitor has answered for the session. During a synchronisation,
    // answers that still wait to be stored are not counted.
    return askToRead(CHECK_USER_SURVEY_SUBMISSION,
                     "SELECT * FROM SessionSurveyResponses WHERE RegID = @RegID AND ScheduleID = @ScheduleID",
                     {{"@RegID", regID}, {"@ScheduleID", scheduleID}});
}

Request<Rows> DBModel::insertSurveyAnswers(const Rows& answers)
{
    // Answered before the loop, so an empty list returns a finished request and its caller does
    // not wait for ever.
    const Responder<Rows> nothingToStore;
    nothingToStore.answer({});

    Request<Rows> last = nothingToStore.request();
    // The inserts are queued one after another without waiting for each other's result. They share
    // no transaction: one that fails does not undo or stop the others.
    for (const Row& answer : answers) {
        // The answer itself is passed on as a variant and keeps its type, while the two IDs are
        // bound as text.
        last = call(INSERT_SURVEY_ANSWERS, "InsertSessionResponses",
                    {visitor(),
                     {"@ScheduleID", answer.text("scheduleID")},
                     {"@QuestionID", answer.text("questionID")},
                     {"@AnswerDisplay", answer.value("value")}});
    }
    // Requests run in the order they were made, so once the last is answered the earlier ones are
    // finished as well. Its empty answer does not tell whether they succeeded.
    return last;
}

// The keyword search

Request<Rows> DBModel::getResultsByKeyword(const QString& searchString)
{
    return callToRead(GET_RESULTS_BY_KEYWORD, "SearchByKeyword", {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getExhByKeyword(const QString& searchString)
{
    return callToRead(GET_EXH_BY_KEYWORD, "SearchExhibitorsByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getBoothByKeyword(const QString& searchString)
{
    return callToRead(GET_BOOTH_BY_KEYWORD, "SearchBoothsByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getHallByKeyword(const QString& searchString)
{
    // Binds the pattern alone, without the visitor, as the category and product searches below do.
    // If a stored command starts to use @RegID, the bind has to be added here as well.
    return callToRead(GET_HALL_BY_KEYWORD, "SearchHallsByKeyword", {{"@SearchText", searchString}});
}

Request<Rows> DBModel::getPavByKeyword(const QString& searchString)
{
    return callToRead(GET_PAV_BY_KEYWORD, "SearchPavilionsByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getDivByKeyword(const QString& searchString)
{
    return callToRead(GET_DIV_BY_KEYWORD, "SearchDivisionsByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getShowFeaturesByKeyword(const QString& searchString)
{
    return callToRead(GET_SHOW_FEATURES_BY_KEYWORD, "SearchShowFeaturesByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getShowSpecialsByKeyword(const QString& searchString)
{
    return callToRead(GET_SHOW_SPECIALS_BY_KEYWORD, "SearchShowSpecialsByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getTradeNamesByKeyword(const QString& searchString)
{
    return callToRead(GET_TRADE_NAMES_BY_KEYWORD, "SearchTradenamesByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getCatByKeyword(const QString& searchString)
{
    return callToRead(GET_CAT_BY_KEYWORD, "SearchCategoriesByKeyword", {{"@SearchText", searchString}});
}

Request<Rows> DBModel::getSessionsByKeyword(const QString& searchString)
{
    // Like the other keyword searches, this reads the last commit during a synchronisation, so the
    // sections of one search can differ in state if the commit falls between them.
    return callToRead(GET_SESSIONS_BY_KEYWORD, "SearchSessionsByKeyword",
                      {{"@SearchText", searchString}, visitor()});
}

Request<Rows> DBModel::getExhProdByKeyword(const QString& searchString)
{
    return callToRead(GET_EXH_PROD_BY_KEYWORD, "SearchExhibitorProductsByKeyword",
                      {{"@SearchText", searchString}});
}
