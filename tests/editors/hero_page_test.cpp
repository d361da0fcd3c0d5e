// The hero page on the real main window: choosing a hero, the values it
// shows and the edits that go back into the hero and into the file.
#include "tests/editors/hero_page_fixture.h"

#include "app/frame_texts.h"

#include <QCheckBox>
#include <QLabel>

namespace z2 {
namespace {

// Expected numbers come from the sample save as heroesSave changes it for hero 7, so a change to
// either builder has to be carried over here. Heading, spell points, the second army slot and the
// two skills are set by heroesSave.
TEST_F(HeroPageTest, ChoosingAHeroShowsEveryValueAndRecordsNothing) {
    choose("Thundax");

    EXPECT_EQ(current().get(hero::HeroId), 7);
    const struct {
        const char* spin;
        int shown;
    } values[] = {{"Attack", 4}, {"Defence", 1}, {"SpellPower", 1}, {"Knowledge", 1}, {"CoordX", 40},
                  {"CoordY", 8}, {"Movement", 900}, {"ManaQty", 20}};
    for (const auto& v : values) {
        EXPECT_EQ(value(v.spin), v.shown) << v.spin;
        EXPECT_TRUE(control<QWidget>(v.spin).isEnabled()) << v.spin;
    }
    EXPECT_EQ(control<QComboBox>("Direction").currentIndex(), 3);
    EXPECT_EQ(control<QLabel>("HeroesLvl").text(), "5");
    EXPECT_EQ(control<QLabel>("Expirience").text(), "5,600");
    EXPECT_EQ(hint(control<QObject>("Expirience")), "Next level: 6,000");
    EXPECT_EQ(hint(control<QObject>("HeroImage")), "Barbarian");
    EXPECT_TRUE(shown("HeroPosition"));
    EXPECT_FALSE(shown("CastleOutDays")) << "the kingdom has a castle";
    EXPECT_FALSE(shown("HeroCommonPageInBoatImage"));

    // An army list's index is the creature number itself, and 0 is a real creature: slot 2 holds
    // type 0 with a count of 300. An empty slot therefore needs its own entry, MonsterNone, and
    // its count box is hidden.
    EXPECT_EQ(control<QComboBox>("HeroMonsterSlot1").currentIndex(), 13);
    EXPECT_EQ(value("HeroMonsterSlot1Qty"), 10);
    EXPECT_EQ(control<QComboBox>("HeroMonsterSlot2").currentIndex(), 0);
    EXPECT_EQ(value("HeroMonsterSlot2Qty"), 300);
    EXPECT_EQ(control<QComboBox>("HeroMonsterSlot3").currentIndex(), MonsterNone);
    EXPECT_FALSE(shown("HeroMonsterSlot3Qty"));

    // The hero stores skills by skill, not by slot: SkillSlots[Logistics] = 1 means Logistics sits
    // in slot 1, and SkillLevels[Logistics] = 3 reads as "Expert". The page turns this round, so
    // list 1 shows index 3. Index 0 in a skill list means no skill.
    EXPECT_EQ(skill(1).currentIndex(), Logistics);
    EXPECT_EQ(levelShown(1), "Expert");
    EXPECT_EQ(skill(2).currentIndex(), 10);
    EXPECT_EQ(levelShown(2), "Basic");
    EXPECT_TRUE(skill(3).isEnabled()) << "the slot after the last skill is open";
    EXPECT_EQ(skill(3).currentIndex(), 0);
    EXPECT_FALSE(skill(4).isEnabled());
    EXPECT_TRUE(hint(skill(1)).startsWith("Logistics"));

    // Filling the controls must not count as editing. If it did, merely looking at a hero would
    // enable the save button and bring up the save prompt on the next choice.
    EXPECT_FALSE(state.Modified.any());
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(state.EditsEnabled);

    choose("Ariel");
    EXPECT_TRUE(shown("HeroCommonPageInBoatImage"));
    EXPECT_EQ(hint(control<QObject>("HeroCommonPageInBoatImage")), "The Hero is sailing a boat");
}

TEST_F(HeroPageTest, EachEditLandsInTheHeroAtItsFieldsWidth) {
    choose("Thundax");
    // A row holds the text typed, the number the hero must then hold, and a reader for that field.
    // The readers capture nothing, so they convert to plain function pointers, and they widen
    // their result to 32 bits so that fields of different widths fit one table. Typing 300 for the
    // attack stores 255, 0 for spell power is raised to 1, and 9999 spell points become 9900.
    const struct {
        const char* spin;
        const char* typed;
        std::uint32_t stored;
        std::uint32_t (*field)(const HeroCopy&);
    } edits[] = {
        {"Attack", "300", 255, [](const HeroCopy& h) -> std::uint32_t { return h.get(hero::HeroAttack); }},
        {"SpellPower", "0", 1, [](const HeroCopy& h) -> std::uint32_t { return h.get(hero::HeroSpellPower); }},
        {"Movement", "65535", 65535, [](const HeroCopy& h) -> std::uint32_t { return h.get(hero::MovePoints); }},
        {"ManaQty", "9999", 9900, [](const HeroCopy& h) -> std::uint32_t { return h.get(hero::SpellPoints); }},
        {"CoordY", "33", 33, [](const HeroCopy& h) -> std::uint32_t { return h.get(hero::PosY); }},
        {"HeroMonsterSlot2Qty", "65000", 65000,
         [](const HeroCopy& h) -> std::uint32_t { return h.get(hero::ArmyCounts[2]); }},
    };
    for (const auto& e : edits) {
        type(e.spin, e.typed);
        EXPECT_EQ(control<SpinEdit>(e.spin).text(), e.typed) << "shown as typed until the focus leaves";
        EXPECT_EQ(e.field(current()), e.stored) << e.spin;
    }
    type("Knowledge", "-");
    EXPECT_EQ(current().get(hero::HeroKnowledge), 1) << "a sign is refused";
    EXPECT_TRUE(state.Modified.HeroChanged);
    EXPECT_TRUE(saveEnabled());

    // While the program fills the page, values are stored but nothing is marked.
    state.Modified.HeroChanged = false;
    // Clearing EditsEnabled by hand puts the page in the state it has while it is being filled.
    // The two kinds of spin edit differ here: Knowledge still writes its 7 into the hero, while
    // the army count keeps the 65000 typed earlier.
    state.EditsEnabled = false;
    control<SpinEdit>("Knowledge").setValue(7);
    control<SpinEdit>("HeroMonsterSlot2Qty").setValue(12);
    EXPECT_EQ(current().get(hero::HeroKnowledge), 7);
    EXPECT_EQ(current().get(hero::ArmyCounts[2]), 65000) << "the army counts store nothing then";
    EXPECT_FALSE(state.Modified.HeroChanged);
}

TEST_F(HeroPageTest, TheArmyWarnsAboveTheLimitAndTheFormationChangesItsBitAlone) {
    choose("Thundax");
    // The warning depends on the hero's attack together with the creatures carried. An attack of
    // 114 passes with the starting army, warns once the dragon joins, and 113 with the dragon
    // passes again, so the dragon's limit lies between those two values.
    control<SpinEdit>("Attack").setValue(114);
    EXPECT_FALSE(shown("AttackAttantionImage")) << "no creature strong enough yet";

    pick("HeroMonsterSlot3", BlackDragon);
    EXPECT_EQ(current().get(hero::ArmyTypes[3]), BlackDragon);
    EXPECT_EQ(current().get(hero::ArmyCounts[3]), 1) << "an empty slot's count starts at 1";
    EXPECT_TRUE(shown("HeroMonsterSlot3Qty"));
    EXPECT_TRUE(shown("AttackAttantionImage"));
    EXPECT_EQ(control<QWidget>("Attack").palette().color(QPalette::Text), QColor(255, 0, 0));
    control<SpinEdit>("Attack").setValue(113);
    EXPECT_FALSE(shown("AttackAttantionImage"));

    // The attack goes back to 114 first, so that the warning is showing again and its
    // disappearance below can come from nothing but the dragon's removal.
    control<SpinEdit>("Attack").setValue(114);
    pick("HeroMonsterSlot3", MonsterNone);
    // The list's index for no creature and the stored value for it are separate constants: picking
    // MonsterNone must write EmptySlot.
    EXPECT_EQ(current().get(hero::ArmyTypes[3]), EmptySlot);
    EXPECT_FALSE(shown("HeroMonsterSlot3Qty"));
    EXPECT_TRUE(hint(control<QObject>("HeroMonsterSlot3")).isEmpty()) << "nothing of the dragon is left to read";
    EXPECT_FALSE(shown("AttackAttantionImage"));

    const std::uint8_t flags = current().get(hero::HeroStateFlags);
    click("ArmyGrouppedFormation");
    // Grouped formation is the top bit of the byte: 0x05 becomes 0x85 and returns to 0x05 for the
    // spread one. The low bits were set in the save to prove that they survive.
    EXPECT_EQ(current().get(hero::ArmyFormation), 0x85);
    EXPECT_EQ(current().get(hero::HeroStateFlags), flags);
    click("ArmySpreadFormation");
    EXPECT_EQ(current().get(hero::ArmyFormation), 0x05);
}

TEST_F(HeroPageTest, SkillSlotsTakeEachSkillOnceAndCloseBehindAnEmptiedSlot) {
    choose("Thundax");
    // Skill 3 is taken by slot 1, so the pick moves on to 4, the next number no slot holds.
    // Filling slot 3 gives it a starting level and opens slot 4.
    pick("Skill3", Logistics);
    EXPECT_EQ(skill(3).currentIndex(), Scouting) << "Logistics is held: on to the next free skill";
    EXPECT_EQ(levelShown(3), "Basic");
    EXPECT_TRUE(skill(4).isEnabled());
    EXPECT_EQ(skill(4).currentIndex(), 0);

    // Slot 2 is emptied while slot 3 still holds Scouting. Filled slots must stay without gaps, so
    // what lies behind is cleared and closed, while slot 2 stays open for a new choice and slot 1
    // is untouched.
    pick("Skill2", 0);
    EXPECT_EQ(levelShown(2), "(None)");
    EXPECT_FALSE(level(2).isEnabled());
    for (int slot = 3; slot <= 8; ++slot) {
        EXPECT_FALSE(skill(slot).isEnabled()) << slot;
        EXPECT_EQ(skill(slot).currentIndex(), 0) << slot;
        EXPECT_EQ(levelShown(slot), "(None)") << slot;
    }
    EXPECT_TRUE(skill(2).isEnabled());
    EXPECT_EQ(skill(1).currentIndex(), Logistics);
    EXPECT_TRUE(state.Modified.HeroChanged);
}

// A level the game does not know shows no text, and a save of other edits
// stores no level for it rather than "Basic".
TEST_F(HeroPageTest, AStoredLevelOutsideTheListShowsNoTextAndSavesNoLevel) {
    SaveBuilder b = heroesSave();
    // One level lies above the known range and one below it, while both skills still occupy their
    // slots.
    b.hero(7).set(hero::SkillLevels[Logistics], 7).set(hero::SkillLevels[10], 0);
    read(b);
    choose("Thundax");
    // The empty text differs from the "(None)" of a slot without a skill, and the level list stays
    // enabled so that a proper level can be chosen.
    for (int slot : {1, 2}) {
        EXPECT_EQ(levelShown(slot), QString()) << slot;
        EXPECT_TRUE(level(slot).isEnabled()) << slot;
    }

    // An unrelated edit gives the save something to write, so the skills go to the file without
    // having been touched.
    type("ManaQty", "42");
    save();

    const SaveImage saved = savedImage();
    const std::size_t thundax = Heroes.at(7);
    EXPECT_EQ(saved.get(thundax + hero::SpellPoints), 42u);
    EXPECT_EQ(saved.get(thundax + hero::SkillSlots[Logistics]), 1);
    EXPECT_EQ(saved.get(thundax + hero::SkillSlots[10]), 2);
    // The 7 is not carried through: both unknown levels end up as 0, though the skills keep their
    // slots.
    EXPECT_EQ(saved.get(thundax + hero::SkillLevels[Logistics]), 0);
    EXPECT_EQ(saved.get(thundax + hero::SkillLevels[10]), 0);
}

// The attack warning finds no creature 70: the load stops at the first value
// whose handler fails, and that failure is reported once.
TEST_F(HeroPageTest, AnArmyTypeOutsideTheMonstersStopsTheLoadWithOneMessage) {
    SaveBuilder b = heroesSave();
    b.hero(7).set(hero::ArmyTypes[2], 70);
    read(b);
    choose("Thundax");

    // Opening the save raised no error, as read() checks, so this one comes from choosing the
    // hero. The count is asserted because front() below needs a non-empty list.
    ASSERT_EQ(prompter.errors().size(), 1) << prompter.errors().join("; ").toStdString();
    EXPECT_TRUE(prompter.errors().front().startsWith(QString::fromStdString(MsgCriticalError.en)));
    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_FALSE(state.EditsEnabled);
    EXPECT_FALSE(shown("SaveButton"));
    EXPECT_EQ(value("Attack"), 4);
    // The stored defence is 1, so a 0 here shows that the load stopped before reaching it.
    EXPECT_EQ(value("Defence"), 0) << "nothing after the attack is shown";
}

TEST_F(HeroPageTest, ALanguageSwitchKeepsAnUnsavedSkillChoice) {
    choose("Thundax");
    pick("Skill3", Archery);
    // The switch replaces the texts of lists and hints, and the chosen indexes must outlive that,
    // including a skill that so far exists only as an unsaved edit.
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));

