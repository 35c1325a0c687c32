#include "core/results/swatoutput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/choices.h"
#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/results/outputchecks.h"
#include "core/swatin/soilindex.h"

namespace zel {
namespace {

// The one dataset whose output.std has a known place for the harvest.
constexpr const char* kHayDataset = "Radidavo 75-90";

// The model writes single-byte text: a character is a byte, and positions
// count from 1 within the line, without its line end.
struct Field {
  std::size_t first;  // from 1
  std::size_t width;
};
constexpr Field kMonth{29, 4};
constexpr Field kPrecip{43, 10};
constexpr Field kRunoff{193, 10};
constexpr Field kSediment{243, 10};
constexpr Field kOrgp{453, 10};
constexpr Field kSedp{463, 10};
constexpr Field kSolp{513, 10};
constexpr Field kBiomass{573, 10};

constexpr std::size_t kHayLine = 465;
constexpr Field kHay{153, 6};
constexpr std::size_t kHeadingLines = 9;
constexpr std::size_t kMinimumLines = 50;

// The field's text; nothing when the line ends before the field does.
std::optional<std::string_view> fieldOf(std::string_view line, Field f) {
  if (line.size() < f.first - 1 + f.width) return std::nullopt;
  return line.substr(f.first - 1, f.width);
}

bool numberAt(std::string_view line, Field f, double& out) {
  auto text = fieldOf(line, f);
  if (!text || !isNumeric(*text)) return false;
  out = toNumber(*text);
  return true;
}

// The first `limit` lines of a byte buffer, each without its LF (and a CR
// before it); a last line without a line end counts too.
std::vector<std::string_view> splitLines(std::string_view bytes, std::size_t limit) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size() && lines.size() < limit) {
    std::size_t end = bytes.find('\n', start);
    std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
    if (end != std::string_view::npos && stop > start && bytes[stop - 1] == '\r') --stop;
    lines.push_back(bytes.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::optional<SbsLine> parseLine(std::string_view line) {
  SbsLine l;
  l.text = line;
  auto month = fieldOf(line, kMonth);
  if (!month) return std::nullopt;
  l.monthField = *month;
  if (!numberAt(line, kMonth, l.month) || !numberAt(line, kPrecip, l.precip) ||
      !numberAt(line, kRunoff, l.runoff) || !numberAt(line, kSediment, l.sediment) ||
      !numberAt(line, kOrgp, l.orgp) || !numberAt(line, kSedp, l.sedp) ||
      !numberAt(line, kSolp, l.solp) || !numberAt(line, kBiomass, l.biomass))
    return std::nullopt;
  return l;
}

// Month 1–12, or 0 for a line that enters no sum (a year number, say).
int calendarMonth(double month) {
  if (month >= 1 && month <= 12 && month == std::floor(month)) return static_cast<int>(month);
  return 0;
}

// The year lines, each after its year's twelve month lines (January to
// December): the yearly figures come only from output of that shape, else
// there are none.
class YearWalk {
 public:
  void see(const SbsLine& l) {
    if (const int m = calendarMonth(l.month)) {
      sound_ = sound_ && m == months_ + 1;
      months_ = m;
    } else if (l.month >= 1000 && l.month <= 9999 && l.month == std::floor(l.month)) {
      sound_ = sound_ && months_ == 12;
      months_ = 0;
      lines_.push_back({static_cast<int>(l.month), (l.sedp + l.orgp + l.solp) * 0.892,
                        l.runoff / 25.4, l.sediment * 0.446});
    } else {
      sound_ = false;
    }
  }
  std::vector<YearFigures> lines() const {
    return sound_ && months_ == 0 ? lines_ : std::vector<YearFigures>{};
  }

 private:
  bool sound_ = true;
  int months_ = 0;
  std::vector<YearFigures> lines_;
};

// The sums are the model's single precision; each addition is rounded to it.
void add(float& sum, double value) {
  sum = static_cast<float>(sum + value);
}

void accumulate(SwatResults& r, const SbsLine& l, int m) {
  auto slot = static_cast<std::size_t>(m);
  r.counts[slot] = r.counts[slot] + 1.0F;
  ++r.monthlyLines;
  const double values[] = {l.precip, l.runoff, l.sediment, l.solp, l.sedp, l.orgp};
  for (std::size_t q = Precip; q <= Orgp; ++q) {
    add(r.sums[slot][q], values[q]);
    add(r.sums[0][q], values[q]);
  }
  add(r.sums[slot][Forage], l.biomass * 0.75);
}

// Every mean and total of the reports is a finite number from real lines.
bool usable(const SwatResults& r) {
  for (int m = 1; m <= 12; ++m)
    if (r.counts[static_cast<std::size_t>(m)] == 0.0F) return false;
  for (const auto& slot : r.sums)
    for (float v : slot)
      if (!std::isfinite(v)) return false;
  return true;
}

// A line of basins.sbs that is cut short or holds a field that is not a number.
std::string sbsLineUnreadable(std::size_t number) {
  return "line " + std::to_string(number) +
         " of basins.sbs is cut short or holds a field that is not a number.";
}

std::optional<SwatResults> incomplete(Host& host) {
  host.message(kIncompleteRunMessage);
  return std::nullopt;
}

// The incomplete-run message with what was wrong with the output.
std::optional<SwatResults> incomplete(Host& host, const std::string& cause) {
  host.message(std::string(kIncompleteRunMessage) + "\n\n" + cause);
  return std::nullopt;
}

}  // namespace

std::optional<double> readHayHarvest(const std::string& outputStdPath) {
  // Read as a stream up to the harvest's line, however long the file is.
  auto lines = readRawLines(outputStdPath, kHayLine);
  if (!lines || lines->size() < kHayLine) return std::nullopt;
  const std::string_view line = lines->back();
  double value = 0;
  if (!numberAt(line, kHay, value)) return std::nullopt;
  return value * 0.446;
}

std::optional<SwatResults> readswatoutput(const Session& session, Host& host, const LineHook* hook,
                                          const std::function<bool()>& beforeCounting,
                                          const RunRecord::SoilGroup* known) {
  SwatResults r;
  // Only this dataset's model output has a known place for the harvest.
  if (session.options.SIMTYPE == kHayDataset)
    r.hayHarvest = readHayHarvest(session.inWork("output.std"));
  // The group the run's writer found, when it found one for this soil; else
  // the index is read (an unreadable index has told the planner itself, and a
  // series it lacks is told again, as the report has always done).
  if (known && !known->group.empty() && known->soil == session.plan.Soil)
    r.hydrologicGroup = known->group;
  else
    r.hydrologicGroup = findhygroup(session, host, soilSeriesName(session.plan.Soil)).value_or("");

  const std::string sbs = session.inWork("basins.sbs");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sbs, ec)) return incomplete(host);
  if (beforeCounting && !beforeCounting()) return std::nullopt;

