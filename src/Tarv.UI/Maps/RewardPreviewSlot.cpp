/*
 * Draws one reward in one of three ways chosen by its kind: a loaded definition in its own cell
 * with a separate count text, a shared icon, or a loaded item, the last two in the reward cell.
 * Show resets the slot, raises the generation, opens a new lease and passes both to LoadAsync.
 * After each wait LoadAsync asks IsCurrent, so only the latest Show of an active slot gets to
 * draw. The loads go through replaceable functions shared by all slots, with the content getters
 * as fallback.
 */
#include "Tarv.UI/Maps/RewardPreviewSlot.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Maps/MapTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {

// A function-local static is built on first use, so it is ready however early a caller comes.
// Assigning an empty Loaders brings the defaults back.
RewardPreviewSlot::Loaders& CurrentLoaders() {
  static RewardPreviewSlot::Loaders loaders;
  return loaders;
}

// Gives null when nothing was loaded or when the result is not a DataDefinition. The returned
// pointer is built on an empty owner: its use count is 0, yet it tests as true because that test
// looks at the stored address.
Engine::Task<RewardPreviewSlot::Definition> DefaultDefinition(std::string id) {
  Engine::Ref<Services::ContentGetters::OtherDefinition> loaded =
      co_await Services::ContentGetters::GetSkillDefinitionAsync(std::move(id));
  Engine::Ref<Data::DataDefinition> definition = loaded.As<Data::DataDefinition>();
  if (!definition) co_return nullptr;
  // The asset cache owns what it loaded: the pointer only names it.
  co_return RewardPreviewSlot::Definition(std::shared_ptr<void>(), definition.Get());
}

Engine::Task<RewardPreviewSlot::Definition> LoadDefinition(std::string id) {
  const auto& loader = CurrentLoaders().definition;
  return loader ? loader(std::move(id)) : DefaultDefinition(std::move(id));
}

Engine::Task<RewardPreviewSlot::Definition> LoadItem(std::string kind, std::string id) {
  const auto& loader = CurrentLoaders().item;
  if (loader) return loader(std::move(kind), std::move(id));
  return Services::ContentGetters::GetItemAsync(std::move(kind), std::move(id));
}

// True for an empty text as well, since all_of accepts an empty range.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

// The icon slot of a currency-like kind, or -1.
int CurrencySlot(const std::string& kind) {
  // The position found here is passed on as the shared icon's index, so the order of this list
  // must match the order of those icons: a match at position 2 draws shared icon 2.
  const auto& kinds = Config::KeyTexts::kPreviewCurrencyKinds;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kind == kinds[i]) return static_cast<int>(i);
  }
  return -1;
}

// Used to name the slot in log lines; an object without a parent gives an empty name.
std::string ParentNameOf(const Engine::Component& component) {
  const Engine::Ref<Engine::Transform> parent = component.GetTransform()->Parent();
  return parent ? parent->GetGameObject()->Name() : std::string();
}

}  // namespace

ENGINE_STATIC_RESET("RewardPreviewSlot.Loaders", { CurrentLoaders() = {}; })

void RewardPreviewSlot::SetLoaders(Loaders loaders) { CurrentLoaders() = std::move(loaders); }

std::string RewardPreviewSlot::ParentName() const { return ParentNameOf(*this); }

// Can be called repeatedly: after the reset there is nothing left to dispose.
void RewardPreviewSlot::DisposeLease() {
  if (lease_) lease_->Dispose();
  lease_.reset();
}

