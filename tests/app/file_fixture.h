#pragma once

#include "form_fixture.h"

#include "savegame/layout.h"
#include "savegame/save_game.h"
#include "savegame/save_source.h"
#include "tests/fixtures/save_builder.h"
#include "tests/fixtures/temp_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include <cerrno>
#include <string>
#include <vector>

namespace z2 {

using SaveFileKind = fixtures::Kind;
using fixtures::SaveBuilder;
using fixtures::TempFile;
using Bytes = std::vector<std::uint8_t>;

// A write that fails as a full disk does.
inline ssize_t failingWrite(int, const void*, std::size_t, off_t) {
    errno = ENOSPC;
    return -1;
}

// The main window with save files at hand and every dialog scripted.
class FileTest : public FormTest {
protected:
    // Opens `path` the way the command line and a drop do: through the open step.
    void open(const std::string& path) {
        form->OpenDialog().FileName = FilePath::fromNative(QByteArray::fromStdString(path));
        form->OpenFileProcedure();
    }

    // A pending edit as the date editor makes it: into the image at once, then
    // its flag, then Save enabled.
    void editDate(std::uint16_t day) {
        state.Game.image.set(DateDay, day);
        state.Modified.DateChanged = true;
        form->SetSaveButtonState(true);
    }

    // Files dragged from a file manager and dropped onto `target` (the window
    // when none), the widget under the mouse that takes drops; what the drop
    // queued runs only when `thenRun` lets the event loop go on.
    void drop(const QList<QUrl>& urls, bool thenRun = true, QWidget* target = nullptr) {
        QMimeData data;
        data.setUrls(urls);
        const auto actions = Qt::CopyAction | Qt::MoveAction;
        QObject* receiver = target ? target : form.get();
        QDragEnterEvent enter(QPoint(20, 40), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &enter);
        QDropEvent release(QPointF(20, 40), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &release);
        if (thenRun) QCoreApplication::sendPostedEvents();
    }
    void drop(const std::string& path) { drop({QUrl::fromLocalFile(QString::fromStdString(path))}); }

    // The header of the save as the file now holds it, in the expansion layout.
    static SaveImage savedImage(const TempFile& saved) {
        const Bytes bytes = saved.read();
        MemorySource source(bytes);
        SaveGame game;
        game.readFileHeader(source);
        game.read(source);
        return game.image;
    }

    bool saveEnabled() { return control<QToolButton>("SaveButton").isEnabled() && control<QAction>("SaveMenu").isEnabled(); }
    bool saveShown() { return !control<QToolButton>("SaveButton").isHidden() && control<QAction>("SaveMenu").isVisible(); }
};

}  // namespace z2
