#include "core/output/farmtable.h"

#include <algorithm>

#include "core/base/textescape.h"
#include "core/results/figuretext.h"

namespace zel {
namespace {

bool answered(const FieldAnswer& f) {
  return f.ok() && f.figures.hasTable;
}

std::string share(const FieldAnswer& f) {
  return figureText(f.figures.totalP / f.allocation * 100.0, "0.0");
}

std::string yearsOver(const FieldAnswer& f) {
  return std::to_string(f.figures.yearsOverAllocation()) + " of " +
         std::to_string(f.figures.years.size());
}

}  // namespace

const std::vector<std::string>& farmTableHeadings() {
  static const std::vector<std::string> headings = {
      "Field",       "Acres",         "Allocation (lb P/acre/yr)", "P2O5 (lb/acre)",
      "N (lb/acre)", "Litter (tons)", "Total P (lb/acre/yr)",      "Share of allocation (%)",
      "Years over",  "Limit"};
  return headings;
}

std::vector<std::vector<std::string>> farmTableCells(const FarmAnswer& answer) {
  std::vector<std::vector<std::string>> rows;
  for (const FieldAnswer& f : answer.fields) {
    std::vector<std::string> r = {f.name};
    if (!answered(f)) {
      r.insert(r.end(), farmTableHeadings().size() - 1, "-");
    } else {
      r.push_back(figureText(f.acres, "0.0"));
      r.push_back(figureText(f.allocation, "0.00"));
      r.push_back(figureText(f.rateP2O5, "0.0"));
      r.push_back(figureText(f.rateN, "0.0"));
      r.push_back(figureText(f.litterTons, "0.00"));
      r.push_back(figureText(f.figures.totalP, "0.00"));
      r.push_back(share(f));
      r.push_back(yearsOver(f));
      r.push_back(limitText(f.limit));
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<std::string> farmSummaryLines(const FarmAnswer& answer) {
  std::vector<std::string> lines = {
      "Litter available: " + figureText(answer.litterAvailable, "0.00") + " tons/year (" +
          figureText(answer.perTon.nitrogen, "0.0") + " lb N and " +
          figureText(answer.perTon.p2o5, "0.0") + " lb P2O5 per ton)",
      "Litter placed: " + figureText(answer.litterPlaced, "0.00") + " tons/year",
      "Litter left: " + figureText(answer.litterLeft, "0.00") + " tons/year" +
          (answer.litterLeft > 0.005 ? " (must leave the farm)" : ""),
      "Farm total P: " + figureText(answer.farmTotalP, "0.0") + " lb/year",
  };
  if (answer.stopped) lines.push_back("The solving was stopped before it ended.");
  for (const FieldAnswer& f : answer.fields) {
    if (!f.ok())
      lines.push_back(f.name + ": " + f.problem);
    else if (f.largest.notMonotone)
      lines.push_back(f.name +
                      ": Total P does not rise steadily with the litter rate; the rate is the "
                      "largest with every rate below it within the allocation.");
  }
  return lines;
}

std::string farmText(const FarmAnswer& answer) {
  const auto& headings = farmTableHeadings();
  const auto rows = farmTableCells(answer);
  std::vector<std::size_t> widths(headings.size());
  for (std::size_t c = 0; c < headings.size(); ++c) {
    widths[c] = headings[c].size();
    for (const auto& r : rows) widths[c] = std::max(widths[c], r[c].size());
  }
  auto line = [&](const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::string pad(widths[c] - std::min(widths[c], cells[c].size()), ' ');
      // The field's name and the limit read from the left, the figures from the right.
      const bool left = c == 0 || c + 1 == cells.size();
      s +=
          (c ? "  " : "") + (left ? cells[c] + (c + 1 == cells.size() ? "" : pad) : pad + cells[c]);
    }
    return s + "\n";
  };
  std::string out = line(headings);
  for (const auto& r : rows) out += line(r);
  out += "\n";
  for (const auto& l : farmSummaryLines(answer)) out += l + "\n";
  return out;
}

std::string farmCsv(const FarmAnswer& answer) {
  auto line = [](const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t c = 0; c < cells.size(); ++c) s += (c ? "," : "") + csvField(cells[c]);
    return s + "\n";
  };
  std::string out = line(farmTableHeadings());
  for (const auto& r : farmTableCells(answer)) out += line(r);
  return out;
}

std::string farmJson(const FarmAnswer& answer) {
  std::string out = "{\n  \"fields\": [";
  for (std::size_t i = 0; i < answer.fields.size(); ++i) {
    const FieldAnswer& f = answer.fields[i];
    const bool ok = answered(f);
    out += i ? ",\n    {" : "\n    {";
    out += "\"plan\": " + jsonString(f.field.plan);
    out += ", \"acres\": " + (f.acres > 0 ? jsonNumber(f.acres) : "null");
    out += ", \"allocation\": " + (f.allocation > 0 ? jsonNumber(f.allocation) : "null");
    out += ", \"rate_p2o5\": " + (ok ? jsonNumber(f.rateP2O5) : "null");
    out += ", \"rate_n\": " + (ok ? jsonNumber(f.rateN) : "null");
    out += ", \"litter_tons\": " + (ok ? jsonNumber(f.litterTons) : "null");
    out += ", \"total_p\": " + (ok ? jsonNumber(f.figures.totalP) : "null");
    out += ", \"years_over\": " + (ok ? std::to_string(f.figures.yearsOverAllocation()) : "null");
    out += ", \"limit\": " + (ok ? jsonString(limitText(f.limit)) : "null");
    out += "}";
  }
  out += answer.fields.empty() ? "]" : "\n  ]";
  out += ",\n  \"litter_placed\": " + jsonNumber(answer.litterPlaced);
  out += ",\n  \"litter_left\": " + jsonNumber(answer.litterLeft);
  out += ",\n  \"farm_total_p\": " + jsonNumber(answer.farmTotalP);
  return out + "\n}\n";
}

}  // namespace zel
