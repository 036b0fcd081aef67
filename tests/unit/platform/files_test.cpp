/*
 * Checks platform::Files in a fresh temporary folder: how exists, read, write and append treat
 * links, fifos, folders and missing files, and which file modes they keep. The fixture writes and
 * reads raw bytes and reads modes with lstat, so the checks do not rest on Files itself.
 * FileSizeLimit lowers RLIMIT_FSIZE for a scope so that writes fail part way. This shows that a
 * failed write leaves the old file whole and no temporary file behind.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// While it lives, no file may grow beyond `allowed` bytes: a write past that stops
// part way with EFBIG, as on a disk that fills up. (SIGXFSZ, which would end the
// test, is ignored meanwhile.)
class FileSizeLimit {
 public:
  // Saves the old limit and SIGXFSZ handler first. Only the soft limit is lowered, and the hard
  // limit is kept, so the destructor can raise it back.
  explicit FileSizeLimit(rlim_t allowed) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{allowed, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

struct FilesTest : ::testing::Test {
  TempDirectory dir;
  platform::Files files{dir.path()};

  fs::path at(const std::string& name) const { return dir.path() / name; }

  void put(const std::string& name, const std::string& text) const {
    // Binary mode, so "\r\n" reaches the file unchanged.
    std::ofstream(at(name), std::ios::binary) << text;
  }

  std::string content(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  mode_t modeOf(const std::string& name) const {
    struct stat found {};
    // lstat reports the entry itself, not a link's target. Masking with 07777 keeps the permission
    // and special bits and drops the file type.
    lstat(at(name).c_str(), &found);
    return found.st_mode & 07777;
  }

  std::size_t entries() const {
    // Counting entries shows whether Files left a temporary file behind.
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
  }
};

TEST_F(FilesTest, ADanglingLinkExists) {
  EXPECT_FALSE(files.exists("cap.cfg"));
  fs::create_symlink("elsewhere", at("cap.cfg"));
  // exists is true for a link whose target is missing.
  EXPECT_TRUE(files.exists("cap.cfg"));
}

TEST_F(FilesTest, ReadsFilesAndLinksToFilesButNeverWaitsOnAFifo) {
  put("notes", "C\r\nmore");
  fs::create_symlink("notes", at("link"));
  // The size argument caps the bytes read: 3 gives "C\r\n" out of "C\r\nmore".
  EXPECT_EQ(files.read("notes", 3), "C\r\n");
  EXPECT_EQ(files.read("link", 100), "C\r\nmore");
  ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", at("fifo-link"));
  fs::create_symlink("/dev/zero", at("device-link"));
  // A fifo has no writer here, so a read that opened it would block; each name must give nullopt
  // instead.
  for (const char* name : {"fifo", "fifo-link", "device-link", "missing"}) {
    EXPECT_EQ(files.read(name, 100), std::nullopt) << name;
  }
}

TEST_F(FilesTest, WriteReplacesALinkAndLeavesItsTargetAlone) {
  put("notes", "my notes\n");
  fs::create_symlink("notes", at("cap.cfg"));
  fs::create_symlink("missing", at("dangling"));
  EXPECT_TRUE(files.write("cap.cfg", "C\r\n"));
  EXPECT_TRUE(files.write("dangling", "M\r\n"));
  EXPECT_FALSE(fs::is_symlink(at("cap.cfg")));
  EXPECT_EQ(content("cap.cfg"), "C\r\n");
  EXPECT_EQ(content("dangling"), "M\r\n");
  EXPECT_EQ(content("notes"), "my notes\n");
  EXPECT_FALSE(fs::exists(at("missing")));
  // Three entries: notes, cap.cfg and dangling.
  EXPECT_EQ(entries(), 3u) << "a temporary file was left behind";
}

TEST_F(FilesTest, AnExistingFileKeepsItsMode) {
  put("cap.cfg", "M\r\n");
  put("enrol.prn", "earlier\n");
  for (const char* name : {"cap.cfg", "enrol.prn"}) {
    // 0640 is set so the test can tell a kept mode from one given by creating a new file.
    chmod(at(name).c_str(), 0640);
  }
  EXPECT_TRUE(files.write("cap.cfg", "C\r\n"));
  EXPECT_TRUE(files.append("enrol.prn", "one\f"));
  EXPECT_EQ(content("cap.cfg"), "C\r\n");
  EXPECT_EQ(content("enrol.prn"), "earlier\none\f");
  for (const char* name : {"cap.cfg", "enrol.prn"}) {
    EXPECT_EQ(modeOf(name), 0640u) << name;
  }
}

TEST_F(FilesTest, WriteRefusesWhatIsNeitherAFileNorALink) {
  ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
  fs::create_directory(at("folder"));
  EXPECT_FALSE(files.write("fifo", "C\r\n"));
  EXPECT_FALSE(files.write("folder", "C\r\n"));
  EXPECT_TRUE(fs::is_fifo(at("fifo")));
  // Only fifo and folder remain; a refused write leaves no temporary file.
  EXPECT_EQ(entries(), 2u);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
  put("cap.cfg", "M\r\n");
  {
    const FileSizeLimit limit(1000);
    // 5000 bytes pass the 1000-byte limit, so the write stops part way.
    EXPECT_FALSE(files.write("cap.cfg", std::string(5000, 'x')));
  }
  EXPECT_EQ(content("cap.cfg"), "M\r\n");
  EXPECT_EQ(entries(), 1u) << "a temporary file was left behind";
  // A Files rooted at a folder that does not exist cannot write.
  EXPECT_FALSE(platform::Files(dir.path() / "missing-folder").write("cap.cfg", "C\r\n"));
}

TEST_F(FilesTest, AppendCreatesTheFileForItsOwnerOnly) {
  EXPECT_TRUE(files.append("enrol.prn", "one\f"));
  EXPECT_TRUE(files.append("enrol.prn", "two\f"));
  EXPECT_EQ(content("enrol.prn"), "one\ftwo\f");
  // A file that append creates is readable and writable by its owner alone.
  EXPECT_EQ(modeOf("enrol.prn"), 0600u);
}

TEST_F(FilesTest, AppendRefusesLinksFifosAndFolders) {
  put("notes", "my notes\n");
  fs::create_symlink("notes", at("link"));
  fs::create_symlink("missing", at("dangling"));
  ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
  fs::create_directory(at("folder"));
  for (const char* name : {"link", "dangling", "fifo", "folder"}) {
    EXPECT_FALSE(files.append(name, "copy\f")) << name;
  }
  EXPECT_EQ(content("notes"), "my notes\n");
  EXPECT_FALSE(fs::exists(at("missing")));
}

TEST_F(FilesTest, AppendAddsTheWholeCopyOrNothing) {
  const std::string earlier(600, 'e');
  put("enrol.prn", earlier);
  {
    const FileSizeLimit limit(1000);
    // 600 bytes already there plus 1000 would reach 1600, past the limit, so nothing may be added.
    // 600 + 300 = 900 fits.
    EXPECT_FALSE(files.append("enrol.prn", std::string(1000, 'c')));
    EXPECT_EQ(content("enrol.prn"), earlier);
    EXPECT_TRUE(files.append("enrol.prn", std::string(300, 'c')));
  }
  EXPECT_EQ(content("enrol.prn"), earlier + std::string(300, 'c'));
}

}  // namespace
