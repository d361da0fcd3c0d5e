// The sphinx page on the real main window: its rows, their language and the
// mouse wheel.
#include "tests/world/map_page_fixture.h"

#include "tests/app/form_fixture.h"
#include "tests/app/tab_round.h"

#include "platform/default_locale.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/scroll_box.h"
#include "platform/utf8_text.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/records.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

namespace z2 {
namespace {

using fixtures::SphinxEntry;

// Rows are 96 pixels apart and the first starts at 5, so row 1 is at 101 and row 2 at 197.
constexpr int RowTop(int n) { return 5 + 96 * n; }

class SphinxPage : public MapPageTest {
protected:
    QLabel& label(const QString& name) { return form->components().get<QLabel>(name); }
    QPlainTextEdit& memo(const QString& name) { return form->components().get<QPlainTextEdit>(name); }
    // Finds the label by its place, 48 pixels below the row's top, so row 1 is looked for at y
    // 149. An empty string means that the row has no such label.
    QString coordinatesOfRow(int n) {
        for (const QLabel* shown : form->runTime().SphinxLabels)
            if (shown->objectName().startsWith("ShpinxCoordinats") && shown->y() == RowTop(n) + 48)
                return shown->text();
        return {};
    }
    // The reward pictures of a row by their place, and the amount under each.
    std::vector<std::pair<QPoint, QString>> rewardsOfRow(int n) {
        std::vector<std::pair<QPoint, QString>> rewards;
        for (const QLabel* image : form->runTime().SphinxRewardImages) {
            // The upper bound is left out, so a picture at y 101 belongs to row 1 and not also to
            // row 0, which covers 5 to 100.
            const bool inRow = image->y() >= RowTop(n) && image->y() < RowTop(n + 1);
            // Artifact pictures have another name prefix and are left out here, so only resources
            // are returned.
            if (!image->objectName().startsWith("SphinxPageResImage") || !inRow) continue;
            QString amount;
            for (const QLabel* quantity : form->runTime().SphinxLabels) {
                // Nothing links an amount to its picture by name, so the pair is found by
                // geometry: 32 pixels down with the same centre. A picture without such a label
                // gets an empty amount.
                const bool centredBelow = quantity->y() == image->y() + 32 &&
                                          quantity->geometry().center().x() == image->geometry().center().x();
                if (centredBelow) amount = quantity->text();
            }
            rewards.emplace_back(image->pos(), amount);
        }
        return rewards;
    }
    static bool fits(const QLabel& shown) {
        return shown.fontMetrics().horizontalAdvance(shown.text()) <= shown.contentsRect().width();
    }
    // angle is in Qt's eighths of a degree, 120 for one notch, and a negative one scrolls down.
    // sendEvent delivers at once, so the scroll bar can be checked right after the call.
    void wheel(QWidget& over, int angle) {
        QWheelEvent event(QPointF(5, 5), over.mapToGlobal(QPointF(5, 5)), {}, {0, angle}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&over, &event);
    }
};

TEST_F(SphinxPage, AnAnsweredSphinxShowsItsPlaceAndAbandonedOnly) {
    EXPECT_TRUE(tabShown("SphinxInfoTab"));
    EXPECT_TRUE(state.SphinxFound);
    EXPECT_EQ(coordinatesOfRow(0), "(20,5)");
    // The reference is used again after the switch to Russian, so a change of language has to
    // alter the labels in place and not make new ones.
    const QLabel& abandoned = label("ShpinxAbandoned1");
    EXPECT_EQ(abandoned.text(), "Abandoned");
    EXPECT_EQ(abandoned.pos(), QPoint(115, RowTop(0) + 22));
    EXPECT_TRUE(abandoned.font().bold());
    EXPECT_EQ(abandoned.font().pointSize(), 12);

    const RunTimeControls& rt = form->runTime();
    // An answered sphinx keeps an empty slot, so the index into the memo arrays is the row number,
    // and the object names end in that same number.
    ASSERT_EQ(rt.SphinxRiddleMemos.size(), 3u);
    EXPECT_EQ(rt.SphinxRiddleMemos[0], nullptr) << "the answered sphinx has no memos";
    EXPECT_EQ(rt.SphinxAnswerMemos[0], nullptr);
    EXPECT_EQ(rt.SphinxRiddleMemos[1]->objectName(), "ShpinxRiddleText1");
    EXPECT_EQ(rt.SphinxAnswerMemos[1]->objectName(), "ShpinxRiddleAnswersText1");

    EXPECT_TRUE(fits(abandoned));
    toRussian();
    EXPECT_EQ(abandoned.text(), "Уже посещен");
    EXPECT_TRUE(fits(abandoned)) << "in both languages";
}

TEST_F(SphinxPage, AWaitingSphinxShowsRiddleAnswersAndRewardInItsColumns) {
    EXPECT_EQ(coordinatesOfRow(1), "(64,13)") << "tile 1000 on a map 72 wide";
    const QPlainTextEdit& riddle = memo("ShpinxRiddleText1");
    const QPlainTextEdit& answers = memo("ShpinxRiddleAnswersText1");
    EXPECT_EQ(riddle.geometry(), QRect(60, RowTop(1), 144, 87));
    EXPECT_EQ(answers.geometry(), QRect(214, RowTop(1), 105, 87));
    EXPECT_TRUE(riddle.isReadOnly());
    EXPECT_TRUE(answers.isReadOnly());
    EXPECT_EQ(riddle.toPlainText(), "I speak without a mouth and hear without ears.");
    EXPECT_EQ(answers.toPlainText(), "echo\nshadow\nsilence") << "no empty fourth line";

    const QLabel& artifact = *form->runTime().SphinxRewardImages[1];
    // The index follows the order in which the pictures were made, so the name is checked before
    // the place and hint are.
    EXPECT_TRUE(artifact.objectName().startsWith("SphinxPageUltArtImage"));
    EXPECT_EQ(artifact.geometry(), QRect(329, RowTop(1) + 5, 26, 28));
    EXPECT_EQ(hint(artifact), fromUtf8(text(ArtifactHints, 1, 5)));
    EXPECT_TRUE(showsHint(artifact));
    // Columns are 42 pixels apart from 329. The artifact takes the first one, so wood moves to 371
    // and gold to 413, and resources with no amount take no column.
    const std::vector<std::pair<QPoint, QString>> wood_gold{{{371, RowTop(1)}, "10"}, {{413, RowTop(1)}, "25000"}};
    EXPECT_EQ(rewardsOfRow(1), wood_gold);
    for (const QLabel* shown : form->runTime().SphinxLabels) EXPECT_TRUE(fits(*shown)) << shown->text().toStdString();

    toRussian();
    // Language 0 is Russian and 1 is English in the text tables. The hint must change on the
    // picture already made.
    EXPECT_EQ(hint(artifact), fromUtf8(text(ArtifactHints, 0, 5)));
}

// Each row reads its own place, whatever row stands above it: the first
// waiting sphinx comes right after an answered one.
TEST_F(SphinxPage, AScreenReaderReadsEachRowsMemosWithItsPlaceInTheInterfaceLanguage) {
    // Asks the accessibility interface, as a screen reader does, so the test sees the name that is
    // really given out.
    const auto name = [](QWidget& control) {
        return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name);
    };
    struct Row {
        const char* riddle;
        const char* answers;
        const char* english[2];
        const char* russian[2];
    };
    const Row rows[] = {
        {"ShpinxRiddleText1", "ShpinxRiddleAnswersText1", {"Riddle (64,13)", "Riddle Answer (64,13)"},
         {"Загадка (64,13)", "Ответ на загадку (64,13)"}},
        {"ShpinxRiddleText2", "ShpinxRiddleAnswersText2", {"Riddle (50,40)", "Riddle Answer (50,40)"},
         {"Загадка (50,40)", "Ответ на загадку (50,40)"}},
    };
    const auto expectNames = [&](bool english) {
        for (const Row& row : rows) {
            const char* const* expected = english ? row.english : row.russian;
            EXPECT_EQ(name(memo(row.riddle)), QString::fromUtf8(expected[0]));
            EXPECT_EQ(name(memo(row.answers)), QString::fromUtf8(expected[1]));
        }
    };
    expectNames(true);
    EXPECT_EQ(name(label("SphinxImage2")), "Sphinx (64,13)") << "the picture of the same row";
    toRussian();
    expectNames(false);
    // Switching back shows that the names follow each change of language and are not translated
    // just once.
    form->ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    expectNames(true);
}

TEST_F(SphinxPage, SevenResourcesTakeTwoLinesAndLongTextsShowWhole) {
    // Four pictures fill a line, at 329, 371, 413 and 455. The fifth starts again at 329, 44
    // pixels lower, which is y 241 for this row.
    const std::vector<std::pair<QPoint, QString>> seven{
        {{329, RowTop(2)}, "1"},      {{371, RowTop(2)}, "2"},      {{413, RowTop(2)}, "3"},
        {{455, RowTop(2)}, "4"},      {{329, RowTop(2) + 44}, "5"}, {{371, RowTop(2) + 44}, "6"},
        {{413, RowTop(2) + 44}, "7"}};
    EXPECT_EQ(rewardsOfRow(2), seven);
    EXPECT_EQ(memo("ShpinxRiddleAnswersText2").toPlainText(), "Thirteenchars\nThirteen more");
    EXPECT_EQ(memo("ShpinxRiddleText2").toPlainText().size(), 500);
    // Copies of one QPixmap share its cache key, so equal keys mean the same picture data and not
    // merely a similar image.
    EXPECT_EQ(label("SphinxImage6").pixmap().cacheKey(), label("SphinxImage").pixmap().cacheKey())
        << "each later sphinx shows the first one's picture";
}

TEST_F(SphinxPage, AShortEntryShowsWhatItHolds) {
    SaveBuilder b = fixtures::sampleSave();
    // Only the last of the seven amounts is set and it is negative: it must appear with its sign,
    // in the first column because nothing stands before it.
    std::vector<std::uint8_t> entry = fixtures::sphinxEntryBytes(
        {.rewards = {0, 0, 0, 0, 0, 0, -250}, .answers = {"yes"}, .riddle = "A riddle that the entry cuts"});
    // Ends the entry 8 bytes into the riddle, just after "A riddle", so the page has to stop at
    // the end of the entry and show that much.
    entry.resize(sphinx::SphinxRiddleText.offset + 8);
    b.sphinx(7, 7, entry);
    read(b);
    EXPECT_EQ(memo("ShpinxRiddleText0").toPlainText(), "A riddle");
    EXPECT_EQ(memo("ShpinxRiddleAnswersText0").toPlainText(), "yes");
    EXPECT_EQ(rewardsOfRow(0), (std::vector<std::pair<QPoint, QString>>{{{329, RowTop(0)}, "-250"}}));
}

TEST_F(SphinxPage, ASphinxThatNamesNoEntryStopsTheReadAndBlocksSaving) {
    SaveBuilder b = fixtures::sampleSave();
    b.sphinxReference(7, 7, 0);
    file.emplace(b.build());
    open(file->path());
    EXPECT_EQ(prompter.errors().size(), 1);
    EXPECT_TRUE(state.SaveBlocked);
    // The failed read leaves no labels of a half-built row behind.
    EXPECT_TRUE(form->runTime().SphinxLabels.empty());
}

TEST_F(SphinxPage, AMapWithoutSphinxesHidesTheTabAndTheNextFileShowsItAgain) {
    read(fixtures::sampleSave());
    EXPECT_FALSE(tabShown("SphinxInfoTab"));
    EXPECT_FALSE(state.SphinxFound);
    EXPECT_TRUE(form->runTime().SphinxLabels.empty());
    // The rows leave the component registry as well as the page's arrays; otherwise the next
    // file's rows would meet the old names.
    EXPECT_EQ(form->components().find("ShpinxRiddleText1"), nullptr);

    read(fixtures::mapSave());
    EXPECT_TRUE(tabShown("SphinxInfoTab"));
    EXPECT_EQ(form->runTime().SphinxRiddleMemos.size(), 3u);
}

TEST_F(SphinxPage, TheWheelScrollsTenPixelsAStep) {
    SaveBuilder b = fixtures::mapSave();
    // Six sphinxes join the fixture's three. Nine rows of 96 pixels make 864, enough to give the
    // box something to scroll.
    for (std::size_t x = 0; x < 6; ++x) b.sphinx(x, 60, SphinxEntry{});
    read(b);
    form->show();
    auto& pages = control<QTabWidget>("PageControl");
    showTab(pages, control<QWidget>("SphinxInfoTab"));
    auto& box = control<ScrollBox>("SphinxContainer");
    QScrollBar& bar = *box.verticalScrollBar();
    // The steps below go as far as 30, and a shorter range would cut them off and make the checks
    // meaningless.
    ASSERT_GT(bar.maximum(), 30) << "the rows are taller than the box";

    wheel(*box.viewport(), -120);
    EXPECT_EQ(bar.value(), 10);
    // Two notches in one event move 20, from 10 to 30. The five notches up that follow would move
    // 50 and stop at 0.
    wheel(*box.viewport(), -240);
    EXPECT_EQ(bar.value(), 30);
    wheel(*box.viewport(), 120 * 5);
    EXPECT_EQ(bar.value(), 0) << "the box's range limits it";

    auto& statistics = control<ScrollBox>("ScrollBox1");
    wheel(*statistics.viewport(), -120);
    EXPECT_EQ(statistics.verticalScrollBar()->value(), 0) << "nothing to scroll: the box keeps its range";
}

// Rows are made as they come into view: the rows a read leaves for later
// must come out as every row comes out of a read that makes them all, which
// it does while a screen reader is on.

// The map save with many times the rows the box shows, of every kind:
// answered ones, artifacts, rewards on two lines.
SaveBuilder manySphinxes(int count = 40) {
    SaveBuilder b = fixtures::mapSave();
    for (int s = 0; s < count; ++s) {
        SphinxEntry entry;
        // Of 40 sphinxes, numbers 3, 10, 17, 24, 31 and 38 are answered. With the fixture's one
        // that makes 7 rows without memos among 43.
        entry.waiting = s % 7 != 3;
        entry.riddle = "Riddle " + std::to_string(s) + ": what walks on four legs in the morning?";
        entry.answers = {"man", "a man " + std::to_string(s)};
        // The number of rewards varies with s. Sphinx 6 gets resources 6, 1, 3 and 5 with amounts
        // 70, 72, 74 and 76, and with its artifact that is five pictures, one more than a line
        // holds.
        for (int r = 0; r <= s % 7; r += 2) entry.rewards[static_cast<std::size_t>((s + r) % 7)] = 10 * (s + 1) + r;
        if (s % 3 == 0) entry.artifact = static_cast<std::uint16_t>(s % 50);
        b.sphinx(static_cast<std::size_t>(s % 36) * 2, 50 + static_cast<std::size_t>(s / 36) * 2, entry);
    }
    return b;
}

// A screen reader comes on for as long as this lives.
struct ReaderOn {
    ReaderOn() { QAccessible::setActive(true); }
    // The setting belongs to the whole program. Left on, it would make later windows build every
    // row at the read.
    ~ReaderOn() { QAccessible::setActive(false); }
};

// A main window of its own, in English.
struct Window : OwnWindow {
    Window() : OwnWindow(QLocale(QLocale::English, QLocale::UnitedStates)) {}
    void read(const SaveBuilder& b) {
        file.emplace(b.build());
        open(file->path());
    }
    void toRussian() { form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton")); }
    ScrollBox& box() { return control<ScrollBox>("SphinxContainer"); }
    void showPage() {
        form->show();
        form->activateWindow();
        // Keyboard focus goes only to an active window, so the tests that press Tab depend on this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("SphinxInfoTab"));
    }
    // The user drags the scroll bar down to the end, a view at a time.
    void scrollToTheEnd() {
        // Moves by one view height at a time so that no row is jumped over. setValue stops at the
        // maximum, which ends the loop.
        QScrollBar& bar = *box().verticalScrollBar();
        while (bar.value() < bar.maximum()) bar.setValue(bar.value() + box().viewport()->height());
    }

    // The window's controls that the Tab order chains, taking the focus or not, in that order.
    QStringList chain() {
        QStringList chained;
        // The focus chain is a ring, so the walk ends when it comes back to the form. Widgets
        // unknown to the registry and labels are passed over.
        QWidget* start = form.get();
        const ComponentRegistry& controls = form->components();
        for (QWidget* at = start->nextInFocusChain(); at != start; at = at->nextInFocusChain())
            if (controls.contains(at) && controls.kindOf(at) != Kind::Label) chained << at->objectName();
        return chained;
    }
    static QString pictureOf(const QLabel& label) {
        // Hashes the pixels because the result is compared between two windows, where equal
        // pictures need not share a cache key.
        const QImage picture = label.pixmap().toImage();
        if (picture.isNull()) return {};
        return QString::number(qHashBits(picture.constBits(), picture.sizeInBytes()), 16);
    }
    // What a user sees and a screen reader reads of every control of the
    // rows, in the order the registry holds them; the page's arrays of them,
    // the box's area and the window's Tab order.
    QStringList rows() {
        QStringList seen;
        QWidget* area = box().widget();
        for (const Component& c : form->components().components()) {
            auto* shown = qobject_cast<QWidget*>(c.object);
            // Only direct children of the scrolled area are rows' controls; the rest of the window
            // is skipped.
            if (!shown || shown->parentWidget() != area) continue;
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
            // isHidden tells whether the control itself was hidden. isVisible would also depend on
            // the page being shown, which happens in only one of the two windows compared.
            QString line = QString("%1 kind %2 at %3,%4 %5x%6 hidden %7 role %8 | %9 | %10")
                               .arg(c.name)
                               .arg(static_cast<int>(c.kind))
                               .arg(shown->x())
                               .arg(shown->y())
                               .arg(shown->width())
                               .arg(shown->height())
                               .arg(shown->isHidden())
                               .arg(reader->role())
                               .arg(reader->text(QAccessible::Name), reader->text(QAccessible::Description));
            if (auto* label = qobject_cast<QLabel*>(shown))
                line += QString(" | %1 | picture %2 | buddy %3 | aligned %4")
                            .arg(label->text(), pictureOf(*label),
                                 label->buddy() ? label->buddy()->objectName() : QString())
                            .arg(static_cast<int>(label->alignment()));
            if (auto* memo = qobject_cast<QPlainTextEdit*>(shown))
                line += QString(" | %1 | read only %2 | bar %3")
                            .arg(memo->toPlainText())
                            .arg(memo->isReadOnly())
                            .arg(static_cast<int>(memo->verticalScrollBarPolicy()));
            seen << line + QString(" | hint %1 %2 | font %3")
                               .arg(hint(*shown))
                               .arg(showsHint(*shown))
                               .arg(shown->font().toString());
        }
        const RunTimeControls& rt = form->runTime();
        const auto names = [](const auto& row) {
            QStringList held;
            // A dash stands for the empty slot of an answered sphinx, so a memo in the wrong slot
            // shows up as a difference.
            for (const auto& c : row) held << (c ? c->objectName() : QString("-"));
            return held.join(' ');
        };
        seen << names(rt.SphinxRiddleMemos) << names(rt.SphinxAnswerMemos) << names(rt.SphinxRewardImages)
             << names(rt.SphinxLabels);
        seen << QString("area %1x%2").arg(area->width()).arg(area->height());
        // Where the rows stand in the window's Tab order, and in what order.
        seen << chain();
        return seen;
    }
    // The area as it covers the controls in it, as coverChildren covers them.
    QSize cover() {
        // The one-pixel rectangle at the origin keeps the result at least 1 by 1 when there are no
        // children. QRect::right is the last pixel inside, hence the + 1: a control at x 5 that is
        // 10 wide gives 14 and a width of 15.
        const QRect covered = box().widget()->childrenRect() | QRect(0, 0, 1, 1);
        return {covered.right() + 1, covered.bottom() + 1};
    }

    // Kept by the window so that the save lasts after read returns, until the next read replaces
    // it.
    std::optional<TempFile> file;
};

struct LaterRowsCase {
    const char* name;
    // A function and not a finished builder, so each save is made when its test runs and both
    // windows get a fresh one.
    SaveBuilder (*save)();
    bool russianFirst;  // the language switched before the rows are made
    bool fails;         // the read stops at a row the save cannot show
};
// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const LaterRowsCase& c, std::ostream* out) { *out << c.name; }

// A waiting sphinx whose entry holds no answer: the read stops there.
SaveBuilder stoppedAtRow33() {
    SaveBuilder b = manySphinxes(30);
    std::vector<std::uint8_t> entry = fixtures::sphinxEntryBytes({.answers = {"none"}, .riddle = "Unanswerable"});
    entry[sphinx::SphinxAnswerCount.offset] = 0;
    // The fixture's 3 and the 30 made above are rows 0 to 32, so the bad entry is row 33. The good
    // sphinx on the map's last tile comes after it and must not get a row.
    b.sphinx(70, 70, entry).sphinx(71, 71, SphinxEntry{});
    return b;
}

const LaterRowsCase LaterRowsCases[] = {
    {"English", [] { return manySphinxes(); }, false, false},
    {"RussianBeforeTheRowsAreMade", [] { return manySphinxes(); }, true, false},
    {"StoppedByTheSave", stoppedAtRow33, false, true},
};

class SphinxRowsMadeLater : public ::testing::TestWithParam<LaterRowsCase> {};

TEST_P(SphinxRowsMadeLater, AreTheRowsAReadMakesWithAScreenReaderOn) {
    const LaterRowsCase& c = GetParam();
    QStringList atOnce;
    {
        // This block ends the reader and the first window before the second window is made, which
        // therefore reads its save with no reader on.
        Window window;
        const ReaderOn reader;
        window.read(c.save());
        EXPECT_EQ(window.prompter.errors().size(), c.fails ? 1 : 0);
        // 43 is the fixture's 3 and the 40 added. In the stopped case 34 counts rows 0 to 33,
        // including the one where the read stopped.
        EXPECT_EQ(window.form->sphinxPage().rowsMade(), c.fails ? 34u : 43u) << "every row at the read";
        // Here the finished rows are translated, while in the second window most rows are first
        // made after the switch. Both ways must end in the same texts.
        if (c.russianFirst) window.toRussian();
        atOnce = window.rows();
    }
    Window window;
    window.read(c.save());
    EXPECT_EQ(window.prompter.errors().size(), c.fails ? 1 : 0);
    if (c.russianFirst) window.toRussian();
    if (!c.fails) {
        EXPECT_LT(window.form->sphinxPage().rowsMade(), 10u) << "the rows in view";
    }
    window.showPage();
    window.scrollToTheEnd();
    const QStringList later = window.rows();
    // Joined into one string each, so that a failure lists the lines that differ.
    EXPECT_EQ(later.join('\n').toStdString(), atOnce.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Saves, SphinxRowsMadeLater, ::testing::ValuesIn(LaterRowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SphinxRowsAsTheyCome, TheAreaCoversEveryRowBeforeItIsMadeAndShrinksForFewer) {
    Window window;
    window.read(manySphinxes());
    ScrollBox& box = window.box();
    // Taken before the page is shown, while most rows are not made yet; the later checks hold the
    // area to this size.
    const QSize area = box.widget()->size();
    window.showPage();
    EXPECT_EQ(box.verticalScrollBar()->maximum(), area.height() - box.viewport()->height());
    window.scrollToTheEnd();
    // Making rows must not resize the area, or the scroll bar would shift under the user while
    // scrolling.
    EXPECT_EQ(box.widget()->size(), area);
    EXPECT_EQ(area, window.cover()) << "as the rows cover it once all are made";

    window.read(manySphinxes(2));
    EXPECT_EQ(box.widget()->size(), window.cover()) << "fewer rows: the area shrinks to them";
    // The fixture's 3 and the 2 added, few enough to be made without any scrolling.
    EXPECT_EQ(window.form->sphinxPage().rowsMade(), 5u);
}

// Whatever the last file's pages were scrolled to, the next file's start at
// the top, as in a new window, and the open makes only the sphinx rows in view.
TEST(SphinxRowsAsTheyCome, ANewFileStartsEveryScrolledPageAtTheTop) {
    Window window;
    window.read(manySphinxes());
    window.showPage();
    window.scrollToTheEnd();
    auto& pages = window.control<QTabWidget>("PageControl");
    pages.setCurrentWidget(&window.control<QWidget>("StatisticsTab"));
    for (const auto& [button, box] : {std::pair("AllHeroes", "ScrollBox1"), std::pair("AllCastles", "ScrollBox2")}) {
        // Brings the box's own page to the front before its list is filled and scrolled.
        window.control<QTabWidget>("PageControl1").setCurrentWidget(window.control<QWidget>(box).parentWidget());
        window.control<QToolButton>(button).click();
        QScrollBar& bar = *window.control<ScrollBox>(box).verticalScrollBar();
        bar.setValue(bar.maximum());
        // Without a box that is really scrolled away from the top, finding it at 0 after the next
        // read would prove nothing.
        ASSERT_GT(bar.value(), 0) << box;
    }

    window.read(manySphinxes());
    EXPECT_LT(window.form->sphinxPage().rowsMade(), 10u) << "the rows in view";
    for (const char* box : {"SphinxContainer", "ScrollBox1", "ScrollBox2"}) {
        EXPECT_EQ(window.control<ScrollBox>(box).verticalScrollBar()->value(), 0) << box;
        EXPECT_EQ(window.control<ScrollBox>(box).horizontalScrollBar()->value(), 0) << box;
    }
}

TEST(SphinxRowsAsTheyCome, TabReachesEveryMemoInOrderWithItInViewAndShiftTabFromPastThePageTheLast) {
    Window window;
    window.read(manySphinxes());
    window.showPage();
    ScrollBox& box = window.box();
    ASSERT_LT(window.form->runTime().SphinxRiddleMemos.size(), 10u) << "the rows in view";

    box.setFocus(Qt::TabFocusReason);
    QStringList reached;
    // 36 waiting sphinxes with two memos each make 72 stops, so 200 is only a guard. The loop
    // normally ends when Tab moves on to something other than a memo.
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* memo = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        if (!memo) break;
        reached << memo->objectName();
        // The box brings the memo's text cursor into view.
        const QRect cursor = memo->cursorRect().translated(memo->viewport()->mapTo(box.viewport(), QPoint()));
        EXPECT_TRUE(box.viewport()->rect().contains(cursor)) << memo->objectName().toStdString() << " is in view";
    }
    // Built after the walk, because Tab itself makes the later rows. Each riddle is followed by
    // its answers: ShpinxRiddleText1, then ShpinxRiddleAnswersText1.
    QStringList expected;
    for (const auto& riddle : window.form->runTime().SphinxRiddleMemos)
        if (riddle) expected << riddle->objectName() << QString(riddle->objectName()).replace("Text", "AnswersText");
    EXPECT_EQ(window.form->runTime().SphinxRiddleMemos.size(), 43u);
    EXPECT_EQ(reached, expected);

    // Shift+Tab from past the page, before the rows below the view are made.
    box.verticalScrollBar()->setValue(0);
    // Reading again throws away the rows the first walk made, so Shift+Tab meets a page that is
    // mostly unmade.
    window.read(manySphinxes());
    window.showPage();
    ASSERT_LT(window.form->sphinxPage().rowsMade(), 43u);
    window.control<QTabWidget>("PageControl").findChild<QTabBar*>()->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 20 && !qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Delivers whatever the key presses have queued before the focus is checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.form->runTime().SphinxAnswerMemos.back());
    // Row 42 is sphinx 39, and 39 % 7 is 4, so it is a waiting one and has memos to take the
    // focus.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ShpinxRiddleAnswersText42");
}

// Rows made as Tab comes to them, or all at once as Shift+Tab comes from past
// the page, join the round in their places.
TEST(SphinxRowsAsTheyCome, TabAndShiftTabGoRoundTheSameStops) {
    for (const bool backFirst : {false, true}) {
        // Each direction gets its own window, since the first round makes every row and would
        // leave nothing to test for the other.
        Window window;
        window.read(manySphinxes());
        window.showPage();
        ASSERT_LT(window.form->sphinxPage().rowsMade(), 10u) << "the rows in view";
        const std::string where = backFirst ? "Shift+Tab first" : "Tab first";
        const std::vector<QWidget*> round =
            expectSameRoundBothWays(window.control<QWidget>("OpenFileButton"), where, backFirst);
        EXPECT_EQ(window.form->sphinxPage().rowsMade(), 43u) << where;
        // An answered sphinx's row has no memos.
        for (const auto& memo : window.form->runTime().SphinxAnswerMemos) {
            if (!memo) continue;
            EXPECT_NE(std::find(round.begin(), round.end(), memo), round.end())
                << where << ": " << memo->objectName().toStdString();
        }
    }
}

TEST(SphinxRowsAsTheyCome, TheRestComeWhileTheProgramWaitsOnceThePageIsShown) {
    Window window;
    window.read(manySphinxes());
    const std::size_t atRead = window.form->sphinxPage().rowsMade();
    // The page is not shown yet, so a pass through the event loop must not make more rows.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.form->sphinxPage().rowsMade(), atRead) << "nothing while the page was never shown";
    window.showPage();
    // Limits the wait to ten seconds, so that rows which never come fail the check below instead
    // of hanging the test.
    QElapsedTimer waited;
    waited.start();
    while (window.form->sphinxPage().rowsMade() < 43 && !waited.hasExpired(10000)) QCoreApplication::processEvents();
    EXPECT_EQ(window.form->sphinxPage().rowsMade(), 43u);
    EXPECT_EQ(window.box().widget()->size(), window.cover());
}

}  // namespace
}  // namespace z2
