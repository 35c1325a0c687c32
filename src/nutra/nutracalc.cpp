#include "nutra/nutracalc.h"

#include <cmath>

#include "core/base/numeric.h"

namespace nutra {
namespace {

NutraOutcome failure(const char* message) {
  NutraOutcome out;
  out.state = NutraOutcome::State::Error;
  out.message = message;
  return out;
}

// The first problem of one analysis box, or nullptr.
const char* analysisProblem(const std::string& text) {
  if (!zel::isNumeric(text)) return "Analysis must be numeric";
  if (zel::toNumber(text) < 0) return "Negetive Analysis not allowed";
  return nullptr;
}

}  // namespace

NutraOutcome calculate(const NutraInputs& in) {
  if (!zel::isNumeric(in.amount)) return failure("Amount must be numeric");
  const double amount = zel::toNumber(in.amount);
  if (amount <= 0) return failure("Zero or negetive amount not allowed");
  for (const std::string* box : {&in.an, &in.ap, &in.ak}) {
    if (const char* problem = analysisProblem(*box)) return failure(problem);
  }

  double divisor = 0;
  if (in.kind == kPoultryManure) {
    divisor = 1;  // lb/ton times ton/acre
  } else if (in.kind == kCommercial) {
    // The sum is taken in single precision, so e.g. 33.4 + 33.3 + 33.3 is judged as
    // the single-precision sum, not as a double one.
    float sum = zel::toSingle(in.an);
    sum += zel::toSingle(in.ap);
    sum += zel::toSingle(in.ak);
    if (sum > 100.0F)
      return failure("Fertilizer analysis Exceeds 100%.  Not possible, revise inputs");
    divisor = 100;  // percent of lbs/acre
  } else {
    return {};
  }

  const double n = amount * zel::toNumber(in.an) / divisor;
  const double p = amount * zel::toNumber(in.ap) / divisor;
  const double k = amount * zel::toNumber(in.ak) / divisor;
  // Huge inputs can overflow the product; showing "0" then would be a wrong answer.
  if (!std::isfinite(n) || !std::isfinite(p) || !std::isfinite(k))
    return failure("Result too large, revise inputs");

  NutraOutcome out;
  out.state = NutraOutcome::State::Results;
  out.tn = zel::plainNumber(n);
  out.tp = zel::plainNumber(p);
  out.tk = zel::plainNumber(k);
  return out;
}

}  // namespace nutra
