/*
 * Walks a parsed JSON document through light readers, each holding a node, its path and a log
 * shared with the readers made from it. Find and the bracket operators step down, the As methods
 * check and convert a value, and a mismatch throws with the path reached so far. Find also marks
 * the member it returns, and RejectUnread later looks for members without a mark. Marks are node
 * addresses, so the document must stay in place until then. ParseJsonText bounds the nesting
 * beforehand, since that last walk recurses.
 */
#include "engine/content/json_reader.h"

#include <cmath>
#include <limits>

namespace pg {
namespace {

// Far deeper than any authored file; it keeps every recursive walk over a
// document (the template tree, the unread check) to a bounded depth.
constexpr int kMaxNesting = 64;

// Array elements are descended into but not tested themselves, because indexing an array leaves no
// mark. An object in a list is therefore checked by its members, while a plain number in a list is
// never reported.
void RejectUnreadBelow(const nlohmann::json& node, const JsonReadLog& log, const std::string& file,
                       const std::string& path) {
  if (log.IsWhole(node)) return;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string at = path.empty() ? Clip(it.key()) : path + "." + Clip(it.key());
      // The member is tested before its contents, so an unread object is reported by its own name
      // and not by its first field.
      if (!log.IsRead(it.value())) throw ContentError(file, at, "unknown field");
      RejectUnreadBelow(it.value(), log, file, at);
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      RejectUnreadBelow(node[i], log, file, path + "[" + std::to_string(i) + "]");
  }
}

// The deepest nesting of arrays and objects in the text, counted before parsing
// so a hostile file cannot make any later walk recurse without bound.
bool NestsDeeperThan(const std::string& text, int limit) {
  // Brackets inside strings do not count: {"a": "[["} reaches depth 1. Unbalanced text is not
  // judged here; the parser rejects it.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th returns true.
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& node, const std::string& file, std::string path)
    : JsonReader(node, file, std::move(path), std::make_shared<JsonReadLog>()) {}

JsonReader::JsonReader(const nlohmann::json& node, const std::string& file, std::string path,
                       std::shared_ptr<JsonReadLog> log)
    : node_(&node), file_(&file), path_(std::move(path)), log_(std::move(log)) {}

const nlohmann::json& JsonReader::json() const {
  log_->MarkWhole(*node_);
  return *node_;
}

void JsonReader::Fail(const std::string& message) const { throw ContentError(*file_, path_, message); }

void JsonReader::FailAt(std::string_view key, const std::string& message) const {
  throw ContentError(*file_, ChildPath(key), message);
}

const char* JsonReader::TypeNameOfNode() const { return node_->type_name(); }

std::string JsonReader::ChildPath(std::string_view key) const {
  return path_.empty() ? Clip(key) : path_ + "." + Clip(key);
}

void JsonReader::ExpectObject() const {
  if (!node_->is_object()) Fail(std::string("expected an object, found ") + TypeNameOfNode());
}

void JsonReader::ExpectArray() const {
  if (!node_->is_array()) Fail(std::string("expected an array, found ") + TypeNameOfNode());
}

bool JsonReader::Has(std::string_view key) const { return node_->is_object() && node_->contains(key); }

// Only an absent member gives nullopt. An explicit null counts as present, so the getters with a
// fallback fail on it with a type error instead of using the fallback.
std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  ExpectObject();
  auto it = node_->find(key);
  if (it == node_->end()) return std::nullopt;
  log_->MarkRead(*it);
  return JsonReader(*it, *file_, ChildPath(key), log_);
}

JsonReader JsonReader::operator[](std::string_view key) const {
  if (auto member = Find(key)) return *member;
  throw ContentError(*file_, ChildPath(key), "missing");
}

JsonReader JsonReader::operator[](size_t index) const {
  ExpectArray();
  if (index >= node_->size()) Fail("no element " + std::to_string(index));
  return JsonReader((*node_)[index], *file_, path_ + "[" + std::to_string(index) + "]", log_);
}

size_t JsonReader::size() const {
  ExpectArray();
  return node_->size();
}

void JsonReader::RejectUnread() const { RejectUnreadBelow(*node_, *log_, *file_, path_); }

