#pragma once

#include <string>

namespace zel {

// What one run found on its way that its report prints and its caller shows:
// made fresh for each run, filled by the writers and the report, and handed
// back in the run's result. The Session keeps none of it.
struct RunRecord {
  // The curve number as the reports print it (CN2, or the override as
  // typed); empty until the management writer has chosen it.
  std::string curveNumberText;
  // The hydrologic group the management writer found for the plan's soil,
  // so that the report need not read the soil index again.
  struct SoilGroup {
    std::string soil;   // the plan's Soil text it was found for
    std::string group;  // empty: the series was not in the index
  };
  SoilGroup soilGroup;
  // The planner's own report, to be opened in the text editor by a program
  // that starts one (the detailed report at once, the summary when the
  // planner asked); empty: none.
  std::string reportToShow;
};

}  // namespace zel
