#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "handicap/core/working_horse.h"
#include "handicap/horse_form/horse_form.h"

namespace handicap {

// The columns of a file of horses, one for each field of the horse form, in field order.
inline constexpr std::array<std::string_view, HORSE_FIELD_COUNT> HORSE_COLUMNS = {
    "name",          "last_distance",  "this_distance",  "speed_rating",
    "track_variant", "half_mile_time", "final_time",     "sex",
    "won_last_race", "lengths_behind", "last_weight",    "this_weight",
    "jockey_last",   "jockey_this",    "post_position",  "beaten_favourite",
    "class_move",    "last_race_date", "first_at_track",
};

// What is wrong with a row: the column at fault, when it is one column's, and why.
struct RowFault {
  std::string column;
  std::string message;
  bool operator==(const RowFault&) const = default;
};

// The horse form field (1..19) of each column, in the order the header row names them;
// every column must be named there once, and nothing else.
using HorseColumns = std::vector<int>;

std::variant<HorseColumns, RowFault> readHorseColumns(const std::vector<std::string>& header);

// The horse of one row, its values typed into the horse form field by field in field
// order, each through the form's checks and then the horse form's own check of that
// field, as when it is left; the first refusal is the row's fault. The name gets the
// leading blank the form's help asks for when it has none. A last-race date left
// empty is no date: the form takes it, and the horse entry counts it as missing.
std::variant<WorkingHorse, RowFault> horseFromRow(const std::vector<std::string>& values,
                                                  const HorseColumns& columns);

}  // namespace handicap
