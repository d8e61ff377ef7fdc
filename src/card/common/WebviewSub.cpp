/*
 * Holds a WebContent in a card and marks the card shown before launching the content.
 */
#include "card/common/WebviewSub.h"

WebviewSub::WebviewSub(const QString& title, const QString& content, Kind kind, Services& services)
    : BaseMainCard(Frame{.title = title}, services)
    , m_content(content, kind == Kind::Web, services)
{}

void WebviewSub::launchWebWindow()
{
    setContentShown(true);
    m_content.launch();
}
