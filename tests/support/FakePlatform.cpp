#include "support/FakePlatform.h"

#include "support/Testing.h"

#include <QThreadPool>

FakeFiles::FakeFiles()
    : packageFolder(packageDir())
{}

FakeFiles::~FakeFiles()
{
    // A picture may still be on its way into the folder that is about to go.
    QThreadPool::globalInstance()->waitForDone();
}

void FakeDialogs::press(const QString& button)
{
    ASSERT_FALSE(open.isEmpty()) << "No dialog is on show";
    const auto index = open.takeFirst().buttons.indexOf(button);
    ASSERT_GE(index, 0) << "The dialog has no button " << button;
    m_closers.takeFirst()(static_cast<int>(index));
}

void FakeDialogs::show(const Dialog& dialog, std::function<void(int)> closed)
{
    open.append(dialog);
    m_closers.append(std::move(closed));
}
