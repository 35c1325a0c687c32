#include "gui/about/referencewindows.h"

// One animal unit is a 1000 lb cow with or without a calf; the other kinds
// and classes are given relative to her forage intake.
ReferenceWindow* makeAue() {
  const ReferenceTable table{{"Kind / class of animal", "AUE"},
                             {
                                 {"Cow, dry", "0.92"},
                                 {"Cow, with calf", "1.00"},
                                 {"Bull, mature", "1.35"},
                                 {"Cattle, 1 year of age", "0.60"},
                                 {"Cattle, 2 years of age", "0.80"},
                                 {"Horse, mature", "1.25"},
                                 {"Sheep, mature", "0.20"},
                                 {"Lamb, 1 year of age", "0.15"},
                                 {"Goat, mature", "0.15"},
                                 {"Kid, 1 year of age", "0.10"},
                                 {"Deer, white-tailed, mature", "0.15"},
                                 {"Elk, mature", "0.60"},
                                 {"Bison, mature", "1.00"},
                             }};
  auto* w = new ReferenceWindow(
      "AUE", "Animal Units Reference",
      "Animal unit equivalent (AUE) for various kinds and classes of animals.", "Image1", table,
      "Source: National Range and Pasture Handbook, USDA Natural Resources Conservation "
      "Service.");
  w->addButton("Command1", "Done");
  return w;
}
