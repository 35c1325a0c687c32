#include <QApplication>
#include <cstdio>
#include <string>

#include "core/base/version.h"
#include "nutra/form1.h"

// The calculator takes no arguments; anything on the command line is ignored,
// except a lone --version, answered before any window system is needed.
int main(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--version") {
    std::fputs(zel::versionLine("nutra").c_str(), stdout);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nutra"));
  Form1 window;
  window.show();
  return QApplication::exec();
}
