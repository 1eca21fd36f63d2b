// Turns the hand-written sources into the resources that the game ships (see docs/assets.md).

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Packer.h"
#include "Steps.h"
#include "engine/data/Resources.h"

int main(int argc, char** argv) try {
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: pack ASSETS_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    // Set before packing, because a step may read back through `Resources` what an earlier one
    // wrote to this folder.
    tarnwick::Resources::SetRoot(argv[2]);
    tarnwick::Packer packer(argv[1], argv[2]);
    const std::vector<std::string> faults = tarnwick::PackAll(packer);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    // Collected faults and an escaped exception both end in a failing exit code.
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "pack: " << error.what() << '\n';
    return EXIT_FAILURE;
}
