#include "app/window_tables.h"

namespace z2 {

namespace {

// The barriers are listed down the left, each with its password word; the
// kingdoms' tent visits stand in columns under their colour pictures, which
// the reader makes right of x = 295.
constexpr QRect PasswordsHeading{50, 21, 230, 16};
constexpr QRect VisitsHeading{270, 21, 210, 16};
constexpr int UnderlineTop = 39;
constexpr QRect underline(QRect heading) { return {heading.x(), UnderlineTop, heading.width(), 2}; }

constexpr ControlRow kBarriersPage[] = {
    {"Bevel11", Kind::Bevel, "BarriersInfoTab", {40, 8, 450, 306}, 0, ""},
    {"BarrierPassLabel", Kind::Label, "BarriersInfoTab", PasswordsHeading, 0, "Пароли к барьерам"},
    {"BarriersTeamsVisitLabel", Kind::Label, "BarriersInfoTab", VisitsHeading, 0, "Посещение палаток Игроками"},
    {"Bevel12", Kind::Bevel, "BarriersInfoTab", underline(PasswordsHeading), 0, ""},
    {"Bevel13", Kind::Bevel, "BarriersInfoTab", underline(VisitsHeading), 0, ""},
};

}  // namespace

const std::span<const ControlRow> BarriersPageRows{kBarriersPage};

}  // namespace z2
