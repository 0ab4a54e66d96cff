#include "engine/content/json_reader.h"

#include <cmath>
#include <limits>

namespace pg {

JsonReader::JsonReader(const nlohmann::json& node, const std::string& file, std::string path)
    : node_(&node), file_(&file), path_(std::move(path)) {}

void JsonReader::Fail(const std::string& message) const { throw ContentError(*file_, path_, message); }

void JsonReader::FailAt(std::string_view key, const std::string& message) const {
  throw ContentError(*file_, ChildPath(key), message);
}

const char* JsonReader::TypeNameOfNode() const { return node_->type_name(); }

std::string JsonReader::ChildPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonReader::ExpectObject() const {
  if (!node_->is_object()) Fail(std::string("expected an object, found ") + TypeNameOfNode());
}

void JsonReader::ExpectArray() const {
  if (!node_->is_array()) Fail(std::string("expected an array, found ") + TypeNameOfNode());
}

bool JsonReader::Has(std::string_view key) const { return node_->is_object() && node_->contains(key); }

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  ExpectObject();
  auto it = node_->find(key);
  if (it == node_->end()) return std::nullopt;
  return JsonReader(*it, *file_, ChildPath(key));
}

JsonReader JsonReader::operator[](std::string_view key) const {
  if (auto member = Find(key)) return *member;
  throw ContentError(*file_, ChildPath(key), "missing");
}

JsonReader JsonReader::operator[](size_t index) const {
  ExpectArray();
  if (index >= node_->size()) Fail("no element " + std::to_string(index));
  return JsonReader((*node_)[index], *file_, path_ + "[" + std::to_string(index) + "]");
}

size_t JsonReader::size() const {
  ExpectArray();
  return node_->size();
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
  ExpectObject();
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == it.key();
    if (!known) throw ContentError(*file_, ChildPath(it.key()), "unknown field");
  }
}

int JsonReader::AsInt() const {
  if (node_->is_number_integer()) {
    const auto v = node_->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      Fail("integer " + std::to_string(v) + " is out of range");
    return static_cast<int>(v);
  }
  if (node_->is_number_unsigned()) Fail("integer is out of range");
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    if (d == std::floor(d) && std::fabs(d) <= std::numeric_limits<int32_t>::max()) return static_cast<int>(d);
    Fail("expected a whole number, found " + node_->dump());
  }
  Fail(std::string("expected a whole number, found ") + TypeNameOfNode());
}

float JsonReader::AsFloat() const {
  if (!node_->is_number()) Fail(std::string("expected a number, found ") + TypeNameOfNode());
  const double d = node_->get<double>();
  if (std::fabs(d) > std::numeric_limits<float>::max()) Fail("number is out of range");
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

Vec3 JsonReader::AsVec3() const {
  ExpectArray();
  if (node_->size() != 2 && node_->size() != 3) Fail("expected [x, y] or [x, y, z]");
  const JsonReader& self = *this;
  return {self[0].AsFloat(), self[1].AsFloat(), node_->size() == 3 ? self[2].AsFloat() : 0.0f};
}

Color JsonReader::AsColor() const {
  const std::string text = AsString();
  auto hex = [&](size_t at) -> float {
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
      const char c = text[i];
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
      value = value * 16 + digit;
    }
    return static_cast<float>(value) / 255.0f;
  };
  if (text.size() != 7 && text.size() != 9)
    Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
  if (text[0] != '#') Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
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
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string what = e.what();
    if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    throw ContentError(file, "", "invalid JSON: " + what);
  }
}

}  // namespace pg
