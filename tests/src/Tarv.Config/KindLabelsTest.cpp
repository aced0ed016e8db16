#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KindLabels.h"

namespace Tarv::Config {
namespace {

const std::vector<std::string_view> kKinds{KindLabels::K1, KindLabels::K2, KindLabels::K3,
                                           KindLabels::K4, KindLabels::K5};

TEST(KindLabelsTest, EveryKindHasItsOwnLabelAndOthersTheDefault) {
  std::set<std::string> labels;
  for (auto kind : kKinds) labels.insert(KindLabels::GetLabel(kind));
  EXPECT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels.count(std::string(ConfigTexts::kLabelDefault)), 0u);

  EXPECT_EQ(KindLabels::GetLabel(KindLabels::K1), ConfigTexts::kLabelK1);
  EXPECT_EQ(KindLabels::GetLabel(std::nullopt), ConfigTexts::kLabelDefault);
  EXPECT_EQ(KindLabels::GetLabel(""), ConfigTexts::kLabelDefault);
  EXPECT_EQ(KindLabels::GetLabel("WEAPON"), ConfigTexts::kLabelDefault);
}

TEST(KindLabelsTest, DictionariesAreInverseAndBuiltInTheOrderK3K5K2K4K1) {
  const std::vector<std::string_view> order{KindLabels::K3, KindLabels::K5, KindLabels::K2,
                                            KindLabels::K4, KindLabels::K1};
  std::vector<std::string> keys;
  for (const auto& [kind, code] : KindLabels::KindToCode()) {
    keys.push_back(kind);
    EXPECT_EQ(KindLabels::CodeToKind().at(code), kind);
  }
  ASSERT_EQ(keys.size(), 5u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(keys[i], order[i]);

  std::vector<std::string> codeOrder;
  for (const auto& [code, kind] : KindLabels::CodeToKind()) codeOrder.push_back(kind);
  EXPECT_EQ(codeOrder, keys);
}

}  // namespace
}  // namespace Tarv::Config
