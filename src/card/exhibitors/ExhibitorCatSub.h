#pragma once

#include "card/common/CardBanner.h"
#include "card/exhibitors/ExhibitorPickerSub.h"

/// The card that lists exhibitors by category and sub-category, above the banner of the choice.
class ExhibitorCatSub : public ExhibitorPickerSub
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Picker* subCatPickerList READ subCatPickerList CONSTANT)
    Q_PROPERTY(CardBanner* banner READ banner CONSTANT)

public:
    /// The two selections name the category and the sub-category to choose at once.
    ExhibitorCatSub(const QString& title, Services& services, const QString& parentCatSelection = {},
                    const QString& subCatSelection = {});

    /// Without rows while the chosen category has no sub-categories.
    Picker* subCatPickerList() { return &m_subCatPickerList; }
    CardBanner* banner() { return &m_banner; }

    void updateData() override;
    Q_INVOKABLE void bannerTouched();

private:
    void choiceSelected(const Row& parent) override;
    void subCatSelected(const Row& subCategory);
    void listCategory(const QString& categoryID);
    void showCatBanner(const QString& categoryID);

    Picker m_subCatPickerList;
    CardBanner m_banner;
    Interest m_subCats;
    Interest m_bannerRows;
};
