/*
 * Fills the show's tables with invented companies until the wanted number is there. For each one,
 * inventCompany draws a name, a trade and facts, and the add functions then write its listing, its
 * offers and, if it is featured, its features. One Dice and one Words serve all of them by
 * reference, so the order of the calls is part of the result. The booths are shuffled once and
 * then let in turn by a running count.
 */
#include "Exhibitors.h"

#include "Dice.h"
#include "HallLayout.h"
#include "ShowDatabase.h"
#include "Words.h"

#include <QRegularExpression>

namespace {

constexpr int FirstExhID = 2001;
// The first objects of each hall, which are not let here. A hall must have at least this many, as
// sliced() requires it.
constexpr int BoothsKeptForSeed = 10;

struct Trade
{
    QString name;
    QStringList categoryIDs;
};

struct Booth
{
    QString hallID;
    QString key;
    QString pavID;
};

struct Company
{
    QString exhID;
    QString name;
    Trade trade;
    bool featured;
    Words::Facts facts;
};

QList<Trade> readTrades(ShowDatabase& database)
{
    QList<Trade> trades;
    // A main category without subcategories stands in for itself through coalesce. One with the
    // subcategories 12 and 13 gives "12,13", which is split into two IDs.
    for (const QStringList& row :
         database.rows("SELECT main.Display, coalesce(group_concat(sub.CategoryID), main.CategoryID) "
                       "FROM Categories main LEFT JOIN Categories sub ON sub.ParentID = main.CategoryID "
                       "WHERE main.ParentID IS NULL GROUP BY main.CategoryID"))
        trades.append({row.at(0), row.at(1).split(',')});
    return trades;
}

QList<Booth> boothsToLet(const QList<HallLayout>& halls)
{
    QList<Booth> booths;
    for (const HallLayout& hall : halls) {
        for (const FloorObject& object : hall.objects.sliced(BoothsKeptForSeed)) {
            // Rooms and the lounge are in the same list.
            if (object.type == "booth")
                booths.append({hall.plan.hallID, object.key, object.pavID});
        }
    }
    return booths;
}

QString withoutAccents(const QString& name)
{
    static const QRegularExpression accent(R"(\p{Mn})");
    // Form D splits an accented letter into the letter and its mark, and the marks are removed:
    // "Café" gives "Cafe".
    return name.normalized(QString::NormalizationForm_D).remove(accent);
}

Company inventCompany(int exhID, const Trade& trade, Words& words, Dice& dice)
{
    const QString name = words.fresh("company", {{"line", "{lines of " + trade.name + '}'}});
    // The facts hold the company and the trade escaped for HTML, where & becomes an entity, while
    // the name itself stays plain for the columns that take it directly.
    return {QString::number(exhID),
            name,
            trade,
            dice.percent(6),
            {{"company", name.toHtmlEscaped()},
             {"trade", trade.name.toLower().toHtmlEscaped()},
             {"product", words.any("products of " + trade.name)}}};
}

void addListing(ShowDatabase& database, Words& words, Dice& dice, const Company& company)
{
    // A featured company gets each optional field without a throw. The text is made before the
    // call, so its words are picked even when it is then dropped for an empty string.
    const auto perhaps = [&](int chance, const QString& text) {
        return company.featured || dice.percent(chance) ? text : QString();
    };
    // The web address uses only the part before the first hyphen, "oak" for "oak-and-ash".
    const QString handle = slug(company.name);
    // Each region must have three parts between semicolons, for state, zip and country.
    const QStringList region = words.any("region").split(';');
    database.insert("Exhibitors", {{"ExhID", company.exhID},
                                   {"ExhName", company.name},
                                   {"SortName", withoutAccents(company.name)},
                                   {"Slotted", int(company.featured)},
                                   {"Logo", perhaps(40, handle + ".png")},
                                   {"Address1", words.any("street")},
                                   {"Address2", perhaps(25, words.any("suite"))},
                                   {"City", words.any("town")},
                                   {"State", region.at(0)},
                                   {"Zip", region.at(1)},
                                   {"Country", region.at(2)},
                                   {"Phone", perhaps(90, words.any("phone"))},
                                   {"Fax", perhaps(30, words.any("phone"))},
                                   {"url", perhaps(85, "www." + handle.section('-', 0, 0) + ".example")},
                                   {"Facebook", perhaps(35, "https://friends.example/" + handle)},
                                   {"Twitter", perhaps(25, "https://posts.example/" + handle)},
                                   {"LinkedIn", perhaps(20, "https://careers.example/" + handle)},
                                   {"Description", perhaps(90, words.any("description", company.facts))}});
}

void addOffers(ShowDatabase& database, Words& words, Dice& dice, const Company& company)
{
    // Writes one row for each value, so an empty list adds none.
    const auto add = [&](const QString& table, const QString& column, const QStringList& values) {
        for (const QString& value : values)
            database.insert(table, {{"ExhID", company.exhID}, {column, value}});
    };
    // A trade with a single category gets just that one even when two are thrown, since mid()
    // stops at the end of the list.
    add("ExhibitorCategories", "CategoryID", dice.some(company.trade.categoryIDs, 1, 2));
    if (company.featured || dice.percent(15))
        add("ShowSpecials", "Title", words.some("special", 1, 2, company.facts));
    if (dice.percent(5))
        add("GuestAppearances", "Guest", words.some("guest", 1, 2));
    if (dice.percent(35))
        add("TradeNames", "TradeName", words.some("trade name", 1, 3));
    for (const QString& product : words.some("products of " + company.trade.name, 0, 4))
        add("Products", "ProductName", {words.any("product name", {{"product", product}})});
}

// The order is raised before use, so features count from 1. The picture is named after the product
// alone, so companies that show the same product share a file name.
void addFeatures(ShowDatabase& database, Words& words, Dice& dice, const Company& company)
{
    int order = 0;
    for (const QString& product : words.some("products of " + company.trade.name, 1, 2)) {
        const Words::Facts facts{{"product", product}};
        database.insert("ShowFeatures", {{"ExhID", company.exhID},
                                         {"DisplayOrder", ++order},
                                         {"FeatureType", dice.between(1, 5)},
                                         {"MediaFile", slug(product) + ".jpg"},
                                         {"FeatureTitle", words.any("feature title", facts)},
                                         {"FeatureText", words.any("feature text", facts)}});
    }
}

} // namespace

