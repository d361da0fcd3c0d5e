/*
 * Opens saves from disk through the main window, makes edits, saves, and compares the bytes at the
 * path with what should be there. The flags in state.Modified say which edits still wait to be
 * written: a save that succeeds clears them, while a failed or refused one leaves them set. Two
 * tables of functions play the part of another program touching the file between open and save,
 * one changing its content and one its metadata. The loops over them share one window and one
 * prompter, so each round lets go of its file before the next opens another.
 */
#include "file_fixture.h"

#include "platform/last_error.h"
#include "tests/fixtures/sample_save.h"

#include <QCheckBox>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace z2 {
namespace {

// The constructor starts the window, so test bodies here and in the parameterised class derived
// from it can open a file at once.
class SaveFile : public FileTest {
protected:
    SaveFile() { start(); }
};

TEST_F(SaveFile, AFailedWriteKeepsEveryEditPendingAndThePromptAsksAgain) {
    TempFile file(SaveBuilder().build());
    const Bytes before = file.read();
    open(file.path());
    editDate(12);
    // Raised by hand with no map edit behind it, so that two flags are pending and a failure that
    // dropped either one would show.
    state.Modified.MapChanged = true;
    // The replacement stays in place for the rest of the test, so the save chosen at the Close
    // prompt fails as well.
    state.SaveStream.setWriteFunction(failingWrite);

    control<QToolButton>("SaveButton").click();

    EXPECT_EQ(prompter.errors(), QStringList{systemErrorText(ENOSPC)});
    EXPECT_TRUE(saveEnabled()) << "Save can try again";
    EXPECT_TRUE(state.Modified.DateChanged);
    EXPECT_TRUE(state.Modified.MapChanged);
    EXPECT_TRUE(file.read() == before);

    // File, Close still asks; a second failure keeps the file open, No closes it.
    prompter.answer(Answer::Yes);
    control<QAction>("CloseMenu").trigger();
    EXPECT_TRUE(state.SaveStream.isOpen());
    prompter.answer(Answer::No);
    control<QAction>("CloseMenu").trigger();
    EXPECT_FALSE(state.SaveStream.isOpen());
    // One question for each Close; the failed click on Save reports an error but asks nothing.
    EXPECT_EQ(prompter.questions().size(), 2);
    EXPECT_TRUE(file.read() == before);
}

TEST_F(SaveFile, ARangeErrorWhileCommittingGoesToTheErrorHandlerAndWritesNothing) {
    TempFile file(SaveBuilder().build());
    const Bytes before = file.read();
    open(file.path());
    state.CurrentHero.set(hero::HeroId, std::uint8_t{200});  // a hero copy never loaded from a record
    // No page control was used, so the flag is raised here to make the save commit the hero with
    // its id of 200.
    state.Modified.HeroChanged = true;
    form->SetSaveButtonState(true);

    control<QToolButton>("SaveButton").click();

    // Unlike a failed write, after which Save can be tried again, an error while committing blocks
    // saving and hides the button. The edit still counts as pending.
    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_FALSE(saveShown());
    EXPECT_TRUE(state.Modified.HeroChanged);
    EXPECT_TRUE(file.read() == before);
}

// Truncates and refills the existing file, so the path keeps leading to the same file. The stream
// is a temporary that closes at the end of the statement, which puts the bytes on disk before a
// caller sets the file's times.
void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Another program's rewrite that keeps the size and sets the modification
// time `seconds` after the one the file had before.
Bytes rewrittenAtTheSameSize(const std::string& path, const Bytes& held, time_t seconds) {
    // The times must be taken before the rewrite, which sets new ones.
    struct stat before {};
    ::stat(path.c_str(), &before);
    Bytes same = held;
    // Flipping all bits changes the byte whatever its value was, so the content is sure to differ.
    // The held bytes must not be empty.
    same.back() ^= 0xFF;
    writeBytes(path, same);
    // The first entry is the access time, the second the modification time. With 0 seconds both
    // size and modification time end up as they were, to the nanosecond; the status change time
    // still moves, as utimensat cannot set it.
    const timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec + seconds, before.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    return same;
}

// What another program may do to the file while the editor holds it: each
// leaves the path with the bytes it returns (none: no file at the path).
struct ChangeElsewhere {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    std::optional<Bytes> (*change)(const std::string& path, const Bytes& held);
};

const ChangeElsewhere ChangesElsewhere[] = {
    {"deleted", [](const std::string& path, const Bytes&) -> std::optional<Bytes> {
         // Removes the name, not the data behind a handle that is still open: a write through such
         // a handle could succeed and yet reach no path.
         std::remove(path.c_str());
         return std::nullopt;
     }},
    {"renamed over", [](const std::string& path, const Bytes&) -> std::optional<Bytes> {
         const Bytes other = SaveBuilder(SaveFileKind::BaseSingle).build();
         writeBytes(path + ".new", other);
         // After the rename the path leads to a different file, while a handle opened earlier
         // still refers to the old one.
         std::rename((path + ".new").c_str(), path.c_str());
         return other;
     }},
    {"rewritten longer", [](const std::string& path, const Bytes& held) -> std::optional<Bytes> {
         Bytes longer = held;
         longer.insert(longer.end(), 300, 0x5A);
         writeBytes(path, longer);
         return longer;
     }},
    {"appended to", [](const std::string& path, const Bytes& held) -> std::optional<Bytes> {
         // Adds a single byte in place, the smallest change of size.
         std::ofstream(path, std::ios::binary | std::ios::app).put(0x5A);
         Bytes longer = held;
         longer.push_back(0x5A);
         return longer;
     }},
    {"truncated", [](const std::string& path, const Bytes& held) -> std::optional<Bytes> {
         // Needs a save of at least 300 bytes, or the end iterator would fall before the
         // beginning.
         const Bytes shorter(held.begin(), held.end() - 300);
         std::filesystem::resize_file(path, shorter.size());
         return shorter;
     }},
    {"rewritten at the same size with a newer time", [](const std::string& path, const Bytes& held) -> std::optional<Bytes> {
         return rewrittenAtTheSameSize(path, held, 2);
     }},
    {"rewritten at the same size with its time set back, as cp and touch -r do",
     [](const std::string& path, const Bytes& held) -> std::optional<Bytes> {
         return rewrittenAtTheSameSize(path, held, 0);
     }},
};

TEST_F(SaveFile, AFileChangedByAnotherProgramIsNotWrittenAndTheEditsStayPending) {
    for (const ChangeElsewhere& change : ChangesElsewhere) {
        SCOPED_TRACE(change.what);
        // The prompter keeps the errors of earlier rounds, so each round checks for one more than
        // it started with.
        const qsizetype errorsBefore = prompter.errors().size();
        TempFile file(SaveBuilder().build());
        open(file.path());
        editDate(12);
        // File times advance in ticks. A change within the tick of the previous write could carry
        // the same time, and the row that restores the modification time leaves size and that time
        // equal.
        fixtures::waitForTheFileClockToPass(file.path());
        const std::optional<Bytes> left = change.change(file.path(), file.read());

        control<QToolButton>("SaveButton").click();

        // Fatal on failure, since the next line takes the last error of the list.
        ASSERT_EQ(prompter.errors().size(), errorsBefore + 1);
        EXPECT_TRUE(prompter.errors().back().contains("изменён или удалён другой программой"));
        EXPECT_TRUE(saveEnabled());
        EXPECT_TRUE(state.Modified.DateChanged);
        if (left)
            EXPECT_TRUE(file.read() == *left);
        else
            EXPECT_FALSE(std::ifstream(file.path()).good()) << "no file made at the path";
        // The edits are still pending, so the Close menu would ask about them; releasing the
        // stream directly avoids a prompt.
        state.SaveStream.release();
    }
}

// What another program may do to the file that leaves its bytes as they are.
struct MetadataChange {
    const char* what;
    void (*change)(const std::string& path);
};

const MetadataChange MetadataChanges[] = {
    {"chmod", [](const std::string& path) {
         // Toggling the bit changes the mode whether or not the group could read the file before.
         std::filesystem::permissions(path, std::filesystem::status(path).permissions() ^ std::filesystem::perms::group_read);
     }},
    {"touch", [](const std::string& path) { ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0); }},
    {"ln", [](const std::string& path) {
         // The link count keeps the names apart: the first round sees 1 and makes ".link1", the
         // second sees 2 and makes ".link2". A repeated name would make create_hard_link throw.
         const auto name = path + ".link" + std::to_string(std::filesystem::hard_link_count(path));
         std::filesystem::create_hard_link(path, name);
     }},
};

