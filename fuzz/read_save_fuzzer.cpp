// Any bytes read as a save end in a successful read or in one of our errors.
// A save that reads is written out and read again: it must give the same bytes.
// It also gives every value the Info page shows, in both languages, and the
// rows of the barriers and sphinx pages, or one of our errors for that value;
// the reveals of the Map menu work on any map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "savegame/info/condition_hints.h"
#include "savegame/info/info_values.h"
#include "savegame/info/selectors.h"
#include "savegame/info/utf8.h"
#include "savegame/map/barriers.h"
#include "savegame/map/reveal.h"
#include "savegame/map/sphinxes.h"
#include "savegame/save_game.h"

namespace {

// Reads `bytes` as a save into `game`; false when they are no save.
bool readSave(std::span<const std::uint8_t> bytes, z2::SaveGame& game) {
    z2::MemorySource source(bytes);
    game.readFileHeader(source);
    return game.read(source) != z2::SaveKind::NotASave;
}

// Stands in for the display layer's code page: ASCII stays, every other byte
// becomes a two-byte character, so the rules see UTF-8 of mixed widths.
std::string decodeField(std::string_view raw) {
    std::string utf8;
    for (const unsigned char c : raw) utf8 += z2::Utf8Character(c < 0x80 ? c : static_cast<char16_t>(0x0400 + c - 0x80));
    return utf8;
}

// One value of the page: our own error ends it, anything else reaches the fuzzer.
template <class Rule>
void showValue(Rule rule) {
    try {
        static_cast<void>(rule());
    } catch (const z2::EditorError&) {
    }
}

void fillInfoPage(const z2::SaveGame& game) {
    const z2::SaveImage& image = game.image;
    const z2::Decode1251 decode = decodeField;
    showValue([&] { return z2::CoordinateMax(image); });
    showValue([&] { return z2::MapSizeName(image); });
    showValue([&] { return z2::MapTitleText(image, decode); });
    showValue([&] { return z2::EditionName(game.gameEdition); });
    showValue([&] { return z2::GameDifficultyName(image); });
    showValue([&] { return z2::NumberOfTeams(image); });
    showValue([&] { return z2::MapDescription(image, decode); });
    showValue([&] { return z2::VictoryPicture(image); });
    showValue([&] { return z2::LossPicture(image); });
    for (const int lang : {0, 1}) {
        showValue([&] { return z2::VictoryHint(image, lang, decode, "\u00A0"); });
        showValue([&] { return z2::LossHint(image, lang, decode); });
    }
    showValue([&] { return z2::MapDifficultyName(image); });
    showValue([&] { return z2::RatingText(image); });
    showValue([&] { return z2::AnyCheater(image); });
    for (const bool onlyVisible : {true, false})
        showValue([&] { return z2::FillHeroBoxWithHeronames(image, onlyVisible, decode); });
    showValue([&] { return z2::FindAllCastles(image, decode); });
    showValue([&] { return z2::ReadDate(image); });
}

void fillMapPages(const z2::SaveGame& game) {
    showValue([&] {
        std::size_t rows = 0;
        z2::ScanBarriers(game.map, [&](const z2::BarrierRow& row) { rows += row.word.size(); });
        return rows;
    });
    showValue([&] {
        std::size_t shown = 0;
        for (const z2::SphinxOnMap& sphinx : z2::FindSphinxes(game.map)) {
            shown += sphinx.record.riddle().size();
            if (sphinx.record.waiting()) shown += sphinx.record.answers().size();
        }
        return shown;
    });
}

void revealAll(z2::SaveGame game) {
    z2::ObeliskVisitCopy visits;
    visits.load(game.image);
    z2::RevealMap(game.map, 0);
    z2::RevealWater(game.map, 5);
    z2::RevealPuzzle(visits, game.image, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        z2::SaveGame game;
        if (!readSave({data, size}, game)) return 0;
        fillInfoPage(game);
        fillMapPages(game);
        revealAll(game);
        const z2::ByteBuffer written = game.assemble();
        z2::SaveGame again;
        if (!readSave(written.view(), again) || again.assemble() != written) std::abort();
    } catch (const z2::EditorError&) {
    }
    return 0;
}
