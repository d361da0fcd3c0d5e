#pragma once

#include <cstdint>

#include "savegame/bytes.h"
#include "savegame/images.h"
#include "savegame/map_part.h"
#include "savegame/recognition.h"
#include "savegame/save_source.h"

namespace z2 {

// Everything the program holds of the loaded save, from its first bytes to
// the end of its map part, and the rules that move it between file and memory.
class SaveGame {
public:
    ByteBuffer fileHeader;  // the first FileHeaderSize bytes of the open file
    SaveImage image;
    SaveImageBase baseImage;
    BaseCampaignBlock baseCampaign;
    ExpCampaignBlock expCampaign;
    std::uint8_t gameEdition = GameEditionBase;
    MapPart map;

    // Reads the first FileHeaderSize bytes; a shorter file is a ReadError.
    void readFileHeader(const SaveSource& file);

    // Recognises the kind from fileHeader and reads header, campaign block and
    // map part from `file`. A file that is not a save changes nothing. An error
    // while reading leaves no map part, so assemble() refuses.
    SaveKind read(const SaveSource& file);

    // The bytes that replace the start of the file: the header in the layout of
    // its edition with the campaign block in place, then the map part. Refuses
    // while no map part has been read, so a broken read can never be written.
    ByteBuffer assemble();

    // Forgets the file: the header bytes and the map part.
    void close();

    bool hasMapPart() const { return mapRead_; }

private:
    void readBase(const SaveSource& file);
    void readExpansion(const SaveSource& file);
    void readMapAt(const SaveSource& file, std::uint64_t position);

    bool mapRead_ = false;
};

}  // namespace z2
