/*
 * Covers the one static table of sorting layers: what it holds before a game defines its own, how
 * a defined list turns into ids and values, and which lists are refused. An id is looked up from a
 * name, and the table then answers for that id. Each test needs the table to start at Default
 * alone, because a second Define throws until StaticReset::ResetAll has put the table back.
 */
#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const SortingLayer& layer : SortingLayer::Layers()) names.push_back(layer.Name());
  return names;
}

TEST(SortingLayerTest, UntilTheGameDefinesItsLayersThereIsDefaultAlone) {
  ASSERT_EQ(SortingLayer::Layers().size(), 1u);
  const SortingLayer only = SortingLayer::Layers().front();
  EXPECT_EQ(only.Name(), "Default");
  EXPECT_EQ(only.Id(), 0);
  EXPECT_EQ(only.Value(), 0);
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  EXPECT_EQ(SortingLayer::IDToName(0), "Default");
  EXPECT_FALSE(SortingLayer::IsValid(SortingLayer::NameToID("UI")));
  EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("UI")), "");
  // An unknown name gives 0, the same value as Default, so only IsValid on the id tells the two
  // apart.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 0);
}

TEST(SortingLayerTest, DefinedLayersHaveValuesInOrderWithDefaultAtZero) {
  SortingLayer::Define({"Background", "Default", "UI", "Popups"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Background", "Default", "UI", "Popups"}));
  // A value is the layer's place in the list less the place of Default: Background 0 - 1 = -1,
  // Popups 3 - 1 = 2.
  const struct {
    const char* name;
    int value;
  } expected[] = {{"Background", -1}, {"Default", 0}, {"UI", 1}, {"Popups", 2}};
  for (const auto& layer : expected) {
    SCOPED_TRACE(layer.name);
    const std::int32_t id = SortingLayer::NameToID(layer.name);
    EXPECT_TRUE(SortingLayer::IsValid(id));
    EXPECT_EQ(SortingLayer::IDToName(id), layer.name);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(id), layer.value);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName(layer.name), layer.value);
  }
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(SortingLayer::NameToID("Nowhere")), 0);
  EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("Nowhere")), "");
}

TEST(SortingLayerTest, DefaultLeftOutGoesFirst) {
  SortingLayer::Define({"World", "Hud"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default", "World", "Hud"}));
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Hud"), 2);
}

TEST(SortingLayerTest, IdsDependOnTheNameAloneAndSurviveStaticResets) {
  // Cached before the layers exist, as a static initialiser would.
  static const std::int32_t cachedUi = SortingLayer::NameToID("UI");
  EXPECT_NE(cachedUi, 0);
  // Names that differ only in case get different ids.
  EXPECT_NE(cachedUi, SortingLayer::NameToID("Ui"));
  SortingLayer::Define({"Default", "UI"});
  EXPECT_EQ(SortingLayer::IDToName(cachedUi), "UI");

  StaticReset::ResetAll();
  EXPECT_EQ(SortingLayer::IDToName(cachedUi), "");  // the table is back to Default alone
  SortingLayer::Define({"UI", "Overlay", "Default"});
  EXPECT_EQ(SortingLayer::NameToID("UI"), cachedUi);
  EXPECT_EQ(SortingLayer::IDToName(cachedUi), "UI");
  // Default now stands at place 2 and UI at place 0, so the value is 0 - 2 = -2 while the id is
  // unchanged.
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(cachedUi), -2);
}

TEST(SortingLayerTest, ABadListOrASecondDefinitionIsRefused) {
  EXPECT_THROW(SortingLayer::Define({"UI", "UI"}), ArgumentError);
  EXPECT_THROW(SortingLayer::Define({"UI", ""}), ArgumentError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default"}));  // a refused list changes nothing
  // The refused lists above did not count as the definition, so this one is still accepted. The
  // next is refused although its names are good.
  SortingLayer::Define({"UI"});
  EXPECT_THROW(SortingLayer::Define({"Other"}), InvalidOperationError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default", "UI"}));
}

}  // namespace
}  // namespace Engine
