#pragma once

#include <array>
#include <cstdint>

#include "savegame/bytes.h"

namespace z2 {

enum class SaveKind { NotASave, BaseEdition, Expansion };

constexpr std::array<std::uint8_t, 4> MapSizes{36, 72, 108, 144};

using BaseSaveSignature = std::array<std::uint8_t, 16>;
using ExpSaveSignature = std::array<std::uint8_t, 20>;

// One pattern per map size, with the difficulty byte set to 0.
extern const std::array<BaseSaveSignature, 4> BaseSaveSignatures;
extern const std::array<ExpSaveSignature, 4> ExpSaveSignatures;

// The kind of save from its first 20 bytes alone.
SaveKind RecogniseSave(const ByteBuffer& fileHeader);

}  // namespace z2