    EXPECT_EQ(skill(3).currentIndex(), Archery);
    EXPECT_EQ(skill(1).currentIndex(), Logistics);
    EXPECT_TRUE(state.Modified.HeroChanged);
    EXPECT_TRUE(hint(skill(3)).contains("стрелками")) << "the hint follows the language";
    EXPECT_EQ(control<QComboBox>("Direction").currentText(), "Юго-Восток");
    EXPECT_TRUE(hint(control<QObject>("Expirience")).startsWith("Следующий уровень: "));
}

TEST_F(HeroPageTest, TheHeroPromptAsksBeforeAnotherHeroIsShown) {
    choose("Thundax");
    control<SpinEdit>("Attack").setValue(50);

    // The answer is queued before the choice, because the prompt is raised and answered inside
    // choose().
    prompter.answer(Answer::Cancel);
    choose("Ariel");
    // choose() had already moved the selector to Ariel, so a cancel has to put it back as well as
    // keep the edited hero.
    EXPECT_EQ(control<QComboBox>("HeroNameBox").currentText(), "Thundax");
    EXPECT_EQ(current().get(hero::HeroAttack), 50);
    EXPECT_TRUE(state.Modified.HeroChanged);

    prompter.answer(Answer::No);
    choose("Ariel");
    EXPECT_EQ(control<QComboBox>("HeroNameBox").currentText(), "Ariel");
    EXPECT_EQ(current().get(hero::HeroId), 19);
    EXPECT_FALSE(state.Modified.HeroChanged);
    EXPECT_FALSE(saveEnabled()) << "no edit is left";
    // No drops the edit without writing: the file still has the attack of 4, not 50.
    EXPECT_EQ(savedImage().get(Heroes.at(7) + hero::HeroAttack), 4);

    control<SpinEdit>("Attack").setValue(60);
    prompter.answer(Answer::Yes);
    choose("Thundax");
    EXPECT_EQ(current().get(hero::HeroId), 7);
    // Yes writes the hero being left, number 19, before the newly chosen one replaces it on the
    // page.
    EXPECT_EQ(savedImage().get(Heroes.at(19) + hero::HeroAttack), 60);
    EXPECT_EQ(prompter.questions(), QStringList(3, "Save previous Hero information changes?"));
}

