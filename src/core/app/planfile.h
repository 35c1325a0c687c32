#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/base/plan.h"

namespace zel {

// How an older (version 1.X) soil test phosphorus is converted on loading.
enum class PlanLoadMode {
  Interactive,  // rounded to a whole number, with a message
  Batch,        // unrounded, up to 15 significant digits, quietly
};

// A plan file read whole, before anything of the current plan is changed.
struct ParsedPlan {
  Plan plan;                // every field from the file; ALLP from line 14 when that is a
                            // positive number, else the current one
  bool version1 = false;    // an older file, converted
  std::string versionText;  // line 94, or "Version 1.X"
};

// Parses the lines of a plan file. Nothing, and *error naming the line and
// the problem, when the file is short or a value cannot be read.
std::optional<ParsedPlan> parsePlanLines(const std::vector<std::string>& lines, const Plan& current,
                                         PlanLoadMode mode, std::string* error);

// The 94 lines of a plan file; `status` is the status box text at saving.
std::vector<std::string> planFileLines(const Plan& plan, const std::string& status);

// Reads the plan file at path into the session's plan as the Load command
// does (an allocation the session was given stays in force). On any failure an error box names the
// file and the problem and the plan stays as it was. True when the plan was loaded.
bool loadplan(Session& session, Host& host, const std::string& path);

// The batch run's loader: the same file layout, no message, no status.
bool loadBatchPlan(Session& session, const std::string& path, std::string* error);

// Writes the plan file completely or not at all: an earlier file of that name
// stays whole when the save fails.
bool saveplan(const Plan& plan, const std::string& status, const std::string& path,
              std::string* error);

// The folder part of path, up to and including its last "/" (or "\"); "" when none.
std::string getfolder(const std::string& path);

// The name as saved: ".zel" appended unless it already ends in ".zel" or ".ZEL".
std::string withZelExtension(const std::string& name);

// The Save and Load commands of the main window. Each returns the file it
// saved or loaded, empty when the planner cancelled or it failed.
std::string saveCommand(Session& session, Host& host);
std::string loadCommand(Session& session, Host& host);

}  // namespace zel
