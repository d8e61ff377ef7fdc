#pragma once

#include "renderer/RowListModel.h"
#include "shell/CardNavigator.h"

class CardStack;

/// What lies beneath all open cards: the deck and the side menu behind it; and the help overlay, which lies
/// over the cards that were open when it came.
class HomeScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(CardNavigator* deck READ deck CONSTANT)
    Q_PROPERTY(RowListModel* menuRows READ menuRows CONSTANT)
    Q_PROPERTY(QColor menuColor READ menuColor CONSTANT)
    Q_PROPERTY(bool isMenuOpen MEMBER m_isMenuOpen NOTIFY menuToggled)
    Q_PROPERTY(bool isHelpShown MEMBER m_isHelpShown NOTIFY helpChanged)
    Q_PROPERTY(QString helpButtonText MEMBER m_helpButtonText NOTIFY helpChanged)

public:
    HomeScreen(const Rows& deckRows, Services& services, QQmlEngine& engine, QQuickItem& stage);
    ~HomeScreen() override;

    CardNavigator* deck() { return &m_deck; }
    RowListModel* menuRows() { return &m_navMenuLC; }
    QColor menuColor() const;

    void setMenuRows(const Rows& rows) { m_navMenuLC.reload(rows); }
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void menuRowSelected(int index);

    void createHelpScreen(bool isFirstOpen = false);
    Q_INVOKABLE void closeHelpScreen();

    /// Closes the help overlay or the menu; without either, the key is the deck's.
    void handleBackKey();

signals:
    void menuToggled();
    void helpChanged();

private:
    CardStack& m_stack;
    CardNavigator m_deck;
    RowListModel m_navMenuLC;
    bool m_isMenuOpen = false;
    bool m_isHelpShown = false;
    QString m_helpButtonText;
    std::unique_ptr<QQuickItem> m_view;
    /// The last help overlay, which stays unseen once it has faded.
    std::unique_ptr<QQuickItem> m_help;
};
