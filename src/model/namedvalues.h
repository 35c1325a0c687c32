#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/textinput.h"

namespace swat {

// The "<value>    | NAME : description" lines of the control and basin files,
// looked up by NAME. Lines without "|" (titles, section headings) are not
// entries; a later line with the same name replaces an earlier one.
class NamedValues {
 public:
  NamedValues(const InputFile& file, int firstLine);

  bool has(const std::string& name) const { return entries_.count(name) != 0; }
  // The number of the entry; throws InputError naming its line when the value
  // is not a number. Nothing when there is no such entry.
  std::optional<double> number(const std::string& name) const;
  double number(const std::string& name, double fallback) const;
  // The entry must exist (InputError otherwise).
  double required(const std::string& name) const;
  int lineOf(const std::string& name) const;

 private:
  struct Entry {
    std::string value;
    int line;
  };
  std::string file_;
  std::map<std::string, Entry> entries_;
};

}  // namespace swat
