#pragma once

#include "app/MainForm.h"
#include "savegame/editing/editor_state.h"
#include "platform/default_locale.h"
#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/scripted_prompter.h"

#include <QLocale>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace z2 {

// Makes the sheet the current tab of its page control, and of every page control around it.
inline void bringForward(QWidget& sheet) {
    for (QWidget* page = &sheet; page->parentWidget(); page = page->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(page) >= 0) showTab(*tabs, *page);
    }
}

// A main window of its own under a chosen system locale, with every dialog
// scripted, for a test that starts more than one.
struct OwnWindow {
    explicit OwnWindow(const QLocale& locale) {
        const ScopedDefaultLocale systemLocale(locale);
        setDefaultErrorPrompter(&prompter);
        form = std::make_unique<TForm1>(state, prompter, QList<QByteArray>{});
    }
    ~OwnWindow() {
        form.reset();
        setDefaultErrorPrompter(nullptr);
        setErrorHandler({});
    }
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;

    template <class T>
    T& control(const QString& name) {
        return form->components().get<T>(name);
    }
    void open(const std::string& path) {
        form->OpenDialog().FileName = FilePath::fromNative(QByteArray::fromStdString(path));
        form->OpenFileProcedure();
    }

    EditorState state;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> form;
};

// Starts the main window under a chosen system locale, with every dialog scripted.
class FormTest : public ::testing::Test {
protected:
    ~FormTest() override {
        // The window goes before the default prompter and error handler it ran with are cleared.
        form.reset();
        setDefaultErrorPrompter(nullptr);
        setErrorHandler({});
    }

    TForm1& start(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia), const QList<QByteArray>& arguments = {}) {
        const ScopedDefaultLocale systemLocale(locale);
        setDefaultErrorPrompter(&prompter);
        form = std::make_unique<TForm1>(state, prompter, arguments);
        return *form;
    }

    template <class T>
    T& control(const char* name) {
        return form->components().get<T>(QString::fromLatin1(name));
    }

    EditorState state;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> form;
};

}  // namespace z2
