#pragma once
// Least stand-ins for the activity panels' neighbours that are not here yet:
//   RewardListView   one view of a reward track: shows an entry (kind, item id, amount) or its
//                    empty state, and raises its claim callback with itself from its button
// Owned by: their GameObjects. Thread: main thread.

#include <functional>
#include <optional>
#include <string>

#include "Tarv.UI/Activities/ActivityRecords.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardListView : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardListView, Engine::Behaviour)
  ENGINE_FIELDS(kindText_, itemText_, amountText_, claimButton_, contentObject_, emptyObject_)
  ENGINE_INVOKABLE(RequestClaim)

 public:
  RewardListView() = default;

  Engine::Task<void> FillAsync(RewardTrackEntry entry);
  void ShowEmpty();
  void RequestClaim();

  std::function<void(Engine::Ref<RewardListView>)> claimRequested;
  const std::optional<RewardTrackEntry>& Entry() const { return entry_; }
  bool Empty() const { return !entry_; }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Text> kindText_;
  Engine::Ref<Engine::Text> itemText_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  std::optional<RewardTrackEntry> entry_;
};

}  // namespace Tarv::UI
