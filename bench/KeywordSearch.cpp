// keyword-search: from Search to the frame that shows the groups, as the mean of four keywords.
// The baseline is the bare statement plus one frame in which nothing has changed.

#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "card/keyword/KeywordSearchMain.h"
#include "models/DBModel.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

constexpr int Rounds = 15;

/// With hits in every group, in several, in one and in none. The fewer the hits, the more is scanned.
const QStringList Keywords{"garden", "pergola", "lumière", "xylophone"};

double search(LargeGuide& guide, KeywordSearchMain& card, const QString& keyword)
{
    // A refused search comes first, so that no group is listed already.
    card.search()->setText("?");
    card.submit();
    guide.drawFrame();
    card.search()->setText(keyword);
    guide.idle(50);

    QElapsedTimer timer;
    timer.start();
    card.submit();
    guide.runUntil([&card] { return card.phase() == KeywordSearchMain::Phase::Showing; });
    guide.drawFrame();
    const double milliseconds = millisecondsOn(timer);

    guide.item(card.groups()->text(0, "DisplayText"));
    return milliseconds;
}

double runStatement(SQLite::Database& show, const QString& sql, const QString& keyword)
{
    QElapsedTimer timer;
    timer.start();
    SQLite::Statement statement(show, sql.toStdString());
    statement.bind("@SearchText", '%' + keyword.toStdString() + '%');
    while (statement.executeStep()) {
    }
    return millisecondsOn(timer);
}

Comparison measureKeywordSearch()
{
    LargeGuide guide;
    guide.goTo("KeywordSearch");
    auto& card = static_cast<KeywordSearchMain&>(*guide.topCard());
    card.search()->enter();
    guide.idle(500);

    SQLite::Database show(guide.databasePath().toStdString());
    const QString sql = guide.services().model.commandText("SearchByKeyword");

    Comparison mean;
    for (const QString& keyword : Keywords) {
        const Comparison result = compare(
            Rounds, [&] { return search(guide, card, keyword); },
            [&] { return runStatement(show, sql, keyword) + guide.drawFrame(); });
        qInfo("keyword-search: \"%s\" took %.1f ms against %.1f ms", qPrintable(keyword), result.ours,
              result.baseline);
        mean.ours += result.ours / Keywords.size();
        mean.baseline += result.baseline / Keywords.size();
    }
    return mean;
}

const Figure KeywordSearch("keyword-search", "ms", measureKeywordSearch);

} // namespace
