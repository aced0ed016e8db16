#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/records/WireRecords.h"

namespace RecordsTest {

enum class EntryKind : std::int32_t { None = 0, Gold = 2, Gem = 7 };

struct Entry {
  std::string Name;
  std::int32_t Count = 0;
};
ENGINE_RECORD(Entry, (Name, "bmFtZQ=="), (Count, "Y291bnQ="));

// A backend body: every member but Level has a declared (Base64) JSON name.
struct Account {
  std::uint64_t Id = 0;
  std::optional<std::string> Token;
  std::int64_t Balance = 0;
  std::int32_t Level = 7;
  float Ratio = 0;
  double Score = 0;
  bool Active = false;
  std::optional<std::vector<std::uint8_t>> Avatar;
  std::vector<std::string> Tags;
  std::vector<Entry> Entries;
  std::shared_ptr<Entry> Best;
  EntryKind Kind = EntryKind::None;
};
ENGINE_RECORD(Account, (Id, "aWQ="), (Token, "dG9rZW4="), (Balance, "YmFsYW5jZQ=="), (Level),
              (Ratio, "cmF0aW8="), (Score, "c2NvcmU="), (Active, "YWN0aXZl"), (Avatar, "YXZhdGFy"),
              (Tags, "dGFncw=="), (Entries, "ZW50cmllcw=="), (Best, "YmVzdA=="),
              (Kind, "a2luZA=="));

// The rules for declared names, one member each.
struct OddNames {
  int Plain = 0;       // "apple"
  int Spaces = 0;      // white space only: taken as it stands
  int Undeclared = 0;  // no name: its own
  int Empty = 0;       // empty name: its own
  int BadUtf8 = 0;     // 61 FF 62: "a", U+FFFD, "b"
  int Quoted = 0;      // say "hi"\ (escaped on the wire)
  int Accented = 0;    // größe
};
ENGINE_RECORD(OddNames, (Plain, "YXBwbGU="), (Spaces, "  "), (Undeclared), (Empty, ""),
              (BadUtf8, "Yf9i"), (Quoted, "c2F5ICJoaSJc"), (Accented, "Z3LDtsOfZQ=="));

struct BadName {
  int Fine = 0;
  int Broken = 0;
};
ENGINE_RECORD(BadName, (Fine, "b2s="), (Broken, "bm90IGJhc2U2NC!!"));

struct SameName {
  int A = 0;
  int B = 0;
};
ENGINE_RECORD(SameName, (A, "eA=="), (B, "eA=="));

struct JsonNest {
  std::shared_ptr<JsonNest> Child;
};
ENGINE_RECORD(JsonNest, (Child, "Y2hpbGQ="));

struct Wide {
  std::int64_t I64 = 0;
  std::uint64_t U64 = 0;
  std::int32_t I32 = 0;
  std::uint32_t U32 = 0;
  std::int16_t I16 = 0;
  std::uint8_t U8 = 0;
};
ENGINE_RECORD(Wide, (I64), (U64), (I32), (U32), (I16), (U8));

struct Floats {
  float F = 0;
  double D = 0;
};
ENGINE_RECORD(Floats, (F), (D));

namespace {

using Engine::FromJson;
using Engine::SerializationError;
using Engine::ToJson;

Account FullAccount() {
  Account a;
  a.Id = 18446744073709551615ull;
  a.Token = "t\"ok\\en\n";
  a.Balance = -9223372036854775807 - 1;
  a.Level = 42;
  a.Ratio = 0.1f;
  a.Score = 2.5e-300;
  a.Active = true;
  a.Avatar = std::vector<std::uint8_t>{0x00, 0xFB, 0xFF};
  a.Tags = {"a", "", "\xC3\xA9"};
  a.Entries = {{"gold", 3}, {"", -1}};
  a.Best = std::make_shared<Entry>(Entry{"gem", 1});
  a.Kind = EntryKind::Gem;
  return a;
}

TEST(RecordJson, WritesEveryMemberUnderItsDeclaredNameInOrderWithNullsAndDefaults) {
  EXPECT_EQ(ToJson(Account{}),
            R"({"id":0,"token":null,"balance":0,"Level":7,"ratio":0.0,"score":0.0,)"
            R"("active":false,"avatar":null,"tags":[],"entries":[],"best":null,"kind":0})");
  EXPECT_EQ(ToJson(FullAccount()),
            R"({"id":18446744073709551615,"token":"t\"ok\\en\n",)"
            R"("balance":-9223372036854775808,"Level":42,"ratio":0.1,"score":2.5e-300,)"
            R"("active":true,"avatar":"APv/","tags":["a","","é"],)"
            R"("entries":[{"name":"gold","count":3},{"name":"","count":-1}],)"
            R"("best":{"name":"gem","count":1},"kind":7})");
}

TEST(RecordJson, ReadsBackWhatItWrites) {
  EXPECT_EQ(FromJson<Account>(ToJson(FullAccount())), FullAccount());
  EXPECT_EQ(FromJson<Account>(ToJson(Account{})), Account{});
}

TEST(RecordJson, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
  Account read = FromJson<Account>(
      R"({"extra":{"deep":[1,{"x":null}],"id":5},"id":9,"more":[[],[{}]],"Id":1,"aWQ=":2})");
  Account expected;
  expected.Id = 9;
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.Level, 7);  // its member initialiser, not zero
  EXPECT_EQ(FromJson<Account>("{}"), Account{});
}

