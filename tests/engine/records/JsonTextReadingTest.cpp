// The two readings of a JSON text side by side: straight from the text (how every decode
// starts) and from the parsed document (how a failed one is read again). For every text
// the text reading must accept only what the document accepts and read exactly the same
// values; FromJson must give the document's record or the document's error, word for
// word.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/records/WireRecords.h"

namespace RecordsTest {

enum class ReplyKind : std::int16_t { None = 0, Daily = 3 };

struct ReplyEntry {
  std::optional<std::string> Kind;
  std::string Id;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(ReplyEntry, (Kind, "a2luZA=="), (Id, "aWQ="), (Amount, "YW1vdW50"));

struct Reply {
  std::optional<std::string> Id;
  std::string Title;
  std::int64_t Version = 0;
  std::uint64_t Big = 0;
  std::int8_t Small = 0;
  std::uint16_t Port = 0;
  double Score = 0;
  float Ratio = 0;
  bool Ok = false;
  ReplyKind Kind = ReplyKind::None;
  std::vector<ReplyEntry> Entries;
  std::optional<std::vector<std::int32_t>> Numbers;
  std::shared_ptr<ReplyEntry> Best;
  std::optional<ReplyEntry> Spare;
  std::vector<std::vector<std::string>> Grid;
  std::optional<std::vector<std::uint8_t>> Blob;
  std::shared_ptr<Reply> Child;
  std::int32_t Level = 7;  // a member initialiser, not zero
};
ENGINE_RECORD(Reply, (Id, "aWQ="), (Title, "dGl0bGU="), (Version, "dmVyc2lvbg=="), (Big, "Ymln"),
              (Small, "c21hbGw="), (Port, "cG9ydA=="), (Score, "c2NvcmU="), (Ratio, "cmF0aW8="),
              (Ok, "b2s="), (Kind, "a2luZA=="), (Entries, "ZW50cmllcw=="),
              (Numbers, "bnVtYmVycw=="), (Best, "YmVzdA=="), (Spare, "c3BhcmU="),
              (Grid, "Z3JpZA=="), (Blob, "YmxvYg=="), (Child, "Y2hpbGQ="), (Level));

namespace {

using Engine::FromJson;
using Engine::SerializationError;
using Engine::ToJson;

// What one reading made of a text: the record written back out (so that a sign of zero
// or a float's last bit counts), or the error.
struct Outcome {
  bool read = false;
  std::string json;
  std::string error;
};

Outcome FromTheDocument(std::string_view text) {
  Outcome outcome;
  try {
    outcome.json = ToJson(Engine::Detail::FromJsonDocument<Reply>(text));
    outcome.read = true;
  } catch (const SerializationError& error) {
    outcome.error = error.what();
  }
  return outcome;
}

Outcome FromTheText(std::string_view text) {
  Outcome outcome;
  Reply value{};
  outcome.read = Engine::Detail::TryReadJsonText(text, value);
  if (outcome.read) outcome.json = ToJson(value);
  return outcome;
}

Outcome Decoded(std::string_view text) {
  Outcome outcome;
  try {
    outcome.json = ToJson(FromJson<Reply>(text));
    outcome.read = true;
  } catch (const SerializationError& error) {
    outcome.error = error.what();
  }
  return outcome;
}

// The rules for one text; `textReads` false is for the few texts the text reading leaves
// to the document although the document reads them.
void ExpectBothReadingsAgree(std::string_view text, bool textReads = true) {
  const Outcome document = FromTheDocument(text);
  const Outcome fromText = FromTheText(text);
  const Outcome decoded = Decoded(text);
  if (document.read) {
    EXPECT_EQ(fromText.read, textReads) << text;
    if (fromText.read) {
      EXPECT_EQ(fromText.json, document.json) << text;
    }
    EXPECT_TRUE(decoded.read) << text << "\n" << decoded.error;
    EXPECT_EQ(decoded.json, document.json) << text;
  } else {
    EXPECT_FALSE(fromText.read) << "the text reading accepts what the document refuses: " << text
                                << "\n"
                                << document.error;
    EXPECT_FALSE(decoded.read) << text;
    EXPECT_EQ(decoded.error, document.error) << text;
  }
}

std::string Full() {
  Reply reply;
  reply.Id = "reward-0001";
  reply.Title = "Daily reward \"one\" \\ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  reply.Version = -9223372036854775807 - 1;
  reply.Big = 18446744073709551615ull;
  reply.Small = -128;
  reply.Port = 65535;
  reply.Score = 2.5e-308;
  reply.Ratio = 0.1f;
  reply.Ok = true;
  reply.Kind = ReplyKind::Daily;
  reply.Entries = {{"currency", "entry-1000", 0}, {std::nullopt, "", -5}};
  reply.Numbers = std::vector<std::int32_t>{1, -2147483647 - 1, 2147483647};
  reply.Best = std::make_shared<ReplyEntry>(ReplyEntry{"gem", "b", 1});
  reply.Spare = ReplyEntry{"", "s", 2};
  reply.Grid = {{}, {"a", ""}, {"\n\t\x01"}};
  reply.Blob = std::vector<std::uint8_t>{0x00, 0xFB, 0xFF};
  reply.Child = std::make_shared<Reply>();
  reply.Child->Title = "child";
  reply.Level = 9;
  return ToJson(reply);
}

TEST(JsonTextReading, RepliesThatReadGiveTheSameRecordBothWays) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"every member as the writer writes it", Full()},
      {"nothing", "{}"},
      {"members in reverse order, unknown ones between them",
       R"({"child":{"title":"c","extra":[1,{"x":[]}]},"numbers":[3],"zzz":{"a":{"b":[[],{}]}},)"
       R"("entries":[{"amount":4,"junk":null,"id":"i"}],"title":"t","id":null,"Id":"no"})"},
      {"white space everywhere and a byte order mark",
       "\xEF\xBB\xBF \t\r\n{ \"id\" : \"x\" ,\n\"entries\" :\t[ { \"id\" : \"e\" } , { } ] ,"
       " \"numbers\" : [ ] , \"ok\" : true }\n "},
      {"nulls for the absent and the empty",
       R"({"id":null,"title":null,"entries":null,"numbers":null,"best":null,"spare":null,)"
       R"("grid":null,"blob":null,"child":null})"},
      {"empty lists and texts",
       R"({"id":"","title":"","entries":[],"numbers":[],"grid":[[]],"blob":""})"},
      {"escapes in values",
       R"({"title":"\"\\\/\b\f\n\r\t\u0000\u00e9\u20AC\ud83d\ude00\uDBFF\uDFFF end"})"},
      {"escapes in names", R"({"t\u0069tle":"x","\u0069d":"y","entries":[{"\u0061mount":3}]})"},
      {"raw UTF-8 of every length",
       "{\"title\":\"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF"
       "\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"}"},
      {"the number edges",
       R"({"version":-9223372036854775808,"big":18446744073709551615,"small":-128,"port":0,)"
       R"("score":-0.0,"ratio":3.4028235e+38,"numbers":[-0,0,2147483647]})"},
      {"numbers that only doubles hold",
       R"({"score":18446744073709551616,"ratio":-9223372036854775809})"},
      {"exponents and fractions",
       R"({"score":1E+2,"ratio":-1.5e-3,"numbers":[1],"child":{"score":5e-324}})"},
      {"the largest double", R"({"score":1.7976931348623157e308})"},
      {"integers read as fractional members", R"({"score":-7,"ratio":16777217})"},
      {"the writer's texts for values numbers cannot hold",
       R"({"score":"-Infinity","ratio":"NaN","child":{"score":"Infinity"}})"},
      {"a float beyond the float range is an infinity", R"({"ratio":1e300})"},
      {"an enumeration value without a name", R"({"kind":-5})"},
      {"a member given twice keeps its last value",
       R"({"title":"a","entries":[{"id":"x"}],"title":"b","entries":[],"best":{"id":"1"},)"
       R"("best":{"amount":2}})"},
      {"records nested in records", R"({"child":{"child":{"child":{"title":"deep"}}}})"},
      {"a deep value of an unknown member",
       R"({"unknown":)" + std::string(3000, '[') + std::string(3000, ']') + R"(,"id":"after"})"},
      {"Base64", R"({"blob":"AAECAwQ="})"},
      // A member's name is first compared as the writer writes it, quoted with its colon;
      // whatever else stands there is read as a name.
      {"names not written as the writer writes them",
       "{\"id\" :\"a\",\n\"title\"\t:\"b\", \"version\":1,\"big\"\r\n:2}"},
      {"names the expected one starts or ends with",
       R"({"idx":"no","i":"no","id":"yes","titles":"no","title":"t","itle":"no","versio":3})"},
      {"the expected name in another case or escaped",
       R"({"Id":"no","\u0069d":"yes","TITLE":"no","titl\u0065":"t"})"},
      {"a value that looks like the next member's name",
       R"({"id":"\"title\":","title":"\"version\":5","version":6})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(FromTheDocument(c.text).read) << c.text << "\n" << FromTheDocument(c.text).error;
    ExpectBothReadingsAgree(c.text);
  }
}

