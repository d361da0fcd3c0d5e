/*
 * Moves a whole save between a file and memory. readFileHeader must fill fileHeader before read,
 * which picks the edition from those bytes and fills the images, the campaign block and then the
 * map part. For either edition the rest of the program can work on image, since a base save is
 * converted into it on reading and back out of it in assemble. The flag mapRead_ links the two
 * directions: it is set only after a complete read, and assemble refuses without it.
 */
#include "savegame/save_game.h"

#include <string>

#include "savegame/conversion.h"
#include "savegame/layout.h"

namespace z2 {
namespace {

// Places `length` file bytes from `fileOffset` into `image` at `imageOffset`.
void readInto(const SaveSource& file, std::uint64_t fileOffset, ByteBuffer& image, std::size_t imageOffset, std::size_t length,
              const char* what) {
    SourceReader in(file, fileOffset);
    // One item of `length` bytes is asked for first, so that a file cut short is reported under
    // the name in `what`.
    in.need(1, length, what);
    file.readAt(fileOffset, image.range(imageOffset, length));
}

// The header of `image` with `campaign` inserted at `at` when there is one.
void putHeader(BufferWriter& out, const ByteBuffer& image, const ByteBuffer* campaign, std::size_t at) {
    if (!campaign) {
        out.put(image.view());
        return;
    }
    // The block is inserted, not laid over the image: the bytes from `at` on follow it, undoing
    // the gap that reading closed.
    out.put(image.range(0, at));
    out.put(campaign->view());
    out.put(image.range(at, image.size() - at));
}

}  // namespace

void SaveGame::readFileHeader(const SaveSource& file) {
    if (file.size() < FileHeaderSize) {
        const std::string size = std::to_string(file.size());
        throw ReadError(LocalText{"Файл слишком короткий для сохранения игры: " + size + " байт, а нужно не меньше 24855.",
                                  "The file is too short for a saved game: " + size + " bytes, at least 24855 are needed."});
    }
    // Filled as a local and moved in last, so a failed read leaves the former fileHeader as it
    // was.
    ByteBuffer header(FileHeaderSize);
    file.readAt(0, header.range(0, FileHeaderSize));
    fileHeader = std::move(header);
}

SaveKind SaveGame::read(const SaveSource& file) {
    const SaveKind kind = RecogniseSave(fileHeader);
    if (kind == SaveKind::NotASave) return kind;
    // The previous file's map part goes first: a read that stops in the header
    // must not leave it behind for a save to write into this file.
    mapRead_ = false;
    map = MapPart{};
    if (kind == SaveKind::BaseEdition) readBase(file);
    if (kind == SaveKind::Expansion) readExpansion(file);
    return kind;
}

void SaveGame::readBase(const SaveSource& file) {
    gameEdition = GameEditionBase;
    baseImage.copyFrom(fileHeader, 0, 0, SaveImageBaseSize);
    const bool campaign = IsCampaign(baseImage);
    if (campaign) {
        // In a campaign save the block sits in the middle of the header, so these bytes of the
        // image are the block. It must be saved before the next call overwrites them with the rest
        // of the header from behind it.
        baseCampaign.copyFrom(baseImage, BaseCampaignBlockAt, 0, BaseCampaignBlockSize);
        readInto(file, BaseCampaignBlockAt + BaseCampaignBlockSize, baseImage, BaseCampaignBlockAt,
                 SaveImageBaseSize - BaseCampaignBlockAt, "the header");
    }
    // Must come before the map part, because ReadMap takes the width, the height and the first
    // block's count from image.
    ConvertToGameEx(baseImage, image);
    readMapAt(file, campaign ? BaseCampaignMapPartAt : BaseMapPartAt);
}

void SaveGame::readExpansion(const SaveSource& file) {
    gameEdition = GameEditionExpansion;
    // This edition's header already has the layout of image, so no conversion follows.
    image.copyFrom(fileHeader, 0, 0, SaveImageSize);
    const bool campaign = IsCampaign(image);
    if (campaign) {
        expCampaign.copyFrom(image, ExpCampaignBlockAt, 0, ExpCampaignBlockSize);
        readInto(file, ExpCampaignBlockAt + ExpCampaignBlockSize, image, ExpCampaignBlockAt, SaveImageSize - ExpCampaignBlockAt,
                 "the header");
    }
    readMapAt(file, campaign ? ExpCampaignMapPartAt : ExpMapPartAt);
}

void SaveGame::readMapAt(const SaveSource& file, std::uint64_t position) {
    SourceReader in(file, position);
    map = ReadMap(in, image);
    // Set last: if ReadMap throws, the flag stays false and map stays empty.
    mapRead_ = true;
}

ByteBuffer SaveGame::assemble() {
    if (!mapRead_) throw WriteError(LocalText{"Карта сохранения не прочитана; записывать нечего.",
                                              "The save's map part was not read; there is nothing to write."});
    const bool base = gameEdition == GameEditionBase;
    // Carries edits made in image into the base layout. It runs before the campaign test and the
    // header are taken from baseImage, and it is why this method changes the object.
    if (base) ConvertToGame(image, baseImage);
    const ByteBuffer& header = base ? static_cast<const ByteBuffer&>(baseImage) : image;
    const ByteBuffer* campaign = nullptr;
    if (base && IsCampaign(baseImage)) campaign = &baseCampaign;
    if (!base && IsCampaign(image)) campaign = &expCampaign;

    // Sized in advance from the same three parts that are written below; a change to what is
    // written needs the same change here.
    ByteBuffer out(header.size() + (campaign ? campaign->size() : 0) + map.fileSize());
    BufferWriter writer(out);
    putHeader(writer, header, campaign, base ? BaseCampaignBlockAt : ExpCampaignBlockAt);
    WriteMap(map, writer);
    return out;
}

// The images and campaign blocks keep their old contents, but assemble refuses until another read
// succeeds, and that needs readFileHeader again.
void SaveGame::close() {
    fileHeader.clear();
    map = MapPart{};
    mapRead_ = false;
}

}  // namespace z2
