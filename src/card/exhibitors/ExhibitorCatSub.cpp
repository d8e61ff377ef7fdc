/*
 * Lists exhibitors through two pickers, one for categories and one for the sub-categories of the
 * chosen category. A category without sub-categories is listed itself; otherwise the list stays
 * empty until a sub-category is chosen. Either choice also replaces the banner.
 */
#include "card/exhibitors/ExhibitorCatSub.h"

#include "models/DBModel.h"

ExhibitorCatSub::ExhibitorCatSub(const QString& title, Services& services, const QString& parentCatSelection,
                                 const QString& subCatSelection)
    : ExhibitorPickerSub(title, {"Display", AppConfig::exhCatPrompt, parentCatSelection},
                         {.id = {"e_exhid"}, .mark = {"m_regid"}, .recentSearch = "e_exhname"}, services)
    , m_subCatPickerList({"Display", AppConfig::exhSubCatPrompt, subCatSelection})
    , m_banner(services)
{
    // This picker is connected here and not by the base class, whose clearing of the list applies
    // to the category picker only.
    connect(&m_subCatPickerList, &Picker::chosen, this, &ExhibitorCatSub::subCatSelected);
}

void ExhibitorCatSub::updateData()
{
    model().getParentCats().then(this, std::bind_front(&Picker::offer, picker()));
}

void ExhibitorCatSub::bannerTouched()
{
    // A touch that arrives while another card lies on top is neither logged nor answered with a
    // detail card.
    if (!isTopCard())
        return;
    m_banner.logClick("CategoryID", "BannerID");
    exhibitors()->bannerSelected(m_banner.row());
}

void ExhibitorCatSub::choiceSelected(const Row& parent)
{
    const QString parentID = parent.text("CategoryID");
    model().getSubCats(parentID).then(m_subCats.renew(), [this, parentID](const Rows& subCategories) {
        // An empty answer is offered too, so that the sub-categories of the previous category
        // don't stay on display.
        m_subCatPickerList.offer(subCategories);
        if (subCategories.isEmpty())
            listCategory(parentID);
    });
    showCatBanner(parentID);
}

void ExhibitorCatSub::subCatSelected(const Row& subCategory)
{
    const QString categoryID = subCategory.text("CategoryID");
    listCategory(categoryID);
    showCatBanner(categoryID);
    services().track("Exhibitor Sub-Category Search", categoryID);
}

void ExhibitorCatSub::listCategory(const QString& categoryID)
{
    exhibitors()->list([this, categoryID] { return model().getExhByCat(categoryID); });
}

void ExhibitorCatSub::showCatBanner(const QString& categoryID)
{
    // Cleared before the query, or the previous category's banner would stay until the answer
    // comes.
    m_banner.clear();
    model()
        .getCatBanners(categoryID)
        .then(m_bannerRows.renew(), std::bind_front(&CardBanner::show, &m_banner));
}
