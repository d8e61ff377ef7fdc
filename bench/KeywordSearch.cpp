// From a tap on Search to the frame that shows the groups, against the bare statement and one frame in which
// nothing has changed. Of four keywords, the one with the worst ratio counts.

#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "card/keyword/KeywordSearchMain.h"
#include "models/DBModel.h"
#include "support/Items.h"

#include <QTest>

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

constexpr int Rounds = 31;
constexpr int PauseMs = 100;

/// With hits in every group, in several, in one and in none. The fewer the hits, the more is scanned.
const QStringList Keywords{"garden", "pergola", "lumière", "xylophone"};

double search(LargeGuide& guide, KeywordSearchMain& card, const QString& keyword)
{
    // Every search starts as the first does, with no row items left from an earlier one.
    card.search()->setText({});
    card.groups()->reset();
    guide.drawFrame();
    card.search()->setText(keyword);
    const QPoint button = sceneRect(guide.item("Search")).center().toPoint();
    QTest::mousePress(&guide.window(), Qt::LeftButton, {}, button);
    guide.idle(PauseMs);

    const double milliseconds =
        guide.timeUntilShown([&] { QTest::mouseRelease(&guide.window(), Qt::LeftButton, {}, button); },
                             [&card] { return card.phase() == KeywordSearchMain::Phase::Showing; });
    guide.item(card.groups()->text(0, "DisplayText"));
    return milliseconds;
}

double timeBareStatement(LargeGuide& guide, SQLite::Database& database, const QString& keyword)
{
    const std::string sql = guide.services().model.commandText("SearchByKeyword").toStdString();
    guide.idle(PauseMs);

    QElapsedTimer timer;
    timer.start();
    SQLite::Statement statement(database, sql);
    statement.bind("@SearchText", '%' + keyword.toStdString() + '%');
    while (statement.executeStep()) {
    }
    guide.drawFrame();
    return millisecondsOn(timer);
}

Comparison measureKeywordSearch()
{
    LargeGuide guide;
    guide.goTo("KeywordSearch");
    auto& card = static_cast<KeywordSearchMain&>(*guide.topCard());
    card.search()->enter();
    guide.idle(500);

    SQLite::Database database(guide.databasePath().toStdString());
    Comparison worst{0, 1};
    for (const QString& keyword : Keywords) {
        const Comparison result = compare(
            Rounds, [&] { return search(guide, card, keyword); },
            [&] { return timeBareStatement(guide, database, keyword); });
        qInfo("keyword-search: \"%s\" took %.1f ms against %.1f ms", qPrintable(keyword), result.ours,
              result.baseline);
        if (result.ours / result.baseline > worst.ours / worst.baseline)
            worst = result;
    }
    return worst;
}

const Figure KeywordSearch("keyword-search", "ms", measureKeywordSearch);

} // namespace
