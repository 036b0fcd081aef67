/*
 * Parses one screen text file into a ScreenFile and reports every fault as a ScreenFileError
 * naming the file, the line and, where known, the column. readScreenFile splits the file into
 * lines and hands them to a Reader, whose read walks them once. Keyword lines go to readNames or
 * readLegend, and a text or attributes keyword consumes the 25 grid lines after it. Letters are
 * resolved against the legend only in finish, after all lines, so legend lines may stand before or
 * after the attributes grid; until then the letters wait in letters_ and letterLines_.
 */
#include "screen_file.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace screen_driver {

namespace {

// The two attribute bytes that one legend letter stands for.
struct Attributes {
  std::uint8_t monochrome = 0;
  std::uint8_t colour = 0;
};

struct Source {
  std::string file;
  std::vector<std::string> lines;
};

// line is a 0-based index and is printed plus one; column is already 1-based and is left out when
// 0. Always throws.
[[noreturn]] void fail(const Source& source, std::size_t line, const std::string& message,
                       int column = 0) {
  std::ostringstream out;
  out << source.file << ':' << line + 1 << ':';
  if (column > 0) {
    out << column << ':';
  }
  out << ' ' << message;
  throw ScreenFileError(out.str());
}

// Splits on whitespace; a word that begins with '#' ends the line, so "legend a # note" yields two
// words, while a '#' inside a word is kept.
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) {
    if (word.front() == '#') {
      break;
    }
    words.push_back(word);
  }
  return words;
}

// Formats a code point for messages with at least four upper-case hex digits: 0x41 gives "U+0041".
std::string codePointName(char32_t code) {
  std::ostringstream out;
  out << "U+" << std::uppercase << std::hex;
  out.width(4);
  out.fill('0');
  out << static_cast<std::uint32_t>(code);
  return out.str();
}

// The 80 characters of a grid line; every line closes with "|" so that trailing
// blanks cannot be lost by an editor.
std::u32string gridLine(const Source& source, std::size_t line) {
  const auto decoded = platform::decodeUtf8(source.lines[line]);
  if (!decoded) {
    fail(source, line, "not valid UTF-8");
  }
  // The size is counted in decoded code points, so a multi-byte UTF-8 character still fills one
  // column; 81 means 80 cells plus the closing bar.
  if (decoded->size() != GRID_COLUMNS + 1 || decoded->back() != U'|') {
    fail(source, line,
         "a grid line must hold exactly 80 characters and close with \"|\" (found " +
             std::to_string(decoded->size()) + " characters)");
  }
  return decoded->substr(0, GRID_COLUMNS);
}

// A name's position in this table is its colour number, 0 to 15; names must match exactly,
// including case.
constexpr std::array<std::string_view, 16> COLOUR_NAMES = {
    "black",     "blue",          "green",     "cyan",        "red",         "magenta",
    "brown",     "light-grey",    "dark-grey", "light-blue",  "light-green", "light-cyan",
    "light-red", "light-magenta", "yellow",    "bright-white"};

int colourNumber(const Source& source, std::size_t line, const std::string& name) {
  for (std::size_t i = 0; i < COLOUR_NAMES.size(); ++i) {
    if (COLOUR_NAMES[i] == name) {
      return static_cast<int>(i);
    }
  }
  // fail never returns, so no value is needed after the loop.
  fail(source, line, "unknown colour \"" + name + "\"");
}

// "<fg> on <bg>" starting at words[at].
std::uint8_t attributeOf(const Source& source, std::size_t line,
                         const std::vector<std::string>& words, std::size_t at) {
  // readLegend's word count guarantees that words[at + 2] exists; the foreground is at words[at],
  // the background at words[at + 2].
  if (words[at + 1] != "on") {
    fail(source, line, "expected \"on\" between the colours");
  }
  const int foreground = colourNumber(source, line, words[at]);
  const int background = colourNumber(source, line, words[at + 2]);
  // Only colours 0 to 7 are accepted as a background; the foreground may use all 16 and fills the
  // low four bits.
  if (background > 7) {
    fail(source, line, "a background must be one of the first eight colours");
  }
  // Background in the high nibble: "yellow on blue" gives 1 << 4 | 14 = 30.
  return static_cast<std::uint8_t>(background << 4 | foreground);
}

// Accepts 1 to 8 characters, each a letter or digit as isalnum judges it.
bool validName(std::string_view name) {
  if (name.empty() || name.size() > 8) {
    return false;
  }
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      return false;
    }
  }
  return true;
}

class Reader {
 public:
  explicit Reader(Source source) : source_(std::move(source)) {}

  // Grid lines are consumed without being split into words, so their content never has to avoid
  // keywords or '#'.
  ScreenFile read() {
    for (std::size_t line = 0; line < source_.lines.size(); ++line) {
      const auto words = splitWords(source_.lines[line]);
      if (words.empty()) {
        continue;
      }
      if (words[0] == "names") {
        readNames(line, words);
      } else if (words[0] == "legend") {
        readLegend(line, words);
      } else if (words[0] == "text" && words.size() == 1) {
        readText(line);
        // Together with the loop's increment this steps past the keyword and its 25 grid lines.
        line += GRID_ROWS;
      } else if (words[0] == "attributes" && words.size() == 1) {
        readLetters(line);
        line += GRID_ROWS;
      } else {
        fail(source_, line, "expected names, legend, text or attributes");
      }
    }
    finish();
    return file_;
  }

