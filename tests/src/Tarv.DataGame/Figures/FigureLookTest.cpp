// What a figure is dressed in comes from the ids of the items its profile carries.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Figures/FigureLook.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/content/ScriptableObject.h"

namespace Tarv::DataGame {
namespace {

using Id = std::optional<std::string>;

std::shared_ptr<Data::EffectSource> Item(Id id) {
  auto item = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
  item->Id = std::move(id);
  return item;
}

TEST(FigureLookTest, TheWornItemsGiveTheirIdsInTheirFigureSlots) {
  Managers::UnitProfile profile;
  profile.Variant = "VariantB";
  profile.Colours = "red;blue";
  const auto twoSided = Item("blade_1");
  const auto posed = Item("cloak_2");
  const auto body = Item("body_3");
  const auto baseVisual = Item(std::nullopt);  // an item without an id names no part
  profile.SetSourceC(twoSided);
  profile.SetSourceA(posed);
  profile.SetBodyItem(body);
  profile.SetBaseVisualItem(baseVisual);
  profile.SetSourceB(Item("base_4"));  // the base definition is no figure part

  const FigureLook look = FigureLook::FromProfile(profile);
  EXPECT_EQ(look.Variant, "VariantB");
  EXPECT_EQ(look.Colours, Id("red;blue"));
  EXPECT_EQ(look.TwoSidedId, Id("blade_1"));
  EXPECT_EQ(look.PosedId, Id("cloak_2"));
  EXPECT_EQ(look.BodyId, Id("body_3"));
  EXPECT_EQ(look.BaseVisualId, std::nullopt);

  // A profile without items is dressed in nothing.
  const FigureLook bare = FigureLook::FromProfile(Managers::UnitProfile{});
  EXPECT_EQ(bare.TwoSidedId, std::nullopt);
  EXPECT_EQ(bare.PosedId, std::nullopt);
  EXPECT_EQ(bare.BodyId, std::nullopt);
  EXPECT_EQ(bare.Variant, "");
}

}  // namespace
}  // namespace Tarv::DataGame
