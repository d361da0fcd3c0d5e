#pragma once

// The main window as the program starts it, shown on the offscreen platform,
// for the window benchmarks.
#include "app/MainForm.h"
#include "platform/error_guard.h"
#include "platform/scripted_prompter.h"
#include "savegame/save_game.h"
#include "savegame/save_stream.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTabWidget>

#include <malloc.h>

#include <memory>
#include <string>

namespace z2::bench {

struct Window {
    Window() : form(std::make_unique<TForm1>(state, prompter, QList<QByteArray>{})) {
        form->show();
        settle();
    }
    ~Window() {
        form.reset();
        setErrorHandler({});
    }
    void open(const std::string& path) {
        form->OpenDialog().FileName = FilePath::fromNative(QByteArray::fromStdString(path));
        form->OpenFileProcedure();
    }
    // Until the window has laid out and painted what the work left it: what
    // the user waits for.
    static void paint() { QCoreApplication::sendPostedEvents(); }
    // Lets the event loop do what the work left it: layout, paint, and then
    // what it does once that is done.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    template <class T>
    T& control(const char* name) {
        return form->components().get<T>(QString::fromLatin1(name));
    }
    // Shows a page as the user picks it: its tab in `tabs`.
    void showTab(const char* tabs, const char* page) {
        control<QTabWidget>(tabs).setCurrentWidget(&control<QWidget>(page));
    }

    EditorState state;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> form;
};

// The floor of an open: the library alone reading the file.
inline void readWithLibrary(const std::string& path) {
    SaveStream stream;
    stream.open(path);
    SaveGame game;
    game.readFileHeader(stream);
    benchmark::DoNotOptimize(game.read(stream));
    stream.rememberContent();
}

inline std::size_t heapInUse() { return mallinfo2().uordblks; }

}  // namespace z2::bench
