// The ultimate artifact: GrailButton's view of it and the dialog that changes
// it, through the main window, with and without the map preview open.
#include "tests/editors/page_fixture.h"

#include "platform/hints.h"
#include "platform/picture_combo_box.h"
#include "platform/speed_button.h"
#include "savegame/tables/artifact_hints.h"
#include "tests/accessible_action.h"
#include "world/change_ult_artifact_form.h"
#include "world/map_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <functional>

namespace z2 {
namespace {

// A save with only the ultimate artifact set. On the default map of 36 tiles the dialog accepts
// coordinates from 9 to 26, which keeps 9 tiles free at each edge: 35 - 9 = 26.
SaveBuilder artifactSave(std::uint8_t x, std::uint8_t y, std::uint8_t id, std::uint8_t size = 36) {
    SaveBuilder b(SaveFileKind::ExpansionSingle, size);
    b.ultimateArtifact(x, y, id);
    return b;
}

// Fixture for the artifact dialog and the views that depend on it. Each test reads its own save,
// because the artifact is what varies, and then acts through change(), hold() and the map preview.
class UltimateArtifactTest : public PageTest {
protected:
    using Box = TChangeUltimateArtifactBox;
    void SetUp() override { start(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The user opens the dialog from the Map menu and acts in it as `script` says.
    void change(std::function<void(Box&)> script) {
        // The script is handed over before the menu entry is triggered, since the dialog is
        // answered while trigger() is still running. The cast relies on the next dialog being this
        // one.
        prompter.handleDialog([script = std::move(script)](QDialog& dialog) { script(static_cast<Box&>(dialog)); });
        control<QAction>("ChangeUltimateArtifactMenu").trigger();
        // Shows that the dialog did open and the script ran. A failed ASSERT leaves only this
        // helper, so the test itself goes on.
        ASSERT_TRUE(prompter.scriptUsedUp());
    }
    template <class T = QWidget>
    static T& in(Box& box, const char* name) {
        return box.components().get<T>(QString::fromLatin1(name));
    }
    // setCurrentIndex() alone does not send activated(), which marks a choice made by the user, so
    // it is sent by hand.
    static void choose(Box& box, int item) {
        auto& list = in<PictureComboBox>(box, "Artifacts");
        list.setCurrentIndex(item);
        emit list.activated(item);
    }
    // The old number is selected first so that the digits replace it. Real key events are used
    // because they pass through the checks on typed input.
    static void typeInto(Box& box, const char* spin, const QString& digits) {
        auto& edit = in<SpinEdit>(box, spin);
        edit.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&edit, digits);
    }
    static void ok(Box& box) { in<QPushButton>(box, "OKBtn").click(); }

    // Press and release are separate because the artifact is shown only while the button is held.
    // Each hold() needs a letGo() after it.
    void hold() { QTest::mousePress(&control<QWidget>("GrailButton"), Qt::LeftButton); }
    void letGo() { QTest::mouseRelease(&control<QWidget>("GrailButton"), Qt::LeftButton); }
    QString coordinates() { return control<QLabel>("GrailCoord").text(); }

    void openPreview() { control<SpeedButton>("MapViewButton").click(); }
    template <class T = QWidget>
    T& inPreview(const char* name) {
        return form->mapPreview().MapViewForm()->components().get<T>(QString::fromLatin1(name));
    }
};

TEST_F(UltimateArtifactTest, HoldingGrailButtonShowsTheArtifactAndItsPlace) {
    // The map is 72 tiles wide here, as y = 41 would lie outside one of 36.
    read(artifactSave(23, 41, 3, 72));
    hold();
    EXPECT_EQ(coordinates(), "Coordinates: (23;41).");
    EXPECT_TRUE(shown("GrailCoord"));
    ASSERT_TRUE(shown("GrailImage"));
    auto& image = control<QLabel>("GrailImage");
    EXPECT_EQ(hint(image), QString::fromUtf8(text(ArtifactHints, 1, 3)));
    // QRect::right() is the last pixel inside the rectangle, so 1 leads to the first pixel after
    // the label, and 5 more are the gap.
    EXPECT_EQ(image.x(), control<QLabel>("GrailCoord").geometry().right() + 1 + 5);
    EXPECT_EQ(image.size(), QSize(25, 25));
    letGo();
    EXPECT_FALSE(shown("GrailCoord"));
    EXPECT_FALSE(shown("GrailImage"));
    // Only the prefix stays after the release. A language switch translates that prefix while the
    // label is hidden, and the next hold() adds the place to it.
    EXPECT_EQ(coordinates(), "Coordinates: ");

    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    EXPECT_EQ(coordinates(), "Координаты: ");
    hold();
    EXPECT_EQ(coordinates(), "Координаты: (23;41).");
    letGo();
}

TEST_F(UltimateArtifactTest, NoArtifactAndADamagedOneShowDigged) {
    // Artifacts have the numbers 0 to 102, so 103 is the first one outside the list. It is shown
    // like 0xFF, the value for no artifact.
    for (std::uint8_t id : {0xFF, 103, 200}) {
        read(artifactSave(23, 41, id));
        hold();
        EXPECT_EQ(coordinates(), " Digged") << int(id);
        EXPECT_FALSE(shown("GrailImage"));
        EXPECT_TRUE(shown("GrailCoord"));
        letGo();
    }
}

// What the dialog opens with: the list form, the item, the coordinates group
// and its values brought within the map.
TEST_F(UltimateArtifactTest, TheDialogOpensWithTheArtifactAsRead) {
    // Artifacts 0 to 7 open the short list of 8 items and others the full list of 104, whose last
    // item, 103, stands for no artifact. Artifact 50 therefore needs the full list, and a damaged
    // 200 falls on item 103. The x values show the limits: 5 becomes 9, 30 becomes 26, and 12 and
    // 20 stay.
    const struct {
        std::uint8_t id;
        std::uint8_t x;
        int items;
        int item;
        bool coordinates;
        int shownX;
    } cases[] = {{7, 12, 8, 7, true, 12}, {50, 30, 104, 50, true, 26}, {0xFF, 5, 104, 103, false, 9},
                 {200, 20, 104, 103, false, 20}};
    for (const auto& c : cases) {
        read(artifactSave(c.x, 100, c.id));
        change([&](Box& box) {
            EXPECT_EQ(box.windowTitle(), "Change Ultimate Artifact");
            auto& list = in<PictureComboBox>(box, "Artifacts");
            EXPECT_EQ(list.count(), c.items) << int(c.id);
            EXPECT_EQ(list.currentIndex(), c.item) << int(c.id);
            EXPECT_EQ(in<QCheckBox>(box, "ShowAllArtifactsCheckBox").isChecked(), c.items == 104);
            EXPECT_EQ(!in(box, "UltimateArtifactCoordinates").isHidden(), c.coordinates) << int(c.id);
            EXPECT_EQ(showsHint(list), c.coordinates);
            EXPECT_EQ(in<SpinEdit>(box, "UltimateArtifactX").value(), c.shownX) << int(c.id);
            // Each save has y = 100, which is brought down to 26.
            EXPECT_EQ(in<SpinEdit>(box, "UltimateArtifactY").value(), 26);
            EXPECT_TRUE(in(box, "UnaccessibleString").isHidden()) << "filling shows no warning";
            in<QPushButton>(box, "CancelBtn").click();
        });
        // The dialog may show corrected coordinates, but that is no edit: after Cancel nothing is
        // marked as changed.
        EXPECT_FALSE(state.Modified.UltimateArtifactChanged);
        EXPECT_FALSE(saveEnabled());
    }
}

TEST_F(UltimateArtifactTest, TypedCoordinatesAreKeptWithinTheMapAndSaved) {
    read(artifactSave(30, 12, 3));
    change([&](Box& box) {
        // 999 ends up as 26, the highest coordinate on this map, and the warning with its picture
        // appears.
        typeInto(box, "UltimateArtifactX", "999");
        EXPECT_FALSE(in(box, "UnaccessibleString").isHidden());
        EXPECT_FALSE(in(box, "Image1").isHidden());
        QTest::keyClick(&in<SpinEdit>(box, "UltimateArtifactX"), Qt::Key_Return);
        EXPECT_EQ(box.result(), QDialog::Accepted) << "Enter is OK";
    });
    EXPECT_EQ(state.UltimateArtifactWork, (UltimateArtifact{26, 12, 3}));
    // The accepted copy follows the work copy on OK.
    EXPECT_EQ(state.UltimateArtifactAccepted, state.UltimateArtifactWork);
    EXPECT_TRUE(saveEnabled());
    hold();
    EXPECT_EQ(coordinates(), "Coordinates: (26;12).") << "the work copy, not the header";
    letGo();
    save();
    const SaveImage saved = savedImage();
    EXPECT_EQ(saved.get(UltimateArtifactPosX), 26);
    EXPECT_EQ(saved.get(UltimateArtifactPosY), 12);
    EXPECT_EQ(saved.get(UltimateArtifactId), 3);
}

TEST_F(UltimateArtifactTest, NoArtifactKeepsThePlaceAndHidesTheMarker) {
    read(artifactSave(20, 21, 3));
    openPreview();
    // The marker is switched on beforehand, so that the checks below can see it being switched off
    // and disabled.
    inPreview<SpeedButton>("ShowGrailOnMap").click();
    change([&](Box& box) {
        in<QCheckBox>(box, "ShowAllArtifactsCheckBox").click();
        EXPECT_EQ(in<PictureComboBox>(box, "Artifacts").currentIndex(), 3) << "the item stays in the full list";
        // Item 103 is no artifact. It is stored as 0xFF and not as 103, and the coordinates keep
        // their values although their group is hidden.
        choose(box, 103);
        EXPECT_TRUE(in(box, "UltimateArtifactCoordinates").isHidden());
        ok(box);
    });
    EXPECT_EQ(state.UltimateArtifactWork, (UltimateArtifact{20, 21, 0xFF}));
    auto& showGrail = inPreview<SpeedButton>("ShowGrailOnMap");
    EXPECT_FALSE(showGrail.isChecked());
    EXPECT_FALSE(showGrail.isEnabled());
    EXPECT_EQ(hint(showGrail), "The Ultimate Artifact has digged");
    EXPECT_TRUE(inPreview("UltimateArtifactMapViewImage").isHidden());
    hold();
    EXPECT_EQ(coordinates(), " Digged");
    letGo();
}

TEST_F(UltimateArtifactTest, AChosenArtifactMovesAndNamesTheMarker) {
    read(artifactSave(15, 16, 0xFF));
    openPreview();
    EXPECT_FALSE(inPreview("ShowGrailOnMap").isEnabled());
    change([&](Box& box) {
        in<QCheckBox>(box, "ShowAllArtifactsCheckBox").click();
        // The short list has no item for no artifact, so the selection falls to item 0. The group
        // stays hidden until an item is really chosen, which choose() does next.
        EXPECT_EQ(in<PictureComboBox>(box, "Artifacts").currentIndex(), 0);
        EXPECT_TRUE(in(box, "UltimateArtifactCoordinates").isHidden()) << "the list change leaves the group";
        choose(box, 5);
        EXPECT_FALSE(in(box, "UltimateArtifactCoordinates").isHidden());
        EXPECT_EQ(hint(in(box, "Artifacts")), QString::fromUtf8(text(ArtifactHints, 1, 5)));
        in<SpinEdit>(box, "UltimateArtifactY").setValue(25);
        ok(box);
    });
    EXPECT_EQ(state.UltimateArtifactWork, (UltimateArtifact{15, 25, 5}));
    auto& showGrail = inPreview<SpeedButton>("ShowGrailOnMap");
    EXPECT_TRUE(showGrail.isEnabled());
    EXPECT_EQ(hint(showGrail), "Show Ultimate Artifact on the Map");
    auto& marker = inPreview("UltimateArtifactMapViewImage");
    // For the place (15;25) at 8 pixels a tile, the marker stands at x = 14 * 8 = 112 and y = 87 +
    // 200 = 287.
    EXPECT_EQ(marker.pos(), QPoint(14 * 8, 87 + 25 * 8));
    EXPECT_EQ(hint(marker), "Ultimate Staff");
    EXPECT_TRUE(marker.isHidden()) << "its visibility is the button's";
}

TEST_F(UltimateArtifactTest, UncheckingOnNoArtifactStoresArtifactZero) {
    read(artifactSave(15, 16, 0xFF));
    change([&](Box& box) {
        in<QCheckBox>(box, "ShowAllArtifactsCheckBox").click();
        EXPECT_EQ(in<PictureComboBox>(box, "Artifacts").count(), 8);
        // OK takes the item that is selected, even though the user never chose it: item 0 becomes
        // artifact 0 at the unchanged place.
        ok(box);
    });
    EXPECT_EQ(state.UltimateArtifactWork, (UltimateArtifact{15, 16, 0}));
}

TEST_F(UltimateArtifactTest, TheListFollowsTheCheckBoxWhateverToggledIt) {
    read(artifactSave(15, 16, 5));
    // The box can be toggled by mouse, by keyboard and by an accessibility tool. The list has to
    // follow the state of the box, as not all of these ways need look like a mouse click.
    const std::function<void(QCheckBox&)> toggles[] = {
        [](QCheckBox& all) { QTest::mouseClick(&all, Qt::LeftButton); },
        [](QCheckBox& all) { QTest::keyClick(&all, Qt::Key_Space); },
        [](QCheckBox& all) { doAccessibleAction(all, QAccessibleActionInterface::toggleAction()); },
    };
    for (std::size_t way = 0; way < std::size(toggles); ++way) {
        change([&](Box& box) {
            auto& all = in<QCheckBox>(box, "ShowAllArtifactsCheckBox");
            auto& list = in<PictureComboBox>(box, "Artifacts");
            toggles[way](all);
            EXPECT_TRUE(all.isChecked()) << way;
            EXPECT_EQ(list.count(), 104) << way;
            toggles[way](all);
            EXPECT_EQ(list.count(), 8) << way;
            // Artifact 5 has the same item number in both lists, so it stays selected through the
            // change to 104 items and back to 8.
            EXPECT_EQ(list.currentIndex(), 5) << way;
            box.reject();
        });
    }
}

TEST_F(UltimateArtifactTest, CancelAndClosingChangeNothing) {
    read(artifactSave(20, 21, 3));
    openPreview();
    const QPoint marker = inPreview("UltimateArtifactMapViewImage").pos();
    // One pass leaves by the Cancel button and one by reject(), the way a closed dialog ends. The
    // second pass can use the same expected values only because the first one changed nothing.
    for (bool cancel : {true, false}) {
        change([&](Box& box) {
            in<QCheckBox>(box, "ShowAllArtifactsCheckBox").click();
            choose(box, 60);
            typeInto(box, "UltimateArtifactY", "14");
            if (cancel)
                in<QPushButton>(box, "CancelBtn").click();
            else
                box.reject();
        });
        EXPECT_EQ(state.UltimateArtifactWork, (UltimateArtifact{20, 21, 3}));
        EXPECT_EQ(state.UltimateArtifactAccepted, state.UltimateArtifactWork);
        EXPECT_FALSE(state.Modified.UltimateArtifactChanged);
        EXPECT_FALSE(saveEnabled());
        EXPECT_EQ(inPreview("UltimateArtifactMapViewImage").pos(), marker);
    }
}

TEST_F(UltimateArtifactTest, TheGrailButtonsMenuOpensTheDialogInTheLanguage) {
    read(artifactSave(20, 21, 3));
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    // change() opens the dialog from the Map menu, so this test hands over its script itself and
    // triggers the entry of the button's own menu.
    prompter.handleDialog([](QDialog& dialog) {
        auto& box = static_cast<Box&>(dialog);
        EXPECT_EQ(box.windowTitle(), "Изменить Ultimate Artifact");
        EXPECT_EQ(in<QCheckBox>(box, "ShowAllArtifactsCheckBox").text(), "Показать все Артефакты");
        EXPECT_EQ(in<QGroupBox>(box, "UltimateArtifactCoordinates").title(), "Координаты Ultimate Artifact:");
    });
    control<QAction>("ChangeUltimateArtifactPopUpMenu").trigger();
    EXPECT_TRUE(prompter.scriptUsedUp());
}

}  // namespace
}  // namespace z2
