#pragma once
// Value labels: each shows one number of the player state in one text and keeps it current
// by following one change event on Core::TypeEventBus while enabled. No common base: each
// is its own component with the same shape (refresh, handler, SetValue); the differences are
// when they refresh and what they read. Numbers are plain decimal text.
// ItemAddedMessage and CountMessage are published by the menu actions that add stackable
// items; they are declared here until those actions land.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "Tarv.Managers/ManagerEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct ItemAddedMessage {};
struct CountMessage {
  std::int32_t value = 0;
};

// The inventory count of a fixed stackable item (0 without an entry); refreshes in Start
// and on every ItemAddedMessage. Needs the player-state manager and its inventory.
class InventoryCountLabelA final : public Engine::Behaviour {
  ENGINE_COMPONENT(InventoryCountLabelA, Engine::Behaviour)
  ENGINE_FIELDS(valueText_)

 public:
  InventoryCountLabelA() = default;
  void Refresh();
  void SetValue(std::int64_t value);

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemAdded(const ItemAddedMessage&) { Refresh(); }
  Engine::Ref<Engine::Text> valueText_;
};

class InventoryCountLabelB final : public Engine::Behaviour {
  ENGINE_COMPONENT(InventoryCountLabelB, Engine::Behaviour)
  ENGINE_FIELDS(valueText_)

 public:
  InventoryCountLabelB() = default;
  void Refresh();
  void SetValue(std::int64_t value);

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemAdded(const ItemAddedMessage&) { Refresh(); }
  Engine::Ref<Engine::Text> valueText_;
};

// Shows what it is given, nothing more.
class NumberLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(NumberLabel, Engine::Behaviour)
  ENGINE_FIELDS(valueText_)

 public:
  NumberLabel() = default;
  void SetValue(std::int64_t value);

 private:
  Engine::Ref<Engine::Text> valueText_;
};

// Starts at 0 and shows each CountMessage's value.
class CountMessageLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CountMessageLabel, Engine::Behaviour)
  ENGINE_FIELDS(valueText_)

 public:
  CountMessageLabel() = default;
  void SetValue(std::int32_t value);

 protected:
  void Start() override { SetValue(0); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCount(const CountMessage& message) { SetValue(message.value); }
  Engine::Ref<Engine::Text> valueText_;
};

// Wallet value B; the only member that refreshes on enable (so a change while disabled is
// picked up), and the one that tolerates a missing manager or profile (text unchanged).
// Its button focuses or opens the wallet screen.
class WalletValueBLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(WalletValueBLabel, Engine::Behaviour)
  ENGINE_FIELDS(valueText_, button_)

 public:
  WalletValueBLabel() = default;
  void Refresh();
  void SetValue(std::int64_t value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChanged(const Managers::WalletValueBChanged& event) { SetValue(event.value); }
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Button> button_;
};

// Wallet value F: refreshes in Start, follows its change event.
class WalletValueFLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(WalletValueFLabel, Engine::Behaviour)
  ENGINE_FIELDS(valueText_)

 public:
  WalletValueFLabel() = default;
  void Refresh();
  void SetValue(std::int64_t value);

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChanged(const Managers::WalletValueFChanged& event) { SetValue(event.value); }
  Engine::Ref<Engine::Text> valueText_;
};

// The account balance; Start refreshes, then shows the button, whose click opens the
// shop's web address.
class AccountBalanceLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(AccountBalanceLabel, Engine::Behaviour)
  ENGINE_FIELDS(valueText_, button_)

 public:
  AccountBalanceLabel() = default;
  void Refresh();
  void SetValue(std::int64_t value);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChanged(const Managers::BalanceChanged& event) { SetValue(event.value); }
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Button> button_;
};

// "n/2" for the player-state manager's number list; refreshes in Start and when the list
// changes.
class NumberListCountLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(NumberListCountLabel, Engine::Behaviour)
  ENGINE_FIELDS(valueText_)

 public:
  NumberListCountLabel() = default;
  void Refresh();

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChanged(const Managers::PickListChanged&) { Refresh(); }
  Engine::Ref<Engine::Text> valueText_;
};

}  // namespace Tarv::UI
