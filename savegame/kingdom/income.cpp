/*
 * Adds up what a kingdom earns per day and counts what it holds, by walking the fixed record
 * tables of the save image and comparing owner bytes. Gold is summed in full first and scaled
 * afterwards, by difficulty and then by handicap, in integer arithmetic. The castle walk also
 * fills the counts and name lists of KingdomIncome. The mine and obelisk counts are separate walks
 * that share no state with the income.
 */
#include "savegame/kingdom/income.h"

#include "savegame/errors.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/messages.h"

namespace z2 {
namespace {

// Masks for a castle's BuildingBits; TentBit decides whether the record counts as a tent or a
// castle.
constexpr std::uint32_t TentBit = 0x20, StatueBit = 0x80, RaceSpecialBit = 0x2000;
constexpr std::uint8_t Warlock = 3, WarlockExpansion = 13;
constexpr std::uint8_t GoldMine = 6, GoldObject = 101;
constexpr std::size_t Estates = 14;

struct Ratio {
    std::int64_t numerator;
    std::int64_t denominator;
};
// Exact decimal factors, so that a product is never a hair below a whole number.
constexpr Ratio NoFactor{1, 1};
// Indexed by the GameDifficulty byte: 0 leaves the gold as it is, 1 lowers it to 75 percent, and 2
// to 4 raise it.
constexpr Ratio DifficultyFactors[] = {NoFactor, {75, 100}, {129, 100}, {145, 100}, {160, 100}};
constexpr Ratio HandicapFactors[] = {NoFactor, {85, 100}, {70, 100}};

// Gold per day for one artifact slot. The amount can be negative, so the sum must stay signed; an
// artifact not listed adds nothing.
std::int32_t goldOfArtifact(std::uint8_t artifact) {
    switch (artifact) {
    case 7: return 10000;   // Golden Goose
    case 30: return 1000;   // Endless Sack Of Gold
    case 31: return 750;    // Endless Bag Of Gold
    case 32: return 500;    // Endless Purse Of Gold
    case 69: return -250;   // Tax Lien
    default: return 0;
    }
}

std::int32_t goldOfEstates(std::uint8_t level) {
    switch (level) {
    case 1: return 100;
    case 2: return 250;
    case 3: return 500;
    default: return 0;
    }
}

// A value past the end of the table counts as factor 1 instead of being an error, so an odd
// difficulty or handicap byte leaves the gold unscaled.
template <std::size_t N>
Ratio factorOf(const Ratio (&factors)[N], std::uint8_t value) {
    return value < N ? factors[value] : NoFactor;
}

// The product truncated toward zero, as the exact decimal product is.
std::int64_t scaled(std::int64_t gold, Ratio factor) { return gold * factor.numerator / factor.denominator; }

// The break goes in front of a line, and only when text is already there, so the list neither
// starts nor ends with one.
void appendLine(std::string& lines, const std::string& line) {
    if (!lines.empty()) lines += "\r\n";
    lines += line;
}

}  // namespace

KingdomIncome CalcKingdomGoldIncome(const SaveImage& image, std::size_t k, const Decode1251& decode) {
    // Checked before the cast to a byte, which would fold a large k onto a small one: 256 would
    // become kingdom 0.
    if (k >= Kingdoms.count) throw RangeError("kingdom " + std::to_string(k) + " outside 0..5");
    const auto owner = static_cast<std::uint8_t>(k);
    KingdomIncome result;
    // Far inside 32 bits: every object, castle and slot at its best gives under 13 million.
    std::int64_t gold = 0;

    for (std::size_t o = 0; o < CaptureObjects.count; ++o) {
        const std::size_t object = CaptureObjects.at(o);
        const std::uint8_t type = image.get(object + captureobject::CaptureType);
        if (image.get(object + captureobject::OwnerKingdom) == owner && (type == GoldMine || type == GoldObject))
            gold += 1000;
    }

    for (std::size_t c = 0; c < Castles.count; ++c) {
        const std::size_t record = Castles.at(c);
        if (image.get(record + castle::OwnerKingdom) != owner) continue;
        const std::uint32_t buildings = image.get(record + castle::BuildingBits);
        const std::string name = decode(CastleName(image, c));
        // A record is counted either as a tent with 250 gold or as a castle with 1000, never as
        // both; the statue and race bonuses below are added to either.
        if (buildings & TentBit) {
            gold += 250;
            ++result.tents;
            appendLine(result.tentNames, name);
        } else {
            gold += 1000;
            ++result.castles;
            appendLine(result.castleNames, name);
        }
        if (buildings & StatueBit) gold += 250;
        const std::uint8_t race = image.get(record + castle::CastleRace);
        // The building bit alone does not earn the 500; the castle's race must be one of the two
        // Warlock values too.
        if ((race == Warlock || race == WarlockExpansion) && (buildings & RaceSpecialBit)) gold += 500;
    }

    for (std::size_t h = 0; h < Heroes.count; ++h) {
        const std::size_t record = Heroes.at(h);
        if (image.get(record + hero::OwnerKingdom) != owner) continue;
        // ArtifactSlots is indexed from 1, so the loop runs up to and including `count`.
        for (std::size_t slot = 1; slot <= hero::ArtifactSlots.count; ++slot)
            gold += goldOfArtifact(image.get(record + hero::ArtifactSlots[slot]));
        gold += goldOfEstates(image.get(record + hero::SkillLevels[Estates]));
    }

    // Two separate truncations, in this order, and merging them would change results. A kingdom
    // with 250 gold at difficulty 3 and handicap 1 gets 250 * 145 / 100 = 362, then 362 * 85 / 100
    // = 307; a single step would give 308. Kingdom 0 skips the difficulty but not the handicap.
    if (k != 0) gold = scaled(gold, factorOf(DifficultyFactors, image.get(GameDifficulty)));
    gold = scaled(gold, factorOf(HandicapFactors, image.get(IncomeHandicap[k])));
    result.gold = static_cast<std::int32_t>(gold);
    return result;
}

// `owner` is only compared and never used as an index, so no value of it is an error.
int CountKingdomMines(const SaveImage& image, std::uint8_t type, std::uint8_t owner) {
    int count = 0;
    for (std::size_t o = 0; o < CaptureObjects.count; ++o) {
        const std::size_t object = CaptureObjects.at(o);
        const bool owned = image.get(object + captureobject::OwnerKingdom) == owner;
        if (owned && image.get(object + captureobject::CaptureType) == type) ++count;
    }
    return count;
}

int CountVisitedObelisks(const SaveImage& image, std::size_t k) {
    if (k >= Kingdoms.count) throw RangeError("kingdom " + std::to_string(k) + " outside 0..5");
    int count = 0;
    // Bit k of each byte belongs to kingdom k: a byte of 0x05 counts for kingdoms 0 and 2.
    for (std::size_t o = 0; o < ObeliskVisitBits.count; ++o)
        if (image.get(ObeliskVisitBits[o]) & (1u << k)) ++count;
    return count;
}

std::string ObeliskVisitsText(const SaveImage& image, std::size_t k) {
    return std::to_string(CountVisitedObelisks(image, k)) + "/" + std::to_string(image.get(ObeliskCount));
}

// Each lighthouse adds 500. The translated text follows "MP" directly, so it has to bring its own
// space.
std::string LighthouseHint(int lighthouses, int lang) {
    return "+" + std::to_string(lighthouses * 500) + " MP" + std::string(text(TxtOnSea, lang));
}

}  // namespace z2
