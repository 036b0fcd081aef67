#pragma once

#include <optional>
#include <string_view>

#include "forms/form_engine.h"
#include "platform/display_settings.h"
#include "platform/platform.h"

namespace handicap {

// Why the horse form refuses a field it is leaving, and where the player goes next.
struct HorseFieldRejection {
  std::string_view message;
  int hertz = 0;
  int ticks = 0;
  int nextField = 0;
};

// The first of field 1..19's own checks that its text fails, judged on the field texts
// as they stand (fieldText[1..19]); nothing when it passes or has no check.
std::optional<HorseFieldRejection> horseFieldRejection(const forms::FieldTexts& fieldText,
                                                       int field);

// The horse form's hook for a field whose edit has just ended: horseFieldRejection. A
// refused field sounds its tone, shows its message on the message line in the inverse
// screen colours and the help of the field named, and sends the player there.
forms::FieldDecision checkHorseFieldLeft(platform::Platform& platform,
                                         const platform::DisplaySettings& display,
                                         const forms::FieldTexts& fieldText, int field);

}  // namespace handicap
