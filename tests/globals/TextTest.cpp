/*
 * Checks that keepTimesTogether puts a no-break space between an hour and its half of the day, and
 * leaves other text unchanged.
 */
#include "globals/Text.h"
#include "support/Testing.h"

TEST(Text, KeepsATimeAndItsHalfOfTheDayTogether)
{
    const QString nbsp(QChar::Nbsp);
    // A 12-hour clock has no 13, and "AMERICA" merely begins with AM. "1:45PM" has no space to
    // replace.
    const std::pair<QString, QString> cases[]{
        {"Wednesday, Oct 19 from 12:45 PM - 1:45 PM",
         "Wednesday, Oct 19 from 12:45" + nbsp + "PM - 1:45" + nbsp + "PM"},
        {"October 19 at 9:00 AM", "October 19 at 9:00" + nbsp + "AM"},
        {"<p>9 AM &ndash; 5 PM, and 07:30 a.m. on Friday</p>",
         "<p>9" + nbsp + "AM &ndash; 5" + nbsp + "PM, and 07:30" + nbsp + "a.m. on Friday</p>"},
        {"Doors at 8:15 pm.", "Doors at 8:15" + nbsp + "pm."},
        // Neither an hour nor a half of the day.
        {"Hall 13 PM", "Hall 13 PM"},
        {"Stand 4 AMERICA", "Stand 4 AMERICA"},
        {"9:00", "9:00"},
        {"19:00 - 21:00", "19:00 - 21:00"},
        {"1:45PM", "1:45PM"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(keepTimesTogether(text), shown) << text;
}
