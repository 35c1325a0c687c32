#pragma once

#include <string>
#include <vector>

#include "model/simulation.h"
#include "modelfolder.h"
#include "support/tempdir.h"

namespace swat::test {

// Where a run's data come from: the test's fixtures or the staged installation.
enum class DataSource { Fixtures, Installation };

// A run folder with data from source and the field files of plan. skipReason
// is set when the source lacks a file.
struct RunFolder {
  zel::test::TempDir dir;
  std::string skipReason;
  RunFolder(DataSource source, const FieldPlan& plan, int fixtureYears = 16);
  std::string path() const { return dir.path(); }
};

// Reads the folder's inputs and simulates them in-process.
Simulation simulateFolder(const std::string& folder);

// The temporary files the model's writer leaves in folder: it writes each
// output to a hidden name of its own (".basins.sbs.XXXXXX") and renames it.
std::vector<std::string> writerLeftovers(const std::string& folder);

// Total phosphorus loss of the average year, kg/ha.
double totalP(const Values& v);

}  // namespace swat::test
