#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handicap/core/race.h"

namespace handicap {

inline constexpr std::string_view RATING_MESSAGE_LEAD = "The rating of this horse is";

// Sets the working horse's baseRating from its last race and its rating from that
// plus the speed and sex terms. Reads nothing but the working horse.
void rateWorkingHorse(Race& race);

// " 283-250": the rating with a leading blank when not negative, "-", then the base
// rating (a negative base keeps its own "-").
std::string ratingBaseText(std::int16_t rating, std::int16_t baseRating);

// The line shown once a horse is rated: "The rating of this horse is 283-250".
std::string ratingMessage(const WorkingHorse& horse);

}  // namespace handicap
