/*
 * Fills the Info page from sample saves with single values changed, and checks the fields,
 * condition pictures, hints and scroll bar it shows. Most tests go through read(), which resets
 * the window and then fills every page. StoppedFills calls load() and Fill() separately, so that
 * it can catch the exception from a value outside its table and compare the half-filled page with
 * a list kept in display order. The last test covers the way back, first through ResetOnClose()
 * and then through the fuller PrepareForm().
 */
#include "info_fixture.h"

#include "platform/hints.h"
#include "savegame/errors.h"
#include "savegame/layout.h"
#include "savegame/records.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <functional>
#include <string_view>
#include <vector>

namespace z2 {
namespace {

using fixtures::SaveBuilder;
using fixtures::sampleSave;

TEST_F(InfoPageTest, ShowsTheSaveInItsFieldsAndTitle) {
    read(sampleSave());
    EXPECT_EQ(form->windowTitle(), "Zorvak II Save Editor 2.8.6 [islands.gx1]");
    EXPECT_EQ(field("MapPath"), SavePath);
    EXPECT_EQ(field("GameNameLabel"), "Sample Islands");
    EXPECT_EQ(field("GameTypeLabel"), "Orlimund");
    EXPECT_EQ(field("MapSize"), "Medium");
    EXPECT_EQ(field("GameHard"), "Expert");
    EXPECT_EQ(field("MapHard"), "Hard");
    EXPECT_EQ(field("RatingValue"), "160%");
    EXPECT_EQ(control<QLabel>("NumberOfTeamsLabel").text(), "3");
    EXPECT_EQ(control<QPlainTextEdit>("DescriptionBox").toPlainText(), "Three kingdoms share a ring of islands.");
    EXPECT_FALSE(control<QCheckBox>("CheaterBox").isChecked());
}

TEST_F(InfoPageTest, RatesGameAndMapDifficulty) {
    const struct {
        std::uint8_t game, map;
        const char* rating;
    } cases[] = {{2, 3, "180%"}, {0, 0, "50%"}, {4, 1, "160%"}};
    for (const auto& c : cases) {
        // Each case is read into the same window, so a rating left over from the case before would
        // be caught.
        read(sampleSave().set(GameDifficulty, c.game).set(MapDifficulty, c.map));
        EXPECT_EQ(field("RatingValue"), c.rating) << int(c.game) << " on " << int(c.map);
    }
}

TEST_F(InfoPageTest, ConditionPicturesCarryTheirHints) {
    read(sampleSave().set(WinCondition, 3).set(WinConditionParam, 87).set(LossCondition, 3).set(LossConditionParam, 45));
    auto& victory = control<QLabel>("WinConditionImage");
    auto& loss = control<QLabel>("LooseConditionImage");
    EXPECT_FALSE(victory.pixmap().isNull());
    EXPECT_FALSE(loss.pixmap().isNull());
    EXPECT_TRUE(showsHint(victory));
    EXPECT_TRUE(showsHint(loss));
    EXPECT_TRUE(hint(victory).contains("'Spell Scroll'")) << hint(victory).toStdString();
    // With months of 28 days, day 45 is 17 days into month 2; two full weeks take 14 of them,
    // which leaves day 3 of week 3.
    EXPECT_EQ(hint(loss), "Fail to win by the end of Month 2 Week 3 Day 3");
}

// These kinds have no picture but are not an error: the read runs to its end, unlike with the
// values in the stopped fills below.
TEST_F(InfoPageTest, AKindBeyondItsPictureListShowsNoPicture) {
    read(sampleSave().set(WinCondition, 6).set(LossCondition, 4));
    EXPECT_TRUE(control<QLabel>("WinConditionImage").pixmap().isNull());
    EXPECT_TRUE(control<QLabel>("LooseConditionImage").pixmap().isNull());
}

TEST_F(InfoPageTest, GoldIsGroupedWithTheSystemsSeparator) {
    // A default-constructed QLocale copies the current default, which is put back right after the
    // read. The hint is built during the read and keeps the German separator. The parameter counts
    // thousands, so 150 shows as 150.000.
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    read(sampleSave().set(WinCondition, 5).set(WinConditionParam, 150));
    QLocale::setDefault(system);
    EXPECT_TRUE(hint(control<QLabel>("WinConditionImage")).contains("150.000 of gold"))
        << hint(control<QLabel>("WinConditionImage")).toStdString();
}

TEST_F(InfoPageTest, OnlyADescriptionAbove167CharactersGetsAScrollBar) {
    auto& description = control<QPlainTextEdit>("DescriptionBox");
    // The two lengths lie on either side of the limit: 167 leaves the bar off and 168 turns it on.
    // The longer one comes last, so the reset below has a bar to remove.
    for (const std::size_t length : {167u, 168u}) {
        read(sampleSave().text(MapDescriptionText, std::string(length, 'd')));
        EXPECT_EQ(description.verticalScrollBarPolicy(), length > 167 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff)
            << length;
    }
    form->PrepareForm();
    EXPECT_EQ(description.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// One value of the Info page as the window shows it, in the order the fill
// shows them, with what the fill of the sample save and the reset before it show.
struct ShownValue {
    const char* what;
    // Called at each comparison, so it gives what the window shows at that moment.
    std::function<QString()> read;
    QString filled;
    QString reset;
};

// A save whose fill stops at a value outside its table.
struct StoppedFill {
    const char* broken;
    SaveBuilder save;
    // Must equal the `what` of one entry in fillOrder(); that entry and those after it are
    // expected to show their reset values.
    const char* firstNotShown;
    const char* teams = "3";  // what the fill shows as the number of teams
};

class StoppedFills : public InfoPageTest {
protected:
    // Turns the presence of a picture into text, so that it compares like the other values.
    QString picture(const char* name) { return control<QLabel>(name).pixmap().isNull() ? "" : "picture"; }
    QString hintOf(const char* name) { return hint(control<QObject>(name)); }

    // The order of the entries is what the test relies on: it must be the order in which Fill()
    // sets the values. The number of teams is a parameter because a bad count is still shown
    // before the fill stops.
    std::vector<ShownValue> fillOrder(const char* teams) {
        return {
            {"caption", [this] { return form->windowTitle(); }, "Zorvak II Save Editor 2.8.6 [islands.gx1]",
             "Zorvak II Save Editor 2.8.6"},
            {"path", [this] { return field("MapPath"); }, SavePath, "(None)"},
            {"size", [this] { return field("MapSize"); }, "Medium", "(None)"},
            {"title", [this] { return field("GameNameLabel"); }, "Sample Islands", "(None)"},
            {"edition", [this] { return field("GameTypeLabel"); }, "Orlimund", "(None)"},
            {"game difficulty", [this] { return field("GameHard"); }, "Expert", "(None)"},
            {"teams", [this] { return control<QLabel>("NumberOfTeamsLabel").text(); }, teams, ""},
            {"description", [this] { return control<QPlainTextEdit>("DescriptionBox").toPlainText(); },
             "Three kingdoms share a ring of islands.", ""},
            {"victory picture", [this] { return picture("WinConditionImage"); }, "picture", ""},
            {"victory hint", [this] { return hintOf("WinConditionImage"); },
             "Defeat all enemy Heroes and capture all enemy \r\nTown and Castles", ""},
            {"loss picture", [this] { return picture("LooseConditionImage"); }, "picture", ""},
            {"loss hint", [this] { return hintOf("LooseConditionImage"); }, "Lose all your Heroes and Castles", ""},
            {"map difficulty", [this] { return field("MapHard"); }, "Hard", "(None)"},
            {"rating", [this] { return field("RatingValue"); }, "160%", "(None)"},
            {"condition hints shown",
             [this] {
                 // One text stands for both hints, so it reads as shown when both are on. They are
                 // turned on last, after the rating.
                 return showsHint(control<QObject>("WinConditionImage")) && showsHint(control<QObject>("LooseConditionImage"))
                            ? "shown"
                            : "";
             },
             "shown", ""},
        };
    }
};

TEST_F(StoppedFills, AValueOutsideItsTableStopsTheFillWithTheValuesBeforeItShown) {
    // The difficulties run from 0 to 4 and the heroes from 0 to 53, so 5 and 54 are the first
    // values outside. The count of 7 is displayed like any other and stops the fill just before
    // the hints are turned on.
    const StoppedFill fills[] = {
        {"game difficulty 5", sampleSave().set(GameDifficulty, 5), "game difficulty"},
        {"map difficulty 5", sampleSave().set(MapDifficulty, 5), "map difficulty"},
        {"7 kingdoms", sampleSave().playerCount(7), "condition hints shown", "7"},
        {"hero 54 to defeat", sampleSave().set(WinCondition, 2).set(WinConditionParam, 54), "victory hint"},
        {"no castle to lose", sampleSave().set(LossCondition, 1).set(LossConditionParam, 200).set(LossConditionY, 200),
         "loss hint"},
    };
    for (const StoppedFill& fill : fills) {
        SCOPED_TRACE(fill.broken);
        // Resets the window too, so values filled by the case before cannot pass for values shown
        // by this one.
        load(fill.save);
        EXPECT_THROW(form->infoPage().Fill(SavePath), RangeError);
        bool stopped = false;
        for (const ShownValue& value : fillOrder(fill.teams)) {
            // Once set, the flag stays set. For map difficulty 5, the twelve entries from the
            // caption to the loss hint must be filled, and map difficulty, rating and the shown
            // hints must be reset. The string_view compares the characters, not the pointers.
            stopped = stopped || std::string_view(value.what) == fill.firstNotShown;
            EXPECT_EQ(value.read(), stopped ? value.reset : value.filled) << value.what;
        }
        // Without this, a misspelt name would have every entry compared with its filled value.
        EXPECT_TRUE(stopped) << "no value named " << fill.firstNotShown;
    }
}

TEST_F(InfoPageTest, TheResetsBringBackTheNoFileState) {
    // The 200 characters turn the scroll bar on, so there is something for the reset to undo.
    read(sampleSave().set(WinCondition, 5).set(WinConditionParam, 1).text(MapDescriptionText, std::string(200, 'x')));
    control<QCheckBox>("CheaterBox").setChecked(true);
    form->infoPage().ResetOnClose();
    for (const char* name : {"MapPath", "GameNameLabel", "GameTypeLabel", "MapSize", "GameHard", "MapHard",
                             "RatingValue", "DaysSpentValue"})
        EXPECT_EQ(field(name), "(None)") << name;
    EXPECT_TRUE(control<QLabel>("NumberOfTeamsLabel").text().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>("DescriptionBox").toPlainText().isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>("DescriptionBox").verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (const char* name : {"WinConditionImage", "LooseConditionImage", "HumanTeamImage"}) {
        EXPECT_TRUE(control<QLabel>(name).pixmap().isNull()) << name;
        EXPECT_FALSE(showsHint(control<QObject>(name))) << name;
    }
    EXPECT_TRUE(control<QCheckBox>("CheaterBox").isChecked()) << "closing keeps the check mark";
    EXPECT_FALSE(control<QCheckBox>("CheaterBox").isEnabled());

    // Goes further than the reset on closing: the check mark, which that one kept, is cleared
    // here.
    form->PrepareForm();
    EXPECT_FALSE(control<QCheckBox>("CheaterBox").isChecked());
    EXPECT_TRUE(hint(control<QObject>("WinConditionImage")).isEmpty());
    EXPECT_TRUE(control<QToolButton>("ResColorButton").icon().isNull());
}

}  // namespace
}  // namespace z2
