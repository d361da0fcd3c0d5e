#include "app/window_tables.h"

namespace z2 {

namespace {

// Column headings over the rows of the sphinxes, which scroll below them: the
// riddle, the answers and the reward of each row stand under their heading,
// which may reach a little beyond its column.
constexpr int HeadingTop = 5;
constexpr int UnderlineTop = 22;
constexpr QRect RiddleColumn{60, HeadingTop, 144, 16};
constexpr QRect AnswerColumn{214, HeadingTop, 105, 16};
constexpr QRect RewardColumn{329, HeadingTop, 168, 16};
constexpr QRect underline(QRect column) { return {column.x(), UnderlineTop, column.width(), 2}; }
constexpr QRect heading(QRect column, int reach = 0) { return column.adjusted(-reach, 0, reach, 0); }

constexpr ControlRow kSphinxPage[] = {
    {"RiddleLabe", Kind::Label, "SphinxInfoTab", heading(RiddleColumn), 0, "Загадка"},
    {"RiddleAnswerLabel", Kind::Label, "SphinxInfoTab", heading(AnswerColumn, 8), 0, "Ответ на загадку"},
    {"RewardLabel", Kind::Label, "SphinxInfoTab", heading(RewardColumn), 0, "Награда"},
    {"Bevel14", Kind::Bevel, "SphinxInfoTab", underline(RiddleColumn), 0, ""},
    {"Bevel15", Kind::Bevel, "SphinxInfoTab", underline(AnswerColumn), 0, ""},
    {"Bevel16", Kind::Bevel, "SphinxInfoTab", underline(RewardColumn), 0, ""},
    {"SphinxContainer", Kind::ScrollBox, "SphinxInfoTab", {0, 30, FormClientWidth - 6, FormClientHeight - 94}, 0, ""},
    {"SphinxImage", Kind::Image, "SphinxContainer", {3, 5, 52, 44}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> SphinxPageRows{kSphinxPage};

}  // namespace z2
