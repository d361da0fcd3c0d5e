/*
 * Copies parts of the save image into buffers for editing and writes them back whole on commit. A
 * load also remembers where the data came from: a record its position, the tavern states the
 * kingdom whose hero fields were read. Asking for that position, or for those fields, before such
 * a load throws RangeError.
 */
#include "working_copies.h"

namespace z2 {

void RecordCopy::load(const SaveImage& image, std::size_t position) {
    copyFrom(image, array_.at(position), 0, array_.stride);
    // Set only after the copy, so a load that throws leaves the earlier position in place.
    loadedFrom_ = position;
}

std::size_t RecordCopy::commitPosition() const {
    if (!loadedFrom_) throw RangeError("no record was loaded to commit");
    return *loadedFrom_;
}

void RecordCopy::commitInto(SaveImage& image, std::size_t position) const {
    image.copyFrom(*this, 0, array_.at(position), array_.stride);
}

namespace {

constexpr std::array<Field<std::uint8_t>, 2> TavernFields{kingdom::TavernHero1, kingdom::TavernHero2};

// Hands a valid index back unchanged, so the accessors can check it within the subscript.
std::size_t tavernField(std::size_t field) {
    if (field >= TavernFields.size()) throwIndexOutside(field, 0, TavernFields.size());
    return field;
}

}  // namespace

void TavernStates::load(const SaveImage& image) {
    copyFrom(image, HeroTavernState.offset, 0, Size);
    // Forgets any earlier kingdom, so a later commit writes the states alone and no stale hero
    // fields.
    kingdom_.reset();
}

void TavernStates::load(const SaveImage& image, std::size_t kingdom) {
    copyFrom(image, HeroTavernState.offset, 0, Size);
    for (std::size_t f = 0; f < TavernFields.size(); ++f) offered_[f] = image.get(Kingdoms.at(kingdom) + TavernFields[f]);
    kingdom_ = kingdom;
}

void TavernStates::commitInto(SaveImage& image) const {
    image.copyFrom(*this, 0, HeroTavernState.offset, Size);
    if (!kingdom_) return;
    for (std::size_t f = 0; f < TavernFields.size(); ++f) image.set(Kingdoms.at(*kingdom_) + TavernFields[f], offered_[f]);
}

std::uint8_t TavernStates::offered(std::size_t field) const {
    if (!kingdom_) throw RangeError("no kingdom's tavern heroes are loaded");
    return offered_[tavernField(field)];
}

void TavernStates::offer(std::size_t field, std::uint8_t heroId) {
    if (!kingdom_) throw RangeError("no kingdom's tavern heroes are loaded");
    offered_[tavernField(field)] = heroId;
}

void ObeliskVisitCopy::load(const SaveImage& image) { bits_.copyFrom(image, ObeliskVisitBits.offset, 0, Count); }

void ObeliskVisitCopy::commitInto(SaveImage& image) const { image.copyFrom(bits_, 0, ObeliskVisitBits.offset, Count); }

std::uint8_t ObeliskVisitCopy::visitors(std::size_t obelisk) const { return bits_.at(obelisk); }

void ObeliskVisitCopy::markVisited(std::size_t obelisk, std::size_t kingdom) {
    if (kingdom >= Kingdoms.count) throwIndexOutside(kingdom, 0, Kingdoms.count);
    // The shift binds before the OR: kingdom 2 turns 0x01 into 0x05. Marking the same visit twice
    // changes nothing.
    bits_.put(obelisk, static_cast<std::uint8_t>(bits_.at(obelisk) | 1u << kingdom));
}

UltimateArtifact UltimateArtifact::readFrom(const SaveImage& image) {
    // The values must follow the member order x, y, id.
    return {image.get(UltimateArtifactPosX), image.get(UltimateArtifactPosY), image.get(UltimateArtifactId)};
}

void UltimateArtifact::commitInto(SaveImage& image) const {
    image.set(UltimateArtifactPosX, x);
    image.set(UltimateArtifactPosY, y);
    image.set(UltimateArtifactId, id);
}

}  // namespace z2
