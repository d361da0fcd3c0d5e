/*
 * Drives the main window through File Close, File Exit and the window's own close, and checks what
 * becomes of unsaved edits, the open save and the pages. The tests open a temporary save, leave an
 * edit pending and queue any answer before acting, because the save question comes up inside the
 * triggering call. They then compare the window, the shared state and the file. Whether the
 * program still holds the file is judged from outside, by opening it a second time.
 */
#include "file_fixture.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "savegame/save_stream.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace z2 {
namespace {

class CloseFile : public FileTest, public ::testing::WithParamInterface<bool> {
protected:
    CloseFile() { start(); }

    // Tries a second stream on the file and takes a ReadError to mean that the window still has it
    // open. An exception of another type is not caught here and fails the test.
    bool held() {
        SaveStream probe;
        try {
            probe.open(file.path());
        } catch (const ReadError&) {
            return true;
        }
        return false;
    }
    bool tabShown(const char* sheet) {
        auto& pages = control<QTabWidget>("PageControl");
        return pages.isTabVisible(pages.indexOf(&control<QWidget>(sheet)));
    }

    TempFile file{SaveBuilder().build()};
};

// File, Close takes the window to the no-file state, also after an unexpected
// error has blocked saving.
TEST_P(CloseFile, LeavesTheNoFileState) {
    const bool afterError = GetParam();
    open(file.path());
    // A selected castle, a hidden tab and a tag of 1003 are put in place first, so that the checks
    // after closing show a real reset and not values that never changed.
    auto& castles = control<QComboBox>("CastleNameBox");
    castles.addItem("Keep");
    castles.setCurrentIndex(0);
    setTabShown(control<QTabWidget>("PageControl"), control<QWidget>("SphinxInfoTab"), false);
    state.ResColorTag = 1003;
    if (afterError) routeError(RangeError("castle 80"));
    ASSERT_EQ(saveShown(), !afterError);
    editDate(3);
    // Once the error has blocked saving, closing is expected to drop the edit without a question,
    // so an answer is queued only in the plain case.
    if (!afterError) prompter.answer(Answer::No);

    control<QAction>("CloseMenu").trigger();

    EXPECT_FALSE(state.SaveStream.isOpen());
    EXPECT_FALSE(held());
    EXPECT_TRUE(form->OpenDialog().FileName.isEmpty());
    EXPECT_TRUE(form->LastFileName().isEmpty());
    EXPECT_EQ(form->windowTitle(), form->BaseCaption());
    EXPECT_FALSE(control<QAction>("CloseMenu").isEnabled());
    EXPECT_EQ(control<QAction>("CloseMenu").text(), "Закрыть");
    EXPECT_FALSE(control<QAction>("MapMenu").isEnabled());
    for (const char* name : {"MapViewButton", "GrailButton", "CheaterBox"}) {
        EXPECT_FALSE(control<QWidget>(name).isEnabled()) << name;
        EXPECT_FALSE(showsHint(control<QWidget>(name))) << name;
    }
    for (const char* name : {"MapPath", "GameNameLabel", "RatingValue", "DaysSpentValue"})
        EXPECT_EQ(control<QLineEdit>(name).text(), "(Нет)") << name;
    EXPECT_EQ(state.ResColorTag, 0);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget(), &control<QWidget>("CommonGameInfoTab"));
    EXPECT_TRUE(tabShown("BarriersInfoTab"));
    EXPECT_TRUE(tabShown("SphinxInfoTab"));
    EXPECT_EQ(castles.currentIndex(), -1);
    EXPECT_FALSE(state.Modified.any());
    EXPECT_TRUE(saveShown());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(state.SaveBlocked, afterError) << "only a complete read lifts the block";

    // With no file open, a switch to another page is turned back at once.
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("CastleTab"));
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget(), &control<QWidget>("CommonGameInfoTab"));
    EXPECT_TRUE(prompter.scriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseFile, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAnUnexpectedError" : "Plain"; });

using LeaveProgram = CloseFile;

// The alias reuses the fixture under a second suite name. TEST_F supplies no parameter, so
// GetParam must not be called in these tests.
TEST_F(LeaveProgram, ExitAnsweredCancelKeepsEverything) {
    open(file.path());
    editDate(5);
    const Bytes before = file.read();
    prompter.answer(Answer::Cancel);

    control<QAction>("ExitMenu").trigger();

    EXPECT_TRUE(state.SaveStream.isOpen());
    EXPECT_TRUE(held());
    EXPECT_TRUE(state.Modified.DateChanged);
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(form->acceptDrops());
    EXPECT_EQ(form->OpenDialog().FileName.text(), QString::fromStdString(file.path()));
    EXPECT_TRUE(state.Game.hasMapPart());
    EXPECT_TRUE(file.read() == before);
}

TEST_F(LeaveProgram, ClosingTheWindowAsksOnceAndReleasesTheFile) {
    open(file.path());
    editDate(5);
    form->show();
    prompter.answer(Answer::No);

    EXPECT_TRUE(form->close());

    EXPECT_EQ(prompter.questions().size(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(held());
    EXPECT_FALSE(state.Game.hasMapPart());
}

TEST_F(LeaveProgram, AnErrorWhileSavingOnCloseKeepsTheWindowOpen) {
    open(file.path());
    const Bytes before = file.read();
    state.CurrentHero.set(hero::HeroId, std::uint8_t{99});  // a copy never loaded from a record
    // Set by hand, as no control was edited: the Yes answer then makes the save include hero 99,
    // and it fails.
    state.Modified.HeroChanged = true;
    form->show();
    prompter.answer(Answer::Yes);

    EXPECT_FALSE(form->close());

    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(held());
    EXPECT_TRUE(state.SaveBlocked) << "the error went to the application-wide handler";
    EXPECT_TRUE(file.read() == before);
}

TEST_F(LeaveProgram, ExitEndsTheMessageLoopAskingOnce) {
    open(file.path());
    editDate(5);
    form->show();
    prompter.answer(Answer::No);

    // Fires once exec() is running, so Exit is triggered from inside the loop; a result of 0 means
    // Exit ended it, 1 the timeout.
    QTimer::singleShot(0, form.get(), [this] { control<QAction>("ExitMenu").trigger(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });  // a loop that never ends fails, not hangs
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(prompter.questions().size(), 1);
    EXPECT_FALSE(held());
    EXPECT_FALSE(form->acceptDrops()) << "no drop is taken any more";
}

}  // namespace
}  // namespace z2
