/*
 * Converts date-times to and from text, and to and from a count of seconds since 0001-01-01
 * 00:00:00. Seconds go through a day number: daysFromCivil and civilFromDays undo each other, and
 * kZeroDay shifts their 1970-based count so that the zero date-time is second 0. Parsing works
 * inwards: LocalMoment::parse hands the first 19 characters to DateTime::parse, which checks the
 * shape, then the digits, then the calendar.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1..12, since it indexes the table; isValid tests it first and relies
// on && stopping there.
int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, so a leap day falls at the end and January and February belong
  // to the year before. 1970-01-01 becomes month 10 of 1969, era 4, day 135080 of the era, and 4 *
  // 146097 + 135080 - 719468 = 0.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, DateTime& out) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing. Day 1460 is the 29 February that closes year 3: (1460
  // - 1) / 365 = 3, where a plain division would give 4.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

const std::int64_t kZeroDay = daysFromCivil(1, 1, 1);

// A run of exactly `digits` decimal digits at `at`.
std::optional<int> fixedNumber(std::string_view text, size_t at, size_t digits) {
  const std::string_view part = text.substr(at, digits);
  // from_chars alone would accept a minus sign or stop quietly at a letter, so the characters are
  // checked first.
  if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  std::from_chars(part.data(), part.data() + part.size(), value);
  return value;
}

}  // namespace

std::string DateTime::toText() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != 'd' && text[i] != kShape[i]) return std::nullopt;
  }
  const auto year = fixedNumber(text, 0, 4), month = fixedNumber(text, 5, 2), day = fixedNumber(text, 8, 2);
  const auto hour = fixedNumber(text, 11, 2), minute = fixedNumber(text, 14, 2),
             second = fixedNumber(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  DateTime result{*year, *month, *day, *hour, *minute, *second};
  if (!result.isValid()) return std::nullopt;
  return result;
}

bool DateTime::isValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

std::int64_t DateTime::toSeconds() const {
  const std::int64_t days = daysFromCivil(year, month, day) - kZeroDay;
  return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromSeconds(std::int64_t seconds) {
  // The clamp keeps plusSeconds within years 1..9999, and a count of at least 0 keeps the
  // remainder below from going negative. One second before the zero date-time is the zero
  // date-time again.
  const std::int64_t last = DateTime{9999, 12, 31, 23, 59, 59}.toSeconds();
  seconds = std::clamp<std::int64_t>(seconds, 0, last);
  DateTime result;
  civilFromDays(seconds / kSecondsPerDay + kZeroDay, result);
  const std::int64_t ofDay = seconds % kSecondsPerDay;
  result.hour = static_cast<int>(ofDay / 3600);
  result.minute = static_cast<int>(ofDay / 60 % 60);
  result.second = static_cast<int>(ofDay % 60);
  return result;
}

std::string LocalMoment::toText() const {
  const int offset = utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds;
  return fmt::format("{}{}{:02}:{:02}", local.toText(), utcOffsetSeconds < 0 ? '-' : '+', offset / 3600,
                     offset / 60 % 60);
}

std::optional<LocalMoment> LocalMoment::parse(std::string_view text, int offsetOfPlainText) {
  constexpr size_t kPlain = 19;
  constexpr int kMaxOffsetHours = 18;
  // A shorter text gives a shorter piece, which DateTime::parse refuses by its length, so the zone
  // is cut only from texts of 19 characters or more.
  const std::optional<DateTime> local = DateTime::parse(text.substr(0, kPlain));
  if (!local) return std::nullopt;
  if (text.size() == kPlain) return LocalMoment{*local, offsetOfPlainText};
  const std::string_view zone = text.substr(kPlain);
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  const auto hours = fixedNumber(zone, 1, 2), minutes = fixedNumber(zone, 4, 2);
  // Compared in minutes, so 18:00 passes (1080) and 18:01 does not (1081).
  if (!hours || !minutes || *minutes > 59 || *hours * 60 + *minutes > kMaxOffsetHours * 60)
    return std::nullopt;
  const int offset = (*hours * 3600 + *minutes * 60) * (zone[0] == '-' ? -1 : 1);
  return LocalMoment{*local, offset};
}

}  // namespace engine
