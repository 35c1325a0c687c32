#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/host.h"

namespace zel {

// Plan texts the writers turn into numbers. With the input checks switched off
// a text may hold anything; the writers then stop the run with an error box
// naming the field, rather than hand the model a file with a wrong column.

// The text read as a double-precision number; nothing after an error box when
// it is not a number. `field` names it for the planner, e.g. "SL (Field Slope
// Length (ft))".
std::optional<double> planNumber(Host& host, std::string_view text, std::string_view field);

// The text read as a single-precision number; nothing after an error box when
// it is not a number or beyond the single range.
std::optional<float> planSingle(Host& host, std::string_view text, std::string_view field);

// A computed quantity stored as single precision; nothing after an error box
// when it is beyond the single range (the text is the plan text it came from).
std::optional<float> storedSingle(Host& host, double value, std::string_view text,
                                  std::string_view field);

// A computed double quantity that must stay finite for its fixed column.
bool finiteOrStop(Host& host, double value, std::string_view text, std::string_view field);

}  // namespace zel
