#include "program/Program.h"

using testing::HasSubstr;

/// A name with a letter beyond ASCII is found whichever case the visitor types it in.
TEST_F(Program, TypingAnAccentedLetterFindsTheExhibitorThatBeginsWithItsCapital)
{
    ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer()));
    // Dismiss, Skip for now, Get Started, Find Exhibitors, and the search field.
    for (const QPoint point : {QPoint(320, 652), {320, 1086}, {320, 568}, {400, 500}, {320, 118}})
        ASSERT_NO_FATAL_FAILURE(click(point));
    input("type étin");
    ASSERT_NO_FATAL_FAILURE(settle());

    // The first row under the header of the featured exhibitors.
    ASSERT_NO_FATAL_FAILURE(click({320, 190}));
    EXPECT_THAT(
        analytics().toStdString(),
        HasSubstr(R"("action":"ExhSelected","category":"tolv16","label":"Étincelle Outdoor Kitchens)"));
}
