#include "app/window_tables.h"

namespace z2 {

namespace {

constexpr ControlRow kSphinxPage[] = {
    {"SphinxContainer", Kind::ScrollBox, "SphinxInfoTab", {0, 0, FormClientWidth - 6, FormClientHeight - 64}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> SphinxPageRows{kSphinxPage};

}  // namespace z2
