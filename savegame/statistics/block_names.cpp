/*
 * Builds the names of copied statistics controls and reads the hero number back out of a
 * portrait's name. StatCopyName picks the hero or castle rules, and these choose by control kind,
 * then by Tag or by a fragment of the source's name. Portrait names tie the writers to
 * HeroOfPortrait: prefix, decimal record number, then a 'w'.
 */
#include "savegame/statistics/block_names.h"

#include "savegame/errors.h"

#include <charconv>

namespace z2 {

namespace {

constexpr std::string_view PortraitPrefix = "HeroPortrait";
constexpr std::string_view CastlePrefix = "CastleImage";

// For "NewImage", 3, "w", 2 this gives "NewImage3w2"; the separator keeps 1 and 12 distinct from
// 11 and 2.
std::string numbered(std::string_view prefix, int first, std::string_view between, int second) {
    return std::string(prefix) + std::to_string(first) + std::string(between) + std::to_string(second);
}

bool contains(std::string_view name, std::string_view fragment) { return name.find(fragment) != std::string_view::npos; }

// The fragments a hero copy keeps, tried in order.
constexpr std::string_view HeroImageFragments[] = {"SkillsStatisticsPage", "ArtsStatisticsPage",
                                                   "StatisticsHeroPageInJailImage"};
constexpr std::string_view CastleLabelFragments[] = {"GarrisonLabel", "PickUpAvailableLabel"};

CopyName heroCopy(StatControl control, int tag, std::string_view source, int row, int record, int column) {
    switch (control) {
    case StatControl::Bevel: return {numbered("NewBevel", row, "p", column)};
    case StatControl::Image:
        // Portraits carry the record, not the row, and HeroOfPortrait reads it back: record 12 in
        // column 0 becomes "HeroPortrait12w0".
        if (tag == stat_tag::HeroPortrait) return {numbered(PortraitPrefix, record, "w", column), StatClick::HeroPortrait};
        // A match keeps only the fragment, so copies of copies do not pile up numbers: from
        // "ArtsStatisticsPage1w4", row 2 gives "ArtsStatisticsPage2w4".
        for (std::string_view fragment : HeroImageFragments)
            if (contains(source, fragment)) return {numbered(fragment, row, "w", column)};
        return {numbered("NewImage", row, "w", column)};
    case StatControl::Label:
        if (contains(source, "StatPageHeroLevelLabel")) return {numbered("StatPageHeroLevelLabel", row, "w", column)};
        return {numbered("NewLabel", row, "w", column)};
    }
    throw EditorError("no such statistics control");
}

CopyName castleCopy(StatControl control, int tag, std::string_view source, int row, int record, int column) {
    switch (control) {
    case StatControl::Bevel: return {numbered("CastleNewBevel", row, "w", column)};
    case StatControl::Image:
        if (tag == stat_tag::CastlePicture) return {numbered(CastlePrefix, record, "w", column), StatClick::CastleImage};
        if (tag == stat_tag::CastleGuest)
            return {numbered("StatisticsCastlePageOccupiedByHeroImage", record, "w", column), StatClick::VisitingHero};
        return {numbered("CastleNewImage", row, "w", column)};
    case StatControl::Label:
        for (std::string_view fragment : CastleLabelFragments)
            if (contains(source, fragment)) return {numbered(fragment, row, "w", column)};
        // The last value sets blankCaption, so only castle labels that match no fragment have
        // their caption blanked.
        return {numbered("CastleNewLabel", row, "w", column), StatClick::None, true};
    }
    throw EditorError("no such statistics control");
}

}  // namespace

CopyName StatCopyName(StatTable table, StatControl control, int tag, std::string_view sourceName, int row,
                      int record, int column) {
    return table == StatTable::Heroes ? heroCopy(control, tag, sourceName, row, record, column)
                                      : castleCopy(control, tag, sourceName, row, record, column);
}

std::string FirstRowName(StatTable table, int record) {
    // Hero record 7 gives "HeroPortrait7ww7"; HeroOfPortrait stops at the first 'w', so it reads
    // this shape too.
    return numbered(table == StatTable::Heroes ? PortraitPrefix : CastlePrefix, record, "ww", record);
}

int HeroOfPortrait(std::string_view name) {
    if (!name.starts_with(PortraitPrefix)) throw RangeError("not a hero portrait");
    // In "HeroPortrait12w3" the prefix takes 12 characters and 'w' stands at 14, leaving 2
    // characters, "12".
    const std::string_view digits = name.substr(PortraitPrefix.size(), name.find('w') - PortraitPrefix.size());
    int hero = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), hero);
    // from_chars stops at the first non-digit, so the end check refuses text such as "12x"; a
    // number too large for int sets error.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
        throw RangeError("no hero in the portrait's name");
    return hero;
}

}  // namespace z2
