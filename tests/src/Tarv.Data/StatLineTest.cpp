#include <gtest/gtest.h>

#include <cmath>

#include "Tarv.Data/StatLine.h"

namespace Tarv::Data {
namespace {

TEST(StatLineTest, LettersSelectFieldsAndEverythingElseIsSkipped) {
  StatLine expected;
  expected.A = 5.0f;
  expected.D = 3;
  EXPECT_EQ(StatLine::Parse("A:5,d:3,x:1"), expected);

  const StatLine all = StatLine::Parse("a:1,b:2,c:3,d:4,e:5,m:6,n:7,p:8,r:9,s:10,t:11");
  EXPECT_EQ(all.A, 1.0f);
  EXPECT_EQ(all.B, 2.0f);
  EXPECT_EQ(all.C, 3.0f);
  EXPECT_EQ(all.D, 4);
  EXPECT_EQ(all.E, 5.0f);
  EXPECT_EQ(all.M, 6.0f);
  EXPECT_EQ(all.N, 7.0f);
  EXPECT_EQ(all.P, 8.0f);
  EXPECT_EQ(all.R, 9.0f);
  EXPECT_EQ(all.S, 10.0f);
  EXPECT_EQ(all.T, 11.0f);
}

TEST(StatLineTest, MalformedPiecesAndNumbersNeverFail) {
  struct Case {
    const char* text;
    float a;
    float b;
    float t;
    std::int32_t d;
  };
  for (const Case& c : {Case{"A:5,A:bad", 0, 0, 0, 0},  // a bad later piece zeroes
                        Case{"A:", 0, 0, 0, 0},         // two characters: skipped
                        Case{" B : 2", 0, 0, 0, 0},     // second character a blank
                        Case{"T:1e2", 0, 0, 100, 0}, Case{"  A:  -2.5 ,B:+3", -2.5f, 3, 0, 0},
                        Case{"D:1.5", 0, 0, 0, 0},  // D takes integers only
                        Case{"D:99999999999", 0, 0, 0, 0}, Case{"A:1,,B:2,", 1, 2, 0, 0},
                        Case{"\xC3\xA9:5,A:7", 7, 0, 0, 0}, Case{"A5,A;5,:5", 0, 0, 0, 0},
                        Case{"A:NaN", NAN, 0, 0, 0}}) {
    const StatLine line = StatLine::Parse(c.text);
    if (std::isnan(c.a)) {
      EXPECT_TRUE(std::isnan(line.A)) << c.text;
    } else {
      EXPECT_EQ(line.A, c.a) << c.text;
    }
    EXPECT_EQ(line.B, c.b) << c.text;
    EXPECT_EQ(line.T, c.t) << c.text;
    EXPECT_EQ(line.D, c.d) << c.text;
  }
  EXPECT_EQ(StatLine::Parse(std::nullopt), StatLine{});
  EXPECT_EQ(StatLine::Parse(""), StatLine{});
}

}  // namespace
}  // namespace Tarv::Data
