#pragma once
// The prize wheel: opening asks the backend for the spins left and the tier; a spin keeps
// the wheel turning (0.7 s a turn, endless) for at least 2 s of unscaled time from the press,
// then decelerates onto the result's segment over 3 s and shows and credits the prize. The
// prize the backend granted is always credited locally: when the idle turn was stopped
// meanwhile (a Show or Reset), the result is applied without the deceleration.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct SpinResult;
}

namespace Tarv::UI {

class SpinWheelPopup : public PopupScreen {
  ENGINE_COMPONENT(SpinWheelPopup, PopupScreen)
  ENGINE_FIELDS(wheel_, spinButton_, backButton_, spinGroup_, resultGroup_, balancePrize_,
                walletBPrize_, percentPrize_, balancePrizeText_, walletBPrizeText_,
                percentPrizeText_, tierImage_, tierSprites_, spinDuration_)
  ENGINE_INVOKABLE(Spin, ShowSpinGroup, Close)

 public:
  SpinWheelPopup();
  ~SpinWheelPopup() override;

  void Show();
  void Reset();
  void Spin();
  void ShowSpinGroup();
  void Close() override;

  // The end angle of the deceleration for a segment key: -(36 x index + 2160) degrees (a
  // KeyNotFoundError for a key outside the ten).
  float TargetAngle(const std::string& segmentKey) const;
  static constexpr double kMinimumSpinSeconds = 2.0;
  static constexpr float kIdleTurnSeconds = 0.7f;

  std::function<void()> onClosed;
  // The tier art is wired in the scene that places the wheel (the shipped document has none).
  void SetTierSprites(std::vector<Engine::Ref<Engine::Sprite>> sprites) {
    tierSprites_ = std::move(sprites);
  }
  std::int32_t SpinsLeft() const { return spinsLeft_; }
  std::int32_t Tier() const { return tier_; }
  bool Spinning() const { return spinning_; }
  const Engine::Tween& IdleTween() const { return idleTween_; }
  const Engine::Ref<Engine::Transform>& Wheel() const { return wheel_; }
  const Engine::Ref<Engine::Image>& TierImage() const { return tierImage_; }
  const Engine::Ref<Engine::GameObject>& ResultGroup() const { return resultGroup_; }
  const Engine::Ref<Engine::GameObject>& SpinGroup() const { return spinGroup_; }
  const Engine::Ref<Engine::Text>& BalancePrizeText() const { return balancePrizeText_; }
  const Engine::Ref<Engine::Text>& WalletBPrizeText() const { return walletBPrizeText_; }
  const Engine::Ref<Engine::Text>& PercentPrizeText() const { return percentPrizeText_; }

 protected:
  void Awake() override;

 private:
  void Load();
  void ApplyTierVisual();
  void StartIdleSpin();
  void StopAtResult();
  void ApplyResult();

  Engine::Ref<Engine::Transform> wheel_;
  Engine::Ref<Engine::Button> spinButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::GameObject> spinGroup_;
  Engine::Ref<Engine::GameObject> resultGroup_;
  Engine::Ref<Engine::GameObject> balancePrize_;
  Engine::Ref<Engine::GameObject> walletBPrize_;
  Engine::Ref<Engine::GameObject> percentPrize_;
  Engine::Ref<Engine::Text> balancePrizeText_;
  Engine::Ref<Engine::Text> walletBPrizeText_;
  Engine::Ref<Engine::Text> percentPrizeText_;
  Engine::Ref<Engine::Image> tierImage_;
  std::vector<Engine::Ref<Engine::Sprite>> tierSprites_;
  float spinDuration_ = 3.0f;
  std::map<std::string, std::int32_t, std::less<>> segmentIndex_;
  std::int32_t segmentCount_ = 10;
  Engine::Tween idleTween_;
  bool spinning_ = false;
  std::shared_ptr<const Dto::SpinResult> result_;
  std::int32_t spinsLeft_ = 0;
  std::int32_t tier_ = 0;
};

}  // namespace Tarv::UI
