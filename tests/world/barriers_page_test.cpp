// The barriers page on the real main window: its rows, the tent visits and
// what reaches the file.
#include "tests/world/map_page_fixture.h"

#include "platform/hints.h"
#include "savegame/records.h"

#include <QCheckBox>
#include <QLabel>

namespace z2 {
namespace {

// Adds two lookups to the shared map page fixture, which supplies the form, the state, and reading
// and saving of a file.
class BarriersPage : public MapPageTest {
protected:
    // Row and kingdom follow each other in the name without a separator: row 3 and kingdom 1 give
    // VisitCheckBox31.
    QCheckBox& visitBox(int row, int kingdom) {
        return form->components().get<QCheckBox>(QString("VisitCheckBox%1%2").arg(row).arg(kingdom));
    }
    // The field is an offset within a kingdom's record, so the same call reads the tent bits or
    // their copy.
    std::uint8_t tentBits(const SaveImage& image, std::size_t k, Field<std::uint8_t> field) {
        return image.get(Kingdoms.at(k) + field);
    }
};

TEST_F(BarriersPage, ARowPerColourInTheOrderTheyFirstOccur) {
    const RunTimeControls& rt = form->runTime();
    ASSERT_EQ(rt.BarrierImages.size(), 4u);
    ASSERT_EQ(rt.BarrierLabels.size(), 4u);
    ASSERT_EQ(rt.BarrierVisitChecks.size(), 4u);
    // The order is that of the barriers on the map, not that of the colour numbers, so row and
    // colour must not be mixed up.
    const struct {
        const char* word;
        const char* barrier;
        int colour;
    } rows[] = {{"Armor", "Red Barrier", fixtures::Red},
                {"Advance", "Aqua Barrier", fixtures::Aqua},
                {"Kingdom", "Gold Barrier", fixtures::Gold},
                {"Zombie", "Green Barrier", fixtures::Green}};
    for (int r = 0; r < 4; ++r) {
        const QLabel& image = *rt.BarrierImages[r];
        const QLabel& word = *rt.BarrierLabels[r];
        EXPECT_EQ(image.objectName(), QString("BarriersImage%1").arg(r));
        EXPECT_EQ(image.geometry(), QRect(55, 63 + 30 * r, 31, 28));
        EXPECT_EQ(hint(image), rows[r].barrier);
        EXPECT_FALSE(image.isEnabled());
        EXPECT_EQ(word.objectName(), QString("PasswordLabel%1").arg(r));
        EXPECT_EQ(word.text(), rows[r].word);
        EXPECT_EQ(word.pos(), QPoint(168, 71 + 30 * r));
        EXPECT_EQ(word.font().pointSize(), 10);
        // Has to hold before the loop below indexes the boxes.
        ASSERT_EQ(rt.BarrierVisitChecks[r].size(), 3u) << "one box per kingdom in play";
        for (int k = 0; k < 3; ++k) {
            const QCheckBox& box = *rt.BarrierVisitChecks[r][k];
            EXPECT_EQ(&box, &visitBox(r, k));
            // Kingdoms are 16 apart and the colour is added on top, so one tag gives both: tags
            // for kingdom 2 start at 4000 + 32 = 4032.
            EXPECT_EQ(tagOf(&box), 4000 + 16 * k + rows[r].colour);
            // Each column of boxes lines up with the colour image of its kingdom.
            EXPECT_EQ(box.pos(), QPoint(rt.BarrierColorImages[k]->x(), 71 + 30 * r));
        }
    }
    // Plain numbers for the last row back up the formulas in the loop: 63 + 90 = 153 and 71 + 90 =
    // 161.
    EXPECT_EQ(rt.BarrierImages[3]->y(), 153);
    EXPECT_EQ(rt.BarrierLabels[3]->y(), 161);
    // Indexed by colour number and not by row; the four set entries match the four rows.
    EXPECT_EQ(state.BarrierFound, (std::array<bool, 8>{true, false, false, true, true, false, false, true}));
    EXPECT_TRUE(tabShown("BarriersInfoTab"));
}

TEST_F(BarriersPage, AVisitMarkTogglesBothBytesOfTheKingdomAndReachesTheFile) {
    QCheckBox& green = visitBox(3, 1);
    EXPECT_TRUE(green.isChecked()) << "read from the save";
    EXPECT_FALSE(visitBox(3, 0).isChecked());
    EXPECT_FALSE(state.Modified.MapChanged);
    EXPECT_FALSE(saveEnabled());

    green.click();
    EXPECT_FALSE(green.isChecked());
    // Green was the only tent this kingdom had visited, so clearing its bit leaves 0. The copy has
    // to follow at once.
    EXPECT_EQ(tentBits(state.Game.image, 1, kingdom::TentVisitBits), 0);
    EXPECT_EQ(tentBits(state.Game.image, 1, kingdom::TentVisitBitsCopy), 0);
    EXPECT_TRUE(state.Modified.MapChanged);
    EXPECT_TRUE(saveEnabled());

    visitBox(0, 2).click();  // Red for kingdom 2
    save();
    // Starts from the save as first loaded and applies the two edits alone; comparing whole files
    // shows that nothing else was changed.
    SaveBuilder expected = fixtures::mapSave();
    expected.kingdom(1).set(kingdom::TentVisitBits, 0).set(kingdom::TentVisitBitsCopy, 0);
    // Each colour has one bit, at the position of its number.
    const std::uint8_t red = 1 << fixtures::Red;
    expected.kingdom(2).set(kingdom::TentVisitBits, red).set(kingdom::TentVisitBitsCopy, red);
    EXPECT_TRUE(file->read() == expected.build());
}

TEST_F(BarriersPage, AMapWithoutBarriersHidesTheTabAndTheNextFileShowsItAgain) {
    // Replaces the file with four barriers that the fixture had loaded, so its rows and flags must
    // be cleared.
    read(fixtures::sampleSave());
    EXPECT_FALSE(tabShown("BarriersInfoTab"));
    EXPECT_TRUE(form->runTime().BarrierImages.empty());
    // The controls must be gone from the form, not merely hidden, or their names would clash when
    // the next file builds its rows.
    EXPECT_EQ(form->components().find("PasswordLabel0"), nullptr);
    EXPECT_EQ(state.BarrierFound, (std::array<bool, 8>{}));

    SaveBuilder oneBarrier = fixtures::sampleSave();
    oneBarrier.barrier(3, 3, fixtures::Green, 7);
    read(oneBarrier);
    EXPECT_TRUE(tabShown("BarriersInfoTab"));
    // An ASSERT, since the next line reads element 0.
    ASSERT_EQ(form->runTime().BarrierLabels.size(), 1u);
    EXPECT_EQ(form->runTime().BarrierLabels[0]->text(), "Army");
    EXPECT_EQ(form->components().find("PasswordLabel1"), nullptr) << "no row of the earlier file stays";
}

}  // namespace
}  // namespace z2