TEST_F(HeroPageTest, NoInThePromptKeepsSaveWhileAnotherEditIsPending) {
    choose("Thundax");
    control<SpinEdit>("Attack").setValue(50);
    // This second edit lies outside the hero, so answering No may clear the hero's mark but not
    // the need to save.
    editDate(9);
    prompter.answer(Answer::No);
    choose("Ariel");
    EXPECT_EQ(control<QComboBox>("HeroNameBox").currentText(), "Ariel");
    EXPECT_FALSE(state.Modified.HeroChanged);
    EXPECT_TRUE(saveEnabled()) << "the date edit is still to be saved";
}

TEST_F(HeroPageTest, AValueTypedAboveItsLimitIsSavedClampedWhileItStillHasTheFocus) {
    choose("Thundax");
    type("Attack", "300");
    // Triggering the action moves no focus, so the box still reads 300 when the save runs. The
    // file must receive the clamped number the hero holds, not the text.
    control<QAction>("SaveMenu").trigger();
    EXPECT_EQ(savedImage().get(Heroes.at(7) + hero::HeroAttack), 255);
}

TEST_F(HeroPageTest, OnlyVisibleListsTheHeroesInPlayAndKeepsTheHeroShown) {
    auto& onlyVisible = control<QCheckBox>("OnlyVisible");
    auto& box = control<QComboBox>("HeroNameBox");
    EXPECT_EQ(box.count(), 4) << "the four heroes of a kingdom";
    choose("Ariel");
    onlyVisible.setChecked(false);
    EXPECT_EQ(box.count(), 54);
    EXPECT_EQ(box.currentText(), "Ariel");

    // A hero of no kingdom drops out when the box is ticked: the first listed
    // hero is shown instead.
    box.setCurrentIndex(1);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the test sends it to
    // have the hero loaded.
    emit box.activated(1);
    // What follows depends on the hero at index 1 belonging to no kingdom; otherwise ticking the
    // box would keep that hero listed.
    ASSERT_EQ(current().get(hero::OwnerKingdom), NoKingdom);
    onlyVisible.setChecked(true);
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(current().get(hero::HeroId), 0);
}

