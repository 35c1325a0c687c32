#include "core/swatin/planvalue.h"

#include <cmath>
#include <limits>

#include "core/base/numeric.h"

namespace zel {
namespace {

void stop(Host& host, std::string_view field, std::string_view text, std::string_view problem) {
  host.message(std::string(field) + ": \"" + std::string(text) + "\" " + std::string(problem) +
                   ". The run is stopped before the model.",
               Icon::Critical);
}

constexpr const char* kNotANumber = "is not a number";
constexpr const char* kTooLarge = "is too large for the model's files";

}  // namespace

std::optional<double> planNumber(Host& host, std::string_view text, std::string_view field) {
  if (!isNumeric(text)) {
    stop(host, field, text, kNotANumber);
    return std::nullopt;
  }
  return toNumber(text);
}

std::optional<float> planSingle(Host& host, std::string_view text, std::string_view field) {
  if (!isNumeric(text)) {
    stop(host, field, text, kNotANumber);
    return std::nullopt;
  }
  if (!isSingleNumeric(text)) {
    stop(host, field, text, kTooLarge);
    return std::nullopt;
  }
  return toSingle(text);
}

std::optional<float> storedSingle(Host& host, double value, std::string_view text,
                                  std::string_view field) {
  // Converting a double beyond the float range is undefined; refuse it first.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    stop(host, field, text, kTooLarge);
    return std::nullopt;
  }
  float stored = static_cast<float>(value);
  if (!std::isfinite(stored)) {
    stop(host, field, text, kTooLarge);
    return std::nullopt;
  }
  return stored;
}

bool finiteOrStop(Host& host, double value, std::string_view text, std::string_view field) {
  if (std::isfinite(value)) return true;
  stop(host, field, text, kTooLarge);
  return false;
}

}  // namespace zel
