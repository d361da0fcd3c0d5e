#include "app/window_tables.h"

namespace z2 {

namespace {

// The tables scroll below the team buttons of their tab.
constexpr QRect TableArea{0, 40, FormClientWidth - 16, FormClientHeight - 136};

constexpr ControlRow kStatisticsPage[] = {
    {"ScrollBox1", Kind::ScrollBox, "StatisticsHeroTab", TableArea, 0, ""},
    {"ScrollBox2", Kind::ScrollBox, "StatisticsCastleTab", TableArea, 0, ""},
};

}  // namespace

const std::span<const ControlRow> StatisticsPageRows{kStatisticsPage};

}  // namespace z2
