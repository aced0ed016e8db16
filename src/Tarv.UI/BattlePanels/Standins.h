#pragma once
// Least stand-ins for neighbours of the battle panels that are not built yet; each records
// what it receives.
//   ItemChoiceCellStandin  the item cell of the settings screens: Set(item, flag, player
//                          value, flag, amount) and a choice event carrying the definition
//   ResultSceneOpener      opens the built-in scene the stat result panel continues to
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>

#include "Tarv.Data/DataDefinition.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Standins {

class ItemChoiceCellStandin : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemChoiceCellStandin, Engine::Behaviour)

 public:
  using Chosen = Engine::Event<Engine::Ref<Data::DataDefinition>>;
  ItemChoiceCellStandin() = default;

  void Set(Engine::Ref<Data::DataDefinition> item, bool flagA, std::int64_t playerValue, bool flagB,
           std::int64_t amount) {
    item_ = std::move(item);
    flagA_ = flagA;
    playerValue_ = playerValue;
    flagB_ = flagB;
    amount_ = amount;
    ++setCount_;
  }
  // What a click on the cell does.
  void Choose() { onChosen_.Invoke(item_); }
  Chosen& OnChosen() { return onChosen_; }

  const Engine::Ref<Data::DataDefinition>& Item() const { return item_; }
  std::int64_t Amount() const { return amount_; }
  std::int64_t PlayerValue() const { return playerValue_; }
  int SetCount() const { return setCount_; }

 private:
  Engine::Ref<Data::DataDefinition> item_;
  bool flagA_ = false;
  std::int64_t playerValue_ = 0;
  bool flagB_ = false;
  std::int64_t amount_ = 0;
  int setCount_ = 0;
  Chosen onChosen_;
};

struct ResultSceneOpener {
  static int& OpenCount();
  static void Open() { ++OpenCount(); }
};

}  // namespace Tarv::UI::Standins
