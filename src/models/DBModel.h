#pragma once

#include "globals/EventDispatcher.h"
#include "globals/Request.h"
#include "models/DBEvents.h"
#include "models/RegisteredUser.h"
#include "models/Row.h"
#include "models/Sql.h"
#include "models/SqlConnection.h"

#include <QHash>
#include <QObject>

struct AppState;
struct Platform;

/// The one gateway to the show database.
///
/// Requests run in the order in which they were made. Each is answered once, after its event: with its
/// rows, or with none if it writes, finds nothing or fails. A \c searchString is a LIKE pattern.
///
/// While a synchronisation's changes are applied, the reads of lists, cards and searches are answered at once
/// from the last commit, on a connection that can only read, beside the transaction; they come before the
/// writes that wait behind it. A read asked for after the commit sees the commit. Every other request waits
/// behind the transaction in its order.
class DBModel : public QObject, public EventDispatcher<Rows>, public DBEvents
{
    Q_OBJECT

public:
    /// Starts to open the database, copying it from the package at the first start. READY or failed()
    /// follows.
    DBModel(Platform& platform, const AppState& state);

    /// The show database's file in storage.
    const QString& filePath() const { return m_path; }

    bool isReady() const { return m_isReady; }
    /// Reloads the named commands and raises READY. If they cannot be read, the previous ones stay.
    Request<Rows> getCommandsQuery();
    /// The SQL of a named command, for a job on the connection.
    QString commandText(const QString& command) const { return m_commands.value(command); }
    /// Runs \a transaction, a synchronisation's changes, as one job on the show database's connection, and
    /// answers with what it returns: with nothing if it throws.
    Request<std::optional<bool>> applyChanges(std::function<bool(SQLite::Database&)> transaction);

    // Bookkeeping
    Request<Rows> getAppDataSyncDate();
    Request<Rows> getDeviceID();
    Request<Rows> writeDeviceID(const QString& deviceID);
    Request<Rows> insertActivityLog(const QString& userAction, const QString& actionValue,
                                    const QString& altValue, const QString& actionDate);
    Request<Rows> getActivityLog();
    /// Deletes the rows that an upload carried, as getActivityLog gave them; rows stored since then stay.
    /// Raises its event only if it succeeds.
    Request<Rows> deleteActivityLog(const Rows& uploaded);
    Request<Rows> checkUserLogin();
    /// The signed-in visitor's fullname and email.
    Request<Rows> getRegisteredUser();
    Request<Rows> insertRegisteredUserQuery(const RegisteredUser& user);
    Request<Rows> insertRecentSearch(const QString& searchText, const QString& searchType);
    Request<Rows> getSQLVersion();

    // The planner
    Request<Rows> addExhVelto(const QString& regID, const QString& exhID);
    Request<Rows> removeExhVelto(const QString& regID, const QString& exhID);
    Request<Rows> exhNoteUpdate(const QString& notes, const QString& regID, const QString& exhID);
    Request<Rows> markExhVisit(bool isVisit, const QString& exhID);
    /// The visitor's "Notes" on the exhibitor, read behind every write asked for so far, also during a
    /// synchronisation's transaction: what the device will hold when the next write comes to run.
    Request<Rows> getExhNote(const QString& regID, const QString& exhID);
    Request<Rows> getExhAgenda();
    /// Every entry of the planner of \a regID: "ItemID", with "IsSession" 1 for a session, and an
    /// exhibitor's "Notes" and "HasVisited". Read ahead of the writes that wait for their stored calls.
    Request<Rows> getPlannerEntries(const QString& regID);
    Request<Rows> addSessionVelto(const QString& regID, const QString& scheduleID);
    Request<Rows> removeSessionVelto(const QString& regID, const QString& scheduleID);
    /// The calendar of one day, or of every day if \a eventDate is empty.
    Request<Rows> getUserEvents(const QString& eventDate);
    Request<Rows> addPersonalEvent(const QString& regID, const QString& eventID, const QString& subject,
                                   const QString& eventDate, const QString& startTime, const QString& endTime,
                                   const QString& description = {});
    Request<Rows> getPersonalEvent(const QString& eventID);
    Request<Rows> updatePersonalEvent(const QString& regID, const QString& eventID, const QString& subject,
                                      const QString& eventDate, const QString& startTime,
                                      const QString& endTime, const QString& description = {});
    Request<Rows> removePersonalEvent(const QString& regID, const QString& eventID);
    Request<Rows> getUserEventDetails(const QString& eventID);
    Request<Rows> getUserApptDetails(const QString& regID, const QString& meetingID);

    // Navigation, menus and news
    Request<Rows> getNavConfig();
    Request<Rows> getCardDeckConfig();
    Request<Rows> getExhLandingSubs(const QString& parentCardID);
    Request<Rows> getConfLandingSubs(const QString& parentCardID);
    Request<Rows> getKeywordLandingSubs(const QString& parentCardID);
    Request<Rows> getDrillItems(const QString& pageID);
    Request<Rows> getSubDrillItems(const QString& pageID);
    Request<Rows> getDrillContent(const QString& display, const QString& pageID);
    Request<Rows> getDrillImages();
    Request<Rows> getTextImages();
    Request<Rows> getTextItems(const QString& pageID);
    /// The news that are current at \a currDate, a US Eastern time.
    Request<Rows> getMessages(const QString& currDate);

