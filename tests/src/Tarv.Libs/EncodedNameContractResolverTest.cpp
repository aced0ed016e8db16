#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Libs/EncodedNameContractResolver.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Libs::ResolverTestRecords {

// "YW10" is the Base64 of "amt"; "//9B" of the bytes FF FF 41 (not UTF-8).
struct Named {
  std::int64_t amount = 0;
  std::optional<std::string> label;
  std::int32_t blank = 0;
  std::int32_t emptyName = 0;
  std::int32_t broken = 0;
};
ENGINE_RECORD(Named, (amount, "YW10"), (label), (blank, "  "), (emptyName, ""), (broken, "//9B"));

struct BadName {
  std::int32_t good = 0;
  std::int32_t bad = 0;
};
ENGINE_RECORD(BadName, (good, "Z29vZA=="), (bad, "not*base64"));

struct HoldsBad {
  std::optional<BadName> inner;
};
ENGINE_RECORD(HoldsBad, (inner));

}  // namespace Tarv::Libs::ResolverTestRecords

namespace Tarv::Libs {
namespace {

using namespace ResolverTestRecords;

TEST(EncodedNameContractResolverTest, DeclaredNamesAreDecodedAndUsedBothWays) {
  EncodedNameContractResolver resolver;
  const auto& names = resolver.ContractOf<Named>();
  EXPECT_EQ(names.Name(0), "amt");
  EXPECT_EQ(names.Name(1), "label");      // no declared name: its own
  EXPECT_EQ(names.Name(2), "  ");         // white space only: taken as it stands
  EXPECT_EQ(names.Name(3), "emptyName");  // empty declared name: its own
  EXPECT_EQ(names.Name(4),
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "A");  // bad UTF-8 -> U+FFFD

  Named record;
  record.amount = 5;
  const std::string json = Engine::ToJson(record);
  EXPECT_NE(json.find("\"amt\":5"), std::string::npos) << json;
  EXPECT_EQ(json.find("YW10"), std::string::npos) << json;
  EXPECT_EQ(json.find("amount"), std::string::npos) << json;

  const auto read = Engine::FromJson<Named>(R"({"amt":7,"label":"x","  ":3,"emptyName":4})");
  EXPECT_EQ(read.amount, 7);
  EXPECT_EQ(read.label, "x");
  EXPECT_EQ(read.blank, 3);
  EXPECT_EQ(read.emptyName, 4);
  // The Base64 text and the member's own name are not names it answers to.
  EXPECT_EQ(Engine::FromJson<Named>(R"({"YW10":9,"amount":9})").amount, 0);
}

TEST(EncodedNameContractResolverTest, CreatePropertyKeepsTheMemberNameForBinding) {
  EncodedNameContractResolver resolver;
  struct Case {
    std::optional<std::string_view> declared;
    std::string jsonName;
  };
  for (const Case& c : {Case{std::nullopt, "value"}, Case{"", "value"}, Case{" \t", " \t"},
                        Case{"a2V5NTgz", "key583"}, Case{"w6k=", "\xC3\xA9"}}) {
    const auto property = resolver.CreateProperty("value", c.declared);
    EXPECT_EQ(property.MemberName, "value");
    EXPECT_EQ(property.JsonName, c.jsonName);
  }
  EXPECT_THROW(resolver.CreateProperty("value", "%%%"), Engine::FormatError);
}

TEST(EncodedNameContractResolverTest, ARecordWithAnInvalidNameFailsOnEveryUse) {
  EncodedNameContractResolver writer;
  EncodedNameContractResolver reader;
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_THROW(writer.ContractOf<BadName>(), Engine::FormatError);
    EXPECT_THROW(reader.ContractOf<BadName>(), Engine::FormatError);
    EXPECT_THROW(Engine::ToJson(BadName{}), Engine::FormatError);
    EXPECT_THROW(Engine::FromJson<BadName>(R"({"good":1})"), Engine::FormatError);
    // A record that holds one fails with it.
    HoldsBad holder;
    holder.inner = BadName{};
    EXPECT_THROW(Engine::ToJson(holder), Engine::FormatError);
  }
  try {
    Engine::ToJson(BadName{});
  } catch (const Engine::FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("bad"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace Tarv::Libs
