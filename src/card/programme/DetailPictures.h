#pragma once

#include <chrono>

/// A detail card shows nothing before its pictures, so it soon gives up on one that makes no progress.
inline constexpr std::chrono::seconds DetailPicturePatience{3};
