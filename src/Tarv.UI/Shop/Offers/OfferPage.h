#pragma once
// OfferPage: one offer of the hub's carousel as a page: texts, price, countdown to the end,
// a main picture or a set of pictures, one OfferItemCell per item, the bundle saving or a
// pointer to the bundle, and the requirement line. The page never calls the backend: its
// buy button checks the balance and hands the offer to the carousel, or opens the link
// popup. Every Show counts a generation; only the newest Show's loads touch the pictures and
// cells (an older one that finishes later changes nothing).
// Owned by: its GameObject (made by the carousel). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Offers/OfferBundle.h"
#include "Tarv.UI/Kit/Cells/OfferItemCell.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The pictures of one offer key, shown in the page's set images instead of the main one.
struct ImageSet {
  ENGINE_STRUCT_FIELDS(Key, AssetKeys)
  std::string Key;
  std::vector<std::string> AssetKeys;
};

// Where the main picture sits for one offer key.
struct ImageLayout {
  ENGINE_STRUCT_FIELDS(Key, AnchoredPosition, SizeDelta)
  ImageLayout() = default;
  ImageLayout(std::string key, Engine::Vector2 position, Engine::Vector2 size)
      : Key(std::move(key)), AnchoredPosition(position), SizeDelta(size) {}
  std::string Key;
  Engine::Vector2 AnchoredPosition;
  Engine::Vector2 SizeDelta;
};

class OfferPage : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferPage, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, descriptionText_, subtitleText_, remainingText_, remainingShortText_,
                priceText_, buyButton_, ownedObject_, mainImage_, itemContainer_, itemCellPrefab_,
                keepTitleCase_, longRemainingFormat_, useNumberFormat_, itemCountText_,
                discountBadge_, discountText_, partsTotalText_, bundleHintButton_, bundleHintText_,
                setImages_, imageSets_, imageLayouts_, requirementObject_, requirementText_,
                requirementButton_, requirementLabel_)
  ENGINE_INVOKABLE(OnBuyClicked, RaiseSecondAction, RaiseThirdAction)

 public:
  OfferPage();

  // ---- Commands ----
  void Show(const OfferRecord& offer, bool owned);
  void ApplyBundleInfo(const BundleSlotInfo& info, bool bundleOwned);
  void SetStatusText(const std::optional<std::string>& requiredTitle, bool requirementMet);
  void SetOwnedState(bool owned);
  void OnBuyClicked();
  void RaiseSecondAction();
  void RaiseThirdAction();
  // The countdown step (once a second of unscaled time at most).
  void TickCountdown();

  // ---- Queries ----
  std::string FormatNumber(std::int32_t value) const;
  // The shown offer's key (empty text when the offer has none); InvalidOperationError before
  // the first Show.
  std::string OfferKey() const;
  std::optional<std::string> TryGetOfferKey() const;
  const std::optional<OfferRecord>& Offer() const { return offer_; }
  const std::vector<Engine::Ref<OfferItemCell>>& Cells() const { return cells_; }
  Engine::DateTime EndTime() const { return endTime_; }
  std::int64_t ShowGeneration() const { return showGeneration_; }

  // ---- Callbacks (the carousel's) ----
  std::function<void(const OfferRecord&)> buyCallback;
  std::function<void()> bundleCallback;
  std::function<void()> requirementCallback;

  // ---- Parts (set in the prefab; tests read them) ----
  Engine::Ref<Engine::Text> titleText_, descriptionText_, subtitleText_, remainingText_,
      remainingShortText_, priceText_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::GameObject> ownedObject_;
  Engine::Ref<Engine::Image> mainImage_;
  Engine::Ref<Engine::Transform> itemContainer_;
  Engine::Ref<Engine::GameObject> itemCellPrefab_;  // the built-in cell document when unset
  bool keepTitleCase_ = false;
  bool longRemainingFormat_ = false;
  bool useNumberFormat_ = false;
  Engine::Ref<Engine::Text> itemCountText_;
  Engine::Ref<Engine::GameObject> discountBadge_;
  Engine::Ref<Engine::Text> discountText_, partsTotalText_;
  Engine::Ref<Engine::Button> bundleHintButton_;
  Engine::Ref<Engine::Text> bundleHintText_;
  std::vector<Engine::Ref<Engine::Image>> setImages_;
  std::vector<ImageSet> imageSets_;
  std::vector<ImageLayout> imageLayouts_;
  Engine::Ref<Engine::GameObject> requirementObject_;
  Engine::Ref<Engine::Text> requirementText_;
  Engine::Ref<Engine::Button> requirementButton_;
  Engine::Ref<Engine::Text> requirementLabel_;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static Engine::Task<void> ShowAsync(Engine::Ref<OfferPage> self, OfferRecord offer, bool owned);
  void ApplyTexts(const OfferRecord& offer, bool owned);
  const ImageSet* FindImageSet(const std::optional<std::string>& key) const;
  void ApplyImages(const Engine::Ref<Engine::Sprite>& main,
                   const std::vector<Engine::Ref<Engine::Sprite>>& setSprites, bool useSet);
  void ApplyImageLayout(const std::optional<std::string>& key);
  void ApplyCells(const std::vector<Engine::Ref<Data::DataDefinition>>& definitions);

  std::string requirementLabelText_;
  std::optional<OfferRecord> offer_;
  Engine::DateTime endTime_;
  std::vector<Engine::Ref<OfferItemCell>> cells_;
  float nextTick_ = 0.0f;
  std::optional<std::string> initialRequirementLabel_;
  std::int64_t showGeneration_ = 0;
  bool listening_ = false;
};

}  // namespace Tarv::UI
