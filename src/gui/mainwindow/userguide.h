#pragma once

#include <QString>

class QWidget;
class TextWindow;

// The user guide as the program shows it: the guide built into the program,
// with the table of the plan's fields made from their one description.
QString userGuideText();

// Opens the guide (one window at most) beside anchor.
TextWindow* showUserGuide(QWidget& anchor);
