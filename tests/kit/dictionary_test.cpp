/*
 * Checks word lists from two sides: a plain comma-separated text, and the Czech dictionary as
 * built, as read from its file and as a download. Samples go through expectValid, which asks
 * checkWord about one word at a time. The later tests take the bytes of readDictionaryFile, damage
 * or spread them, and watch whether a Dictionary accepts the result.
 */
#include "kit/dictionary.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "dictionary/built_dictionary.h"
#include "kit/comma_word_list.h"
#include "kit/dictionary_file.h"

namespace verbolina {
namespace {

void expectValid(const WordList& words, std::string_view samples, bool valid) {
  for (const std::string& word : split(samples, ' ')) EXPECT_EQ(checkWord(words, word), valid) << word;
}

TEST(CommaWordList, HoldsWhatStandsBetweenTwoCommas) {
  // The entry " les" keeps its leading space and so does not answer to LES. KOLO and TOČ are only
  // parts of kolotoč, KUN lacks the accents, and capitalised Praha and two-letter už are refused
  // although they are listed.
  const CommaWordList words(",kůň,ŽÁBA,Praha,už,kolotoč, les,pes,");
  expectValid(words, "KŮŇ kůň Kůň žába KOLOTOČ PES", true);
  expectValid(words, "Praha UŽ KOLO TOČ LES KUN", false);
  EXPECT_FALSE(checkWord(words, ""));

  // Only pes has a comma on both sides here, so the first and the last entry do not count.
  const CommaWordList unclosed("les,pes,ves");
  expectValid(unclosed, "PES", true);
  expectValid(unclosed, "LES VES", false);
}

TEST(Dictionary, HoldsInflectedForms) {
  expectValid(czech(), "KŮŇ KONĚM ŽENÁCH PSOVI JSEM NEJSOU ŠLA DĚLALI NEDĚLEJTE DVAADVACET", true);
  expectValid(czech(), "OTCOVÝMI UČITELOVA NESOUCÍHO NEJKRÁSNĚJŠÍ NEJRYCHLEJI", true);
  expectValid(czech(), "KRK VLK SMRT PRST ZMRZL ČTVRT SCVRKL", true);
  expectValid(czech(), "MIN LOG MIX DUO", true);
}

TEST(Dictionary, LeavesOutWhatIsNoWordToPlay) {
  expectValid(czech(), "PRAHA NOVÁKOVÁ BRNĚ USA", false);
  expectValid(czech(), "WWW HTTP PPM HMMM BRRR ATD APOD CCA KCAL VIII ADJ COTG FACTO DUŮV", false);
  expectValid(czech(), "UŽ NEJKRÁSNĚJŠÍM POHRNI KONĚMEM", false);
}

TEST(Dictionary, AnswersPrefixesLetterByLetter) {
  WordList::Prefix prefix = WordList::start;
  std::string ends;
  for (const std::string& letter : lettersOf("žábami")) {
    const auto next = czech().follow(prefix, letter);
    if (!next) break;
    prefix = *next;
    ends += czech().isWord(prefix) ? '+' : '-';
  }
  // One sign for each letter: žáb, žába and žábami are words, while ž, žá and žábam only lead on
  // to longer ones. A walk that breaks off early gives a shorter string and fails here too.
  EXPECT_EQ(ends, "--++-+");
  EXPECT_FALSE(czech().follow(WordList::start, "žř"));
  // The length is passed because the zero byte would otherwise end the string after "pes".
  EXPECT_FALSE(czech().follow(WordList::start, std::string("pes\0", 4)));
}

TEST(Dictionary, RefusesAFileThatIsNotIntact) {
  const std::string file = readDictionaryFile();
  // Changes a single bit, so that the size stays right and only the content is wrong.
  const auto flipped = [&](std::size_t at) { return std::string(file).replace(at, 1, 1, file[at] ^ 4); };
  const std::pair<std::string, const char*> cases[] = {
      {"", "empty"},
      {file.substr(0, 9), "truncated"},
      {file.substr(0, file.size() - 1), "truncated"},
      {file + "\n", "damaged"},
      {flipped(file.size() / 2), "damaged"},
      {flipped(file.size() - 1), "damaged"},
      {"<html>404 Not Found</html>", "unknown format"},
  };
  // One object meets all the bad files in turn: the constructor throws, but arrive returns false
  // and must leave the object as empty as before.
  Dictionary downloaded;
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Dictionary{test.first}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(test.second)));
    EXPECT_FALSE(downloaded.arrive(test.first)) << test.second;
  }
  EXPECT_FALSE(downloaded.arrival().whole);
  EXPECT_FALSE(downloaded.contains("pes"));
}

TEST(Dictionary, ComesToTheBrowserSpreadByByte) {
  const std::string file = readDictionaryFile();
  const std::string spread = spreadDictionary(file);
  ASSERT_EQ(spread.size(), file.size());
  EXPECT_NE(spread, file);
  EXPECT_EQ(spread.substr(0, 16), file.substr(0, 16));
  EXPECT_EQ(unspreadDictionary(spread), file);
  // What a download that broke off, or brought something else, can bring.
  for (const std::string& broken : {spread.substr(0, spread.size() - 3), spread.substr(0, 9), std::string(),
                                    std::string("<html>404 Not Found</html>")})
    EXPECT_NE(dictionaryFault(unspreadDictionary(broken)), nullptr) << broken.size();
}

TEST(Dictionary, HoldsNoWordUntilItHasComeWhole) {
  Dictionary downloaded;
  EXPECT_FALSE(downloaded.arrival().whole);
  downloaded.setArrival(0.4, false);
  EXPECT_DOUBLE_EQ(downloaded.arrival().share, 0.4);
  downloaded.setArrival(0.7, true);
  EXPECT_TRUE(downloaded.arrival().failing);
  EXPECT_FALSE(checkWord(downloaded, "PES"));

  ASSERT_TRUE(downloaded.arrive(readDictionaryFile()));
  EXPECT_TRUE(downloaded.arrival().whole);
  // A successful arrival also clears the failing mark set above.
  EXPECT_FALSE(downloaded.arrival().failing);
  expectValid(downloaded, "PES KŮŇ ŽENÁCH", true);
}

}  // namespace
}  // namespace verbolina
