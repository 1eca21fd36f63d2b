/*
 * Reads, replaces and lists whole files; only `Write` reports trouble by a `Fault` of its own,
 * while `Read` returns nothing.
 */
#include "engine/data/Files.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Fault.h"

namespace tarnwick::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Also fails when the file has become shorter since its size was taken.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
    const auto fail = [&file] { throw Fault("Cannot write " + file.string()); };
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) fail();
    // Beside the target, so that the rename stays within one file system.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    stream.close();
    if (stream) fs::rename(draft, file, error);
    if (!stream || error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        fail();
    }
}

std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

bool StaysInside(std::string_view relativePath) {
    if (relativePath.find('\0') != std::string_view::npos) return false;
    const fs::path path(relativePath);
    // Compares whole path parts: "a..b" passes, but "a/../b" does not, although it would end up
    // inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace tarnwick::Files
