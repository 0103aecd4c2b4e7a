// The plural rules of the shipped languages as their catalogues write them, and headers this
// reader must refuse without crashing.

#include "engine/language/plural_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One header and the forms expected from it. The name is only printed on failure, so the last two
// entries describe their rule instead of a language.
struct Rule {
  const char* language;
  const char* header;
  // n -> form
  std::vector<std::pair<unsigned long, int>> forms;
};

// Polish shows why both remainders are tested: 22 ends in 2 and 22 % 100 is past 20, so it takes
// form 1, while 12 ends in 2 as well but lies between 10 and 20 and takes form 2. The last entry
// needs whole-number division: n = 3 gives 3 * 2 / 4 = 1 and so form 1, while n = 4 gives 2 and
// falls through to form 2.
const Rule kRules[] = {
    {"en", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
    {"fr", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},
    {"tr", "nplurals=2; plural=(n != 1);", {{1, 0}, {3, 1}}},
    {"pl",
     "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
     {{0, 2},
      {1, 0},
      {2, 1},
      {4, 1},
      {5, 2},
      {12, 2},
      {14, 2},
      {21, 2},
      {22, 1},
      {25, 2},
      {102, 1},
      {112, 2}}},
    {"ru",
     "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
     {{0, 2}, {1, 0}, {2, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {101, 0}, {111, 2}, {1000001, 0}}},
    {"cs",
     "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;",
     {{0, 2}, {1, 0}, {3, 1}, {5, 2}, {22, 2}}},
    {"one form", "nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
    {"unary and arithmetic",
     "nplurals=3; plural=!(n - 1) ? 0 : (n * 2 / 4 + -1 + 1) % 3 == 1 ? 1 : 2;",
     {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
};

TEST(PluralRule, EachLanguagesRuleGivesItsFormForEveryCount) {
  for (const Rule& r : kRules) {
    std::string problem;
    auto rule = engine::PluralRule::parse(r.header, problem);
    // Stops the test here, because the loop below dereferences the rule.
    ASSERT_TRUE(rule) << r.language << ": " << problem;
    for (auto [n, form] : r.forms) EXPECT_EQ(rule->formFor(n), form) << r.language << ", n = " << n;
  }
}

TEST(PluralRule, WithoutAHeaderOneIsSingularAndEverythingElsePlural) {
  engine::PluralRule english;
  EXPECT_EQ(english.count(), 2);
  EXPECT_EQ(english.formFor(1), 0);
  EXPECT_EQ(english.formFor(0), 1);
  EXPECT_EQ(english.formFor(5), 1);
}

TEST(PluralRule, ADamagedHeaderIsRefusedWithAReason) {
  // The brackets balance, so nothing but the depth of nesting can be the ground for refusal. A
  // parser that calls itself once per bracket needs a bound here.
  const std::string deep =
      "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
  for (std::string header :
       {std::string("nplurals=2; plural=(n != 1;"), std::string("nplurals=two; plural=n;"),
        std::string("plural=(n != 1);"), std::string("nplurals=2;"), std::string("nplurals=0; plural=0;"),
        std::string("nplurals=2; plural=n ==;"), std::string("nplurals=2; plural=n ? 1;"),
        std::string("nplurals=2; plural=x;"), std::string("nplurals=2; plural=n != 1 1;"), deep}) {
    std::string problem;
    // Cut to 60 characters, since the nested header is over 10,000 long.
    EXPECT_FALSE(engine::PluralRule::parse(header, problem)) << header.substr(0, 60);
    EXPECT_FALSE(problem.empty()) << header.substr(0, 60);
  }
}

TEST(PluralRule, AFormOutsideTheCountAndADivisionByZeroStayInRange) {
  std::string problem;
  // The syntax is sound, so parsing succeeds and the trouble only comes when a form is asked for.
  // Both divisors are 0 for every n, and the 7 alone is past the last form, 1; the answer expected
  // is form 0.
  auto rule = engine::PluralRule::parse("nplurals=2; plural=n / (n - n) + n % 0 + 7;", problem);
  ASSERT_TRUE(rule) << problem;
  for (unsigned long n : {0UL, 1UL, 9UL}) EXPECT_EQ(rule->formFor(n), 0);
}

}  // namespace
