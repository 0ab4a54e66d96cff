#include "engine/content/json_reader.h"

#include <gtest/gtest.h>

#include <functional>

namespace pg {
namespace {

TEST(JsonReaderTest, ValuesAreCheckedAndErrorsNameThePath) {
  const std::string file = "data/x.json";
  struct Case {
    const char* json;
    std::function<void(const JsonReader&)> read;
    const char* error;  // "" when the read must succeed
  };
  const Case cases[] = {
      {R"({"n": 3.0})", [](const JsonReader& r) { EXPECT_EQ(r["n"].AsInt(), 3); }, ""},
      {R"({"n": 3.5})", [](const JsonReader& r) { r["n"].AsInt(); },
       "data/x.json: n: expected a whole number, found 3.5"},
      {R"({"n": 4294967296})", [](const JsonReader& r) { r["n"].AsInt(); },
       "data/x.json: n: integer 4294967296 is out of range"},
      {R"({"a": [1, {"b": true}]})", [](const JsonReader& r) { r["a"][1]["b"].AsInt(); },
       "data/x.json: a[1].b: expected a whole number, found boolean"},
      {R"({"a": [1]})", [](const JsonReader& r) { r["a"][1]; }, "data/x.json: a: no element 1"},
      {R"({"c": "#FF8000"})",
       [](const JsonReader& r) {
         EXPECT_EQ(r["c"].AsColor(), (Color{1, 128 / 255.0f, 0, 1}));
       },
       ""},
      {R"({"c": "#FF800G"})", [](const JsonReader& r) { r["c"].AsColor(); },
       "data/x.json: c: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#FF800G\""},
      {R"({"f": 1e39})", [](const JsonReader& r) { r["f"].AsFloat(); },
       "data/x.json: f: number is out of range"},
      {R"({})", [](const JsonReader& r) { EXPECT_EQ(r.Int("n", 7), 7); }, ""},
  };
  for (const Case& c : cases) {
    const nlohmann::json doc = ParseJsonText(c.json, file);
    try {
      c.read(JsonReader(doc, file));
      EXPECT_STREQ("", c.error) << c.json;
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), c.error) << c.json;
    }
  }
}

TEST(JsonReaderTest, SyntaxErrorsGiveLineAndColumn) {
  try {
    ParseJsonText("{\n  \"a\": 1,\n}", "data/y.json");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "data/y.json");
    EXPECT_EQ(e.field(), "");
    EXPECT_NE(e.message().find("line 3, column 1"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace pg
