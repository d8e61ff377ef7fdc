#pragma once

#include "card/base/BaseMainCard.h"
#include "models/Row.h"

/// The deck page that shows an HTML text, a picture and a second text.
class TextMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(QString upperText READ upperText NOTIFY pageChanged)
    /// The name of its texture, which need not be loaded.
    Q_PROPERTY(QString picture READ picture NOTIFY pageChanged)
    Q_PROPERTY(QString lowerText READ lowerText NOTIFY pageChanged)

public:
    TextMain(const DeckPage& page, Services& services);

    QString upperText() const { return m_page.text("Content"); }
    QString picture() const;
    QString lowerText() const { return m_page.text("Content2"); }

    void showContent() override;
    void updateData() override;

signals:
    void pageChanged();

private:
    Row m_page;
};
