#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local calendar date and wall-clock time, to the second, with no time zone.
/// The default value is the zero date-time, 0001-01-01 00:00:00.
struct DateTime {
  int year = 1;    // 1..9999
  int month = 1;   // 1..12
  int day = 1;     // 1..days in the month
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59

  auto operator<=>(const DateTime&) const = default;

  /// The text form "yyyy-MM-dd HH:mm:ss": four-digit year, two-digit month, day, hour (24-hour),
  /// minute and second, all zero-padded, e.g. "2024-03-09 07:05:00". Exactly 19 characters.
  std::string toText() const;
  /// Reads exactly the text form of `toText`; anything else (other separators, missing zeros,
  /// extra characters, an impossible date such as 2023-02-29) gives nothing.
  static std::optional<DateTime> parse(std::string_view text);

  /// True for a real calendar date and time in range.
  bool isValid() const;
  /// Seconds since the zero date-time on a plain calendar (no time zone or daylight saving jumps).
  std::int64_t toSeconds() const;
  /// The inverse of `toSeconds`; clamps to the representable years.
  static DateTime fromSeconds(std::int64_t seconds);
  /// This date-time moved by a number of seconds (may be negative).
  DateTime plusSeconds(std::int64_t seconds) const { return fromSeconds(toSeconds() + seconds); }
};

/// A moment as the device showed it: its local date and time with the offset of that local time from
/// UTC. Two moments compare by `utcSeconds`, which a change of time zone or of daylight saving time
/// does not move.
struct LocalMoment {
  DateTime local;
  /// Local time − UTC in seconds (3600 for Central European winter time, −18000 for New York's).
  int utcOffsetSeconds = 0;

  bool operator==(const LocalMoment&) const = default;
  /// Seconds since 0001-01-01 00:00:00 UTC.
  std::int64_t utcSeconds() const { return local.toSeconds() - utcOffsetSeconds; }
  /// "yyyy-MM-dd HH:mm:ss+hh:mm" (or "-hh:mm"): the local text form of DateTime and the offset.
  std::string toText() const;
  /// Reads the form of `toText`, and the plain DateTime text of before, which has no offset and is
  /// taken at `offsetOfPlainText`. Anything else, and an offset beyond ±18:00, gives nothing.
  static std::optional<LocalMoment> parse(std::string_view text, int offsetOfPlainText);
};

/// `to` − `from` in seconds.
inline std::int64_t secondsBetween(const DateTime& from, const DateTime& to) {
  return to.toSeconds() - from.toSeconds();
}

}  // namespace engine
