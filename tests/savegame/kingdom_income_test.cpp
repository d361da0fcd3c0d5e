/*
 * Pins the daily gold of a kingdom and the counts of its holdings. Holdings starts from an image
 * in which nobody owns anything, and its chained calls each fill the next free record, so a case
 * lists just what it is about. gold() then runs CalcKingdomGoldIncome on that image, which adds up
 * the sources, applies the factors for difficulty and handicap, and drops the fraction. The later
 * tests read castle names, mines, lighthouses and obelisks from the same kind of image.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "savegame/errors.h"
#include "savegame/kingdom/income.h"
#include "savegame/layout.h"
#include "savegame/records.h"

namespace z2 {
namespace {

// 0 is a kingdom's number, so records without an owner need a value outside the kingdoms.
constexpr std::uint8_t Nobody = 0xFF;
constexpr std::uint8_t GoldenGoose = 7, EndlessBag = 31, TaxLien = 69;

// Stands in for the code page decoder; the names used here are ASCII and need no conversion.
std::string keepBytes(std::string_view raw) { return std::string(raw); }

// An image in which nothing belongs to any kingdom; each case adds holdings.
class Holdings {
public:
    Holdings() {
        for (std::size_t o = 0; o < CaptureObjects.count; ++o)
            image.set(CaptureObjects.at(o) + captureobject::OwnerKingdom, Nobody);
        for (std::size_t c = 0; c < Castles.count; ++c) image.set(Castles.at(c) + castle::OwnerKingdom, Nobody);
        for (std::size_t h = 0; h < Heroes.count; ++h) {
            image.set(Heroes.at(h) + hero::OwnerKingdom, Nobody);
            // Slots are counted from 1 to 14. They are emptied so that no byte is taken for an
            // artifact that earns or costs gold.
            for (std::size_t slot = 1; slot <= 14; ++slot)
                image.set(Heroes.at(h) + hero::ArtifactSlots[slot], std::uint8_t{0xFF});
        }
    }
    Holdings& object(std::uint8_t owner, std::uint8_t type) {
        // Owner and type belong to the same record, so the index moves on only in the second
        // statement.
        image.set(CaptureObjects.at(objects_) + captureobject::OwnerKingdom, owner);
        image.set(CaptureObjects.at(objects_++) + captureobject::CaptureType, type);
        return *this;
    }
    // In `buildings`, 0x20 makes the record a tent, 0x80 is the statue and 0x2000 the special
    // building.
    Holdings& castle(std::uint8_t owner, std::uint32_t buildings, std::uint8_t race = 0, const char* name = "Keep") {
        const std::size_t record = Castles.at(castles_++);
        image.set(record + castle::OwnerKingdom, owner);
        image.set(record + castle::BuildingBits, buildings);
        image.set(record + castle::CastleRace, race);
        image.setText(record + castle::CastleNameText, name);
        return *this;
    }
    // The first artifact goes to slot 1, and at most 14 fit. Estates is the skill at index 14.
    Holdings& hero(std::uint8_t owner, std::vector<std::uint8_t> artifacts, std::uint8_t estates = 0) {
        const std::size_t record = Heroes.at(heroes_++);
        image.set(record + hero::OwnerKingdom, owner);
        for (std::size_t slot = 0; slot < artifacts.size(); ++slot)
            image.set(record + hero::ArtifactSlots[slot + 1], artifacts[slot]);
        image.set(record + hero::SkillLevels[14], estates);
        return *this;
    }
    Holdings& difficulty(std::uint8_t value) {
        image.set(GameDifficulty, value);
        return *this;
    }
    Holdings& handicap(std::size_t k, std::uint8_t value) {
        image.set(IncomeHandicap[k], value);
        return *this;
    }
    std::int32_t gold(std::size_t k) const { return CalcKingdomGoldIncome(image, k, keepBytes).gold; }

    SaveImage image;

private:
    // The next free record of each kind. They are copied along with the image, so a copy goes on
    // filling where the original stopped.
    std::size_t objects_ = 0, castles_ = 0, heroes_ = 0;
};

// A gold mine, four heroes with Estates at level 1 and one Tax Lien.
Holdings earning1150(std::uint8_t owner) {
    // 1000 from the mine plus 4 x 100 from Estates minus 250 for the Tax Lien gives 1150.
    Holdings h;
    h.object(owner, 6).hero(owner, {TaxLien}, 1);
    for (int n = 0; n < 3; ++n) h.hero(owner, {}, 1);
    return h;
}

TEST(KingdomIncome, EachSourceAndFactorCountsForItsKingdomOnly) {
    struct Case {
        const char* name;
        Holdings holdings;
        std::size_t kingdom;
        std::int32_t gold;
    };
    // Each chain returns a reference to a temporary, which is copied into the case before it ends.
    // Kingdom 0 is spared the difficulty factor but not the handicap: (1000 + 250) x 0.7 = 875.
    // For kingdom 1, 1150 x 1.29 = 1483.5 becomes 1483, and 1483 x 0.85 = 1260.55 becomes 1260.
    // The special building pays 500 for races 3 and 13 and nothing for race 2.
    const Case cases[] = {
        {"gold mine, no factor for kingdom 0", Holdings().object(0, 6).difficulty(4), 0, 1000},
        {"gold mine, Impossible for kingdom 1", Holdings().object(1, 6).difficulty(4), 1, 1600},
        {"gold object 101", Holdings().object(2, 101), 2, 1000},
        {"other objects and kingdoms earn nothing", Holdings().object(2, 5).object(3, 6), 2, 0},
        {"castle", Holdings().castle(1, 0), 1, 1000},
        {"tent with statue", Holdings().castle(1, 0x20 | 0x80), 1, 500},
        {"Warlock special building", Holdings().castle(1, 0x2000, 3).castle(1, 0x2000, 13).castle(1, 0x2000, 2), 1,
         3000 + 1000},
        {"gold artifacts per slot", Holdings().hero(3, {GoldenGoose, EndlessBag, EndlessBag}), 3, 11500},
        {"two Tax Liens", Holdings().hero(4, {TaxLien, TaxLien}), 4, -500},
        {"Estates by level", Holdings().hero(5, {}, 1).hero(5, {}, 2).hero(5, {}, 3).hero(5, {}, 4), 5, 850},
        {"handicap 2 on kingdom 0", Holdings().object(0, 6).hero(0, {}, 2).handicap(0, 2), 0, 875},
        {"truncated exactly, 1150 x 1.29", earning1150(1).difficulty(2), 1, 1483},
        {"then x 0.85", earning1150(1).difficulty(2).handicap(1, 1), 1, 1260},
        {"unknown factors change nothing", Holdings().object(1, 6).difficulty(9).handicap(1, 3), 1, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.holdings.gold(c.kingdom), c.gold) << c.name;
}

TEST(KingdomIncome, CountsAndNamesCastlesAndTentsApart) {
    Holdings h;
    // The tent bit decides the list: "Dunmoor" has a statue but no tent bit and stays a castle.
    // Names keep the order of the records, with a line break between them and none at the end.
    h.castle(1, 0, 0, "Kiev").castle(1, 0x20, 0, "Camp").castle(2, 0, 0, "Other").castle(1, 0x80, 0, "Dunmoor");
    const KingdomIncome income = CalcKingdomGoldIncome(h.image, 1, keepBytes);
    EXPECT_EQ(income.castles, 2);
    EXPECT_EQ(income.tents, 1);
    EXPECT_EQ(income.castleNames, "Kiev\r\nDunmoor");
    EXPECT_EQ(income.tentNames, "Camp");
    EXPECT_THROW(CalcKingdomGoldIncome(h.image, 6, keepBytes), RangeError);
}

TEST(KingdomHoldings, MinesLighthousesAndObelisks) {
    Holdings h;
    // Type 101 earns gold like type 6 in the income, but the mine count compares the type exactly.
    h.object(2, 6).object(2, 6).object(2, 101).object(2, LighthouseType).object(1, 6);
    EXPECT_EQ(CountKingdomMines(h.image, 6, 2), 2) << "type 101 is no gold mine";
    EXPECT_EQ(CountKingdomMines(h.image, LighthouseType, 2), 1);
    // Each lighthouse adds 500 movement points; the second argument is the language, 1 for English
    // and 0 for Russian.
    EXPECT_EQ(LighthouseHint(3, 1), "+1500 MP on sea");
    EXPECT_EQ(LighthouseHint(2, 0), "+1000 MP по морю");

    h.image.set(ObeliskCount, std::uint8_t{12});
    // Each byte has one bit per kingdom, and 0b101 marks kingdoms 0 and 2. Byte 47 lies beyond the
    // 12 obelisks of the map and is counted all the same.
    for (std::size_t o : {0u, 5u, 47u}) h.image.set(ObeliskVisitBits[o], std::uint8_t{0b101});
    EXPECT_EQ(ObeliskVisitsText(h.image, 2), "3/12") << "all 48 bytes count";
    EXPECT_EQ(ObeliskVisitsText(h.image, 1), "0/12");
}

}  // namespace
}  // namespace z2
