/*
 * Runs tables of inputs through the plain text helpers behind an exhibitor's details: address
 * layout, web links, captions of contact rows and the merging of a note with a draft. Neither a
 * screen nor a server is started, so a failure here points at the helper itself.
 */
#include "card/exhibitors/ExhDetailTexts.h"

#include "card/exhibitors/ExhDetailActions.h"
#include "support/Testing.h"
#include "sync/PlannerChange.h"

using testing::ElementsAre;

TEST(ExhDetailTexts, APartOfAnAddressShowsOnlyAfterThePartThatItBelongsTo)
{
    // Without Address2 the second case drops Address3 too, while City and Zip still get their
    // line. The third keeps an empty first line for the missing Address1; the last has no City, so
    // State and Zip go as well.
    const std::pair<Row, QString> cases[]{
        {{{"Address1", "1"}, {"Address2", "2"}, {"Address3", "3"}, {"Country", "USA"}}, "1\n2\n3\nUSA"},
        {{{"Address1", "1"}, {"Address3", "3"}, {"City", "Ely"}, {"Zip", "89301"}}, "1\nEly 89301"},
        {{{"Address2", "2"}, {"City", "Ely"}, {"State", "NV"}}, "\nEly, NV"},
        {{{"Address2", "2"}, {"Address3", "3"}, {"State", "NV"}, {"Zip", "89301"}}, ""},
    };
    for (const auto& [detail, expected] : cases)
        EXPECT_EQ(addressText(detail), expected);
}

TEST(ExhDetailTexts, AWebLinkAlwaysLeadsToTheWeb)
{
    const std::pair<QString, QString> cases[]{
        {"www.a.example", "http://www.a.example"},
        {" HTTPS://a.example/B ", "https://a.example/B"},
        {"a.example/?to=https://b.example", "http://a.example/?to=https://b.example"},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(webTarget(link).toString(), expected);
    EXPECT_NE(webTarget("file:///etc/passwd#http://").scheme(), "file");
}

TEST(ExhDetailTexts, OnlyTheFirstSocialLinkHasACaption)
{
    const Rows rows = contactRows({{"Fax", "555"}, {"Twitter", "t.example"}, {"LinkedIn", "l.example"}});

    EXPECT_THAT(column(rows, "caption"), ElementsAre("Fax", "Social", ""));
    EXPECT_THAT(column(rows, "text"), ElementsAre("555", "Twitter", "LinkedIn"));
}

TEST(ExhDetailTexts, AnArrivingNoteJoinsWhatTheVisitorHasTyped)
{
    // An untouched draft follows the arriving note, so old, old, new gives new. An unchanged or
    // empty arrival leaves the draft alone, even one the visitor has emptied.
    const struct
    {
        QString draft, previous, arrived, expected;
    } cases[]{
        {"typed", "old", "old", "typed"},     {"", "old", "old", ""},        {"old", "old", "new", "new"},
        {"typed", "", "new", "new\n\ntyped"}, {"typed", "old", "", "typed"},
    };
    for (const auto& [draft, previous, arrived, expected] : cases)
        EXPECT_EQ(mergedDraft(draft, previous, arrived), expected);
}
