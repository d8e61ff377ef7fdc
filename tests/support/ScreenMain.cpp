#include "platform/Runtime.h"
#include "support/Testing.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);

    prepareRuntime();
    // The threaded render loop would drive the animations itself.
    qputenv("QSG_RENDER_LOOP", "basic");
    // A touch is delivered when it is made, not with the next frame.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking");

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
