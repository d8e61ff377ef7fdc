/*
 * Fixes how answers of SQLite become Rows, through runSql and through PreparedStatements. The
 * tests put literal SQL to a database in memory and check type, text, keys and order of what comes
 * back, then how rows share, copy and compare their data. The last ones turn to bound values, to
 * failures and to statements that are run again after being prepared once.
 */
#include "models/Sql.h"

#include "support/Testing.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

using testing::ElementsAre;

namespace {

/// Answers straight from a database in memory.
struct AnswerRows : testing::Test
{
    Rows ask(const QString& sql, const Binds& binds = {}) { return runSql(database, sql, binds); }

    // googletest builds the fixture anew for each test, so tables made in one do not show in
    // another.
    SQLite::Database database{":memory:", SQLite::OPEN_READWRITE};
};

struct Cell
{
    const char* sql;
    QVariant value;
    QString text;
};

} // namespace

TEST_F(AnswerRows, GiveEachValueAsStored)
{
    // The long negative number is one that a double cannot hold, so integers must not pass through
    // one. A real 3.0 stays a double although its text is 3, a blob is read as text, and the
    // string 1 does not become a number.
    const QList<Cell> cells{
        {"NULL", QVariant(), ""},
        {"4711", qlonglong(4711), "4711"},
        {"-9007199254740993", qlonglong(-9007199254740993), "-9007199254740993"},
        {"2.5", 2.5, "2.5"},
        {"3.0", 3.0, "3"},
        {"''", QString(""), ""},
        {"'Crème brûlée – 東京 🎪'", QString("Crème brûlée – 東京 🎪"), "Crème brûlée – 東京 🎪"},
        {"x'4869'", QString("Hi"), "Hi"},
        {"'1'", QString("1"), "1"},
    };
    for (const Cell& cell : cells) {
        // The inner SELECT has two rows, so each value is also read from a row that is not the
        // first.
        const Rows rows = ask(QString("SELECT %1 AS v FROM (SELECT 1 UNION ALL SELECT 2)").arg(cell.sql));
        ASSERT_EQ(rows.size(), 2) << cell.sql;
        for (const Row& row : rows) {
            EXPECT_EQ(row.value("v"), cell.value) << cell.sql;
            // QVariant finds an integer 3 and a double 3.0 equal, so the type needs a check of its
            // own.
            EXPECT_EQ(row.value("v").typeId(), cell.value.typeId()) << cell.sql;
            EXPECT_EQ(row.text("v"), cell.text) << cell.sql;
            EXPECT_TRUE(row.contains("v")) << cell.sql;
        }
    }
}

TEST_F(AnswerRows, OfAThousandsStrongAnswerKeepEveryValueInItsPlace)
{
    const Rows rows = ask("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                          "SELECT i AS id, 'Aussteller ' || i AS name, i / 4.0 AS quarter, "
                          "CASE i % 3 WHEN 0 THEN NULL ELSE i % 3 END AS mark FROM n");
    // The loops in this test assert instead of expecting, so one shifted value does not bring
    // thousands of failures.
    ASSERT_EQ(rows.size(), 10000);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const qlonglong id = index + 1;
        const Row& row = rows[index];
        ASSERT_EQ(row.value("id"), id);
        ASSERT_EQ(row.text("name"), QString("Aussteller %1").arg(id));
        ASSERT_EQ(row.value("quarter"), id / 4.0);
        // Every third mark is NULL: row 3 has none and row 4 has 1. A NULL must not move the
        // values after it. The quarters are exact in binary, so they can be compared directly.
        ASSERT_EQ(row.value("mark"), id % 3 ? QVariant(id % 3) : QVariant());
        ASSERT_EQ(row.text("mark"), id % 3 ? QString::number(id % 3) : QString());
    }
}

