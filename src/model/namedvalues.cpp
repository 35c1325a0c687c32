#include "model/namedvalues.h"

#include "model/inputerror.h"

namespace swat {

NamedValues::NamedValues(const InputFile& file, int firstLine) : file_(file.name) {
  for (int n = firstLine; n <= file.count(); ++n) {
    const std::string& text = file.line(n);
    std::size_t bar = text.find('|');
    if (bar == std::string::npos) continue;
    std::string_view rest = std::string_view(text).substr(bar + 1);
    std::size_t colon = rest.find(':');
    std::string_view name = trimmed(colon == std::string_view::npos ? rest : rest.substr(0, colon));
    // Some descriptions follow the name without a colon; the name is its first word.
    auto w = words(name);
    if (w.empty()) continue;
    entries_[std::string(w.front())] =
        Entry{std::string(trimmed(std::string_view(text).substr(0, bar))), n};
  }
}

std::optional<double> NamedValues::number(const std::string& name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  auto value = parseNumber(it->second.value);
  if (!value) throw InputError(file_, it->second.line, name + " is not a number");
  return value;
}

double NamedValues::number(const std::string& name, double fallback) const {
  auto value = number(name);
  return value ? *value : fallback;
}

double NamedValues::required(const std::string& name) const {
  auto value = number(name);
  if (!value) throw InputError(file_, 0, "no " + name + " entry");
  return *value;
}

int NamedValues::lineOf(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? 0 : it->second.line;
}

}  // namespace swat
