#include <QApplication>

#include "nutra/form1.h"

// The calculator takes no arguments; anything on the command line is ignored.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nutra"));
  Form1 window;
  window.show();
  return QApplication::exec();
}
