/*
 * Turns stored time texts into shown ones, tidies HTML and keeps the app-wide synchronisation time
 * and process pointers. The date functions read their text through wallClock, whose invalid result
 * for malformed text passes on as an empty text or an invalid date. Formatting goes through one
 * English locale, whatever the device's language.
 */
#include "globals/Utility.h"

#include "globals/Clock.h"
#include "globals/HtmlEntities.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr int SecondsInHour = 3600;
constexpr qint64 MILLISECONDS_IN_MINUTE = 60'000;
constexpr qint64 MinutesBetweenSyncs = 10;

constexpr int EasternSummerOffset = -4 * SecondsInHour;
constexpr int EasternWinterOffset = -5 * SecondsInHour;

constexpr QStringView StoredPattern = u"yyyy-MM-dd HH:mm:ss";

// Zero lies so far back that a synchronisation is due at once. The value is kept in memory only,
// so each start of the program begins this way.
qint64 lastSyncMs = 0;
// Neither process is owned here: whoever registers one must keep it alive or set null again.
SyncProcess* syncProcess = nullptr;
LogProcess* logProcess = nullptr;

const QLocale& english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

/// The day and time that a stored text names. They are held as UTC, which spares the lists that format
/// thousands of them a time-zone look-up each, and knows no hour skipped by a change of the clocks.
QDateTime wallClock(const QString& text)
{
    // Accepts one-digit fields too, and lets the seconds be missing; whatever follows the second
    // colon is ignored.
    static const QRegularExpression form(R"(^(\d{4})-(\d\d?)-(\d\d?) (\d\d?):(\d\d?)(?::|$))");
    const QRegularExpressionMatch match = form.match(text);
    const auto field = [&match](int index) { return match.capturedView(index).toInt(); };
    const QDate day(field(1), field(2), field(3));
    const QTime time(field(4), field(5));
    // Without a match every field is 0, and the day check rejects that, as there is no month 0. An
    // hour of 24 fails the time check.
    return day.isValid() && time.isValid() ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

QString timeText(const QString& text, bool uses24HourTime)
{
    return english().toString(wallClock(text).time(), QStringView(uses24HourTime ? u"H:mm" : u"h:mm AP"));
}

/// Eastern time is taken to be on summer time whenever the device is at its own offset of July.
int easternOffset(const QDateTime& now)
{
    QDateTime july = now;
    // Setting the date makes a local time take the offset that its zone has on that day.
    july.setDate(QDate(now.date().year(), 7, 1));
    july.setTime(QTime(0, 0));
    return now.offsetFromUtc() == july.offsetFromUtc() ? EasternSummerOffset : EasternWinterOffset;
}

} // namespace

QString Utility::getNowDateStr()
{
    return english().toString(Clock::now(), StoredPattern);
}

QString Utility::getEasternDateString()
{
    // The offset is four hours all year: 13:00 UTC reads 09:00 in January as well.
    return english().toString(Clock::now().toOffsetFromUtc(EasternSummerOffset), StoredPattern);
}

QDateTime Utility::parseDate(const QString& text)
{
    const QDateTime named = wallClock(text);
    // Takes the same day and clock reading as local time; this is no conversion from UTC.
    return named.isValid() ? QDateTime(named.date(), named.time()) : QDateTime();
}

QString Utility::createPartialDateStr(const QString& date)
{
    return english().toString(wallClock(date).date(), u"dddd, MMM d");
}

QString Utility::createFullDateStr(const QString& date, const QString& start, const QString& end,
                                   bool includeDate, bool uses24HourTime)
{
    const QString from = timeText(start, uses24HourTime);
    const QString to = timeText(end, uses24HourTime);
    // One malformed part empties the whole text, so no half range such as "9:00 AM - " is shown.
    if (from.isEmpty() || to.isEmpty())
        return {};

    const QString times = from + " - " + to;
    if (!includeDate)
        return times;
    const QString day = createPartialDateStr(date);
    return day.isEmpty() ? QString() : day + " from " + times;
}

QString Utility::createLocalTimezoneDateStr(const QString& easternDate, bool uses24HourTime)
{
    const QDateTime now = Clock::now();
    // Adds the device's lead over Eastern time. At seven hours behind UTC in July that is -7 + 4 =
    // -3 hours, so 09:00 becomes 6:00 AM, and the day may change too.
    const QDateTime local = wallClock(easternDate).addSecs(now.offsetFromUtc() - easternOffset(now));
    return english().toString(local,
                              QStringView(uses24HourTime ? u"MMMM d 'at' HH:mm" : u"MMMM d 'at' h:mm AP"));
}

QString Utility::convert24HourTo12Hour(const QString& hour)
{
    // Unlike "$", "\z" also refuses a line break at the end.
    static const QRegularExpression form(R"(^([01]\d|2[0-3])\z)");
    // "00" gives 11 % 12 + 1 = 12, and "13" gives 24 % 12 + 1 = 1.
    return form.match(hour).hasMatch() ? QString::number((hour.toInt() + 11) % 12 + 1) : QString();
}

QString Utility::convertEntities(const QString& html)
{
    // The order matters: each step sees what the steps before it have left.
    static constexpr std::pair<const char*, const char*> cleanUps[] = {
        {"\t\t", "\t"},           {"<br />\r\n", "<br />"}, {"</div>\r\n", "</div>"}, {"<p>\r\n", "<p>"},
        {"</p>\r\n", "</p>"},     {"<li>\r\n", "<li>"},     {"</li>\r\n", "</li>"},   {"<li>\r\n\t", "<li>"},
        {"</li>\r\n\t", "</li>"}, {"<ul>\r\n", "<ul>"},     {"</ul>\r\n", "</ul>"},
    };

    QString text = withNumericReferences(html);
    // Each pair goes over the text once, so four tabs in a row become two. Tags match in either
    // case, but come out in small letters when replaced.
    for (const auto& [before, after] : cleanUps)
        text.replace(QLatin1StringView(before), QLatin1StringView(after), Qt::CaseInsensitive);
    return text;
}

bool Utility::isSyncTime()
{
    // Exactly 600,000 milliseconds already count as due.
    return Clock::now().toMSecsSinceEpoch() - lastSyncMs >= MinutesBetweenSyncs * MILLISECONDS_IN_MINUTE;
}

void Utility::markLocalLastSync()
{
    lastSyncMs = Clock::now().toMSecsSinceEpoch();
}

void Utility::resetLocalLastSync()
{
    lastSyncMs = 0;
}

void Utility::setSyncProcess(SyncProcess* process)
{
    syncProcess = process;
}

SyncProcess* Utility::getSyncProcess()
{
    return syncProcess;
}

void Utility::setLogProcess(LogProcess* process)
{
    logProcess = process;
}

LogProcess* Utility::getLogProcess()
{
    return logProcess;
}