TEST_F(SaveFile, AChangeOfOnlyTheTimesOrLinksLeavesTheFileToSaveAgainAndAgain) {
    for (const MetadataChange& change : MetadataChanges) {
        SCOPED_TRACE(change.what);
        const fixtures::TempFolder folder;  // takes the hard links with it
        const std::string path = folder.write("save.gx1", SaveBuilder().build());
        open(path);
        // A second time after a save: the file as we wrote it is what counts then.
        for (std::uint16_t day : {12, 13}) {
            editDate(day);
            fixtures::waitForTheFileClockToPass(path);
            change.change(path);

            control<QToolButton>("SaveButton").click();

            EXPECT_TRUE(prompter.errors().isEmpty()) << prompter.errors().join("; ").toStdString();
            EXPECT_FALSE(state.Modified.any());
            // The expected file is built afresh with the date alone set, so any other byte changed
            // by either save would show.
            EXPECT_TRUE(fixtures::readFile(path) == SaveBuilder().set(DateDay, day).build());
        }
        state.SaveStream.release();
    }
}

// Nothing touches the file between the two saves, so the second shows that the editor does not
// take its own write for another program's.
TEST_F(SaveFile, AnUnchangedFileSavesAgainAndAgain) {
    TempFile file(SaveBuilder().build());
    open(file.path());
    for (std::uint16_t day : {12, 13}) {
        editDate(day);
        control<QToolButton>("SaveButton").click();
        EXPECT_TRUE(prompter.errors().isEmpty());
        EXPECT_FALSE(state.Modified.any());
        EXPECT_TRUE(file.read() == SaveBuilder().set(DateDay, day).build());
    }
}

