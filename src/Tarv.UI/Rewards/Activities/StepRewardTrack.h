#pragma once
// The step reward track: five reward cells in a row, five step markers, the pointer under the
// current step while its reward can be claimed and the claimed indicator once it was.
//   StepRewardCell shows one step's reward: balance and wallet B with their amount (balance in
//     the featured colours), the experience percent kind with the amount and a percent sign,
//     an item by its stackable definition's icon alone (a missing id or definition is logged
//     and keeps the amount). Its three parts take the reached, pending or featured colours.
//   StepMarker marks a reached step.
//   StepRewardTrack sits on the step reward screen's object: ShowEntriesAsync fills the cells
//     of the entries' steps (an entry of no cell is skipped with a warning), SetStep marks
//     steps 1 to step and places the pointer; a step outside 1 to 5 is an
//     ArgumentOutOfRangeError before anything changes.
// Owned by: their GameObjects (parts of the step reward screen's prefab). Thread: main thread.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord400.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

using StepRewardEntry = Dto::StepRewardEntry400;

class StepRewardCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(StepRewardCell, Engine::Behaviour)
  ENGINE_FIELDS(highlight_, part1_, part2_, part3_, icon_, amountLabel_, balanceIcon_,
                walletBIcon_, percentIcon_)

 public:
  StepRewardCell() = default;

  Engine::Task<void> ShowAsync(std::shared_ptr<StepRewardEntry> entry);
  void ApplyReachedColours();
  void ApplyPendingColours();
  void ApplyFeaturedColours();
  void SetLabelColour(std::string_view colour);
  void SetIcon(Engine::Ref<Engine::Sprite> sprite);
  void SetText(const std::string& text);
  void SetHighlight(bool on);
  void ShowPending();
  void ShowPassed();
  void ShowCurrent();

  const std::shared_ptr<StepRewardEntry>& CurrentEntry() const { return current_; }
  const Engine::Ref<Engine::GameObject>& Highlight() const { return highlight_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }
  const Engine::Ref<Engine::Text>& AmountLabel() const { return amountLabel_; }
  // The colour of part 1, 2 or 3 (index 0 to 2).
  Engine::Color PartColour(int index) const;

 private:
  void ApplyColours(const std::array<std::string_view, 3>& scheme);

  Engine::Ref<Engine::GameObject> highlight_;
  Engine::Ref<Engine::GameObject> part1_;
  Engine::Ref<Engine::GameObject> part2_;
  Engine::Ref<Engine::GameObject> part3_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Text> amountLabel_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> percentIcon_;
  std::shared_ptr<StepRewardEntry> current_;
};

class StepMarker final : public Engine::Behaviour {
  ENGINE_COMPONENT(StepMarker, Engine::Behaviour)
  ENGINE_FIELDS(graphic_, markerObject_, reachedPosition_)

 public:
  StepMarker() = default;

  void MarkReached();
  const Engine::Ref<Engine::GameObject>& MarkerObject() const { return markerObject_; }

 private:
  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Ref<Engine::GameObject> markerObject_;
  Engine::Vector2 reachedPosition_;
};

class StepRewardTrack final : public Engine::Behaviour {
  ENGINE_COMPONENT(StepRewardTrack, Engine::Behaviour)
  ENGINE_FIELDS(pointer_, claimedIndicator_, cells_, markers_, balanceIcon_, walletBIcon_,
                percentIcon_)

 public:
  StepRewardTrack() = default;

  // Hides the pointer and the indicator and files the cells and markers by step; once only.
  void Init();
  Engine::Task<void> ShowEntriesAsync(std::vector<std::shared_ptr<StepRewardEntry>> entries);
  void SetStep(std::int64_t step, bool claimed);

  // Step 1 to 5; none otherwise.
  Engine::Ref<StepRewardCell> CellOf(std::int64_t step) const;
  Engine::Ref<StepMarker> MarkerOf(std::int64_t step) const;
  const Engine::Ref<Engine::GameObject>& Pointer() const { return pointer_; }
  const Engine::Ref<Engine::GameObject>& ClaimedIndicator() const { return claimedIndicator_; }
  const Engine::Ref<Engine::Sprite>& BalanceIcon() const { return balanceIcon_; }
  const Engine::Ref<Engine::Sprite>& WalletBIcon() const { return walletBIcon_; }
  const Engine::Ref<Engine::Sprite>& PercentIcon() const { return percentIcon_; }

 protected:
  void Awake() override { Init(); }

 private:
  Engine::Ref<Engine::GameObject> pointer_;
  Engine::Ref<Engine::GameObject> claimedIndicator_;
  std::vector<Engine::Ref<StepRewardCell>> cells_;  // steps 1 to 5
  std::vector<Engine::Ref<StepMarker>> markers_;    // steps 1 to 5
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> percentIcon_;
  std::map<std::int64_t, Engine::Ref<StepRewardCell>> cellsByStep_;
  std::map<std::int64_t, Engine::Ref<StepMarker>> markersByStep_;
  bool initialised_ = false;
};

}  // namespace Tarv::UI::DataScreens
