/*
 * Builds the extras of a selector item: its number is turned into a record, and the owner's flag
 * colour, the portrait and the hint are read from that record in the image. The item functions do
 * their reads inside lookPart, which turns a RangeError into text in `fault`, so a bad index costs
 * a part of the look and not the call. The parts nest: a bad record leaves out all that depends on
 * it, while a bad kingdom or race keeps the portrait already stored. HeroDescription called
 * directly still throws.
 */
#include "savegame/info/selector_looks.h"

#include "savegame/errors.h"
#include "savegame/ids.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/names.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {

namespace {

// Runs the part of a look that `part` fills; a RangeError leaves it out.
template <class Part>
void lookPart(SelectorItemLook& look, Part part) {
    // Other exceptions pass through to the caller.
    try {
        part();
    } catch (const RangeError& e) {
        // An inner part catches its fault before the outer one goes on, so the first text is the
        // one kept.
        if (look.fault.empty()) look.fault = e.what();
    }
}

// The flag of kingdom `owner`; none for no kingdom.
std::optional<std::uint8_t> kingdomFlag(const SaveImage& image, std::uint8_t owner) {
    // Tested before Kingdoms.at, since NoKingdom marks an absent owner and is no record index.
    if (owner == NoKingdom) return std::nullopt;
    return image.get(Kingdoms.at(owner) + kingdom::KingdomColor);
}

}  // namespace

std::string HeroDescription(const SaveImage& image, std::size_t h, const Decode1251& decode) {
    const std::size_t base = Heroes.at(h);
    std::string hint = decode(HeroName(image, h)) + " - ";
    hint += entry(RaceNames, image.get(base + hero::HeroRace));
    const struct {
        const char* label;
        Field<std::uint8_t> field;
    } lines[] = {{"Attack:           ", hero::HeroAttack},
                 {"Defence:        ", hero::HeroDefence},
                 {"Spell Power:  ", hero::HeroSpellPower},
                 {"Knowledge:   ", hero::HeroKnowledge}};
    // The parentheses build a std::string first, as two character pointers cannot be added. Each
    // line brings its own break in front, so the text ends without one.
    for (const auto& line : lines) hint += "\r\n" + (line.label + std::to_string(image.get(base + line.field)));
    return hint;
}

SelectorItemLook HeroItemLook(const SaveImage& image, const SelectorItems& heroBox, std::size_t item) {
    SelectorItemLook look;
    lookPart(look, [&] {
        const std::size_t base = Heroes.at(heroBox.record(item));
        look.portrait = image.get(base + hero::PortraitIndex);
        // A part of its own: with an owner byte of 9 the flag stays empty and `fault` is set, but
        // the portrait remains.
        lookPart(look, [&] { look.flag = kingdomFlag(image, image.get(base + hero::OwnerKingdom)); });
    });
    return look;
}

SelectorItemLook CastleItemLook(const SaveImage& image, const SelectorItems& castleBox, std::size_t item) {
    SelectorItemLook look;
    lookPart(look, [&] {
        const std::size_t base = Castles.at(castleBox.record(item));
        // The owner of an absent castle is not looked at, so a stray value there gives no fault.
        if (image.get(base + castle::CastlePresent) != 0)
            look.flag = kingdomFlag(image, image.get(base + castle::OwnerKingdom));
    });
    return look;
}

SelectorItemLook TavernItemLook(const SaveImage& image, const std::vector<int>& tavernBox, std::size_t item,
                                const Decode1251& decode) {
    SelectorItemLook look;
    lookPart(look, [&] {
        if (item >= tavernBox.size()) throw RangeError("tavern item " + std::to_string(item) + " outside the list");
        const int h = tavernBox[item];
        // Must come before the cast, which would turn -1 into a huge index.
        if (h < 0) throw RangeError("tavern hero " + std::to_string(h) + " outside the heroes");
        const std::size_t base = Heroes.at(static_cast<std::size_t>(h));
        look.portrait = image.get(base + hero::PortraitIndex);
        lookPart(look, [&] { look.hint = HeroDescription(image, static_cast<std::size_t>(h), decode); });
    });
    return look;
}

}  // namespace z2
