/*
 * Turns a line of text into an action or a question for the Driver, and its result into one line
 * of JSON. run splits the line, matches the first word together with the number of arguments, and
 * throws for whatever it cannot use; runCommand turns such an error into a reply. Questions return
 * their own JSON, while actions return an empty object.
 */
#include "drive/commands.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "common/text.h"

namespace verbolina {
namespace {

using Json = nlohmann::ordered_json;

// A day in milliseconds, 86,400,000; it limits coordinates as well as waits.
constexpr double largestNumber = 24 * 3600 * 1000.0;

double number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12px" fails. The comparison is negated so that NaN, for
  // which it is false, is refused too.
  if (result.ec != std::errc{} || result.ptr != end || !(std::abs(value) <= largestNumber))
    throw std::runtime_error("not a usable number: " + text);
  return value;
}

double duration(const std::string& text) {
  if (number(text) < 0) throw std::runtime_error("the clock does not run backwards");
  return number(text);
}

Key keyNamed(const std::string& name) {
  if (name == "back") return Key::back;
  if (name == "menu") return Key::menu;
  if (name == "search") return Key::search;
  throw std::runtime_error("no key " + name);
}

Json eventJson(const Event& event) {
  switch (event.kind) {
    case Event::Kind::sound: return {{"sound", event.text}, {"volume", event.volume}};
    case Event::Kind::link: return {{"link", event.text}};
    case Event::Kind::share: return {{"share", Json::array({event.text, event.detail})}};
    case Event::Kind::debug: return {{"debug", event.text}};
    case Event::Kind::exit: break;
  }
  return {{"exit", true}};
}

Json events(Driver& driver) {
  Json list = Json::array();
  for (const Event& event : driver.outside.takeEvents()) list.push_back(eventJson(event));
  return {{"events", list}};
}

Json record(Driver& driver, const std::string& owner, const std::string& name) {
  // A missing record reads as "{}". Parsing without exceptions gives a discarded value for broken
  // text, so the reply is an object in every case.
  const Json stored = Json::parse(driver.storage.read(owner, name).value_or("{}"), nullptr, false);
  return stored.is_object() ? stored : Json::object();
}

Json run(Driver& driver, const std::string& line) {
  const std::vector<std::string> words = split(line, ' ');
  if (words.empty()) throw std::runtime_error("no command");
  const auto is = [&](std::string_view name, std::size_t arguments) {
    // The count is part of the match: "tap" with two arguments takes a point, with one the path of
    // a clip.
    return words[0] == name && words.size() == arguments + 1;
  };
  // A lambda, so that the words are read only after the match has shown that both are there.
  const auto point = [&] { return Point{number(words[1]), number(words[2])}; };
  const auto hasText = [&](std::string_view name) { return words[0] == name && words.size() > 1; };
  // Cut from the line itself so that blanks within the text survive: "type a  b" gives "a  b" with
  // both blanks.
  const auto text = [&] { return line.substr(line.find(words[0]) + words[0].size() + 1); };

  if (is("tree", 0)) return Json::parse(driver.app.tree());
  if (is("events", 0)) return events(driver);
  if (is("record", 2)) return record(driver, words[1], words[2]);
  if (hasText("word")) return {{"valid", driver.words.contains(text())}};

  // clang-format off
  if (is("tap", 2)) driver.tap(point());
  else if (is("tap", 1)) driver.tap(words[1]);
  else if (is("down", 2)) driver.down(point());
  else if (is("move", 2)) driver.move(point());
  else if (is("up", 0)) driver.up();
  else if (hasText("type")) driver.app.type(text());
  else if (is("key", 1)) driver.app.key(keyNamed(words[1]));
  else if (is("background", 0)) driver.app.setActive(false);
  else if (is("foreground", 0)) driver.app.setActive(true);
  else if (is("wait", 1)) driver.wait(duration(words[1]));
  else if (hasText("shot")) driver.shot(text());
  else throw std::runtime_error("unknown command, or wrong arguments: " + line);
  // clang-format on
  return Json::object();
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
  Json reply;
  try {
    reply = run(driver, line);
  } catch (const std::runtime_error& error) {
    reply = {{"error", error.what()}};
  }
  // Stands outside the try block, so bytes that are not valid UTF-8 are replaced here instead of
  // throwing.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace verbolina
