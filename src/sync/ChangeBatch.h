#pragma once

#include <QVariant>

#include <atomic>

namespace SQLite {
class Database;
}

/// The change rows of one download. The database thread applies them while the UI thread watches.
class ChangeBatch
{
public:
    /// The SQL that a change row stands for; empty for a row of an unknown kind.
    static QString statementOf(const QVariantMap& row);

    explicit ChangeBatch(QVariantList rows);

    /// Runs every row in one transaction, once. False, with nothing changed, after a cancel or at a row of an
    /// unknown kind; a statement that fails throws, and changes nothing either.
    bool applyTo(SQLite::Database& database);
    void cancel() { m_isCancelled = true; }

    qsizetype size() const { return m_size; }
    qsizetype applied() const { return m_applied; }

private:
    QVariantList m_rows;
    const qsizetype m_size;
    std::atomic<qsizetype> m_applied = 0;
    std::atomic<bool> m_isCancelled = false;
};
