#pragma once

#include "pictures/GlobalAssetManager.h"

struct Services;

/// The picture loads that the deck and its cards start. A load goes on when whoever started it is gone. It
/// raises `isLoadingQueue` while it runs, unless another load has raised it already.

void loadPictures(const Services& services, GlobalAssetManager::Group group);

/// Loads \a group if the "Image" of one of \a rows is not loaded, unless a load is under way.
void loadMissingPictures(const Services& services, GlobalAssetManager::Group group, const Rows& rows);