TEST_F(AnswerRows, KeepTheirOrderAndTellNullFromMissingOnlyByTheKey)
{
    const Rows rows =
        ask("SELECT column1 AS Name, column2 AS Hall FROM (VALUES ('Äpfel', NULL), ('Birnen', 'B2'), "
            "('Çay', 'C3'))");
    EXPECT_THAT(column(rows, "Name"), ElementsAre("Äpfel", "Birnen", "Çay"));
    EXPECT_THAT(column(rows, "Hall"), ElementsAre("", "B2", "C3"));
    EXPECT_TRUE(rows[0].contains("Hall"));
    // A NULL and a missing field both give an invalid value; only contains() tells them apart.
    // Keys are case-sensitive, so hall is not Hall.
    EXPECT_FALSE(rows[0].value("Hall").isValid());
    EXPECT_FALSE(rows[0].contains("hall"));
    EXPECT_FALSE(rows[0].value("Booth").isValid());
    EXPECT_EQ(rows[2].toMap(), (QVariantMap{{"Name", "Çay"}, {"Hall", "C3"}}));
}

TEST_F(AnswerRows, TakeTheLaterOfTwoColumnsWithOneName)
{
    const Rows rows = ask("SELECT 'first' AS a, 'second' AS a, 'other' AS b");
    ASSERT_EQ(rows.size(), 1);
    Row row = rows.first();
    EXPECT_THAT(row.keys(), ElementsAre("a", "a", "b"));
    EXPECT_EQ(row.text("a"), "second");
    EXPECT_EQ(row.toMap().value("a"), "second");

    // Changes the later of the two fields, the one that lookups read, and adds no third.
    row.set("a", "changed");
    EXPECT_THAT(row.keys(), ElementsAre("a", "a", "b"));
    EXPECT_EQ(row.text("a"), "changed");
}

TEST_F(AnswerRows, OfOneAnswerShareTheirNamesAndOutliveTheirList)
{
    Row kept;
    {
        const Rows rows = ask("SELECT column1 AS ExhName FROM (VALUES ('Ahlborn'), ('Bästlein'))");
        ASSERT_EQ(rows.size(), 2);
        // Equal addresses mean that both rows use one list of names and not two equal copies.
        EXPECT_EQ(rows[0].keys().constData(), rows[1].keys().constData());
        // The answer goes away at the end of this block, and the copied row must keep its names
        // and values alive.
        kept = rows[1];
    }
    EXPECT_EQ(kept.text("ExhName"), "Bästlein");
    EXPECT_TRUE(ask("SELECT 1 WHERE 0").isEmpty());
}

TEST_F(AnswerRows, DetachWhenSetAndLeaveTheirAnswerAsItWas)
{
    const Rows rows = ask("SELECT column1 AS e_exhid, column2 AS bullet FROM (VALUES (7, '1'), (8, '0'))");
    Row changed = rows[0];
    changed.set("bullet", "0");
    // A name that the row lacks is appended behind the others, while the one set above kept its
    // place.
    changed.set("iconTexture", "ico-featured-exhibitor");

    EXPECT_THAT(changed.keys(), ElementsAre("e_exhid", "bullet", "iconTexture"));
    EXPECT_EQ(changed.value("e_exhid"), qlonglong(7));
    EXPECT_EQ(changed.text("bullet"), "0");
    // The copy shared its data with the answer until it was first set; the answer must not see the
    // change.
    EXPECT_THAT(rows[0].keys(), ElementsAre("e_exhid", "bullet"));
    EXPECT_EQ(rows[0].text("bullet"), "1");
    EXPECT_EQ(rows[1].text("bullet"), "0");
}

TEST_F(AnswerRows, AreEqualByTheirFieldsWhereverTheyCameFrom)
{
    const QString sql = "SELECT column1 AS id, column2 AS name FROM (VALUES (1, 'Öl'), (2, 'Öl'))";
    const Rows rows = ask(sql);
    // A second answer shares nothing with the first, so its equality can only come from the
    // fields.
    const Rows again = ask(sql);

    EXPECT_EQ(rows[0], rows[0]);
    EXPECT_EQ(rows[0], again[0]);
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_EQ(rows[0], (Row{{"id", qlonglong(1)}, {"name", "Öl"}}));
    // The same fields in another order make a different row.
    EXPECT_NE(rows[0], (Row{{"name", "Öl"}, {"id", qlonglong(1)}}));

    Row changed = rows[0];
    changed.set("name", "Öl");
    // Setting the value that was there already leaves the row equal, even though it now has its
    // own data.
    EXPECT_EQ(changed, rows[0]);
    changed.set("name", "Ol");
    EXPECT_NE(changed, rows[0]);
}