TEST(RecordJson, NullsReadAsAbsentOrEmpty) {
  Account read =
      FromJson<Account>(R"({"token":null,"avatar":null,"tags":null,"entries":null,"best":null})");
  EXPECT_EQ(read, Account{});
  EXPECT_EQ(FromJson<Entry>(R"({"name":null})").Name, "");
  EXPECT_EQ(FromJson<std::shared_ptr<Entry>>("null"), nullptr);
  // A number cannot be null.
  EXPECT_THROW(FromJson<Account>(R"({"balance":null})"), SerializationError);
}

TEST(RecordJson, AMemberGivenTwiceKeepsItsLastValue) {
  EXPECT_EQ(FromJson<Entry>(R"({"name":"a","count":1,"name":"b"})").Name, "b");
}

TEST(RecordJson, SixtyFourBitBoundariesAreExact) {
  Wide edges{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(),
             std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max(),
             std::numeric_limits<std::int16_t>::min(), 255};
  std::string text = ToJson(edges);
  EXPECT_EQ(text, R"({"I64":-9223372036854775808,"U64":18446744073709551615,)"
                  R"("I32":-2147483648,"U32":4294967295,"I16":-32768,"U8":255})");
  EXPECT_EQ(FromJson<Wide>(text), edges);
  EXPECT_EQ(FromJson<Wide>(R"({"I64":9223372036854775807})").I64,
            std::numeric_limits<std::int64_t>::max());

  struct Case {
    const char* json;
    const char* message;
  };
  const Case rejected[] = {
      {R"({"I64":9223372036854775808})",
       "decode JSON Wide.I64: value 9223372036854775808 does not fit a signed 64-bit integer"},
      {R"({"U64":18446744073709551616})",
       "decode JSON Wide.U64: expected an integer, found a fractional number"},
      {R"({"U64":-1})", "decode JSON Wide.U64: negative value -1 where an unsigned integer"},
      {R"({"I32":2147483648})", "decode JSON Wide.I32: value 2147483648 does not fit int32"},
      {R"({"U32":4294967296})", "decode JSON Wide.U32: value 4294967296 does not fit uint32"},
      {R"({"I16":-32769})", "decode JSON Wide.I16: value -32769 does not fit int16"},
      {R"({"U8":256})", "decode JSON Wide.U8: value 256 does not fit uint8"},
      {R"({"I32":1.5})", "decode JSON Wide.I32: expected an integer, found a fractional number"},
      {R"({"I32":"5"})", "decode JSON Wide.I32: expected an integer, found a string"},
  };
  for (const Case& c : rejected) {
    try {
      FromJson<Wide>(c.json);
      ADD_FAILURE() << c.json << " accepted";
    } catch (const SerializationError& error) {
      EXPECT_EQ(std::string(error.what()).substr(0, std::string(c.message).size()), c.message)
          << error.what();
    }
  }
}

