/*
 * Writes values given by the panel into the widgets and passes button clicks back through four
 * stored callbacks. Buttons are bound to the view's own click methods between OnEnable and
 * OnDisable, and those look up the callback at the moment of the click. Gauges go through Ratio
 * and Percent, so bar and label agree. The background comes from a number parsed out of the
 * clicked picture's name.
 */
#include "Tarv.UI/Maps/SpotDetailView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Lists/SpecialIcon.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Texts = SpotTexts;
}  // namespace

// May be called before or after OnEnable, since the buttons do not hold these functions directly.
// A click with no callback set does nothing.
void SpotDetailView::SetCallbacks(std::function<void()> first, std::function<void()> second,
                                  std::function<void()> buy, std::function<void()> visitor) {
  first_ = std::move(first);
  second_ = std::move(second);
  buy_ = std::move(buy);
  visitor_ = std::move(visitor);
}

void SpotDetailView::OnEnable() {
  AddListenerIfPresent(firstActionButton_, &SpotDetailView::ClickFirst, this);
  AddListenerIfPresent(secondActionButton_, &SpotDetailView::ClickSecond, this);
  AddListenerIfPresent(buyButton_, &SpotDetailView::ClickBuy, this);
  AddListenerIfPresent(visitorButton_, &SpotDetailView::ClickVisitor, this);
}

// Mirrors OnEnable button by button. A listener left behind would be added a second time on the
// next enable, and one click would then run the action twice.
void SpotDetailView::OnDisable() {
  RemoveListenerIfPresent(firstActionButton_, &SpotDetailView::ClickFirst, this);
  RemoveListenerIfPresent(secondActionButton_, &SpotDetailView::ClickSecond, this);
  RemoveListenerIfPresent(buyButton_, &SpotDetailView::ClickBuy, this);
  RemoveListenerIfPresent(visitorButton_, &SpotDetailView::ClickVisitor, this);
}

void SpotDetailView::ClickFirst() {
  if (first_) first_();
}
void SpotDetailView::ClickSecond() {
  if (second_) second_();
}
void SpotDetailView::ClickBuy() {
  if (buy_) buy_();
}
void SpotDetailView::ClickVisitor() {
  if (visitor_) visitor_();
}

void SpotDetailView::SetTitle(std::string_view text) { ListSteps::SetTextOf(titleText_, text); }

// isOwn decides which half is usable: the owner's objects and two gauge buttons, or the visitor's
// button, never both. An empty name is replaced by the fallback text.
void SpotDetailView::SetOwner(std::string_view ownerName, bool isOwn) {
  ListSteps::SetTextOf(ownerText_, ownerName.empty() ? Texts::kSpotOwnerFallback : ownerName);
  ListSteps::SetTextOf(relationText_, isOwn ? Engine::Format(Texts::kSpotOwnerRelationFormat, 100, 100)
                                            : Engine::Format(Texts::kSpotVisitorRelationFormat, 50));
  SetActiveIfPresent(ownerObjectA_, isOwn);
  SetComponentActive(firstActionButton_, isOwn);
  SetComponentActive(secondActionButton_, isOwn);
  SetActiveIfPresent(ownerObjectB_, isOwn);
  SetComponentActive(visitorButton_, !isOwn);
}

