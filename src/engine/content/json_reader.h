#pragma once
// JsonReader: reads one node of a parsed data file and fails with a ContentError
// that names the file and the node's JSON path. Cheap to copy; it points at the
// parsed document and the file name, which must outlive it.
//
// Every reader of one document shares a log of the members it read, so once all
// reading is done RejectUnread() fails on the first member nobody read: a
// misspelt field name is an error without a list of the known ones.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/content/content_error.h"
#include "engine/content/enum_names.h"
#include "engine/math/vec.h"

namespace pg {

// The members of a document that were read. Members are told apart by address,
// which stays put while the document is neither copied nor changed.
class JsonReadLog {
 public:
  void MarkRead(const nlohmann::json& member) { read_.insert(&member); }
  // A node its reader took as raw JSON: nothing below it is checked.
  void MarkWhole(const nlohmann::json& node) { whole_.insert(&node); }
  bool IsRead(const nlohmann::json& member) const { return read_.count(&member) > 0; }
  bool IsWhole(const nlohmann::json& node) const { return whole_.count(&node) > 0; }

 private:
  std::unordered_set<const nlohmann::json*> read_;
  std::unordered_set<const nlohmann::json*> whole_;
};

class JsonReader {
 public:
  // A reader of a whole document, with a fresh read log.
  JsonReader(const nlohmann::json& node, const std::string& file, std::string path = {});
  // A reader that adds to an existing log (several passes over one document).
  JsonReader(const nlohmann::json& node, const std::string& file, std::string path,
             std::shared_ptr<JsonReadLog> log);
  // The reader keeps only a pointer to the file name: a temporary would dangle.
  JsonReader(const nlohmann::json&, std::string&&, std::string = {}) = delete;
  JsonReader(const nlohmann::json&, std::string&&, std::string, std::shared_ptr<JsonReadLog>) = delete;

  // The node as raw JSON; taking it counts as reading all of it.
  const nlohmann::json& json() const;
  const std::string& file() const { return *file_; }
  const std::string& path() const { return path_; }
  const std::shared_ptr<JsonReadLog>& log() const { return log_; }

  // Structure.
  void ExpectObject() const;
  void ExpectArray() const;
  bool Has(std::string_view key) const;               // an object with that member; not a read
  JsonReader operator[](std::string_view key) const;  // required member
  std::optional<JsonReader> Find(std::string_view key) const;
  JsonReader operator[](size_t index) const;  // array element
  size_t size() const;                        // array length
  // Fails on the first member below this node that no reader of the document
  // read ("unknown field"); call it once every reader has run.
  void RejectUnread() const;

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
    Fail("unknown value '" + Clip(name) + "'; expected one of " + EnumNameList<E>());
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
  std::shared_ptr<JsonReadLog> log_;
};

// Parses a whole file's text. Any failure (syntax, with line and column; a
// number beyond a double; nesting deeper than any content needs) becomes a
// ContentError naming the file.
nlohmann::json ParseJsonText(const std::string& text, const std::string& file);

}  // namespace pg
