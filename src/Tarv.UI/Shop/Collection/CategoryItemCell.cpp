/*
 * Fills one shop cell from a definition and the player's figures, and turns its clicks into
 * events. Setup stores the definition and the balance, which the click handlers and the tooltip
 * read later, so clicks act on the values of the last fill. Selection travels through one static
 * event: the clicked cell raises it, and the listening cells other than the sender drop their
 * highlight. A cell listens from OnEnable to OnDisable.
 */
#include "Tarv.UI/Shop/Collection/CategoryItemCell.h"

#include <string>
#include <utility>

#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/render/Sprite.h"

namespace Tarv::UI {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

void SetNumber(const Engine::Ref<Engine::Text>& text, std::int64_t value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

// The event is built on the first call and lives in this function, so cells need no common owner
// to reach each other.
Engine::Event<Engine::Ref<CategoryItemCell>>& CategoryItemCell::AnySelected() {
  static Engine::Event<Engine::Ref<CategoryItemCell>> event;
  return event;
}

void CategoryItemCell::Wire(Engine::Ref<Engine::GameObject> priceGroup,
                            Engine::Ref<ItemSlotView> slot, Engine::Ref<Engine::Text> priceText,
                            Engine::Ref<Engine::Text> requirementText,
                            Engine::Ref<Engine::GameObject> ownedMarker,
                            Engine::Ref<Engine::GameObject> requirementLock) {
  priceGroup_ = std::move(priceGroup);
  slotView_ = std::move(slot);
  priceText_ = std::move(priceText);
  requirementText_ = std::move(requirementText);
  ownedMarker_ = std::move(ownedMarker);
  requirementLock_ = std::move(requirementLock);
}

void CategoryItemCell::Setup(const Definition& definition, bool owned, std::int64_t playerValue,
                             bool hasStatus, std::int64_t balance, bool interactive) {
  balance_ = balance;
  definition_ = definition;
  if (nameText_) {
    nameText_->SetText(definition_ ? definition_->Name.value_or(std::string()) : std::string());
  }
  // Each part's state is worked out first and set once: hiding a part and showing it again in
  // the same fill re-registers all its graphics, which a page of twelve cells would pay for on
  // every turn.
  bool showPrice = false;
  bool showOwned = false;
  bool showLock = false;
  bool markersAB = false;
  bool markerC = false;
  if (definition_) {
    const Data::DataDefinition& d = *definition_;
    if (slotView_) {
      // The slot's set-up clears its three markers.
      slotView_->Setup(d.Icon, Engine::Ref<Engine::GameObject>(), d.Extra.As<Engine::Sprite>(),
                       Data::DataDefinition::GetAssetKey(definition_));
    }
    // A cell that is not interactive shows neither the price nor the owned marker. Otherwise owned
    // wins over price, and a StatusOnly item the player has no status for gets markers A and B in
    // place of its price.
    if (interactive) {
      if (owned) {
        showOwned = true;
      } else if (!d.StatusOnly || hasStatus) {
        showPrice = true;
        SetNumber(priceText_, d.WalletPrice);
      } else {
        markersAB = true;
      }
    }
    SetNumber(requirementText_, d.RequiredLevel);
    markerC = d.StatusOnly;
    // Reaching the level exactly is enough: level 10 against a player value of 10 adds nothing,
    // against 9 it sets markers A and B. The lock is left off for an owned item, though the
    // markers still show.
    if (d.RequiredLevel > playerValue) {
      markersAB = true;
      showLock = !owned;
    }
  }
  SetActive(priceGroup_, showPrice);
  SetActive(ownedMarker_, showOwned);
  SetActive(requirementLock_, showLock);
  if (slotView_) {
    slotView_->SetMarkerC(markerC);
    // The slot's Setup above has cleared A and B, so they are only ever switched on here; setting
    // them before that call would lose them.
    if (markersAB) {
      slotView_->SetMarkerA(true);
      slotView_->SetMarkerB(true);
    }
  }
}

void CategoryItemCell::SetVisible(bool value) { GetGameObject()->SetActive(value); }

void CategoryItemCell::SetSelected(bool value) {
  if (slotView_) slotView_->SetSelected(value);
}

void CategoryItemCell::OnClicked() {
  // A listener may destroy this cell while the shared event runs, so the reference is tested
  // before the cell's own event is raised.
  Engine::Ref<CategoryItemCell> self(this);
  AnySelected().Invoke(self);
  if (self) selected_.Invoke(definition_);
}

void CategoryItemCell::OnBuyClicked() {
  if (!definition_) return;
  // A balance equal to the price is enough: with a price of 100, 100 raises the request and 99
  // opens the popup.
  if (balance_ < definition_->WalletPrice) {
    Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
    Engine::Ref<LinkPopup> popup = registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)
                                            : Engine::Ref<LinkPopup>();
    if (popup) popup->Show();
    return;
  }
  buyRequested_.Invoke(definition_);
}

void CategoryItemCell::OnAnySelected(const Engine::Ref<CategoryItemCell>& cell) {
  if (cell.Get() == this) return;
  SetSelected(false);
}

std::optional<Core::DisplayRecord> CategoryItemCell::GetTooltipData() {
  return Core::DisplayRecord::FromDefinition(definition_);
}

void CategoryItemCell::OnEnable() {
  TooltipTrigger::OnEnable();
  Engine::Ref<CategoryItemCell> self(this);
  anySelectedToken_ = AnySelected().Add([self](Engine::Ref<CategoryItemCell> cell) {
    if (self) self->OnAnySelected(cell);
  });
}

void CategoryItemCell::OnDisable() {
  // The token must be the one stored by the last OnEnable; clearing it afterwards leaves no stale
  // handle behind.
  AnySelected().Remove(anySelectedToken_);
  anySelectedToken_ = {};
  TooltipTrigger::OnDisable();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CategoryItemCell)
