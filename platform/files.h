#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Files of the working directory, opened by plain name, closed at once. The folder
// may be hostile: nothing here waits on a FIFO or a device, and nothing is written
// through a symbolic link.
class Files {
 public:
  explicit Files(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // Whether the folder holds anything of that name, a dangling link included.
  bool exists(std::string_view name) const;
  // At most maxBytes of the file (a link to a file is read); nothing when it is not
  // a regular file or cannot be read.
  std::optional<std::string> read(std::string_view name, std::size_t maxBytes) const;
  // Replaces the file by one holding the text, written beside it and renamed over
  // it: a link is replaced, never written through, and on failure the old file
  // stays whole. A name held by anything but a file or a link is refused. False
  // when that failed.
  bool write(std::string_view name, std::string_view text) const;
  // Adds the whole text at the end or nothing at all, creating the file for its
  // owner only (mode 0600) when missing. Refuses a link and anything but a regular
  // file. False on failure.
  bool append(std::string_view name, std::string_view text) const;

  std::filesystem::path pathOf(std::string_view name) const { return directory_ / name; }

 private:
  std::filesystem::path directory_;
};

// Writes all of the text to a file descriptor, through interruptions and partial
// writes. False at the first failure (errno tells which).
bool writeAll(int fd, std::string_view text);

}  // namespace platform
