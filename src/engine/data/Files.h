#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files, read and written as strings of bytes.
namespace tarnwick::Files {

// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Makes the folders on the way and replaces the file in one step, so that nobody sees half of it.
// Throws a `Fault` when the folders or the file cannot be made.
void Write(const std::filesystem::path& file, std::string_view bytes);

// The files in a folder and below it, relative to it and sorted; empty when there is no folder.
std::vector<std::string> List(const std::filesystem::path& folder);

// Whether a relative path stays inside whatever folder it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace tarnwick::Files
