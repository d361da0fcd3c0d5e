// Writes the seed corpus of the save reader: every kind, odd separators,
// counts with upper bytes set, several map objects, barriers and sphinxes,
// trailing bytes.
#include <exception>
#include <iostream>
#include <string>

#include "tests/fixtures/sample_save.h"

using z2::fixtures::Kind;
using z2::fixtures::SaveBuilder;

// Takes the target folder as its one argument and writes four files for each kind: a save straight
// from the builder, the sample save, the sample with barriers and sphinxes added, and one with
// unusual counts, separators and map objects. The number runs on across kinds, so the first kind
// gives seed-0 to seed-3 and the second starts at seed-4. A wrong argument count returns 2 and a
// standard exception 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_fuzz_corpus FOLDER\n";
        return 2;
    }
    try {
        int n = 0;
        auto write = [&](const SaveBuilder& b) { b.writeTo(std::string(argv[1]) + "/seed-" + std::to_string(n++)); };
        for (Kind kind : z2::fixtures::AllKinds) {
            write(SaveBuilder(kind, 36));
            write(z2::fixtures::sampleSave(kind, 36));
            SaveBuilder features = z2::fixtures::sampleSave(kind, 36);
            features.barrier(1, 1, 7, 5).barrier(2, 1, 0, 210).barrier(3, 1, 7, 9);
            features.sphinx(1, 3, {.waiting = false}).sphinx(2, 3, {.rewards = {1, 0, 0, 0, 0, 0, 500}, .artifact = 5});
            features.sphinx(3, 3, std::vector<std::uint8_t>(40, 1));
            write(features);
            SaveBuilder odd(kind, 36);
            odd.blockCounts(0x01000002u, 0x104u, 0xFF000001u).separators(0xFFFFFFFFu).trailing({1, 2, 3});
            // One object of a single byte and one of 200, so both short and long records are
            // covered.
            odd.mapObject({9}).mapObject(std::vector<std::uint8_t>(200, 0x80));
            write(odd);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
