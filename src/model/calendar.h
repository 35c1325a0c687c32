#pragma once

namespace swat {

bool isLeapYear(int year);
int daysInYear(int year);
// Month (1-12) and day of month of a day of the year (1-366).
int monthOfDay(int year, int dayOfYear);
int dayOfMonth(int year, int dayOfYear);
// Day of the year of a month and day (day clipped to the month's length).
int dayOfYear(int year, int month, int day);

}  // namespace swat
