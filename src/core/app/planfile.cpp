#include "core/app/planfile.h"

#include <cfenv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/base/version.h"

namespace zel {
namespace {

constexpr std::size_t kLinesVersion1 = 93;
constexpr std::size_t kLinesCurrent = 94;
constexpr const char* kSTPChangedMessage =
    "STP Changed from lb/acre (0-4in) to ppm as used in Version 2.0";

// The text fields of lines 1–10 and 88–93, by line number (1-based).
struct TextLine {
  std::size_t line;
  std::string Plan::*field;
};
constexpr TextLine kHeadLines[] = {{1, &Plan::Owner},  {2, &Plan::planmaker}, {3, &Plan::field},
                                   {4, &Plan::mydate}, {5, &Plan::Area},      {6, &Plan::slope},
                                   {7, &Plan::SL},     {8, &Plan::Soil},      {9, &Plan::Forage},
                                   {10, &Plan::STP},   {13, &Plan::MINF},     {88, &Plan::YG},
                                   {91, &Plan::E},     {92, &Plan::N},        {93, &Plan::Datum}};

constexpr std::string MonthRow::*kMonthTexts[] = {&MonthRow::GR, &MonthRow::LN, &MonthRow::LP,
                                                  &MonthRow::CN, &MonthRow::CP};

std::size_t monthFirstLine(std::size_t month) {
  return 16 + 6 * month;
}

bool holdsOne(const std::string& text) {
  return isNumeric(text) && toNumber(text) == 1.0;
}

std::string lineError(std::size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

double roundHalfEven(double v) {
  const int old = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double r = std::nearbyint(v);
  std::fesetround(old);
  return r;
}

}  // namespace

std::optional<ParsedPlan> parsePlanLines(const std::vector<std::string>& lines, const Plan& current,
                                         PlanLoadMode mode, std::string* error) {
  auto fail = [&](const std::string& what) -> std::optional<ParsedPlan> {
    if (error) *error = what;
    return std::nullopt;
  };
  if (lines.size() < kLinesVersion1)
    return fail("the file ends after line " + std::to_string(lines.size()) +
                ", before line 93 of a plan");
  auto at = [&](std::size_t line) -> const std::string& { return lines[line - 1]; };

  ParsedPlan parsed;
  Plan& p = parsed.plan;
  for (const auto& t : kHeadLines) p.*(t.field) = at(t.line);
  for (std::size_t m = 0; m < 12; ++m) {
    const std::size_t first = monthFirstLine(m);
    const std::string& hay = at(first);
    if (!isNumeric(hay) || std::floor(toNumber(hay)) != toNumber(hay))
      return fail(lineError(first, "the hay entry \"" + hay + "\" is not a whole number"));
    p.months[m].hay = toNumber(hay) != 0.0 ? 1 : 0;
    for (std::size_t k = 0; k < 5; ++k) p.months[m].*kMonthTexts[k] = at(first + 1 + k);
  }
  // The allocation the file carries, when it is a positive number; else the current one.
  const std::string& carried = at(14);
  p.ALLP = isNumeric(carried) && toNumber(carried) > 0 ? carried : current.ALLP;

  parsed.version1 = holdsOne(at(12)) || holdsOne(at(11));
  if (parsed.version1) {
    if (!isNumeric(p.STP))
      return fail(lineError(10, "the soil test phosphorus \"" + p.STP + "\" is not a number"));
    // Converted in single precision: a value beyond it has no ppm to become.
    if (!isSingleNumeric(p.STP))
      return fail(lineError(10, "the soil test phosphorus \"" + p.STP + "\" is too large"));
    const double ppm = static_cast<double>(toSingle(p.STP)) / 1.3333;
    p.STP = mode == PlanLoadMode::Interactive ? plainNumber(roundHalfEven(ppm)) : plainNumber(ppm);
    p.Soil = "     " + p.Soil;
    parsed.versionText = "Version 1.X";
  } else {
    if (lines.size() < kLinesCurrent) return fail("the file ends before its version line 94");
    parsed.versionText = at(94);
  }
  return parsed;
}

std::vector<std::string> planFileLines(const Plan& plan, const std::string& status) {
  std::vector<std::string> lines(kLinesCurrent);
  auto at = [&](std::size_t line) -> std::string& { return lines[line - 1]; };
  for (const auto& t : kHeadLines) at(t.line) = plan.*(t.field);
  at(14) = plan.ALLP;
  at(15) = status;
  for (std::size_t m = 0; m < 12; ++m) {
    const std::size_t first = monthFirstLine(m);
    at(first) = plan.months[m].hay != 0 ? "1" : "0";
    for (std::size_t k = 0; k < 5; ++k) at(first + 1 + k) = plan.months[m].*kMonthTexts[k];
  }
  at(94) = kVersionText;
  return lines;
}

bool loadplan(Session& session, Host& host, const std::string& path) {
  std::string error;
  std::optional<ParsedPlan> parsed;
  // A plan is its first 94 lines; whatever follows is never read.
  if (auto lines = readTextLines(path, kLinesCurrent)) {
    parsed = parsePlanLines(*lines, session.plan, PlanLoadMode::Interactive, &error);
  } else {
    error = "the file cannot be opened";
  }
  if (!parsed) {
    host.message("The plan file " + path + " cannot be loaded: " + error, Icon::Critical);
    return false;
  }
  session.plan = parsed->plan;
  if (session.allocationGiven) session.plan.ALLP = *session.allocationGiven;
  host.planChanged();
  std::string note;
  if (parsed->version1) {
    host.message(kSTPChangedMessage);
    note = std::string(" ") + kSTPChangedMessage;
  }
  host.setStatus("Load Complete " + parsed->versionText + "---" + note);
  return true;
}

bool loadBatchPlan(Session& session, const std::string& path, std::string* error) {
  auto lines = readTextLines(path, kLinesCurrent);
  if (!lines) {
    if (error) *error = "the file cannot be opened";
    return false;
  }
  auto parsed = parsePlanLines(*lines, session.plan, PlanLoadMode::Batch, error);
  if (!parsed) return false;
  session.plan = parsed->plan;
  if (session.allocationGiven) session.plan.ALLP = *session.allocationGiven;
  return true;
}

bool saveplan(const Plan& plan, const std::string& status, const std::string& path,
              std::string* error) {
  return writeTextFileAtomic(path, planFileLines(plan, status), error);
}

std::string getfolder(const std::string& path) {
  auto pos = path.find_last_of("/\\");
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string withZelExtension(const std::string& name) {
  if (name.size() >= 4) {
    std::string tail = name.substr(name.size() - 4);
    if (tail == ".zel" || tail == ".ZEL") return name;
  }
  return name + ".zel";
}

std::string saveCommand(Session& session, Host& host) {
  for (;;) {
    auto chosen =
        host.chooseFile(FileDialogMode::Save, "Save", "ZEL Files", "*.zel", session.plans());
    if (!chosen) return {};
    const std::string name = withZelExtension(*chosen);
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) {
      if (!host.ask("Replace existing file?", "Confirm File Replace", Icon::Exclamation)) continue;
    }
    std::string error;
    if (!saveplan(session.plan, host.status(), name, &error)) {
      host.message("The plan could not be saved: " + error, Icon::Critical);
      return {};
    }
    host.message("Data Saved to " + name);
    host.setStatus("Save Complete");
    return name;
  }
}

std::string loadCommand(Session& session, Host& host) {
  auto chosen =
      host.chooseFile(FileDialogMode::Open, "Open", "ZEL Files", "*.zel", session.plans());
  if (chosen && loadplan(session, host, *chosen)) return *chosen;
  return {};
}

}  // namespace zel
