/*
 * Starts picture loads that outlive their caller: each loader is a child of the card stack and
 * removes itself on loadComplete. The shared isLoadingQueue flag is cleared by the load that
 * raised it, and loadMissingPictures starts nothing while it is up.
 */
#include "card/common/PictureLoads.h"

#include "card/base/CardStack.h"
#include "card/base/Services.h"
#include "globals/AppState.h"
#include "pictures/MyAssetManager.h"

#include <algorithm>

void loadPictures(const Services& services, GlobalAssetManager::Group group)
{
    // A load that finds another under way leaves the flag to that one.
    const bool holdsFlag = !std::exchange(services.state.isLoadingQueue, true);
    auto* loader = new GlobalAssetManager(services.model, services.remote, services.assets, services.state,
                                          services.pictureStore, group);
    loader->setParent(&services.stack);
    // If load B starts while A runs, B finds the flag raised and its end leaves it up for A. The
    // connection is made before start(), so a load that completes at once is noticed too.
    QObject::connect(loader, &GlobalAssetManager::loadComplete, loader,
                     [loader, holdsFlag, &state = services.state] {
                         if (holdsFlag)
                             state.isLoadingQueue = false;
                         // The loader is still emitting its signal here, so it must not be deleted
                         // directly.
                         loader->deleteLater();
                     });
    loader->start();
}

void loadMissingPictures(const Services& services, GlobalAssetManager::Group group, const Rows& rows)
{
    const auto lacksPicture = [&services](const Row& row) {
        return row.isFilled("Image") && !services.assets.hasTexture(textureName(row.text("Image")));
    };
    if (!services.state.isLoadingQueue && std::ranges::any_of(rows, lacksPicture))
        loadPictures(services, group);
}
