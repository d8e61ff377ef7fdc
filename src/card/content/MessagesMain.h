#pragma once

#include "card/base/BaseMainCard.h"
#include "renderer/RowListModel.h"

#include <optional>

/// The deck page that lists the show's current news and opens them.
class MessagesMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(RowListModel* messages READ messages CONSTANT)

public:
    MessagesMain(const DeckPage& page, Services& services);

    RowListModel* messages() { return &m_messages; }
    Q_INVOKABLE void messageSelected(int index);
    /// Opens that message, if it is a current one, as soon as this card is showing with no other over it.
    void setMessageSelected(const QString& newsID);

    void updateData() override;

private:
    void readForMessageToOpen();
    void showMessages(Rows messages);

    RowListModel m_messages;
    std::optional<QString> m_messageToOpen;
};
