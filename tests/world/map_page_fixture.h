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

    bool tabShown(const char* sheet) {
        auto& pages = control<QTabWidget>("PageControl");
        return pages.isTabVisible(pages.indexOf(&control<QWidget>(sheet)));
    }
    void toRussian() { form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton")); }
};

}  // namespace z2
