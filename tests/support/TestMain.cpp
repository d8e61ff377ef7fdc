/*
 * Runs tests that need Qt's event loop but no window.
 */
#include "support/Testing.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
