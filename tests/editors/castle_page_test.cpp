// The castle page on the real main window: choosing a castle, what it shows
// and the edits that go back into the castle, the tavern and the file.
#include "tests/editors/page_fixture.h"

#include "app/frame_texts.h"
#include "editors/castle_page.h"
#include "platform/hints.h"
#include "platform/picture_control.h"
#include "platform/spin_edit.h"
#include "platform/utf8_text.h"
#include "savegame/ids.h"
#include "savegame/tables/spell_hints.h"
#include "tests/fixtures/castle_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <optional>

namespace z2 {
namespace {

using namespace fixtures;

// Items of CastleNameBox and the records behind them.
enum Item : int { Kiev, Dunmoor, Hollin, Ashvale, Mirewood, Gravenhold };
// Indexed by Item. Records 3, 4, 6 and 7 hold no castle, so list position and record number part
// after Hollin: Ashvale is item 3 but record 5, Mirewood item 4 but record 8. Whatever addresses
// the save must go through this table.
constexpr std::uint8_t RecordOf[] = {0, 1, 2, 5, 8, 9};

// Creature numbers as the save stores them. The garrison lists hold creatures in the same order,
// so one number serves both as the item to pick and as the byte expected in the record.
constexpr std::uint8_t Sprite = 20, Ogre = 15;

// Each test starts in English with castleSave() read and no castle chosen, so a test has to call
// choose() before it looks at the page. A test that needs other data builds its own save and calls
// read() again.
class CastlePageTest : public PageTest {
protected:
    void SetUp() override {
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(castleSave());
    }

