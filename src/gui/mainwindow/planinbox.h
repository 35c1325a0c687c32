#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/base/useinplan.h"

class QLocalServer;
class QLocalSocket;

// Takes the Fertilizer Calculator's "Use in plan" for the main window: a
// local socket of the user's own, one line in, one line of answer out.
class PlanInbox : public QObject {
  Q_OBJECT
 public:
  // apply enters the amounts into the plan and returns the answer for the
  // calculator ("ok …" or "refused …").
  using Apply = std::function<std::string(const zel::MonthAmounts&)>;
  // name: the socket's name; the user's own by default.
  PlanInbox(Apply apply, QObject* parent = nullptr,
            const QString& name = QString::fromStdString(zel::useInPlanSocketName()));
  bool listening() const;

 private:
  void answer(QLocalSocket* socket);

  Apply apply_;
  QLocalServer* server_ = nullptr;
};
