/*
 * Decodes a compiled gettext catalogue into a hash map from English text to its translated forms
 * and answers lookups from that map. parse() learns the byte order from the magic number, then
 * walks two parallel tables: entry i of one is the original, entry i of the other its translation.
 * The entry with an empty original becomes header_, from which the plural rule is built after the
 * loop. find() and findPlural() return pointers into the map, so they are good only while the
 * catalogue lives unchanged.
 */
#include "engine/language/mo_catalog.h"

#include <cstdint>

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

// Bounds-checked access to the file's bytes. Its views point into them, so parse() copies what it
// keeps.
class Reader {
 public:
  Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<uint32_t> word(size_t at) const {
    // Subtracting avoids a sum that could wrap for a large offset: with 10 bytes, at = 6 passes
    // and at = 7 does not.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte =
          static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at + static_cast<size_t>(i)]));
      // Shifts make the result independent of the host's byte order: unswapped, the bytes de 12 04
      // 95 give 0x950412de.
      v |= swapped_ ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return v;
  }

  // String `index` of the table at `table`: its length and offset, and the nul byte after it.
  std::optional<std::string_view> string(uint32_t table, uint32_t index) const {
    const size_t at = static_cast<size_t>(table) + static_cast<size_t>(index) * 8;
    const std::optional<uint32_t> length = word(at), offset = word(at + 4);
    // The <= keeps room for the nul: in 100 bytes, offset 90 allows length 9 (nul at byte 99) but
    // not 10.
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset <= *length)
      return std::nullopt;
    if (bytes_[*offset + *length] != '\0') return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

// Returns at least one part, even for an empty string, which is what lets find() call front().
std::vector<std::string> splitAtNul(std::string_view s) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (size_t nul = s.find('\0'); nul != std::string_view::npos; nul = s.find('\0', at)) {
    parts.emplace_back(s.substr(at, nul - at));
    at = nul + 1;
  }
  parts.emplace_back(s.substr(at));
  return parts;
}

}  // namespace

std::optional<MoCatalog> MoCatalog::parse(std::string_view bytes, std::string& problem) {
  const std::optional<uint32_t> magic = Reader(bytes, false).word(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) {
    problem = "not a compiled gettext catalogue (bad magic number)";
    return std::nullopt;
  }
  const Reader in(bytes, *magic == kSwappedMagic);
  const std::optional<uint32_t> revision = in.word(4), count = in.word(8), originals = in.word(12),
                                translations = in.word(16);
  if (!revision || !count || !originals || !translations) {
    problem = "the header is cut short";
    return std::nullopt;
  }
  // The major revision is in the upper 16 bits; 0 and 1 are accepted with any minor one.
  if ((*revision >> 16) > 1) {
    problem = "unknown revision " + std::to_string(*revision);
    return std::nullopt;
  }
  MoCatalog catalog;
  for (uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> original = in.string(*originals, i);
    const std::optional<std::string_view> translation = in.string(*translations, i);
    if (!original || !translation) {
      problem = "entry " + std::to_string(i) + " lies outside the file";
      return std::nullopt;
    }
    if (original->empty()) {
      catalog.header_ = std::string(*translation);
      continue;
    }
    // A plural entry is "singular\0plural"; a context would be "context\4msgid" (we use none).
    std::string singular(original->substr(0, original->find('\0')));
    std::vector<std::string> forms = splitAtNul(*translation);
    bool any = false;
    for (const std::string& form : forms) any = any || !form.empty();
    // msgfmt leaves out untranslated entries, but an empty form is still no translation.
    if (any) catalog.entries_.insert_or_assign(std::move(singular), std::move(forms));
  }
  // Without this field plural_ keeps its default rule, n != 1.
  const std::string pluralForms = catalog.header("Plural-Forms");
  if (!pluralForms.empty()) {
    std::optional<PluralRule> rule = PluralRule::parse(pluralForms, problem);
    if (!rule) return std::nullopt;
    catalog.plural_ = std::move(*rule);
  }
  return catalog;
}

const std::string* MoCatalog::find(std::string_view msgid) const {
  auto it = entries_.find(msgid);
  if (it == entries_.end() || it->second.front().empty()) return nullptr;
  return &it->second.front();
}

const std::string* MoCatalog::findPlural(std::string_view singular, unsigned long n) const {
  auto it = entries_.find(singular);
  if (it == entries_.end()) return nullptr;
  const auto form = static_cast<size_t>(plural_.formFor(n));
  // The rule may name a form the entry does not store; that and an empty form both count as no
  // translation.
  if (form >= it->second.size() || it->second[form].empty()) return nullptr;
  return &it->second[form];
}

std::string MoCatalog::header(std::string_view name) const {
  std::string_view rest = header_;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // The colon must follow the name directly, so "Language" does not match a "Language-Team:"
    // line.
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      line.remove_prefix(name.size() + 1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      return std::string(line);
    }
  }
  return {};
}

// The views point to the map's keys and come in no fixed order.
std::vector<std::string_view> MoCatalog::msgids() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  for (const auto& [msgid, forms] : entries_) out.push_back(msgid);
  return out;
}

}  // namespace engine
