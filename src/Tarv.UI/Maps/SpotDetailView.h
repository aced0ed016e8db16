#pragma once
// The widget half of the spot detail panel: a spot's title, owner and relation, its two gauges
// as fill bars with a percent label, the owner's countdown, the special items held with their
// icon and a buy button, the owner's two gauge buttons or the visitor's button, and a
// background picked from a fixed list by the number in the name of the clicked spot's picture.
// It only formats: the panel calls the setters and hands it the four button callbacks. Every
// widget is optional; a missing one is skipped.
// Owned by: the panel's GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SpotDetailView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotDetailView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, backgroundImage_, backgroundSprites_, ownerText_, ownerObjectA_,
                firstFill_, firstLabel_, countdownObject_, countdownLabel_, secondFill_,
                secondLabel_, firstActionButton_, secondActionButton_, ownerObjectB_, countText_,
                countIcon_, buyButton_, visitorButton_, relationText_)

 public:
  void SetCallbacks(std::function<void()> first, std::function<void()> second,
                    std::function<void()> buy, std::function<void()> visitor);
  void SetTitle(std::string_view text);
  void SetOwner(std::string_view ownerName, bool isOwn);
  void SetBackground(const Engine::Ref<Engine::Sprite>& picture);
  // The sprite index the picture's name selects: the two digits after the prefix, less one;
  // -1 when the name does not qualify.
  static std::int32_t ParseBackgroundIndex(std::string_view name);
  static void SetBar(const Engine::Ref<Engine::Image>& fill, const Engine::Ref<Engine::Text>& label,
                     std::int32_t value, std::int32_t max);
  // value / max in single precision within 0..1 (0 without a maximum), and its percent
  // rounded half to even.
  static float Ratio(std::int32_t value, std::int32_t max);
  static std::int32_t Percent(float ratio);
  void SetFirstBar(std::int32_t value, std::int32_t max) { SetBar(firstFill_, firstLabel_, value, max); }
  void SetSecondBar(std::int32_t value, std::int32_t max) { SetBar(secondFill_, secondLabel_, value, max); }
  // Empty hides the countdown.
  void SetCountdown(std::string_view text);
  void SetCount(std::int32_t count);
  void SetIcon(Engine::Ref<Engine::Sprite> sprite);

  static void SetActiveIfPresent(const Engine::Ref<Engine::GameObject>& object, bool active);
  static void SetComponentActive(const Engine::Ref<Engine::Component>& component, bool active);
  static void AddListenerIfPresent(const Engine::Ref<Engine::Button>& button, void (SpotDetailView::*handler)(),
                                   SpotDetailView* view);
  static void RemoveListenerIfPresent(const Engine::Ref<Engine::Button>& button,
                                      void (SpotDetailView::*handler)(), SpotDetailView* view);

  const Engine::Ref<Engine::Image>& BackgroundImage() const { return backgroundImage_; }
  const Engine::Ref<Engine::Text>& CountdownLabel() const { return countdownLabel_; }
  const Engine::Ref<Engine::GameObject>& CountdownObject() const { return countdownObject_; }
  const Engine::Ref<Engine::Button>& FirstActionButton() const { return firstActionButton_; }
  const Engine::Ref<Engine::Button>& SecondActionButton() const { return secondActionButton_; }
  const Engine::Ref<Engine::Button>& VisitorButton() const { return visitorButton_; }
  const Engine::Ref<Engine::Button>& BuyButton() const { return buyButton_; }
  const Engine::Ref<Engine::Text>& CountText() const { return countText_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClickFirst();
  void ClickSecond();
  void ClickBuy();
  void ClickVisitor();
  Engine::Task<void> LoadIconAsync();

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Image> backgroundImage_;
  std::vector<Engine::Ref<Engine::Sprite>> backgroundSprites_;
  Engine::Ref<Engine::Text> ownerText_;
  Engine::Ref<Engine::GameObject> ownerObjectA_;
  Engine::Ref<Engine::Image> firstFill_;
  Engine::Ref<Engine::Text> firstLabel_;
  Engine::Ref<Engine::GameObject> countdownObject_;
  Engine::Ref<Engine::Text> countdownLabel_;
  Engine::Ref<Engine::Image> secondFill_;
  Engine::Ref<Engine::Text> secondLabel_;
  Engine::Ref<Engine::Button> firstActionButton_;
  Engine::Ref<Engine::Button> secondActionButton_;
  Engine::Ref<Engine::GameObject> ownerObjectB_;
  Engine::Ref<Engine::Text> countText_;
  Engine::Ref<Engine::Image> countIcon_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::Button> visitorButton_;
  Engine::Ref<Engine::Text> relationText_;
  GenerationCounter iconGeneration_;
  std::function<void()> first_;
  std::function<void()> second_;
  std::function<void()> buy_;
  std::function<void()> visitor_;
};

}  // namespace Tarv::UI
