/*
 * Checks Utility's date texts, time zone conversion, HTML clean-up and synchronisation interval by
 * their exact results. FakeClock supplies both the current time and the device's zone, so one must
 * be alive while a function that depends on them runs.
 */
#include "globals/Utility.h"

#include "support/FakeClock.h"
#include "support/Testing.h"

#include <QTimeZone>

namespace {

QDateTime at(const char* zone, QDate day, QTime time = QTime(12, 0))
{
    return {day, time, QTimeZone(zone)};
}

// New York keeps daylight saving time on the first of these days and standard time on the second.
const QDate October(2016, 10, 19);
const QDate January(2017, 1, 19);

} // namespace

TEST(Utility, TellsTheLocalAndTheEasternTimeEachWithItsOwnDate)
{
    // 11:30:05 in Tokyo is 02:30:05 UTC, four hours ahead of New York, where it is still the
    // evening before. Ninety minutes later it is just past midnight there.
    FakeClock clock(at("Asia/Tokyo", October, QTime(11, 30, 5)));
    EXPECT_EQ(Utility::getNowDateStr(), "2016-10-19 11:30:05");
    EXPECT_EQ(Utility::getEasternDateString(), "2016-10-18 22:30:05");

    clock.advance(90 * 60'000);
    EXPECT_EQ(Utility::getEasternDateString(), "2016-10-19 00:00:05");
}

TEST(Utility, ParsesAStoredTimeWithoutItsSeconds)
{
    const QDateTime expected(October, QTime(9, 5));
    // The seconds are cut off, not rounded: 59 does not move the minute on.
    EXPECT_EQ(Utility::parseDate("2016-10-19 09:05:59"), expected);
    EXPECT_EQ(Utility::parseDate("2016-10-19 09:05"), expected);
}

TEST(Utility, WritesTheDayAndTheTimesOfASession)
{
    const QString day = "2016-10-19 00:00:00";
    // The day comes from the first argument alone; the dates in the two times are ignored.
    const QString start = "1900-01-01 00:05:00";
    const QString end = "1900-01-01 13:30:00";

    EXPECT_EQ(Utility::createPartialDateStr("2016-11-03 00:00:00"), "Thursday, Nov 3");
    EXPECT_EQ(Utility::createFullDateStr(day, start, end), "Wednesday, Oct 19 from 12:05 AM - 1:30 PM");
    // Without the day in the result, its argument may be empty. The last flag, used below, selects
    // the 24-hour clock.
    EXPECT_EQ(Utility::createFullDateStr({}, start, end, false), "12:05 AM - 1:30 PM");
    EXPECT_EQ(Utility::createFullDateStr(day, start, end, false, true), "0:05 - 13:30");
}

TEST(Utility, AMalformedDateGivesAnEmptyText)
{
    const QString good = "2016-10-19 09:00:00";
    // A date without a time fails, as do a day that the calendar lacks and hour 24.
    for (const QString bad : {"", "soon", "2016-10-19", "2016-02-30 09:00:00", "2016-10-19 24:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Utility::parseDate(bad).isValid());
        EXPECT_EQ(Utility::createPartialDateStr(bad), "");
        EXPECT_EQ(Utility::createLocalTimezoneDateStr(bad), "");
        EXPECT_EQ(Utility::createFullDateStr(bad, good, good), "");
        EXPECT_EQ(Utility::createFullDateStr(good, bad, good), "");
        EXPECT_EQ(Utility::createFullDateStr(good, good, bad), "");
    }
}

TEST(Utility, ShowsAnEasternTimeInTheDevicesTime)
{
    // The offset is that of the date converted, not of today: in January too, 18:00 on October 19
    // is 22:00 UTC, four hours on. Kolkata adds 5:30 to that and reaches the next day.
    const std::pair<QDateTime, const char*> cases[] = {
        {at("America/New_York", October), "October 19 at 6:00 PM"},
        {at("America/New_York", January), "October 19 at 6:00 PM"},
        {at("America/Chicago", October), "October 19 at 5:00 PM"},
        {at("Europe/Paris", January), "October 20 at 12:00 AM"},
        {at("UTC", January), "October 19 at 10:00 PM"},
        {at("Asia/Kolkata", October), "October 20 at 3:30 AM"},
    };
    for (const auto& [now, expected] : cases) {
        const FakeClock clock(now);
        EXPECT_EQ(Utility::createLocalTimezoneDateStr("2016-10-19 18:00:00"), expected)
            << now.toString(Qt::ISODate);
    }

    const FakeClock clock(at("UTC", October));
    EXPECT_EQ(Utility::createLocalTimezoneDateStr("2016-10-19 05:00:00", true), "October 19 at 09:00");
}

TEST(Utility, ConvertsOnlyTwoDigitHours)
{
    // Midnight and noon both give 12. Anything but two digits from 00 to 23 gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"00", "12"}, {"09", "9"}, {"12", "12"}, {"13", "1"}, {"23", "11"}, {"24", ""}, {"7", ""}, {"-1", ""},
    };
    for (const auto& [hour, expected] : cases)
        EXPECT_EQ(Utility::convert24HourTo12Hour(hour), expected) << hour;
}

TEST(Utility, CleansHtml)
{
    // Named entities become numeric ones, but those of XML itself stay. Names are case-sensitive
    // and need their semicolon, so "&EURO;" and "&copy" are left alone. "&amp;amp;eacute;" must
    // not be converted in a second pass.
    const std::pair<const char*, const char*> cases[] = {
        {"&Eacute;t&eacute;&nbsp;5&euro;.", "&#201;t&#233;&#160;5&#8364;."},
        {"&amp;eacute; &lt; &apos; &EURO; &#233; &; &copy",
         "&amp;eacute; &lt; &apos; &EURO; &#233; &; &copy"},
        {"a\t\t\tb", "a\t\tb"},
        {"</P>\r\n\r\n", "</p>\r\n"},
        {"<ul>\r\n<li>\r\n\tone</li>\r\n\r\n\t</ul>\n", "<ul><li>\tone</li></ul>\n"},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(Utility::convertEntities(html), expected);
}

TEST(Utility, AllowsASynchronisationTenMinutesAfterTheLastOrOnceReset)
{
    FakeClock clock(at("UTC", October));
    Utility::markLocalLastSync();
    // One millisecond short of the ten minutes.
    clock.advance(10 * 60'000 - 1);
    EXPECT_FALSE(Utility::isSyncTime());
    clock.advance(1);
    EXPECT_TRUE(Utility::isSyncTime());

    Utility::markLocalLastSync();
    // With the clock set back, the last synchronisation lies in the future. That still blocks the
    // next one until the reset.
    clock.advance(-60 * 60'000);
    EXPECT_FALSE(Utility::isSyncTime());
    Utility::resetLocalLastSync();
    EXPECT_TRUE(Utility::isSyncTime());
}
