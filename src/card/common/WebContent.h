#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct Platform;
struct Services;

/// A web page, document or HTML text on its way onto the screen, and the rules for the links in it.
class WebContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool isWeb MEMBER m_isWeb CONSTANT)
    Q_PROPERTY(QString html MEMBER m_content CONSTANT)
    Q_PROPERTY(QUrl address READ address CONSTANT)

public:
    enum class Phase { Waiting, Launched, Loading, Shown, Failed, Removed };
    Q_ENUM(Phase)

    /// \a content is an address if \a isWeb, and otherwise an HTML text.
    WebContent(QString content, bool isWeb, const Services& services);

    Phase phase() const { return m_phase; }
    QUrl address() const;

    /// The view loads the content when it has faded in.
    void launch() { setPhase(Phase::Launched); }
    /// Nothing is shown from now on.
    void remove() { setPhase(Phase::Removed); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void loadComplete();
    Q_INVOKABLE void loadError();
    /// Whether the page may go to \a link. For a telephone or e-mail link the visitor is asked instead.
    Q_INVOKABLE bool locationChanging(const QUrl& link);
    /// Puts a message of the page's script to the visitor. The script waits for pageAnswered().
    Q_INVOKABLE void askForPage(const QString& message, bool canDecline);

signals:
    void phaseChanged();
    void pageAnswered(bool isAccepted);

private:
    void setPhase(Phase phase);

    QString m_content;
    bool m_isWeb;
    QString m_viewer;
    Platform& m_platform;
    Phase m_phase = Phase::Waiting;
};
