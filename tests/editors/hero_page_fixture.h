#pragma once

// The main window on a save of four heroes, with the hero page driven as a
// user drives it.

#include "tests/editors/page_fixture.h"

#include "platform/hints.h"
#include "platform/spin_edit.h"
#include "savegame/ids.h"
#include "tests/fixtures/sample_save.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <optional>

namespace z2 {

constexpr std::uint8_t BlackDragon = 37;
constexpr std::uint8_t Archery = 2, Logistics = 3, Scouting = 4;

// The sample save with hero 7 (Thundax, kingdom 1) given a second army slot
// and two skills, and hero 19 (Ariel) sailing.
inline SaveBuilder heroesSave(SaveFileKind kind = SaveFileKind::ExpansionSingle) {
    SaveBuilder b = fixtures::sampleSave(kind);
    b.hero(7)
        .set(hero::Heading, 3)
        .set(hero::SpellPoints, 20)
        .set(hero::ArmyTypes[2], 0)
        .set(hero::ArmyCounts[2], 300)
        .set(hero::ArmyFormation, 0x05)
        .set(hero::SkillSlots[Logistics], 1)
        .set(hero::SkillLevels[Logistics], 3)
        .set(hero::SkillSlots[10], 2)
        .set(hero::SkillLevels[10], 1);
    b.hero(19).set(hero::HeroStateFlags, HeroSailing);
    return b;
}

class HeroPageTest : public PageTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(heroesSave(saveKind()));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    virtual SaveFileKind saveKind() const { return SaveFileKind::ExpansionSingle; }

    // The user picks the hero of that name in the selector.
    void choose(const char* name) {
        auto& box = control<QComboBox>("HeroNameBox");
        const int item = box.findText(name);
        ASSERT_GE(item, 0) << name;
        box.setCurrentIndex(item);
        emit box.activated(item);
    }
    QComboBox& skill(int slot) { return form->components().get<QComboBox>(QString("Skill%1").arg(slot)); }
    QComboBox& level(int slot) { return form->components().get<QComboBox>(QString("Skill%1Level").arg(slot)); }
    // What a level list shows: its level, or the text standing in for none.
    QString levelShown(int slot) {
        return level(slot).currentIndex() >= 0 ? level(slot).currentText() : level(slot).placeholderText();
    }
    const HeroCopy& current() { return state.CurrentHero; }
};

}  // namespace z2
