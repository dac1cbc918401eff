/*
 * Builds playable word forms from a small set of affix rules and compares the sorted result, then
 * checks the dictionary file made from such words and the input that must be refused.
 */
#include "dictionary/forms.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "kit/dictionary.h"

namespace verbolina {
namespace {

constexpr std::string_view rules = R"(
FORBIDDENWORD q
PFX N Y 1
PFX N  0   ne      .
PFX E Y 1
PFX E  0   nej     .
SFX Z Y 3 # feminine nouns
SFX Z  a   y       a
SFX Z  a   ě       [^k]a
SFX Z  ka  ce      [auč]ka # ruka, ruce
SFX P Y 1
SFX P  0   ův/Y    .
SFX Y Y 1
SFX Y  ův  ova     ův
SFX y Y 1
SFX y  ý   ější/E  ý
)";

std::string formsOf(std::string_view entries, std::string_view notWords = "") {
  return joined(playableForms(Affixes(rules), entries, notWords), " ");
}

TEST(Forms, FollowTheAffixRules) {
  // Suffixes can chain: "syn" gives "synův" by P, whose Y turns that into "synova". A forbidden
  // "vírě" is dropped although "víra" builds it, yet "nevírě" stays.
  const std::pair<const char*, const char*> cases[] = {
      {"2\nruka/Z\nryba/Z", "ruce ruka ruky ryba ryby rybě"},
      {"víra/NZ?\nvíry\nvírě/q", "nevíra nevíry nevírě víra víry"},
      {"syn/P", "syn synova synův"},
      {"nový/y", "nejnovější nový novější"},
  };
  for (const auto& [entries, forms] : cases) EXPECT_EQ(formsOf(entries), forms);
}

TEST(Forms, HaveThreeToTwelveLetters) {
  // Length is judged form by form: "oř" is too short but its forms count, and "průmyslníkův" has
  // just twelve letters while "průmyslníkova" would have thirteen.
  EXPECT_EQ(formsOf("oř/P\nspolupracovník\nprůmyslník/P"), "ořova ořův průmyslník průmyslníkův");
}

TEST(Forms, AreWordsOfTheLanguage) {
  EXPECT_EQ(formsOf("Eva/NZ\nkWh\natd.\ne-mail\nröntgen\nwww\nbrr\nrtg\npššt\nkrk\nvlk"), "krk vlk");
  // Barring "alfa" removes its other forms too, while "ryby" removes only itself. The line with #
  // bars nothing.
  EXPECT_EQ(formsOf("alfa/Z\nryba/Z\npes", "# pes\nalfa  ryby\n"), "pes ryba rybě");
}

TEST(Forms, ComeBackFromTheirFile) {
  const Dictionary dictionary(dictionaryFile({"les", "lesy", "žár"}));
  for (const char* word : {"les", "lesy", "žár"}) EXPECT_TRUE(dictionary.contains(word)) << word;
  for (const char* word : {"", "le", "lesk", "žáry"}) EXPECT_FALSE(dictionary.contains(word)) << word;
}

TEST(Forms, AreNeverBuiltFromUnusableInput) {
  EXPECT_THROW(Affixes("PFX A N 1"), std::runtime_error);
  EXPECT_THROW(Affixes("PFX A o u o"), std::runtime_error);
  EXPECT_THROW(dictionaryFile({}), std::runtime_error);
  EXPECT_THROW(dictionaryFile({"pes", "les"}), std::runtime_error);
}

}  // namespace
}  // namespace verbolina
