#include "Probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

/// The least that a Qt Quick program does: it shows an empty window.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 640; height: 1136; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), &QQuickWindow::frameSwapped,
                     reportFrameAndEnd);
    return QGuiApplication::exec();
}