TEST(RecordJson, FloatsAreWrittenShortestAndReadBackToTheSameBits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case floats[] = {
      {0.1f, "0.1"},
      {1.0f, "1.0"},
      {-0.0f, "-0.0"},
      {16777216.0f, "16777216.0"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {1.17549435e-38f, "1.1754944e-38"},
      {std::numeric_limits<float>::infinity(), "\"Infinity\""},
      {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
      {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
  };
  for (const Case& c : floats) {
    std::string text = ToJson(Floats{c.value, 0});
    EXPECT_EQ(text, std::string(R"({"F":)") + c.text + R"(,"D":0.0})");
    float back = FromJson<Floats>(text).F;
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value)) << text;
    }
  }
  const double doubles[] = {0.1,
                            1.0 / 3.0,
                            1e300,
                            -2.5e-308,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            9007199254740993.0,
                            123456789012345680.0};
  for (double value : doubles) {
    std::string text = ToJson(Floats{0, value});
    EXPECT_EQ(std::bit_cast<std::uint64_t>(FromJson<Floats>(text).D),
              std::bit_cast<std::uint64_t>(value))
        << text;
  }
  EXPECT_EQ(ToJson(Floats{0, 0.1}), R"({"F":0.0,"D":0.1})");
  // Integers and the texts of the non-finite values read as numbers too.
  Floats read = FromJson<Floats>(R"({"F":3,"D":"-Infinity"})");
  EXPECT_EQ(read.F, 3.0f);
  EXPECT_EQ(read.D, -std::numeric_limits<double>::infinity());
  EXPECT_THROW(FromJson<Floats>(R"({"D":"1.5"})"), SerializationError);
  EXPECT_TRUE(std::isinf(FromJson<Floats>(R"({"F":1e300})").F));
}

TEST(RecordJson, TextsAreEscapedAndAlwaysValidUtf8) {
  Entry entry{std::string("q\"b\\s/\x01\x1F\x7F\t\r\n\b\f ok \xE2\x82\xAC") + '\0' + "end", 0};
  std::string text = ToJson(entry);
  EXPECT_EQ(text,
            "{\"name\":\"q\\\"b\\\\s/\\u0001\\u001f\x7F\\t\\r\\n\\b\\f ok \xE2\x82\xAC"
            "\\u0000end\",\"count\":0}");
  EXPECT_EQ(FromJson<Entry>(text), entry);
  // Bytes that are not UTF-8 are written as U+FFFD.
  EXPECT_EQ(ToJson(Entry{"a\xFF"
                         "b\xC3",
                         0}),
            "{\"name\":\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\","
            "\"count\":0}");
  // Escapes and surrogate pairs on input.
  EXPECT_EQ(FromJson<Entry>(R"({"name":"\u00e9\ud83d\ude00\/"})").Name,
            "\xC3\xA9\xF0\x9F\x98\x80/");
}

TEST(RecordJson, ByteArraysAreBase64Texts) {
  Account a;
  a.Avatar = std::vector<std::uint8_t>{};
  EXPECT_NE(ToJson(a).find(R"("avatar":"")"), std::string::npos);
  EXPECT_EQ(FromJson<Account>(R"({"avatar":""})").Avatar, std::vector<std::uint8_t>{});
  EXPECT_EQ(FromJson<Account>(R"({"avatar":"AQID"})").Avatar, (std::vector<std::uint8_t>{1, 2, 3}));
  try {
    FromJson<Account>(R"({"avatar":"AQI"})");
    ADD_FAILURE() << "bad Base64 accepted";
  } catch (const SerializationError& error) {
    EXPECT_NE(std::string(error.what()).find("decode JSON Account.Avatar: Base64 decode"),
              std::string::npos)
        << error.what();
  }
}

