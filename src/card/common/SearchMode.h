#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class BaseMainCard;

/// The state of a card's search box. The box taking the focus enters search mode; only Cancel leaves it.
class SearchMode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(QString prompt MEMBER m_prompt CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY activeChanged)

public:
    SearchMode(BaseMainCard& card, QString prompt);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    /// The LIKE pattern of a search by name: one character begins a name, more may stand anywhere in it.
    QString namePattern() const;

    bool isActive() const;
    Q_INVOKABLE void enter();
    /// Enters search mode as if the visitor had typed \a text.
    Q_INVOKABLE void searchFor(const QString& text);
    /// Empties the text, then leaves search mode.
    Q_INVOKABLE void cancel();

signals:
    void textChanged();
    void activeChanged();

private:
    BaseMainCard& m_card;
    QString m_prompt;
    QString m_text;
};
