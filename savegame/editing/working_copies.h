#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "savegame/bytes.h"
#include "savegame/images.h"
#include "savegame/layout.h"
#include "savegame/records.h"

// The copies the pages edit; a save commits them into the image.
namespace z2 {

// The working copy of one record of a record array. It is committed into the
// position it was loaded from: the record's own index byte is carried as
// stored and never chooses the target, so a byte that names another record
// cannot have that record overwritten.
class RecordCopy : public ByteBuffer {
public:
    explicit RecordCopy(RecordArray array) : ByteBuffer(array.stride), array_(array) {}

    void load(const SaveImage& image, std::size_t position);
    std::optional<std::size_t> loadedFrom() const { return loadedFrom_; }

    // The position it was loaded from; a RangeError when it was never loaded.
    std::size_t commitPosition() const;
    void commitInto(SaveImage& image, std::size_t position) const;

private:
    RecordArray array_;
    std::optional<std::size_t> loadedFrom_;
};

class HeroCopy : public RecordCopy {
public:
    HeroCopy() : RecordCopy(Heroes) {}
};

class CastleCopy : public RecordCopy {
public:
    CastleCopy() : RecordCopy(Castles) {}
};

// The tavern state of every hero, a HeroTavernState byte by hero index
// (at / put of the buffer), and the two heroes one kingdom offers in its
// taverns, which a tavern choice changes together with those states.
class TavernStates : public FixedImage<HeroTavernState.count> {
public:
    // The states of the image, and no kingdom's tavern heroes.
    void load(const SaveImage& image);
    // The states and kingdom k's TavernHero1 and TavernHero2 of the image.
    void load(const SaveImage& image, std::size_t kingdom);
    void commitInto(SaveImage& image) const;

    // The HeroId in tavern field 0 (TavernHero1) or 1 (TavernHero2) of the
    // kingdom loaded; a RangeError when no kingdom's fields were loaded.
    std::uint8_t offered(std::size_t field) const;
    void offer(std::size_t field, std::uint8_t heroId);

private:
    std::optional<std::size_t> kingdom_;
    std::array<std::uint8_t, 2> offered_{};
};

// Which kingdoms visited each obelisk: bit k set = kingdom k. Obelisks are
// numbered from 0, as in ObeliskVisitBits.
class ObeliskVisitCopy {
public:
    static constexpr std::size_t Count = ObeliskVisitBits.count;

    void load(const SaveImage& image);
    void commitInto(SaveImage& image) const;

    std::uint8_t visitors(std::size_t obelisk) const;
    void markVisited(std::size_t obelisk, std::size_t kingdom);

private:
    FixedImage<Count> bits_;
};

// Place and identity of the ultimate artifact.
struct UltimateArtifact {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t id = 0;  // ArtifactId; 0xFF = none

    static UltimateArtifact readFrom(const SaveImage& image);
    void commitInto(SaveImage& image) const;

    friend bool operator==(const UltimateArtifact&, const UltimateArtifact&) = default;
};

}  // namespace z2
