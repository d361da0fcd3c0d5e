#include "working_copies.h"

#include <string>

namespace z2 {

void RecordCopy::load(const SaveImage& image, std::size_t position) {
    copyFrom(image, array_.at(position), 0, array_.stride);
    loadedFrom_ = position;
}

std::size_t RecordCopy::commitPosition() const {
    const std::size_t own = get(ownIndex_);
    if (own < array_.count) return own;
    if (loadedFrom_) return *loadedFrom_;
    throw RangeError("record index " + std::to_string(own) + " outside 0.." + std::to_string(array_.count - 1));
}

void RecordCopy::commitInto(SaveImage& image, std::size_t position) const {
    image.copyFrom(*this, 0, array_.at(position), array_.stride);
}

void TavernStates::load(const SaveImage& image) { copyFrom(image, HeroTavernState.offset, 0, Size); }

void TavernStates::commitInto(SaveImage& image) const { image.copyFrom(*this, 0, HeroTavernState.offset, Size); }

void ObeliskVisitCopy::load(const SaveImage& image) { bits_.copyFrom(image, ObeliskVisitBits.offset, 0, Count); }

void ObeliskVisitCopy::commitInto(SaveImage& image) const { image.copyFrom(bits_, 0, ObeliskVisitBits.offset, Count); }

std::uint8_t ObeliskVisitCopy::visitors(std::size_t obelisk) const { return bits_.at(obelisk); }

void ObeliskVisitCopy::markVisited(std::size_t obelisk, std::size_t kingdom) {
    if (kingdom >= Kingdoms.count) throwIndexOutside(kingdom, 0, Kingdoms.count);
    bits_.put(obelisk, static_cast<std::uint8_t>(bits_.at(obelisk) | 1u << kingdom));
}

UltimateArtifact UltimateArtifact::readFrom(const SaveImage& image) {
    return {image.get(UltimateArtifactPosX), image.get(UltimateArtifactPosY), image.get(UltimateArtifactId)};
}

void UltimateArtifact::commitInto(SaveImage& image) const {
    image.set(UltimateArtifactPosX, x);
    image.set(UltimateArtifactPosY, y);
    image.set(UltimateArtifactId, id);
}

}  // namespace z2
