#pragma once

#include <cstddef>
#include <cstdint>

#include "savegame/bytes.h"

// Sizes of the save file's parts and the header fields of the save image.
// The image is always held in the expansion layout; offsets below are image
// offsets unless they sit in namespace `base`.
namespace z2 {

constexpr std::size_t FileHeaderSize = 24855;
constexpr std::size_t SaveImageSize = 24855;
constexpr std::size_t SaveImageBaseSize = 24073;
constexpr std::size_t BaseCampaignBlockSize = 327;
constexpr std::size_t ExpCampaignBlockSize = 79;

// A campaign block stands right behind the 4-byte GameType field.
constexpr std::size_t BaseCampaignBlockAt = 666;
constexpr std::size_t ExpCampaignBlockAt = 670;

// Where the map part starts, per kind.
constexpr std::size_t BaseMapPartAt = SaveImageBaseSize;                                // 24073
constexpr std::size_t BaseCampaignMapPartAt = SaveImageBaseSize + BaseCampaignBlockSize;  // 24400
constexpr std::size_t ExpMapPartAt = SaveImageSize;                                     // 24855
constexpr std::size_t ExpCampaignMapPartAt = SaveImageSize + ExpCampaignBlockSize;       // 24934

// GameType values that mark a campaign, per edition.
constexpr std::uint32_t BaseCampaignGameType = 1;
constexpr std::uint32_t ExpCampaignGameType = 2;

// GameEdition: which layout the loaded save uses on disk.
constexpr std::uint8_t GameEditionExpansion = 0;
constexpr std::uint8_t GameEditionBase = 1;

// Header fields of the save image.
constexpr Field<std::uint8_t> MapDifficulty{0x10};
constexpr Field<std::uint8_t> MapWidth{0x12};
constexpr Field<std::uint8_t> MapHeight{0x13};
constexpr Field<std::uint8_t> MapPlayerCount{0x26};
constexpr Field<std::uint8_t> WinCondition{0x29};
constexpr Field<std::uint8_t> WinAlsoNormal{0x2B};
constexpr Field<std::uint16_t> WinConditionParam{0x2C};
constexpr Field<std::uint8_t> LossCondition{0x2E};
constexpr Field<std::uint16_t> LossConditionParam{0x2F};
constexpr Field<std::uint8_t> WinConditionY{0x38};
constexpr Field<std::uint8_t> LossConditionY{0x3A};
constexpr TextField MapTitle{0x46, 60};
constexpr TextField MapDescriptionText{0x82, 298};
constexpr FieldArray<std::uint8_t> IncomeHandicap{0x1B6, 6};
constexpr FieldArray<std::uint8_t> PlayerIsComputer{0x1C2, 6};
constexpr Field<std::uint8_t> GameDifficulty{0x1C8};
constexpr TextArray PlayerNames{0x1F8, 21, 6};
constexpr Field<std::uint32_t> GameType{0x29A};
constexpr Field<std::uint8_t> PlayerCount{0x2B1};
constexpr FieldArray<std::uint8_t> TavernReleaseFlags{0x2B4, 6};
constexpr Field<std::uint16_t> DateDay{0x2C0};
constexpr Field<std::uint16_t> DateWeek{0x2C2};
constexpr Field<std::uint16_t> DateMonth{0x2C4};
constexpr Field<std::uint8_t> ObeliskCount{0x7A0};
constexpr FieldArray<std::uint8_t> ObeliskVisitBits{0x5F9B, 48};
constexpr Field<std::uint8_t> UltimateArtifactPosX{0x5FCB};
constexpr Field<std::uint8_t> UltimateArtifactPosY{0x5FCC};
constexpr Field<std::uint8_t> UltimateArtifactId{0x5FCD};
// Last header field; its low byte counts the items of the map part's first array.
constexpr Field<std::uint32_t> MapBlock1Count{0x6113};

// The few fields read in the base layout itself, before conversion.
namespace base {
constexpr Field<std::uint32_t> GameType{0x296};
}  // namespace base

}  // namespace z2