TEST_F(AnswerRows, BindByNameAndPassOverNamesThatTheStatementLacks)
{
    // An invalid QVariant binds as NULL. @Else does not occur in the statement and is passed over,
    // which lets a caller offer more values than a command uses.
    const Rows rows =
        ask("SELECT @Text AS t, @Number AS n, @Real AS r, @Nothing IS NULL AS missing",
            {{"@Text", "lumière"}, {"@Number", 12}, {"@Real", 0.5}, {"@Nothing", {}}, {"@Else", "x"}});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("t"), "lumière");
    EXPECT_EQ(rows[0].value("n"), qlonglong(12));
    EXPECT_EQ(rows[0].value("r"), 0.5);
    EXPECT_EQ(rows[0].value("missing"), qlonglong(1));
}

TEST_F(AnswerRows, AreNotMadeOfAStatementThatFails)
{
    EXPECT_THROW(ask("SELECT * FROM Nowhere"), SQLite::Exception);
    // Blank text prepares to no statement at all, which counts as a failure and not as an empty
    // answer.
    EXPECT_THROW(ask("  "), SQLite::Exception);
    ask("CREATE TABLE Once (id INTEGER PRIMARY KEY)");
    ask("INSERT INTO Once (id) VALUES (1)");
    // Unlike the two above, this one prepares well and fails only when it runs, on the duplicate
    // key.
    EXPECT_THROW(ask("INSERT INTO Once (id) VALUES (1)"), SQLite::Exception);
    EXPECT_THAT(column(ask("SELECT id FROM Once"), "id"), ElementsAre("1"));
}

TEST_F(AnswerRows, ComeAlikeFromAStatementPreparedBefore)
{
    PreparedStatements statements(database);
    ask("CREATE TABLE Booths (Hall TEXT, Booth TEXT UNIQUE)");
    const QString insert = "INSERT INTO Booths (Hall, Booth) VALUES (@Hall, @Booth)";
    statements.run(insert, {{"@Hall", "A"}, {"@Booth", "A12"}});
    // A value that is not bound again is null, as in a statement prepared anew.
    statements.run(insert, {{"@Booth", "B7"}});
    // The booth must be unique, so this run fails. The kept statement has to be usable again
    // afterwards, as the next line shows.
    EXPECT_THROW(statements.run(insert, {{"@Booth", "B7"}}), SQLite::Exception);
    statements.run(insert, {{"@Hall", "C"}, {"@Booth", "C1"}});

    const QString select = "SELECT * FROM Booths WHERE Booth LIKE @Pattern ORDER BY Booth";
    // The rows come in the order A12, B7, C1, and the hall of B7 is the NULL that was left
    // unbound.
    EXPECT_THAT(column(statements.run(select, {{"@Pattern", "%"}}), "Hall"), ElementsAre("A", "", "C"));
    EXPECT_THAT(column(statements.run(select, {{"@Pattern", "B%"}}), "Booth"), ElementsAre("B7"));
    // More statements than are kept, and one run between them again.
    for (int other = 0; other < 40; ++other) {
        EXPECT_THAT(column(statements.run(QString("SELECT %1 AS n").arg(other)), "n"),
                    ElementsAre(QString::number(other)));
        if (other == 20) {
            EXPECT_EQ(statements.run(select, {{"@Pattern", "C%"}}).size(), 1);
        }
    }

    ask("ALTER TABLE Booths ADD COLUMN Size INTEGER");
    // The statement was prepared before the column was added, so its names must be read afresh and
    // not remembered.
    EXPECT_THAT(statements.run(select, {{"@Pattern", "A%"}}).value(0).keys(),
                ElementsAre("Hall", "Booth", "Size"));
    EXPECT_THROW(statements.run("  "), SQLite::Exception);
}
