#pragma once

#include <string>
#include <string_view>

// The names of the controls of the statistics tables' rows. Row 0 is the
// template; every further row is a copy of the row above it, named by the
// rules here. The names carry what is looked up later: the hero of a
// portrait, and the fragments by which the language switch finds the copies.
namespace z2 {

enum class StatTable { Heroes, Castles };
enum class StatControl { Bevel, Image, Label };

// The Tags of the template controls.
namespace stat_tag {
inline constexpr int HeroPortrait = 996, HeroLabel = 997, HeroBevel = 998, HeroImage = 999;
inline constexpr int CastleGuest = 991, CastlePicture = 992, CastleCell = 993, CastleBevel = 994, CastleLabel = 995;
}  // namespace stat_tag

// What a click on a copy leads to.
enum class StatClick { None, HeroPortrait, CastleImage, VisitingHero };

struct CopyName {
    std::string name;
    StatClick click = StatClick::None;
    bool blankCaption = false;  // the copy's caption becomes a blank
};

// The copy in column `column` of row `row`, showing record `record`, of the
// control named `sourceName` with Tag `tag`.
CopyName StatCopyName(StatTable table, StatControl control, int tag, std::string_view sourceName, int row,
                      int record, int column);

// The name of row 0's portrait (heroes) or castle picture (castles) while the
// row shows record `record`.
std::string FirstRowName(StatTable table, int record);

// The hero a portrait of either row shape shows. A name of another shape is a RangeError.
int HeroOfPortrait(std::string_view name);

}  // namespace z2
