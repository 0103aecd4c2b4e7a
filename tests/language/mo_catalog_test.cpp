// The reader of compiled catalogues: on the files the build compiles from po/, and on small
// catalogues written here in both byte orders, whole and damaged.

#include "engine/language/mo_catalog.h"

#include "engine/language/translation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps each byte as it is; catalogues hold nul bytes and binary numbers.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> shippedLanguages() {
  std::ifstream in(std::string(HEXPOP_ASSET_DIR) + "/locale/LINGUAS");
  std::vector<std::string> out;
  for (std::string word; in >> word;) {
    // A word that starts with # opens a comment, so the rest of its line is read into word and
    // dropped.
    if (word.starts_with("#")) {
      std::getline(in, word);
      continue;
    }
    out.push_back(word);
  }
  return out;
}

// A failed parse is reported here but the empty optional is still returned, so callers check it
// before they use it.
std::optional<engine::MoCatalog> load(const std::filesystem::path& path) {
  std::string problem;
  auto catalog = engine::MoCatalog::parse(readFile(path), problem);
  EXPECT_TRUE(catalog) << path << ": " << problem;
  return catalog;
}

// The {} of a text, in order ("{}", "{0}"): a translation must fill the same ones.
std::multiset<std::string> placeholders(std::string_view text) {
  // A multiset counts repeats but ignores order: "{} {}" differs from "{}", while a translation
  // may put {1} before {0}.
  std::multiset<std::string> out;
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    size_t end = text.find('}', at);
    if (end == std::string_view::npos) break;
    out.insert(std::string(text.substr(at, end - at + 1)));
  }
  return out;
}

// A .mo written as msgfmt writes one: header, two tables of (length, offset), nul-ended strings.
std::string writeMo(const std::map<std::string, std::string>& entries, bool bigEndian) {
  std::string out;
  auto word = [&](uint32_t v) {
    // Writes the highest byte first for big-endian and the lowest first otherwise. The magic
    // number thus starts with 95 04 or with de 12, which is how a reader tells the byte order.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * (bigEndian ? 3 - i : i)) & 0xff));
  };
  const auto n = static_cast<uint32_t>(entries.size());
  // The header is seven words, 28 bytes, and each table row is 8. For the four entries of kSmall
  // the originals start at 28, the translations at 60 and the strings at 92.
  const uint32_t originals = 28, translations = originals + 8 * n;
  uint32_t at = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(originals);
  word(translations);
  // The last two header words are the size and offset of the optional hash table; zero means there
  // is none.
  word(0);
  word(0);
  std::string strings;
  std::vector<std::pair<uint32_t, uint32_t>> o, t;
  // The map walks its keys in byte order, which the format requires of the originals. Both loops
  // use the same order, so row i of one table belongs to row i of the other.
  for (const auto& [id, text] : entries) {
    // The length leaves out the closing nul but counts the nuls between plural forms. Offsets
    // count from the start of the file.
    o.push_back({static_cast<uint32_t>(id.size()), at + static_cast<uint32_t>(strings.size())});
    strings += id + '\0';
  }
  for (const auto& [id, text] : entries) {
    t.push_back({static_cast<uint32_t>(text.size()), at + static_cast<uint32_t>(strings.size())});
    strings += text + '\0';
  }
  for (auto [len, off] : o) word(len), word(off);
  for (auto [len, off] : t) word(len), word(off);
  return out + strings;
}

// A plural entry keeps its forms in one string with nuls between them, so the length is given: 7 +
// 1 + 8 = 16 bytes for the English. Without it the string would end at the first nul.
const std::map<std::string, std::string> kSmall = {
    {"",
     "Language: pl\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
     "(n%100<10 || n%100>=20) ? 1 : 2);\n"},
    {"Play", "Graj"},
    {"Empty", ""},
    {std::string("{} life\0{} lives", 16), std::string("{} życie\0{} życia\0{} żyć", 29)},
};

