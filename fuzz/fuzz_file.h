#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

// Writes the input as a new file. A file emptied and written again is flushed to disk
// when closed (ext4 does so to keep replaced data safe), which would take most of each
// run; a new file stays in the page cache.
inline void writeNewFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary) << text;
}
