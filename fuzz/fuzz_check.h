#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken invariant ends the run with the reason, so libFuzzer keeps the input.
inline void requireNothingBroken(const std::string& broken) {
  if (!broken.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
    std::abort();
  }
}
