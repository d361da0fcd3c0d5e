#pragma once

#include "editors/page_frame.h"
#include "platform/component_registry.h"
#include "platform/run_time_controls.h"
#include "savegame/editing/editor_state.h"
#include "savegame/statistics/block_names.h"
#include "world/monster_cells.h"

#include <QObject>

#include <cstddef>
#include <cstdint>

class QToolButton;

namespace z2 {

class CastlePage;
class HeroPage;

// The statistics tabs: a read-only table of the heroes and one of the castles,
// of one kingdom or of all, built when a team button is pressed. Row 0 of a
// table is its template of design-time controls; each further row is a copy
// of the row above, StatBlockOffset pixels lower. A build yields to the event
// loop after every copied row, so the window answers while the table grows.
// A click on a hero's portrait or a castle's picture opens it in its editor.
class StatisticsPage : public QObject {
public:
    static constexpr int StatBlockOffset = 257;

    StatisticsPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, HeroPage& heroPage,
                   CastlePage& castlePage);

    // Wires the kingdoms' team buttons the reader has just made.
    void connectTeamButtons();

    // Click handlers of the team buttons; the sender's Tag mod 1000 is the
    // kingdom, or 6 for all records.
    void PrepareStatisticsHeroPage(QObject* sender);
    void PrepareStatisticsCastlePage(QObject* sender);

    // Shows record h or c of the save image in row `row`. A record value
    // outside its table is a RangeError that leaves the row hidden.
    void FillStatisticsHeroPage(std::size_t row, std::size_t h);
    void FillStatisticsCastlePage(std::size_t row, std::size_t c);

    void HeroPortraitClick(QObject* sender);
    void CastleImageClick(QObject* sender);

    // The statistics tabs as the window's reset leaves them: no kingdom's
    // picture on the human buttons, no button down, no text of no records.
    void Reset();

    bool StatHeroPageBusy = false;
    bool StatCastlePageBusy = false;

private:
    struct TableDesign;
    static const TableDesign HeroTable;
    static const TableDesign CastleTable;

    void designControls();
    void build(const TableDesign& table, QObject* sender);
    void copyRow(const TableDesign& table, std::size_t row, std::size_t record);
    void fill(const TableDesign& table, std::size_t row, std::size_t record);
    void showRow(const TableDesign& table, std::size_t row);
    void hideRow(const TableDesign& table, std::size_t row);
    void setTeamButtonsEnabled(const TableDesign& table, const QObject* sender, bool enabled);
    void connectCopy(QWidget& copy, StatClick click);
    QPixmap picture(const char* source) const;

    template <class T>
    T& control(const char* name) const {
        return controls_.get<T>(QString::fromLatin1(name));
    }

    EditorState& state_;
    ComponentRegistry& controls_;
    RunTimeControls& runTime_;
    HeroPage& heroPage_;
    CastlePage& castlePage_;
    MonsterCells monsterCells_;
};

}  // namespace z2
