#pragma once

#include <optional>
#include <string>
#include <vector>

namespace swat::test {

// One field's plan in the planner's units, turned into the model inputs the
// way the program's writers do it.
struct FieldPlan {
  double stp = 100;  // ppm
  double cn2 = 64;
  double slopePercent = 5;
  double slopeLengthFt = 200;
  std::string forage = "Warm";  // "Warm", "Cool" or "Mixed"
  double minForage = 500;       // lb/acre
  double stockingRate = 0.5;    // animal units per acre in the grazed months
  std::vector<int> grazedMonths = {4, 5, 6, 7, 8, 9, 10};
  // Poultry litter in litterMonth: 2 t/acre at 60 lb N and 60 lb P2O5 a ton.
  double litterN = 120;     // lb/acre
  double litterP2O5 = 120;  // lb/acre
  int litterMonth = 4;
  std::vector<int> hayMonths;
};

// Writes "000010001.hru", ".chm" and ".mgt" for plan, in the writers' layouts.
void writeFieldFiles(const std::string& dir, const FieldPlan& plan);

// The test's own data: the fixtures' databases, basin file and soil, a
// synthetic weather record of years from firstYear and its control file.
void writeFixtureData(const std::string& dir, int years, int firstYear = 1975);

// The staged installation's data in the run's files, as the program's dataset
// selection and soil writer place them (default dataset and calibration, a soil
// of hydrologic group B). Returns why it cannot, when a file is missing.
std::optional<std::string> copyInstallationData(const std::string& appDir, const std::string& dir);

// A synthetic daily weather record (precipitation mm, max and min deg C).
void writeWeather(const std::string& dir, int years, int firstYear, double latitude);
void writeControl(const std::string& dir, int years, int firstYear);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// Lines of a file without line ends.
std::vector<std::string> fileLines(const std::string& path);

}  // namespace swat::test
