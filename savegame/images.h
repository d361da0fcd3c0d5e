#pragma once

#include <cstddef>

#include "savegame/bytes.h"
#include "savegame/layout.h"

// The byte images of a save header, one type each so that a copy between the
// two layouts cannot swap them. All start zero.
namespace z2 {

template <std::size_t N>
class FixedImage : public ByteBuffer {
public:
    static constexpr std::size_t Size = N;
    FixedImage() : ByteBuffer(N) {}
};

// The header in the expansion layout, without campaign block: what every page reads.
class SaveImage : public FixedImage<SaveImageSize> {};
// The header in the base layout, without campaign block.
class SaveImageBase : public FixedImage<SaveImageBaseSize> {};
// Campaign blocks: opaque, set aside on reading and written back in place.
class BaseCampaignBlock : public FixedImage<BaseCampaignBlockSize> {};
class ExpCampaignBlock : public FixedImage<ExpCampaignBlockSize> {};

}  // namespace z2
