/*
 * Holds the rows read for one exhibitor and what the view derives from them. Name, logo presence,
 * booths and contacts are computed from the rows on each read and share the phase's signal, while
 * tab, logo and panels are stored and have signals of their own. The features and actions are
 * members, so the pointers handed to the view are valid just as long as the card.
 */
#pragma once

#include "card/base/Routes.h"
#include "card/common/DetailCard.h"
#include "card/exhibitors/ExhDetailActions.h"
#include "card/exhibitors/ExhDetailFeatures.h"
#include "card/exhibitors/ExhDetailTexts.h"
#include "pictures/Downloader.h"

/// The sub card that shows one exhibitor, on the tabs "Details" and "Actions".
class ExhibitorDetailSub : public DetailCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Tab tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QString exhName READ exhName NOTIFY phaseChanged)
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY phaseChanged)
    Q_PROPERTY(bool isLoadingLogo MEMBER m_isLoadingLogo NOTIFY logoChanged)
    Q_PROPERTY(QImage logo MEMBER m_logo NOTIFY logoChanged)
    Q_PROPERTY(QString appointment MEMBER m_appointment CONSTANT)
    Q_PROPERTY(QStringList booths READ booths NOTIFY phaseChanged)
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY phaseChanged)
    Q_PROPERTY(QVariantList panels MEMBER m_panels NOTIFY panelsChanged)
    Q_PROPERTY(ExhDetailFeatures* features READ features CONSTANT)
    Q_PROPERTY(ExhDetailActions* actions READ actions CONSTANT)

public:
    // The order is part of the contract with the view, which passes these values as plain indices.
    enum class Tab { Details, Actions };
    Q_ENUM(Tab)

    ExhibitorDetailSub(const QString& exhName, const QString& exhID,
                       const std::optional<Appointment>& appointment, Services& services);

    const QString myExhID;

    Tab tab() const { return m_tab; }
    QString exhName() const { return m_detailObj.text("ExhName"); }
    bool hasLogo() const { return m_detailObj.isFilled("Logo"); }
    QStringList booths() const;
    QVariantList contacts() const;
    ExhDetailFeatures* features() { return &m_features; }
    ExhDetailActions* actions() { return &m_actions; }

    Q_INVOKABLE void tabsChangeHandler(int index);
    Q_INVOKABLE void boothButtonHandler(int index);
    Q_INVOKABLE void urlBtnHandler(int index);

    void initComplete() override;

signals:
    void tabChanged();
    void logoChanged();
    void panelsChanged();

private:
    void readLists();
    void setExhDetail();
    void loadLogo();
    void createAccordionPanels();

    QString m_appointment;
    Tab m_tab = Tab::Details;
    // Stays default-constructed when the exhibitor isn't found; the phase tells that case from a
    // filled row.
    Row m_detailObj;
    Rows m_booths;
    ExhibitorLists m_lists;
    // Stored, not computed on read, because it depends on the note as well as on the rows.
    QVariantList m_panels;
    bool m_isLoadingLogo = false;
    QImage m_logo;
    Downloader m_downloader;
    ExhDetailFeatures m_features;
    // Takes a reference to this card in the constructor. Being declared last, it is made after the
    // other members and destroyed before them.
    ExhDetailActions m_actions;
};