// A string's bytes are passed over a word of eight at a time while none of them needs a
// look (a quote, a backslash, a control character, a byte of a multi-byte sequence):
// each such byte, and its plain neighbours, at every place in and across those words, in
// a name and in a value.
TEST(JsonTextReading, StringsReadTheSameWhereverTheirSpecialBytesFall) {
  const std::string specials[] = {"\\\"",
                                  "\\\\",
                                  "\\n",
                                  "\\u0041",
                                  "\x01",
                                  "\x1F",
                                  std::string(1, '\0'),
                                  "\xC3\xA9",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80",
                                  "\xFF",
                                  "\x80",
                                  "\xC3",
                                  " ",
                                  "!",
                                  "#",
                                  "[",
                                  "]",
                                  "\x7F",
                                  "\"",
                                  "\\"};
  for (const std::string& special : specials) {
    for (std::size_t before = 0; before <= 17; ++before) {
      const std::string text = std::string(before, 'a') + special + std::string(19 - before, 'b');
      SCOPED_TRACE(::testing::Message() << "special " << ::testing::PrintToString(special)
                                        << " after " << before << " bytes");
      ExpectBothReadingsAgree("{\"title\":\"" + text + "\",\"id\":\"z\"}");
      ExpectBothReadingsAgree("{\"" + text + "\":1,\"id\":\"z\"}");
    }
  }
}