void RewardPreviewSlot::Show(const std::string& kind, const std::string& id, std::int32_t amount) {
  // Checked before any state changes, so a slot with a missing part keeps its generation and
  // lease. The code below and LoadAsync use all three parts without testing them again.
  if (!cell_ || !definitionCell_ || !countText_) {
    Engine::Debug::LogError(std::string(MapTexts::kSlotMissingParts1) + ParentName() +
                                std::string(MapTexts::kSlotMissingParts2),
                            this);
    return;
  }
  const Engine::Ref<Engine::Canvas> canvas = GetComponentInParent<Engine::Canvas>(true);
  CopyCanvasSorting(cell_, canvas);
  CopyCanvasSorting(definitionCell_, canvas);

  // Raised before the old lease goes, so the previous load is already outdated when its assets are
  // released.
  ++generation_;
  DisposeLease();
  lease_ = Core::AssetLeaseScope::Create();
  // Lets go of the definition held for the previous reward.
  shown_.reset();

  // All three start hidden, so each path turns on only what it needs and nothing remains of the
  // previous reward.
  cell_->GetGameObject()->SetActive(false);
  definitionCell_->GetGameObject()->SetActive(false);
  countText_->GetGameObject()->SetActive(false);

  // Leaves the slot empty, with the previous load already cancelled. Only the kind is tested here;
  // a blank id goes on to the load.
  if (IsBlank(kind)) {
    Engine::Debug::LogWarning(Engine::Format(MapTexts::kSlotBlankKind, ParentName(), id, amount),
                              this);
    return;
  }
  cell_->GetGameObject()->SetActive(true);
  cell_->ShowByKind(kind, {}, {}, 0, {}, std::nullopt);  // the placeholder while loading
  // Eager: a currency-like kind is drawn before this returns.
  LoadAsync(kind, id, amount, generation_, lease_).Forget();
}

Engine::Task<void> RewardPreviewSlot::LoadAsync(std::string kind, std::string id,
                                                std::int32_t amount, std::int32_t generation,
                                                std::shared_ptr<Core::AssetLeaseScope> lease) {
  // The slot may be destroyed during a wait. The Ref is tested before IsCurrent, which reads
  // members and must not be called on a slot that is gone.
  const Engine::Ref<RewardPreviewSlot> self(this);
  // Only this load's loads are leased to its scope; the previous ambient scope is back once
  // the body ends.
  Core::LeaseScopeRestorer entered = lease->Enter();
  try {
    // Tested before the currency kinds; whatever matches neither is loaded as an item.
    if (kind == Config::KeyTexts::kPreviewDefinitionKind) {
      Definition definition = co_await LoadDefinition(id);
      if (!self || !IsCurrent(generation)) co_return;
      if (!definition) {
        Engine::Debug::LogWarning(std::string(MapTexts::kSlotNoDefinition1) + ParentName() +
                                      std::string(MapTexts::kSlotNoDefinition2) + id +
                                      std::string(MapTexts::kSlotNoDefinition3),
                                  this);
        co_return;
      }
      // Only warns; the definition is still drawn.
      WarnIfNoVisual(*definition, kind, id);
      // Stored before drawing, because the local pointer ends with this coroutine and a definition
      // made at run time needs an owner while it is visible.
      shown_ = definition;
      cell_->GetGameObject()->SetActive(false);
      definitionCell_->GetGameObject()->SetActive(true);
      definitionCell_->Set(Engine::Ref<Data::DataDefinition>(definition.get()));
      // The count appears from 2 upwards: 3 is written as the prefix followed by 3, while 1 leaves
      // the text hidden as Show set it.
      if (amount > 1) {
        countText_->SetText(std::string(MapTexts::kSlotCountPrefix) + std::to_string(amount));
        countText_->GetGameObject()->SetActive(true);
      }
      co_return;
    }
    if (const int slot = CurrencySlot(kind); slot >= 0) {
      // There is no wait on this path, but the slot may be inactive or disabled; the icon is then
      // not drawn and the placeholder from Show remains.
      if (!IsCurrent(generation)) co_return;
      cell_->GetGameObject()->SetActive(true);
      cell_->ShowByKind(kind, Core::SharedIcons::Get(static_cast<std::size_t>(slot)), {}, amount,
                        {}, std::nullopt);
      co_return;
    }
    Definition item = co_await LoadItem(kind, id);
    if (!self || !IsCurrent(generation)) co_return;
    if (!item) {
      Engine::Debug::LogWarning(
          std::string(MapTexts::kSlotNoItem1) + ParentName() + std::string(MapTexts::kSlotNoItem2) +
              kind + std::string(MapTexts::kSlotNoItem3) + id + std::string(MapTexts::kSlotNoItem4),
          this);
      co_return;
    }
    shown_ = item;
    // Nothing to hide on this path: Show already turned the definition cell and the count text
    // off.
    cell_->GetGameObject()->SetActive(true);
    WarnIfNoVisual(*item, kind, id);
    cell_->Show(Engine::Ref<Data::DataDefinition>(item.get()), id, amount);
    cell_->HideValue();
  } catch (const std::exception& error) {
    // A failure of an outdated load is dropped without a log line. For the current one the
    // placeholder stays visible, unless the drawing had already begun.
    if (self && IsCurrent(generation)) {
      Engine::Debug::LogError(Engine::Format(MapTexts::kSlotLoadFailed, kind, id, error.what()),
                              this);
    }
  }
}

