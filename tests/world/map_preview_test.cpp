// The map preview window through the main window: opening, markers, docking,
// closing and its language.
#include "tests/editors/page_fixture.h"

#include "platform/hints.h"
#include "platform/speed_button.h"
#include "savegame/ids.h"
#include "savegame/records.h"
#include "world/map_view.h"

#include <QLabel>
#include <QLocale>

namespace z2 {
namespace {

// A hero, a castle and the ultimate artifact (Golden Goose) at (10, 20), and
// a neutral castle in the corner.
SaveBuilder previewSave(std::uint8_t size, std::uint8_t artifact = 7) {
    // The hero and castle 2 share tile (10, 20) with the artifact, so tests can compare the three
    // markers' offsets from one point. Markers are numbered in the order they are made and not by
    // record: castle 2 becomes CastleMapViewImage0 and castle 9 becomes CastleMapViewImage1, while
    // hero 5 becomes HeroesMapViewImage0.
    SaveBuilder b(SaveFileKind::ExpansionSingle, size);
    b.playerCount(2);
    b.player(0, "Anna").player(1, "Boris", true);
    b.kingdom(0).set(kingdom::KingdomColor, 2);
    b.kingdom(1).set(kingdom::KingdomColor, 3);
    b.hero(5).set(hero::OwnerKingdom, 1).set(hero::PosX, 10).set(hero::PosY, 20).set(hero::HeroRace, 1)
        .text(hero::HeroNameText, "Ivar");
    b.castle(2).set(castle::CastlePresent, 1).set(castle::OwnerKingdom, 0).set(castle::PosX, 10)
        .set(castle::PosY, 20).text(castle::CastleNameText, "Stone");
    // A castle on tile (0, 0) gives the preview a marker that reaches past the window's left edge,
    // and its owner NoKingdom shows that castles without a kingdom get markers too.
    b.castle(9).set(castle::CastlePresent, 1).set(castle::OwnerKingdom, NoKingdom).set(castle::PosX, 0)
        .set(castle::PosY, 0);
    b.ultimateArtifact(10, 20, artifact);
    // The three leftmost columns get sprite 12, which the preview paints as water. The rest get
    // sprite 100, which it paints light grey, so two pixels of the map picture are enough to check
    // both colours.
    for (std::size_t y = 0; y < size; ++y)
        for (std::size_t x = 0; x < size; ++x) b.tile(x, y).set(tile::TerrainSprite, x < 3 ? 12 : 100);
    return b;
}

// The window under test belongs to the main form and comes and goes with the MapViewButton. The
// helpers therefore look it up again on each call and keep no pointer, and a test must read a save
// before it presses the button.
class MapPreviewTest : public PageTest {
protected:
    // No save is read here because the tests need different map sizes and contents. Each one
    // builds its own and passes it to read.
    void SetUp() override { start(QLocale(QLocale::English, QLocale::UnitedStates)); }

