// What the hero, castle and tavern selectors show besides their texts.
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/ids.h"
#include "savegame/info/selector_looks.h"

namespace z2 {
namespace {

// Passes stored bytes on unconverted, so the expected hints can be plain literals.
std::string asIs(std::string_view raw) { return std::string(raw); }

SaveImage kingdomsAndHeroes() {
    SaveImage image = ImageWithRecords();
    // Colours run against the kingdom numbers (kingdom 1 gets 4, kingdom 2 gets 3), so a look that
    // returned the owner itself instead of that kingdom's colour would fail the tests.
    for (std::size_t k = 0; k < Kingdoms.count; ++k)
        image.set(Kingdoms.at(k) + kingdom::KingdomColor, static_cast<std::uint8_t>(5 - k));
    return image;
}

void hero(SaveImage& image, std::size_t h, std::uint8_t owner, std::uint8_t portrait) {
    image.set(Heroes.at(h) + hero::OwnerKingdom, owner);
    image.set(Heroes.at(h) + hero::PortraitIndex, portrait);
}

// `flag` is the colour expected for the owner, empty where no flag may show; `fault` tells only
// whether a fault text must be present, not its wording.
struct HeroLookCase {
    const char* what;
    std::uint8_t owner;
    std::optional<std::uint8_t> flag;
    bool fault;
};

class HeroLook : public ::testing::TestWithParam<HeroLookCase> {};

TEST_P(HeroLook, ShowsTheKingdomsFlagAndThePortrait) {
    SaveImage image = kingdomsAndHeroes();
    hero(image, 9, GetParam().owner, 42);
    // Item 1 of the box stands for hero 9, the record written above. A lookup that took the item
    // index for the hero number would miss portrait 42.
    const SelectorItems box{{"a", "b"}, {3, 9}};
    const SelectorItemLook look = HeroItemLook(image, box, 1);
    EXPECT_EQ(look.flag, GetParam().flag);
    EXPECT_EQ(look.portrait, 42);
    EXPECT_EQ(!look.fault.empty(), GetParam().fault) << look.fault;
}

// Owner 1 gives colour 5 - 1 = 4. NoKingdom is a normal state without flag or fault, while 6, the
// first number past the six kingdoms, loses the flag and reports a fault. The portrait is expected
// in all three cases.
INSTANTIATE_TEST_SUITE_P(Cases, HeroLook,
                         ::testing::Values(HeroLookCase{"OfAKingdom", 1, 4, false},
                                           HeroLookCase{"OfNoKingdom", NoKingdom, std::nullopt, false},
                                           HeroLookCase{"OfAKingdomOutsideTheSix", 6, std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(HeroLook, AnItemOutsideTheListShowsNothingAndSaysWhy) {
    const SelectorItemLook look = HeroItemLook(kingdomsAndHeroes(), SelectorItems{{"a"}, {3}}, 1);
    EXPECT_FALSE(look.flag);
    EXPECT_FALSE(look.portrait);
    EXPECT_FALSE(look.fault.empty());
}

TEST(CastleLook, FlagsOnlyAnOwnedCastleThatIsPresent) {
    SaveImage image = kingdomsAndHeroes();
    // Owner 2 gives colour 5 - 2 = 3. An absent castle with that same owner shows no flag, yet
    // this is no fault; owner 9 is one.
    const struct {
        std::uint8_t present, owner;
        std::optional<std::uint8_t> flag;
        bool fault;
    } cases[] = {{1, 2, 3, false}, {1, NoKingdom, std::nullopt, false}, {0, 2, std::nullopt, false},
                 {1, 9, std::nullopt, true}};
    // The rounds share one image, which works because each writes both fields before looking.
    for (const auto& c : cases) {
        image.set(Castles.at(7) + castle::CastlePresent, c.present);
        image.set(Castles.at(7) + castle::OwnerKingdom, c.owner);
        const SelectorItemLook look = CastleItemLook(image, SelectorItems{{"x", "y"}, {0, 7}}, 1);
        EXPECT_EQ(look.flag, c.flag) << int(c.present) << " " << int(c.owner);
        EXPECT_EQ(!look.fault.empty(), c.fault);
        EXPECT_FALSE(look.portrait);
    }
}

TEST(TavernLook, DescribesTheHeroInFiveLines) {
    SaveImage image = kingdomsAndHeroes();
    hero(image, 20, NoKingdom, 17);
    const std::size_t base = Heroes.at(20);
    image.setText(base + hero::HeroNameText, "Abcdefghijklm");  // all 13 bytes, no NUL
    image.set(base + hero::HeroRace, std::uint8_t{3});
    image.set(base + hero::HeroAttack, std::uint8_t{2});
    image.set(base + hero::HeroDefence, std::uint8_t{0});
    image.set(base + hero::HeroSpellPower, std::uint8_t{4});
    // The largest byte value must print as 255, so the characteristic is read as unsigned.
    image.set(base + hero::HeroKnowledge, std::uint8_t{255});
    const SelectorItemLook look = TavernItemLook(image, {5, 20}, 1, asIs);
    EXPECT_EQ(look.portrait, 17);
    // The number of blanks after each label is part of the expected text, and the last line has no
    // line break.
    EXPECT_EQ(look.hint, "Abcdefghijklm - Warlock\r\n"
                         "Attack:           2\r\n"
                         "Defence:        0\r\n"
                         "Spell Power:  4\r\n"
                         "Knowledge:   255");
    EXPECT_TRUE(look.fault.empty());

    // The shorter name replaces one that filled the whole field; the hint must stop after "Ivan"
    // and show no letters left from before.
    image.setText(base + hero::HeroNameText, "Ivan");
    EXPECT_TRUE(TavernItemLook(image, {20}, 0, asIs).hint->starts_with("Ivan - Warlock\r\n"));
}

TEST(TavernLook, ABadRaceLeavesOutTheHintAndABadItemEverything) {
    SaveImage image = kingdomsAndHeroes();
    hero(image, 20, NoKingdom, 17);
    // Race 6 is one past the last race. The hint needs the race name and drops out, but the
    // portrait does not depend on it and stays.
    image.set(Heroes.at(20) + hero::HeroRace, std::uint8_t{6});
    const SelectorItemLook badRace = TavernItemLook(image, {20}, 0, asIs);
    EXPECT_EQ(badRace.portrait, 17);
    EXPECT_FALSE(badRace.hint);
    EXPECT_FALSE(badRace.fault.empty());

    // The first pair asks for item 1 of a one-item list; the other two have a valid item whose
    // hero number, 54 or -1, names no hero record.
    for (const auto& [box, item] : {std::pair{std::vector<int>{20}, std::size_t{1}}, {std::vector<int>{54}, 0},
                                    {std::vector<int>{-1}, 0}}) {
        const SelectorItemLook bad = TavernItemLook(image, box, item, asIs);
        EXPECT_FALSE(bad.portrait);
        EXPECT_FALSE(bad.hint);
        EXPECT_FALSE(bad.fault.empty());
    }
}

}  // namespace
}  // namespace z2