 private:
  void readNames(std::size_t line, const std::vector<std::string>& words) {
    if (words.size() != 3 || !validName(words[1]) || !validName(words[2])) {
      fail(source_, line,
           "expected: names <monochrome> <colour>, each of 1 to 8 letters and digits");
    }
    // A later names line replaces an earlier one.
    file_.monochromeName = words[1];
    file_.colourName = words[2];
  }

  void readLegend(std::size_t line, const std::vector<std::string>& words) {
    // Exactly ten words: indices 3 to 5 and 7 to 9 are the two "<fg> on <bg>" groups read by
    // attributeOf, and the letter must be a single byte, so a non-ASCII letter fails here.
    if (words.size() != 10 || words[1].size() != 1 || words[2] != "mono" || words[6] != "colour") {
      fail(source_, line,
           "expected: legend <letter> mono <colour> on <colour> colour <colour> on <colour>");
    }
    const char letter = words[1][0];
    if (legend_.contains(letter)) {
      fail(source_, line, std::string("legend letter \"") + letter + "\" given twice");
    }
    legend_[letter] =
        Attributes{attributeOf(source_, line, words, 3), attributeOf(source_, line, words, 7)};
  }

  void readText(std::size_t keyword) {
    // Each grid may appear once; gridStart also makes sure its 25 lines exist.
    const std::size_t first = gridStart(keyword, haveText_);
    for (int row = 0; row < GRID_ROWS; ++row) {
      const std::size_t line = first + static_cast<std::size_t>(row);
      const std::u32string text = gridLine(source_, line);
      for (int column = 0; column < GRID_COLUMNS; ++column) {
        const char32_t code = text[static_cast<std::size_t>(column)];
        // A code point with no code page 437 byte stops parsing at its 1-based column.
        const auto cp437 = platform::unicodeToCp437(code);
        if (!cp437) {
          fail(source_, line, codePointName(code) + " is not in code page 437", column + 1);
        }
        file_.characters[static_cast<std::size_t>(row * GRID_COLUMNS + column)] = *cp437;
      }
    }
  }

  void readLetters(std::size_t keyword) {
    const std::size_t first = gridStart(keyword, haveLetters_);
    for (int row = 0; row < GRID_ROWS; ++row) {
      const std::size_t line = first + static_cast<std::size_t>(row);
      const std::u32string text = gridLine(source_, line);
      // Remembered so that finish can report an unknown letter on the source line it came from.
      letterLines_[static_cast<std::size_t>(row)] = line;
      for (int column = 0; column < GRID_COLUMNS; ++column) {
        const char32_t code = text[static_cast<std::size_t>(column)];
        // Non-ASCII code points become '\0' and are then looked up in the legend like any other
        // letter.
        letters_[static_cast<std::size_t>(row * GRID_COLUMNS + column)] =
            code < 0x80 ? static_cast<char>(code) : '\0';
      }
    }
  }

  std::size_t gridStart(std::size_t keyword, bool& seen) {
    if (seen) {
      fail(source_, keyword, "this grid is given twice");
    }
    seen = true;
    // The grid needs indices keyword + 1 through keyword + 25: with the keyword at index 10, a
    // 36-line file passes and a 35-line file fails.
    if (keyword + GRID_ROWS >= source_.lines.size()) {
      fail(source_, keyword, "the grid needs 25 lines after this one");
    }
    return keyword + 1;
  }

  void finish() {
    // Faults found only after reading everything are reported one past the last line.
    const std::size_t end = source_.lines.size();
    // readNames always sets both names together and never to empty, so testing one is enough.
    if (file_.monochromeName.empty()) {
      fail(source_, end, "no names line");
    }
    if (!haveText_ || !haveLetters_) {
      fail(source_, end, "both the text and the attributes grid are needed");
    }
    // A cell maps back to its place: cell 165 is grid row 165 / 80 = 2 (the third) and column 165
    // % 80 + 1 = 6, reported on the source line recorded for that row.
    for (std::size_t cell = 0; cell < GRID_CELLS; ++cell) {
      const auto found = legend_.find(letters_[cell]);
      if (found == legend_.end()) {
        fail(source_, letterLines_[cell / GRID_COLUMNS], "letter not in the legend",
             static_cast<int>(cell % GRID_COLUMNS) + 1);
      }
      file_.monochromeAttributes[cell] = found->second.monochrome;
      file_.colourAttributes[cell] = found->second.colour;
    }
  }

  // legend_ maps each letter to its attribute pair; haveText_ and haveLetters_ record which grids
  // were read, for the duplicate check and for finish.
  Source source_;
  ScreenFile file_;
  std::map<char, Attributes> legend_;
  std::array<char, GRID_CELLS> letters_{};
  std::array<std::size_t, GRID_ROWS> letterLines_{};
  bool haveText_ = false;
  bool haveLetters_ = false;
};

}  // namespace

ScreenFile readScreenFile(const std::filesystem::path& path) {
  // Binary mode keeps carriage returns, which are stripped below so that files with CRLF line ends
  // parse the same as LF ones.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw ScreenFileError(path.string() + ": cannot be read");
  }
  Source source{path.string(), {}};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    source.lines.push_back(line);
  }
  return Reader(std::move(source)).read();
}

}  // namespace screen_driver
