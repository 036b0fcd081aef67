#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "form_watch.h"
#include "handicap/core/constant_tables.h"
#include "handicap/horse_form/horse_form.h"
#include "handicap/horse_form/horse_form_help.h"
#include "handicap/shell/handicapper.h"
#include "handicap/shell/race_form.h"
#include "order_form_keys.h"

// The programs' own forms with their hooks: the first byte picks the race form, the
// horse form or the order form, and a colour or monochrome display; each byte after
// it is a key. The watch checks the form at every key (form_watch.h).
namespace {

using form_watch::Area;
using form_watch::FormWatch;

const Area HORSE_HELP{handicap::HELP_TOP_ROW, handicap::HELP_LEFT_COLUMN, handicap::HELP_BOTTOM_ROW,
                      handicap::HELP_LEFT_COLUMN + handicap::HELP_WIDTH - 1};

enum class RealForm { Race, Horse, Order };

void fuzzHandicapForm(RealForm which, bool colour, const std::uint8_t* keys, std::size_t count) {
  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
  handicap::Handicapper h{host.platform};
  handicap::sendCommand(h, screen_driver::loadLibraryCommand(screen_driver::SCREEN_LIBRARY_NAME));
  handicap::loadConstantTables(h.race.tables);
  h.display = platform::DisplaySettings{colour, 15, colour ? 1 : 0, colour ? 1 : 0};
  form_watch::scriptKeys(host.keyboard, keys, count);
  if (which == RealForm::Race) {
    FormWatch(host, h.forms, handicap::makeRaceForm(h.race.header, colour),
              {form_watch::MESSAGE_LINE})
        .run(count);
  } else {
    FormWatch(host, h.forms, handicap::makeHorseForm(h.race, h.platform, h.display),
              {form_watch::MESSAGE_LINE, HORSE_HELP})
        .run(count);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const auto which = static_cast<RealForm>(data[0] % 3);
  const bool colour = (data[0] / 3) % 2 == 1;
  if (which == RealForm::Order) {
    fuzzOrderForm(data + 1, size - 1);
  } else {
    fuzzHandicapForm(which, colour, data + 1, size - 1);
  }
  return 0;
}
