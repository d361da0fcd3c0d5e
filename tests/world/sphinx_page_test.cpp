// The sphinx page on the real main window: its rows, their language and the
// mouse wheel.
#include "tests/world/map_page_fixture.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "platform/utf8_text.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/records.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace z2 {
namespace {

using fixtures::SphinxEntry;

// Rows are 96 pixels apart and the first starts at 5, so rows 0, 1 and 2 begin at 5, 101 and 197.
constexpr int RowTop(int n) { return 5 + 96 * n; }

// The page makes its controls at run time, one row for each sphinx on the map, and lists them in
// the form's runTime(). The helpers find them there by name prefix and by place in the row, so
// these tests depend on the layout as well as on the texts. The base class has already opened a
// save with three sphinxes.
class SphinxPage : public MapPageTest {
protected:
    QLabel& label(const QString& name) { return form->components().get<QLabel>(name); }
    QPlainTextEdit& memo(const QString& name) { return form->components().get<QPlainTextEdit>(name); }
    QString coordinatesOfRow(int n) {
        // The label is found by its place, 48 pixels below the row's top, because a row number
        // alone does not give its name. Row 1 is searched at y = 101 + 48 = 149. An empty string
        // means the row has no such label.
        for (const QLabel* shown : form->runTime().SphinxLabels)
            if (shown->objectName().startsWith("ShpinxCoordinats") && shown->y() == RowTop(n) + 48)
                return shown->text();
        return {};
    }
    // The reward pictures of a row by their place, and the amount under each.
    std::vector<std::pair<QPoint, QString>> rewardsOfRow(int n) {
        std::vector<std::pair<QPoint, QString>> rewards;
        for (const QLabel* image : form->runTime().SphinxRewardImages) {
            // The band includes its top and excludes the next row's top, so a second line of
            // pictures 44 pixels lower still counts as this row. The name test leaves out the
            // artifact picture, which shares the list.
            const bool inRow = image->y() >= RowTop(n) && image->y() < RowTop(n + 1);
            if (!image->objectName().startsWith("SphinxPageResImage") || !inRow) continue;
            QString amount;
            for (const QLabel* quantity : form->runTime().SphinxLabels) {
                // No link between a picture and its amount is used. They are matched by layout:
                // the label starts 32 pixels below the picture and has the same horizontal centre.
                // Without a match the amount stays empty and the comparison fails.
                const bool centredBelow = quantity->y() == image->y() + 32 &&
                                          quantity->geometry().center().x() == image->geometry().center().x();
                if (centredBelow) amount = quantity->text();
            }
            rewards.emplace_back(image->pos(), amount);
        }
        return rewards;
    }
    static bool fits(const QLabel& shown) {
        // Measures the text in the label's own font, so a text that would be cut off fails here.
        return shown.fontMetrics().horizontalAdvance(shown.text()) <= shown.contentsRect().width();
    }
    void wheel(QWidget& over, int angle) {
        // Qt gives wheel angles in eighths of a degree, and 120 is one notch of a usual mouse. A
        // negative angle scrolls down.
        QWheelEvent event(QPointF(5, 5), over.mapToGlobal(QPointF(5, 5)), {}, {0, angle}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&over, &event);
    }
};

TEST_F(SphinxPage, AnAnsweredSphinxShowsItsPlaceAndAbandonedOnly) {
    EXPECT_TRUE(tabShown("SphinxInfoTab"));
    EXPECT_TRUE(state.SphinxFound);
    EXPECT_EQ(coordinatesOfRow(0), "(20,5)");
    const QLabel& abandoned = label("ShpinxAbandoned1");
    EXPECT_EQ(abandoned.text(), "Abandoned");
    EXPECT_EQ(abandoned.pos(), QPoint(115, RowTop(0) + 22));
    EXPECT_TRUE(abandoned.font().bold());
    EXPECT_EQ(abandoned.font().pointSize(), 12);

    const RunTimeControls& rt = form->runTime();
    // The memo lists have a slot for each row, and the answered sphinx leaves a null in its slot.
    // This keeps index and row number equal.
    ASSERT_EQ(rt.SphinxRiddleMemos.size(), 3u);
    EXPECT_EQ(rt.SphinxRiddleMemos[0], nullptr) << "the answered sphinx has no memos";
    EXPECT_EQ(rt.SphinxAnswerMemos[0], nullptr);
    EXPECT_EQ(rt.SphinxRiddleMemos[1]->objectName(), "ShpinxRiddleText1");
    EXPECT_EQ(rt.SphinxAnswerMemos[1]->objectName(), "ShpinxRiddleAnswersText1");

    EXPECT_TRUE(fits(abandoned));
    // The label reference was taken before the switch, so this also shows that the text changes in
    // place and the row is not rebuilt.
    toRussian();
    EXPECT_EQ(abandoned.text(), "Уже посещен");
    EXPECT_TRUE(fits(abandoned)) << "in both languages";
}

TEST_F(SphinxPage, AWaitingSphinxShowsRiddleAnswersAndRewardInItsColumns) {
    // Tile 1000 splits into 13 * 72 + 64, which is column 64 in row 13.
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
    EXPECT_TRUE(artifact.objectName().startsWith("SphinxPageUltArtImage"));
    EXPECT_EQ(artifact.geometry(), QRect(329, RowTop(1) + 5, 26, 28));
    // The middle argument picks the language: 1 is English here and 0 is Russian after the switch
    // below.
    EXPECT_EQ(hint(artifact), fromUtf8(text(ArtifactHints, 1, 5)));
    EXPECT_TRUE(showsHint(artifact));
    // Only rewards that are not zero take a place, 42 pixels apart. The artifact holds the first
    // place at 329, so wood moves to 371 and gold to 413.
    const std::vector<std::pair<QPoint, QString>> wood_gold{{{371, RowTop(1)}, "10"}, {{413, RowTop(1)}, "25000"}};
    EXPECT_EQ(rewardsOfRow(1), wood_gold);
    for (const QLabel* shown : form->runTime().SphinxLabels) EXPECT_TRUE(fits(*shown)) << shown->text().toStdString();

    toRussian();
    EXPECT_EQ(hint(artifact), fromUtf8(text(ArtifactHints, 0, 5)));
}

TEST_F(SphinxPage, SevenResourcesTakeTwoLinesAndLongTextsShowWhole) {
    const std::vector<std::pair<QPoint, QString>> seven{
        {{329, RowTop(2)}, "1"},      {{371, RowTop(2)}, "2"},      {{413, RowTop(2)}, "3"},
        {{455, RowTop(2)}, "4"},      {{329, RowTop(2) + 44}, "5"}, {{371, RowTop(2) + 44}, "6"},
        {{413, RowTop(2) + 44}, "7"}};
    EXPECT_EQ(rewardsOfRow(2), seven);
    EXPECT_EQ(memo("ShpinxRiddleAnswersText2").toPlainText(), "Thirteenchars\nThirteen more");
    EXPECT_EQ(memo("ShpinxRiddleText2").toPlainText().size(), 500);
    // Equal cache keys mean that the labels share one pixmap, which is stricter than two pictures
    // that look alike.
    EXPECT_EQ(label("SphinxImage6").pixmap().cacheKey(), label("SphinxImage").pixmap().cacheKey())
        << "each later sphinx shows the first one's picture";
}

TEST_F(SphinxPage, AShortEntryShowsWhatItHolds) {
    SaveBuilder b = fixtures::sampleSave();
    std::vector<std::uint8_t> entry = fixtures::sphinxEntryBytes(
        {.rewards = {0, 0, 0, 0, 0, 0, -250}, .answers = {"yes"}, .riddle = "A riddle that the entry cuts"});
    // Cuts the entry eight bytes into the riddle, which leaves "A riddle" with no terminator after
    // it. The page must stop at the entry's end.
    entry.resize(sphinx::SphinxRiddleText.offset + 8);
    b.sphinx(7, 7, entry);
    read(b);
    EXPECT_EQ(memo("ShpinxRiddleText0").toPlainText(), "A riddle");
    EXPECT_EQ(memo("ShpinxRiddleAnswersText0").toPlainText(), "yes");
    // The six zero rewards take no place, so the seventh moves to the first one, and its negative
    // amount keeps the sign.
    EXPECT_EQ(rewardsOfRow(0), (std::vector<std::pair<QPoint, QString>>{{{329, RowTop(0)}, "-250"}}));
}

TEST_F(SphinxPage, ASphinxThatNamesNoEntryStopsTheReadAndBlocksSaving) {
    SaveBuilder b = fixtures::sampleSave();
    // The tile says there is a sphinx but its reference, 0, leads to no entry. Opening reports one
    // error, makes no rows and blocks saving.
    b.sphinxReference(7, 7, 0);
    file.emplace(b.build());
    open(file->path());
    EXPECT_EQ(prompter.errors().size(), 1);
    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_TRUE(form->runTime().SphinxLabels.empty());
}

TEST_F(SphinxPage, AMapWithoutSphinxesHidesTheTabAndTheNextFileShowsItAgain) {
    read(fixtures::sampleSave());
    EXPECT_FALSE(tabShown("SphinxInfoTab"));
    EXPECT_FALSE(state.SphinxFound);
    EXPECT_TRUE(form->runTime().SphinxLabels.empty());
    // The controls of the file opened in SetUp must be gone by name too, or the next file's rows
    // would meet controls with the same names.
    EXPECT_EQ(form->components().find("ShpinxRiddleText1"), nullptr);

    read(fixtures::mapSave());
    EXPECT_TRUE(tabShown("SphinxInfoTab"));
    EXPECT_EQ(form->runTime().SphinxRiddleMemos.size(), 3u);
}

TEST_F(SphinxPage, TheWheelScrollsTenPixelsAStep) {
    SaveBuilder b = fixtures::mapSave();
    // Six more sphinxes join the three of the fixture. Nine rows of 96 pixels are 864 pixels high,
    // enough to make the box scroll.
    for (std::size_t x = 0; x < 6; ++x) b.sphinx(x, 60, SphinxEntry{});
    read(b);
    form->show();
    auto& pages = control<QTabWidget>("PageControl");
    showTab(pages, control<QWidget>("SphinxInfoTab"));
    auto& box = control<QScrollArea>("SphinxContainer");
    QScrollBar& bar = *box.verticalScrollBar();
    // The steps below reach 30, so the range has to go further, or its end would hide a wrong step
    // size.
    ASSERT_GT(bar.maximum(), 30) << "the rows are taller than the box";

    wheel(*box.viewport(), -120);
    EXPECT_EQ(bar.value(), 10);
    // An angle of -240 is two steps, so the bar moves from 10 to 30. The next event asks for five
    // steps back, 50 pixels, and stops at 0.
    wheel(*box.viewport(), -240);
    EXPECT_EQ(bar.value(), 30);
    wheel(*box.viewport(), 120 * 5);
    EXPECT_EQ(bar.value(), 0) << "the box's range limits it";

    auto& statistics = control<QScrollArea>("ScrollBox1");
    wheel(*statistics.viewport(), -120);
    EXPECT_EQ(statistics.verticalScrollBar()->value(), 0) << "nothing to scroll: the box keeps its range";
}

}  // namespace
}  // namespace z2
