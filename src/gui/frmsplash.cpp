#include "frmsplash.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/version.h"
#include "resources.h"

FrmSplash::FrmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen) {
  initZelResources();
  setObjectName("frmSplash");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QFrame;
  frame->setObjectName("Frame1");
  frame->setFrameShape(QFrame::Box);
  frame->installEventFilter(this);
  outer->addWidget(frame);
  auto* v = new QVBoxLayout(frame);
  auto* name = new QLabel;
  name->setPixmap(QIcon(":/images/zel-name.svg").pixmap(QSize(240, 80)));
  name->setAlignment(Qt::AlignCenter);
  auto* product = new QLabel("ZEL Calculator");
  product->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel(zel::kVersionText);
  version->setObjectName("lblVersion");
  version->setAlignment(Qt::AlignCenter);
  v->addWidget(name);
  v->addWidget(product);
  v->addWidget(version);
  for (auto* child : frame->findChildren<QWidget*>()) child->installEventFilter(this);
}

void FrmSplash::keyPressEvent(QKeyEvent*) {
  emit dismissed();
  close();
}

bool FrmSplash::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    emit dismissed();
    close();
    return true;
  }
  return false;
}
