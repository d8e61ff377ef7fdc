/*
 * Parses command lines into either DesktopOptions or an EarlyExit and checks the alternative that
 * each should give. Taking the wrong alternative with std::get throws, which fails the test.
 */
#include "platform/desktop/DesktopOptions.h"

#include "support/Testing.h"

#include <QJsonObject>

namespace {

auto parse(const QString& commandLine)
{
    // The program name fills the first place, as in a real argument list. Splitting at each space
    // means that no argument here can contain one, hence the compact JSON.
    return parseDesktopOptions(("show-guide " + commandLine).split(' '));
}

} // namespace

TEST(DesktopOptions, DescribeTheDevice)
{
    const auto options = std::get<DesktopOptions>(
        parse(R"(--screen 1536x2048 --dpi 264 --server https://staging.test/ --notification {"html":"Hi"})"));

    EXPECT_EQ(options.screen, QSize(1536, 2048));
    EXPECT_EQ(options.dpi, 264);
    // The slash at the end of the given address is dropped.
    EXPECT_EQ(options.server, "https://staging.test");
    EXPECT_EQ(options.notification, QJsonValue(QJsonObject{{"html", "Hi"}}));
}

TEST(DesktopOptions, AMistakeGetsOneLineThatNamesIt)
{
    // The second text is a clue that the message must contain, such as the bad value, the option
    // or the expected form.
    const std::pair<QString, QString> cases[] = {
        {"--screen 1136x640", "portrait"},
        {"--screen big", "'big'"},
        {"--dpi 0", "--dpi"},
        {"--dpi", "--dpi"},
        {"--package /no/such", "/no/such"},
        {"--server ftp://host", "http"},
        {"--notification {", "JSON"},
        {"--colour red", "colour"},
        {"stray", "stray"},
    };
    for (const auto& [commandLine, clue] : cases) {
        const auto exit = std::get<EarlyExit>(parse(commandLine));
        EXPECT_NE(exit.status, 0) << commandLine;
        EXPECT_TRUE(exit.text.contains(clue) && !exit.text.contains('\n')) << exit.text;
    }
}
