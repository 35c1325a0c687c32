#pragma once

#include <string>

#include "core/base/litteranalysis.h"

namespace nutra {

// The kinds of fertiliser, as the list of the kind box spells them.
inline constexpr const char* kPoultryManure = "Poultry Manure";
inline constexpr const char* kCommercial = "Commercial";

// Default analysis of poultry litter in lb/ton, as entered in the boxes.
inline constexpr const char* kDefaultN = zel::kDefaultLitterNText;
inline constexpr const char* kDefaultP = zel::kDefaultLitterP2O5Text;
inline constexpr const char* kDefaultK = zel::kDefaultLitterKText;

// What the planner typed, all as texts.
struct NutraInputs {
  std::string kind;  // text of the kind box
  std::string amount;
  std::string an;
  std::string ap;
  std::string ak;
};

// Either the three amounts applied (lb/acre) as plain decimal texts, an error
// message for the planner, or nothing at all (a kind the calculator does not know).
struct NutraOutcome {
  enum class State { Results, Error, Nothing };
  State state = State::Nothing;
  std::string tn;
  std::string tp;
  std::string tk;
  std::string message;
};

NutraOutcome calculate(const NutraInputs& in);

}  // namespace nutra
