#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/WebContent.h"

/// The sub card that shows a web page, a document or an HTML text.
class WebviewSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(WebContent* content READ content CONSTANT)

public:
    enum class Kind { Html, Web };

    WebviewSub(const QString& title, const QString& content, Kind kind, Services& services);

    WebContent* content() { return &m_content; }

    void launchWebWindow();
    void removeStageWebView() { m_content.remove(); }

    void showContent() override { launchWebWindow(); }
    void leave() override { removeStageWebView(); }

private:
    WebContent m_content;
};
