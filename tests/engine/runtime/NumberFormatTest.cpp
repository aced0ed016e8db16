#include "engine/runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/runtime/Errors.h"

namespace {

using Engine::NumberFormat;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Int64Case {
  std::int64_t value;
  const char* format;
  const char* expected;
};

TEST(NumberFormat, IntegerStandardFormatsMatchTheInvariantCulture) {
  const Int64Case cases[] = {
      {0, "", "0"},
      {-42, "", "-42"},
      {-42, "G", "-42"},
      {INT64_MIN, "", "-9223372036854775808"},
      {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
      {1234567, "N0", "1,234,567"},
      {-1234567, "N0", "-1,234,567"},
      {999, "N0", "999"},
      {1000, "n0", "1,000"},
      {1234, "N", "1,234.00"},
      {1234, "F1", "1234.0"},
      {42, "D5", "00042"},
      {-42, "D5", "-00042"},
      {42, "D", "42"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {12345, "E2", "1.23E+004"},
      {12355, "E2", "1.24E+004"},  // integer digits round half away from zero
      {1225, "e2", "1.23e+003"},
      {0, "E", "0.000000E+000"},
      {12345, "G3", "1.23E+04"},
      {12355, "G3", "1.24E+04"},
      {123, "G5", "123"},
      {1, "P", "100.00 %"},
      {-5, "P0", "-500 %"},
      {1234, "C",
       "\xC2\xA4"
       "1,234.00"},
      {-1234, "C0",
       "(\xC2\xA4"
       "1,234)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
  }
}

TEST(NumberFormat, Int32AndUInt64KeepTheirWidths) {
  EXPECT_EQ(NumberFormat::ToString(std::int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(NumberFormat::ToString(std::int32_t{INT32_MIN}, ""), "-2147483648");
  EXPECT_EQ(NumberFormat::ToString(std::int32_t{INT32_MIN}, "x"), "80000000");
  EXPECT_EQ(NumberFormat::ToString(std::uint64_t{UINT64_MAX}, ""), "18446744073709551615");
  EXPECT_EQ(NumberFormat::ToString(std::uint64_t{UINT64_MAX}, "N0"), "18,446,744,073,709,551,615");
  EXPECT_EQ(NumberFormat::ToString(std::uint64_t{UINT64_MAX}, "X"), "FFFFFFFFFFFFFFFF");
}

struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// Standard formats work on the exact binary value, correctly rounded; a value exactly
// halfway rounds to the even digit, as .NET Core 3.0+ does.
TEST(NumberFormat, DoubleStandardFormatsRoundTheExactValue) {
  const DoubleCase cases[] = {
      {1.005, "N2", "1.00"},  // 1.00499999999999989...
      {2.5, "N0", "2"},
      {3.5, "N0", "4"},
      {0.5, "F0", "0"},
      {1.5, "F0", "2"},
      {-0.125, "N2", "-0.12"},
      {0.375, "N2", "0.38"},
      {-1234.5, "N0", "-1,234"},
      {-1235.5, "N0", "-1,236"},
      {1234567.891, "N2", "1,234,567.89"},
      {-1234.5678, "N2", "-1,234.57"},
      {2468.0, "N", "2,468.00"},
      {0.045, "N2", "0.04"},  // 0.04499999999999999833...
      {0.0046, "F2", "0.00"},
      {0.005, "F2", "0.01"},  // 0.005000000000000000104...
      {1e23, "F0", "99999999999999991611392"},
      {1e16, "N0", "10,000,000,000,000,000"},
      {-0.001, "N2", "-0.00"},  // a negative that rounds to zero keeps its sign
      {-0.0, "F2", "-0.00"},
      {0.123, "P1", "12.3 %"},
      {0.5, "P0", "50 %"},
      {-0.1234, "P1", "-12.3 %"},
      {0.12345, "P2", "12.35 %"},
      {1234.5, "E2", "1.23E+003"},
      {1235.0, "E2", "1.24E+003"},
      {1225.0, "E2", "1.22E+003"},
      {123.456, "e2", "1.23e+002"},
      {0.0, "E2", "0.00E+000"},
      {1234.5, "G4", "1234"},
      {100.0, "G2", "1E+02"},
      {0.1, "G17", "0.10000000000000001"},
      {12.345, "C",
       "\xC2\xA4"
       "12.35"},
      {-12.345, "C",
       "(\xC2\xA4"
       "12.35)"},
      {1.5, "R", "1.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
  }
}

// G and R without precision give the shortest text that reads back as the same
// double; exponents start past 17 digits (9 for float) or below 1E-04.
TEST(NumberFormat, DefaultDoubleTextIsShortestRoundTrip) {
  const DoubleCase cases[] = {
      {0.0, "", "0"},
      {-0.0, "", "-0"},
      {0.1, "", "0.1"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1.0 / 3.0, "G", "0.3333333333333333"},
      {-4567.89101, "G", "-4567.89101"},
      {-60.0, "", "-60"},
      {1e15, "", "1000000000000000"},
      {1e17, "", "1E+17"},
      {123456789012345680.0, "", "1.2345678901234568E+17"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1.5e-10, "g", "1.5e-10"},
      {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "", "5E-324"},
      {kNaN, "N2", "NaN"},
      {kInf, "X", "Infinity"},  // non-finite values ignore even a bad format
      {-kInf, "0.00", "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
  }
}

TEST(NumberFormat, FloatUsesItsOwnShortestDigits) {
  EXPECT_EQ(NumberFormat::ToString(0.1f), "0.1");
  EXPECT_EQ(NumberFormat::ToString(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(NumberFormat::ToString(16777216.0f), "16777216");
  EXPECT_EQ(NumberFormat::ToString(1e9f), "1E+09");
  EXPECT_EQ(NumberFormat::ToString(0.1f, "F20"), "0.10000000149011611938");
  EXPECT_EQ(NumberFormat::ToString(2.5f, "N0"), "2");
  // Custom formats start from 7 significant digits for float.
  EXPECT_EQ(NumberFormat::ToString(0.1f, "0.000000000"), "0.100000000");
}

struct CustomCase {
  double value;
  const char* format;
  const char* expected;
};

// Custom formats start from 15 significant digits and round those half away from
// zero, so they differ from the standard formats on the same values.
TEST(NumberFormat, CustomFormatsOfDoubles) {
  const CustomCase cases[] = {
      {1.005, "0.00", "1.01"},
      {0.125, "0.00", "0.13"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0.0, "#,##0.00", "0.00"},
      {0.5, "#.##", ".5"},
      {0.5, "0.00##", "0.50"},
      {0.45678, "0.00", "0.46"},
      {1.2, "#.##", "1.2"},
      {123.0, "00000", "00123"},
      {12345.0, "00", "12345"},
      {0.6, "#", "1"},
      {0.4, "#", ""},
      {-0.4, "#", ""},
      {0.1234, "0.0%", "12.3%"},
      {0.086, "#0.##%", "8.6%"},
      {0.1234, "0.0\xE2\x80\xB0", "123.4\xE2\x80\xB0"},
      {1234.5, "0.00E+00", "1.23E+03"},
      {86000.0, "0.###E+0", "8.6E+4"},
      {86000.0, "0.###E+000", "8.6E+004"},
      {86000.0, "0.###E-000", "8.6E004"},
      {0.00012345, "0.###E0", "1.235E-4"},
      {1e23, "0", "100000000000000000000000"},
      {1234.5, "#,##0.0 'gold'", "1,234.5 gold"},
      {-0.001, "0.00", "-0.00"},
      {-0.001, "+0.00;-0.00", "+0.00"},
      {-0.0, "+0.00;-0.00", "+0.00"},
      {1.5, "+0.00;-0.00", "+1.50"},
      {-1.5, "+0.00;-0.00", "-1.50"},
      {-0.001, "0.00;minus 0.00", "0.00"},
      {-0.001, "+0.00;-0.00;zero", "zero"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
  }
}

TEST(NumberFormat, CustomFormatsOfIntegers) {
  const Int64Case cases[] = {
      {5, "000", "005"},
      {-5, "000", "-005"},
      {1234, "#,#", "1,234"},
      {1234567890, "#,#", "1,234,567,890"},
      {1234567, "#,##0,", "1,235"},  // a comma before the point divides by 1000
      {1234567890, "#,##0,,", "1,235"},
      {1500, "0,", "2"},  // half away from zero
      {2500, "0,", "3"},
      {1234, "0000.00", "1234.00"},
      {123, "#.00", "123.00"},
      {12, "'Lvl' 0", "Lvl 12"},
      {12, "\\#0", "#12"},
      {12, "\"x\"0", "x12"},
      {123456, "[##-##-##]", "[12-34-56]"},
      {1234567890, "(###) ###-####", "(123) 456-7890"},
      {5, "0;(0);zero", "5"},
      {-5, "0;(0);zero", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-5, "0;", "-5"},  // an empty negative section falls back to the first
      {5, "0%", "500%"},
      {7, "a;b", "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
  }
}

TEST(NumberFormat, BadStandardFormatsAreFormatErrors) {
  EXPECT_THROW(NumberFormat::ToString(std::int64_t{1}, "R"), Engine::FormatError);
  EXPECT_THROW(NumberFormat::ToString(std::int64_t{1}, "Z"), Engine::FormatError);
  EXPECT_THROW(NumberFormat::ToString(1.0, "X"), Engine::FormatError);
  EXPECT_THROW(NumberFormat::ToString(1.0, "D2"), Engine::FormatError);
  EXPECT_THROW(NumberFormat::ToString(1.0, "N100"), Engine::FormatError);
  EXPECT_EQ(NumberFormat::ToString(1.0, "N99").size(), 101u);

  std::string out = "kept";
  EXPECT_THROW(NumberFormat::AppendTo(out, 1.0, "Q"), Engine::FormatError);
  EXPECT_EQ(out, "kept");
}

struct IntParseCase {
  const char* text;
  std::int64_t expected;
};

TEST(NumberFormat, ParseInt32AcceptsWhiteSpaceAndSign) {
  const IntParseCase cases[] = {
      {"42", 42},
      {" -42 ", -42},
      {"+7", 7},
      {"\t12\r\n", 12},
      {"007", 7},
      {"-0", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ParseInt32(c.text), c.expected) << c.text;
    EXPECT_EQ(NumberFormat::TryParseInt32(c.text), c.expected) << c.text;
  }
}

TEST(NumberFormat, ParseIntegerRejectsMalformedAndOutOfRangeText) {
  for (const char* text : {"", " ", "+", "-", "1 2", "12a", "1,000", "1.0", "0x10", "--1",
                           "\xD9\xA3", "99999999999999999999x"}) {
    EXPECT_THROW(NumberFormat::ParseInt32(text), Engine::FormatError) << text;
    EXPECT_THROW(NumberFormat::ParseInt64(text), Engine::FormatError) << text;
    EXPECT_FALSE(NumberFormat::TryParseInt32(text).has_value()) << text;
  }
  for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
    EXPECT_THROW(NumberFormat::ParseInt32(text), Engine::ArgumentOutOfRangeError) << text;
    EXPECT_FALSE(NumberFormat::TryParseInt32(text).has_value()) << text;
  }
  EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(NumberFormat::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(NumberFormat::ParseInt64("9223372036854775808"), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(NumberFormat::ParseInt64("-9223372036854775809"), Engine::ArgumentOutOfRangeError);
}

struct DoubleParseCase {
  const char* text;
  double expected;
};

TEST(NumberFormat, ParseDoubleReadsTheInvariantFloatStyle) {
  const DoubleParseCase cases[] = {
      {"1.5", 1.5},
      {" -1,234.5 ", -1234.5},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"0.1", 0.1},
      {"9007199254740997.0", 9007199254740996.0},  // halfway: to even
      {"Infinity", kInf},
      {"-infinity", -kInf},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e99999999999999999999", kInf},
      {"1e-400", 0.0},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::ParseDouble(c.text), c.expected) << c.text;
  }
  EXPECT_TRUE(std::isnan(NumberFormat::ParseDouble("NaN")));
  EXPECT_TRUE(std::signbit(NumberFormat::ParseDouble("-1e-400")));
  for (const char* text :
       {"", "1e", "e5", ",5", "1.2.3", "abc", "1 000", "--1", ".", "1e+", "0x10", "Infinityx"}) {
    EXPECT_THROW(NumberFormat::ParseDouble(text), Engine::FormatError) << text;
    EXPECT_FALSE(NumberFormat::TryParseDouble(text).has_value()) << text;
  }
}

TEST(NumberFormat, ParseFloatRoundsToFloatDirectly) {
  EXPECT_EQ(NumberFormat::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(NumberFormat::ParseFloat("16777217"), 16777216.0f);
  EXPECT_EQ(NumberFormat::ParseFloat("3.4e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NumberFormat::ParseFloat("1.00000005960464477539062500001"),
            1.00000011920928955078125f);
  EXPECT_THROW(NumberFormat::ParseFloat("x"), Engine::FormatError);
}

TEST(NumberFormat, RoundTripFormatReadsBackTheSameBits) {
  const double doubles[] = {0.1,     1.0 / 3.0, 1e-310, 123456789.123456789, -2.5e300,
                            6.02e23, 1e21,      5e-324, 0.30000000000000004};
  for (const double value : doubles) {
    EXPECT_EQ(NumberFormat::ParseDouble(NumberFormat::ToString(value, "R")), value) << value;
  }
  const float floats[] = {0.1f, 1.0f / 3.0f, 1e-40f, 3.4028235e38f, 16777216.0f};
  for (const float value : floats) {
    EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::ToString(value)), value) << value;
  }
}

}  // namespace
