/*
 * Turns the victory and loss conditions of a save into hint sentences. A kind byte selects the
 * sentence, and a 16-bit parameter, joined by a Y byte for castles, says which castle, hero,
 * artifact, day or amount it concerns. Names from the save pass through the caller's decoder
 * before they are joined with the UTF-8 tables. Alliance victories take their wording from the
 * player list instead.
 */
#include "savegame/info/condition_hints.h"

#include "savegame/info/alliances.h"
#include "savegame/info/hint_wrap.h"
#include "savegame/info/number_format.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/object_name.h"

namespace z2 {
namespace {

// The values are both the stored WinCondition and the index of the sentence in WinConditionTexts,
// so their order must match that table.
enum WinKind : std::uint8_t { DefeatAll, CaptureCastle, DefeatHero, FindArtifact, Alliances, AccumulateGold };

// Follows the six WinKind sentences in the same table.
constexpr std::size_t StandardVictory = 6;  // the sentence that follows when the standard victory counts too

// The first castle record standing at x, y.
std::size_t CastleAt(const SaveImage& image, std::uint8_t x, std::uint8_t y) {
    // Conditions name a castle by its position, while names are read by record number, so this
    // search links the two.
    for (std::size_t c = 0; c < Castles.count; ++c)
        if (image.get(Castles.at(c) + castle::PosX) == x && image.get(Castles.at(c) + castle::PosY) == y) return c;
    throw RangeError("no castle record at " + std::to_string(x) + ", " + std::to_string(y));
}

std::string Quoted(std::string_view name) {
    // Appended piece by piece: a literal in front of a temporary string makes
    // GCC 12 at -O3 warn about overlapping copies inside the library.
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.append(1, '\'').append(name).append(1, '\'');
    return quoted;
}

std::string AllianceVictory(const SaveImage& image, int lang, const Decode1251& decode) {
    if (image.get(GameType) != 0) return std::string(text(TxtDefeatEnemyAlliance, lang));
    const std::uint16_t firstTeam = image.get(WinConditionParam);
    const std::uint8_t playerCount = image.get(MapPlayerCount);
    const auto players = MapPlayers(image, decode);
    // Excluding 0 keeps `firstTeam - 1` from wrapping to 65535 below. MapPlayers has already
    // refused a player count of 0, which does the same for `playerCount - 1`.
    if (firstTeam == 0 || firstTeam > playerCount)
        throw RangeError("first alliance of " + std::to_string(firstTeam) + " players outside 1.." + std::to_string(playerCount));
    const Alliance first = FindAllies(players, 0, firstTeam - 1, lang);
    const Alliance second = FindAllies(players, firstTeam, playerCount - 1, lang);
    const std::string mustDefeat(text(TxtMustDefeat, lang));
    // The human's side is named first, as the one that must defeat the other. With no human in
    // either group, the second one comes first.
    return first.withHuman ? first.text + mustDefeat + second.text : second.text + mustDefeat + first.text;
}

// Parameters are one above the artifact's table index, as 0 is taken by the Ultimate Artifact:
// parameter 1 reads entry 0.
std::string ArtifactVictory(std::uint8_t param, int lang) {
    if (param == 0) return "Ultimate Artifact";
    return Quoted(ObjectName(text(ArtifactHints, lang, param - 1)));
}

std::string TimeLimitText(std::uint16_t dayNumber, int lang) {
    // Day numbers count from 1, months have 4 weeks of 7 days. Day 0 gives day 0.
    const int q = dayNumber;
    // Day 30 gives t = 29 / 28 = 1, so month 2, week (30 - 28 - 1) / 7 + 1 = 1 and day 29 % 7 + 1
    // = 2. For day 0 the division truncates toward zero, which leaves month 1 and week 1, while -1
    // % 7 + 1 makes day 0.
    const int t = (q - 1) / 28;
    const int month = t + 1;
    const int week = (q - 28 * t - 1) / 7 + 1;
    const int day = (q - 1) % 7 + 1;
    return std::to_string(month) + std::string(text(TxtWeek, lang)) + std::to_string(week) + std::string(text(TxtDay, lang)) +
           std::to_string(day);
}

}  // namespace

std::uint8_t VictoryPicture(const SaveImage& image) { return image.get(WinCondition); }

std::uint8_t LossPicture(const SaveImage& image) { return image.get(LossCondition); }

std::string VictoryHint(const SaveImage& image, int lang, const Decode1251& decode, std::string_view thousandsSeparator) {
    const std::uint8_t kind = image.get(WinCondition);
    const std::uint16_t param = image.get(WinConditionParam);
    // Castle X, hero and artifact use the low byte only, so a parameter of 0x0105 counts as 5;
    // gold and the alliance split use all 16 bits.
    const auto param8 = static_cast<std::uint8_t>(param);
    const auto words = [&](std::size_t k) { return std::string(text(WinConditionTexts, lang, k)); };

    std::string hint;
    switch (kind) {
        case DefeatAll: hint = words(DefeatAll); break;
        case CaptureCastle:
            hint = words(CaptureCastle) + Quoted(decode(CastleName(image, CastleAt(image, param8, image.get(WinConditionY)))));
            break;
        case DefeatHero: hint = words(DefeatHero) + Quoted(decode(HeroName(image, param8))); break;
        case FindArtifact: hint = words(FindArtifact) + ArtifactVictory(param8, lang); break;
        case Alliances: hint = AllianceVictory(image, lang, decode); break;
        case AccumulateGold:
            // The parameter counts thousands: 200 is shown as 200000 with separators.
            hint = words(AccumulateGold) + FormatNumber(std::int64_t{param} * 1000, thousandsSeparator) +
                   std::string(text(TxtOfGold, lang));
            break;
        default: break;
    }
    // An unknown kind has left the hint empty, so this sentence may stand alone. Alliance
    // victories never get it, whatever the flag says.
    if (kind != Alliances && image.get(WinAlsoNormal) == 1) hint += words(StandardVictory);
    return WrapHint(hint);
}

std::string LossHint(const SaveImage& image, int lang, const Decode1251& decode) {
    const std::uint16_t param = image.get(LossConditionParam);
    const auto words = [&](std::size_t k) { return std::string(text(LossConditionTexts, lang, k)); };
    switch (image.get(LossCondition)) {
        case LoseCastle:
            return words(LoseCastle) +
                   Quoted(decode(CastleName(image, CastleAt(image, static_cast<std::uint8_t>(param), image.get(LossConditionY)))));
        // Passes the full 16 bits, unlike the victory hint: 256 is out of range here instead of
        // becoming hero 0.
        case LoseHero: return words(LoseHero) + Quoted(decode(HeroName(image, param)));
        case TimeLimit: return words(TimeLimit) + TimeLimitText(param, lang);
        default: return words(LoseAll);
    }
}

}  // namespace z2
