/*
 * Tops up the programme with invented sessions. Speakers go in first under consecutive IDs, so the
 * session loop can work out a speaker's ID instead of looking it up. Places are listed, shuffled
 * and dealt out one per session. Companies and sponsors are read from the exhibitors, so those
 * must be in the database beforehand, as must the tracks and handouts. One dice is shared
 * throughout, so reordering calls changes what comes out.
 */
#include "Programme.h"

#include "Dice.h"
#include "HallLayout.h"
#include "ShowDatabase.h"
#include "Words.h"
#include "globals/AppConfig.h"

#include <QTime>

namespace {

// Invented rows count up from these, without a look at the IDs already in the tables.
constexpr int FirstScheduleID = 601;
constexpr int FirstSpeakerID = 101;

/// A place at a time.
struct Slot
{
    QString day;
    QTime start;
    QString hallID;
    QString location;
};

// Starts on one day are at least 75 minutes apart and a session lasts 60 at most, so a room is
// free again before its next start. The first date option is left out. A place off the floor has a
// null hall ID, which is stored as NULL.
QList<Slot> timetable(const Words& words, const QList<HallLayout>& halls)
{
    QList<Slot> all;
    for (const AppConfig::DateOption& date : AppConfig::DateOptions.sliced(1)) {
        const QString day = date.scheduledate.section(' ', 0, 0);
        for (const QTime start : {QTime(9, 45), QTime(11, 0), QTime(13, 0), QTime(14, 15), QTime(15, 30)}) {
            for (const HallLayout& hall : halls) {
                for (const QString& room : hall.plan.rooms)
                    all.append({day, start, hall.plan.hallID, room});
            }
            for (const QString& place : words.list("place off the floor"))
                all.append({day, start, {}, place});
        }
    }
    return all;
}

void addSpeakers(ShowDatabase& database, Words& words, Dice& dice, int count)
{
    // Exhibitor names are plain text, while the speaker rows hold them as HTML, hence the escaping
    // below.
    const QStringList companies = database.column("SELECT ExhName FROM Exhibitors ORDER BY rowid");
    for (int index = 0; index < count; ++index) {
        const Words::Facts facts{{"person", words.fresh("person")},
                                 {"job", words.any("job")},
                                 {"company", dice.pick(companies).toHtmlEscaped()}};
        // A speaker without a photo gets a null text, stored as NULL, and the site then paints no
        // portrait.
        database.insert("Speakers", {{"SpeakerID", FirstSpeakerID + index},
                                     {"SpeakerName", facts["person"]},
                                     {"Title", facts["job"]},
                                     {"Company", facts["company"]},
                                     {"Photo", dice.percent(85) ? slug(facts["person"]) + ".jpg" : QString()},
                                     {"Bio", words.any("biography", facts)}});
    }
}

void addSession(ShowDatabase& database, Words& words, Dice& dice, int scheduleID, const Slot& slot,
                const QStringList& track)
{
    const auto at = [&](QTime time) { return slot.day + time.toString(" HH:mm:ss"); };
    const QString topic = words.any("topics of " + track.at(1));
    const QString type = words.any("session type");
    const int minutes = dice.pick<int>({30, 45, 60, 60});
    // `insert` turns each value into text, so the survey flag is made an int: a bool would be
    // stored as "true" instead of 1. The title takes the topic as plain text, the description as
    // HTML.
    database.insert("Sessions", {{"ScheduleID", scheduleID},
                                 {"SessionTitle", words.fresh("session title", {{"topic", topic}})},
                                 {"SessionDate", at({0, 0})},
                                 {"StartTime", at(slot.start)},
                                 {"EndTime", at(slot.start.addSecs(minutes * 60))},
                                 {"Type", type},
                                 {"TrackID", track.at(0)},
                                 {"HallID", slot.hallID},
                                 {"SessionLocation", slot.location},
                                 {"Cost", type == "Workshop" ? words.any("fee") : QString()},
                                 {"HasSurvey", int(dice.percent(70))},
                                 {"Description", words.any("session description",
                                                           {{"topic", topic.toLower().toHtmlEscaped()}})}});
}

} // namespace

void addProgramme(ShowDatabase& database, Words& words, Dice& dice, const QList<HallLayout>& halls, int total)
{
    // Sessions already stored count towards the total; if they reach it, the loop below does not
    // run.
    const int wanted = total - database.count("Sessions");
    const int speakers = wanted * 3 / 5;
    addSpeakers(database, words, dice, speakers);

    const QList<Slot> places = dice.shuffled(timetable(words, halls));
    const QList<QStringList> tracks = database.rows("SELECT TrackID, TrackTitle FROM Tracks");
    // Read before the loop, which adds rows to this same table, so the choice stays the same for
    // each session.
    const QList<QStringList> handouts = database.rows("SELECT HandoutName, HandoutURL FROM SessionHandouts");
    const QStringList sponsors =
        database.column("SELECT ExhName FROM Exhibitors WHERE Slotted ORDER BY rowid");

    for (int index = 0; index < wanted; ++index) {
        const int scheduleID = FirstScheduleID + index;
        // When there are more sessions than places, the list starts again and places are shared.
        addSession(database, words, dice, scheduleID, places.at(index % places.size()), dice.pick(tracks));

        const int panel = dice.pick<int>({1, 1, 1, 2, 3});
        for (int seat = 0; seat < panel; ++seat) {
            // The first seat goes through the speakers in turn, so each gets a session; the step
            // of 17 spreads the other seats. With 60 speakers, index 50 and a panel of three give
            // offsets 50, 7 and 24, so IDs 151, 108 and 125.
            database.insert(
                "SessionSpeakers",
                {{"ScheduleID", scheduleID}, {"SpeakerID", FirstSpeakerID + (index + seat * 17) % speakers}});
        }
        if (dice.percent(20)) {
            const QString sponsor = dice.pick(sponsors);
            database.insert("SessionSponsors", {{"ScheduleID", scheduleID},
                                                {"SponsorName", sponsor.toHtmlEscaped()},
                                                {"SponsorLogo", slug(sponsor) + ".png"}});
        }
        if (dice.percent(30)) {
            const QStringList handout = dice.pick(handouts);
            database.insert(
                "SessionHandouts",
                {{"ScheduleID", scheduleID}, {"HandoutName", handout.at(0)}, {"HandoutURL", handout.at(1)}});
        }
    }
}
