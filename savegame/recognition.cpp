/*
 * Tells the kind of a save by comparing its first bytes with one pattern per map size and edition.
 * The patterns are built from MapSizes, and matchesOne blanks the difficulty byte in a copy of the
 * header before the comparison, so a save of any difficulty matches.
 */
#include "savegame/recognition.h"

#include <algorithm>
#include <cstddef>

namespace z2 {
namespace {

constexpr std::size_t BaseDifficultyByte = 12;
constexpr std::size_t ExpDifficultyByte = 16;

constexpr BaseSaveSignature baseSignature(std::uint8_t w) {
    // The map size stands at bytes 0, 4, 14 and 15; byte 12 is the difficulty, left 0.
    return {w, 0, 0, 0, w, 0, 0, 0, 0x5C, 0, 0, 0, 0, 0, w, w};
}

constexpr ExpSaveSignature expSignature(std::uint8_t w) {
    ExpSaveSignature s{0xFF, 0xFF, 0xFF, 0xFF};
    auto b = baseSignature(w);
    // The base pattern moves 4 bytes back behind the 0xFF bytes, which is why the difficulty byte
    // goes from 12 to 16.
    std::copy(b.begin(), b.end(), s.begin() + 4);
    return s;
}

template <std::size_t N>
bool matchesOne(const ByteBuffer& header, std::size_t difficultyByte, const std::array<std::array<std::uint8_t, N>, 4>& signatures) {
    // The header must hold at least N bytes, 20 for the expansion pattern.
    auto first = header.range(0, N);
    std::array<std::uint8_t, N> copy;
    std::copy(first.begin(), first.end(), copy.begin());
    copy[difficultyByte] = 0;
    return std::find(signatures.begin(), signatures.end(), copy) != signatures.end();
}

}  // namespace

const std::array<BaseSaveSignature, 4> BaseSaveSignatures{baseSignature(MapSizes[0]), baseSignature(MapSizes[1]),
                                                          baseSignature(MapSizes[2]), baseSignature(MapSizes[3])};
const std::array<ExpSaveSignature, 4> ExpSaveSignatures{expSignature(MapSizes[0]), expSignature(MapSizes[1]),
                                                        expSignature(MapSizes[2]), expSignature(MapSizes[3])};

SaveKind RecogniseSave(const ByteBuffer& fileHeader) {
    // The order of the two tests does not affect the result: byte 0 is a map size in one pattern
    // and 0xFF in the other.
    if (matchesOne(fileHeader, BaseDifficultyByte, BaseSaveSignatures)) return SaveKind::BaseEdition;
    if (matchesOne(fileHeader, ExpDifficultyByte, ExpSaveSignatures)) return SaveKind::Expansion;
    return SaveKind::NotASave;
}

}  // namespace z2
