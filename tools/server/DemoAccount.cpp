/*
 * Fills in the demo visitor's sign-in details from macros set at compile time.
 */
#include "server/DemoAccount.h"

const QString DemoAccount::Email = GUIDE_DEMO_EMAIL;
const QString DemoAccount::Password = GUIDE_DEMO_PASSWORD;
