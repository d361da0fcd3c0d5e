/*
 * Checks the conversion of pipe-separated file filters to Qt's form, and a prompter that replaces
 * the user with a script. Replies are queued first with answer and chooseFile, then used up by the
 * asking calls, while the prompts are logged for inspection.
 */
#include "platform/prompter.h"
#include "platform/scripted_prompter.h"

#include <gtest/gtest.h>

namespace z2 {
namespace {

TEST(Prompter, TurnsPipeFiltersIntoDialogFilters) {
    // Labels and patterns alternate between the pipes, so "Orlimund|*.gx1" gives "Orlimund
    // (*.gx1)"; semicolons between patterns become spaces.
    EXPECT_EQ(nameFiltersOf("All saves|*.gm1;*.gmc;*.gx1;*.gxc|Orlimund|*.gx1"),
              (QStringList{"All saves (*.gm1 *.gmc *.gx1 *.gxc)", "Orlimund (*.gx1)"}));
    EXPECT_TRUE(nameFiltersOf("").isEmpty());
}

TEST(ScriptedPrompter, AnswersFromItsScriptAndRecordsEveryPrompt) {
    ScriptedPrompter prompter;
    prompter.answer(Answer::No);
    prompter.answer(Answer::Cancel);
    prompter.chooseFile("/saves/a.gx1");

    EXPECT_EQ(prompter.askYesNoCancel("Save changes?"), Answer::No);
    prompter.showError("Broken");
    EXPECT_EQ(prompter.askYesNoCancel("Again?"), Answer::Cancel);
    EXPECT_EQ(prompter.chooseOpenFile({"Saves|*.gx1", "/saves", true}), "/saves/a.gx1");
    prompter.showInformation("Done");

    EXPECT_EQ(prompter.questions(), (QStringList{"Save changes?", "Again?"}));
    EXPECT_EQ(prompter.errors(), QStringList{"Broken"});
    EXPECT_EQ(prompter.notices(), QStringList{"Done"});
    // Questions, messages and file choices share one log in call order, so index 3 is the file
    // choice, after question, error and question.
    ASSERT_EQ(prompter.prompts().size(), 5u);
    EXPECT_EQ(prompter.prompts()[3].request.initialFolder, "/saves");
    EXPECT_TRUE(prompter.scriptUsedUp());
}

TEST(ScriptedPrompter, AQuestionWithoutAnswerFailsInsteadOfWaiting) {
    QStringList failures;
    // With a handler given, an unscripted question returns Cancel or an empty path.
    ScriptedPrompter prompter([&](const QString& message) { failures << message; });

    EXPECT_EQ(prompter.askYesNoCancel("Save changes?"), Answer::Cancel);
    EXPECT_EQ(prompter.chooseOpenFile({}), QString());
    EXPECT_EQ(failures.size(), 2);
}

TEST(ScriptedPrompterDeathTest, AbortsByDefaultOnAnUnscriptedQuestion) {
    EXPECT_DEATH(ScriptedPrompter().askYesNoCancel("Save changes?"), "no scripted answer");
}

}  // namespace
}  // namespace z2
