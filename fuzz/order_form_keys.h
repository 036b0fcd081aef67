#pragma once

#include <cstddef>
#include <cstdint>

// The order form program's form on its engine, driven by the keys and watched at each
// (form_watch.h). Apart from the main program's forms: each program names its own
// field limit.
void fuzzOrderForm(const std::uint8_t* keys, std::size_t count);
