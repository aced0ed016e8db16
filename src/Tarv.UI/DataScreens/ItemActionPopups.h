#pragma once
// Least stand-ins for the live session views' item popups the loadout screen opens: the two
// quantity popups (an item and its owned count) and the special item's popup. Each records
// what it was shown, until the live views' own popups land in their place.
// Owned by: their GameObjects (registry popups). Thread: main thread.

#include <cstdint>

#include "Tarv.Data/DataDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class QuantityPopupBase : public Engine::Behaviour {
  ENGINE_COMPONENT(QuantityPopupBase, Engine::Behaviour)

 public:
  QuantityPopupBase() = default;
  void ShowFor(Engine::Ref<Data::DataDefinition> item, std::int32_t count) {
    item_ = std::move(item);
    count_ = count;
    GetGameObject()->SetActive(true);
  }
  const Engine::Ref<Data::DataDefinition>& Item() const { return item_; }
  std::int32_t Count() const { return count_; }

 private:
  Engine::Ref<Data::DataDefinition> item_;
  std::int32_t count_ = 0;
};

class QuantityPopupA final : public QuantityPopupBase {
  ENGINE_COMPONENT(QuantityPopupA, QuantityPopupBase)
 public:
  QuantityPopupA() = default;
};

class QuantityPopupB final : public QuantityPopupBase {
  ENGINE_COMPONENT(QuantityPopupB, QuantityPopupBase)
 public:
  QuantityPopupB() = default;
};

class SpecialItemPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpecialItemPopup, Engine::Behaviour)

 public:
  SpecialItemPopup() = default;
  void Open() {
    ++openCount_;
    GetGameObject()->SetActive(true);
  }
  int OpenCount() const { return openCount_; }

 private:
  int openCount_ = 0;
};

}  // namespace Tarv::UI::DataScreens
