#include "Probe.h"
#include "shell/DesktopMain.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

/// Whether a list that has rows is being drawn, however faintly.
bool drawsRows(const QQuickItem* item)
{
    if (!item->isVisible() || item->opacity() == 0)
        return false;
    if (item->property("labelField").isValid() && item->property("count").toInt() > 0)
        return true;
    return std::ranges::any_of(item->childItems(), drawsRows);
}

} // namespace

/// The guide itself, watched until the first frame that shows its first card's rows.
int main(int argc, char* argv[])
{
    return runOnDesktop(argc, argv, [](QQuickWindow& window) {
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [&window] {
            if (drawsRows(window.contentItem()))
                QObject::connect(&window, &QQuickWindow::frameSwapped, reportFrameAndEnd);
        });
    });
}
