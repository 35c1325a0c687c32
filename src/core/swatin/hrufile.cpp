#include "core/swatin/hrufile.h"

#include <array>
#include <string>
#include <vector>

#include "core/base/fixedfield.h"
#include "core/swatin/modelfile.h"
#include "core/swatin/planvalue.h"

namespace zel {
namespace {

constexpr const char* kSlopeLength = "SL (Field Slope Length (ft))";
constexpr const char* kSlope = "slope (Average Field Slope (%))";

// Value numbers (from 1) that the model reads as integers.
bool isIntegerValue(int k) {
  return k == 16 || k == 17 || k == 18 || k == 19 || k == 27;
}

}  // namespace

std::optional<HruInputs> readHruInputs(const Plan& plan, Host& host) {
  auto length = planNumber(host, plan.SL, kSlopeLength);
  if (!length) return std::nullopt;
  auto storedLength = storedSingle(host, *length / 3.28, plan.SL, kSlopeLength);
  if (!storedLength) return std::nullopt;
  auto slope = planNumber(host, plan.slope, kSlope);
  if (!slope) return std::nullopt;
  auto storedSlope = storedSingle(host, *slope / 100, plan.slope, kSlope);
  if (!storedSlope) return std::nullopt;
  return HruInputs{*storedLength, *storedSlope};
}

bool writehru(const Session& session, Host& host, Clock& clock) {
  auto inputs = readHruInputs(session.plan, host);
  return inputs && writehru(session, *inputs, host, clock);
}

bool writehru(const Session& session, const HruInputs& inputs, Host& host, Clock& clock) {
  std::array<float, 32> values{};
  values[0] = 1.0F;
  values[1] = inputs.slopeLength;
  values[2] = inputs.steepness;
  values[3] = 0.1F;

  std::vector<std::string> lines;
  lines.push_back(titleLine(clock, "   ZEL Calculator 2.0 for SWAT 2000"));
  for (int k = 1; k <= 32; ++k) {
    const double v = values[static_cast<std::size_t>(k - 1)];
    lines.push_back(isIntegerValue(k) ? FixedField(v, "0000000") + "      "
                                      : FixedField(v, "0000000.00000"));
  }
  lines.emplace_back(" ");
  return writeModelFile(host, session.inWork("000010001.hru"), lines);
}

}  // namespace zel
