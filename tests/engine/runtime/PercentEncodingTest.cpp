#include <gtest/gtest.h>

#include "engine/runtime/PercentEncoding.h"

namespace {

using Engine::PercentEncoding;

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"a+b=c&d/e?f#g", "a%2Bb%3Dc%26d%2Fe%3Ff%23g"},
      {"!*'();:@$,[]%", "%21%2A%27%28%29%3B%3A%40%24%2C%5B%5D%25"},
      {"\xC3\xA9", "%C3%A9"},                // é as its UTF-8 bytes, upper-case digits
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // a character outside the BMP
      {"tok/en+==", "tok%2Fen%2B%3D%3D"},    // a Base64 token in a query
  };
  for (const auto& c : cases) EXPECT_EQ(PercentEncoding::Encode(c.text), c.encoded) << c.text;
  EXPECT_EQ(PercentEncoding::Encode(std::string_view("\0", 1)), "%00");
}

}  // namespace
