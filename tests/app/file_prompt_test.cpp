/*
 * Runs the same two tests for five user commands that leave or replace the loaded file. One test
 * goes through the modified flags, with saving free and blocked, to see when the save question
 * appears; the other goes through the answers to see what is written and whether the command
 * continues. Both loop over a table within one window, so reopen() must reset the state before
 * each row and counts are taken as differences. give() issues the command and wentOn() tells
 * whether it was carried out.
 */
#include "file_fixture.h"

#include <optional>

namespace z2 {
namespace {

// The commands that leave or replace the loaded file, as the user gives them.
enum class UserCommand { Open, Close, CloseWindow, Exit, Drop };

const char* nameOf(UserCommand command) {
    switch (command) {
    case UserCommand::Open: return "Open";
    case UserCommand::Close: return "Close";
    case UserCommand::CloseWindow: return "CloseWindow";
    case UserCommand::Exit: return "Exit";
    case UserCommand::Drop: return "Drop";
    }
    // Reached only by a value outside the enumerators; the names become part of the test names.
    return "";
}

class SavePrompt : public FileTest, public ::testing::WithParamInterface<UserCommand> {
protected:
    SavePrompt() {
        start();
        other.emplace(SaveBuilder(SaveFileKind::BaseSingle).build(), ".gm1");
    }

    // A fresh read of the loaded file: no flag set, saving not blocked.
    void reopen() {
        // An earlier row may have installed failingWrite, and the stream is shared by all rows, so
        // the real write is put back first.
        state.SaveStream.setWriteFunction(::pwrite);
        // Straight through the open step, so flags left pending by the row before raise no
        // question here.
        open(loaded.path());
        ASSERT_EQ(form->LastFileName().text(), QString::fromStdString(loaded.path()));
    }

    // Gives the command; `goesOn` scripts what it needs after the prompt.
    void give(bool goesOn) {
        // Only Open needs scripting, since it alone shows a dialog after the prompt. Scripting it
        // when the command is expected to stop would leave an unused entry and fail the
        // scriptUsedUp check.
        switch (GetParam()) {
        case UserCommand::Open:
            if (goesOn) prompter.chooseFile("");  // the dialog, cancelled
            control<QToolButton>("OpenFileButton").click();
            break;
        case UserCommand::Close: control<QAction>("CloseMenu").trigger(); break;
        case UserCommand::CloseWindow: form->close(); break;
        case UserCommand::Exit: control<QAction>("ExitMenu").trigger(); break;
        case UserCommand::Drop: drop(other->path()); break;
        }
    }

    bool wentOn() {
        // Each command shows its success differently: Open by reaching the dialog, Drop by the new
        // file's name, the others by a closed stream. For Open at least one prompt must have been
        // made, because back() needs a non-empty list.
        switch (GetParam()) {
        case UserCommand::Open: return prompter.prompts().back().what == ScriptedPrompter::What::OpenFile;
        case UserCommand::Drop: return form->OpenDialog().FileName.text() == QString::fromStdString(other->path());
        default: return !state.SaveStream.isOpen();
        }
    }

    // Read from disk and not from the loaded image, which already holds the edited day.
    std::uint16_t dayInFile() { return ByteBuffer(loaded.read()).get(DateDay); }

    TempFile loaded{SaveBuilder().build()};
    std::optional<TempFile> other;
};

struct FlagRow {
    const char* name;
    // A pointer to member, so one loop can set a different flag of state.Modified for each row.
    bool ModifiedFlags::*flag;  // nullptr: no flag set
    bool askedWhileFree;
    bool openAsksWhileBlocked;
    bool othersAskWhileBlocked;
};

// While saving is blocked, just the last two rows still make a command ask, and that command is
// Open.
const FlagRow FlagTable[] = {
    {"none", nullptr, false, false, false},
    {"HeroChanged", &ModifiedFlags::HeroChanged, true, false, false},
    {"CastleChanged", &ModifiedFlags::CastleChanged, true, false, false},
    {"ResourcesChanged", &ModifiedFlags::ResourcesChanged, true, false, false},
    {"CheaterChanged", &ModifiedFlags::CheaterChanged, true, false, false},
    {"DateChanged", &ModifiedFlags::DateChanged, true, false, false},
    {"PersonalityChanged", &ModifiedFlags::PersonalityChanged, true, false, false},
    {"UltimateArtifactChanged", &ModifiedFlags::UltimateArtifactChanged, true, true, false},
    {"MapChanged", &ModifiedFlags::MapChanged, true, true, false},
};

TEST_P(SavePrompt, IsAskedByTheFlagsAndTheBlockOnSaving) {
    for (const FlagRow& row : FlagTable) {
        for (bool blocked : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (blocked ? ", saving blocked" : ""));
            reopen();
            if (row.flag) state.Modified.*row.flag = true;
            state.SaveBlocked = blocked;
            // For MapChanged with saving blocked, Open expects one question and is stopped by
            // Cancel, while Drop expects none and opens the other file.
            const bool expected = !blocked                             ? row.askedWhileFree
                                  : GetParam() == UserCommand::Open ? row.openAsksWhileBlocked
                                                                       : row.othersAskWhileBlocked;
            // Cancel stops the command, so a question that was expected also shows in wentOn()
            // being false.
            if (expected) prompter.answer(Answer::Cancel);
            const auto asked = prompter.questions().size();
            give(!expected);
            EXPECT_EQ(prompter.questions().size() - asked, expected ? 1 : 0);
            EXPECT_EQ(wentOn(), !expected);
        }
    }
    EXPECT_TRUE(prompter.scriptUsedUp());
}

struct AnswerRow {
    const char* name;
    Answer answer;
    bool writeFails;
    bool saved;
    bool goesOn;
};

const AnswerRow AnswerTable[] = {
    {"Yes", Answer::Yes, false, true, true},
    {"No", Answer::No, false, false, true},
    {"Cancel", Answer::Cancel, false, false, false},
    // A save that fails stops the command, as Cancel does.
    {"Yes, write fails", Answer::Yes, true, false, false},
};

TEST_P(SavePrompt, EachAnswerDoesWhatItSays) {
    // Raised before each edit, so no row writes a day the file already has. Yes saves 41; the
    // later rows edit 42, 43 and 44, and the file must stay at 41.
    std::uint16_t day = 40;
    for (const AnswerRow& row : AnswerTable) {
        SCOPED_TRACE(row.name);
        reopen();
        const std::uint16_t dayBefore = dayInFile();
        editDate(++day);
        // After reopen(), which would otherwise put the real write function back.
        if (row.writeFails) state.SaveStream.setWriteFunction(failingWrite);
        prompter.answer(row.answer);
        const auto errors = prompter.errors().size();

        give(row.goesOn);

        EXPECT_EQ(prompter.questions().back(), "Сохранить изменения?");
        EXPECT_EQ(dayInFile(), row.saved ? day : dayBefore);
        EXPECT_EQ(wentOn(), row.goesOn);
        EXPECT_EQ(prompter.errors().size() - errors, row.writeFails ? 1 : 0);
        // A stopped command must lose nothing: both the edit and the open file remain for another
        // try.
        if (!row.goesOn) {
            EXPECT_TRUE(state.Modified.DateChanged) << "the edit is still pending";
            EXPECT_TRUE(state.SaveStream.isOpen());
        }
    }
    EXPECT_TRUE(prompter.scriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(Commands, SavePrompt,
                         ::testing::Values(UserCommand::Open, UserCommand::Close, UserCommand::CloseWindow,
                                           UserCommand::Exit, UserCommand::Drop),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace z2
