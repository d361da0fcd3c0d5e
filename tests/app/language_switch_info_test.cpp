/*
 * Loads generated saves through the form and checks the win and loss hints when a language button
 * is clicked. The tests set condition fields in a sample save, open it from a temporary file and
 * read the hints off two picture controls. The tests of the loss hint and of the failing victory
 * hint then alter the loaded image in memory, which tells a hint translated from its own words
 * apart from one rebuilt from the save. The remaining test reopens the same file after the switch
 * and compares the two results.
 */
#include "file_fixture.h"

#include "platform/hints.h"
#include "savegame/records.h"
#include "tests/fixtures/sample_save.h"

#include <QToolButton>

#include <functional>
#include <memory>

namespace z2 {
namespace {

using fixtures::sampleSave;

// The Info page's condition hints of a loaded save across language switches.
class LanguageOfTheConditions : public FileTest {
protected:
    // German groups thousands with a dot, the system's separator for the
    // reader and the switch alike.
    LanguageOfTheConditions() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        start(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~LanguageOfTheConditions() override { QLocale::setDefault(previousLocale); }

    void openSave(const SaveBuilder& save) {
        // The file is kept in a member because a test may open the same path again after a switch;
        // the next call replaces it.
        file = std::make_unique<TempFile>(save.build());
        open(file->path());
        ASSERT_TRUE(prompter.errors().isEmpty()) << prompter.errors().join("\n").toStdString();
    }
    void choose(const char* languageButton) { control<QToolButton>(languageButton).click(); }
    QString victory() { return hint(control<QObject>("WinConditionImage")); }
    QString loss() { return hint(control<QObject>("LooseConditionImage")); }

    // Initialised before the constructor body runs, so it holds the default locale from before the
    // change to German, and the destructor can restore it.
    const QLocale previousLocale;
    std::unique_ptr<TempFile> file;
};

struct LossCase {
    const char* condition;
    std::function<void(SaveBuilder&)> set;
    const char* english;
    const char* russian;
};

TEST_F(LanguageOfTheConditions, TheLossHintExchangesItsWordsAndKeepsWhatTheSaveNamed) {
    // The limit of 45 days splits into months of 28 and weeks of 7: one full month leaves 17, two
    // full weeks leave 3, hence Month 2 Week 3 Day 3. Kind 9 reads the same as kind 0.
    const LossCase cases[] = {
        {"time limit", [](SaveBuilder& s) { s.set(LossCondition, 3).set(LossConditionParam, 45); },
         "Fail to win by the end of Month 2 Week 3 Day 3", "Не успеть до конца Месяца 2 Недели 3 Дня 3"},
        {"castle", [](SaveBuilder& s) { s.set(LossCondition, 1).set(LossConditionParam, 9).set(LossConditionY, 11); },
         "Lose the Castle 'Kiev'", "Потерять Город 'Kiev'"},
        {"hero", [](SaveBuilder& s) { s.set(LossCondition, 2).set(LossConditionParam, 7); }, "Lose the Hero 'Thundax'",
         "Потерять Героя 'Thundax'"},
        {"all", [](SaveBuilder& s) { s.set(LossCondition, 0); }, "Lose all your Heroes and Castles",
         "Потерять всех своих Героев, все Города и Замки"},
        {"unknown kind", [](SaveBuilder& s) { s.set(LossCondition, 9); }, "Lose all your Heroes and Castles",
         "Потерять всех своих Героев, все Города и Замки"},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.condition);
        // A fresh sample for each case keeps the fields set by one case out of the next.
        SaveBuilder save = sampleSave();
        c.set(save);
        openSave(save);
        ASSERT_EQ(loss(), QString::fromUtf8(c.english));
        // A hint built anew from the save would now name another day, hero or castle.
        state.Game.image.set(LossConditionParam, std::uint16_t{1});
        choose("RussianLanguageButton");
        EXPECT_EQ(loss(), QString::fromUtf8(c.russian));
        choose("EnglishLanguageButton");
        EXPECT_EQ(loss(), QString::fromUtf8(c.english));
    }
}

TEST_F(LanguageOfTheConditions, TheVictoryHintIsTheOneTheReaderBuildsInTheNewLanguage) {
    const std::pair<const char*, std::function<void(SaveBuilder&)>> cases[] = {
        {"defeat all", [](SaveBuilder& s) { s.set(WinCondition, 0); }},
        {"castle", [](SaveBuilder& s) { s.set(WinCondition, 1).set(WinConditionParam, 9).set(WinConditionY, 11); }},
        {"hero", [](SaveBuilder& s) { s.set(WinCondition, 2).set(WinConditionParam, 7).set(WinAlsoNormal, 1); }},
        {"artifact", [](SaveBuilder& s) { s.set(WinCondition, 3).set(WinConditionParam, 87); }},
        {"alliances", [](SaveBuilder& s) { s.set(WinCondition, 4).set(WinConditionParam, 1); }},
        {"gold", [](SaveBuilder& s) { s.set(WinCondition, 5).set(WinConditionParam, 1500).set(WinAlsoNormal, 1); }},
    };
    for (const auto& [condition, set] : cases) {
        SCOPED_TRACE(condition);
        SaveBuilder save = sampleSave();
        set(save);
        // The gold case uses 1500, long enough to be grouped, so the separator chosen by the
        // reader and by the switch must agree.
        openSave(save);
        const QString english = victory();
        choose("RussianLanguageButton");
        const QString switched = victory();
        // Without this check the comparison below could pass for a switch that left the hint in
        // English.
        EXPECT_NE(switched, english);
        open(file->path());
        EXPECT_EQ(switched, victory()) << "read in Russian";
        choose("EnglishLanguageButton");
        EXPECT_EQ(victory(), english);
    }
}

TEST_F(LanguageOfTheConditions, AVictoryHintThatCannotBeBuiltStopsTheSwitchWithAnError) {
    openSave(sampleSave().set(WinCondition, 2).set(WinConditionParam, 7));
    const QString english = victory();
    // Set after loading, so the open succeeds with hero 7 and the bad value is first met when the
    // switch rebuilds the victory hint.
    state.Game.image.set(WinConditionParam, std::uint16_t{54});
    choose("RussianLanguageButton");
    EXPECT_EQ(prompter.errors().size(), 1);
    EXPECT_EQ(loss(), QString::fromUtf8("Потерять всех своих Героев, все Города и Замки")) << "switched before the victory hint";
    EXPECT_EQ(victory(), english);
    // A completed switch ends with edits enabled, so false here shows that the error cut it short.
    EXPECT_FALSE(state.EditsEnabled);
}

}  // namespace
}  // namespace z2
