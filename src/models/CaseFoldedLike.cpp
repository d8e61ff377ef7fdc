#include "models/CaseFoldedLike.h"

#include <QChar>

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <array>
#include <cstring>

namespace {

/// The signs of one call. An ESCAPE of "%" or "_" takes that sign away; 0 is no sign.
struct Signs
{
    char32_t anyText = '%';
    char32_t oneCharacter = '_';
    char32_t escape = 0;
};

enum class Match {
    Yes,
    No,
    /// Not here and at no later place of the text either, so a "%" before need try no further.
    Never,
};

/// Reads one character and steps past it as SQLite does, so that a text that is no proper UTF-8 matches as
/// it would there: a lead byte takes every continuation byte that follows it, and what comes out of an
/// overlong form, a surrogate or a noncharacter is U+FFFD. A stray continuation byte stands for itself.
char32_t readCharacter(const unsigned char*& text)
{
    char32_t c = *text++;
    if (c < 0xC0)
        return c;
    c &= c < 0xE0 ? 0x1F : c < 0xF0 ? 0x0F : c < 0xF8 ? 0x07 : c < 0xFC ? 0x03 : c < 0xFE ? 0x01 : 0;
    while ((*text & 0xC0) == 0x80)
        c = (c << 6) + (*text++ & 0x3F);
    if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
        return 0xFFFD;
    return c;
}

inline char32_t next(const unsigned char*& text)
{
    return *text < 0x80 ? *text++ : readCharacter(text);
}

inline char32_t foldedAscii(char32_t c)
{
    return c - 'A' < 26 ? c + ('a' - 'A') : c;
}

inline char32_t folded(char32_t c)
{
    return c < 0x80 ? foldedAscii(c) : QChar::toCaseFolded(c);
}

/// For the folding of each ASCII character, the bytes at which a text can hold a character of that folding:
/// its capital and small letter, and the first byte of every other character that folds to it, such as the
/// Kelvin sign for "k". Each set ends in a zero byte.
struct StopBytes
{
    std::array<std::array<char, 8>, 128> ofFolding{};
};

StopBytes findStopBytes()
{
    StopBytes stops;
    std::array<std::size_t, 128> sizes{};
    const auto add = [&](char32_t folding, char32_t byte) {
        auto& set = stops.ofFolding.at(folding);
        std::size_t& size = sizes.at(folding);
        if (!std::memchr(set.data(), static_cast<int>(byte), size) && size + 1 < set.size())
            set.at(size++) = static_cast<char>(byte);
    };
    for (char32_t c = 1; c < 0x80; ++c) {
        add(foldedAscii(c), c);
        add(foldedAscii(c), c - 'a' < 26 ? c - ('a' - 'A') : c);
    }
    for (char32_t c = 0x80; c <= QChar::LastValidCodePoint; ++c) {
        if (const char32_t folding = QChar::toCaseFolded(c); folding < 0x80)
            add(folding, c < 0x800 ? 0xC0 | c >> 6 : c < 0x10000 ? 0xE0 | c >> 12 : 0xF0 | c >> 18);
    }
    return stops;
}

/// Found once, when the first pattern needs it: going through every character takes milliseconds.
const char* stopBytesOf(char32_t folding)
{
    static const StopBytes stops = findStopBytes();
    return stops.ofFolding[folding].data();
}

/// SQLite's own matching of LIKE, step by step, but with characters that fold alike taken as one.
Match compare(const unsigned char* pattern, const unsigned char* text, const Signs& signs)
{
    const unsigned char* escaped = nullptr; // just past the last escaped character of the pattern
    char32_t c = 0;
    while ((c = next(pattern)) != 0) {
        if (c == signs.anyText) {
            // A run of "%" and "_" is one "%" after as many characters as there are "_".
            while ((c = next(pattern)) == signs.anyText || (c == signs.oneCharacter && c != 0)) {
                if (c == signs.oneCharacter && readCharacter(text) == 0)
                    return Match::Never;
            }
            if (c == 0)
                return Match::Yes;
            if (c == signs.escape) {
                c = readCharacter(pattern);
                if (c == 0)
                    return Match::Never;
            }
            // Try the rest of the pattern at each place of the text that holds the character after the "%".
            if (const char32_t wanted = folded(c); wanted < 0x80) {
                const char* stops = stopBytesOf(wanted);
                while (true) {
                    text += std::strcspn(reinterpret_cast<const char*>(text), stops);
                    if (*text == 0)
                        break;
                    if (*text < 0x80)
                        ++text;
                    else if (folded(readCharacter(text)) != wanted)
                        continue;
                    if (const Match match = compare(pattern, text, signs); match != Match::No)
                        return match;
                }
            } else {
                for (char32_t found = 0; (found = next(text)) != 0;) {
                    if (found < 0x80 || folded(found) != wanted)
                        continue;
                    if (const Match match = compare(pattern, text, signs); match != Match::No)
                        return match;
                }
            }
            return Match::Never;
        }
        if (c == signs.escape) {
            c = readCharacter(pattern);
            if (c == 0)
                return Match::No;
            escaped = pattern;
        }
        const char32_t found = next(text);
        if (c == found)
            continue;
        if (c < 0x80 && found < 0x80 ? foldedAscii(c) == foldedAscii(found)
                                     : found != 0 && folded(c) == folded(found))
            continue;
        if (c == signs.oneCharacter && pattern != escaped && found != 0)
            continue;
        return Match::No;
    }
    return *text == 0 ? Match::Yes : Match::No;
}

/// like(pattern, text) and like(pattern, text, escape). The user data tells whether a blob matches nothing.
void like(sqlite3_context* context, int argumentCount, sqlite3_value** arguments)
{
    if (*static_cast<const bool*>(sqlite3_user_data(context))
        && (sqlite3_value_type(arguments[0]) == SQLITE_BLOB
            || sqlite3_value_type(arguments[1]) == SQLITE_BLOB)) {
        sqlite3_result_int(context, 0);
        return;
    }
    const unsigned char* pattern = sqlite3_value_text(arguments[0]);
    const unsigned char* text = sqlite3_value_text(arguments[1]);
    // The limit bounds how deep the matching recurses, and how long it takes.
    if (sqlite3_value_bytes(arguments[0])
        > sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    Signs signs;
    if (argumentCount == 3) {
        const unsigned char* escape = sqlite3_value_text(arguments[2]);
        if (!escape)
            return;
        const unsigned char* end = escape;
        if (*escape == 0 || (readCharacter(end), *end != 0)) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        signs.escape = readCharacter(escape);
        if (signs.escape == signs.anyText)
            signs.anyText = 0;
        if (signs.escape == signs.oneCharacter)
            signs.oneCharacter = 0;
    }
    if (pattern && text)
        sqlite3_result_int(context, compare(pattern, text, signs) == Match::Yes);
}

} // namespace

void addCaseFoldedLike(sqlite3* database)
{
    static bool blobsMatchNothing = sqlite3_compileoption_used("LIKE_DOESNT_MATCH_BLOBS") != 0;
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const int argumentCount : {2, 3}) {
        const int code = sqlite3_create_function_v2(database, "like", argumentCount, flags,
                                                    &blobsMatchNothing, &like, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            throw SQLite::Exception(database, code);
    }
}
