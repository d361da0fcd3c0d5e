#pragma once

#include "form_fixture.h"

#include "savegame/save_source.h"
#include "tests/fixtures/sample_save.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace z2 {

// The main window with a save read into it as the reader does: the window
// reset, then the Info page, the kingdoms' controls, the selectors, the date
// and the map pages.
class InfoPageTest : public FormTest {
protected:
    static constexpr const char* SavePath = "/saves/islands.gx1";

    void SetUp() override { start(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The save read into the state and the window reset, as before the Info
    // page is filled.
    void load(const fixtures::SaveBuilder& save) {
        bytes = save.build();
        MemorySource source(bytes);
        state.Game.readFileHeader(source);
        state.Game.read(source);
        form->PrepareForm();
    }

    void read(const fixtures::SaveBuilder& save) {
        load(save);
        InfoPage& info = form->infoPage();
        info.Fill(SavePath);
        info.FillTeamsColors();
        form->heroPage().FillHeroBoxWithHeronames();
        form->castlePage().FindAllCastles();
        info.ReadDate();
        form->barriersPage().FindBarrierPasswords();
        form->sphinxPage().FindSphinxRiddles();
    }

    QString field(const char* name) { return control<QLineEdit>(name).text(); }
    QObject* find(const QString& name) { return form->components().find(name); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace z2
