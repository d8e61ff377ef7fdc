#pragma once

struct sqlite3;

/// Makes LIKE on \a database ignore case in every script, not in ASCII alone: "étin" finds "Étincelle",
/// "αθηνα" finds "ΑΘΗΝΑ". Throws SQLite::Exception if SQLite will not take the functions.
///
/// It replaces the functions like(pattern, text) and like(pattern, text, escape) that LIKE calls, and keeps
/// everything else of SQLite's own: "%", "_" (one character, however many bytes it takes), the ESCAPE
/// character, NULL for NULL, a blob matching nothing where SQLite was built so, and SQLite's errors for an
/// escape that is not one character and for a pattern longer than the connection's limit.
///
/// Characters are compared by their simple case folding, one character with one, as Qt folds them: Σ, σ
/// and ς are one letter, and so are K and the Kelvin sign. A folding into several characters is not
/// applied, so "ß" does not find "ss", nor "ﬁ" "fi". A text and a pattern in ASCII are matched in the same
/// steps as SQLite's own LIKE takes; only a non-ASCII character calls on Qt.
///
/// SQLite does not use an index for a LIKE that calls a function of the application's.
void addCaseFoldedLike(sqlite3* database);
