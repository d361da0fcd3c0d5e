#pragma once

#include "savegame/images.h"
#include "savegame/info/field_text.h"
#include "savegame/info/selectors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace z2 {

// What an item of the hero, castle or tavern selector shows besides its text:
// the flag of the owning kingdom (its KingdomColor, a picture of the kingdom
// colours) and the hero's portrait (PortraitIndex). A part whose record, race
// or kingdom lies outside its table is left out, and the first such fault is
// described in `fault`; the other parts are still given.
struct SelectorItemLook {
    std::optional<std::uint8_t> flag;
    std::optional<std::uint8_t> portrait;
    std::optional<std::string> hint;  // the tavern lists' hint, UTF-8
    std::string fault;
};

// Five lines joined by CR LF, in English in both languages: the hero's name,
// " - " and his race, then his attack, defence, spell power and knowledge.
// A race outside its table is a RangeError.
std::string HeroDescription(const SaveImage& image, std::size_t h, const Decode1251& decode);

// Item `item` of the hero selector: flag and portrait of hero HeroBoxIndex[item].
SelectorItemLook HeroItemLook(const SaveImage& image, const SelectorItems& heroBox, std::size_t item);

// Item `item` of the castle selector: the flag of its castle's kingdom, for a
// castle present and owned.
SelectorItemLook CastleItemLook(const SaveImage& image, const SelectorItems& castleBox, std::size_t item);

// Item `item` of a tavern list: the portrait of hero TavernBoxIndex[item] and
// his HeroDescription as hint.
SelectorItemLook TavernItemLook(const SaveImage& image, const std::vector<int>& tavernBox, std::size_t item,
                                const Decode1251& decode);

}  // namespace z2
