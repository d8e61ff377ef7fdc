/*
 * Builds the StoredCall of a table row, so that rows are compared by their three texts.
 */
#include "sync/CallsInFlight.h"

#include "models/Row.h"

StoredCall StoredCall::of(const Row& row)
{
    return {row.text("FunctionCall"), row.text("FunctionParameters"), row.text("DateInserted")};
}

bool CallsInFlight::contains(const Row& row) const
{
    return m_calls.contains(StoredCall::of(row));
}