constexpr std::size_t CastleAt = 11;
constexpr std::size_t TavernHero = 30;
constexpr std::uint8_t Obelisk = 6;
constexpr std::uint8_t Visitor = 2;

// A save with players, heroes and castles, whose castle of the test breaks no
// commit rule, so that saving changes exactly what was edited.
SaveBuilder Original(SaveFileKind kind) {
    SaveBuilder b = fixtures::sampleSave(kind);
    b.castle(CastleAt).set(castle::CastleIndex, CastleAt).set(castle::BuildingBits, 0xFFFFFFFF).set(castle::GuildLevel, 2);
    // One visitor's bit is set beforehand, so that marking another must add to the byte and not
    // replace it.
    b.set(ObeliskVisitBits[Obelisk], 0x01);
    return b;
}

class SaveEveryKind : public SaveFile, public ::testing::WithParamInterface<SaveFileKind> {};

// Open, edit as the pages do, save: the whole file comes back with exactly
// the edits, in the layout of its edition.
TEST_P(SaveEveryKind, WritesExactlyTheEditsIntoTheSameFile) {
    SaveBuilder original = Original(GetParam());
    TempFile file(original.build());
    open(file.path());
    ASSERT_TRUE(prompter.errors().isEmpty());

    // The castle page: a renamed castle and a jailed hero.
    state.CurrentCastle.load(state.Game.image, CastleAt);
    state.TavernWork.load(state.Game.image);
    state.CurrentCastle.setText(castle::CastleNameText, "Newtown");
    state.TavernWork.put(TavernHero, HeroStateJailed);
    // This one flag covers both the castle's new name and the jailed hero.
    state.Modified.CastleChanged = true;
    // The puzzle command and the ultimate-artifact dialog.
    state.ObeliskVisits.markVisited(Obelisk, Visitor);
    state.Modified.MapChanged = true;
    state.UltimateArtifactWork = {20, 21, 5};
    state.Modified.UltimateArtifactChanged = true;
    // The cheat-code box.
    control<QCheckBox>("CheaterBox").setChecked(true);
    state.Modified.CheaterChanged = true;
    // Most edits above went straight into the state, so the test does not count on a page to
    // enable Save.
    form->SetSaveButtonState(true);

    control<QAction>("SaveMenu").trigger();

    SaveBuilder expected = Original(GetParam());
    expected.castle(CastleAt).text(castle::CastleNameText, "Newtown");
    expected.image().put(HeroTavernState.at(TavernHero), HeroStateJailed);
    // Visitor 2 adds 1 << 2, so the byte goes from 0x01 to 0x05.
    expected.set(ObeliskVisitBits[Obelisk], 0x01 | 1 << Visitor);
    expected.ultimateArtifact(20, 21, 5);
    // The single check box sets the flag in kingdoms 0, 1 and 2.
    for (std::size_t k = 0; k < 3; ++k) expected.kingdom(k).set(kingdom::CheaterFlag, 1);
    EXPECT_TRUE(prompter.errors().isEmpty());
    EXPECT_TRUE(file.read() == expected.build());
    EXPECT_FALSE(state.Modified.any());
    EXPECT_FALSE(saveEnabled());
}

// The last argument names each test after its kind; GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SaveEveryKind, ::testing::ValuesIn(fixtures::AllKinds),
                         [](const auto& info) { return std::string(fixtures::kindName(info.param)); });

}  // namespace
}  // namespace z2