void addExhibitors(ShowDatabase& database, Words& words, Dice& dice, const QList<HallLayout>& halls,
                   int total)
{
    const QList<Trade> trades = readTrades(database);
    const QList<Booth> booths = dice.shuffled(boothsToLet(halls));
    // Exhibitors already in the table count towards the total; if they reach it, nothing is added.
    const int wanted = total - database.count("Exhibitors");
    qsizetype boothsLet = 0;

    for (int index = 0; index < wanted; ++index) {
        const Company company = inventCompany(FirstExhID + index, dice.pick(trades), words, dice);
        addListing(database, words, dice, company);
        addOffers(database, words, dice, company);
        if (company.featured)
            addFeatures(database, words, dice, company);

        // Once every booth is let, the round starts again and booths are shared.
        for (int wantedBooths = dice.percent(14) ? 2 : 1; wantedBooths > 0; --wantedBooths) {
            // The count runs on past the list: with 300 booths, count 300 is booth 0 again. The
            // list must not be empty, or the remainder would divide by zero.
            const Booth& booth = booths.at(boothsLet++ % booths.size());
            database.insert("ExhibitorBooths", {{"ExhID", company.exhID},
                                                {"HallID", booth.hallID},
                                                {"Booth", booth.key},
                                                {"PavID", booth.pavID}});
        }
        // Stepping back gives the next company the last booth of this one. If this one took 7 and
        // 8, the count drops from 9 to 8 and the next starts at 8.
        const bool sharesWithNext = dice.percent(2);
        if (sharesWithNext)
            --boothsLet;
    }
}
