/*
 * Holds the LIKE that addCaseFoldedLike puts on a connection against the one built into SQLite,
 * which a second connection keeps. The first two tests put the same SQL to both connections and
 * compare the answers, so what SQLite does with ASCII needs no table of expected values. The last
 * two ask only the folded connection and carry their expected results, since the built-in LIKE
 * folds ASCII letters alone.
 */
#include "models/CaseFoldedLike.h"

#include "support/Testing.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

namespace {

/// A pattern that is longer than this is refused, on both connections.
constexpr int PatternLimit = 24;

/// One connection with SQLite's own LIKE, and one with the guide's.
struct CaseFoldedLike : testing::Test
{
    CaseFoldedLike()
    {
        // Members are built before this body runs, so both connections are open here. Only this
        // one gets the replacement.
        addCaseFoldedLike(folded.getHandle());
        // SQLite keeps this limit for each connection. Set on one alone, it would make the pair
        // differ on the last expression of the first test, whose pattern of 25 letters is refused
        // while the 24 letters before it pass.
        for (SQLite::Database* database : {&plain, &folded})
            sqlite3_limit(database->getHandle(), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, PatternLimit);
    }

    /// The value of \a expression as SQL would write it, or the error that it gives.
    static std::string valueOn(SQLite::Database& database, const std::string& expression)
    {
        try {
            // quote() keeps results apart that would read alike as strings: a NULL comes back as
            // the word NULL, not as an empty string.
            SQLite::Statement statement(database, "SELECT quote(" + expression + ")");
            // A SELECT without FROM gives exactly one row, so the result of the step needs no
            // check.
            statement.executeStep();
            return statement.getColumn(0).getString();
        } catch (const SQLite::Exception& error) {
            // The message stands in for the value, so an expression that both connections refuse
            // must be refused in the same words.
            return error.what();
        }
    }

    /// Each line of \a query's single column, which is its own result for the LIKEs in it.
    static std::vector<std::string> linesOn(SQLite::Database& database, const std::string& query)
    {
        std::vector<std::string> lines;
        SQLite::Statement statement(database, query);
        while (statement.executeStep())
            lines.push_back(statement.getColumn(0).getString());
        return lines;
    }

    // A null escape leaves the ESCAPE clause out. That is not the same as ESCAPE NULL, which makes
    // the whole result NULL. SQLite calls like() with two arguments without the clause and with
    // three with it, so both forms are tried.
    bool matches(const QString& text, const QString& pattern, const char* escape = nullptr)
    {
        SQLite::Statement statement(folded, escape ? "SELECT @text LIKE @pattern ESCAPE @escape"
                                                   : "SELECT @text LIKE @pattern");
        statement.bind("@text", text.toStdString());
        statement.bind("@pattern", pattern.toStdString());
        if (escape)
            statement.bind("@escape", escape);
        statement.executeStep();
        // A NULL result reads as 0 and so counts as no match.
        return statement.getColumn(0).getInt() == 1;
    }

    SQLite::Database plain{":memory:", SQLite::OPEN_READWRITE};
    SQLite::Database folded{":memory:", SQLite::OPEN_READWRITE};
};

// The loops unpack the fields by position, so their order matters. A null escape means that the
// pattern has none.
struct Case
{
    const char* text;
    const char* pattern;
    const char* escape;
    bool isMatch;
};

} // namespace

TEST_F(CaseFoldedLike, GivesWhatSqlitesOwnGivesWhereCaseIsAsciiAlone)
{
    // Each doubled backslash is a single one in the SQL. The casts of blobs make text that is not
    // valid UTF-8, and the direct call of like() takes the pattern first, the reverse of the
    // operator's order.
    const char* const expressions[] = {
        "'Tandem Tile' LIKE '%EM%ti%'",
        "'abc' LIKE 'a%%_c'",
        "'ac' LIKE 'a%_%_c'",
        "'' LIKE '%'",
        "'' LIKE '_'",
        "'a' LIKE ''",
        "'a%b' LIKE 'a\\%b' ESCAPE '\\'",
        "'axb' LIKE 'a\\%b' ESCAPE '\\'",
        "'a_b' LIKE 'A\\_B' ESCAPE '\\'",
        "'axb' LIKE 'a\\_b' ESCAPE '\\'",
        "'50% off' LIKE '%\\%%' ESCAPE '\\'",
        "'a' LIKE 'a\\' ESCAPE '\\'",
        "'ab' LIKE '%b\\' ESCAPE '\\'",
        "'%' LIKE '%' ESCAPE '%'",
        "'%a' LIKE '%%a' ESCAPE '%'",
        "'x' LIKE '_' ESCAPE '_'",
        "'_' LIKE '__' ESCAPE '_'",
        "'Aa' LIKE 'aA' ESCAPE 'a'",
        "'a%' LIKE 'a%' ESCAPE 'é'",
        "'ab' LIKE 'ab' ESCAPE ''",
        "'ab' LIKE 'ab' ESCAPE 'xy'",
        "'ab' LIKE 'ab' ESCAPE 'éé'",
        "'a' LIKE 'a' ESCAPE NULL",
        "NULL LIKE 'a'",
        "'a' LIKE NULL",
        "NULL LIKE NULL ESCAPE 'x'",
        "x'61' LIKE 'a'",
        "'a' LIKE x'61'",
        "12 LIKE 1",
        "12.5 LIKE '12._'",
        "'ab' NOT LIKE 'A_'",
        "like('a%', 'ABC')",
        "'日本' LIKE '_本'",
        "'日本' LIKE '%_%_%_%'",
        "CAST(x'61ff62' AS TEXT) LIKE 'a_b'",
        "CAST(x'61c3' AS TEXT) LIKE 'a_'",
        "CAST(x'eda080' AS TEXT) LIKE '_'",
        "CAST(x'80' AS TEXT) LIKE '_'",
        "'abcdefghijklmnopqrstuvwx' LIKE 'abcdefghijklmnopqrstuvwx'",
        "'abcdefghijklmnopqrstuvwxy' LIKE 'abcdefghijklmnopqrstuvwxy'",
    };
    for (const std::string expression : expressions)
        EXPECT_EQ(valueOn(folded, expression), valueOn(plain, expression)) << expression;
}

