#include <gtest/gtest.h>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Config/ConfigTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Config {
namespace {

TEST(ConfigColorsTest, TintsByNameWithADefaultForEveryOtherName) {
  EXPECT_EQ(ConfigColors::GetTint("highlight"), Engine::Color(1.0f, 213.0f / 255, 74.0f / 255, 1));
  EXPECT_EQ(ConfigColors::GetTint("nothing"), ConfigColors::GetTint(std::nullopt));
  EXPECT_EQ(ConfigColors::GetTint("HIGHLIGHT"), ConfigColors::GetTint(std::nullopt));
  EXPECT_NE(ConfigColors::GetTint("highlight"), ConfigColors::GetTint(std::nullopt));
}

TEST(ConfigColorsTest, NamedColorsHaveNoDefault) {
  for (const auto& [name, html] : ConfigTexts::kNamedColors) {
    EXPECT_NO_THROW(ConfigColors::GetNamedColor(name)) << name;
  }
  EXPECT_EQ(ConfigColors::GetNamedColor("red"),
            Engine::Color(229.0f / 255, 57.0f / 255, 53.0f / 255, 1));
  try {
    ConfigColors::GetNamedColor("teal-ish");
    FAIL() << "an unknown name gave a colour";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_NE(std::string(error.what()).find("teal-ish"), std::string::npos);
  }
  EXPECT_THROW(ConfigColors::GetNamedColor(std::nullopt), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Tarv::Config
