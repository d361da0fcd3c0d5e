#include "savegame/conversion.h"

#include "savegame/records.h"

namespace z2 {

const std::array<ConversionBlock, 6> ConversionBlocks{{
    {0x000, 0x004, 0x297},  // header start up to the low byte of GameType
    {0x29A, 0x29F, 0x502},  // PlayerCount .. ObeliskCount, with the kingdoms
    {base::Heroes.offset, Heroes.offset, BaseHeroRecordSize, Heroes.count, BaseHeroRecordSize, HeroRecordSize},
    {0x3964, 0x3C5D, 0x2126},  // tavern states, castles, capture objects and what follows
    {0x5A8B, 0x5D84, 0x52},
    {0x5ADD, 0x5DEB, 0x32C},  // header tail up to MapBlock1Count
}};

namespace {

template <typename From, typename To, typename FromOffset, typename ToOffset>
void copyBlocks(const From& from, To& to, FromOffset fromOffset, ToOffset toOffset) {
    for (const ConversionBlock& b : ConversionBlocks) {
        for (std::size_t i = 0; i < b.repeat; ++i) to.copyFrom(from, fromOffset(b, i), toOffset(b, i), b.length);
    }
}

std::size_t baseAt(const ConversionBlock& b, std::size_t i) { return b.baseOffset + i * b.baseStride; }
std::size_t imageAt(const ConversionBlock& b, std::size_t i) { return b.imageOffset + i * b.imageStride; }

}  // namespace

void ConvertToGameEx(const SaveImageBase& baseImage, SaveImage& image) {
    image.fill(0);
    copyBlocks(baseImage, image, baseAt, imageAt);
}

void ConvertToGame(const SaveImage& image, SaveImageBase& baseImage) { copyBlocks(image, baseImage, imageAt, baseAt); }

bool IsCampaign(const SaveImageBase& baseImage) { return baseImage.get(base::GameType) == BaseCampaignGameType; }
bool IsCampaign(const SaveImage& image) { return image.get(GameType) == ExpCampaignGameType; }

}  // namespace z2
