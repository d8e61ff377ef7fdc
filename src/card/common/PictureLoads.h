#pragma once

#include "pictures/GlobalAssetManager.h"

struct Services;

/// The picture loads that the deck and its cards start. A load goes on when whoever started it is gone, and
/// lowers `isLoadingQueue` at its end.

void loadPictures(const Services& services, GlobalAssetManager::Group group);

/// Loads \a group if the "Image" of one of \a rows is not loaded, unless a load is under way.
void loadMissingPictures(const Services& services, GlobalAssetManager::Group group, const Rows& rows);
