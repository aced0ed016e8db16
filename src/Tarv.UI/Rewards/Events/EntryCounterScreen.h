#pragma once
// The entry counter screen: the current event's entries as entry cards (rebuilt from nothing
// on every load); clicking a card enters that entry (a fixed content scene) while the event's
// counter is above zero, else an info popup. The counter lives in the router's status record,
// shared with the screen: a refill (30 of the balance, confirmed; too low a balance opens the
// balance link popup) sets it to 8 and publishes EntryCountChanged. While the event's countdown
// flag is set a label counts down to the next full or half hour of the local clock.
// Owned by: its prefab. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Rewards/Events/EventRecords.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EntryCounterView final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryCounterView, Engine::Behaviour)
  ENGINE_FIELDS(maximumText_, counterText_, countdownText_, refillButton_, entryContainer_,
                entryCardPrefab_, flagOffObject_, flagOnObject_)

 public:
  void Bind(std::shared_ptr<PooledEventRecord> event, std::shared_ptr<PooledModeFlag> mode,
            std::shared_ptr<PooledEventStatus> status, const std::vector<EntryCardRecord>& entries);
  void OnEntryClicked(const std::string& entryId);
  void OnRefillClicked();
  void InvokeRefill();
  void OnCountChanged(const EntryCountChanged& changed);
  void UpdateCountdown();
  // The minutes and seconds from now to the next full or half hour (a whole half hour on one).
  static std::pair<std::int64_t, std::int64_t> UntilNextHalfHour(const Engine::DateTime& now);

  std::function<void(const std::string&)> enter;
  std::function<void()> refill;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowCounter();

  Engine::Ref<Engine::Text> maximumText_;
  Engine::Ref<Engine::Text> counterText_;
  Engine::Ref<Engine::Text> countdownText_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Transform> entryContainer_;
  Engine::Ref<Engine::GameObject> entryCardPrefab_;
  Engine::Ref<Engine::GameObject> flagOffObject_;
  Engine::Ref<Engine::GameObject> flagOnObject_;
  std::shared_ptr<PooledEventRecord> event_;
  std::shared_ptr<PooledEventStatus> status_;
  float nextCountdown_ = 0.0f;
};

class EntryCounterScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryCounterScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Close, Reload)

 public:
  void Open(std::shared_ptr<PooledEventRecord> event, std::shared_ptr<PooledEventStatus> status,
            std::shared_ptr<PooledModeFlag> mode);
  void Reload();
  void Close();
  void Refill();
  void EnterEntry(const std::string& entryId);

 protected:
  void Awake() override { EnsureParts(); }

 private:
  // The router opens the screen while its placed object is still inactive (before its Awake).
  void EnsureParts();

  std::shared_ptr<PooledEventStatus> status_;
  Engine::Ref<AnimatedShowHide> showHide_;
  std::shared_ptr<PooledEventRecord> event_;
  // The content key the entered scene reads.
  std::string contentKey_{EventTexts::kCounterContentKey};
  std::shared_ptr<PooledModeFlag> mode_;
  Engine::Ref<EntryCounterView> view_;
};

}  // namespace Tarv::UI
