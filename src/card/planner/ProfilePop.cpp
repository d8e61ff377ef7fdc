/*
 * Reads the registered visitor when the pop-up opens; without one, the row stays empty and
 * hasVisitor() is false.
 */
#include "card/planner/ProfilePop.h"

#include "models/DBModel.h"

ProfilePop::ProfilePop(const QString& title, Services& services)
    : BaseMainCard({.title = title, .type = Type::Pop, .bgColor = PopGrey}, services)
{}

void ProfilePop::init()
{
    model().getRegisteredUser().then(this, [this](const Rows& visitors) {
        m_visitor = visitors.value(0);
        emit changed();
    });
}
