// Build-time tool: reads the screen files and writes the C++ source that embeds
// them as one screen library, so an installed program needs no data files.
//   embed_screens <library name> <output .cpp> <screen file>...
// Any fault in a screen file stops the build with its place in the file.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screen_file.h"

namespace {

// Emits one generated constexpr array of a screen's bytes as decimal numbers; the declared extent
// SCREEN_CELLS is the fixed size the generated Screen spans take.
void writeBytes(std::ostream& out, const std::string& name,
                const std::array<std::uint8_t, screen_driver::GRID_CELLS>& bytes) {
  out << "constexpr std::uint8_t " << name << "[SCREEN_CELLS] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A new line starts before every twentieth value, so 2000 cells give 100 lines, each value
    // followed by a comma.
    out << (i % 20 == 0 ? "\n    " : " ") << static_cast<int>(bytes[i]) << ',';
  }
  out << "\n};\n";
}

// Upper-cases a copy byte by byte, giving the key under which duplicate names are caught, matching
// how findScreen ignores case.
std::string upper(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string generate(const std::string& library,
                     const std::vector<screen_driver::ScreenFile>& files) {
  std::ostringstream out;
  out << "// Generated at build time by embed_screens from screen_driver/screens.\n"
         "#include <cstdint>\n\n"
         "#include \"screen_driver/embedded_library.h\"\n\n"
         "namespace screen_driver {\n"
         "namespace {\n\n";
  std::ostringstream table;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Array names carry the file's position rather than its screen names, so they can never clash.
    const std::string id = std::to_string(i);
    writeBytes(out, "CHARACTERS_" + id, files[i].characters);
    writeBytes(out, "MONOCHROME_" + id, files[i].monochromeAttributes);
    writeBytes(out, "COLOUR_" + id, files[i].colourAttributes);
    // Each file gives two Screen entries, monochrome first, that share one CHARACTERS array and
    // differ only in their attribute array.
    table << "    {\"" << files[i].monochromeName << "\", CHARACTERS_" << id << ", MONOCHROME_"
          << id << "},\n"
          << "    {\"" << files[i].colourName << "\", CHARACTERS_" << id << ", COLOUR_" << id
          << "},\n";
  }
  out << "constexpr Screen SCREENS[] = {\n"
      << table.str() << "};\n\n"
      << "constexpr ScreenLibrary LIBRARY{\"" << library << "\", SCREENS};\n\n"
      << "}  // namespace\n\n"
      << "const ScreenLibrary& embeddedLibrary() {\n  return LIBRARY;\n}\n\n"
      << "}  // namespace screen_driver\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  // At least one screen file must follow the library name and output path; a usage fault exits
  // with 2, a screen fault with 1.
  if (argc < 4) {
    std::cerr << "usage: embed_screens <library name> <output .cpp> <screen file>...\n";
    return 2;
  }
  std::vector<screen_driver::ScreenFile> files;
  std::set<std::string> names;
  try {
    for (int i = 3; i < argc; ++i) {
      screen_driver::ScreenFile file = screen_driver::readScreenFile(argv[i]);
      for (const std::string& name : {file.monochromeName, file.colourName}) {
        // Names are compared upper-cased across both variants of every file, so "Menu" in one file
        // and "MENU" in another is rejected like an exact repeat.
        if (!names.insert(upper(name)).second) {
          throw screen_driver::ScreenFileError(std::string(argv[i]) + ": the screen name " + name +
                                               " is used twice in the library");
        }
      }
      files.push_back(std::move(file));
    }
  } catch (const screen_driver::ScreenFileError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  // Opened only after every file has parsed, so a faulty screen file leaves an existing output
  // untouched; trunc replaces any earlier content.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << generate(argv[1], files);
  // A failed open or a failed write both show up here as a failed stream.
  if (!out.flush()) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
