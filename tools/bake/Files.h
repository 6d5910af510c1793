// Whole-file reading and writing, checksums and zip archives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;
using Bytes = std::string;

// A fault in the content. Whoever knows the source line catches it and reports it there.
using Error = std::runtime_error;

Bytes readFile(const fs::path& path);
// Writes beside the file and renames, so that a reader never sees half of it. Makes missing folders.
void writeFile(const fs::path& path, std::string_view bytes);
void writeFileIfChanged(const fs::path& path, std::string_view bytes);

uint32_t crc32Of(std::string_view bytes);
std::string digestOf(std::string_view bytes);

// The same entries always give the same archive.
Bytes zipOf(const std::map<std::string, std::string_view>& entries);

}  // namespace bake