TEST(MoCatalog, EveryShippedCatalogueLoadsAndKeepsThePlaceholdersOfEachText) {
  const std::vector<std::string> languages = shippedLanguages();
  ASSERT_FALSE(languages.empty());
  for (const std::string& lang : languages) {
    auto catalog = load(std::string(HEXPOP_ASSET_DIR) + "/locale/" + lang + ".mo");
    ASSERT_TRUE(catalog) << lang;
    EXPECT_EQ(catalog->header("Language"), lang);
    EXPECT_GT(catalog->size(), 100u) << lang << " translates the game";
    for (std::string_view msgid : catalog->msgids()) {
      const std::string* text = catalog->find(msgid);
      ASSERT_TRUE(text) << lang << ": " << msgid;
      // Either form of a plural entry names the count; all of them fill what the English fills.
      EXPECT_EQ(placeholders(*text), placeholders(msgid))
          << lang << ": '" << msgid << "' -> '" << *text << "'";
      // Counts 0 to 29 take in both the teens and the twenties, which a rule can treat
      // differently: the Polish one above gives form 2 for 12 and form 1 for 22. Entries without
      // plural forms give null and are skipped.
      for (unsigned long n = 0; n < 30; ++n) {
        if (const std::string* form = catalog->findPlural(msgid, n)) {
          EXPECT_EQ(placeholders(*form), placeholders(msgid)) << lang << ", n = " << n << ": " << *form;
        }
      }
    }
  }
}

TEST(MoCatalog, ThePseudoLanguageIsLongerThanEnglishInEveryText) {
  auto catalog = load(HEXPOP_PSEUDO_CATALOGUE);
  ASSERT_TRUE(catalog);
  for (std::string_view msgid : catalog->msgids()) {
    const std::string* text = catalog->find(msgid);
    ASSERT_TRUE(text) << msgid;
    // Texts of five bytes or fewer need only be present. Longer ones must grow by about 30
    // percent, rounded down: 10 bytes need at least 13, and 6 need 7.
    if (msgid.size() > 5) {
      EXPECT_GE(text->size(), msgid.size() * 13 / 10) << msgid << " -> " << *text;
    }
  }
}

TEST(MoCatalog, ReadsEitherByteOrderWithPluralsAndMissesWhatItLacks) {
  for (bool bigEndian : {false, true}) {
    std::string problem;
    auto catalog = engine::MoCatalog::parse(writeMo(kSmall, bigEndian), problem);
    ASSERT_TRUE(catalog) << problem;
    EXPECT_EQ(*catalog->find("Play"), "Graj");
    EXPECT_EQ(catalog->find("Empty"), nullptr) << "an empty translation is none";
    EXPECT_EQ(catalog->find(""), nullptr) << "the header is no translation";
    EXPECT_EQ(catalog->find("Stay"), nullptr);
    // The singular alone finds the entry, though its key holds both English forms. By the rule in
    // the header 1 gives form 0, 3 gives form 1 and 5 gives form 2; 22 gives form 1, as 22 % 10 is
    // 2 and 22 % 100 is at least 20.
    EXPECT_EQ(*catalog->findPlural("{} life", 1), "{} życie");
    EXPECT_EQ(*catalog->findPlural("{} life", 3), "{} życia");
    EXPECT_EQ(*catalog->findPlural("{} life", 5), "{} żyć");
    EXPECT_EQ(*catalog->findPlural("{} life", 22), "{} życia");
    EXPECT_EQ(catalog->header("Language"), "pl");
    EXPECT_EQ(catalog->pluralRule().count(), 3);
  }
}

TEST(MoCatalog, ADamagedFileIsRefusedWithAReasonAndNeverReadPastItsEnd) {
  const std::string whole =
      readFile(std::string(HEXPOP_ASSET_DIR) + "/locale/" + shippedLanguages().front() + ".mo");
  // No bytes at all, text without the magic number, and a header's length of zeros.
  std::vector<std::string> damaged = {"", "hexpop", std::string(28, '\0')};
  // Cut anywhere inside its tables and strings.
  for (size_t cut = 4; cut < whole.size(); cut += whole.size() / 37 + 1)
    damaged.push_back(whole.substr(0, cut));
  std::string offsetOut = writeMo(kSmall, false);
  // Byte 35 is the high byte of that little-endian offset, which turns 92 into 0x7f00005c.
  offsetOut[28 + 7] = '\x7f';  // the first original's offset points far outside
  damaged.push_back(offsetOut);
  // The tables are sound here; only the plural formula breaks off, and that alone must refuse the
  // file.
  std::string badPlural = writeMo({{"", "Plural-Forms: nplurals=3; plural=(n==1 ?;\n"}, {"a", "b"}}, false);
  damaged.push_back(badPlural);
  for (const std::string& bytes : damaged) {
    std::string problem;
    EXPECT_FALSE(engine::MoCatalog::parse(bytes, problem)) << bytes.size() << " bytes";
    EXPECT_FALSE(problem.empty());
  }
}

