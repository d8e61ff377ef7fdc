#pragma once

#include <QList>
#include <QString>

class Row;

/// A call as the table of stored calls holds it. Its time tells apart two stored calls of one change.
struct StoredCall
{
    static StoredCall of(const Row& row);

    bool operator==(const StoredCall& other) const = default;

    QString functionCall;
    QString functionParameters;
    QString dateInserted;
};

/// The stored calls that this run of the guide has taken on to send, or has sent, so that a replay leaves
/// them to the answer that is coming. A call stays here until its stored copy is settled.
class CallsInFlight
{
public:
    void add(const StoredCall& call) { m_calls.append(call); }
    void remove(const StoredCall& call) { m_calls.removeOne(call); }
    bool contains(const StoredCall& call) const { return m_calls.contains(call); }
    bool contains(const Row& row) const;

private:
    QList<StoredCall> m_calls;
};
