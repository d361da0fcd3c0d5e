#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "savegame/editing/working_copies.h"
#include "savegame/images.h"

// The heroes a kingdom's taverns may offer, and a choice among them.
namespace z2 {

// Whether hero h may be offered in the taverns of kingdom `owner`: a free
// hero; or a hero in a tavern whom `owner` offers itself, or whom every
// kingdom that offers him has released (TavernReleaseFlags). Jailed heroes
// never are. An owner or hero outside its records is a RangeError.
bool TavernListed(const SaveImage& image, std::size_t owner, std::size_t hero);

// The two tavern lists of kingdom `owner`: the heroes listed, in hero order,
// and the item of each of the kingdom's two tavern heroes, none when the
// field names no listed hero.
struct TavernListing {
    std::vector<std::uint8_t> heroes;  // hero index of each item
    std::array<std::optional<int>, 2> offered;
};
TavernListing ListTavernHeroes(const SaveImage& image, std::size_t owner);

// The item a choice in one list ends on: the chosen one, or, when the other
// list shows that hero, the next (the previous after the last item). None
// when the list holds no other hero.
std::optional<int> TavernChoiceItem(int chosen, std::optional<int> otherList, int itemCount);

// Offers hero `hero` (index, `heroId` his HeroId) in tavern field 0 or 1 of
// the kingdom `tavern` holds. The hero the field named before is set free
// when he was in a tavern; a jailed one stays jailed.
void ChooseTavernHero(TavernStates& tavern, std::size_t field, std::size_t hero, std::uint8_t heroId);

}  // namespace z2
