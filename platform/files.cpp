#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

// The mode an ordinary new file gets: 0666 less the umask, which can only be read
// by setting it (the programs have one thread).
mode_t ordinaryFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool Files::exists(std::string_view name) const {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(pathOf(name), error));
}

std::optional<std::string> Files::read(std::string_view name, std::size_t maxBytes) const {
  // Looked at before it is opened, so that no device is ever opened; the check on
  // the open file catches a swap in between.
  std::error_code error;
  if (!std::filesystem::is_regular_file(pathOf(name), error)) {
    return std::nullopt;
  }
  const int fd = open(pathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat opened {};
  std::optional<std::string> text;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
    text.emplace(maxBytes, '\0');
    std::size_t got = 0;
    while (got < maxBytes) {
      const ssize_t n = ::read(fd, text->data() + got, maxBytes - got);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n < 0) {
        text.reset();
        break;
      }
      if (n == 0) {
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    if (text) {
      text->resize(got);
    }
  }
  close(fd);
  return text;
}

bool Files::write(std::string_view name, std::string_view text) const {
  const std::filesystem::path target = pathOf(name);
  struct stat old {};
  const bool existed = lstat(target.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
    return false;
  }
  std::string temporary = (directory_ / ("." + std::string(name) + ".XXXXXX")).string();
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  // A file that is replaced keeps its mode; one that takes a link's place gets an
  // ordinary new file's.
  const mode_t mode = existed && S_ISREG(old.st_mode) ? old.st_mode & 07777 : ordinaryFileMode();
  bool done = fchmod(fd, mode) == 0 && writeAll(fd, text) && fsync(fd) == 0;
  done = close(fd) == 0 && done;
  done = done && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!done) {
    unlink(temporary.c_str());
  }
  return done;
}

bool Files::append(std::string_view name, std::string_view text) const {
  const std::filesystem::path target = pathOf(name);
  struct stat found {};
  if (lstat(target.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
    return false;
  }
  const int fd =
      open(target.c_str(),
           O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    return false;
  }
  struct stat opened {};
  bool done = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  if (done) {
    // fsync as well: some file systems report a full disk only then, while the
    // partial copy can still be cut away.
    done = writeAll(fd, text) && fsync(fd) == 0;
    if (!done) {
      [[maybe_unused]] const int ignored = ftruncate(fd, opened.st_size);
    }
  }
  done = close(fd) == 0 && done;
  return done;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace platform
