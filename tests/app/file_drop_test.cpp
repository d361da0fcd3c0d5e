/*
 * Drives drops of files onto the main window and checks which file it has open afterwards. The
 * fixture loads one save first, so there is a file to replace or to leave alone. A drop only
 * queues the open, which runs once posted events are sent; two tests look at the window between
 * these two moments. Results are read from the window's file names, the held stream and the
 * scripted prompter.
 */
#include "file_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <filesystem>

namespace z2 {
namespace {

class DropFile : public FileTest {
protected:
    DropFile() {
        start();
        open(loaded.path());
    }

    QString fileName() { return form->OpenDialog().FileName.text(); }

    TempFile loaded{SaveBuilder().build()};
    TempFile dropped{SaveBuilder(SaveFileKind::BaseCampaign).build(), ".gmc"};
};

TEST_F(DropFile, AsksAndOpensOnlyOnceTheDropIsOver) {
    // The pending edit makes the open ask; the answer is scripted now but taken only when the
    // queued open runs.
    editDate(8);
    prompter.answer(Answer::No);

    drop({QUrl::fromLocalFile(QString::fromStdString(dropped.path()))}, false);
    EXPECT_TRUE(prompter.questions().isEmpty()) << "nothing is asked inside the drop";
    EXPECT_EQ(fileName(), QString::fromStdString(loaded.path()));

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(prompter.questions().size(), 1);
    EXPECT_EQ(fileName(), QString::fromStdString(dropped.path()));
    EXPECT_EQ(form->LastFileName().text(), QString::fromStdString(dropped.path()));
    EXPECT_TRUE(state.SaveStream.isOpen());
}

TEST_F(DropFile, OpensTheFirstLocalFileOfTheDrop) {
    TempFile third(SaveBuilder().build());
    drop({QUrl("https://example.org/save.gx1"), QUrl::fromLocalFile(QString::fromStdString(dropped.path())),
          QUrl::fromLocalFile(QString::fromStdString(third.path()))});
    EXPECT_EQ(fileName(), QString::fromStdString(dropped.path()));
}

TEST_F(DropFile, AFileDroppedOnAControlOfTheWindowOpensAndNoControlTakesItAsText) {
    auto& title = control<QLineEdit>("GameNameLabel");
    title.setReadOnly(false);  // as an editable field of a page is
    // A QPlainTextEdit gets its drag and drop events through its viewport, so that is the target,
    // not the box itself.
    const struct {
        const char* what;
        QWidget* target;
    } targets[] = {
        {"the description box", control<QPlainTextEdit>("DescriptionBox").viewport()},
        {"an editable field", &title},
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target.what);
        // Without this, the second pass would start with the dropped file already open and its
        // name check would prove nothing.
        open(loaded.path());
        const QString titleBefore = title.text();

        drop({QUrl::fromLocalFile(QString::fromStdString(dropped.path()))}, false, target.target);
        EXPECT_EQ(title.text(), titleBefore) << "no name typed into the field";

        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(fileName(), QString::fromStdString(dropped.path()));
        EXPECT_TRUE(prompter.errors().isEmpty());
    }
}

TEST_F(DropFile, ADropWithoutLocalFilesDoesNothing) {
    drop({QUrl("https://example.org/save.gx1")});
    EXPECT_EQ(fileName(), QString::fromStdString(loaded.path()));
    EXPECT_TRUE(state.SaveStream.isOpen());
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(DropFile, TakesAPathOfAnyLength) {
    namespace fs = std::filesystem;
    // One name stays below the usual limit of 255 bytes while the path grows long: 203 + 1 + 150 +
    // 1 + 8 = 363 characters, not counting the parent folder.
    const fs::path top = fs::path(loaded.path()).parent_path() / ("z2-" + std::string(200, 'd'));
    // Declared before the folders exist, so the tree is removed even when the ASSERT below returns
    // early.
    const struct RemovedAfterwards {
        fs::path folder;
        ~RemovedAfterwards() { fs::remove_all(folder); }
    } cleanUp{top};
    const fs::path folder = top / std::string(150, 'e');
    fs::create_directories(folder);
    const fs::path save = folder / "long.gx1";
    SaveBuilder().writeTo(save.string());
    ASSERT_GT(save.string().size(), 260u);

    drop(save.string());

    EXPECT_EQ(fileName(), QString::fromStdString(save.string()));
    EXPECT_TRUE(prompter.errors().isEmpty());
    EXPECT_TRUE(state.SaveStream.isOpen());
}

TEST_F(DropFile, DroppingTheLoadedFileReadsItAgainFromDisk) {
    SaveBuilder changed;
    changed.date(5, 2, 3);
    // Written while the window holds this very path; day 5 below can then only come from a second
    // read.
    changed.writeTo(loaded.path());

    drop(loaded.path());

    EXPECT_TRUE(prompter.errors().isEmpty()) << "the file was released before it was opened again";
    EXPECT_EQ(state.Game.image.get(DateDay), 5);
    EXPECT_TRUE(state.SaveStream.isOpen());
}

}  // namespace
}  // namespace z2