    // Exhibitors
    Request<Rows> getExhByName(const QString& searchString);
    Request<Rows> getExhAlphaList();
    /// "#" stands for every digit.
    Request<Rows> getExhByAlpha(const QString& alpha);
    Request<Rows> getParentCats();
    Request<Rows> getSubCats(const QString& parentID);
    Request<Rows> getExhByCat(const QString& catID);
    Request<Rows> getPavs();
    Request<Rows> getExhByPav(const QString& pavID);
    Request<Rows> getExhByHall(const QString& hallID);
    Request<Rows> getFeaturedExh();
    Request<Rows> getExhDetailQuery(const QString& exhID);
    Request<Rows> getExhBooths(const QString& exhID);
    Request<Rows> getExhCatsQuery(const QString& exhID);
    Request<Rows> getExhSpecialsQuery(const QString& exhID);
    Request<Rows> getExhGuestsQuery(const QString& exhID);
    Request<Rows> getExhTradeNamesQuery(const QString& exhID);
    Request<Rows> getExhProducts(const QString& exhID);
    Request<Rows> getShowFeatures(const QString& exhID);

    // Halls, booths and banners
    Request<Rows> getHallsQuery();
    Request<Rows> getHallName(const QString& hallID);
    Request<Rows> getDestHallName(const QString& hallID);
    Request<Rows> getHallBG();
    Request<Rows> updateHallModDates(const QString& hallID);
    Request<Rows> getBoothByHallQuery(const QString& hallID);
    Request<Rows> getExhInBooths(const QString& hallID, const QString& booth);
    Request<Rows> getExhByNameForDirections(const QString& searchString);
    Request<Rows> checkConfLocation(const QString& booth, const QString& hallID);
    Request<Rows> getBanners();
    Request<Rows> getCatBanners(const QString& catID);
    Request<Rows> getHallBanners(const QString& hallID);

    // Sessions, speakers and surveys
    Request<Rows> getConfByName(const QString& searchString);
    Request<Rows> getSessionDates();
    Request<Rows> getConfByDate(const QString& sessionDate);
    Request<Rows> getSpeakers();
    Request<Rows> getConfBySpeaker(const QString& speakerID);
    Request<Rows> getSessionTypes();
    Request<Rows> getConfByType(const QString& type);
    Request<Rows> getTracks();
    Request<Rows> getConfByTrack(const QString& trackID);
    Request<Rows> getConfDetailQuery(const QString& scheduleID);
    Request<Rows> getSessionSponsor(const QString& scheduleID);
    Request<Rows> getConfSpeakers(const QString& scheduleID);
    Request<Rows> getConfHandouts(const QString& scheduleID);
    Request<Rows> getSpeakerDetails(const QString& speakerID);
    Request<Rows> getSessionSurveyQuestions(const QString& scheduleID);
    Request<Rows> checkUserSurveySubmission(const QString& regID, const QString& scheduleID);
    /// Stores the "scheduleID", "questionID" and "value" of each answer, and raises its event for each.
    /// The request is answered with the last.
    Request<Rows> insertSurveyAnswers(const Rows& answers);

    // The keyword search
    Request<Rows> getResultsByKeyword(const QString& searchString);
    Request<Rows> getExhByKeyword(const QString& searchString);
    Request<Rows> getBoothByKeyword(const QString& searchString);
    Request<Rows> getHallByKeyword(const QString& searchString);
    Request<Rows> getPavByKeyword(const QString& searchString);
    Request<Rows> getDivByKeyword(const QString& searchString);
    Request<Rows> getShowFeaturesByKeyword(const QString& searchString);
    Request<Rows> getShowSpecialsByKeyword(const QString& searchString);
    Request<Rows> getTradeNamesByKeyword(const QString& searchString);
    Request<Rows> getCatByKeyword(const QString& searchString);
    Request<Rows> getSessionsByKeyword(const QString& searchString);
    Request<Rows> getExhProdByKeyword(const QString& searchString);

    /// Whether this start copied the database into storage. The root screen clears it.
    bool isFirstTimeOpen = false;
    /// For work that no other request may come between, such as a transaction.
    SqlConnection sqlConn{"show database", "show data"};

signals:
    /// The database cannot be copied, opened or read, and READY will not come. \a message is for the visitor.
    void failed(const QString& message);

private:
    /// The rows of a statement, or nothing if it failed.
    using Outcome = std::optional<Rows>;

    static constexpr EventType NoEvent{};

    /// Runs the model's own \a sql.
    Request<Rows> ask(EventType type, const QString& sql, Binds binds = {});
    /// Runs the database's named \a command, on \a connection or on the show database's.
    Request<Rows> call(EventType type, const QString& command, Binds binds = {},
                       SqlConnection* connection = nullptr);
    /// ask() and call() for the reads that a visitor waits for, which no synchronisation holds up. Only these
    /// ever reach the reading connection.
    Request<Rows> askToRead(EventType type, const QString& sql, Binds binds = {});
    Request<Rows> callToRead(EventType type, const QString& command, Binds binds = {});
    /// The reading connection while changes are applied; otherwise the show database's, so that a read keeps
    /// its place among the writes.
    SqlConnection& readingConnection();
    Request<Outcome> execute(const QString& sql, Binds binds = {}, SqlConnection* connection = nullptr);
    Request<Rows> announce(EventType type, const Request<Outcome>& statement);
    /// The signed-in visitor as "@RegID".
    Bind visitor() const;

    Platform& m_platform;
    const AppState& m_state;
    QString m_path;
    QHash<QString, QString> m_commands;
    bool m_isReady = false;
    /// Open only while changes are applied, so that a start neither opens it nor keeps its pages.
    SqlConnection m_reader{"show database reads", "show data"};
    int m_applying = 0;
};
