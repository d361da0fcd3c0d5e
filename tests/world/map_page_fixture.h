#pragma once

// The main window in English with a save of the map pages open.

#include "tests/editors/page_fixture.h"

#include "tests/fixtures/map_save.h"

#include <QLocale>

#include <optional>

namespace z2 {

class MapPageTest : public PageTest {
protected:
    void SetUp() override {
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(fixtures::mapSave());
    }

    // Opens the save `b` builds; every test reads at least one.
    void read(const SaveBuilder& b) {
        file.emplace(b.build());
        open(file->path());
        ASSERT_TRUE(prompter.errors().isEmpty()) << prompter.errors().join(", ").toStdString();
    }

    bool tabShown(const char* sheet) {
        auto& pages = control<QTabWidget>("PageControl");
        return pages.isTabVisible(pages.indexOf(&control<QWidget>(sheet)));
    }
    void toRussian() { form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton")); }
    void save() { control<QToolButton>("SaveButton").click(); }

    std::optional<TempFile> file;
};

}  // namespace z2
