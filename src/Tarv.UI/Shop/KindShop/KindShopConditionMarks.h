#pragma once
// The purchase conditions of a kind shop item as the shop's cells and its detail panel mark
// them (the conditions themselves are KindShopRules::Evaluate's): the status row with its
// sprite and marks, the prerequisite's icon and marks, the required value and its marks, and
// the price of the currency it is paid in with whether the player can afford it. Which price
// group shows stays the caller's. Missing parts are skipped.
// Thread: main thread.

#include <cstdint>

#include "Tarv.UI/Shop/KindShop/KindShopRules.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ItemIconView;

struct KindShopConditionParts {
  Engine::Ref<Engine::Image> statusRow;
  Engine::Ref<Engine::GameObject> statusMetMark;
  Engine::Ref<Engine::GameObject> statusUnmetMark;
  Engine::Ref<Engine::Sprite> statusMetSprite;
  Engine::Ref<Engine::Sprite> statusUnmetSprite;
  Engine::Ref<ItemIconView> prerequisiteIcon;
  Engine::Ref<Engine::GameObject> prerequisiteMetMark;
  Engine::Ref<Engine::GameObject> prerequisiteUnmetMark;
  Engine::Ref<Engine::Text> requiredValueText;
  Engine::Ref<Engine::GameObject> valueMetMark;
  Engine::Ref<Engine::GameObject> valueUnmetMark;
  Engine::Ref<Engine::Text> walletPriceText;
  Engine::Ref<Engine::GameObject> walletAffordableMark;
  Engine::Ref<Engine::GameObject> walletShortMark;
  Engine::Ref<Engine::Text> balancePriceText;
  Engine::Ref<Engine::GameObject> balanceAffordableMark;
  Engine::Ref<Engine::GameObject> balanceShortMark;
};

// statusA: whether the player has status A; requiredLevel: the item's required value.
void ShowKindShopConditions(const KindShopConditionParts& parts, const KindShopConditions& c,
                            bool statusA, std::int64_t requiredLevel);

}  // namespace Tarv::UI
