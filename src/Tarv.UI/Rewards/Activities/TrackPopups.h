#pragma once
// The hub's track popups. TrackUpgradePopup shows the player's level of a track beside the
// next one with the next level's cost (a fixed table up to level 10; wallet D pays) and
// upgrades after a confirmation: one backend call, then the track advances locally, wallet D
// pays, and the popup shows the next step or closes at the last level. TrackCompletePopup
// shows the reached level only. Values are percentages of wallet E (integer division).
// Both add "deactivate the popup" to their window's close callback every time they are
// enabled, so the step may run more than once on one close (callers rely on nothing else).
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Rewards/Activities/TrackStandins.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The texts of one level column.
struct TrackLevelTexts {
  Engine::Ref<Engine::Text> label;  // none in the completion popup
  Engine::Ref<Engine::Text> valueA;
  Engine::Ref<Engine::Text> valueB;
  Engine::Ref<Engine::Text> number;
  Engine::Ref<Engine::Text> description;
};

class TrackUpgradePopup : public Engine::Behaviour {
  ENGINE_COMPONENT(TrackUpgradePopup, Engine::Behaviour)
  ENGINE_FIELDS(pictureView_, upgradeButton_, titleText_, nameText_, infoText_, walletText_,
                currentLevelLabel_, currentValueAText_, currentValueBText_, currentNumberText_,
                currentDescriptionText_, nextLevelLabel_, nextValueAText_, nextValueBText_,
                nextNumberText_, nextDescriptionText_, costText_)
  ENGINE_INVOKABLE(OnUpgradeButton)

 public:
  using Track = Standins::TrackRecord;
  TrackUpgradePopup() = default;

  void Show(std::string trackId, std::shared_ptr<const Track> track,
            std::function<void()> upgraded);
  void OnUpgradeButton();
  // The cost of buying a level (1 to 10), none above.
  static std::optional<std::int32_t> CostOf(std::int32_t level);
  static std::string FormatName(std::string_view text);

  std::int32_t NextLevel() const { return nextLevel_; }
  std::int32_t Cost() const { return cost_; }
  const Engine::Ref<Engine::Button>& UpgradeButton() const { return upgradeButton_; }
  const Engine::Ref<Engine::Text>& CostText() const { return costText_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& WalletText() const { return walletText_; }
  TrackLevelTexts Current() const {
    return {currentLevelLabel_, currentValueAText_, currentValueBText_, currentNumberText_,
            currentDescriptionText_};
  }
  TrackLevelTexts Next() const {
    return {nextLevelLabel_, nextValueAText_, nextValueBText_, nextNumberText_,
            nextDescriptionText_};
  }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void FillHeader();
  void FillLevel(std::int32_t n, const TrackLevelTexts& texts, std::string_view labelPrefix);
  void UpdateCost(std::int32_t n);
  void Upgrade();

  Engine::Ref<Engine::Image> pictureView_;
  Engine::Ref<Engine::Button> upgradeButton_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> infoText_;
  Engine::Ref<Engine::Text> walletText_;
  Engine::Ref<Engine::Text> currentLevelLabel_;
  Engine::Ref<Engine::Text> currentValueAText_;
  Engine::Ref<Engine::Text> currentValueBText_;
  Engine::Ref<Engine::Text> currentNumberText_;
  Engine::Ref<Engine::Text> currentDescriptionText_;
  Engine::Ref<Engine::Text> nextLevelLabel_;
  Engine::Ref<Engine::Text> nextValueAText_;
  Engine::Ref<Engine::Text> nextValueBText_;
  Engine::Ref<Engine::Text> nextNumberText_;
  Engine::Ref<Engine::Text> nextDescriptionText_;
  Engine::Ref<Engine::Text> costText_;
  std::int64_t baseValue_ = 0;
  Engine::Ref<PopupWindow> window_;
  std::int32_t nextLevel_ = 0;
  std::int32_t cost_ = 0;
  std::string trackId_;
  std::shared_ptr<const Track> track_;
  std::function<void()> upgraded_;
};

class TrackCompletePopup : public Engine::Behaviour {
  ENGINE_COMPONENT(TrackCompletePopup, Engine::Behaviour)
  ENGINE_FIELDS(pictureView_, titleText_, nameText_, infoText_, valueAText_, valueBText_,
                numberText_, descriptionText_)

 public:
  using Track = Standins::TrackRecord;
  TrackCompletePopup() = default;

  void Show(std::shared_ptr<const Track> track);
  static std::string FormatName(std::string_view text) {
    return TrackUpgradePopup::FormatName(text);
  }

  const Engine::Ref<Engine::Text>& ValueAText() const { return valueAText_; }
  const Engine::Ref<Engine::Text>& DescriptionText() const { return descriptionText_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Image> pictureView_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> infoText_;
  Engine::Ref<Engine::Text> valueAText_;
  Engine::Ref<Engine::Text> valueBText_;
  Engine::Ref<Engine::Text> numberText_;
  Engine::Ref<Engine::Text> descriptionText_;
  std::int64_t baseValue_ = 0;
  Engine::Ref<PopupWindow> window_;
  std::shared_ptr<const Track> track_;
};

}  // namespace Tarv::UI
