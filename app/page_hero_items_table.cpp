/*
 * Builds two compile-time tables of ControlRow: the artifact slots with their popup menu, and the
 * spell check boxes with the spell submenu. The artifact table is written out through two slot
 * macros, while spellRows generates the spell table from kSpells, so a spell's position in that
 * list fixes both its box's place and its tag. Rows name their parents as strings, and one such
 * link crosses the tables: the spell menu items hang under PopUpSelectSpell, a row of the artifact
 * table. The arrays are local to their namespace and are handed out through the two spans at the
 * end.
 */
#include "app/window_tables.h"

#include <array>
#include <utility>

namespace z2 {

namespace {

// The artifacts sub-tab: fourteen slots in rows of five, each a caption and
// the slot's picture list; their popup menu with its slot submenu.
constexpr int artLeft(int slot) { return 8 + 100 * ((slot - 1) % 5); }
// Slots count from 1, so both helpers subtract 1 before dividing: slot 5 lands at (408, 8), slot 6
// wraps to (8, 108) and slot 14 stands at (308, 208).
constexpr int artTop(int slot) { return 8 + 100 * ((slot - 1) / 5); }

// The argument must be a literal number, because #n puts its spelling into the names and the
// caption while artLeft and artTop use its value. The lists carry tags 601 to 614; the captions
// keep 0.
#define Z2_ART_SLOT(n)                                                                                    \
    {"ArtSlot" #n, Kind::Label, "ArtifactsTab", {artLeft(n), artTop(n), 80, 16}, 0, "Слот " #n ":"},      \
    {"Art" #n, Kind::PictureComboBox, "ArtifactsTab", {artLeft(n), artTop(n) + 20, 90, 68}, 600 + n, ""}

// A menu entry has no place of its own, so the rectangle stays empty. The tag is 0, which leaves
// name and caption to tell the slot items apart.
#define Z2_MOVE_TO_SLOT(n) {"RemoveSlot" #n, Kind::MenuItem, "RemoveToSlot", {}, 0, "Слот " #n}

// A further slot needs an entry from both macros, as neither list is derived from the other.
// Parents stand above their children: ArtPopupMenu before its items, RemoveToSlot before the slot
// items.
constexpr ControlRow kArtifactPage[] = {
    Z2_ART_SLOT(1),  Z2_ART_SLOT(2),  Z2_ART_SLOT(3),  Z2_ART_SLOT(4),  Z2_ART_SLOT(5),
    Z2_ART_SLOT(6),  Z2_ART_SLOT(7),  Z2_ART_SLOT(8),  Z2_ART_SLOT(9),  Z2_ART_SLOT(10),
    Z2_ART_SLOT(11), Z2_ART_SLOT(12), Z2_ART_SLOT(13), Z2_ART_SLOT(14),

    {"ArtPopupMenu", Kind::PopupMenu, "", {}, 0, ""},
    {"Delete1", Kind::MenuItem, "ArtPopupMenu", {}, 0, "Delete"},
    {"PopUpSelectSpell", Kind::MenuItem, "ArtPopupMenu", {}, 0, "Выбрать Заклинание"},
    {"RemoveToSlot", Kind::MenuItem, "ArtPopupMenu", {}, 0, "Переместить в слот"},
    Z2_MOVE_TO_SLOT(1),  Z2_MOVE_TO_SLOT(2),  Z2_MOVE_TO_SLOT(3),  Z2_MOVE_TO_SLOT(4),  Z2_MOVE_TO_SLOT(5),
    Z2_MOVE_TO_SLOT(6),  Z2_MOVE_TO_SLOT(7),  Z2_MOVE_TO_SLOT(8),  Z2_MOVE_TO_SLOT(9),  Z2_MOVE_TO_SLOT(10),
    Z2_MOVE_TO_SLOT(11), Z2_MOVE_TO_SLOT(12), Z2_MOVE_TO_SLOT(13), Z2_MOVE_TO_SLOT(14),
};

#undef Z2_ART_SLOT
#undef Z2_MOVE_TO_SLOT

// Each spell by SpellId: its spell-book box with caption, and its item of the
// scroll's spell submenu with caption. Both captions are English in both languages.
struct SpellControls {
    // The numbers in these names do not follow the spell order (spell 13 is CheckBox2), so a name
    // cannot be computed from an index.
    const char* box;
    const char* boxCaption;
    const char* menuItem;
    // Kept apart from boxCaption because the two can differ: spell 43 reads "Summon E.Elem" on its
    // box and "Summon Earth Elem." in the menu.
    const char* menuCaption;
};

// The position in the array is the spell's index; the trailing numbers are comments that the
// compiler does not check. Inserting a row shifts the tag and the place of the spells after it.
constexpr SpellControls kSpells[] = {
    {"CheckBox1", "Fireball", "Fireblall1", "Fireball"},  // 0
    {"CheckBox6", "Fireblast", "Fireblast2", "Fireblast"},  // 1
    {"CheckBox7", "Lightning Bolt", "LightningBolt1", "Lightning Bolt"},  // 2
    {"CheckBox8", "Chain Lightning", "ChainLightning1", "Chain Lightning"},  // 3
    {"CheckBox9", "Teleport", "Teleport1", "Teleport"},  // 4
    {"CheckBox21", "Cure", "Cure1", "Cure"},  // 5
    {"CheckBox22", "Mass Cure", "MassCure1", "Mass Cure"},  // 6
    {"CheckBox23", "Resurrect", "Resurrect1", "Resurrect"},  // 7
    {"CheckBox24", "Resurrect True", "ResurrectTrue1", "Resurrect True"},  // 8
    {"CheckBox25", "Haste", "Haste1", "Haste"},  // 9
    {"CheckBox26", "Mass Haste", "MassHaste1", "MassHaste"},  // 10
    {"CheckBox27", "Slow", "Slow1", "Slow"},  // 11
    {"CheckBox28", "Mass Slow", "MassSlow1", "Mass Slow"},  // 12
    {"CheckBox2", "Blind", "Blind1", "Blind"},  // 13
    {"CheckBox29", "Bless", "Bless1", "Bless"},  // 14
    {"CheckBox30", "Mass Bless", "MassBless1", "Mass Bless"},  // 15
    {"CheckBox31", "Stoneskin", "Stoneskin1", "Stoneskin"},  // 16
    {"CheckBox32", "Steelskin", "Steelskin1", "Steelskin"},  // 17
    {"CheckBox33", "Curse", "Curse1", "Curse"},  // 18
    {"CheckBox34", "Mass Curse", "MassCurse1", "Mass Curse"},  // 19
    {"CheckBox35", "Holy Word", "HolyWord1", "Holy Word"},  // 20
    {"CheckBox36", "Holy Shout", "HolyShout1", "Holy Shout"},  // 21
    {"CheckBox37", "Anti-Magic", "AntiMagic1", "Anti-Magic"},  // 22
    {"CheckBox38", "Dispel Magic", "DispelMagic1", "Dispel Magic"},  // 23
    {"CheckBox39", "Mass Dispel", "MassDispel1", "Mass Dispel"},  // 24
    {"CheckBox40", "Magic Arrow", "MagicArrow1", "Magic Arrow"},  // 25
    {"CheckBox3", "Berzerker", "Berzerker1", "Berzerker"},  // 26
    {"CheckBox41", "Armageddon", "Armageddon1", "Armageddon"},  // 27
    {"CheckBox42", "Elemental Storm", "ElementalStorm1", "Elemental Storm"},  // 28
    {"CheckBox43", "Meteor Shower", "MeteorShower1", "Meteor Shower"},  // 29
    {"CheckBox44", "Paralize", "Paralize1", "Paralize"},  // 30
    {"CheckBox45", "Hypnotize", "Hypnotize1", "Hypnotize"},  // 31
    {"CheckBox46", "Cold Ray", "ColdRay1", "Cold Ray"},  // 32
    {"CheckBox47", "Cold Ring", "ColdRing1", "Cold Ring"},  // 33
    {"CheckBox48", "Disrupting Ray", "DisruptingRay1", "Disrupting Ray"},  // 34
    {"CheckBox49", "Death Ripple", "DeathRipple1", "Death Ripple"},  // 35
    {"CheckBox50", "Death Wave", "DeathWave1", "Death Wave"},  // 36
    {"CheckBox51", "Dragon Slayer", "DragonSlayer1", "Dragon Slayer"},  // 37
    {"CheckBox52", "Blood Lust", "BloodLust1", "Blood Lust"},  // 38
    {"CheckBox4", "Animate Dead", "DeathAnimate1", "Animate Dead"},  // 39
    {"CheckBox53", "Mirror Image", "MirrorImage1", "Mirror Image"},  // 40
    {"CheckBox54", "Shield", "Shield1", "Shield"},  // 41
    {"CheckBox55", "Mass Shield", "MassShield1", "Mass Shield"},  // 42
    {"CheckBox56", "Summon E.Elem", "SummonEarthElem1", "Summon Earth Elem."},  // 43
    {"CheckBox57", "Summon A.Elem", "SummonAirElem1", "Summon Air Elem."},  // 44
    {"CheckBox58", "Summon F.Elem", "SummonFireElem1", "Summon Fire Elem."},  // 45
    {"CheckBox59", "Summon W.Elem", "SummonWaterElem1", "Summon Water Elem."},  // 46
    {"CheckBox60", "Earthquake", "Earthquake1", "Earthquake"},  // 47
    {"CheckBox61", "View Mines", "ViewMines1", "View Mines"},  // 48
    {"CheckBox62", "View Resources", "ViewResources1", "View Resources"},  // 49
    {"CheckBox63", "View Artifacts", "ViewArtifacts1", "View Artifacts"},  // 50
    {"CheckBox64", "View Towns", "ViewTowns1", "View Towns"},  // 51
    {"CheckBox5", "View Heroes", "ViewHeroes1", "View Heroes"},  // 52
    {"CheckBox65", "View All", "ViewAll1", "View All"},  // 53
    {"CheckBox66", "Identify Hero", "IDHero1", "ID Hero"},  // 54
    {"CheckBox67", "Summon Boat", "SummonBoat1", "Summon Boat"},  // 55
    {"CheckBox68", "Dimension Door", "DimensionDoor1", "Dimension Door"},  // 56
    {"CheckBox69", "Town Gate", "ownGate1", "Town Gate"},  // 57
    {"TownPortalSpell", "Town Portal", "ownPortal1", "Town Portal"},  // 58
    {"CheckBox71", "Visions", "Visions1", "Visions"},  // 59
    {"CheckBox72", "Haunt", "Haunt1", "Haunt"},  // 60
    {"CheckBox73", "Set Earth Guard", "SetEarthGuard1", "Set Earth Guard"},  // 61
    {"CheckBox74", "Set Air Guard", "SetAirGuard1", "Set Air Guard"},  // 62
    {"CheckBox75", "Set Fire Guard", "SetFireGuard1", "Set Fire Guard"},  // 63
    {"CheckBox76", "Set Water Guard", "SetWaterGuard1", "Set Water Guard"},  // 64
};
constexpr std::size_t SpellCount = std::size(kSpells);
// An index into kSpells written by hand, so it has to move with the Town Portal row.
constexpr int TownPortal = 58;
// Tags run on from here by spell index: Fireball gets 438, Town Portal 438 + 58 = 496 and the last
// spell 502.
constexpr int FirstSpellTag = 438;

// The spell book: the boxes in SpellId order, down four columns.
constexpr int SpellRows = 17;
// The quotient picks the column and the remainder the row: spell 16 ends the first column at (8,
// 360), spell 17 opens the second at (133, 8), and spell 58 stands at (383, 162). The casts are
// needed because braces refuse to narrow an unsigned size to QRect's int.
constexpr QRect spellBox(std::size_t spell) {
    return {8 + 125 * static_cast<int>(spell / SpellRows), 8 + 22 * static_cast<int>(spell % SpellRows), 122, 20};
}

template <std::size_t... Spell>
constexpr auto spellRows(std::index_sequence<Spell...>) {
    // The two packs expand one after the other, giving 65 menu items, then 65 boxes, then the
    // extra box. The elements name ControlRow because std::array deduces its type and length from
    // them; int{Spell} is accepted since Spell is a constant that fits.
    return std::array{
        ControlRow{kSpells[Spell].menuItem, Kind::MenuItem, "PopUpSelectSpell", {}, 0, kSpells[Spell].menuCaption}...,
        ControlRow{kSpells[Spell].box, Kind::CheckBox, "SpellsTab", spellBox(Spell), FirstSpellTag + int{Spell},
                   kSpells[Spell].boxCaption}...,
        // The Town Portal a Battle Garb gives, standing over the spell's own box.
        ControlRow{"TownPortalSpellEx", Kind::CheckBox, "SpellsTab", spellBox(TownPortal), 0, "Town Portal"},
    };
}

constexpr auto kSpellPage = spellRows(std::make_index_sequence<SpellCount>());

}  // namespace

const std::span<const ControlRow> ArtifactPageRows{kArtifactPage};
const std::span<const ControlRow> SpellPageRows{kSpellPage};

}  // namespace z2
