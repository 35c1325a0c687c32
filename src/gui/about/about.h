#pragma once

#include <QWidget>
#include <string>

class QLabel;

// The about window: what the program is for, who made it, and the button
// that associates plan files with the program. A click on its first picture
// asks for the developers' login.
class About : public QWidget {
  Q_OBJECT
 public:
  explicit About(std::string appDir, QWidget* parent = nullptr);

  // Makes fileName open files ending in ext for this user; tells nothing.
  void associate(const std::string& ext, const std::string& fileType, const std::string& fileName);

 signals:
  void loginRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string appDir_;
  QLabel* image1_ = nullptr;
};