// The document reads these too, but the text reading leaves them to it: a number that
// rounds to zero, a NUL byte (which ends the document's text), a member whose earlier
// value did not fit.
TEST(JsonTextReading, TheFewTextsLeftToTheDocumentStillRead) {
  const std::string texts[] = {
      R"({"score":1e-400})",
      std::string("{\"id\":\"x\"}\0trailing", 20),
      R"({"version":"not a number","version":5})",
  };
  for (const std::string& text : texts) ExpectBothReadingsAgree(text, /*textReads=*/false);
  EXPECT_EQ(FromJson<Reply>(R"({"version":"not a number","version":5})").Version, 5);
}

TEST(JsonTextReading, FailuresAreTheDocumentsWordForWord) {
  struct Case {
    std::string text;
    const char* error;  // a part of the message
  };
  const Case cases[] = {
      // malformed
      {"", "syntax error while parsing value"},
      {"   ", "syntax error while parsing value"},
      {"{", "syntax error while parsing object key"},
      {R"({"id":"x",})", "syntax error while parsing object key"},
      {R"({"numbers":[1,]})", "syntax error while parsing value"},
      {R"({"id" "x"})", "syntax error while parsing object separator"},
      {R"({"id":"x" "title":"y"})", "syntax error while parsing object"},
      {R"({1:2})", "syntax error while parsing object key"},
      {R"({'id':1})", "syntax error while parsing object key"},
      {R"({"version":01})", "syntax error while parsing object"},
      {R"({"version":1.})", "syntax error while parsing value"},
      {R"({"version":.5})", "syntax error while parsing value"},
      {R"({"version":+1})", "syntax error while parsing value"},
      {R"({"version":1e})", "syntax error while parsing value"},
      {R"({"version":-})", "syntax error while parsing value"},
      {R"({"ok":tru})", "syntax error while parsing value"},
      {R"({"ok":nul})", "syntax error while parsing value"},
      {R"({"ok":truex})", "syntax error while parsing object"},
      {R"({"title":"\x"})", "syntax error while parsing value"},
      {R"({"title":"\u12"})", "syntax error while parsing value"},
      {R"({"title":"\ud800"})", "syntax error while parsing value"},
      {R"({"title":"\udc00"})", "syntax error while parsing value"},
      {R"({"title":"\ud800\u0041"})", "syntax error while parsing value"},
      {"{\"title\":\"\xC0\x80\"}", "syntax error while parsing value"},
      {"{\"title\":\"\xED\xA0\x80\"}", "syntax error while parsing value"},
      {"{\"title\":\"\xF4\x90\x80\x80\"}", "syntax error while parsing value"},
      {"{\"title\":\"\xE2\x82\"}", "syntax error while parsing value"},
      {"{\"title\":\"a\x01\"}", "syntax error while parsing value"},
      {"{\"x\xFF\":1}", "syntax error while parsing object key"},
      {R"({"title":"open)", "syntax error while parsing value"},
      {"// c\n{}", "syntax error while parsing value"},
      {"{} {}", "syntax error while parsing value"},
      {"\xEF\xBB{}", "syntax error while parsing value"},
      {R"({"score":1e400})", "decode JSON: number overflow parsing '1e400'"},
      {R"({"unknown":-1e999})", "decode JSON: number overflow parsing '-1e999'"},
      {R"({"unknown":[1,{"a":2,}]})", "syntax error while parsing object key"},
      // a syntax error anywhere comes before a value that does not fit
      {R"({"version":"x","id":)", "syntax error while parsing value"},
      // mistyped
      {"[]", "decode JSON Reply: expected an object for Reply, found an array"},
      {"5", "decode JSON Reply: expected an object for Reply, found an integer"},
      {R"({"version":"5"})", "decode JSON Reply.Version: expected an integer, found a string"},
      {R"({"version":1.5})",
       "decode JSON Reply.Version: expected an integer, found a fractional number"},
      {R"({"version":null})", "decode JSON Reply.Version: expected an integer, found null"},
      {R"({"version":9223372036854775808})",
       "decode JSON Reply.Version: value 9223372036854775808 does not fit a signed 64-bit"},
      {R"({"big":-1})", "decode JSON Reply.Big: negative value -1 where an unsigned integer"},
      {R"({"big":18446744073709551616})",
       "decode JSON Reply.Big: expected an integer, found a fractional number"},
      {R"({"small":128})", "decode JSON Reply.Small: value 128 does not fit int8"},
      {R"({"port":65536})", "decode JSON Reply.Port: value 65536 does not fit uint16"},
      {R"({"ok":1})", "decode JSON Reply.Ok: expected a bool, found an integer"},
      {R"({"title":5})", "decode JSON Reply.Title: expected a string, found an integer"},
      {R"({"score":"1.5"})",
       "decode JSON Reply.Score: expected a number, found the string \"1.5\""},
      {R"({"score":true})", "decode JSON Reply.Score: expected a number, found a bool"},
      {R"({"entries":{}})", "decode JSON Reply.Entries: expected an array, found an object"},
      {R"({"entries":[{"amount":"x"}]})",
       "decode JSON Reply.Entries > ReplyEntry.Amount: expected an integer, found a string"},
      {R"({"best":[]})",
       "decode JSON Reply.Best > ReplyEntry: expected an object for ReplyEntry, found an array"},
      {R"({"grid":[["a",1]]})", "decode JSON Reply.Grid: expected a string, found an integer"},
      {R"({"blob":"AQI"})", "decode JSON Reply.Blob: Base64 decode"},
      {R"({"blob":7})", "decode JSON Reply.Blob: expected a Base64 string, found an integer"},
      {R"({"child":{"child":{"ok":"yes"}}})",
       "decode JSON Reply.Child > Reply.Child > Reply.Ok: expected a bool, found a string"},
      // of two members that do not fit, the first declared is named, wherever it stands
      {R"({"ok":"late","title":1})",
       "decode JSON Reply.Title: expected a string, found an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Outcome document = FromTheDocument(c.text);
    ASSERT_FALSE(document.read);
    EXPECT_NE(document.error.find(c.error), std::string::npos) << document.error;
    ExpectBothReadingsAgree(c.text);
  }
}

// Every prefix of a whole reply, and every byte of it replaced by a few that break or
// change it, judged both ways: the text reading never accepts a text the document
// refuses, and where both read they read the same.
TEST(JsonTextReading, TruncatedAndCorruptedRepliesAgreeWithTheDocument) {
  const std::string full = Full();
  for (std::size_t length = 0; length < full.size(); ++length) {
    const std::string_view prefix(full.data(), length);
    ASSERT_FALSE(FromTheText(prefix).read) << prefix;
    EXPECT_EQ(Decoded(prefix).error, FromTheDocument(prefix).error) << prefix;
  }
  const char replacements[] = {'"', '}', ']', ',',  ':', '1',    '-',
                               'e', '.', ' ', '\\', 'u', '\x01', '\xFF'};
  for (std::size_t at = 0; at < full.size(); ++at) {
    for (char replacement : replacements) {
      if (full[at] == replacement) continue;
      std::string corrupted = full;
      corrupted[at] = replacement;
      const Outcome document = FromTheDocument(corrupted);
      const Outcome fromText = FromTheText(corrupted);
      if (!document.read) {
        ASSERT_FALSE(fromText.read) << "accepted what the document refuses: " << corrupted;
      } else if (fromText.read) {
        ASSERT_EQ(fromText.json, document.json) << corrupted;
      }
    }
  }
}

TEST(JsonTextReading, RecordsNest500LevelsBothWays) {
  ExpectBothReadingsAgree(RecordsTest::NestedJson(500));
  ExpectBothReadingsAgree(RecordsTest::NestedJson(501));
  EXPECT_FALSE(FromTheDocument(RecordsTest::NestedJson(501)).read);
}

}  // namespace
}  // namespace RecordsTest
