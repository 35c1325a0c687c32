#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Controls bound to the fields of a record: a control shows its field and
// every edit goes straight into it; refresh() shows the fields afresh after
// the program itself changed them.
class Bindings {
 public:
  using TextField = std::function<std::string&()>;
  using CheckField = std::function<int&()>;
  using FlagField = std::function<bool&()>;

  // Called after every edit the planner makes (never for refresh()).
  void setEdited(std::function<void()> f) { *edited_ = std::move(f); }

  QLineEdit* text(const char* name, TextField field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [field, edited = edited_](const QString& t) {
                       field() = t.toStdString();
                       if (*edited) (*edited)();
                     });
    refreshers_.push_back([edit, field] { edit->setText(QString::fromStdString(field())); });
    return edit;
  }

  // An editable list: it holds the text shown, typed or picked, never a position.
  template <typename Items>
  QComboBox* choice(const char* name, const Items& items, TextField field) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);
    {
      // Filling the list must not pick an item for the record.
      const QSignalBlocker block(box);
      for (std::string_view item : items)
        box->addItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())));
    }
    // A typed text is held as typed, never added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box, field, edited = edited_](const QString& t) {
                       if (box->signalsBlocked()) return;
                       field() = t.toStdString();
                       if (*edited) (*edited)();
                     });
    refreshers_.push_back([box, field] {
      const QSignalBlocker block(box);
      box->setEditText(QString::fromStdString(field()));
    });
    return box;
  }

  QCheckBox* check(const char* name, const QString& caption, CheckField field) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::toggled, box, [field, edited = edited_](bool on) {
      field() = on ? 1 : 0;
      if (*edited) (*edited)();
    });
    refreshers_.push_back([box, field] {
      const QSignalBlocker block(box);
      box->setChecked(field() != 0);
    });
    return box;
  }

  QCheckBox* check(const char* name, const QString& caption, FlagField field) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::toggled, box, [field](bool on) { field() = on; });
    refreshers_.push_back([box, field] {
      const QSignalBlocker block(box);
      box->setChecked(field());
    });
    return box;
  }

  void refresh() const {
    for (const auto& r : refreshers_) r();
  }

 private:
  std::vector<std::function<void()>> refreshers_;
  // Shared with the controls' handlers, so it can be set after they were made.
  std::shared_ptr<std::function<void()>> edited_ = std::make_shared<std::function<void()>>();
};
