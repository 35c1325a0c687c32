#pragma once

#include <QPointer>
#include <QProgressDialog>

#include "tools/batchrun.h"

// The progress of a batch: n of count and the current file. The windows stay
// painted and refuse commands while the batch runs; this dialog's Cancel still
// works and stops the batch after the current plan.
class BatchProgressDialog {
 public:
  explicit BatchProgressDialog(QWidget* parent) : parent_(parent) {}
  ~BatchProgressDialog();
  BatchProgressDialog(const BatchProgressDialog&) = delete;
  BatchProgressDialog& operator=(const BatchProgressDialog&) = delete;

  zel::BatchProgress hooks();
  // Nothing before the first file.
  QProgressDialog* dialog() const { return dialog_; }

 private:
  bool starting(int n, int count, const std::string& name);
  void finished(int n);

  QWidget* parent_;
  QPointer<QProgressDialog> dialog_;
};
