/*
 * Checks the castle and hero selectors and the date fields after a read. The boxes leave out some
 * records, so an item's position is not its record number; the index objects in the state
 * translate one into the other and must be filled in step with the boxes.
 */
#include "info_fixture.h"

#include "platform/spin_edit.h"
#include "savegame/info/field_text.h"
#include "savegame/records.h"

#include <QCheckBox>

namespace z2 {
namespace {

QStringList items(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
}

TEST_F(InfoPageTest, CastleItemsLeadToTheirRecordsAcrossUnusedRecords) {
    // Records 3 and 4 stand unused between the sample's castles.
    read(fixtures::sampleSave());
    const auto& box = control<QComboBox>("CastleNameBox");
    ASSERT_EQ(items(box), (QStringList{"Kiev", "Dunmoor", "Hollin", "Ashvale"}));
    // Filling the box selects nothing.
    EXPECT_EQ(box.currentIndex(), -1);
    for (int item = 0; item < box.count(); ++item) {
        // Items 0 to 2 are records 0 to 2, but item 3 is record 5, because the unused records 3
        // and 4 get no item.
        const std::uint8_t record = state.CastleBoxIndex.record(static_cast<std::size_t>(item));
        EXPECT_EQ(QString::fromStdString(CastleName(state.Game.image, record)), box.itemText(item));
    }
    EXPECT_EQ(state.CastleBoxIndex.record(3), 5);
}

TEST_F(InfoPageTest, HeroItemsFollowTheFilterWithTheirRecords) {
    read(fixtures::sampleSave());
    const auto& box = control<QComboBox>("HeroNameBox");
    EXPECT_EQ(items(box), (QStringList{"Lord Kilburn", "Thundax", "Ariel", "Dracon"}));
    EXPECT_EQ(state.HeroBoxIndex.records, (std::vector<std::uint8_t>{0, 7, 19, 33}));
    EXPECT_EQ(box.currentIndex(), -1);

    // Without the filter all 54 heroes are listed, and item and record numbers agree again.
    control<QCheckBox>("OnlyVisible").setChecked(false);
    form->heroPage().FillHeroBoxWithHeronames();
    EXPECT_EQ(box.count(), 54);
    EXPECT_EQ(state.HeroBoxIndex.record(53), 53);
}

TEST_F(InfoPageTest, NamesAreShownFromWindows1251) {
    auto save = fixtures::sampleSave();
    // One byte for each letter; read as UTF-8 or Latin-1 they would give a different name.
    save.castle(0).text(castle::CastleNameText, "\xCA\xE8\xE5\xE2");  // Киев
    read(save);
    EXPECT_EQ(control<QComboBox>("CastleNameBox").itemText(0), QString::fromUtf8("Киев"));
}

TEST_F(InfoPageTest, TheDateFieldsShowTheSavesDate) {
    read(fixtures::sampleSave().date(6, 3, 12));
    EXPECT_EQ(control<SpinEdit>("DayInput").value(), 6);
    EXPECT_EQ(control<SpinEdit>("WeekInput").value(), 3);
    EXPECT_EQ(control<SpinEdit>("MonthInput").value(), 12);
    EXPECT_EQ(control<SpinEdit>("DayInput").typing(), SpinEdit::Typing::None);
}

}  // namespace
}  // namespace z2