TEST(Translation, TextsComeFromTheCatalogueInUseAndEnglishStaysTheSource) {
  std::string problem;
  auto pl = std::make_shared<engine::MoCatalog>(*engine::MoCatalog::parse(writeMo(kSmall, false), problem));
  engine::useLanguage("pl", pl);
  EXPECT_EQ(tr("Play"), "Graj");
  EXPECT_EQ(tr("Stay"), "Stay") << "a text the catalogue lacks stays English";
  EXPECT_EQ(tr(""), "");
  // The first 5 picks the plural form and the second fills the gap.
  EXPECT_EQ(trnf("{} life", "{} lives", 5, 5), "5 żyć");
  EXPECT_EQ(trnf("{} life", "{} lives", 2, 2), "2 życia");
  // The catalogue lacks this text, so the English forms are used and the English rule picks
  // between them, even with Polish in use.
  EXPECT_EQ(trnf("{} move", "{} moves", 2, 2), "2 moves");
  // The language in use is shared by the whole process, so the test goes back to English for those
  // that follow.
  engine::useLanguage("en", nullptr);
  EXPECT_EQ(tr("Play"), "Play");
  EXPECT_EQ(trnf("{} life", "{} lives", 1, 1), "1 life");
  EXPECT_EQ(trnf("{} life", "{} lives", 0, 0), "0 lives");
}

// Three ways for a translation not to fit its one argument: a gap too many, a brace that never
// closes, and an index past the last argument. Each gives the English text with its value filled
// in.
TEST(Translation, ATranslationWhoseGapsDoNotFitItsNumbersFallsBackToEnglish) {
  std::string problem;
  auto broken = std::make_shared<engine::MoCatalog>(*engine::MoCatalog::parse(
      writeMo({{"Level: {}", "Poziom: {} {}"}, {"Saved to {}", "Zapisano {"}, {"{} s", "{1} s"}}, false),
      problem));
  engine::useLanguage("pl", broken);
  EXPECT_EQ(trf("Level: {}", 4), "Level: 4");
  EXPECT_EQ(trf("Saved to {}", "a.png"), "Saved to a.png");
  EXPECT_EQ(trf("{} s", 3), "3 s");
  engine::useLanguage("en", nullptr);
}

TEST(Translation, NumbersAreGroupedAsEachLanguageWritesThem) {
  struct Case {
    const char* language;
    long long value;
    const char* written;
  };
  // Spanish and Polish leave four digits ungrouped, while Russian and Brazilian Portuguese group
  // from 1000 on. The escapes are no-break spaces, which keep a number on one line. A language
  // without a rule of its own, such as xx, is written as English.
  const Case cases[] = {
      {"en", 7, "7"},
      {"en", 1234, "1,234"},
      {"en", -1234567, "-1,234,567"},
      {"de", 1234567, "1.234.567"},
      {"fr", 12345, "12\u202f345"},
      {"es", 1234, "1234"},
      {"es", 12345, "12.345"},
      {"pl", 1234, "1234"},
      {"pl", 123456, "123\u00a0456"},
      {"ru", 1000, "1\u00a0000"},
      {"pt_BR", 1000, "1.000"},
      {"xx", 1000, "1,000"},
  };
  for (const Case& c : cases) {
    // No catalogue is given: the language code alone decides how numbers are written.
    engine::useLanguage(c.language, nullptr);
    EXPECT_EQ(engine::number(c.value), c.written) << c.language << " " << c.value;
  }
  engine::useLanguage("en", nullptr);
}

}  // namespace
