/*
 * Checks which answers reach a handler: the first one given, and none for an interest that has
 * since been renewed.
 */
#include "globals/Request.h"

#include "support/Testing.h"

using testing::ElementsAre;

TEST(Request, DeliversTheFirstAnswerOnceWhetherItComesBeforeOrAfterTheHandler)
{
    const QObject owner;
    const Responder<int> responder;
    QList<int> heard;

    responder.request().then(&owner, [&](int answer) { heard.append(answer); });
    responder.answer(1);
    responder.answer(2);
    // Added after both answers, this handler still gets the 1; the 2 reaches nobody.
    responder.request().then(&owner, [&](int answer) { heard.append(answer); });

    EXPECT_THAT(heard, ElementsAre(1, 1));
}

TEST(Request, ARenewedInterestHearsOnlyItsLatestRequest)
{
    Interest interest;
    const Responder<int> stale;
    const Responder<int> latest;
    QList<int> heard;

    stale.request().then(interest.renew(), [&](int answer) { heard.append(answer); });
    // Renewing cuts off the handler attached before.
    latest.request().then(interest.renew(), [&](int answer) { heard.append(answer); });
    stale.answer(1);
    latest.answer(2);

    EXPECT_THAT(heard, ElementsAre(2));
}
