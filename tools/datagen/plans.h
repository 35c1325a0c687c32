#pragma once

#include <array>
#include <string>
#include <vector>

namespace zel::datagen {

// One month of an example plan, as the planner types it.
struct ExampleMonth {
  int hay = 0;
  std::string GR, LN, LP, CN, CP;
};

struct ExamplePlan {
  std::string file;  // in plans/
  std::string Owner, planmaker, field, mydate, Area, slope, SL, Soil, Forage, STP, MINF, ALLP;
  std::array<ExampleMonth, 12> months;
  std::string YG, E, N, Datum;
};

const std::vector<ExamplePlan>& examplePlans();

// The 94 lines of the plan file (the program's Save layout).
std::vector<std::string> planLines(const ExamplePlan& p);

}  // namespace zel::datagen
