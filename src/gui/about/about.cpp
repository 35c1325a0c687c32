#include "gui/about/about.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/about/association.h"
#include "gui/common/resources.h"

namespace {

QLabel* picture(const char* name, const char* resource) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setPixmap(QIcon(resource).pixmap(QSize(120, 90)));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QLabel* text(const char* name, const QString& t) {
  auto* label = new QLabel(t);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setFixedWidth(440);
  return label;
}

}  // namespace

About::About(std::string appDir, QWidget* parent) : QWidget(parent), appDir_(std::move(appDir)) {
  initZelResources();
  setObjectName("about");
  setWindowTitle("About ZEL Calculator Version 2.0");
  auto* grid = new QGridLayout(this);
  image1_ = picture("Image1", ":/images/zel-logo.svg");
  image1_->installEventFilter(this);
  auto* image2 = picture("Image2", ":/images/institution.svg");
  auto* pictures = new QVBoxLayout;
  pictures->addWidget(image1_);
  pictures->addWidget(image2);
  pictures->addStretch(1);
  grid->addLayout(pictures, 0, 0);

  auto* texts = new QVBoxLayout;
  texts->addWidget(text(
      "Label1",
      "ZEL Calculator is a simplified  interface for the Soil and Water Assessment Tool (SWAT) "
      "2000 to evaluate phosphorus yields from pasture systems. It was made for the planners "
      "who write phosphorus management plans for pasture fields in the Radidavo River basin "
      "above Lake Zuzar, as the court settlement on phosphorus loading to Lake Zuzar calls "
      "for, so that each plan can be checked against the field's phosphorus allocation."));
  texts->addWidget(text("Label2",
                        "Developed by the watershed modeling team of the Department of "
                        "Biological and Agricultural Engineering, State Land-Grant University."));
  texts->addWidget(text("Label3",
                        "Contributors: the university's extension forage and soil specialists, "
                        "the state conservation agency and the conservation districts of the "
                        "basin."));
  texts->addWidget(text("Label4",
                        "Technical support: contact your county extension office or "
                        "conservation district."));
  texts->addStretch(1);
  grid->addLayout(texts, 0, 1);

  auto* buttons = new QHBoxLayout;
  auto* assoc = new QPushButton("Associate .zel files with ZEL Calculator 2.0");
  assoc->setObjectName("Command2");
  auto* ok = new QPushButton("OK");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  buttons->addWidget(assoc);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  grid->addLayout(buttons, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  // Sized to its wrapped texts, so the whole paragraph shows.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(assoc, &QPushButton::clicked, this,
          [this] { associate(".zel", "ZEL File", appDir_ + "/zel"); });
}

void About::associate(const std::string& ext, const std::string& fileType,
                      const std::string& fileName) {
  zel::associate(ext, fileType, fileName, zel::xdgRootsFromEnvironment());
}

bool About::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease) {
    emit loginRequested();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
