// Whole files in and out. What fails throws a std::system_error whose text names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

using Path = std::filesystem::path;

// Whether a file, not a folder, is there.
bool Exists(const Path& file);

std::string Read(const Path& file);

// Makes the folder if need be, writes a dot-named file beside the target, flushes it to the disk and renames it over,
// then flushes the folder. Whether the program is killed, the disk fills up or the power fails, a reader finds the old
// content or the new, never a part.
void Write(const Path& file, std::string_view content);

// With all its parents. One that is there already is no error.
void CreateFolder(const Path& folder);

// A file that is not there is no error.
void Delete(const Path& file);

// The files that lie directly in a folder, sorted by name. A missing folder has none.
std::vector<Path> List(const Path& folder);

}  // namespace Files
