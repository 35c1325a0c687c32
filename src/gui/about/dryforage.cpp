#include "gui/about/referencewindows.h"

// Dry matter standing per inch of forage height, by stand density; the
// planner multiplies by the height left to get MINF.
ReferenceWindow* makeDryforage() {
  const ReferenceTable table{
      {"Forage", "Fair stand", "Good stand", "Excellent stand"},
      {
          {"Bermudagrass + N", "350 - 450", "450 - 550", "550 - 650"},
          {"Tall fescue + N", "250 - 350", "350 - 450", "450 - 550"},
          {"Tall fescue + legume", "150 - 250", "250 - 350", "350 - 450"},
          {"Orchardgrass + legume", "100 - 200", "200 - 300", "300 - 400"},
          {"Smooth bromegrass + legume", "150 - 250", "250 - 350", "350 - 450"},
          {"Bluegrass + white clover", "150 - 250", "250 - 350", "350 - 450"},
          {"Native warm-season grasses", "100 - 150", "150 - 250", "250 - 350"},
          {"Small grains (wheat, rye, oats)", "100 - 150", "150 - 250", "250 - 350"},
          {"Annual ryegrass", "150 - 250", "250 - 350", "350 - 450"},
      }};
  auto* w = new ReferenceWindow(
      "dryforage", "Forage Estimation Help",
      "Estimated dry matter yield lbs/acre/inch of height for various forages.", "Image1", table,
      "Values in lbs dry matter per acre for each inch of height. Source: Missouri Grazing "
      "Manual, University of Missouri Extension.");
  w->addButton("Command1", "Back");
  w->addButton("Command2", "Recomended Forage Height ");
  return w;
}
