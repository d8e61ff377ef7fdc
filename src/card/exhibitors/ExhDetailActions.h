#pragma once

#include "globals/Request.h"
#include "models/Row.h"

#include <QtQml/qqmlregistration.h>

class BaseMainCard;

/// One exhibitor's entry in the visitor's planner, and the buttons and the notes editor that change it.
///
/// The entry is read again after every synchronisation. A note that arrives while the editor is open is put
/// before the visitor's eyes, so that Save does not replace it unseen; one that arrives as Save is pressed is
/// merged with the saved note by the planner's writer.
class ExhDetailActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exhibitor's card")
    Q_PROPERTY(bool isSignedIn MEMBER m_isSignedIn NOTIFY changed)
    Q_PROPERTY(bool isSaved MEMBER m_isSaved NOTIFY changed)
    Q_PROPERTY(bool isVisited MEMBER m_isVisited NOTIFY changed)
    Q_PROPERTY(bool awaitsPlanner MEMBER m_awaitsPlanner NOTIFY changed)
    Q_PROPERTY(bool isEditing MEMBER m_isEditing NOTIFY changed)
    Q_PROPERTY(QString draft MEMBER m_draft NOTIFY draftChanged)
    Q_PROPERTY(QString plannerLabel READ plannerLabel NOTIFY changed)
    Q_PROPERTY(QString visitedLabel READ visitedLabel NOTIFY changed)
    Q_PROPERTY(QString signInHint READ signInHint CONSTANT)
    Q_PROPERTY(QString signInLabel READ signInLabel CONSTANT)

public:
    ExhDetailActions(QString exhID, BaseMainCard& card);

    /// Takes the entry from the exhibitor's \a detail record. Until then the buttons do nothing.
    void start(const Row& detail);
    void refresh();
    /// The Actions tab comes into sight.
    void showTab();

    const QString& note() const { return m_note; }
    QString plannerLabel() const;
    QString visitedLabel() const;
    QString signInHint() const;
    QString signInLabel() const;

    Q_INVOKABLE void loginBtnHandler();
    Q_INVOKABLE void addBtnHandler();
    Q_INVOKABLE void visitedHandler();
    Q_INVOKABLE void notesBtnHandler();
    Q_INVOKABLE void saveBtnHandler();
    Q_INVOKABLE void cancelBtnHandler();

signals:
    void changed();
    void noteChanged();
    void draftChanged();

private:
    void take(const Row& detail);
    void setSaved(bool isSaved);
    void setVisited(bool isVisited);
    void setNote(const QString& note);
    template <typename Answer>
    void announceWrite(const Request<Answer>& written);

    QString m_exhID;
    BaseMainCard& m_card;
    Interest m_reading;
    bool m_isStarted = false;
    bool m_isSignedIn = false;
    /// The visitor has just signed in, and the run that brings the planner is still under way.
    bool m_awaitsPlanner = false;

    bool m_isSaved = false;
    bool m_isVisited = false;
    QString m_note;

    /// A button is spelt differently once it has changed on the tab.
    bool m_wasTabShown = false;
    bool m_hasSavedChanged = false;
    bool m_hasVisitedChanged = false;

    /// The changes made here that the device does not have yet. A reading meanwhile would undo them on the
    /// screen.
    int m_unwritten = 0;

    bool m_isEditing = false;
    QString m_draft;
};
