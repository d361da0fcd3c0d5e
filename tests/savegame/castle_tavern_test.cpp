// The heroes a kingdom's taverns may offer, and choosing one.
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/castle/guest_hero.h"
#include "savegame/castle/tavern.h"
#include "savegame/layout.h"

namespace z2 {
namespace {

// Differs from kingdoms 3, 4 and 5, which play the other kingdoms in the cases below.
constexpr std::size_t Owner = 1;

// Every hero free; no kingdom offers anyone, none has released its heroes.
SaveImage taverns() {
    // The fixture fills the image with a byte pattern, so states, offers and release flags must be
    // put into a known state first, or chance values would decide what is listed.
    SaveImage image = ImageWithRecords();
    for (std::size_t h = 0; h < Heroes.count; ++h) image.put(HeroTavernState.at(h), HeroStateFree);
    for (std::size_t k = 0; k < Kingdoms.count; ++k) {
        // 0xFF is not the index of a hero, so the field offers nobody.
        image.set(Kingdoms.at(k) + kingdom::TavernHero1, std::uint8_t{0xFF});
        image.set(Kingdoms.at(k) + kingdom::TavernHero2, std::uint8_t{0xFF});
        image.set(TavernReleaseFlags[k], std::uint8_t{0});
    }
    return image;
}

// Writes the kingdom's field and leaves the hero's state byte alone, so a case can combine an
// offer with a state that does not match it, such as a jailed hero who is still named.
void offer(SaveImage& image, std::size_t k, Field<std::uint8_t> field, std::uint8_t hero) {
    image.set(Kingdoms.at(k) + field, hero);
}

struct ListedCase {
    const char* what;
    std::uint8_t state;
    void (*arrange)(SaveImage&);  // who offers hero 20
    bool listed;
};

// This fixture hides the library's type of the same name inside the unnamed namespace, which is
// why the list test below has to write z2::TavernListing.
class TavernListing : public ::testing::TestWithParam<ListedCase> {};

// A free hero is listed whoever names him. One in a tavern is listed when this kingdom offers him,
// or when no other kingdom that offers him still has release flag 0. Any other state keeps him
// out, even if this kingdom names him.
TEST_P(TavernListing, ListsFreeHeroesAndTheTavernHeroesOfferedHere) {
    SaveImage image = taverns();
    image.put(HeroTavernState.at(20), GetParam().state);
    GetParam().arrange(image);
    EXPECT_EQ(TavernListed(image, Owner, 20), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TavernListing,
    ::testing::Values(
        ListedCase{"FreeAndOfferedElsewhere", HeroStateFree, [](SaveImage& i) { offer(i, 3, kingdom::TavernHero1, 20); }, true},
        ListedCase{"OwnHeroWhateverTheFlags", HeroStateInTavern,
                   [](SaveImage& i) {
                       // Kingdom 4 has not released him, which alone would hide him; the offer by
                       // this kingdom takes precedence.
                       offer(i, Owner, kingdom::TavernHero2, 20);
                       offer(i, 4, kingdom::TavernHero1, 20);
                   },
                   true},
        ListedCase{"HeldByAnotherKingdom", HeroStateInTavern, [](SaveImage& i) { offer(i, 4, kingdom::TavernHero1, 20); }, false},
        ListedCase{"ReleasedByAnotherKingdom", HeroStateInTavern,
                   [](SaveImage& i) {
                       offer(i, 4, kingdom::TavernHero1, 20);
                       i.set(TavernReleaseFlags[4], std::uint8_t{1});
                   },
                   true},
        ListedCase{"ReleasedByOnlyOneOfTwo", HeroStateInTavern,
                   [](SaveImage& i) {
                       // Kingdom 4 has released him but kingdom 5 has not, and one kingdom still
                       // holding him is enough to keep him out.
                       offer(i, 4, kingdom::TavernHero1, 20);
                       offer(i, 5, kingdom::TavernHero2, 20);
                       i.set(TavernReleaseFlags[4], std::uint8_t{1});
                   },
                   false},
        ListedCase{"InATavernNobodyOffers", HeroStateInTavern, [](SaveImage&) {}, true},
        ListedCase{"JailedAndNamedHere", HeroStateJailed, [](SaveImage& i) { offer(i, Owner, kingdom::TavernHero1, 20); }, false},
        ListedCase{"AnyOtherState", 0x00, [](SaveImage&) {}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TavernLists, HoldTheHeroesInIndexOrderAndFindTheKingdomsOwn) {
    SaveImage image = taverns();
    // With heroes 0 to 9 jailed the list starts at hero 10, so items and hero indices differ by
    // ten: hero 12 is item 2. The 44 entries are heroes 10 to 53.
    for (std::size_t h = 0; h < 10; ++h) image.put(HeroTavernState.at(h), HeroStateJailed);
    image.put(HeroTavernState.at(12), HeroStateInTavern);
    offer(image, Owner, kingdom::TavernHero1, 12);
    offer(image, Owner, kingdom::TavernHero2, 5);  // jailed: not listed

    const z2::TavernListing listing = ListTavernHeroes(image, Owner);
    ASSERT_EQ(listing.heroes.size(), 44u);
    EXPECT_EQ(listing.heroes.front(), 10);
    EXPECT_EQ(listing.heroes[2], 12);
    // The offered entries are positions in the list, not hero indices; a hero who is named but not
    // listed has no position and gives std::nullopt.
    EXPECT_EQ(listing.offered[0], 2);
    EXPECT_EQ(listing.offered[1], std::nullopt);
    EXPECT_THROW(ListTavernHeroes(image, 6), RangeError);
}

// The arguments are the chosen item, the item of the other list and the list length. A collision
// moves one item on, 5 to 6, but the last item, 7 of 8, has to go back to 6.
TEST(TavernLists, AChoiceMovesOffTheHeroTheOtherListShows) {
    EXPECT_EQ(TavernChoiceItem(3, 5, 8), 3);
    EXPECT_EQ(TavernChoiceItem(3, std::nullopt, 8), 3);
    EXPECT_EQ(TavernChoiceItem(5, 5, 8), 6);
    EXPECT_EQ(TavernChoiceItem(7, 7, 8), 6) << "from the last item back";
    EXPECT_EQ(TavernChoiceItem(0, 0, 1), std::nullopt) << "a single hero: no choice";
}

// The choice replaces the hero in the given slot. Hero 12 was in a tavern and becomes free, while
// 13 is jailed and must stay so although he loses his place as well.
TEST(TavernChoice, FreesTheHeroLeavingOnlyWhenHeWasInATavern) {
    SaveImage image = taverns();
    image.put(HeroTavernState.at(12), HeroStateInTavern);
    image.put(HeroTavernState.at(13), HeroStateJailed);
    offer(image, Owner, kingdom::TavernHero1, 12);
    offer(image, Owner, kingdom::TavernHero2, 13);
    TavernStates tavern;
    // Loading with a kingdom index takes in that kingdom's two offers besides the hero states; the
    // choices then work on this copy.
    tavern.load(image, Owner);

    ChooseTavernHero(tavern, 0, 30, 30);
    ChooseTavernHero(tavern, 1, 31, 31);
    EXPECT_EQ(tavern.at(12), HeroStateFree);
    EXPECT_EQ(tavern.at(13), HeroStateJailed);
    EXPECT_EQ(tavern.at(30), HeroStateInTavern);
    EXPECT_EQ(tavern.offered(0), 30);
    EXPECT_EQ(tavern.offered(1), 31);
    EXPECT_EQ(image.get(Kingdoms.at(Owner) + kingdom::TavernHero1), 12) << "the image waits for the commit";

    // The expected image starts from the unchanged one and receives just the states and the two
    // offers, so a stray write elsewhere would make the comparison fail.
    SaveImage expected = image;
    for (std::size_t h = 0; h < Heroes.count; ++h) expected.put(HeroTavernState.at(h), tavern.at(h));
    offer(expected, Owner, kingdom::TavernHero1, 30);
    offer(expected, Owner, kingdom::TavernHero2, 31);
    tavern.commitInto(image);
    EXPECT_EQ(image, expected) << "the states and this kingdom's two fields, nothing else";
}

TEST(TavernChoice, NeedsTheKingdomsFields) {
    TavernStates tavern;
    // Loaded without a kingdom, the copy has hero states but no offers to replace, so a choice
    // throws.
    tavern.load(taverns());
    EXPECT_THROW(ChooseTavernHero(tavern, 0, 30, 30), RangeError);
    EXPECT_THROW(tavern.load(taverns(), 6), RangeError);
}

// Each number is right-aligned to three characters behind a gap that depends on its label: Spell
// Power has no extra gap, so 1 follows two spaces, and 255 fills its three places completely.
TEST(GuestHero, HintHasFivePaddedLines) {
    SaveImage image = ImageWithRecords();
    const std::size_t hero = Heroes.at(7);
    image.setText(hero + hero::HeroNameText, "Thundax");
    image.set(hero + hero::HeroRace, std::uint8_t{1});
    image.set(hero + hero::HeroAttack, std::uint8_t{4});
    image.set(hero + hero::HeroDefence, std::uint8_t{12});
    image.set(hero + hero::HeroSpellPower, std::uint8_t{1});
    image.set(hero + hero::HeroKnowledge, std::uint8_t{255});
    // Returns the raw text unchanged, so the hint can be compared with plain literals.
    const auto same = [](std::string_view raw) { return std::string(raw); };
    EXPECT_EQ(GuestHeroHint(image, 7, same),
              "Thundax - Barbarian\r\nAttack:          4\r\nDefence:       12\r\nSpell Power:  1\r\nKnowledge:   255");
    image.setText(hero + hero::HeroNameText, "Thirteen Char");
    // The 13 characters of the name and the three of the separator make 16, so the name is shown
    // uncut.
    EXPECT_EQ(GuestHeroHint(image, 7, same).substr(0, 16), "Thirteen Char - ");
    image.set(hero + hero::HeroRace, std::uint8_t{6});
    EXPECT_THROW(GuestHeroHint(image, 7, same), RangeError);
}

}  // namespace
}  // namespace z2
