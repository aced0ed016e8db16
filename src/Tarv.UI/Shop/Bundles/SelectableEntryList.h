#pragma once
// SelectableEntryList: a horizontal carousel of appearance offers, one OfferPreviewCard and one
// OfferTabCard indicator per entry. One entry is current: the scroll view glides to it, its
// indicator fills, and AppearanceOfferSelected is published. The list advances by itself on a
// timer while not busy, follows swipes (the last horizontal delta of a drag: right goes back,
// left forward, none re-selects) and indicator clicks, and sells an entry for the account
// balance after a confirmation. Busy from a buy request until the dialog closes or the purchase
// ends either way, so a failed purchase no longer pauses the timer for good. Without cards the
// moves do nothing; with one card the scroll target is the start.
//   AppearanceOfferPanel  loads a shop's offers and owned keys into the list
// Owned by: their GameObjects (components of their scene). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Offers/OfferPreviewCard.h"
#include "Tarv.UI/Shop/Offers/OfferTabCard.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Tarv::Dto {
struct AppearanceOfferPart772;
}  // namespace Tarv::Dto

namespace Tarv::UI {

// One offer of a Get772 answer as the list shows it.
AppearanceOffer AppearanceOfferOf(const Dto::AppearanceOfferPart772& part);

struct AppearanceOfferSelected {
  AppearanceOffer offer;
};

class SelectableEntryList : public Engine::Behaviour, public Engine::IEndDragHandler {
  ENGINE_COMPONENT(SelectableEntryList, Engine::Behaviour)
  ENGINE_FIELDS(shopKey_, scrollView_, cardParent_, cardPrefab_, indicatorParent_, indicatorPrefab_,
                scrollDuration_, scrollCurve_, autoAdvance_, autoAdvanceInterval_, purchaseDialog_,
                successAlert_)

 public:
  SelectableEntryList() = default;

  void SetEntries(std::vector<AppearanceOffer> entries, std::vector<std::string> ownedIds);
  void SelectIndex(std::int32_t index);
  void Select(std::int32_t index);
  void Next();
  void Previous();
  void PublishCurrent();
  void ResetCurrentIndicator();
  std::optional<AppearanceOffer> FindEntry(const std::string& key) const;
  void OnSwipe(Engine::PointerEventData& eventData);
  void OnEndDrag(Engine::PointerEventData& eventData) override { OnSwipe(eventData); }
  void OnBuyRequested(const AppearanceOffer& entry);
  void PurchaseAsync();
  void MarkOwned();
  void ClearBusy() { busy_ = false; }
  // The card made per entry (a document may leave it to the screen that holds the list); set
  // before SetEntries.
  void SetCardPrefab(Engine::Ref<Engine::GameObject> prefab) { cardPrefab_ = std::move(prefab); }
  bool HasCardPrefab() const { return static_cast<bool>(cardPrefab_); }
  // The price the account pays for an entry (the status price with status A).
  static std::int32_t PriceFor(const AppearanceOffer& entry);

  std::int32_t CurrentIndex() const { return currentIndex_; }
  bool Busy() const { return busy_; }
  float Timer() const { return timer_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Cards() const { return cards_; }
  const std::vector<Engine::Ref<OfferTabCard>>& Indicators() const { return indicators_; }
  const std::vector<std::string>& OwnedIds() const { return ownedIds_; }
  const std::vector<AppearanceOffer>& Entries() const { return entries_; }
  const Engine::Ref<Engine::ScrollRect>& ScrollView() const { return scrollView_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Rebuild();
  void FindScrollRect();
  Engine::Coroutine ScrollTo(float target);
  float FillSeconds() const { return autoAdvance_ ? autoAdvanceInterval_ : scrollDuration_; }
  std::int32_t CardCount() const { return static_cast<std::int32_t>(cards_.size()); }

  std::string shopKey_;
  Engine::Ref<Engine::ScrollRect> scrollView_;
  Engine::Ref<Engine::Transform> cardParent_;
  Engine::Ref<Engine::GameObject> cardPrefab_;
  Engine::Ref<Engine::Transform> indicatorParent_;
  Engine::Ref<OfferTabCard> indicatorPrefab_;
  float scrollDuration_ = 0.5f;
  Engine::AnimationCurve scrollCurve_;
  bool autoAdvance_ = false;
  float autoAdvanceInterval_ = 0.5f;
  Engine::Ref<MessageDialog> purchaseDialog_;
  Engine::Ref<AlertPopup> successAlert_;

  std::vector<Engine::Ref<Engine::GameObject>> cards_;
  std::vector<Engine::Ref<OfferTabCard>> indicators_;
  float timer_ = 0.0f;
  std::optional<AppearanceOffer> pending_;
  std::int32_t currentIndex_ = 0;
  bool busy_ = false;
  std::vector<std::string> ownedIds_;
  Engine::CoroutineHandle scrollRoutine_;
  std::vector<AppearanceOffer> entries_;
};

class AppearanceOfferPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(AppearanceOfferPanel, Engine::Behaviour)
  ENGINE_FIELDS(shopKey_, list_, thirdSceneButton_, mainSceneButton_)

 public:
  AppearanceOfferPanel() = default;

  void OpenMainScene();
  void OpenThirdScene();
  const std::vector<AppearanceOffer>& Entries() const { return entries_; }
  const std::vector<std::string>& OwnedIds() const { return ownedIds_; }

 protected:
  void Start() override;

 private:
  void LoadAsync();

  std::string shopKey_;
  Engine::Ref<SelectableEntryList> list_;
  Engine::Ref<Engine::Button> thirdSceneButton_;
  Engine::Ref<Engine::Button> mainSceneButton_;
  std::vector<AppearanceOffer> entries_;
  std::vector<std::string> ownedIds_;
};

}  // namespace Tarv::UI
