#pragma once

#include "card/base/BaseMainCard.h"
#include "renderer/RowListModel.h"

/// A card that lists the entries of one menu page and opens what they name.
class DrillDownMenu : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck, or by another menu")
    Q_PROPERTY(RowListModel* entries READ entries CONSTANT)
    Q_PROPERTY(bool hasPictures MEMBER m_hasPictures NOTIFY hasPicturesChanged)

public:
    using BaseMainCard::BaseMainCard;

    RowListModel* entries() { return &m_entries; }
    Q_INVOKABLE void entrySelected(int index);

signals:
    void hasPicturesChanged();

protected:
    void showEntries(const QString& pageID, const Rows& entries);

private:
    RowListModel m_entries;
    bool m_hasPictures = false;
};

/// A menu that is a page of the deck.
class DrillDownMain : public DrillDownMenu
{
public:
    DrillDownMain(const DeckPage& page, Services& services);

    void updateData() override;
};

/// A menu that an entry of another menu opens.
class DrillDownSub : public DrillDownMenu
{
public:
    DrillDownSub(const QString& title, QString pageID, Services& services);

    void updateData() override;

private:
    QString m_pageID;
};
