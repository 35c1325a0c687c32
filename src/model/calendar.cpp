#include "model/calendar.h"

namespace swat {

namespace {
const int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int monthLength(int year, int month) {
  return month == 2 && isLeapYear(year) ? 29 : kMonthLength[month - 1];
}
}  // namespace

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInYear(int year) {
  return isLeapYear(year) ? 366 : 365;
}

int monthOfDay(int year, int day) {
  for (int m = 1; m <= 12; ++m) {
    int len = monthLength(year, m);
    if (day <= len) return m;
    day -= len;
  }
  return 12;
}

int dayOfMonth(int year, int day) {
  for (int m = 1; m <= 12; ++m) {
    int len = monthLength(year, m);
    if (day <= len) return day;
    day -= len;
  }
  return day;
}

int dayOfYear(int year, int month, int day) {
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  int len = monthLength(year, month);
  if (day > len) day = len;
  if (day < 1) day = 1;
  int doy = day;
  for (int m = 1; m < month; ++m) doy += monthLength(year, m);
  return doy;
}

}  // namespace swat
