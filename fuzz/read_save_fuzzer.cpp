// Any bytes read as a save end in a successful read or in one of our errors.
// A save that reads is written out and read again: it must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "savegame/save_game.h"

namespace {

z2::ByteBuffer readAndAssemble(std::span<const std::uint8_t> bytes, bool& isSave) {
    z2::MemorySource source(bytes);
    z2::SaveGame game;
    game.readFileHeader(source);
    isSave = game.read(source) != z2::SaveKind::NotASave;
    return isSave ? game.assemble() : z2::ByteBuffer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        bool isSave = false;
        const z2::ByteBuffer written = readAndAssemble({data, size}, isSave);
        if (!isSave) return 0;
        bool again = false;
        if (readAndAssemble(written.view(), again) != written || !again) std::abort();
    } catch (const z2::EditorError&) {
    }
    return 0;
}