    SpeedButton& button() { return control<SpeedButton>("MapViewButton"); }
    // Null while no preview exists, which the tests use as their sign that the window is gone.
    TMapViewForm* preview() { return form->mapPreview().MapViewForm(); }
    template <class T = QWidget>
    T& inPreview(const char* name) {
        // Looks the control up by object name among the preview's own components, so a preview
        // must be open when this or a helper built on it is called.
        return preview()->components().get<T>(QString::fromLatin1(name));
    }
    void press(const char* name) { inPreview<SpeedButton>(name).click(); }
    // The position is relative to the preview window. The map starts 87 pixels down, so a tile's y
    // is 87 plus its row times the cell size.
    QPoint at(const char* name) { return inPreview(name).pos(); }
};

TEST_F(MapPreviewTest, OpensOnTheMapWithItsMarkersHidden) {
    read(previewSave(72));
    button().click();
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(button().isChecked());
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_EQ(preview()->MapCellSize(), 4);
    // 72 tiles of 4 pixels make a map 288 pixels square, and the 87 pixels above it hold the
    // controls.
    EXPECT_EQ(preview()->size(), QSize(288, 87 + 288));
    EXPECT_EQ(preview()->windowTitle(), "Map preview") << "titled in the language active when it opens";
    EXPECT_EQ(inPreview("Legenda").x(), 10);

    // Tile (10, 20) starts at (10 * 4, 87 + 20 * 4) = (40, 167). The hero marker sits exactly
    // there, the castle marker 8 pixels up and left, and the artifact marker 4 pixels left. The
    // corner castle follows the same rule: (0 - 8, 87 - 8) is (-8, 79).
    EXPECT_EQ(at("HeroesMapViewImage0"), QPoint(40, 167));
    EXPECT_EQ(at("CastleMapViewImage0"), QPoint(32, 159));
    EXPECT_EQ(at("CastleMapViewImage1"), QPoint(-8, 79));
    EXPECT_EQ(at("UltimateArtifactMapViewImage"), QPoint(36, 167));
    EXPECT_EQ(inPreview("HeroesMapViewImage0").size(), QSize(12, 12));
    EXPECT_EQ(inPreview("CastleMapViewImage0").size(), QSize(16, 16));
    EXPECT_EQ(hint(inPreview("CastleMapViewImage0")), "Stone");
    EXPECT_TRUE(hint(inPreview("HeroesMapViewImage0")).startsWith("Ivar - "));
    EXPECT_EQ(hint(inPreview("UltimateArtifactMapViewImage")), "Golden Goose");
    for (const char* marker : {"HeroesMapViewImage0", "CastleMapViewImage0", "UltimateArtifactMapViewImage"})
        EXPECT_TRUE(inPreview(marker).isHidden()) << marker;

    const QImage map = inPreview<QLabel>("MapImage").pixmap().toImage();
    EXPECT_EQ(map.size(), QSize(288, 288));
    // With 4 pixels to a tile, pixel (5, 5) lies in tile (1, 1), one of the water columns, and
    // pixel (20, 5) in column 5, which is land. Pixel (0, 5) would be water too, but the frame is
    // drawn over it.
    EXPECT_EQ(map.pixelColor(5, 5), QColor(16, 32, 128)) << "water";
    EXPECT_EQ(map.pixelColor(20, 5), QColor(220, 220, 220));
    EXPECT_EQ(map.pixelColor(0, 5), QColor(0, 0, 0)) << "the frame";
}

TEST_F(MapPreviewTest, EachToggleShowsAndHidesItsMarkers) {
    read(previewSave(36));
    button().click();
    const struct {
        const char* toggle;
        const char* marker;
    } toggles[] = {{"HeroesDrawButton", "HeroesMapViewImage0"},
                   {"CastleDrawButton", "CastleMapViewImage1"},
                   {"ShowGrailOnMap", "UltimateArtifactMapViewImage"}};
    // The toggles are pressed one after another and never released here, so all three kinds of
    // marker are showing when the loop ends.
    for (const auto& t : toggles) {
        press(t.toggle);
        EXPECT_TRUE(inPreview<SpeedButton>(t.toggle).isChecked()) << t.toggle;
        EXPECT_FALSE(inPreview(t.marker).isHidden()) << t.marker;
    }
    // The loop looked at the second castle only. This checks the first, since one press must show
    // the markers of both castles.
    EXPECT_FALSE(inPreview("CastleMapViewImage0").isHidden());
    press("HeroesDrawButton");
    EXPECT_TRUE(inPreview("HeroesMapViewImage0").isHidden());
    EXPECT_FALSE(inPreview("CastleMapViewImage0").isHidden()) << "the other markers stay";
}

TEST_F(MapPreviewTest, EveryMapSizeGetsItsCellAndWindowSize) {
    // The cell shrinks as the map grows: 36 * 8, 72 * 4 and 144 * 2 all give 288 pixels, while 108
    // * 3 gives 324, the one wider window.
    const struct {
        std::uint8_t size;
        int cell;
        int side;
    } sizes[] = {{36, 8, 288}, {72, 4, 288}, {108, 3, 324}, {144, 2, 288}};
    for (const auto& s : sizes) {
        // From the second pass on, a preview is still open here. Reading another save destroys it
        // and releases the button, so the click below opens a new window instead of closing the
        // old one.
        read(previewSave(s.size));
        button().click();
        ASSERT_NE(preview(), nullptr);
        EXPECT_EQ(preview()->MapCellSize(), s.cell);
        EXPECT_EQ(preview()->size(), QSize(s.side, 87 + s.side)) << int(s.size);
        EXPECT_EQ(at("HeroesMapViewImage0"), QPoint(10 * s.cell, 87 + 20 * s.cell));
        // The legend moves right by half of the extra width: (324 - 288) / 2 = 18, and 10 + 18 =
        // 28.
        EXPECT_EQ(inPreview("Legenda").x(), s.side == 324 ? 28 : 10);
    }
}

TEST_F(MapPreviewTest, FollowsTheMainWindowAndReopensFresh) {
    read(previewSave(36));
    form->show();
    button().click();
    auto docked = [&] {
        const QRect main = form->frameGeometry();
        // The preview's left edge touches the main window's right edge, frame included, with the
        // tops level. The sum x + width is used because QRect::right() is one pixel less.
        return preview()->pos() == QPoint(main.x() + main.width(), main.y());
    };
    EXPECT_TRUE(docked());
    form->move(form->pos() + QPoint(37, 23));
    EXPECT_TRUE(docked()) << "moved with the main window";

    press("HeroesDrawButton");
    // QPointer turns null when its object is destroyed, so the old window can be checked
    // afterwards without touching freed memory.
    QPointer<TMapViewForm> first = preview();
    button().click();
    EXPECT_EQ(first, nullptr) << "releasing the button destroys the window";
    EXPECT_FALSE(button().isChecked());
    button().click();
    ASSERT_NE(preview(), nullptr);
    // The heroes toggle was pressed in the first window. Finding it released shows that no toggle
    // state passes from one preview to the next.
    EXPECT_FALSE(inPreview<SpeedButton>("HeroesDrawButton").isChecked());
    EXPECT_TRUE(inPreview("HeroesMapViewImage0").isHidden());
    EXPECT_TRUE(docked());
}

TEST_F(MapPreviewTest, TheCloseBoxReleasesTheButton) {
    read(previewSave(36));
    button().click();
    QPointer<TMapViewForm> closed = preview();
    // Closing the window from its own side must release the main window's button as well, or the
    // next press would only release it and open nothing.
    closed->close();
    EXPECT_FALSE(button().isChecked());
    EXPECT_EQ(preview(), nullptr);
    // The form lets go of the window at once, but the object itself waits for a deferred delete.
    // No event loop runs in the test, so the posted event has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, nullptr) << "destroyed once its closing is over";
    button().click();
    EXPECT_NE(preview(), nullptr);
}

TEST_F(MapPreviewTest, AnotherFileAClosedFileAndTheEndDestroyIt) {
    read(previewSave(36));
    button().click();
    QPointer<TMapViewForm> open = preview();
    read(previewSave(72));
    EXPECT_EQ(open, nullptr);
    EXPECT_FALSE(button().isChecked());

    button().click();
    open = preview();
    control<QAction>("CloseMenu").trigger();
    EXPECT_EQ(open, nullptr);
    EXPECT_FALSE(button().isEnabled());

    read(previewSave(36));
    button().click();
    open = preview();
    // Destroying the main window has to come last, because preview() and button() both go through
    // form. Only the QPointer can still be asked.
    form.reset();
    EXPECT_EQ(open, nullptr);
}

TEST_F(MapPreviewTest, NoArtifactNoHeroesNoCastles) {
    SaveBuilder b(SaveFileKind::ExpansionSingle, 36);
    // The value 0xFF stands for no artifact here even though a position is given, and the toggle
    // is then disabled and its hint explains why.
    b.ultimateArtifact(12, 12, 0xFF);
    read(b);
    button().click();
    auto& showGrail = inPreview<SpeedButton>("ShowGrailOnMap");
    EXPECT_FALSE(showGrail.isEnabled());
    EXPECT_FALSE(showGrail.isChecked());
    EXPECT_EQ(hint(showGrail), "The Ultimate Artifact has digged");
    // With no heroes and no castles these toggles have no markers to show, and pressing them must
    // pass without an error message.
    press("HeroesDrawButton");
    press("CastleDrawButton");
    EXPECT_TRUE(prompter.errors().isEmpty());
}

TEST_F(MapPreviewTest, ADamagedHeroMakesNoWindowAndReleasesTheButton) {
    SaveBuilder b = previewSave(36);
    // Race 9 makes the hero's marker impossible to build. The error arises while the window is
    // being opened, so the half-made preview must be dropped and the button released, with a
    // single message shown.
    b.hero(5).set(hero::HeroRace, 9);
    read(b);
    button().click();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_FALSE(button().isChecked());
    EXPECT_EQ(prompter.errors().size(), 1);
}

TEST_F(MapPreviewTest, TheLanguageSwitchRetextsTheOpenPreview) {
    read(previewSave(36));
    button().click();
    // Taken before the switch, so that the later comparison shows the hint was left alone and not
    // just rebuilt to something similar.
    const QString heroHint = hint(inPreview("HeroesMapViewImage0"));
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    EXPECT_EQ(preview()->windowTitle(), "Просмотр карты");
    EXPECT_EQ(hint(inPreview("CastleDrawButton")), "Показать Замки на карте");
    EXPECT_EQ(hint(inPreview("HeroesDrawButton")), "Показать Героев на карте");
    EXPECT_EQ(hint(inPreview("ShowGrailOnMap")), "Показать Ultimate Artifact на карте");
    EXPECT_EQ(inPreview<QLabel>("LegendaLabel").text(), "Легенда:");
    EXPECT_EQ(inPreview<QLabel>("LegendaHeroesLabel").text(), "- Герои");
    EXPECT_EQ(inPreview<QLabel>("LegendaCastlesLabel").text(), "- Замки");
    EXPECT_EQ(hint(inPreview("HeroesMapViewImage0")), heroHint) << "hero hints stay English";

    // The toggle is pressed before switching back, which shows that its hint keeps the same
    // wording when pressed.
    press("ShowGrailOnMap");
    form->ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    EXPECT_EQ(preview()->windowTitle(), "Map preview");
    EXPECT_EQ(hint(inPreview("ShowGrailOnMap")), "Show Ultimate Artifact on the Map");
    EXPECT_EQ(hint(inPreview("UltimateArtifactMapViewImage")), "Golden Goose");
}

}  // namespace
}  // namespace z2
