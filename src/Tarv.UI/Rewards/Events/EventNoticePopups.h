#pragma once
// GrantNoticePopup: announces an item the backend granted (one of the five notice kinds of
// GrantNoticeTable, the player's name in the description, the kind's decorations) and lets
// the player take it: the item is added locally and shown in the reward list dialog (no
// backend call: the grant is already the backend's). Clicks while a claim runs are ignored.
// TwoChoicePrompt: two buttons; a click reports choice 1 or 2 to the owner's callback and
// hides the prompt.
// Owned by: their prefabs (the link router holds references). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/GrantNoticeTable.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The status record's notice: its key and the granted item.
struct GrantNoticeRecord {
  std::string Key;
  std::optional<GrantEntry> Granted;
};

class GrantNoticeView final : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantNoticeView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, descriptionText_, claimButton_, groupA_, groupB_, groupC_, groupD_,
                groupE_)

 public:
  void Bind(const Core::GrantNoticeEntry& entry);
  void SetClaimHandler(std::function<void()> action);

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::Button> claimButton_;
  std::vector<Engine::Ref<Engine::GameObject>> groupA_;
  std::vector<Engine::Ref<Engine::GameObject>> groupB_;
  std::vector<Engine::Ref<Engine::GameObject>> groupC_;
  std::vector<Engine::Ref<Engine::GameObject>> groupD_;
  std::vector<Engine::Ref<Engine::GameObject>> groupE_;
};

class GrantNoticePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantNoticePopup, Engine::Behaviour)
  ENGINE_INVOKABLE(OnClaim)

 public:
  // A key the table lacks shows nothing.
  void Show(const GrantNoticeRecord& notice);
  // Started from the button, not awaited; ignored while a claim runs.
  void OnClaim();
  Engine::Task<void> ClaimAsync();
  bool Claiming() const { return claiming_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HidePopup();

  Engine::Ref<AnimatedShowHide> showHide_;
  std::optional<GrantEntry> granted_;
  Engine::Ref<GrantNoticeView> view_;
  std::optional<Core::GrantNoticeEntry> entry_;
  bool claiming_ = false;
};

class TwoChoiceView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TwoChoiceView, Engine::Behaviour)
  ENGINE_FIELDS(firstButton_, secondButton_)

 public:
  Engine::Event<std::int32_t>& Chosen() { return chosen_; }
  const Engine::Ref<Engine::Button>& FirstButton() const { return firstButton_; }
  const Engine::Ref<Engine::Button>& SecondButton() const { return secondButton_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Button> firstButton_;
  Engine::Ref<Engine::Button> secondButton_;
  Engine::Event<std::int32_t> chosen_;
};

class TwoChoicePrompt final : public Engine::Behaviour {
  ENGINE_COMPONENT(TwoChoicePrompt, Engine::Behaviour)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  void Show();
  void Hide();
  void OnChosen(std::int32_t choice);

  std::function<void(std::int32_t)> chosen;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<TwoChoiceView> view_;
  Engine::EventToken subscription_;
};

}  // namespace Tarv::UI
