#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"

namespace {

using Engine::Guid;

bool IsLowerHexOrHyphenAt(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(Guid, NewGuidIsVersion4InLowerCaseDForm) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string text = Guid::NewGuid().ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_TRUE(IsLowerHexOrHyphenAt(text)) << text;
    EXPECT_EQ(text[14], '4') << text;                                          // version
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;  // variant
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, EmptyIsAllZerosAndDefault) {
  EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(Guid(), Guid::Empty);
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_FALSE(Guid::NewGuid().IsEmpty());
}

TEST(Guid, ParseReadsEitherCaseAndPrintsLowerCase) {
  Guid guid = Guid::Parse(" 0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0\n");
  EXPECT_EQ(guid.ToString(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  // White space around it is the Unicode set (here U+3000 and U+00A0).
  EXPECT_EQ(Guid::Parse("\xE3\x80\x80"
                        "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\xC2\xA0"),
            guid);
  EXPECT_EQ(guid.ToBytes()[0], 0x0F);
  EXPECT_EQ(guid.ToBytes()[15], 0xF0);
  Guid fresh = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(fresh.ToString()), fresh);
}

TEST(Guid, ParseRejectsAnythingButTheDForm) {
  const char* bad[] = {
      "",
      "0f1e2d3c4b5a697887 96a5b4c3d2e1f0",
      "0f1e2d3c4b5a69788796a5b4c3d2e1f0",        // N form
      "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}",  // B form
      "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f",     // short
      "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f00",   // long
      "0f1e2d3c-4b5a-6978-8796_a5b4c3d2e1f0",    // wrong separator
      "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg",    // not hex
      "0f1e2d3-c4b5a-6978-8796-a5b4c3d2e1f0",    // hyphen misplaced
  };
  for (const char* text : bad) {
    EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
    EXPECT_THROW(Guid::Parse(text), Engine::FormatError) << text;
  }
}

}  // namespace
