#include "nutra/nutracalc.h"

#include <gtest/gtest.h>

namespace nutra {
namespace {

using State = NutraOutcome::State;

struct CalcCase {
  const char* what;
  NutraInputs in;
  State state;
  const char* tn;  // or the message when state is Error
  const char* tp;
  const char* tk;
};

const char* const kExceeds = "Fertilizer analysis Exceeds 100%.  Not possible, revise inputs";

TEST(NutraCalc, InputsToResultsOrTheFirstProblem) {
  // clang-format off
  const CalcCase cases[] = {
      {"untouched window", {kPoultryManure, "0.0", "0", "0", "0"}, State::Error,
       "Zero or negetive amount not allowed", "", ""},
      {"manure default analysis", {kPoultryManure, "2", kDefaultN, kDefaultP, kDefaultK},
       State::Results, "116", "122", "94"},
      {"manure 1.5 t with N 61", {kPoultryManure, "1.5", "61", "0", "0"}, State::Results,
       "91.5", "0", "0"},
      {"1.1 x 61 rounded to 15 digits", {kPoultryManure, "1.1", "61", "0", "0"},
       State::Results, "67.1", "0", "0"},
      {"commercial 200 lbs of 46-0-0", {kCommercial, "200", "46", "0", "0"}, State::Results,
       "92", "0", "0"},
      {"commercial sum exactly 100", {kCommercial, "100", "34", "33", "33"}, State::Results,
       "34", "33", "33"},
      {"commercial sum 101", {kCommercial, "100", "34", "33", "34"}, State::Error, kExceeds,
       "", ""},
      // In double precision this sum lies just above 100.
      {"commercial sum judged in single precision", {kCommercial, "10", "0.2", "83.9", "15.9"},
       State::Results, "0.02", "8.39", "1.59"},
      {"commercial just above 100", {kCommercial, "10", "50", "50.01", "0"}, State::Error,
       kExceeds, "", ""},
      {"manure analyses above 100 in sum", {kPoultryManure, "1", "80", "70", "60"},
       State::Results, "80", "70", "60"},
      {"amount empty", {kPoultryManure, "", "1", "1", "1"}, State::Error,
       "Amount must be numeric", "", ""},
      {"amount not a number", {kPoultryManure, "two", "1", "1", "1"}, State::Error,
       "Amount must be numeric", "", ""},
      {"amount negative", {kCommercial, "-5", "1", "1", "1"}, State::Error,
       "Zero or negetive amount not allowed", "", ""},
      {"amount checked before analysis", {kPoultryManure, "0", "", "x", "-1"}, State::Error,
       "Zero or negetive amount not allowed", "", ""},
      {"empty N box", {kPoultryManure, "1", "", "1", "1"}, State::Error,
       "Analysis must be numeric", "", ""},
      {"negative N", {kPoultryManure, "1", "-1", "1", "1"}, State::Error,
       "Negetive Analysis not allowed", "", ""},
      {"N checked before P", {kPoultryManure, "1", "-1", "x", "1"}, State::Error,
       "Negetive Analysis not allowed", "", ""},
      {"P not a number", {kPoultryManure, "1", "1", "1,5", "1"}, State::Error,
       "Analysis must be numeric", "", ""},
      {"negative P", {kCommercial, "1", "1", "-0.5", "1"}, State::Error,
       "Negetive Analysis not allowed", "", ""},
      {"P checked before K", {kPoultryManure, "1", "1", "-2", ""}, State::Error,
       "Negetive Analysis not allowed", "", ""},
      {"empty K box", {kPoultryManure, "1", "1", "1", ""}, State::Error,
       "Analysis must be numeric", "", ""},
      {"negative K", {kPoultryManure, "1", "1", "1", "-3"}, State::Error,
       "Negetive Analysis not allowed", "", ""},
      {"checks come before the 100 rule", {kCommercial, "1", "90", "90", "-1"}, State::Error,
       "Negetive Analysis not allowed", "", ""},
      {"zero analysis is fine", {kCommercial, "1", "0", "0", "0"}, State::Results, "0", "0",
       "0"},
      {"blanks around numbers", {kPoultryManure, " 2 ", " 3", "4 ", "5"}, State::Results, "6",
       "8", "10"},
      {"unknown kind does nothing", {"Compost", "2", "1", "1", "1"}, State::Nothing, "", "",
       ""},
      {"kind is read as typed", {"commercial", "2", "1", "1", "1"}, State::Nothing, "", "", ""},
      {"unknown kind still checks inputs", {"Compost", "0", "1", "1", "1"}, State::Error,
       "Zero or negetive amount not allowed", "", ""},
      {"product beyond double range", {kPoultryManure, "1e200", "1e200", "0", "0"},
       State::Error, "Result too large, revise inputs", "", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NutraOutcome out = calculate(c.in);
    ASSERT_EQ(out.state, c.state);
    if (c.state == State::Error) {
      EXPECT_EQ(out.message, c.tn);
    } else {
      EXPECT_EQ(out.tn, c.tn);
      EXPECT_EQ(out.tp, c.tp);
      EXPECT_EQ(out.tk, c.tk);
    }
    if (c.state != State::Results) {
      EXPECT_TRUE(out.tn.empty() && out.tp.empty() && out.tk.empty());
    }
  }
}

}  // namespace
}  // namespace nutra