  auto bytes = readFileBytes(sbs);
  if (!bytes) return incomplete(host);
  // N counts line ends; lines 10 to N − 1 are processed, line N never.
  const std::size_t n = static_cast<std::size_t>(std::count(bytes->begin(), bytes->end(), '\n'));
  if (n < kMinimumLines) return incomplete(host);
  auto lines = splitLines(*bytes, n);

  std::vector<SbsLine> parsed;
  parsed.reserve(n - kHeadingLines - 1);
  YearWalk years;
  for (std::size_t i = kHeadingLines; i + 1 < n; ++i) {
    auto l = parseLine(lines[i]);
    if (!l) return incomplete(host, sbsLineUnreadable(i + 1));
    if (int m = calendarMonth(l->month)) accumulate(r, *l, m);
    years.see(*l);
    parsed.push_back(*l);
  }
  if (std::string fault = sbsFault(parsed, parseLine(lines[n - 1]), kHeadingLines + 1);
      !fault.empty())
    return incomplete(host, fault);
  if (session.options.SIMTYPE == kHayDataset) {
    const std::string fault =
        outputStdFault(session.inWork("output.std"), kHayLine, kHay.first - 1 + kHay.width);
    if (!fault.empty()) return incomplete(host, fault);
    if (r.hayHarvest && *r.hayHarvest < 0)
      return incomplete(host, "output.std gives a negative harvested yield.");
  }
  r.yearLines = years.lines();
  if (!usable(r)) return incomplete(host);
  if (hook)
    for (const auto& l : parsed) (*hook)(l);
  return r;
}

}  // namespace zel