// The active check makes a result that arrives at a disabled slot count as outdated, even if the
// number still matches.
bool RewardPreviewSlot::IsCurrent(std::int32_t generation) const {
  return IsAlive() && IsActiveAndEnabled() && generation == generation_;
}

void RewardPreviewSlot::CopyCanvasSorting(const Engine::Ref<Engine::Component>& view,
                                          const Engine::Ref<Engine::Canvas>& canvas) {
  // Changes one group per view, the one the child search returns, with inactive children included.
  // A missing canvas, view or group leaves the sorting as it was.
  if (!canvas || !view) return;
  const Engine::Ref<Engine::SortingGroup> group =
      view->GetComponentInChildren<Engine::SortingGroup>(true);
  if (!group) return;
  group->SetSortAtRoot(true);
  group->SetSortingLayerID(canvas->SortingLayerID());
  // One above the canvas, in its layer: a canvas at order 10 gives the group 11.
  group->SetSortingOrder(canvas->SortingOrder() + 1);
}

void RewardPreviewSlot::WarnIfNoVisual(const Data::DataDefinition& definition,
                                       const std::string& kind, const std::string& id) const {
  // Any one of three sources is enough: the second image, the extra data or a non-empty asset key.
  // The key is looked up only when the first two are absent.
  if (definition.Image2 || definition.Extra) return;
  // The cast is needed because the Ref is built from a non-const pointer while this method
  // receives a const reference.
  const std::optional<std::string> key = Data::DataDefinition::GetAssetKey(
      Engine::Ref<Data::DataDefinition>(const_cast<Data::DataDefinition*>(&definition)));
  if (key && !key->empty()) return;
  // The object's name is read through the base class because DataDefinition has a data member
  // called Name, which hides the base method.
  Engine::Debug::LogWarning(std::string(MapTexts::kSlotNoVisual1) + ParentName() +
                                std::string(MapTexts::kSlotNoVisual2) + kind +
                                std::string(MapTexts::kSlotNoVisual3) + id +
                                std::string(MapTexts::kSlotNoVisual4) +
                                static_cast<const Engine::Object&>(definition).Name() +
                                std::string(MapTexts::kSlotNoVisual5),
                            this);
}

void RewardPreviewSlot::LogState(const Engine::Ref<Engine::Behaviour>& view,
                                 const std::string& kind, const std::string& id,
                                 std::int32_t amount) {
  // A null view is ignored, so callers need not test it.
  if (!view) return;
  Engine::Debug::Log(Engine::Format(MapTexts::kSlotState, ParentNameOf(*view), kind, id, amount,
                                    view->IsActiveAndEnabled()),
                     view.Get());
}

// Outdates the pending load as well as releasing its assets, so enabling the slot again does not
// let that load draw. The shown definition stays held until the next Show or the end of the slot.
void RewardPreviewSlot::OnDisable() {
  ++generation_;
  DisposeLease();
}

// No raise is needed here: a load that resumes later is stopped by its test of the Ref and by
// IsAlive.
void RewardPreviewSlot::OnDestroy() { DisposeLease(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardPreviewSlot)