TEST_F(HeroPageTest, TickingOnlyVisibleWithNoHeroInPlayLoadsNothing) {
    SaveBuilder nobody = heroesSave();
    for (std::size_t h = 0; h < 54; ++h) nobody.hero(h).set(hero::OwnerKingdom, NoKingdom);
    TempFile other(nobody.build());
    open(other.path());
    auto& onlyVisible = control<QCheckBox>("OnlyVisible");
    // With the box ticked the selector would be empty and choose() could not find a name, so the
    // full list is needed to get a hero onto the page first.
    onlyVisible.setChecked(false);
    choose("Thundax");

    onlyVisible.setChecked(true);

    EXPECT_EQ(control<QComboBox>("HeroNameBox").count(), 0);
    EXPECT_EQ(current().get(hero::HeroId), 7) << "the page stays as it is";
    EXPECT_TRUE(prompter.errors().isEmpty());
}

// The fixture's SetUp asks the virtual saveKind() which save to build, so overriding it is enough
// to run the test on the parameter's kind.
class HeroSkillsSave : public HeroPageTest, public ::testing::WithParamInterface<SaveFileKind> {
protected:
    SaveFileKind saveKind() const override { return GetParam(); }
};

TEST_P(HeroSkillsSave, ASavedSkillEditLandsInTheRightSlotAndLevel) {
    choose("Thundax");
    pick("Skill3", Archery);
    // The level list counts from 0 and the stored level from 1, so index 1 is saved as 2, leaving
    // 0 to mean no level.
    pick("Skill3Level", 1);
    control<QToolButton>("SaveButton").click();
    ASSERT_TRUE(prompter.errors().isEmpty());

    const SaveImage saved = savedImage();
    const std::size_t thundax = Heroes.at(7);
    EXPECT_EQ(saved.get(thundax + hero::SkillSlots[Logistics]), 1);
    EXPECT_EQ(saved.get(thundax + hero::SkillLevels[Logistics]), 3);
    EXPECT_EQ(saved.get(thundax + hero::SkillSlots[10]), 2);
    EXPECT_EQ(saved.get(thundax + hero::SkillSlots[Archery]), 3);
    EXPECT_EQ(saved.get(thundax + hero::SkillLevels[Archery]), 2);
    // The count is kept apart from the slots and has to follow them: two skills in the save, three
    // after the pick.
    EXPECT_EQ(saved.get(thundax + hero::SkillCount), 3);
    EXPECT_EQ(saved.get(Heroes.at(0) + hero::SkillSlots[Archery]), 0) << "no other hero changes";
}

// The kinds here differ from the ExpansionSingle that the other tests use. GoogleTest builds test
// names from the returned strings, which must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Editions, HeroSkillsSave,
                         ::testing::Values(SaveFileKind::BaseSingle, SaveFileKind::ExpansionCampaign),
                         [](const auto& info) { return std::string(fixtures::kindName(info.param)); });

}  // namespace
}  // namespace z2
