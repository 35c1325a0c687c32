#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/run/batchrun.h"
#include "gui/common/binding.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The special tools window: every control shows a field of the one
// ToolOptions and every edit goes straight into it. Done hands the preset
// allocation to the plan; the title-bar button only hides the window.
class SpTools : public QWidget {
  Q_OBJECT
 public:
  SpTools(zel::Session& session, zel::Host& host, QWidget* parent = nullptr);

  // Shows the options afresh.
  void refreshFromOptions();
  // Plans the Batch Run runs at once (default: the processors of the machine).
  void setBatchJobs(int jobs) { batchJobs_ = jobs; }

 private:
  QCheckBox* checkField(const char* name, const char* caption, bool zel::ToolOptions::*field);
  template <typename Items>
  QComboBox* choiceField(const char* name, std::string zel::ToolOptions::*field,
                         const Items& items);
  QLineEdit* textField(const char* name, std::string zel::ToolOptions::*field);
  void onDone();
  void onChecksum();
  void onBatch();

  zel::Session& session_;
  zel::Host& host_;
  Bindings bindings_;
  int batchJobs_ = zel::defaultBatchJobs();
};
