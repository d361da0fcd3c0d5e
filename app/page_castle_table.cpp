#include "app/window_tables.h"

namespace z2 {

namespace {

// The buildings sub-tab: the castle selector and glyph, then the group boxes
// of the common structures, fortifications, dwellings, mage guild, the
// visiting hero and the tavern heroes. The building boxes carry the Tags
// 101..126 of their buildings, the guild level buttons 127..132; their
// captions are the Knight's, until a castle gives them its race's.
constexpr QRect caption(int left, int top, int width) { return {left, top + 3, width, 16}; }
constexpr QRect box(int left, int top, int width = 130) { return {left, top, width, 20}; }

constexpr int BuildingRow = 22;
constexpr int buildingTop(int row) { return 20 + BuildingRow * row; }

// Dwelling r (1..6) on row r, its upgrade beside it, the second upgrade of
// dwelling 6 beside that.
constexpr QRect dwelling(int column, int level) { return box(10 + 165 * column, buildingTop(level - 1), 160); }
#define Z2_DWELLING(n, tag, caption) {"Dwelling" #n, Kind::CheckBox, "CreaturesDwellings", dwelling(0, n), tag, caption}
#define Z2_UPGRADE(n, tag, caption) {"Dwelling" #n "Upg", Kind::CheckBox, "CreaturesDwellings", dwelling(1, n), tag, caption}

// The guild level buttons: none and levels 1 and 2 in the first column, 3..5 in the second.
constexpr QRect guildLevel(int level) { return box(10 + 94 * (level / 3), buildingTop(level % 3), 90); }
#define Z2_GUILD_LEVEL(n, tag) {"MagicLvl" #n, Kind::RadioButton, "MagicGuild", guildLevel(n), tag, "Уровень " #n}

// The mage guild spells sub-tab: a row per guild level, its label and its
// slots, the last slot of each level being the library's.
constexpr QRect spellLabel(int level) { return caption(8, 26 + 64 * (level - 1), 72); }
constexpr QRect spellSlot(int level, int slot) { return {84 + 92 * (slot - 1), 8 + 64 * (level - 1), 84, 58}; }
#define Z2_SPELL(l, s) {"Spell" #l #s, Kind::PictureComboBox, "CastleMagicGuildSpells", spellSlot(l, s), 0, ""}
#define Z2_GUILD_ROW(l) \
    {"MagicGuildLevel" #l "Label", Kind::Label, "CastleMagicGuildSpells", spellLabel(l), 0, "Уровень " #l ":"}

// The troops sub-tab: six recruit slots in a row, each a picture and its
// count; five garrison slots below, three on the first row and two on the
// second, each a creature list and its count.
constexpr int recruitLeft(int slot) { return 8 + 81 * (slot - 1); }
#define Z2_RECRUIT(n)                                                                                                 \
    {"CastleReqruitMonster" #n "Image", Kind::Image, "GroupBox2", {recruitLeft(n), 20, 75, 95}, 0, ""},             \
    {"CastleReqruitMonsterSlot" #n "Qty", Kind::SpinEdit, "GroupBox2", {recruitLeft(n), 120, 75, 22}, 0, ""}

constexpr int garrisonLeft(int slot) { return 8 + 165 * ((slot - 1) % 3); }
constexpr int garrisonTop(int slot) { return 20 + 150 * ((slot - 1) / 3); }
#define Z2_GARRISON(n)                                                                                                \
    {"GarrisonMonster" #n "Type", Kind::PictureComboBox, "GroupBox3", {garrisonLeft(n), garrisonTop(n), 120, 99}, 0, \
     ""},                                                                                                            \
    {"GarrisonMonsterSlot" #n "Qty", Kind::SpinEdit, "GroupBox3", {garrisonLeft(n), garrisonTop(n) + 104, 80, 22}, 0, \
     ""}

constexpr ControlRow kCastlePage[] = {
    {"CastleName", Kind::Label, "CastleBuildingsPage", caption(8, 8, 54), 0, "Замок:"},
    {"CastleNameBox", Kind::PictureComboBox, "CastleBuildingsPage", {64, 8, 200, 22}, 0, ""},
    // The renaming editor, over the selector while it is open.
    {"NewCastleName", Kind::Edit, "CastleBuildingsPage", {64, 8, 150, 22}, 0, ""},
    {"NewCastleNameOKButton", Kind::SpeedButton, "CastleBuildingsPage", {218, 8, 22, 22}, 0, ""},
    {"NewCastleNameCancelButton", Kind::SpeedButton, "CastleBuildingsPage", {242, 8, 22, 22}, 0, ""},
    {"CastlePopupMenu", Kind::PopupMenu, "", {}, 0, ""},
    {"RenameCastle", Kind::MenuItem, "CastlePopupMenu", {}, 0, "Переименовать Замок"},
    {"CastleGlyth", Kind::Image, "CastleBuildingsPage", {272, 8, 46, 22}, 0, ""},

    {"CommonStructures", Kind::GroupBox, "CastleBuildingsPage", {4, 38, 270, 138}, 0, "Общие постройки:"},
    {"TentRadioButton", Kind::RadioButton, "CommonStructures", box(10, buildingTop(0)), 105, "Tent"},
    {"CastleRadioButton", Kind::RadioButton, "CommonStructures", box(140, buildingTop(0)), 106, "Castle"},
    {"ThiefGuild", Kind::CheckBox, "CommonStructures", box(10, buildingTop(1)), 101, "Thieves' Guild"},
    {"Tavern", Kind::CheckBox, "CommonStructures", box(10, buildingTop(2)), 102, "Tavern"},
    {"Shipyard", Kind::CheckBox, "CommonStructures", box(10, buildingTop(3)), 103, "Shipyard"},
    {"Well", Kind::CheckBox, "CommonStructures", box(10, buildingTop(4)), 104, "Well"},
    {"Statue", Kind::CheckBox, "CommonStructures", box(140, buildingTop(1)), 107, "Statue"},
    {"Marketplace", Kind::CheckBox, "CommonStructures", box(140, buildingTop(2)), 110, "Marketplace"},
    {"Waterfall", Kind::CheckBox, "CommonStructures", box(140, buildingTop(3)), 111, "Farm"},
    {"DungeonLibrary", Kind::CheckBox, "CommonStructures", box(140, buildingTop(4)), 113, "Fortifications"},

    {"Fortifications", Kind::GroupBox, "CastleBuildingsPage", {280, 38, 220, 138}, 0, "Фортификационные сооружения:"},
    {"LHTurret", Kind::CheckBox, "Fortifications", box(10, buildingTop(0)), 108, "Left Turret"},
    {"RHTurret", Kind::CheckBox, "Fortifications", box(10, buildingTop(1)), 109, "Right Turret"},
    {"Moat", Kind::CheckBox, "Fortifications", box(10, buildingTop(2)), 112, "Moat"},
    {"Captain", Kind::CheckBox, "Fortifications", box(10, buildingTop(3), 90), 114, "Captain"},
    // The formation of the castle's captain, beside his box.
    {"CaptainSpreadFormation", Kind::Image, "Fortifications", {104, buildingTop(3), 30, 20}, 0, ""},
    {"CaptainGroupedFormation", Kind::Image, "Fortifications", {140, buildingTop(3), 30, 20}, 0, ""},

    {"CreaturesDwellings", Kind::GroupBox, "CastleBuildingsPage", {4, 180, 496, 156}, 0, "Жилища существ:"},
    Z2_DWELLING(1, 115, "Thatched hut"), Z2_DWELLING(2, 116, "Archery Range"), Z2_DWELLING(3, 117, "Blacksmith"),
    Z2_DWELLING(4, 118, "Armory"), Z2_DWELLING(5, 119, "Jousting Arena"), Z2_DWELLING(6, 120, "Cathedral"),
    Z2_UPGRADE(2, 121, "Upg.Archery Range"), Z2_UPGRADE(3, 122, "Upg.Blacksmith"), Z2_UPGRADE(4, 123, "Upg.Armory"),
    Z2_UPGRADE(5, 124, "Upg.Jousting Arena"), Z2_UPGRADE(6, 125, "Upg.Cathedral"),
    {"BlackTower", Kind::CheckBox, "CreaturesDwellings", dwelling(2, 6), 126, "Black Tower"},

    {"MagicGuild", Kind::GroupBox, "CastleBuildingsPage", {4, 340, 200, 94}, 0, "Башня магии:"},
    {"MagicLvl0", Kind::RadioButton, "MagicGuild", guildLevel(0), 132, "Нет"},
    Z2_GUILD_LEVEL(1, 127), Z2_GUILD_LEVEL(2, 128), Z2_GUILD_LEVEL(3, 129), Z2_GUILD_LEVEL(4, 130),
    Z2_GUILD_LEVEL(5, 131),

    {"HeroInCastle", Kind::GroupBox, "CastleBuildingsPage", {210, 340, 96, 94}, 0, "Занят Героем:"},
    {"HeroInCastleImage", Kind::Image, "HeroInCastle", {23, 30, 50, 46}, 0, ""},
    {"TavernaHeroes", Kind::GroupBox, "CastleBuildingsPage", {312, 340, 188, 94}, 0, "Герои в Таверне:"},
    // Portraits of 50 x 46 at the item heights 47 and 46.
    {"TavernaHeroComboBox1", Kind::PictureComboBox, "TavernaHeroes", {8, 28, 82, 51}, 0, ""},
    {"TavernaHeroComboBox2", Kind::PictureComboBox, "TavernaHeroes", {98, 28, 82, 50}, 0, ""},

    Z2_GUILD_ROW(1), Z2_SPELL(1, 1), Z2_SPELL(1, 2), Z2_SPELL(1, 3), Z2_SPELL(1, 4),
    Z2_GUILD_ROW(2), Z2_SPELL(2, 1), Z2_SPELL(2, 2), Z2_SPELL(2, 3), Z2_SPELL(2, 4),
    Z2_GUILD_ROW(3), Z2_SPELL(3, 1), Z2_SPELL(3, 2), Z2_SPELL(3, 3),
    Z2_GUILD_ROW(4), Z2_SPELL(4, 1), Z2_SPELL(4, 2), Z2_SPELL(4, 3),
    Z2_GUILD_ROW(5), Z2_SPELL(5, 1), Z2_SPELL(5, 2),

    {"GroupBox2", Kind::GroupBox, "GarrisonPage", {4, 4, 496, 152}, 0, "Доступно для набора:"},
    Z2_RECRUIT(1), Z2_RECRUIT(2), Z2_RECRUIT(3), Z2_RECRUIT(4), Z2_RECRUIT(5), Z2_RECRUIT(6),
    {"GroupBox3", Kind::GroupBox, "GarrisonPage", {4, 162, 496, 330}, 0, "Гарнизон:"},
    Z2_GARRISON(1), Z2_GARRISON(2), Z2_GARRISON(3), Z2_GARRISON(4), Z2_GARRISON(5),
};

#undef Z2_DWELLING
#undef Z2_UPGRADE
#undef Z2_GUILD_LEVEL
#undef Z2_SPELL
#undef Z2_GUILD_ROW
#undef Z2_RECRUIT
#undef Z2_GARRISON

}  // namespace

const std::span<const ControlRow> CastlePageRows{kCastlePage};

}  // namespace z2
