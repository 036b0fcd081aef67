#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files of the working directory, opened by plain name, closed at once.
class Files {
 public:
  explicit Files(std::filesystem::path directory) : directory_(std::move(directory)) {}

  bool exists(std::string_view name) const;
  // At most maxBytes of the file; nothing when it cannot be read as a file.
  std::optional<std::string> read(std::string_view name, std::size_t maxBytes) const;
  // Creates or empties the file and writes the text. False when that failed.
  bool write(std::string_view name, std::string_view text) const;
  // Adds the text at the end, creating the file when missing. False on failure.
  bool append(std::string_view name, std::string_view text) const;

  std::filesystem::path pathOf(std::string_view name) const { return directory_ / name; }

 private:
  std::filesystem::path directory_;
};
