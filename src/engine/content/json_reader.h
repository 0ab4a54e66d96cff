#pragma once
// JsonReader: reads one node of a parsed data file and fails with a ContentError
// that names the file and the node's JSON path. Cheap to copy; it points at the
// parsed document and the file name, which must outlive it.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/enum_names.h"
#include "engine/math/vec.h"

namespace pg {

class JsonReader {
 public:
  JsonReader(const nlohmann::json& node, const std::string& file, std::string path = {});

  const nlohmann::json& json() const { return *node_; }
  const std::string& file() const { return *file_; }
  const std::string& path() const { return path_; }

  // Structure.
  void ExpectObject() const;
  void ExpectArray() const;
  bool Has(std::string_view key) const;               // an object with that member
  JsonReader operator[](std::string_view key) const;  // required member
  std::optional<JsonReader> Find(std::string_view key) const;
  JsonReader operator[](size_t index) const;  // array element
  size_t size() const;                        // array length
  // Fails on the first member not in the list (catches misspelt field names).
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Values of this node.
  int AsInt() const;  // an integral number within 32 bits
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;
  Vec3 AsVec3() const;    // [x, y] or [x, y, z]
  Color AsColor() const;  // "#RRGGBB" or "#RRGGBBAA"
  template <class E>
  E AsEnum() const {
    const std::string name = AsString();
    if (auto value = ParseEnum<E>(name)) return *value;
    Fail("unknown value '" + name + "'; expected one of " + EnumNameList<E>());
  }

  // Optional members: the fallback when absent, the member's value otherwise.
  int Int(std::string_view key, int fallback) const;
  float Float(std::string_view key, float fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, std::string fallback) const;
  template <class E>
  E Enum(std::string_view key, E fallback) const {
    auto member = Find(key);
    return member ? member->AsEnum<E>() : fallback;
  }

  [[noreturn]] void Fail(const std::string& message) const;
  // Fails naming a member of this object, whether or not it is present.
  [[noreturn]] void FailAt(std::string_view key, const std::string& message) const;

 private:
  std::string ChildPath(std::string_view key) const;
  const char* TypeNameOfNode() const;

  const nlohmann::json* node_;
  const std::string* file_;
  std::string path_;
};

// Parses a whole file's text; a syntax error becomes a ContentError with the
// line and column.
nlohmann::json ParseJsonText(const std::string& text, const std::string& file);

}  // namespace pg
