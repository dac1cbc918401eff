/*
 * Keeps typed values in a store as one JSON object per record. Reads come from a copy in memory,
 * which is refreshed when the store's count of outside changes has moved. Each change first
 * reloads the record, then lays its own keys over it and writes the whole object back. Anything
 * unreadable decodes to an empty value, so damaged data costs only itself.
 */
#include "common/record.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace verbolina {
namespace {

using Json = nlohmann::json;

// Bounds the recursion of `decode`, however deeply stored arrays are nested; an array below this
// depth reads as nothing.
constexpr int maxDepth = 8;

Value decode(const Json& json, int depth = 0) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  // The range is checked as a double, before narrowing, so a huge integer cannot wrap into a
  // plausible score. A fraction such as 2.5 is no integer and reads as nothing.
  if (json.is_number_integer() && std::abs(json.get<double>()) <= maxNumber) return json.get<int>();
  if (!json.is_array() || depth == maxDepth) return {};
  Value::List list;
  for (const Json& item : json) list.push_back(decode(item, depth + 1));
  return list;
}

Json encode(const Value& value) {
  if (const auto flag = value.flag()) return *flag;
  // The lower bound is given because the default of 0 would turn negative numbers into null.
  if (const auto number = value.number(-maxNumber)) return *number;
  if (const auto text = value.text()) return *text;
  if (!value.list()) return nullptr;
  Json list = Json::array();
  for (const Value& item : *value.list()) list.push_back(encode(item));
  return list;
}

// All or nothing: a single item that `read` refuses voids the whole list, whereas an empty list
// gives an empty vector.
template <class T, class Read>
std::optional<std::vector<T>> allOf(const Value::List* list, Read read) {
  if (!list) return std::nullopt;
  std::vector<T> items;
  for (const Value& item : *list) {
    const std::optional<T> value = read(item);
    if (!value) return std::nullopt;
    items.push_back(*value);
  }
  return items;
}

}  // namespace

std::optional<bool> Value::flag() const {
  const bool* flag = std::get_if<bool>(&content);
  return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<int> Value::number(int min, int max) const {
  const int* number = std::get_if<int>(&content);
  return number && *number >= min && *number <= max ? std::optional(*number) : std::nullopt;
}

std::optional<std::string> Value::text() const {
  const std::string* text = std::get_if<std::string>(&content);
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::vector<int>> Value::numbers(int min, int max) const {
  return allOf<int>(list(), [=](const Value& item) { return item.number(min, max); });
}

std::optional<std::vector<std::string>> Value::texts() const {
  return allOf<std::string>(list(), [](const Value& item) { return item.text(); });
}

Record::Record(Storage& storage, std::string owner, std::string name)
    : storage(storage), owner(std::move(owner)), name(std::move(name)) {
  reload();
}

// In place, so that a value that a caller holds stays valid.
void Record::reload() const {
  // Noted before the read, so a change that lands in between still causes another reload later.
  seenElsewhere = storage.changesElsewhere();
  // With exceptions off, broken text parses to a discarded value, which is no object and so
  // becomes an empty record.
  Json stored = Json::parse(storage.read(owner, name).value_or("{}"), nullptr, false);
  if (!stored.is_object()) stored = Json::object();
  std::erase_if(values, [&](const auto& entry) { return !stored.contains(entry.first); });
  for (const auto& entry : stored.items()) values[entry.key()] = decode(entry.value());
}

const Value& Record::operator[](const std::string& key) const {
  static const Value absent;
  // This may overwrite values behind references returned earlier, and a key gone from the store
  // takes its value with it.
  if (seenElsewhere != storage.changesElsewhere()) reload();
  const auto found = values.find(key);
  return found == values.end() ? absent : found->second;
}

// Parses the stored text afresh and leaves `values` alone, so the answer can differ from `number`
// while a write is held only in memory.
int Record::storedNumber(const std::string& key) const {
  const Json stored = Json::parse(storage.stored(owner, name).value_or("{}"), nullptr, false);
  if (!stored.is_object() || !stored.contains(key)) return 0;
  return decode(stored[key]).number().value_or(0);
}

// What another copy wrote since this one last read stays.
void Record::set(const Entries& entries) {
  reload();
  change(entries);
}

// Writes every key in `values`, not just the new ones, so callers must reload first or they would
// put back stale neighbours.
void Record::change(const Entries& entries) {
  for (const auto& [key, value] : entries) values[key] = value;
  Json json = Json::object();
  for (const auto& [key, value] : values) json[key] = encode(value);
  // Invalid UTF-8 is replaced, since by default `dump` would throw on it and the change would be
  // lost.
  storage.write(owner, name, json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Record::add(const std::string& key, int points) {
  reload();
  // Negative points count as 0 and the total stops at the cap: 999,999,990 plus 50 stores
  // 1,000,000,000.
  change({{key, std::min(number(key) + std::clamp(points, 0, maxNumber), maxNumber)}});
}

bool Record::raise(const std::string& key, int score) {
  reload();
  // A missing key counts as 0, so a first score of 0 is not stored, and an equal score is no
  // record.
  if (score <= number(key)) return false;
  change({{key, std::min(score, maxNumber)}});
  return true;
}

void Record::defaults(const Entries& group) {
  reload();
  // The first key marks whether the group was ever written, so `group` must not be empty.
  if (!values.contains(group.front().first)) return change(group);
  // Absent keys other than the first are left absent. A stored null differs in type from any real
  // default, so it is replaced.
  for (const auto& [key, value] : group)
    if (values.contains(key) && !values[key].sameType(value)) change({{key, value}});
}

}  // namespace verbolina
