/*
 * Checks that JSON is read strictly and that each failure names its file and, where there is one,
 * the path of the field. ParseJsonText turns text into a document and reports syntax errors; a
 * JsonReader then walks that document, building up the path as it is indexed and checking types
 * and ranges on conversion. Readers can also share a log of what has been read, which RejectUnread
 * compares with the document to find unknown fields. That check is only meaningful after the
 * reading is done.
 */
#include "engine/content/json_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pg {
namespace {

TEST(JsonReaderTest, ValuesAreCheckedAndErrorsNameThePath) {
  const std::string file = "data/x.json";
  struct Case {
    const char* json;
    std::function<void(const JsonReader&)> read;
    const char* error;  // "" when the read must succeed
  };
  // The integer cases sit at the edges of 32 bits: 4294967296 is 2^32 and would wrap to 0 if
  // simply narrowed, and 18446744073709551608 is 2^64 - 8, which would turn into -8 as a signed
  // value. A number written as 3.0 still counts as whole. 1e39 fits a double but not a float,
  // whose largest value is about 3.4e38.
  const Case cases[] = {
      {R"({"n": 3.0})", [](const JsonReader& r) { EXPECT_EQ(r["n"].AsInt(), 3); }, ""},
      {R"({"n": 3.5})", [](const JsonReader& r) { r["n"].AsInt(); },
       "data/x.json: n: expected a whole number, found 3.5"},
      {R"({"n": 4294967296})", [](const JsonReader& r) { r["n"].AsInt(); },
       "data/x.json: n: integer 4294967296 is out of range"},
      {R"({"n": 18446744073709551608})", [](const JsonReader& r) { r["n"].AsInt(); },
       "data/x.json: n: integer 18446744073709551608 is out of range"},
      {R"({"n": -2147483648})", [](const JsonReader& r) { EXPECT_EQ(r["n"].AsInt(), INT32_MIN); }, ""},
      {R"({"n": -2147483649.0})", [](const JsonReader& r) { r["n"].AsInt(); },
       "data/x.json: n: integer -2147483649.0 is out of range"},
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
      // Reached only when the read did not throw, so a case that expects an error fails here
      // instead of passing unnoticed.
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

TEST(JsonReaderTest, ParseFailuresOfAnyKindNameTheFile) {
  // Four different failures: numbers too large for a double, nesting too deep, and a long string
  // that is never closed. The 200 nested arrays are balanced and valid as JSON, so it is the depth
  // alone that is refused.
  for (const std::string& text :
       std::vector<std::string>{"[1e400]", "{\"a\": -1e400}", std::string(200, '[') + std::string(200, ']'),
                                "\"" + std::string(100000, 'x')}) {
    try {
      ParseJsonText(text, "data/z.json");
      ADD_FAILURE() << text.substr(0, 40);
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "data/z.json");
      EXPECT_EQ(e.message().rfind("invalid JSON: ", 0), 0u) << e.what();
      // The unclosed string is 100000 characters long; the message may quote only a short piece of
      // it.
      EXPECT_LT(e.message().size(), 300u) << "quotes the text whole";
    }
  }
}

// Readers of one document share what they read: a member nobody read is named
// by its path, one read by either pass is not, and raw JSON taken by a reader
// counts as read.
TEST(JsonReaderTest, RejectsTheMembersNoReaderRead) {
  const std::string file = "prefabs/p.json";
  const nlohmann::json doc = nlohmann::json::parse(
      R"({"a": 1, "list": [{"b": 2}, {"b": 3, "bee": 4}], "raw": {"anything": 5}, "late": 6})");
  const JsonReader first(doc, file);
  first["a"].AsInt();
  for (size_t i = 0; i < first["list"].size(); ++i) first["list"][i]["b"].AsInt();
  // Taking the raw value marks everything beneath it as read, so "anything" is not reported
  // although no reader asked for it by name.
  first["raw"].json();
  try {
    first.RejectUnread();
    FAIL();
  } catch (const ContentError& e) {
    // Both "late" and "bee" are unread, but one error names one field. nlohmann::json keeps object
    // keys sorted, so "late" is met before "list".
    EXPECT_STREQ(e.what(), "prefabs/p.json: late: unknown field");
  }
  // Passing on the first reader's log joins the two passes: what the first one read still counts,
  // and only "bee" is left once "late" has been read.
  const JsonReader second(doc, file, "", first.log());
  second["late"].AsInt();
  try {
    second.RejectUnread();
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "prefabs/p.json: list[1].bee: unknown field");
  }
  second["list"][1]["bee"].AsInt();
  // The first reader is asked, though the second did the last reads, which shows that the log is
  // shared in both directions.
  EXPECT_NO_THROW(first.RejectUnread());
}

}  // namespace
}  // namespace pg
