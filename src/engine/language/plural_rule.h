#pragma once
// Which plural form a count takes, from a catalogue's "Plural-Forms" header
// ("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);").
// The expression is the C subset gettext allows: n, whole numbers, ( ), ! * / % + - < <= > >= == !=
// && || and ?:.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PluralRule final {
 public:
  /// English's rule: two forms, the first for exactly one.
  PluralRule();
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;
  PluralRule(const PluralRule&) = delete;
  PluralRule& operator=(const PluralRule&) = delete;

  /// Reads a header value; nullopt with `problem` set when it is not a rule this reader knows.
  static std::optional<PluralRule> parse(std::string_view pluralForms, std::string& problem);

  int count() const { return count_; }
  /// The form for `n`: always in [0, count()), whatever the expression gives.
  int formFor(unsigned long n) const;

  struct Node;

 private:
  int count_ = 2;
  std::unique_ptr<Node> root_;
};

}  // namespace engine
