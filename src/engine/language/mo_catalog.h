#pragma once
// A compiled gettext catalogue (.mo, as msgfmt writes it): the translation of each English text,
// its plural forms and the language's plural rule. Read once into memory; nothing is kept of the
// bytes it came from.

#include "engine/language/plural_rule.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class MoCatalog final {
 public:
  /// An empty catalogue: every lookup misses.
  MoCatalog() = default;

  /// Reads the bytes of a .mo file (either byte order). Nullopt, with `problem` saying what is
  /// wrong, for anything that is not a whole catalogue: a bad magic number, tables or strings
  /// outside the file, an unreadable Plural-Forms header.
  static std::optional<MoCatalog> parse(std::string_view bytes, std::string& problem);

  /// The translation of `msgid`, or null when the catalogue has none (or an empty one). The empty
  /// msgid (the catalogue's header) is never a translation.
  const std::string* find(std::string_view msgid) const;
  /// The form of the plural entry `singular` for `n`, or null when it has none.
  const std::string* findPlural(std::string_view singular, unsigned long n) const;

  /// A header field ("Language", "Plural-Forms"), empty when missing.
  std::string header(std::string_view name) const;
  const PluralRule& pluralRule() const { return plural_; }
  /// Translated entries (the header not counted).
  size_t size() const { return entries_.size(); }
  /// Every English text the catalogue translates (the singular of a plural entry).
  std::vector<std::string_view> msgids() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Forms as stored: one for a plain entry, nplurals for a plural one.
  std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> entries_;
  std::string header_;
  PluralRule plural_;
};

}  // namespace engine