    void choose(Item item) { pick("CastleNameBox", item); }
    QAbstractButton& button(const char* name) { return control<QAbstractButton>(name); }
    int item(const char* list) { return control<QComboBox>(list).currentIndex(); }
    // The working copy the page edits. Changes land here first and reach the image only through
    // save(), so a test can tell an edit that is pending from one that is stored.
    CastleCopy& current() { return state.CurrentCastle; }
    std::uint32_t bits() { return current().get(castle::BuildingBits); }
    // The guild's spell counts, level 1 first. The fields are numbered from 1 and the array from
    // 0, so level 3's count lands in c[2].
    std::array<std::uint8_t, 5> counts() {
        std::array<std::uint8_t, 5> c{};
        for (std::size_t l = 1; l <= 5; ++l) c[l - 1] = current().get(castle::GuildSpellCounts[l]);
        return c;
    }
    // Takes the castle as a list item and turns it into its record before reading, so callers must
    // not pass a record number.
    static std::uint8_t castleByte(const SaveImage& image, Item item, Field<std::uint8_t> field) {
        return image.get(Castles.at(RecordOf[item]) + field);
    }
};

TEST_F(CastlePageTest, ChoosingACastleShowsItsBuildingsVisitorTavernAndTroops) {
    choose(Kiev);

    EXPECT_EQ(current().get(castle::CastleIndex), 0);
    EXPECT_EQ(hint(control<QObject>("CastleGlyth")), "Knight Castle");
    EXPECT_TRUE(button("CastleRadioButton").isChecked());
    EXPECT_FALSE(button("TentRadioButton").isChecked());
    for (const char* built : {"ThiefGuild", "Tavern", "Captain", "Dwelling1", "Dwelling2", "MagicLvl2"})
        EXPECT_TRUE(button(built).isChecked()) << built;
    for (const char* open : {"Shipyard", "Dwelling3", "Dwelling2Upg", "MagicLvl3"})
        EXPECT_FALSE(button(open).isChecked()) << open;
    EXPECT_EQ(button("Waterfall").text(), "Farm");
    EXPECT_EQ(button("Dwelling6Upg").text(), "Upg.Cathedral");
    EXPECT_FALSE(shown("BlackTower"));
    EXPECT_TRUE(button("Statue").isEnabled());

    EXPECT_TRUE(shown("HeroInCastle"));
    EXPECT_EQ(tagOf(&control<QObject>("HeroInCastleImage")), 0);
    EXPECT_TRUE(hint(control<QObject>("HeroInCastleImage")).startsWith("Lord Kilburn - Knight\r\nAttack:          3"));

    EXPECT_TRUE(shown("TavernaHeroes"));
    EXPECT_EQ(control<QComboBox>("TavernaHeroComboBox1").currentText(), "Brannoc");
    EXPECT_EQ(control<QComboBox>("TavernaHeroComboBox2").currentText(), "Ysolde");
    // findText gives -1 for a name the list does not hold. The three checks cover who may be
    // offered: not a hero held by another kingdom, not a jailed one, but one that another kingdom
    // has released.
    EXPECT_EQ(control<QComboBox>("TavernaHeroComboBox1").findText("Corvin"), -1) << "held by kingdom 1";
    EXPECT_GE(control<QComboBox>("TavernaHeroComboBox1").findText("Maelis"), 0) << "released by kingdom 2";
    EXPECT_EQ(control<QComboBox>("TavernaHeroComboBox1").findText("Tharn"), -1) << "jailed";

    EXPECT_EQ(item("GarrisonMonster1Type"), 3);
    EXPECT_EQ(control<SpinEdit>("GarrisonMonsterSlot1Qty").value(), 20);
    EXPECT_EQ(item("GarrisonMonster2Type"), MonsterNone);
    EXPECT_FALSE(shown("GarrisonMonsterSlot2Qty"));
    // A stored type the list has no item for reads as "none", yet its quantity stays visible. That
    // sets it apart from slot 2, which is really empty and hides its quantity.
    EXPECT_EQ(item("GarrisonMonster3Type"), MonsterNone) << "type 66 stored";
    EXPECT_TRUE(shown("GarrisonMonsterSlot3Qty"));
    EXPECT_EQ(hint(control<QObject>("GarrisonMonster3Type")), "");

    EXPECT_TRUE(hint(control<QObject>("CastleReqruitMonster1Image")).startsWith("Peasant"));
    EXPECT_EQ(control<SpinEdit>("CastleReqruitMonsterSlot1Qty").value(), 12);
    EXPECT_EQ(control<SpinEdit>("CastleReqruitMonsterSlot2Qty").value(), 9);
    EXPECT_FALSE(shown("CastleReqruitMonsterSlot3Qty"));

    EXPECT_EQ(item("Spell11"), 0);   // Cure
    EXPECT_EQ(item("Spell24"), 10);  // Haunt
    EXPECT_FALSE(shown("Spell14")) << "a Knight has no library slot";

    // Filling the controls must not count as editing. If it did, Save would light up and the
    // prompt would appear for a castle the user has only looked at.
    EXPECT_FALSE(state.Modified.any());
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(state.EditsEnabled);
}

// Goes through all the castles in one run, saving after each so that no edit is pending when the
// next is chosen. Records without a castle must come through byte for byte.
TEST_F(CastlePageTest, EveryCastleOfASaveWithGapsOpensAndSavesIntoItsOwnRecord) {
    const SaveImage before = state.Game.image;
    for (Item castle : {Kiev, Dunmoor, Hollin, Ashvale, Mirewood, Gravenhold}) {
        choose(castle);
        EXPECT_EQ(current().get(castle::CastleIndex), RecordOf[castle]) << castle;
        // Gives each castle a creature of its own, from 20 for Kiev to 25 for Gravenhold, so a
        // save into the wrong record shows up. Ashvale, item 3, must end with 23 in record 5; a
        // save that took the item for the record would put it in record 3.
        pick("GarrisonMonster5Type", Sprite + castle);
        save();
    }
    const SaveImage saved = savedImage();
    for (Item castle : {Kiev, Dunmoor, Hollin, Ashvale, Mirewood, Gravenhold})
        EXPECT_EQ(castleByte(saved, castle, castle::GarrisonTypes[5]), Sprite + castle) << castle;
    for (std::uint8_t unused : {3, 4, 6, 7, 10})
        for (std::size_t b = 0; b < CastleRecordSize; ++b)
            ASSERT_EQ(saved.at(Castles.at(unused) + b), before.at(Castles.at(unused) + b)) << "record " << int(unused);
}

// A record whose own index byte names another record of its array is saved
// into its own place, the byte carried as stored; the record it names stays.
TEST_F(CastlePageTest, ARecordWhoseIndexNamesAnotherIsSavedIntoItsOwnPlace) {
    SaveBuilder b = castleSave();
    // Record 5 now claims to be record 1. A save that trusted this byte would write Ashvale over
    // Dunmoor. Hero record 7 claims to be 19 in the same way.
    b.castle(RecordOf[Ashvale]).set(castle::CastleIndex, RecordOf[Dunmoor]);
    constexpr std::size_t thundax = 7, ariel = 19;
    b.hero(thundax).set(hero::HeroId, ariel);
    read(b);
    const SaveImage before = state.Game.image;

    choose(Ashvale);
    pick("GarrisonMonster5Type", Sprite);
    // The hero is found by name because his place in the list need not be his record number. The
    // castle edit is still pending here, so the one save below has to store both.
    pick("HeroNameBox", control<QComboBox>("HeroNameBox").findText("Thundax"));
    type("ManaQty", "42");
    save();

    const SaveImage saved = savedImage();
    const std::size_t ashvale = Castles.at(RecordOf[Ashvale]);
    EXPECT_EQ(saved.get(ashvale + castle::GarrisonTypes[5]), Sprite);
    EXPECT_EQ(saved.get(ashvale + castle::CastleIndex), RecordOf[Dunmoor]);
    EXPECT_EQ(saved.get(Heroes.at(thundax) + hero::SpellPoints), 42u);
    EXPECT_EQ(saved.get(Heroes.at(thundax) + hero::HeroId), ariel);
    // True when the offset falls within record r, its first byte included and the first byte of
    // the next record not.
    const auto inRecord = [](std::size_t offset, RecordArray array, std::size_t r) {
        return offset >= array.at(r) && offset < array.at(r) + array.stride;
    };
    // Compares the whole image, so a stray write is caught wherever it falls. Only the two edited
    // records may differ; the checks above cover what changed inside them.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const bool inEdited = inRecord(i, Castles, RecordOf[Ashvale]) || inRecord(i, Heroes, thundax);
        ASSERT_TRUE(saved.at(i) == before.at(i) || inEdited) << "offset " << i;
    }
}

TEST_F(CastlePageTest, ARaceOutsideTheRacesStopsTheLoadWithOneMessage) {
    SaveBuilder b = castleSave();
    b.castle(RecordOf[Kiev]).set(castle::CastleRace, 6);
    read(b);
    choose(Kiev);

    // Must be an ASSERT: front() below is not valid on an empty list. The exact count also catches
    // a load that carries on after the failure and reports it again.
    ASSERT_EQ(prompter.errors().size(), 1) << prompter.errors().join("; ").toStdString();
    EXPECT_TRUE(prompter.errors().front().startsWith(QString::fromStdString(MsgCriticalError.en)));
    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_FALSE(state.EditsEnabled);
    EXPECT_FALSE(shown("SaveButton"));
}

// The hint's display and its text are checked apart, since a hint that is merely switched off
// could still leave the old creature's text behind.
TEST_F(CastlePageTest, AnEmptiedGarrisonSlotLeavesNothingOfItsCreatureToRead) {
    choose(Kiev);
    pick("GarrisonMonster1Type", MonsterNone);
    EXPECT_FALSE(shown("GarrisonMonsterSlot1Qty"));
    EXPECT_FALSE(showsHint(control<QObject>("GarrisonMonster1Type")));
    EXPECT_TRUE(hint(control<QObject>("GarrisonMonster1Type")).isEmpty());
}

// Makes one edit of each kind, saves once and then checks both sides: the fields that should have
// changed, and the other kingdoms and a neighbouring castle that should not.
TEST_F(CastlePageTest, EditsOfTheControlsLandInTheCastleAndItsKingdomOnly) {
    choose(Kiev);
    pick("GarrisonMonster2Type", Ogre);
    // More than a 16-bit count can hold. It has to stop at 65535; plain truncation would store
    // 70000 - 65536 = 4464.
    type("GarrisonMonsterSlot2Qty", "70000");
    // The upgrade takes the place of the plain dwelling, which is unchecked in turn. The 9 troops
    // waiting there carry over to the upgraded creature before the test types 15 over them.
    button("Dwelling2Upg").setChecked(true);
    EXPECT_FALSE(button("Dwelling2").isChecked());
    EXPECT_TRUE(hint(control<QObject>("CastleReqruitMonster2Image")).startsWith("Ranger"));
    EXPECT_EQ(control<SpinEdit>("CastleReqruitMonsterSlot2Qty").value(), 9);
    type("CastleReqruitMonsterSlot2Qty", "15");
    button("Shipyard").setChecked(true);
    button("MagicLvl3").setChecked(true);
    // Lists are numbered by their own items, not by spell number: item 5 of this level 3 slot is
    // stored as spell 20, as checked below.
    pick("Spell31", 5);  // Holy Word
    pick("TavernaHeroComboBox1", control<QComboBox>("TavernaHeroComboBox1").findText("Maelis"));
    click("CaptainSpreadFormation");
    EXPECT_TRUE(state.Modified.CastleChanged);
    const SaveImage before = state.Game.image;
    save();

    const SaveImage saved = savedImage();
    const std::size_t kiev = Castles.at(0);
    EXPECT_EQ(saved.get(kiev + castle::GarrisonTypes[2]), Ogre);
    EXPECT_EQ(saved.get(kiev + castle::GarrisonCounts[2]), 65535);
    // The full set of bits is compared, so a bit left behind fails as surely as a missing one.
    // 0x40 marks a castle rather than a tent and 0x8000 its captain.
    EXPECT_EQ(saved.get(kiev + castle::BuildingBits),
              std::uint32_t{0x1 | 0x2 | 0x4 | 0x8 | 0x40 | 0x8000 | 1u << 19 | 1u << 25});
    // The upgraded second dwelling keeps its troops in entry 6 and the plain one in entry 1. The
    // typed 15 must be in the first, and the second must be emptied.
    EXPECT_EQ(saved.get(kiev + castle::TroopsAvailable[6]), 15);
    EXPECT_EQ(saved.get(kiev + castle::TroopsAvailable[1]), 0) << "a dwelling replaced keeps no troops";
    EXPECT_EQ(saved.get(kiev + castle::GuildLevel), 3);
    EXPECT_EQ(saved.get(kiev + castle::GuildSpellCounts[3]), 2);
    EXPECT_EQ(saved.get(kiev + castle::GuildSpells(3)[0]), 20);
    EXPECT_EQ(saved.get(kiev + castle::CaptainFormation), 0);
    EXPECT_EQ(saved.get(Kingdoms.at(0) + kingdom::TavernHero1), ReleasedByKingdom2);
    EXPECT_EQ(saved.get(Kingdoms.at(0) + kingdom::TavernHero2), KievTavernHero2);
    // A tavern choice touches two places: the kingdom's field and the state of both heroes. The
    // hero who was replaced becomes free and the new one is marked as in the tavern; otherwise the
    // two would disagree.
    EXPECT_EQ(saved.at(HeroTavernState.at(KievTavernHero1)), HeroStateFree);
    EXPECT_EQ(saved.at(HeroTavernState.at(ReleasedByKingdom2)), HeroStateInTavern);
    // Starts at 1 because kingdom 0 owns Kiev, and its tavern field has rightly changed.
    for (std::size_t k = 1; k < Kingdoms.count; ++k)
        for (std::size_t b = 0; b < KingdomRecordSize; ++b)
            ASSERT_EQ(saved.at(Kingdoms.at(k) + b), before.at(Kingdoms.at(k) + b)) << "kingdom " << k;
    for (std::size_t b = 0; b < CastleRecordSize; ++b)
        ASSERT_EQ(saved.at(Castles.at(8) + b), before.at(Castles.at(8) + b)) << "Mirewood";
}

// Takes the three answers in turn: Cancel stays on the castle with its edits, No drops them and
// moves on, Yes stores them first. An answer is queued before the choice that raises the question.
TEST_F(CastlePageTest, ThePromptAsksBeforeAnotherCastleIsShown) {
    choose(Kiev);
    pick("GarrisonMonster2Type", Ogre);

    prompter.answer(Answer::Cancel);
    choose(Hollin);
    // The list has already moved to Hollin when the question comes, so Cancel has to set it back
    // to Kiev as well as keep the working copy.
    EXPECT_EQ(item("CastleNameBox"), Kiev);
    EXPECT_EQ(current().get(castle::GarrisonTypes[2]), Ogre);
    EXPECT_TRUE(saveEnabled());

    // A name the list shows unsaved goes with the edits dropped, also while
    // another edit keeps Save enabled.
    control<QComboBox>("CastleNameBox").setItemText(Kiev, "Renamed");
    // A pending edit outside the castle. No must clear the castle's mark alone, so Save has to
    // stay enabled for the date.
    editDate(9);
    prompter.answer(Answer::No);
    choose(Hollin);
    EXPECT_EQ(current().get(castle::CastleIndex), 2);
    EXPECT_EQ(control<QComboBox>("CastleNameBox").itemText(Kiev), "Kiev");
    EXPECT_EQ(item("CastleNameBox"), Hollin);
    EXPECT_FALSE(state.Modified.CastleChanged);
    EXPECT_TRUE(saveEnabled()) << "the date is still to be saved";

    pick("GarrisonMonster2Type", Ogre);
    prompter.answer(Answer::Yes);
    choose(Kiev);
    // Yes must store into Hollin, the castle being left, and not into Kiev, the one just chosen.
    // Kiev's slot is still empty because its Ogre was dropped by No.
    EXPECT_EQ(savedImage().get(Castles.at(2) + castle::GarrisonTypes[2]), Ogre);
    EXPECT_EQ(savedImage().get(Castles.at(0) + castle::GarrisonTypes[2]), EmptySlot);
    EXPECT_FALSE(state.Modified.any());
    // One question for each choice made with a castle edit pending. The first choice of Kiev had
    // none and must not have asked.
    EXPECT_EQ(prompter.questions(), QStringList(3, "Save changes?"));
}

TEST_F(CastlePageTest, NoDropsATavernChoiceWithItsKingdomsField) {
    choose(Kiev);
    pick("TavernaHeroComboBox1", control<QComboBox>("TavernaHeroComboBox1").findText("Odrik"));
    EXPECT_TRUE(state.Modified.CastleChanged);
    EXPECT_EQ(state.Game.image.get(Kingdoms.at(0) + kingdom::TavernHero1), KievTavernHero1) << "not before a save";

    prompter.answer(Answer::No);
    // Mirewood shows the same kingdom's tavern, so a choice that survived the No would be visible
    // here.
    choose(Mirewood);
    EXPECT_EQ(control<QComboBox>("TavernaHeroComboBox1").currentText(), "Brannoc");
    EXPECT_EQ(state.TavernWork.at(45), HeroStateFree);
    // An unrelated edit gives the save something to write. The dropped tavern choice must not
    // travel with it.
    pick("GarrisonMonster1Type", Sprite);
    save();
    EXPECT_EQ(savedImage().get(Kingdoms.at(0) + kingdom::TavernHero1), KievTavernHero1);
    EXPECT_EQ(savedImage().at(HeroTavernState.at(45)), HeroStateFree);
}

TEST_F(CastlePageTest, TavernListsShowOnlyTheirKingdomsHeroesAndKeepThemApart) {
    // Kiev comes first so that the lists hold another kingdom's heroes, which must be gone once
    // Gravenhold is shown.
    choose(Kiev);
    choose(Gravenhold);  // kingdom 1 offers Corvin and the jailed Tharn
    auto& first = control<QComboBox>("TavernaHeroComboBox1");
    auto& second = control<QComboBox>("TavernaHeroComboBox2");
    EXPECT_EQ(first.currentText(), "Corvin");
    EXPECT_EQ(second.currentIndex(), -1) << "no hero of Kiev's lists is left shown";

    // Both lists may not offer the same hero. Picking the one list 1 shows moves list 2 to the
    // next item.
    pick("TavernaHeroComboBox2", first.currentIndex());
    EXPECT_EQ(second.currentIndex(), first.currentIndex() + 1) << "moved off the hero of list 1";
    EXPECT_EQ(state.TavernWork.at(JailedHero), HeroStateJailed) << "a jailed hero stays jailed";
    // TavernBoxIndex turns a list position into a hero number, so this compares the hero on offer
    // in the second place with the one the second list shows.
    EXPECT_EQ(state.TavernWork.offered(1), state.TavernBoxIndex.at(static_cast<std::size_t>(second.currentIndex())));

    pick("TavernaHeroComboBox1", first.count() - 1);
    // There is no next item after the last, so the choice steps back instead: with five heroes,
    // item 4 is taken and list 2 ends on item 3.
    pick("TavernaHeroComboBox2", first.count() - 1);
    EXPECT_EQ(second.currentIndex(), first.count() - 2) << "the last item moves back";
}

TEST_F(CastlePageTest, WithASingleTavernHeroAChoiceWritesNothing) {
    SaveBuilder lonely = castleSave();
    // Jails every hero and then puts one back in the tavern, which leaves lists of a single item.
    // A clash between the two lists then has no neighbour to move to, neither forward nor back.
    for (std::size_t h = 0; h < Heroes.count; ++h) lonely.image().put(HeroTavernState.at(h), HeroStateJailed);
    lonely.image().put(HeroTavernState.at(KievTavernHero1), HeroStateInTavern);
    read(lonely);
    choose(Kiev);
    const TavernStates before = state.TavernWork;
    pick("TavernaHeroComboBox2", 0);
    EXPECT_EQ(item("TavernaHeroComboBox2"), -1) << "back to what it showed";
    EXPECT_EQ(state.TavernWork, before);
    EXPECT_FALSE(state.Modified.CastleChanged);
}

TEST_F(CastlePageTest, TheCaptainsFormationFollowsEachCastle) {
    choose(Kiev);
    EXPECT_TRUE(shown("CaptainSpreadFormation"));
    // The corner pixel tells which formation is marked: red for the one in force, grey for the
    // other. Kiev starts grouped and Mirewood spread, so a mark carried over from the last castle
    // would fail.
    EXPECT_EQ(shownPicture(control<QLabel>("CaptainGroupedFormation")).toImage().pixelColor(0, 0), QColor(255, 0, 0));
    choose(Mirewood);
    EXPECT_FALSE(shown("CaptainSpreadFormation")) << "no captain";
    button("Captain").setChecked(true);
    EXPECT_TRUE(shown("CaptainGroupedFormation"));
    EXPECT_EQ(shownPicture(control<QLabel>("CaptainSpreadFormation")).toImage().pixelColor(0, 0), QColor(255, 0, 0));
    click("CaptainGroupedFormation");
    EXPECT_EQ(current().get(castle::CaptainFormation), 1);
    EXPECT_EQ(shownPicture(control<QLabel>("CaptainSpreadFormation")).toImage().pixelColor(0, 0), QColor(128, 128, 128));
    // Removing the captain has to hide both pictures and clear his building bit, 0x8000, not just
    // one of the two.
    button("Captain").setChecked(false);
    EXPECT_FALSE(shown("CaptainSpreadFormation"));
    EXPECT_EQ(bits() & 0x8000, 0u);
}

TEST_F(CastlePageTest, AWizardsLibraryGivesItsSpellsAfterEveryBuildingClick) {
    using Counts = std::array<std::uint8_t, 5>;
    choose(Mirewood);
    EXPECT_TRUE(button("DungeonLibrary").isChecked());
    EXPECT_EQ(button("DungeonLibrary").text(), "Library");
    button("MagicLvl4").setChecked(true);
    // The library adds one spell to each level the guild has: 3, 3, 2, 2 becomes 4, 4, 3, 3. Level
    // 5 is not built and stays at 0, without the extra spell.
    EXPECT_EQ(counts(), (Counts{4, 4, 3, 3, 0}));
    // A value no recount would give, written behind the page's back. If the next click recounts,
    // it is overwritten with 4; if not, the 9 remains. The same marker is used below for the
    // opposite case.
    current().set(castle::GuildSpellCounts[1], std::uint8_t{9});
    button("Statue").setChecked(true);
    EXPECT_EQ(counts(), (Counts{4, 4, 3, 3, 0})) << "any building, while the library stands";
    button("DungeonLibrary").setChecked(false);
    EXPECT_EQ(counts(), (Counts{3, 3, 2, 2, 0}));
    current().set(castle::GuildSpellCounts[1], std::uint8_t{9});
    button("Statue").setChecked(false);
    EXPECT_EQ(current().get(castle::GuildSpellCounts[1]), 9) << "without the library a building leaves the guild alone";
    button("MagicLvl0").setChecked(true);
    // Taking the guild away sets its level to 0 but leaves the stored counts as they were, as the
    // marker shows.
    EXPECT_EQ(current().get(castle::GuildLevel), 0);
    EXPECT_EQ(current().get(castle::GuildSpellCounts[1]), 9);
}

// The same control stands for each race's special building, and only the Wizard's adds spells.
// Four levels here give 3, 3, 2, 2 where Mirewood gives 4, 4, 3, 3.
TEST_F(CastlePageTest, ANonWizardsSpecialBuildingIsNoLibrary) {
    choose(Kiev);
    button("DungeonLibrary").setChecked(true);
    button("MagicLvl2").setChecked(false);
    button("MagicLvl4").setChecked(true);
    EXPECT_EQ(counts(), (std::array<std::uint8_t, 5>{3, 3, 2, 2, 0}));
}

TEST_F(CastlePageTest, GuildSlotsShowOnlyTheirCastlesSpells) {
    choose(Kiev);
    EXPECT_EQ(item("Spell41"), 0) << "Fireblast";
    choose(Mirewood);
    EXPECT_TRUE(shown("Spell14")) << "the library's slot";
    EXPECT_EQ(item("Spell14"), 6);
    // Slots that showed a spell for Kiev must not go on showing it, nor its hint, for a castle
    // with nothing there.
    for (const char* none : {"Spell41", "Spell42", "Spell43", "Spell51"}) {
        EXPECT_EQ(item(none), -1) << none;
        EXPECT_EQ(hint(control<QObject>(none)), "") << none;
    }
    pick("Spell41", 2);  // Mass Cure
    pick("Spell11", 1);  // Haste
    // In a slot's name the first digit is the guild level and the second the place within it,
    // counted from 1, so Spell11 is GuildSpells(1)[0]. Item 1 of that list is stored as spell 9,
    // and item 2 of level 4 as spell 6.
    EXPECT_EQ(current().get(castle::GuildSpells(1)[0]), 9);
    EXPECT_EQ(current().get(castle::GuildSpells(4)[0]), 6);
    EXPECT_EQ(current().get(castle::GuildSpells(4)[1]), 0) << "the stored byte stays";
    pick("Spell12", 5);  // Curse, held by Spell13; Dispel Magic next is the library slot's
    EXPECT_EQ(item("Spell12"), 7);
    EXPECT_EQ(current().get(castle::GuildSpells(1)[1]), 25);
}

TEST_F(CastlePageTest, TentsNeutralCastlesAndTheForbiddenMark) {
    choose(Dunmoor);  // kingdom 1's tent, which the game keeps a tent
    EXPECT_TRUE(button("TentRadioButton").isChecked());
    EXPECT_EQ(hint(control<QObject>("CastleGlyth")), "Barbarian Tent");
    EXPECT_FALSE(shown("TavernaHeroes"));
    EXPECT_EQ(control<QComboBox>("TavernaHeroComboBox1").currentText(), "Corvin") << "filled all the same";
    EXPECT_TRUE(button("CastleRadioButton").font().strikeOut());
    EXPECT_TRUE(showsHint(button("CastleRadioButton")));
    EXPECT_EQ(hint(button("CastleRadioButton")), "The Tent can not be upgraded to a Castle due to game rules");

    // The struck-out caption only warns. The change still goes through, and the bits, the tavern
    // and the glyph's hint must all follow it.
    button("CastleRadioButton").setChecked(true);
    // 0x60 covers both marks, 0x40 for a castle and 0x20 for a tent. Comparing the masked value
    // checks that one is set and the other cleared.
    EXPECT_EQ(bits() & 0x60, 0x40u);
    EXPECT_TRUE(shown("TavernaHeroes"));
    EXPECT_EQ(hint(control<QObject>("CastleGlyth")), "Barbarian Castle");
    button("TentRadioButton").setChecked(true);
    EXPECT_EQ(bits() & 0x60, 0x20u);
    EXPECT_FALSE(shown("TavernaHeroes"));

    prompter.answer(Answer::No);
    choose(Ashvale);  // neutral
    EXPECT_FALSE(shown("TavernaHeroes"));
    EXPECT_FALSE(button("CastleRadioButton").font().strikeOut());
    EXPECT_FALSE(showsHint(button("CastleRadioButton")));
    // A neutral castle has no kingdom and so no tavern. The working states must equal a fresh
    // reading of the image, with nothing left over from Dunmoor's kingdom.
    TavernStates stored;
    stored.load(state.Game.image);
    EXPECT_EQ(state.TavernWork, stored);
}

TEST_F(CastlePageTest, TheVisitorsPictureLeadsToHimOnTheHeroPage) {
    // Switched off first so that the check below can see the click turn it on.
    control<QCheckBox>("OnlyVisible").setChecked(false);
    choose(Kiev);
    click("HeroInCastleImage");
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget(), &control<QWidget>("CommonHeroInfoTab"));
    EXPECT_TRUE(control<QCheckBox>("OnlyVisible").isChecked());
    EXPECT_EQ(control<QComboBox>("HeroNameBox").currentText(), "Lord Kilburn");
    EXPECT_EQ(state.CurrentHero.get(hero::HeroId), 0);
}

