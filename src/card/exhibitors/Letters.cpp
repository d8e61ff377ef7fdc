/*
 * Tells numeric initials by a round trip through double and appends their common choice.
 */
#include "card/exhibitors/Letters.h"

#include "globals/Text.h"

namespace {

bool readsAsNumber(const Row& initial)
{
    const QString text = initial.text("Alpha");
    // "B" parses as 0, whose text differs from it, so it stays a letter.
    return text == textForm(text.toDouble());
}

} // namespace

Rows letterChoices(Rows initials)
{
    if (initials.removeIf(readsAsNumber) > 0)
        initials.append(Row{{"Alpha", "#"}});
    return initials;
}
