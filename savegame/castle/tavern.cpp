/*
 * Decides which heroes a kingdom's tavern list may show and records a new choice in one of its two
 * offer fields. ListTavernHeroes filters the heroes through TavernListed and notes where the
 * current offers fall in the list; TavernChoiceItem then keeps the two lists from settling on the
 * same item. ChooseTavernHero works on TavernStates instead of the image, and keeps the offer and
 * the heroes' states in step.
 */
#include "savegame/castle/tavern.h"

#include "savegame/layout.h"
#include "savegame/records.h"

namespace z2 {

namespace {

std::uint8_t heroId(const SaveImage& image, std::size_t h) { return image.get(Heroes.at(h) + hero::HeroId); }

// Matches the stored HeroId, not the record index, against both offer fields of kingdom k.
bool offers(const SaveImage& image, std::size_t k, std::uint8_t id) {
    return image.get(Kingdoms.at(k) + kingdom::TavernHero1) == id || image.get(Kingdoms.at(k) + kingdom::TavernHero2) == id;
}

std::uint8_t state(const SaveImage& image, std::size_t h) { return image.get(Field<std::uint8_t>{HeroTavernState.at(h)}); }

}  // namespace

bool TavernListed(const SaveImage& image, std::size_t owner, std::size_t hero) {
    if (owner >= Kingdoms.count) throwIndexOutside(owner, 0, Kingdoms.count);
    const std::uint8_t s = state(image, hero);
    if (s == HeroStateFree) return true;
    if (s != HeroStateInTavern) return false;
    const std::uint8_t id = heroId(image, hero);
    // Tested before the release flags, so a kingdom's own offer is listed whatever its flag says.
    if (offers(image, owner, id)) return true;
    // A single offering kingdom whose flag is not 1 is enough to hide the hero. One marked as in a
    // tavern but offered by no kingdom passes the loop and is listed.
    for (std::size_t k = 0; k < Kingdoms.count; ++k)
        if (offers(image, k, id) && image.get(TavernReleaseFlags[k]) != 1) return false;
    return true;
}

TavernListing ListTavernHeroes(const SaveImage& image, std::size_t owner) {
    const std::array<std::uint8_t, 2> fields{image.get(Kingdoms.at(owner) + kingdom::TavernHero1),
                                             image.get(Kingdoms.at(owner) + kingdom::TavernHero2)};
    TavernListing listing;
    for (std::size_t h = 0; h < Heroes.count; ++h) {
        if (!TavernListed(image, owner, h)) continue;
        // A position in the filtered list, taken before the push: if only heroes 2 and 7 pass,
        // they are items 0 and 1.
        const int item = static_cast<int>(listing.heroes.size());
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (fields[f] == heroId(image, h)) listing.offered[f] = item;
        listing.heroes.push_back(static_cast<std::uint8_t>(h));
    }
    return listing;
}

std::optional<int> TavernChoiceItem(int chosen, std::optional<int> otherList, int itemCount) {
    if (chosen < 0 || chosen >= itemCount) return std::nullopt;
    // An empty optional differs from any number, so with nothing chosen in the other list the
    // choice stands.
    if (otherList != chosen) return chosen;
    // Moves on one, or back one at the end: with 3 items a clash on 2 gives 1. With a single item
    // it gives -1, and so no choice.
    const int moved = chosen + 1 < itemCount ? chosen + 1 : chosen - 1;
    if (moved < 0) return std::nullopt;
    return moved;
}

void ChooseTavernHero(TavernStates& tavern, std::size_t field, std::size_t hero, std::uint8_t heroId) {
    // Checked first, so a bad index throws before any state changes.
    if (hero >= HeroTavernState.count) throwIndexOutside(hero, 0, HeroTavernState.count);
    // Must be read before offer replaces it, or the hero leaving the field could not be set free.
    const std::uint8_t leaving = tavern.offered(field);
    if (leaving < HeroTavernState.count && tavern.at(leaving) == HeroStateInTavern) tavern.put(leaving, HeroStateFree);
    tavern.offer(field, heroId);
    // Comes after the release above: choosing the hero already in the field frees him and then
    // puts him back in the tavern.
    tavern.put(hero, HeroStateInTavern);
}

}  // namespace z2
