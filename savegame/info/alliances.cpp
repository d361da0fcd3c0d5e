/*
 * Builds the words that name a group of map players from the human player's point of view. The
 * player list is read from the save first; a range of it is then turned into lead words plus the
 * joined names, and the result also tells whether the human is inside, so that a caller can order
 * two groups.
 */
#include "savegame/info/alliances.h"

#include <optional>
#include <string_view>

#include "savegame/layout.h"
#include "savegame/tables/messages.h"

namespace z2 {
namespace {

constexpr std::size_t MaxPlayers = 6;

// A later match replaces an earlier one, so the last non-computer player counts; empty when the
// computer plays them all.
std::optional<std::size_t> HumanPlayer(std::span<const Player> players) {
    std::optional<std::size_t> human;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (!players[i].computer) human = i;
    return human;
}

// Appends the names in order, ", " after each but the last two and " and "
// between those. Behind every name the first " player" of the whole text goes:
// the game names its players "<colour> player".
void AppendNames(std::string& words, const std::vector<std::string_view>& names, int lang) {
    static constexpr std::string_view PlayerWord = " player";
    for (std::size_t i = 0; i < names.size(); ++i) {
        words += names[i];
        if (i + 2 < names.size()) words += ", ";
        if (i + 2 == names.size()) words += text(TxtYouAnd, lang, 1);
        // Runs once per name, after its separator is in place. "Blue player", "Red player" and
        // "Green player" grow to "Blue, ", then "Blue, Red and ", then "Blue, Red and Green"
        // behind the lead words.
        if (const auto at = words.find(PlayerWord); at != std::string::npos) words.erase(at, PlayerWord.size());
    }
}

}  // namespace

std::vector<Player> MapPlayers(const SaveImage& image, const Decode1251& decode) {
    const std::size_t count = image.get(MapPlayerCount);
    // Checked before the loop, because the count bounds the indexes into the name and
    // computer-flag fields.
    if (count == 0 || count > MaxPlayers) throw RangeError("number of map players " + std::to_string(count) + " outside 1..6");
    std::vector<Player> players;
    for (std::size_t i = 0; i < count; ++i)
        players.push_back({decode(ConvertPChar2String(image, PlayerNames[i])), image.get(PlayerIsComputer[i]) != 0});
    return players;
}

Alliance FindAllies(std::span<const Player> players, std::uint16_t first, std::uint16_t last, int lang) {
    // Computed as int so that an empty range gives 0 rather than wrapping: first 4 and last 3 make
    // size 0, which passes the check even when there are only 4 players.
    const int size = int{last} - int{first} + 1;
    if (size < 0 || (size > 0 && last >= players.size()))
        throw RangeError("alliance of players " + std::to_string(first) + ".." + std::to_string(last) + " outside the map's players");

    const auto human = HumanPlayer(players);
    const bool withHuman = human && first <= *human && *human <= last;
    // Views into the names held by `players`, used only until the words are joined. The human is
    // left out because the lead words already stand for him.
    std::vector<std::string_view> names;
    for (std::size_t j = first; j <= last; ++j)
        if (!withHuman || j != *human) names.push_back(players[j].name);

    std::string words;
    if (withHuman) {
        if (names.empty()) return {std::string(text(TxtYouAnd, lang, 0)), true};
        words = text(TxtYouAndAllies, lang, names.size() == 1 ? 0 : 1);
    } else {
        words = text(TxtTheEnemy, lang, names.size() <= 1 ? 0 : 1);
    }
    AppendNames(words, names, lang);
    return {words, withHuman};
}

}  // namespace z2
