/*
 * Checks the popup and text builders of EffectKeys by the shape of their output. A popup is read
 * as a pair, text at index 0 and style at index 1. Expected texts are put together with S from the
 * shared sign, suffix and separator constants, so the tests do not spell out what those constants
 * hold. Where builders differ by prefix, the tests cut off the known tail or count distinct
 * results in a set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "Tarv.Game/Battle/EffectPopupTexts.h"

namespace Tarv::Game {
namespace {

std::string S(std::string_view a, std::string_view b = {}, std::string_view c = {},
              std::string_view d = {}) {
  return std::string(a) + std::string(b) + std::string(c) + std::string(d);
}

TEST(EffectPopupTextsTest, SignRuleAndStylesAtZero) {
  using K = EffectKeys;
  struct Case {
    const char* name;
    K::Popup popup;
    std::string text;
    std::string_view style;
  };
  // Zero gets the plus sign in both kinds of popup, but the styles differ: HP needs an amount
  // above 0 for its gain style, while a pool change has it from 0 up. The INT32_MIN row would
  // catch digits formed by negating the amount, since 2147483648 does not fit in 32 signed bits.
  const Case cases[] = {
      {"hp +5", K::HpChangePopup(5), S(K::PlusSign, "5", K::HpSuffix), K::StyleHpGain},
      {"hp 0", K::HpChangePopup(0), S(K::PlusSign, "0", K::HpSuffix), K::StyleDefault},
      {"hp -7", K::HpChangePopup(-7), S("-7", K::HpSuffix), K::StyleDefault},
      {"pool 0", K::PoolChangePopup(0), S(K::PlusSign, "0", K::PoolSuffix), K::StylePoolGain},
      {"pool 4", K::PoolChangePopup(4), S(K::PlusSign, "4", K::PoolSuffix), K::StylePoolGain},
      {"pool -3", K::PoolChangePopup(-3), S("-3", K::PoolSuffix), K::StyleDefault},
      {"number", K::NumberPopup(-42), "-42", K::StyleNumber},
      {"hp min", K::HpChangePopup(INT32_MIN), S("-2147483648", K::HpSuffix), K::StyleDefault},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.popup[0], c.text) << c.name;
    EXPECT_EQ(c.popup[1], c.style) << c.name;
  }
}

TEST(EffectPopupTextsTest, BuildersWithoutTheSignRuleWriteTheNumberAsIs) {
  using K = EffectKeys;
  const auto negative = K::HpEffectPopup(-12);
  const auto positive = K::HpEffectPopup(12);
  // An ASSERT, because the subtraction below would wrap around on a text shorter than the tail and
  // give a meaningless prefix.
  ASSERT_TRUE(negative[0].ends_with(S("-12", K::HpSuffix)));
  const std::string prefix =
      negative[0].substr(0, negative[0].size() - S("-12", K::HpSuffix).size());
  // The prefix was cut from the negative popup, so this proves that the two texts differ in
  // nothing but the number.
  EXPECT_EQ(positive[0], S(prefix, "12", K::HpSuffix));
  EXPECT_EQ(positive[0].find(K::PlusSign), std::string::npos);
  EXPECT_EQ(positive[1], K::StyleDefault);

  // The trait popup applies the sign rule after its prefix.
  const auto trait = K::TraitHpPopup(3);
  EXPECT_TRUE(trait[0].ends_with(S(K::PlusSign, "3", K::HpSuffix)));
  EXPECT_TRUE(K::HealPopup(8)[0].ends_with(S("8", K::CloseText)));
  EXPECT_EQ(K::HealPopup(8)[1], K::StyleHpGain);
}

// Styles and endings of every popup, and which builders share a prefix.
TEST(EffectPopupTextsTest, PopupsEndWithTheirSuffixAndShareOnlyTheLetterPrefixes) {
  using K = EffectKeys;
  struct Case {
    const char* name;
    K::Popup (*build)(std::int32_t);
    std::string_view suffix;
    std::string_view style;
  };
  const Case cases[] = {
      {"HpEffect", &K::HpEffectPopup, K::HpSuffix, K::StyleDefault},
      {"Heal", &K::HealPopup, K::CloseText, K::StyleHpGain},
      {"PoolA", &K::PrefixedPoolPopupA, K::PoolSuffix, K::StylePoolGainAlt},
      {"HpA", &K::PrefixedHpPopupA, K::HpSuffix, K::StyleHpGain},
      {"PoolB", &K::PrefixedPoolPopupB, K::PoolSuffix, K::StyleDefault},
      {"HpB", &K::PrefixedHpPopupB, K::HpSuffix, K::StyleDefault},
      {"PoolC", &K::PrefixedPoolPopupC, K::PoolSuffix, K::StylePoolGainAlt},
      {"HpC", &K::PrefixedHpPopupC, K::HpSuffix, K::StyleHpGain},
      {"LossA", &K::HpLossPopupA, K::CloseText, K::StyleDefault},
      {"LossB", &K::HpLossPopupB, K::CloseText, K::StyleDefault},
      {"PoolLoss", &K::PoolLossPopup, K::CloseText, K::StyleDefault},
  };
  std::set<std::string> prefixes;
  for (const Case& c : cases) {
    // The same negative amount goes to all rows, which shows that none of these builders drops the
    // minus, the loss popups included.
    const K::Popup popup = c.build(-25);
    const std::string tail = S("-25", c.suffix);
    ASSERT_TRUE(popup[0].ends_with(tail)) << c.name << ": " << popup[0];
    EXPECT_EQ(popup[1], c.style) << c.name;
    prefixes.insert(popup[0].substr(0, popup[0].size() - tail.size()));
  }
  // Eleven rows with three shared prefixes leave 11 - 3 = 8 distinct ones. A new row with its own
  // prefix needs no change here, but one that reuses a prefix does.
  EXPECT_EQ(prefixes.size(), std::size(cases) - 3);  // A, B and C are each shared by two
  EXPECT_EQ(K::PrefixedPoolPopupB(1)[0].substr(0, 3), K::PrefixedHpPopupB(1)[0].substr(0, 3));
  EXPECT_EQ(K::StatusHpLossPopup(1)[1], K::StyleDefault);
  EXPECT_EQ(K::DebuffAppliedPopup()[1], K::StyleDefault);
}

TEST(EffectPopupTextsTest, TextBuildersAndSixtyFourBitAmounts) {
  using K = EffectKeys;
  EXPECT_TRUE(K::RangeTextA(12, 3).ends_with(S("12", K::PairSeparator, "3", K::CloseText)));
  EXPECT_TRUE(K::RangeTextB(-1, 0).ends_with(S("-1", K::PairSeparator, "0", K::CloseText)));
  EXPECT_NE(K::RangeTextA(1, 1), K::RangeTextB(1, 1));
  // Too big for 32 bits, so an amount narrowed on the way would print other digits.
  const std::int64_t big = 9'000'000'000'123;
  for (const std::string& text :
       {K::AmountTextA(-big), K::AmountTextB(-big), K::AmountTextC(-big)}) {
    EXPECT_TRUE(text.ends_with(S("-9000000000123", K::AmountSuffix))) << text;
  }
  EXPECT_TRUE(K::AmountTextD(7).ends_with(S("7", K::AmountSuffix)));
  // The braced list deduces one element type, so these builders must keep the same signature.
  for (auto build : {&K::ValueTextA, &K::ValueTextB, &K::ValueTextC}) {
    EXPECT_TRUE(build(5).ends_with(S("5", K::CloseText)));
  }
  std::set<std::string> counts;
  for (auto build :
       {&K::CountTextA, &K::CountTextB, &K::CountTextC, &K::CountTextD, &K::CountTextE}) {
    const std::string text = build(2);
    EXPECT_TRUE(text.ends_with(S("2", K::CountSuffix))) << text;
    counts.insert(text);
  }
  // All five texts end the same way, so five set entries mean five different prefixes.
  EXPECT_EQ(counts.size(), 5u);
  EXPECT_EQ(K::PopupStyleDefault(std::nullopt), K::StyleDefault);
  EXPECT_EQ(K::PopupStyleDefault("anything"), K::StyleDefault);
  EXPECT_EQ(K::DefaultStyle(), K::StyleDefault);
  const std::set<std::string> fixed = {
      K::FixedTextA(), K::FixedTextB(), K::FixedTextC(), K::FixedTextD(std::nullopt),
      K::FixedTextE(), K::FixedTextF(), K::FixedTextG(), K::FixedTextH(),
      K::FixedTextI()};
  EXPECT_EQ(fixed.size(), 9u);
  // The argument does not change the text, so the one FixedTextD entry in the set stands for both
  // calls.
  EXPECT_EQ(K::FixedTextD("x"), K::FixedTextD(std::nullopt));
}

}  // namespace
}  // namespace Tarv::Game
