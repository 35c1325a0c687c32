#include "core/app/planfields.h"

#include <algorithm>
#include <cctype>

namespace zel {
namespace {

constexpr std::string_view kCentreHeading = "Field Center (UTM)";

const std::array<PlanField, 16> kPlanFields = {{
    {"Owner", "Field Owner", "", "The name of the field's owner.", "", "Enter Filed Owner Name.",
     &Plan::Owner, false},
    {"planmaker", "Plan Developer", "", "The name of the person who writes the plan.", "",
     "Enter Your Name.", &Plan::planmaker, false},
    {"field", "Field Description", "", "A short description of the field, for the reports.", "",
     "Brief Field Description.", &Plan::field, false},
    {"mydate", "Date MM/DD/YYYY", "", "The date of the plan.", "month/day/year, as 04/15/2025", "",
     &Plan::mydate, false},
    {"Area", "Field Area (Acres)", "acres", "The area of the field.", "above 0",
     "Field Area in Acres.", &Plan::Area, true},
    {"E", "E", "m", "The easting of the field's centre, in UTM coordinates.", "",
     "Enter Coordinates from Topographic map or GPS.", &Plan::E, false},
    {"N", "N", "m", "The northing of the field's centre, in UTM coordinates.", "",
     "Enter Coordinates from Topographic map or GPS.", &Plan::N, false},
    {"Datum", "Datum", "", "The datum of the coordinates.", "UTM 83 or UTM 27", "", &Plan::Datum,
     false},
    {"ALLP", "P Allocation  lb/acre/year", "lb/acre/year",
     "The phosphorus loss the field is allowed; the verdict compares Total P with it.",
     "above 0 and at most 1000; 0 means none is set and no verdict is given", "", &Plan::ALLP,
     true},
    {"Soil", "Dominant Soil", "", "The soil that covers most of the field.",
     "one of the listed soils",
     "Chose the dominant soil from the list. If the soil is not listed "
     "select a similar soil. ",
     &Plan::Soil, false},
    {"Forage", "Forage Type", "", "The kind of forage grown on the field.", "Warm, Cool or Mixed",
     "Pick a forage type from the list.", &Plan::Forage, false},
    {"STP", "STP (ppm)", "ppm", "Soil test phosphorus of the field's latest soil test.",
     "5 to 1500 (above 1500 a warning, above 8000 refused)", "Enter soil test phosphorus and lab.",
     &Plan::STP, true},
    {"MINF", "Min Dry Forage (lb/acre)", "lb/acre",
     "The standing dry forage at which grazing stops.",
     "300 or more (below 300 a warning of severe overgrazing)",
     "Minimum dry forage at which grazing is halted. Press \"Ref.\" for additional Guidance.",
     &Plan::MINF, true},
    {"YG", "Forage Yield Goal (t/acre)", "t/acre", "The forage yield the plan aims at.",
     "0 to 9 (above 9 a warning, above 12 refused)",
     "The practical range for a yield goal should be somewhere above average to near the maximum "
     "yield in the last three to five years. ",
     &Plan::YG, true},
    {"slope", "Average Field Slope (%)", "%", "The average slope of the field.", "0 to 150", "",
     &Plan::slope, true},
    {"SL", "Field Slope Length (ft)", "ft",
     "The length of the slope down which water runs off the field.", "above 0",
     "Slope length is defined as the distance from the origin of overland flow along the flow "
     "path to the point where deposition begins to occur on concave slopes or to a concentrated "
     "flow channel.",
     &Plan::SL, true},
}};

const std::array<MonthColumn, 5> kMonthColumns = {{
    {"GR", "Stocking Rate", "AU/acre", "The grazing animals on the field this month.",
     "0 or more; empty: no grazing", "", &MonthRow::GR},
    {"LN", "Litter N", "lb/acre", "The nitrogen (as N) in the poultry litter spread this month.",
     "0 or more, with the litter's P2O5 in the same month; litter and commercial N over the year "
     "at most what the yield goal needs",
     "Nitrogen as N in Litter Applied this Month.", &MonthRow::LN},
    {"LP", "Litter P2O5", "lb/acre",
     "The phosphorus (as P2O5) in the poultry litter spread this month.", "0 or more",
     "Phosphorus as P2O5N in Litter Applied this Month.", &MonthRow::LP},
    {"CN", "Commercial N", "lb/acre", "The nitrogen (as N) in commercial fertiliser this month.",
     "0 or more; litter and commercial N over the year at most what the yield goal needs",
     "Nitrogen as N in commercial fertilizer applied this month.", &MonthRow::CN},
    {"CP", "Commercial P2O5", "lb/acre",
     "The phosphorus (as P2O5) in commercial fertiliser this month.", "0 or more",
     "Phosphorus as P2O5N in commercial fertilizer applied this month.", &MonthRow::CP},
}};

const MonthColumn kHay = {"hay",  "Hay",
                          "",     "Ticked: the field is cut for hay this month.",
                          "",     "Click here to add a hay cutting.",
                          nullptr};

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string help(std::string_view own, std::string_view meaning, std::string_view unit,
                 std::string_view range) {
  std::string text(own);
  auto line = [&text](const std::string& s) {
    if (!text.empty()) text += "\n";
    text += s;
  };
  line(std::string(meaning));
  if (!unit.empty()) line("Unit: " + std::string(unit) + ".");
  if (!range.empty()) line("Usual range: " + std::string(range) + ".");
  return text;
}

}  // namespace

const std::array<PlanField, 16>& planFields() {
  return kPlanFields;
}

const std::array<MonthColumn, 5>& monthColumns() {
  return kMonthColumns;
}

const MonthColumn& hayColumn() {
  return kHay;
}

const PlanField* findPlanField(std::string_view member) {
  for (const auto& f : kPlanFields)
    if (sameLetters(f.member, member)) return &f;
  return nullptr;
}

const MonthColumn* findMonthColumn(std::string_view member) {
  for (const auto& c : kMonthColumns)
    if (sameLetters(c.member, member)) return &c;
  return nullptr;
}

std::string standaloneLabel(const PlanField& field) {
  if (field.value == &Plan::E || field.value == &Plan::N || field.value == &Plan::Datum)
    return std::string(kCentreHeading) + " " + std::string(field.label);
  return std::string(field.label);
}

std::string columnLabel(const MonthColumn& column) {
  std::string label(column.column);
  if (!column.unit.empty()) label += " (" + std::string(column.unit) + ")";
  return label;
}

std::string fieldHelp(const PlanField& field) {
  return help(field.ownTooltip, field.meaning, field.unit, field.usualRange);
}

std::string fieldHelp(const MonthColumn& column) {
  return help(column.ownTooltip, column.meaning, column.unit, column.usualRange);
}

}  // namespace zel