TEST_F(CaseFoldedLike, GivesWhatSqlitesOwnGivesForEveryShortAsciiPatternAndText)
{
    // Every pattern of up to four and every text of up to three of these characters, with each kind of
    // escape.
    const std::string query = R"(
        WITH RECURSIVE Letters (Letter) AS (VALUES ('a'), ('A'), ('b'), ('%'), ('_'), ('\')),
        Patterns (Pattern) AS (SELECT '' UNION ALL SELECT Pattern || Letter FROM Patterns, Letters
                               WHERE length(Pattern) < 4),
        Texts (Text) AS (SELECT Pattern FROM Patterns WHERE length(Pattern) < 4)
        SELECT Text || ' LIKE ' || Pattern || ': ' || (Text LIKE Pattern) || (Text LIKE Pattern ESCAPE '\')
               || (Text LIKE Pattern ESCAPE 'a') || (Text LIKE Pattern ESCAPE '%')
               || (Text LIKE Pattern ESCAPE '_')
        FROM Patterns, Texts)";
    // Each line ends in five digits: the result without an escape, then those with the backslash,
    // a, % and _ as the escape. A line names its text and pattern, so a difference explains
    // itself.
    const std::vector<std::string> theirs = linesOn(plain, query);
    const std::vector<std::string> ours = linesOn(folded, query);
    // Six characters give 1 + 6 + 36 + 216 + 1296 = 1555 patterns and 1 + 6 + 36 + 216 = 259
    // texts. The count shows that the recursion really ran to its end.
    ASSERT_EQ(ours.size(), 1555u * 259u);
    // The loop below reads both lists with one index, so unequal lengths must end the test here.
    ASSERT_EQ(ours.size(), theirs.size());
    int differences = 0;
    // Ten differences are enough to see what is wrong; without the bound a broken fold could print
    // many thousands.
    for (std::size_t index = 0; index < ours.size() && differences < 10; ++index) {
        if (ours[index] != theirs[index]) {
            ADD_FAILURE() << "ours " << ours[index] << ", SQLite's " << theirs[index];
            ++differences;
        }
    }
}

TEST_F(CaseFoldedLike, FoldsTheCaseOfEveryScript)
{
    const Case cases[] = {
        {"Étincelle Outdoor Kitchens", "étin%", nullptr, true},
        {"Étincelle Outdoor Kitchens", "%ÉTIN%", nullptr, true},
        {"étincelle", "ÉTINCELLE", nullptr, true},
        {"Étincelle", "e%", nullptr, false},
        {"etincelle", "%é%", nullptr, false},
        {"ΑΘΗΝΑ", "αθηνα", nullptr, true},
        {"Αθήνα", "%ΘΉΝ%", nullptr, true},
        {"ΟΔΥΣΣΕΥΣ", "οδυσσευς", nullptr, true},
        {"οδυσσευς", "%ΕΥΣ", nullptr, true},
        {"МОСКВА", "москва", nullptr, true},
        {"москва", "%СКВ%", nullptr, true},
        {"Ёлка", "ёЛКА", nullptr, true},
        {"ẞ", "ß", nullptr, true},
        {"Straße", "%STRASSE%", nullptr, false},
        {"\u212Aelvin", "kelvin", nullptr, true},
        {"kelvin", "%\u212A%", nullptr, true},
        {"Mooſe", "%OOSE", nullptr, true},
        {"Mooſe", "%se", nullptr, true},
        {"Wrocław", "%s%", nullptr, false},
        {"ABC", "%ⓑ%", nullptr, false},
        {"Ⓑ", "ⓑ", nullptr, true},
        {"𐐀𐐁", "%𐐩", nullptr, true},
    };
    for (const auto& [text, pattern, escape, isMatch] : cases)
        EXPECT_EQ(matches(text, pattern, escape), isMatch) << text << " LIKE " << pattern;
}

TEST_F(CaseFoldedLike, TakesOneCharacterForAnUnderscoreAndEscapesAsSqliteDoes)
{
    // An underscore takes one code point, however many bytes it has. The escape itself is not
    // folded: with é as the escape, the pattern É% is a literal É and a live wildcard, while éé is
    // one literal é that matches É.
    const Case cases[] = {
        {"é", "_", nullptr, true},
        {"é", "__", nullptr, false},
        {"Café Lumière", "CAF_ LUMI_RE", nullptr, true},
        {"日本", "__", nullptr, true},
        {"🎪", "_", nullptr, true},
        {"Ä_B", "ä\\_b", "\\", true},
        {"ÄxB", "ä\\_b", "\\", false},
        {"100% Öl", "%\\% öl", "\\", true},
        {"100 Öl", "%\\% öl", "\\", false},
        {"100%", "100é%", "é", true},
        {"100x", "100é%", "é", false},
        {"É", "éé", "é", true},
        {"Éa", "É%", "é", true},
        {"ÉÉ", "%éé", "é", true},
        {"ÉÉx", "%éé", "é", false},
        {"Ɛ_", "ɛ__", "_", true},
        {"Ɛx", "ɛ__", "_", false},
    };
    for (const auto& [text, pattern, escape, isMatch] : cases)
        EXPECT_EQ(matches(text, pattern, escape), isMatch)
            << text << " LIKE " << pattern << " ESCAPE " << (escape ? escape : "none");
}
