#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The shipped resources: the files under ../share/tarnwick, seen from the executable. A path is
// the file's exact name there ("Data/GameConfig"); a loader whose files have an extension adds it.
// A path that leads out of that folder names nothing.
class Resources {
public:
    static std::filesystem::path Root();
    // For the packer and for tests; an empty path restores the usual folder.
    static void SetRoot(std::filesystem::path folder);

    // Asking is no miss.
    static bool Exists(std::string_view path);
    // The file's bytes, text or not. Nothing, and a recorded miss, when it is absent.
    static std::optional<std::string> ReadText(std::string_view path);
    // For libraries that open files themselves. Records a miss likewise.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    // The paths of the files in a folder and below it, sorted; each can be given to `ReadText`.
    static std::vector<std::string> List(std::string_view folder);

    // The paths that were wanted and absent, each once, in the order of asking.
    static std::vector<std::string> Missed();
    // For loaders that look a name up in an index of their own.
    static void RecordMiss(std::string_view path);
    static void ForgetMissed();
};

}  // namespace tarnwick
