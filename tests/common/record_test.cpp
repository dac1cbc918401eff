/*
 * Reads a record full of unusable values, then adds to it and reads it back through new Records,
 * which see only what reached the storage.
 */
#include "common/record.h"

#include <gtest/gtest.h>

namespace verbolina {
namespace {

// Holds a single text whatever the key, and store() needs at least one text.
struct OneText : Storage {
  std::optional<std::string> load(const Key&) override { return text; }
  bool store(const Texts& texts) override {
    text = texts.begin()->second;
    return true;
  }

  std::string text;
};

TEST(Record, WrongTypesAndWildValuesCountAsAbsent) {
  OneText storage;
  storage.text = R"({"big":18446744073709551615,"half":0.5,"minus":-3,"mixed":[1,"a"],"row":[1,2],"deep":)" +
                 std::string(5000, '[') + std::string(5000, ']') + "}";
  Record record(storage, "", "");
  for (const char* key : {"big", "half", "minus", "mixed", "absent"})
    EXPECT_EQ(record[key].number(), std::nullopt) << key;
  EXPECT_EQ(record["mixed"].numbers(), std::nullopt);
  EXPECT_EQ(record["row"].numbers(0, 1), std::nullopt);

  // The unusable old value counts as nothing, so the sum is maxNumber, and adding 5 more stays
  // there.
  record.add("big", maxNumber);
  record.add("big", 5);
  EXPECT_EQ(Record(storage, "", "").number("big"), maxNumber);
  EXPECT_EQ(Record(storage, "", "")["row"].numbers(), (std::vector{1, 2}));
}

}  // namespace
}  // namespace verbolina