TEST(RecordJson, MalformedTextIsASerializationError) {
  const char* texts[] = {"",
                         "{",
                         R"({"id":})",
                         R"({"id":1}x)",
                         R"({"id":1} {})",
                         "// c\n{}",
                         R"({'id':1})",
                         R"({"id":01})",
                         "{\"token\":\"\xFF\"}",
                         "[]",
                         "5",
                         R"({"entries":{}})",
                         R"({"active":1})",
                         R"({"best":[]})",
                         R"({"score":1e400})",
                         R"({"id":-1e999})"};
  for (const char* text : texts) {
    EXPECT_THROW(FromJson<Account>(text), SerializationError) << text;
  }
}

TEST(RecordJson, ErrorsNameThePathToTheMember) {
  try {
    FromJson<Account>(R"({"entries":[{"name":"a"},{"name":5}]})");
    ADD_FAILURE() << "accepted";
  } catch (const SerializationError& error) {
    EXPECT_STREQ(error.what(),
                 "decode JSON Account.Entries > Entry.Name: expected a string, found an integer");
  }
  try {
    FromJson<Account>("{\"id\":");
    ADD_FAILURE() << "accepted";
  } catch (const SerializationError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("decode JSON: parse error", 0), 0u) << error.what();
  }
}

TEST(RecordJson, RecordsNest500LevelsDeepAndNoDeeper) {
  JsonNest top = FromJson<JsonNest>(RecordsTest::NestedJson(500));
  int levels = 1;
  for (const JsonNest* n = &top; n->Child; n = n->Child.get()) ++levels;
  EXPECT_EQ(levels, 500);
  EXPECT_THROW(FromJson<JsonNest>(RecordsTest::NestedJson(501)), SerializationError);
  // Deep values of unknown members are never walked.
  std::string deepUnknown = R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
  EXPECT_NO_THROW(FromJson<JsonNest>(deepUnknown));
}

TEST(RecordJson, DeclaredNamesAreDecodedFromBase64ByTheRules) {
  std::string text = ToJson(OddNames{1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(text,
            "{\"apple\":1,\"  \":2,\"Undeclared\":3,\"Empty\":4,\"a\xEF\xBF\xBD"
            "b\":5,"
            "\"say \\\"hi\\\"\\\\\":6,\"gr\xC3\xB6\xC3\x9F"
            "e\":7}");
  EXPECT_EQ(FromJson<OddNames>(text), (OddNames{1, 2, 3, 4, 5, 6, 7}));
  // The Base64 text itself is never a name on the wire.
  EXPECT_EQ(FromJson<OddNames>(R"({"YXBwbGU=":1})").Plain, 0);
}

TEST(RecordJson, ARecordWithAnInvalidDeclaredNameFailsOnEveryUse) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      ToJson(BadName{});
      ADD_FAILURE() << "written";
    } catch (const Engine::FormatError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("JSON names of BadName: member Broken: Base64", 0),
                0u)
          << error.what();
    }
    EXPECT_THROW(FromJson<BadName>("{}"), Engine::FormatError);
    EXPECT_THROW(FromJson<std::vector<BadName>>(R"([{}])"), Engine::FormatError);
  }
  // Nothing else about the type depends on the names.
  EXPECT_EQ(Engine::DebugString(BadName{}), "BadName{Fine: 0, Broken: 0}");
  EXPECT_THROW(ToJson(SameName{}), Engine::FormatError);
}

TEST(RecordJson, AnyMemberTypeReadsAndWritesAtTheTopLevel) {
  EXPECT_EQ(ToJson(std::vector<std::int64_t>{1, -2}), "[1,-2]");
  EXPECT_EQ(FromJson<std::vector<std::int64_t>>("[1,-2]"), (std::vector<std::int64_t>{1, -2}));
  EXPECT_EQ(ToJson(std::optional<std::string>{}), "null");
  EXPECT_EQ(FromJson<std::string>(R"("x")"), "x");
}

}  // namespace
}  // namespace RecordsTest
