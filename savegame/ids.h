#pragma once

#include <array>
#include <cstdint>

// Identifier values with a meaning of their own in the save's records.
namespace z2 {

constexpr std::uint8_t EmptySlot = 0xFF;        // army, garrison and artifact slots
constexpr std::uint8_t NoKingdom = 0xFF;        // OwnerKingdom of a hero or castle in no kingdom's hands
constexpr std::uint8_t NoGuest = 0xFF;          // GuestHero of a castle no hero visits
constexpr std::uint8_t MonsterNone = 66;        // list item of the empty army slot
constexpr std::uint8_t ArtSpellScroll = 86;     // carries a SpellId in ScrollSpells
constexpr std::uint8_t ArtBattleGarb = 90;      // gives Town Portal
constexpr std::array<std::uint8_t, 6> NoArtifactSet{82, 83, 84, 85, 103, 255};

}  // namespace z2
