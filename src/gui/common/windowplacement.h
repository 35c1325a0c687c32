#pragma once

#include <QSize>

class QWidget;

// Opens window within the available room of its screen: at most the
// preferred size, less the room the window system's frame takes; maximised
// where even the smallest useful size does not fit. A size and place kept
// under key from an earlier start are taken again when they still fit.
void fitToScreen(QWidget& window, QSize preferred, const char* key = nullptr);

// Keeps window's size and place under key for the next start.
void rememberPlacement(const QWidget& window, const char* key);

// Puts a small window beside anchor (to its right where there is room, else
// to its left, else over its right edge), never beyond the screen.
void placeBeside(QWidget& window, const QWidget& anchor);

// The room the window system's frame takes around a window's contents.
QSize frameAllowance(const QWidget& window);
