/*
 * Checks calendar times, moments with a zone offset and the two clocks through what they return.
 * Times go to text and to seconds and back again, so each direction checks the other, while fixed
 * strings and totals catch an error that both directions share. Malformed or impossible input must
 * give an empty optional. The fake clock is moved by hand, which makes its results exact, whereas
 * the real one can only be checked for a valid reading.
 */
#include "engine/platform/date_time.h"

#include "engine/platform/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, TextFormRoundTrips) {
  const struct {
    DateTime time;
    const char* text;
  } cases[] = {
      {{}, "0001-01-01 00:00:00"},
      {{2024, 3, 9, 7, 5, 0}, "2024-03-09 07:05:00"},
      {{2024, 2, 29, 23, 59, 59}, "2024-02-29 23:59:59"},
      {{2000, 2, 29, 12, 0, 1}, "2000-02-29 12:00:01"},
      {{1970, 1, 1, 0, 0, 0}, "1970-01-01 00:00:00"},
      {{9999, 12, 31, 23, 59, 59}, "9999-12-31 23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.time.toText(), c.text);
    EXPECT_EQ(DateTime::parse(c.text), c.time) << c.text;
  }
}

TEST(DateTime, ParseRejectsAnythingElse) {
  // Each entry breaks one rule: digit counts, separators, stray spaces, or the range of a field.
  // 1900 is no leap year, being divisible by 100 but not by 400, while 2000-02-29 is accepted
  // above.
  const char* garbage[] = {
      "",
      "garbage",
      "2024-3-9 7:05:00",
      "2024-03-09T07:05:00",
      "2024-03-09 07:05:00 ",
      " 2024-03-09 07:05:00",
      "2024/03/09 07:05:00",
      "2024-03-09 07:05",
      "+024-03-09 07:05:00",
      "2024-03-09 07:05:0x",
      "0000-01-01 00:00:00",
      "2024-13-01 00:00:00",
      "2024-00-10 00:00:00",
      "2023-02-29 00:00:00",
      "1900-02-29 00:00:00",
      "2024-04-31 00:00:00",
      "2024-01-01 24:00:00",
      "2024-01-01 00:60:00",
      "2024-01-01 00:00:60",
      "03/09/2024 07:05:00",
  };
  for (const char* text : garbage) EXPECT_EQ(DateTime::parse(text), std::nullopt) << text;
}

TEST(DateTime, SecondsArithmeticFollowsTheCalendar) {
  const DateTime leapEve{2024, 2, 28, 23, 0, 0};
  EXPECT_EQ(leapEve.plusSeconds(3600), (DateTime{2024, 2, 29, 0, 0, 0}));
  // The 3600 seconds reach midnight on 29 February, and the 86400 then cross the whole leap day
  // into 1 March.
  EXPECT_EQ(leapEve.plusSeconds(86400 + 3600), (DateTime{2024, 3, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2023, 12, 31, 23, 59, 59}).plusSeconds(1), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2024, 1, 1, 0, 0, 0}).plusSeconds(-1), (DateTime{2023, 12, 31, 23, 59, 59}));
  EXPECT_EQ(secondsBetween({2024, 1, 1, 0, 0, 0}, {2024, 1, 1, 0, 15, 30}), 930);
  // 30 years of 365 days plus 7 leap days are 10957 days, times 86400.
  EXPECT_EQ(secondsBetween({1970, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}), 946684800);
  EXPECT_EQ(DateTime{}.toSeconds(), 0);
  // Seconds count from the start of year 1, and a negative count stops there instead of going
  // below it.
  EXPECT_EQ(DateTime::fromSeconds(-5), DateTime{});

  // Every few days across the whole range: seconds and text both come back to the same time.
  for (std::int64_t s = 0; s < DateTime{9999, 12, 31}.toSeconds(); s += 86400 * 7 + 3601) {
    // The odd 3601 seconds in the step shift the time of day at each sample, so hours, minutes and
    // seconds vary along with the date.
    const DateTime time = DateTime::fromSeconds(s);
    ASSERT_TRUE(time.isValid()) << s;
    ASSERT_EQ(time.toSeconds(), s);
    ASSERT_EQ(DateTime::parse(time.toText()), time);
  }
}

TEST(LocalMoment, KeepsItsOffsetAndReadsThePlainTextOfBefore) {
  const struct {
    const char* text;
    DateTime local;
    // Seconds east of UTC, negative to the west: +05:45 is 5 * 3600 + 45 * 60 = 20700.
    int offset;
  } cases[] = {
      {"2024-03-31 03:30:00+02:00", {2024, 3, 31, 3, 30, 0}, 7200},
      {"2024-11-03 01:30:00-05:00", {2024, 11, 3, 1, 30, 0}, -18000},
      {"2024-01-01 12:00:00+05:45", {2024, 1, 1, 12, 0, 0}, 20700},
      {"0001-01-01 00:00:00+00:00", {}, 0},
  };
  for (const auto& c : cases) {
    // The zone passed in is 0, so a nonzero offset in the result can only have come from the text.
    const auto read = LocalMoment::parse(c.text, 0);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->local, c.local) << c.text;
    EXPECT_EQ(read->utcOffsetSeconds, c.offset) << c.text;
    EXPECT_EQ(read->toText(), c.text);
  }
  // One moment seen from two zones is one moment.
  EXPECT_EQ(LocalMoment::parse("2024-03-31 01:59:59+01:00", 0)->utcSeconds() + 1,
            LocalMoment::parse("2024-03-31 03:00:00+02:00", 0)->utcSeconds());
  // The text of before has no offset: it is taken in the zone given.
  EXPECT_EQ(LocalMoment::parse("2024-03-09 07:05:00", 3600)->utcOffsetSeconds, 3600);
  // A malformed offset is refused outright; the zone passed in does not stand in for it.
  for (const char* text : {"2024-03-09 07:05:00+1:00", "2024-03-09 07:05:00 +01:00",
                           "2024-03-09 07:05:00+19:00", "2024-03-09 07:05:00+01:60", "2024-03-09 07:05:00Z",
                           "2024-03-09 07:05:00+01:00 ", "2024-02-30 07:05:00+01:00", "+01:00"})
    EXPECT_EQ(LocalMoment::parse(text, 0), std::nullopt) << text;
}

TEST(FakeClock, StandsStillUntilAdvanced) {
  FakeClock clock({2024, 12, 31, 23, 50, 0});
  EXPECT_EQ(clock.now(), clock.now());
  clock.advance(15 * 60);
  EXPECT_EQ(clock.now(), (DateTime{2025, 1, 1, 0, 5, 0}));
  clock.set({});
  EXPECT_EQ(clock.now(), DateTime{});
  clock.set({2024, 3, 31, 1, 0, 0});
  // Taken before the zone changes, to show that only the local reading moves, from 01:00 to 02:00.
  const std::int64_t moment = clock.moment().utcSeconds();
  clock.setUtcOffset(3600);
  EXPECT_EQ(clock.now(), (DateTime{2024, 3, 31, 2, 0, 0})) << "another zone, another local time";
  EXPECT_EQ(clock.moment().utcSeconds(), moment) << "the same moment";
}

TEST(SystemClock, GivesAValidLocalTime) {
  EXPECT_TRUE(SystemClock().now().isValid());
}

}  // namespace
}  // namespace engine