// A float without a fraction counts as whole: 2.0 gives 2, while 2.5 fails.
int JsonReader::AsInt() const {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  // Test unsigned first: the library counts unsigned values as integers too.
  if (node_->is_number_unsigned()) {
    const auto v = node_->get<uint64_t>();
    // Compared as unsigned: 18446744073709551615 cast to int64_t first would become -1 and pass a
    // signed test.
    if (v > static_cast<uint64_t>(kMax)) Fail("integer " + std::to_string(v) + " is out of range");
    return static_cast<int>(v);
  }
  if (node_->is_number_integer()) {
    const auto v = node_->get<int64_t>();
    if (v < kMin || v > kMax) Fail("integer " + std::to_string(v) + " is out of range");
    return static_cast<int>(v);
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    if (d != std::floor(d)) Fail("expected a whole number, found " + node_->dump());
    // The range test comes before the cast, since converting a double that does not fit an int is
    // undefined.
    if (d < static_cast<double>(kMin) || d > static_cast<double>(kMax))
      Fail("integer " + node_->dump() + " is out of range");
    return static_cast<int>(d);
  }
  Fail(std::string("expected a whole number, found ") + TypeNameOfNode());
}

float JsonReader::AsFloat() const {
  if (!node_->is_number()) Fail(std::string("expected a number, found ") + TypeNameOfNode());
  const double d = node_->get<double>();
  // Written as a negated <= so that NaN, for which <= is false, fails too.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) Fail("number is out of range");
  return static_cast<float>(d);
}

bool JsonReader::AsBool() const {
  if (!node_->is_boolean()) Fail(std::string("expected true or false, found ") + TypeNameOfNode());
  return node_->get<bool>();
}

std::string JsonReader::AsString() const {
  if (!node_->is_string()) Fail(std::string("expected a string, found ") + TypeNameOfNode());
  return node_->get<std::string>();
}

// Going through self[i] gives a bad element its own path, such as position[1]. A missing z becomes
// 0.
Vec3 JsonReader::AsVec3() const {
  ExpectArray();
  if (node_->size() != 2 && node_->size() != 3) Fail("expected [x, y] or [x, y, z]");
  const JsonReader& self = *this;
  return {self[0].AsFloat(), self[1].AsFloat(), node_->size() == 3 ? self[2].AsFloat() : 0.0f};
}

Color JsonReader::AsColor() const {
  const std::string text = AsString();
  auto fail = [&] { Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + Clip(text) + "\""); };
  // Reads two hex digits from offset at and scales them to 0..1: "80" gives 8 * 16 + 0 = 128, then
  // 128 / 255, about 0.502.
  auto hex = [&](size_t at) -> float {
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
      const char c = text[i];
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) fail();
      value = value * 16 + digit;
    }
    return static_cast<float>(value) / 255.0f;
  };
  // This must run before hex, which indexes the text unchecked. Seven characters are # and three
  // pairs, nine add the alpha pair; without it alpha is 1.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') fail();
  return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0f};
}

int JsonReader::Int(std::string_view key, int fallback) const {
  auto member = Find(key);
  return member ? member->AsInt() : fallback;
}

float JsonReader::Float(std::string_view key, float fallback) const {
  auto member = Find(key);
  return member ? member->AsFloat() : fallback;
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
  auto member = Find(key);
  return member ? member->AsBool() : fallback;
}

std::string JsonReader::String(std::string_view key, std::string fallback) const {
  auto member = Find(key);
  return member ? member->AsString() : std::move(fallback);
}

nlohmann::json ParseJsonText(const std::string& text, const std::string& file) {
  if (NestsDeeperThan(text, kMaxNesting))
    throw ContentError(file, "",
                       "invalid JSON: nested deeper than " + std::to_string(kMaxNesting) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors, and numbers beyond a double ("1e400"). Drop the library's
    // "[json.exception.parse_error.101] " prefix; the rest may quote the text.
    std::string what = e.what();
    // rfind from position 0 can match only at the start, so a message without the prefix stays
    // whole. The cut falls just after the "] ".
    if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    throw ContentError(file, "", "invalid JSON: " + Clip(what, 200));
  }
}

}  // namespace pg
