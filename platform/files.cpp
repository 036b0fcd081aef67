#include "platform/files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace {

bool writeWithMode(const std::filesystem::path& path, std::string_view text, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) {
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // A full disk often shows only when the buffer is flushed at close.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace

bool Files::exists(std::string_view name) const {
  std::error_code error;
  return std::filesystem::exists(pathOf(name), error);
}

std::optional<std::string> Files::read(std::string_view name, std::size_t maxBytes) const {
  std::error_code error;
  if (!std::filesystem::is_regular_file(pathOf(name), error)) {
    return std::nullopt;
  }
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string text(maxBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(maxBytes));
  if (in.bad()) {
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

bool Files::write(std::string_view name, std::string_view text) const {
  return writeWithMode(pathOf(name), text, "wb");
}

bool Files::append(std::string_view name, std::string_view text) const {
  return writeWithMode(pathOf(name), text, "ab");
}
