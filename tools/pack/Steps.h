#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Packer;

// Runs every step and finishes the packer; the faults found. The steps are listed in Steps.cpp,
// and each lives in a file of its own.
std::vector<std::string> PackAll(Packer& packer);

void PackTables(Packer& packer);

void PackTexts(Packer& packer);

void PackSounds(Packer& packer);

void PackTrees(Packer& packer);

void PackMaps(Packer& packer);

void PackPictures(Packer& packer);

void PackTemplates(Packer& packer);

void PackUi(Packer& packer);

void PackPlainFiles(Packer& packer);

}  // namespace tarnwick
