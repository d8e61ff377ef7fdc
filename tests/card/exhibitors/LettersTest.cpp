/*
 * Rows with initials 0, 3 and 7 fold into one closing "#", while "05" stays an entry of its own
 * and no rows give no choices.
 */
#include "card/exhibitors/Letters.h"

#include "support/Testing.h"

TEST(Letters, NumbersGiveWayToOneLastEntry)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{"0", "3", "7", "A", "B"}, {"A", "B", "#"}},
        {{"05", "A"}, {"05", "A"}},
        {{}, {}},
    };
    for (const auto& [initials, choices] : cases) {
        Rows rows;
        for (const QString& initial : initials)
            rows.append(Row{{"Alpha", initial}});
        EXPECT_EQ(column(letterChoices(rows), "Alpha"), choices);
    }
}
