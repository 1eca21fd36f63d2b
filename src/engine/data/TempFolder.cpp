/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#include "engine/data/TempFolder.h"

#include <cstdlib>

#include "engine/core/Fault.h"

namespace tarnwick {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) Fail("cannot make the folder {0}", pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tarnwick
