#pragma once

#include <array>
#include <string_view>

namespace zel {

// The items of the editable lists. A choice field holds the text, never a position.
extern const std::array<std::string_view, 65> kSoilItems;
extern const std::array<std::string_view, 3> kForageItems;
extern const std::array<std::string_view, 2> kDatumItems;
extern const std::array<std::string_view, 3> kSimTypeItems;
extern const std::array<std::string_view, 4> kCalTypeItems;
// Row labels of the month table, as the window shows them.
extern const std::array<std::string_view, 12> kMonthLabels;

// The soil series name: the soil text from its sixth character on.
std::string_view soilSeriesName(std::string_view soil);

}  // namespace zel
