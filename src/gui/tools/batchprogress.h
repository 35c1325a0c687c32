#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <map>
#include <string>

#include "tools/batchrun.h"

// The progress of a batch: n of count and the current file, counted in list
// order however many plans run at once. The windows stay painted and refuse
// commands while the batch runs; this dialog's Cancel still works: no plan
// starts after it, those running finish.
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

  // Shows file n as the current one.
  void show(int n);

  QWidget* parent_;
  QPointer<QProgressDialog> dialog_;
  int count_ = 0;
  int done_ = 0;                        // files counted so far, in order
  std::map<int, std::string> started_;  // started, not yet counted
};
