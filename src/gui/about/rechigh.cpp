#include "gui/about/referencewindows.h"

// The height to leave behind so the stand regrows and persists.
ReferenceWindow* makeRechigh() {
  const ReferenceTable table{{"Forage", "Begin grazing (in.)", "Residue height (in.)"},
                             {
                                 {"Alfalfa", "10 - 16", "3 - 4"},
                                 {"Red clover", "8 - 10", "3 - 4"},
                                 {"White clover", "6 - 8", "2 - 3"},
                                 {"Orchardgrass", "8 - 10", "3 - 4"},
                                 {"Tall fescue", "6 - 8", "3 - 4"},
                                 {"Smooth bromegrass", "8 - 10", "3 - 4"},
                                 {"Timothy", "8 - 10", "3 - 4"},
                                 {"Reed canarygrass", "8 - 12", "4"},
                                 {"Perennial ryegrass", "6 - 8", "2 - 3"},
                                 {"Kentucky bluegrass", "4 - 6", "2 - 3"},
                                 {"Bermudagrass", "4 - 6", "1 - 2"},
                                 {"Annual ryegrass, small grains", "6 - 8", "3"},
                             }};
  auto* w = new ReferenceWindow(
      "rechigh", "Recommended Residue Height",
      "Suggested residue height of selected introduced forages for optimum animal performance "
      "and stand persistence.",
      "Image2", table, "Source: Missouri Grazing Manual, University of Missouri Extension.");
  w->addButton("Command1", "Back");
  return w;
}
