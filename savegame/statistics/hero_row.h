#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/images.h"
#include "savegame/info/field_text.h"
#include "savegame/statistics/stat_cell.h"
#include "savegame/tables/two_language_table.h"

// What a row of the hero statistics table shows, read from the save image.
namespace z2 {

// Texts of the tables, in both interface languages.
inline constexpr TwoLanguageTable<1> TxtLevel{"Уровень", "Level"};

enum class HeroMark { None, Jail, Boat };

struct StatHeroRow {
    std::array<std::uint8_t, 4> characteristics;  // attack, defence, spell power, knowledge
    std::string experience;                       // grouped in thousands
    std::string nextLevelHint;                    // "Next level: " and its experience
    std::string name;                             // UTF-8
    int level;
    std::uint8_t portrait;  // PortraitIndex
    std::string race;       // the portrait's hint
    std::array<StatCell, 8> skills;       // by slot; the label shows the level
    std::array<StatCell, 14> artifacts;   // by slot
    std::array<StatCell, 5> army;         // by slot; the label shows a count other than 0
    std::optional<std::uint8_t> flag;     // KingdomColor of the owner
    HeroMark mark;
    std::string markHint;
};

// Row of hero h in language `lang`. A Spell Scroll's hint names its spell only
// where the save's edition keeps one (`keepsScrollSpells`). A value outside
// the table it indexes is a RangeError: race, artifact, scroll spell, army
// monster, owner, HeroId.
StatHeroRow StatisticsHeroRow(const SaveImage& image, std::size_t h, int lang, bool keepsScrollSpells,
                              std::string_view thousandsSeparator, const Decode1251& decode);

}  // namespace z2
