// Writes a sample save of the expansion edition, with barriers and sphinxes, to
// the path given as argument.
#include <exception>
#include <iostream>

#include "tests/fixtures/map_save.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_sample_save PATH\n";
        return 2;
    }
    try {
        z2::fixtures::mapSave().writeTo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
