#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Packer;

// Runs every step and finishes the packer; the faults found. The steps are listed in Steps.cpp,
// and each lives in a file of its own.
std::vector<std::string> PackAll(Packer& packer);

void PackTables(Packer& packer);

// Every feature has a file for each language: the build fails on a folder that lacks one. Turned
// on, such a folder would be let through and show English in that language.
inline constexpr bool ALLOW_MISSING_TRANSLATION_FILES = false;

// Faults name the file and line; docs/assets.md tells what is checked.
void PackTexts(Packer& packer, bool allowMissingTranslations);
inline void PackTexts(Packer& packer) { PackTexts(packer, ALLOW_MISSING_TRANSLATION_FILES); }

void PackSounds(Packer& packer);

void PackTrees(Packer& packer);

void PackMaps(Packer& packer);

void PackPictures(Packer& packer);

void PackTemplates(Packer& packer);

void PackUi(Packer& packer);

void PackPlainFiles(Packer& packer);

}  // namespace tarnwick
