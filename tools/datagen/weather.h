#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel::datagen {

// One synthetic weather station: the monthly normals it is fitted to and the
// period and seed of its record. Months 0 = January ... 11 = December.
struct Station {
  std::string file;   // file stem in bin/: radidavo, MR, MW
  std::string title;  // first line of the three files
  double latitude;
  double longitude;
  int elevation;  // m
  int firstYear;
  int years;
  std::uint64_t seed;
  std::array<double, 12> precip;    // normal monthly precipitation, mm
  std::array<double, 12> wetDays;   // normal number of days with precipitation
  double persistence;               // P(wet | wet) - P(wet | dry)
  std::array<double, 12> tmaxMean;  // deg C
  std::array<double, 12> tminMean;
  std::array<double, 12> tmaxSd;
  std::array<double, 12> tminSd;
};

// The three datasets that the options offer.
const std::vector<Station>& stations();

struct Day {
  int year;
  int dayOfYear;
  double precip;  // mm, already rounded to 0.1
  double tmax;    // deg C, rounded to 0.1
  double tmin;
};

bool isLeapYear(int year);
int daysInYear(int year);
int daysInMonth(int year, int month);  // month 0..11

// The daily record of a station: every day of every year of its period.
std::vector<Day> simulate(const Station& station);

// File contents, one text per line (written with CR LF).
std::vector<std::string> controlLines(const Station& station);
std::vector<std::string> precipLines(const Station& station, const std::vector<Day>& days);
std::vector<std::string> tempLines(const Station& station, const std::vector<Day>& days);

}  // namespace zel::datagen
