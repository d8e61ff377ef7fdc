/*
 * Shows the first row of a text page. The constructor removes the background from a copy of the
 * deck page, and updateData() stores the row before pageChanged tells QML to read both texts and
 * the picture again.
 */
#include "card/content/TextMain.h"

#include "card/common/PictureLoads.h"
#include "models/DBModel.h"
#include "pictures/MyAssetManager.h"

namespace {

DeckPage withoutBackground(DeckPage page)
{
    page.backgroundImage.clear();
    return page;
}

} // namespace

TextMain::TextMain(const DeckPage& page, Services& services)
    : BaseMainCard(withoutBackground(page), services)
{}

QString TextMain::picture() const
{
    return textureName(m_page.text("Image"));
}

void TextMain::showContent()
{
    BaseMainCard::showContent();
    services().track("Text Card View", myPageID);
}

void TextMain::updateData()
{
    model().getTextItems(myPageID).then(this, [this](const Rows& rows) {
        loadMissingPictures(services(), GlobalAssetManager::Group::Text, rows);
        m_page = rows.value(0);
        emit pageChanged();
    });
}
