/*
 * Fills the player's profile card from the live player state and manages the popup window that
 * holds it. Refresh does the drawing in one pass: it sets the labels and slots, places the marker,
 * then starts DressAsync for the figure, which finishes on its own. Start gives the marker's
 * button its jump to the slot screen, and ProfileCardPopup redraws the card each time it opens.
 * Widget references may be unset, so each is tested before use.
 */
#include "Tarv.UI/Character/Profile/ProfileCard.h"

#include <exception>
#include <optional>
#include <string>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::Panels {

void ProfileCard::Start() {
  if (!marker_) return;
  if (Engine::Ref<Engine::Button> button = marker_->GetComponent<Engine::Button>())
    button->OnClick().AddListener(Engine::Delegate<>(&ProfileCard::OpenSlotScreen));
}

void ProfileCard::OpenSlotScreen() {
  // The slots are filled on the focus target's content screen.
  Core::ScreenNavigator::OpenFocusTargetScene();
}

void ProfileCard::Refresh() {
  // Without a state or profile the method leaves before touching a widget, so the card keeps what
  // it last showed and dressing_ keeps its earlier task.
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Profile) return;
  const Managers::PlayerProfile& profile = *state->Profile;
  const std::shared_ptr<Managers::UnitLoadout>& look = state->Loadout();
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  const bool statusA = account && account->HasStatusA();

  if (kindSwitcher_) kindSwitcher_->SetIndex(profile.NumberA);
  if (numberLabel_) numberLabel_->SetText(std::to_string(profile.ValueH));
  if (nameLabel_) {
    nameLabel_->SetText(profile.TextA.value_or(std::string()));
    Core::TextHelpers::ApplyColour(nameLabel_, look && look->LabelC ? *look->LabelC : std::string());
  }
  if (statusObject_) statusObject_->SetActive(statusA);

  // Slots and keys are paired by index through pointers, so both arrays must stay in the same
  // order.
  const std::array<const Engine::Ref<Engine::GameObject>*, 3> slots = {&slot1_, &slot2_, &slot3_};
  const std::array<const std::optional<std::string>*, 3> keys = {
      &profile.SelectedA, &profile.SelectedB, &profile.SelectedC};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const Engine::Ref<Engine::GameObject>& slot = *slots[k];
    if (!slot) continue;
    // Hiding first means a slot whose key has gone since the last refresh does not keep showing
    // its old picture.
    slot->SetActive(false);
    if (!keys[k]->has_value()) continue;
    slot->SetActive(true);
    if (Engine::Ref<ImageSwitcher> image = slot->GetComponent<ImageSwitcher>())
      image->SetByKey(**keys[k]);
  }
  // The first free slot takes the marker; the third is offered only with status A.
  if (!profile.SelectedA) {
    PutMarkerOn(1);
  } else if (!profile.SelectedB) {
    PutMarkerOn(2);
  } else if (!profile.SelectedC && statusA) {
    // With A and B chosen and C missing, status A gives slot 3; without status A the same profile
    // falls to the last branch and MarkedSlot() returns 0.
    PutMarkerOn(3);
  } else {
    if (marker_) marker_->SetActive(false);
    markedSlot_ = 0;
  }
  // Not awaited: the labels and slots are already set, and the task is kept so callers can follow
  // it through Dressing().
  dressing_ = DressAsync();
}

void ProfileCard::PutMarkerOn(std::int32_t slot) {
  // Values other than 1 and 2 resolve to slot3_, so callers must pass 1 to 3.
  const Engine::Ref<Engine::GameObject>& target = slot == 1 ? slot1_ : slot == 2 ? slot2_ : slot3_;
  markedSlot_ = slot;
  if (!marker_) return;
  marker_->SetActive(true);
  // A local position is copied, so the marker lands on the slot only if both share a parent.
  if (target) marker_->GetTransform()->SetLocalPosition(target->GetTransform()->LocalPosition());
}

Engine::Task<void> ProfileCard::DressAsync() {
  if (!appearanceTarget_) co_return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Profile) co_return;
  // Held by value, unlike in Refresh, so the loadout stays alive in the coroutine frame while the
  // dressing is suspended.
  const std::shared_ptr<Managers::UnitLoadout> look = state->Loadout();
  using Id = DataGame::AppearanceLoader::Id;
  // The same dressing as the player's own figure elsewhere: the variant and the loadout's
  // three shown parts in its colours.
  const Id baseVisual = look ? look->CategoryCId : Id();
  const Id twoSided = look ? look->CategoryEId : Id();
  const Id posed = look ? look->CategoryBId : Id();
  const Id colours = look ? look->LabelC : Id();
  const Engine::Ref<ProfileCard> self(this);
  try {
    // The part ids and the colours share the type Id, so swapping two of these arguments would
    // still compile; keep their order in step with ApplyAsync.
    co_await DataGame::AppearanceLoader::ApplyAsync(appearanceTarget_,
                                                    state->Profile->VariantText.value_or(""),
                                                    baseVisual, twoSided, posed, std::nullopt,
                                                    colours, std::nullopt);
  } catch (const std::exception& error) {
    // The card stands without its figure; nobody waits on it.
    if (self) Engine::Debug::LogWarning(std::string("ProfileCard: the figure is not shown: ") + error.what());
  }
}

void ProfileCardPopup::Awake() {
  PopupScreen::Awake();
  popup_ = PopupWindow::HostWindow(*this);
  HookPopupClose();
}

void ProfileCardPopup::Open() {
  GetGameObject()->SetActive(true);
  if (Engine::Ref<ProfileCard> card = GetComponentInChildren<ProfileCard>(true)) card->Redraw();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::ProfileCard)