TEST_F(CastlePageTest, AVisitorTheHeroListDoesNotHoldLeadsNowhere) {
    SaveBuilder stray = castleSave();
    // A hero who belongs to no kingdom is missing from the hero list, so the click has nowhere to
    // go: the tab stays, no hero is chosen and no error is raised.
    stray.castle(0).set(castle::GuestHero, 45);  // in no kingdom
    read(stray);
    choose(Kiev);
    click("HeroInCastleImage");
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget(), &control<QWidget>("CommonGameInfoTab"));
    EXPECT_EQ(item("HeroNameBox"), -1);
    EXPECT_TRUE(prompter.errors().isEmpty());
}

TEST_F(CastlePageTest, TheLanguageSwitchRetextsTheCastlesHints) {
    choose(Dunmoor);
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    EXPECT_EQ(hint(button("CastleRadioButton")), QString::fromUtf8("По условиям игры нельзя посторить Замок"));
    EXPECT_EQ(button("CastleRadioButton").text(), "Castle") << "its caption is the same in both languages";
    form->ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    EXPECT_EQ(hint(button("CastleRadioButton")), "The Tent can not be upgraded to a Castle due to game rules");
    // Kiev is shown after a tent whose button carried the warning. Switching languages twice must
    // not bring that warning back on a button that no longer has it.
    choose(Kiev);
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    // The middle argument picks the language, 0 for Russian and 1 for English, and 5 is the row of
    // Cure in the hint table, although Cure is item 0 in the slot's list.
    EXPECT_EQ(hint(control<QObject>("Spell11")), fromUtf8(text(SpellHints, 0, 5)));  // Cure
    form->ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    EXPECT_EQ(hint(control<QObject>("Spell11")), fromUtf8(text(SpellHints, 1, 5)));
    EXPECT_TRUE(hint(button("CastleRadioButton")).isEmpty()) << "Kiev's button carries no tent's mark to switch";
}

TEST_F(CastlePageTest, ReadingASaveLeavesNoCastleShown) {
    choose(Kiev);
    // Opens a save while Kiev is still on the page, so everything checked below was showing or
    // checked a moment ago and has to be cleared by the load itself.
    open(file->path());
    EXPECT_EQ(item("CastleNameBox"), -1);
    for (const char* name : {"TavernaHeroes", "HeroInCastle", "CaptainSpreadFormation", "CaptainGroupedFormation"})
        EXPECT_FALSE(shown(name)) << name;
    // Unchecked alone is not enough: with no castle chosen there is no record for a click to edit,
    // so the buttons must be disabled too.
    for (const char* name : {"Captain", "Dwelling1", "CastleRadioButton", "MagicLvl2"}) {
        EXPECT_FALSE(button(name).isChecked()) << name;
        EXPECT_FALSE(button(name).isEnabled()) << name;
    }
    EXPECT_TRUE(control<QLabel>("CastleGlyth").pixmap().isNull());
}

}  // namespace
}  // namespace z2