std::int32_t SpotDetailView::ParseBackgroundIndex(std::string_view name) {
  const std::string_view prefix = Texts::kSpotBackgroundPrefix;
  // The length is tested first, so the two digit reads below stay inside the name.
  if (name.size() < prefix.size() + 2 || name.substr(0, prefix.size()) != prefix) return -1;
  const char tens = name[prefix.size()];
  const char ones = name[prefix.size() + 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
  // Names count from 01, the list from 0: digits "07" give 6 and "12" give 11. "00" gives -1, the
  // same as a name that does not qualify. Characters after the two digits are ignored.
  return (tens - '0') * 10 + (ones - '0') - 1;
}

void SpotDetailView::SetBackground(const Engine::Ref<Engine::Sprite>& picture) {
  // An empty picture means "keep the background", which the panel relies on when it reopens after
  // a visit.
  if (!backgroundImage_ || !picture) return;
  const std::int32_t index = ParseBackgroundIndex(picture->Name());
  // The sign is tested before the cast, as -1 would become a huge unsigned index. Empty slots in
  // the list count as missing; in each such case the old background stays and a warning is logged.
  if (index >= 0 && static_cast<std::size_t>(index) < backgroundSprites_.size() &&
      backgroundSprites_[static_cast<std::size_t>(index)]) {
    backgroundImage_->SetSprite(backgroundSprites_[static_cast<std::size_t>(index)]);
    backgroundImage_->SetPreserveAspect(true);
    return;
  }
  Engine::Debug::LogWarning(std::string(Texts::kSpotBackgroundWarnPrefix) + picture->Name() +
                                std::string(Texts::kSpotBackgroundWarnSuffix),
                            this);
}

float SpotDetailView::Ratio(std::int32_t value, std::int32_t max) {
  // Avoids dividing by zero for a gauge without a maximum. Otherwise 30 of 40 gives 0.75, and 50
  // of 40 is held at 1.
  if (max < 1) return 0.0f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f);
}

// Single precision, halves to the even neighbour (the default rounding mode).
std::int32_t SpotDetailView::Percent(float ratio) {
  // A ratio of 0.125 gives 12.5 and becomes 12, while 0.375 gives 37.5 and becomes 38.
  return static_cast<std::int32_t>(std::nearbyint(ratio * 100.0f));
}

void SpotDetailView::SetBar(const Engine::Ref<Engine::Image>& fill, const Engine::Ref<Engine::Text>& label,
                            std::int32_t value, std::int32_t max) {
  // Bar and label share this limited ratio, so a value above its maximum shows a full bar and 100
  // percent.
  const float ratio = Ratio(value, max);
  if (fill) fill->SetFillAmount(ratio);
  ListSteps::SetTextOf(label, Engine::Format(Texts::kSpotPercentFormat, Percent(ratio)));
}

void SpotDetailView::SetCountdown(std::string_view text) {
  SetActiveIfPresent(countdownObject_, !text.empty());
  if (text.empty()) return;
  ListSteps::SetTextOf(countdownLabel_, std::string(Texts::kSpotCountdownPrefix) + std::string(text) +
                                            std::string(Texts::kSpotCountdownSuffix));
}

void SpotDetailView::SetCount(std::int32_t count) {
  ListSteps::SetTextOf(countText_, std::string(Texts::kSpotCountPrefix) +
                                       Engine::Format(PooledListTexts::kAmountFormat, count));
  // The icon is applied separately and not waited for, so the count text is already in place while
  // the icon loads.
  LoadIconAsync().Forget();
}

Engine::Task<void> SpotDetailView::LoadIconAsync() {
  // iconGeneration_ belongs to the view and is passed to each load, apart from the panel's own
  // generation.
  return SpecialIcon::ApplyAsync(Engine::Ref<Engine::Behaviour>(this), iconGeneration_, countIcon_,
                                 Texts::kSpotIconLog);
}

void SpotDetailView::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
  if (countIcon_) SpecialIcon::SetIcon(countIcon_, std::move(sprite));
}

void SpotDetailView::SetActiveIfPresent(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SpotDetailView::SetComponentActive(const Engine::Ref<Engine::Component>& component, bool active) {
  // Switches the whole GameObject that carries the component, so a button disappears instead of
  // merely being disabled.
  if (component) SetActiveIfPresent(component->GetGameObject(), active);
}

void SpotDetailView::AddListenerIfPresent(const Engine::Ref<Engine::Button>& button,
                                          void (SpotDetailView::*handler)(), SpotDetailView* view) {
  if (button) button->OnClick().AddListener(Engine::Delegate<>::Bind(view, handler));
}

void SpotDetailView::RemoveListenerIfPresent(const Engine::Ref<Engine::Button>& button,
                                             void (SpotDetailView::*handler)(), SpotDetailView* view) {
  // Builds a new delegate from the same view and handler as AddListenerIfPresent did; the pair
  // must match for the listener to be found.
  if (button) button->OnClick().RemoveListener(Engine::Delegate<>::Bind(view, handler));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpotDetailView)
