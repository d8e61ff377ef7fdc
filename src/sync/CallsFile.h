#pragma once

#include "models/Sql.h"
#include "sync/CallsInFlight.h"

#include <QList>
#include <QString>

#include <optional>

/// The file of the stored calls as a whole: its table, whether SQLite can read it, and a new file in the
/// place of a damaged one.
namespace CallsFile {

/// The show database's table of the same name, so that the named commands serve both.
extern const QString Schema;

enum class Health { Missing, Sound, Damaged };

/// Damaged is a file that SQLite cannot read as a database at all, as one cut short. Any other trouble is the
/// open's to report.
Health healthOf(const QString& path);

/// The three values of \a call under the binds of the named commands.
Binds bindsOf(const StoredCall& call);

/// Keeps a copy of the damaged file at \a path aside, and puts in its place a new one that holds \a calls,
/// stored by the command \a insert. The new file is made whole beside it first, and a kill at any moment
/// leaves either the damaged file, for the next start to do this again, or the new one. Answers with the name
/// of the copy, or nothing.
std::optional<QString> replaceDamaged(const QString& path, const QList<StoredCall>& calls,
                                      const QString& insert);

} // namespace CallsFile
