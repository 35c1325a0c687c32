#pragma once

#include "gui/about/referencewindow.h"

// The three guidance windows, each built afresh when it is shown.
ReferenceWindow* makeDryforage();  // Command1 "Back", Command2 opens rechigh
ReferenceWindow* makeRechigh();    // Command1 "Back"
ReferenceWindow* makeAue();        // Command1 "Done"
