#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/base/plan.h"

namespace zel {

// One single field of the plan as the planner meets it. The window's labels
// and tooltips, the comparison, the sweep and the check locations all read
// this one description, so their names never drift apart.
struct PlanField {
  std::string_view member;      // the Plan member, also the window control's name ("SL")
  std::string_view label;       // the label on the main window, exactly
  std::string_view unit;        // "" for free texts
  std::string_view meaning;     // one sentence for the planner
  std::string_view usualRange;  // "" where the field has none
  std::string_view ownTooltip;  // the window's own tooltip, "" where it shows none
  std::string Plan::*value;
  bool number = false;  // a number that the checks or the model's input writers read
};

// One column of the month table (the hay check box has its own description).
struct MonthColumn {
  std::string_view member;  // "LP"; the controls are LP(0) … LP(11)
  std::string_view column;  // "Litter P2O5"
  std::string_view unit;
  std::string_view meaning;
  std::string_view usualRange;
  std::string_view ownTooltip;
  std::string MonthRow::*value;
};

// The single fields in the order of the window: left column, then right.
const std::array<PlanField, 16>& planFields();
// The month table's text columns, left to right.
const std::array<MonthColumn, 5>& monthColumns();
// The hay check boxes (member "hay", no value pointer: the field is a number).
const MonthColumn& hayColumn();

// The field or column named by member, whatever letter case; nullptr when none.
const PlanField* findPlanField(std::string_view member);
const MonthColumn* findMonthColumn(std::string_view member);

// A label that stands on its own: the window's label, with the heading of the
// field-centre group for E, N and Datum ("Field Center (UTM) E").
std::string standaloneLabel(const PlanField& field);
// "Litter P2O5 (lb/acre)".
std::string columnLabel(const MonthColumn& column);

// The tooltip text: the window's own tooltip first, unchanged, then what the
// field means, its unit and its usual range.
std::string fieldHelp(const PlanField& field);
std::string fieldHelp(const MonthColumn& column);

}  // namespace zel
