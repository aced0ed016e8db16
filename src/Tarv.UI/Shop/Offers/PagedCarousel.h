#pragma once
// PagedCarousel: the hub's offer carousel: one OfferPage per offer side by side in a
// horizontal scroll view and one OfferTabCard per offer. Pages change by tab, by the
// previous and next buttons, by a swipe or, with automatic advance on, after a fixed time on
// a page (the current tab's fill bar shows it running); moves wrap at both ends. A page's buy
// button leads through the requirement check and a confirmation to the purchase, after
// which the bought items are added to the inventory and the balance drops by the price.
// Every SetOffers rebuilds the pages and tabs from scratch (a reload never appends).
// Owned by: its GameObject (the offers panel's prefab). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Offers/OfferBundle.h"
#include "Tarv.UI/Shop/Offers/OfferPage.h"
#include "Tarv.UI/Shop/Offers/OfferTabCard.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Tarv::UI {

class ScreenActionScope;

class PagedCarousel : public Engine::Behaviour,
                      public Engine::IBeginDragHandler,
                      public Engine::IEndDragHandler {
  ENGINE_COMPONENT(PagedCarousel, Engine::Behaviour)
  ENGINE_FIELDS(pageParent_, pagePrefab_, fitPages_, tabParent_, tabPrefab_, transitionDuration_,
                scrollCurve_, autoAdvance_, advanceInterval_, fadeGroup_, hiddenDetailKeys_)
  ENGINE_INVOKABLE(Next, Previous, ClearBusy)

 public:
  PagedCarousel();

  // ---- Commands ----
  // Replaces the lists and rebuilds every page and tab (the old ones are destroyed).
  void SetOffers(std::vector<OfferRecord> offers, std::vector<std::string> purchasedKeys);
  void Next();
  void Previous();
  void GoToPage(std::int32_t index);
  void JumpTo(std::int32_t index);
  void ShowBundle();
  void ClearBusy() { busy_ = false; }
  void OnBuyRequested(const OfferRecord& offer);
  void Purchase();
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

  // ---- Queries ----
  std::int32_t Current() const { return current_; }
  bool Busy() const { return busy_; }
  bool Dragging() const { return dragging_; }
  float Timer() const { return timer_; }
  std::int32_t BundleIndex() const { return bundleIndex_; }
  const std::vector<OfferRecord>& Offers() const { return offers_; }
  const std::vector<std::string>& PurchasedKeys() const { return purchasedKeys_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Pages() const { return pages_; }
  const std::vector<Engine::Ref<OfferTabCard>>& Tabs() const { return tabs_; }
  const std::vector<BundleSlotInfo>& SlotInfos() const { return slotInfos_; }
  const Engine::Ref<Engine::ScrollRect>& ScrollView() const { return scrollView_; }
  Engine::Ref<OfferPage> PageAt(std::size_t index) const;
  bool IsScrolling() const { return scrollRoutine_.IsRunning(); }

  // ---- Parts and settings (set in the prefab) ----
  Engine::Ref<Engine::Transform> pageParent_;
  Engine::Ref<Engine::GameObject> pagePrefab_;  // the built-in page document when unset
  bool fitPages_ = false;
  Engine::Ref<Engine::Transform> tabParent_;
  Engine::Ref<Engine::GameObject> tabPrefab_;  // the built-in tab document when unset
  float transitionDuration_ = 0.5f;
  Engine::AnimationCurve scrollCurve_;
  bool autoAdvance_ = false;
  float advanceInterval_ = 0.5f;
  Engine::Ref<Engine::CanvasGroup> fadeGroup_;
  std::vector<std::string> hiddenDetailKeys_;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Build();
  void ClearBuilt();
  void FitPageToViewport(const Engine::Ref<Engine::Transform>& page);
  void GoTo(std::int32_t index);
  void ResetCurrentFill();
  float FillDuration() const { return autoAdvance_ ? advanceInterval_ : transitionDuration_; }
  Engine::Coroutine ScrollTo(float target);
  void UpdateDetailFade(std::int32_t index, bool instant);
  void RefreshRequirements();
  void ApplyBundleInfos();
  void MarkPurchased(const std::string& key);
  bool IsPurchased(const std::string& key) const;
  std::int32_t IndexOfOffer(const std::string& key) const;
  const OfferRecord* FindOffer(const std::string& key) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(pages_.size()); }
  static Engine::Task<void> LoadTabImage(Engine::Ref<OfferTabCard> tab, std::string key);
  static Engine::Task<void> GrantItems(std::vector<std::string> keys);
  static Engine::Task<void> CompletePurchase(Engine::Ref<PagedCarousel> self, OfferRecord offer,
                                             ScreenActionScope& scope);

  Engine::Ref<Engine::ScrollRect> scrollView_;
  std::vector<Engine::Ref<Engine::GameObject>> pages_;
  std::vector<Engine::Ref<OfferTabCard>> tabs_;
  float timer_ = 0.0f;
  std::optional<OfferRecord> selectedOffer_;
  std::int32_t current_ = 0;
  bool busy_ = false;
  std::vector<std::string> purchasedKeys_;
  Engine::CoroutineHandle scrollRoutine_;
  std::vector<BundleSlotInfo> slotInfos_;
  std::int32_t bundleIndex_ = -1;
  bool dragging_ = false;
  std::vector<OfferRecord> offers_;
  bool listening_ = false;
};

}  // namespace Tarv::UI
