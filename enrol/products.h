#pragma once

#include <array>
#include <string_view>

namespace enrol {

// The products that can be registered, in the order of the form's boxes.

inline constexpr int PRODUCT_COUNT = 6;
// Every product after the first ticked one costs this much less.
inline constexpr float EXTRA_PRODUCT_DISCOUNT = 10;
// Product names take this many characters where they are printed.
inline constexpr int PRODUCT_NAME_WIDTH = 18;

struct Product {
  std::string_view name;
  float price;
};

inline constexpr std::array<Product, PRODUCT_COUNT> PRODUCTS{{
    {"Galloway 4", 30},
    {"Tailor Handicapper", 75},
    {"Whippet", 30},
    {"Sulky", 30},
    {"Video Pontoon", 30},
    {"Diamond Statbook", 30},
}};

}  // namespace enrol
