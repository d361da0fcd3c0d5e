#pragma once

#include <array>
#include <cstddef>

#include "savegame/images.h"

namespace z2 {

// One copy between the two layouts: `repeat` runs of `length` bytes, the
// runs `baseStride` / `imageStride` apart (only the hero records repeat).
struct ConversionBlock {
    std::size_t baseOffset;
    std::size_t imageOffset;
    std::size_t length;
    std::size_t repeat = 1;
    std::size_t baseStride = 0;
    std::size_t imageStride = 0;
};

extern const std::array<ConversionBlock, 6> ConversionBlocks;

// Zeroes `image`, then fills it from `baseImage`: bytes the base layout lacks read 0.
void ConvertToGameEx(const SaveImageBase& baseImage, SaveImage& image);
// Copies the blocks back; bytes of `baseImage` no block covers keep what they held.
void ConvertToGame(const SaveImage& image, SaveImageBase& baseImage);

// The campaign test: GameType is 1 in a base campaign, 2 in an expansion campaign.
bool IsCampaign(const SaveImageBase& baseImage);
bool IsCampaign(const SaveImage& image);

}  // namespace z2
