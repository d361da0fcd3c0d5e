/*
 * Drives the main window's open step from the dialog, the command line, a drop and a direct call,
 * then checks what each outcome leaves in the window, in the shared state and on disk. The fixture
 * starts an English window, and most tests first load its small save and leave an edit pending, so
 * that the next open has something to keep or to discard. How far a bad file gets decides the
 * result: one that is missing or shorter than a header leaves the pages alone, one that is no save
 * brings back the no-file state, and one cut off later blocks saving.
 */
#include "file_fixture.h"

#include "app/frame_texts.h"
#include "platform/hints.h"
#include "platform/last_error.h"
#include "platform/spin_edit.h"
#include "savegame/save_stream.h"
#include "tests/fixtures/sample_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

#include <cstring>
#include <filesystem>

namespace z2 {
namespace {

// True when no program holds the file: another stream can take its lock.
bool heldByNobody(const std::string& path) {
    // The probe is local, so a lock it takes ends with the call and the window can open the file
    // afterwards. Any ReadError counts as held, so the answer only means something for a file that
    // exists; FailedOpen skips the question for its missing path.
    SaveStream probe;
    try {
        probe.open(path);
    } catch (const ReadError&) {
        return false;
    }
    return true;
}

class OpenSave : public FileTest {
protected:
    // English is fixed because the tests compare captions and messages by their English text. The
    // window already stands when a test body begins, so a test that needs another start resets the
    // form first.
    OpenSave() { start(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A loaded save with an edit pending, as the open step must find it.
    void loadWithPendingEdit() {
        // The edit has to follow the open, since a completed read leaves no Modified flag set.
        open(first.path());
        ASSERT_TRUE(state.SaveStream.isOpen());
        editDate(77);
    }

    // The last test reads these three values back to tell this save's artifact from that of the
    // second save.
    TempFile first{SaveBuilder().ultimateArtifact(3, 4, 7).build()};
};

TEST_F(OpenSave, FromTheDialogReadsTheChosenFileAndHoldsIt) {
    // The choice is scripted before the trigger, because the dialog is asked for while trigger()
    // runs.
    prompter.chooseFile(QString::fromStdString(first.path()));
    control<QAction>("OpenMenu").trigger();

    const QString path = QString::fromStdString(first.path());
    EXPECT_EQ(form->OpenDialog().FileName.text(), path);
    EXPECT_EQ(form->LastFileName().text(), path);
    EXPECT_EQ(form->OpenDialog().InitialDir, QFileInfo(path).absolutePath()) << "follows the chosen file";
    EXPECT_TRUE(prompter.errors().isEmpty());
    EXPECT_FALSE(state.SaveBlocked);
    EXPECT_TRUE(state.EditsEnabled);
    EXPECT_FALSE(state.Modified.any());
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(control<QAction>("MapMenu").isEnabled());
    for (const char* name : {"MapViewButton", "GrailButton", "CheaterBox"}) {
        EXPECT_TRUE(control<QWidget>(name).isEnabled()) << name;
        EXPECT_TRUE(showsHint(control<QWidget>(name))) << name;
    }
    EXPECT_EQ(control<QLineEdit>("MapPath").text(), path) << "the Info page is filled";
    EXPECT_TRUE(control<QAction>("CloseMenu").isEnabled());
    EXPECT_EQ(control<QAction>("CloseMenu").text(), "Close [" + QFileInfo(path).fileName() + "]");
    EXPECT_TRUE(state.SaveStream.isOpen());
    EXPECT_FALSE(heldByNobody(first.path()));
}

TEST_F(OpenSave, CancellingTheDialogAfterNoLeavesTheFileAndTheEdits) {
    loadWithPendingEdit();
    // No answers the question about the pending edit, and the empty name then cancels the dialog.
    // The edit must therefore outlive the No until a file is really chosen.
    prompter.answer(Answer::No);
    prompter.chooseFile("");
    control<QToolButton>("OpenFileButton").click();

    EXPECT_TRUE(state.Modified.DateChanged);
    EXPECT_TRUE(state.SaveStream.isOpen());
    EXPECT_EQ(form->OpenDialog().FileName.text(), QString::fromStdString(first.path()));
    // Neither open(), which bypasses the dialog, nor the cancelled dialog moves this folder; only
    // a chosen file does, as in the test above.
    EXPECT_EQ(form->OpenDialog().InitialDir, QDir::currentPath());
    // Shows that both the question and the dialog came up, since each used its scripted reply.
    EXPECT_TRUE(prompter.scriptUsedUp());
}

struct FailedOpenCase {
    const char* name;
    bool missing;       // else a file one byte shorter than a save's header
    bool osText;        // the message is the system's text, else our own
};

class FailedOpen : public OpenSave, public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(FailedOpen, ReadsNothingAndHoldsNoFile) {
    Bytes shortFile = SaveBuilder().build();
    // One byte below the header size is the longest file that must still be refused as too short.
    shortFile.resize(FileHeaderSize - 1);
    TempFile tooShort(shortFile);
    // Adding a suffix to an existing file's path gives a name in a real folder, so the system
    // reports ENOENT for the file itself.
    const std::string path = GetParam().missing ? tooShort.path() + ".gone" : tooShort.path();
    loadWithPendingEdit();
    // Copied after the edit, so a later match also proves that day 77 is still in the image.
    const ByteBuffer imageBefore = state.Game.image;
    const QString closeCaption = control<QAction>("CloseMenu").text();

    open(path);

    ASSERT_EQ(prompter.errors().size(), 1);
    if (GetParam().osText) {
        EXPECT_EQ(prompter.errors().front(), systemErrorText(ENOENT));
    } else {
        EXPECT_TRUE(prompter.errors().front().contains("24854")) << prompter.errors().front().toStdString();
    }
    // The block is separate from the Save button: the previous file is already released, yet its
    // pages and pending edit remain, so the button stays enabled.
    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_FALSE(state.SaveStream.isOpen());
    EXPECT_TRUE(heldByNobody(first.path())) << "the previous file is released";
    if (!GetParam().missing) {
        EXPECT_TRUE(heldByNobody(path));
    }
    EXPECT_EQ(form->OpenDialog().FileName.text(), QString::fromStdString(first.path())) << "back to the last file read";
    EXPECT_TRUE(state.Game.image == imageBefore) << "nothing read";
    EXPECT_EQ(control<QAction>("CloseMenu").text(), closeCaption) << "the pages stay as they were";
    EXPECT_TRUE(state.Modified.DateChanged);
    EXPECT_TRUE(saveEnabled());

    // Saving now has no file to go to, and says so in the interface language.
    const Bytes firstBefore = first.read();
    form->SaveData();
    // The prompter still holds the failed open's message, so the refusal to save is the second
    // one.
    ASSERT_EQ(prompter.errors().size(), 2);
    EXPECT_EQ(prompter.errors().back(), "No save file is open.");
    EXPECT_TRUE(first.read() == firstBefore);
    EXPECT_TRUE(state.Modified.DateChanged);

    open(first.path());
    EXPECT_FALSE(state.SaveBlocked) << "a complete read lifts the block";
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpen,
                         ::testing::Values(FailedOpenCase{"Missing", true, true}, FailedOpenCase{"OneByteShort", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenSave, AFileThatIsNoSaveLeavesTheNoFileState) {
    // Long enough to pass the length check that FailedOpen covers, so it is refused for its
    // content, and the save-like extension does not help it.
    TempFile notASave(Bytes(FileHeaderSize + 500, 0x5A), ".gx1");
    loadWithPendingEdit();
    // Set by hand because a good load leaves it false; otherwise the check below would pass even
    // if the open never touched it.
    state.SaveBlocked = true;

    open(notASave.path());

    EXPECT_EQ(prompter.errors(), QStringList{"Neither a Zorvak II: Vantreth\r\n                           nor\r\n"
                                             "          Zorvak II: Orlimund\r\nCampaign or Standart Game save file"});
    // Unlike a failed open, which goes back to the last file read, this outcome forgets that name
    // too.
    EXPECT_TRUE(form->OpenDialog().FileName.isEmpty());
    EXPECT_TRUE(form->LastFileName().isEmpty());
    EXPECT_FALSE(state.SaveStream.isOpen());
    EXPECT_TRUE(heldByNobody(notASave.path()));
    EXPECT_FALSE(state.SaveBlocked);
    EXPECT_FALSE(state.EditsEnabled);
    EXPECT_FALSE(state.Modified.any());
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(control<QAction>("CloseMenu").isEnabled());
    EXPECT_FALSE(control<QAction>("MapMenu").isEnabled());

    open("/no/such/save.gx1");
    EXPECT_TRUE(form->OpenDialog().FileName.isEmpty()) << "no last file to go back to";
}

TEST_F(OpenSave, LoadsNoHeroOfThePreviousSaveWhileItResetsThePages) {
    TempFile withHeroes(fixtures::sampleSave().build());
    TempFile second(SaveBuilder(SaveFileKind::BaseSingle).build());
    open(withHeroes.path());
    // Hero 1, of no kingdom, shown from the list of all heroes: ticking the
    // list's filter again, as the reset does, would load the first hero of a kingdom.
    control<QCheckBox>("OnlyVisible").setChecked(false);
    auto& heroes = control<QComboBox>("HeroNameBox");
    heroes.setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to load the hero.
    emit heroes.activated(1);
    control<SpinEdit>("Attack").setValue(9);
    // Without a pending hero edit there would be nothing that could leak into the second save, and
    // the test would prove nothing.
    ASSERT_TRUE(state.Modified.HeroChanged);
    const Bytes firstBefore = withHeroes.read();
    const Bytes secondBefore = second.read();

    prompter.answer(Answer::No);
    prompter.answer(Answer::Yes);  // for a second question, which must not come
    prompter.chooseFile(QString::fromStdString(second.path()));
    control<QToolButton>("OpenFileButton").click();

    // Joining the questions checks their number and text at once: a second one would show up after
    // " / ".
    EXPECT_EQ(prompter.questions().join(" / ").toStdString(), "Save changes?");
    EXPECT_TRUE(withHeroes.read() == firstBefore);
    EXPECT_TRUE(second.read() == secondBefore) << "nothing of the first save is written into the second";
    EXPECT_FALSE(state.Modified.any());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(heroes.currentIndex(), -1);
}

struct TruncatedCase {
    const char* name;
    SaveFileKind kind;
    bool cutInHeader;  // else inside the map part
};

class TruncatedSave : public OpenSave, public ::testing::WithParamInterface<TruncatedCase> {};

TEST_P(TruncatedSave, StopsTheReaderWithSaveBlockedAndTheFileUntouched) {
    SaveBuilder b(GetParam().kind, 72);
    Bytes bytes = b.build();
    // Both cuts lie beyond the file header, so the length check passes and the reader runs out of
    // data midway, in one case 40 bytes after that header.
    bytes.resize(GetParam().cutInHeader ? FileHeaderSize + 40 : b.mapPartOffset() + 3000);
    TempFile broken(bytes);
    loadWithPendingEdit();

    open(broken.path());

    ASSERT_EQ(prompter.errors().size(), 1);
    EXPECT_TRUE(prompter.errors().front().startsWith(QString::fromStdString(MsgCriticalError.en)));
    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_FALSE(saveShown());
    // Here reading had already begun, so the pending edit is dropped and Save is hidden, whereas a
    // file refused before reading keeps both.
    EXPECT_FALSE(state.EditsEnabled);
    EXPECT_FALSE(state.Modified.any());
    EXPECT_EQ(form->LastFileName().text(), QString::fromStdString(first.path())) << "keeps the last file read";
    EXPECT_TRUE(state.SaveStream.isOpen()) << "the file stays held until it is closed";

    // Called directly because the hidden button cannot be clicked; the block itself has to stop
    // the write.
    form->SaveData();  // even a save asked for now writes nothing, least of all the previous file's map
    EXPECT_TRUE(broken.read() == bytes);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TruncatedSave,
                         ::testing::Values(TruncatedCase{"BaseCampaignMapPart", SaveFileKind::BaseCampaign, false},
                                           TruncatedCase{"ExpansionCampaignHeader", SaveFileKind::ExpansionCampaign, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenSave, FromTheCommandLineBeforeTheWindowIsShown) {
    // The fixture's constructor has already started a window without arguments, so that one goes
    // before a start with the file name.
    form.reset();
    start(QLocale(QLocale::English, QLocale::UnitedStates), {QByteArray::fromStdString(first.path())});
    EXPECT_TRUE(prompter.errors().isEmpty());
    EXPECT_EQ(form->LastFileName().text(), QString::fromStdString(first.path()));
    EXPECT_TRUE(state.SaveStream.isOpen());
    EXPECT_TRUE(state.EditsEnabled);
}

TEST_F(OpenSave, TakesTheWorkingCopiesOfMapAndUltimateArtifactFromTheNewSave) {
    SaveBuilder noArtifact(SaveFileKind::ExpansionCampaign);
    noArtifact.ultimateArtifact(9, 10, 0xFF);
    // Gives neighbouring obelisks different bytes, so a shifted or stale entry shows: index 3
    // holds 15. The cast keeps the low byte, so an index of 52 would give 260 - 256 = 4, which the
    // % 256 in the check below matches.
    for (std::size_t i = 0; i < ObeliskVisitBits.count; ++i)
        noArtifact.set(ObeliskVisitBits[i], static_cast<std::uint8_t>(i * 5));
    TempFile second(noArtifact.build(), ".gxc");
    loadWithPendingEdit();
    ASSERT_EQ(state.UltimateArtifactWork, (UltimateArtifact{3, 4, 7}));
    // This mark exists only in the working copy, so the second save's values must replace it.
    state.ObeliskVisits.markVisited(2, 5);

    prompter.answer(Answer::No);
    // drop() also runs the events it queued, so the open is finished when the checks begin.
    drop(second.path());

    const UltimateArtifact none{9, 10, 0xFF};
    EXPECT_EQ(state.UltimateArtifactWork, none) << "no value of the previous file survives";
    EXPECT_EQ(state.UltimateArtifactAccepted, none);
    for (std::size_t i = 0; i < ObeliskVisitBits.count; ++i)
        EXPECT_EQ(state.ObeliskVisits.visitors(i), i * 5 % 256) << "obelisk " << i;
    EXPECT_EQ(state.ResColorTag, 0);
}

}  // namespace
}  // namespace z2
