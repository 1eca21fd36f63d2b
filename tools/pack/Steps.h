#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Packer;

// Runs every step and finishes the packer; the faults found. The steps are listed in Steps.cpp,
// and each lives in a file of its own.
std::vector<std::string> PackAll(Packer& packer);

void PackTables(Packer& packer);

// While the translations are still arriving: a feature folder that has no file for a language is
// let through, and shows English in it. Turned off, the build fails on such a folder.
inline constexpr bool ALLOW_MISSING_TRANSLATION_FILES = true;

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
