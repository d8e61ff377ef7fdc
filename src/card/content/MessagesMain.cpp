/*
 * Lists the messages for the Eastern date and opens one on a tap or by a requested ID. A request
 * waits in m_messageToOpen; each stack change tries again through readForMessageToOpen(), which
 * reads the list anew, and showMessages() then opens the match.
 */
#include "card/content/MessagesMain.h"

#include "card/common/WebviewSub.h"
#include "globals/Utility.h"
#include "models/DBModel.h"

MessagesMain::MessagesMain(const DeckPage& page, Services& services)
    : BaseMainCard(page, services)
{
    connect(&services.stack, &CardStack::changed, this, &MessagesMain::readForMessageToOpen);
}

void MessagesMain::messageSelected(int index)
{
    const Row& message = m_messages.at(index);
    open(std::make_unique<WebviewSub>(message.text("NewsTitle"), message.text("NewsContent"),
                                      WebviewSub::Kind::Html, services()));
}

void MessagesMain::setMessageSelected(const QString& newsID)
{
    m_messageToOpen = newsID;
    readForMessageToOpen();
}

void MessagesMain::updateData()
{
    model()
        .getMessages(Utility::getEasternDateString())
        .then(this, std::bind_front(&MessagesMain::showMessages, this));
}

void MessagesMain::readForMessageToOpen()
{
    if (m_messageToOpen && isContentShown() && isTopCard())
        updateData();
}

void MessagesMain::showMessages(Rows messages)
{
    for (Row& message : messages)
        message.set("messageDateStr", Utility::createLocalTimezoneDateStr(message.text("NewsStartDate")));
    m_messages.reload(std::move(messages));

    // Nothing opens until the cards over the deck have slid out.
    if (!isTopCard())
        return;
    // Taken out before the search, so a request is served once: an ID that is not listed is
    // forgotten, and a stack change on opening finds no request left. Without a request the
    // comparison with nullopt matches no row.
    const std::optional<QString> newsID = std::exchange(m_messageToOpen, std::nullopt);
    for (int index = 0; index < m_messages.count(); ++index) {
        if (m_messages.text(index, "NewsID") == newsID)
            return messageSelected(index);
    }
}
