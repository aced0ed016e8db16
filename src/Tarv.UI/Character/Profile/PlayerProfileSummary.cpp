/*
 * Fills a panel with the player's profile, balance and status, and shows a model of the avatar.
 * Start writes the texts straight from the managers, then starts the prefab load without waiting
 * for it. LoadAvatarPrefab fetches the prefab through the replaceable Loader and passes it to
 * ShowAvatar by way of avatarPrefab_. ShowAvatar thus serves two stages: without a prefab it only
 * turns on the root, with one it also creates the model. A version counter decides which of
 * several loads may show its result.
 */
#include "Tarv.UI/Character/Profile/PlayerProfileSummary.h"

#include <string>
#include <utility>

#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Character/Profile/InfoTexts.h"
#include "Tarv.UI/Rewards/Activities/AttemptsPopupTexts.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI::Panels {
namespace {

namespace SummaryTexts = InfoTexts;

PlayerProfileSummary::AvatarLoader DefaultSummaryLoader() {
  return [](std::optional<std::string> id) {
    return Services::ContentGetters::GetEquipmentCPrefabAsync(std::move(id));
  };
}

// The appearance texts the summary reads: the avatar's prefab id and its colours.
std::optional<std::string> SummaryAvatarId() {
  const auto& loadout = Managers::PlayerStateManager::Instance()->Loadout();
  return loadout ? loadout->TextA : std::nullopt;
}
// A missing loadout and a missing colour text both give an empty string.
std::string SummaryColours() {
  const auto& loadout = Managers::PlayerStateManager::Instance()->Loadout();
  return loadout ? loadout->LabelC.value_or(std::string()) : std::string();
}

}  // namespace

// Puts the default loader back, so a replacement set through Loader does not outlive a reset of
// the statics.
ENGINE_STATIC_RESET("Tarv::UI::Panels::PlayerProfileSummary",
                    { PlayerProfileSummary::Loader() = DefaultSummaryLoader(); })

std::string_view KindIndexLabels::Get(std::int32_t index) {
  // Indexes count from 1 and the table from 0: index 1 reads entry 0 and index 8 entry 7, while 0
  // and 9 get the default label.
  if (index >= 1 && index <= 8) return SummaryTexts::kKindLabels[index - 1];
  return SummaryTexts::kKindLabelDefault;
}

// Returned by reference so that callers can assign another loader; the static is built on the
// first call.
PlayerProfileSummary::AvatarLoader& PlayerProfileSummary::Loader() {
  static AvatarLoader loader = DefaultSummaryLoader();
  return loader;
}

void PlayerProfileSummary::OpenExternalPage() {
  // Checked here as well as in Start, because this public static method can be called without the
  // button.
  if (BuildConfig::LinksEnabled()) {
    Engine::Application::OpenURL(std::string(AttemptsPopupTexts::kAttemptsPageAddress));
  }
}

void PlayerProfileSummary::Start() {
  if (pageButton_) {
    pageButton_->OnClick().AddListener(Engine::Delegate<>(&PlayerProfileSummary::OpenExternalPage));
    if (!BuildConfig::LinksEnabled()) pageButton_->GetGameObject()->SetActive(false);
  }
  const auto account = Managers::AccountManager::Instance();
  const bool statusA = account->HasStatusA();
  if (statusObject_) statusObject_->SetActive(statusA);
  if (noStatusObject_) noStatusObject_->SetActive(!statusA);
  if (statusLabel_) {
    statusLabel_->SetText(std::string(statusA ? SummaryTexts::kStatusTextS1 : SummaryTexts::kStatusTextS0));
  }
  const auto& profile = Managers::PlayerStateManager::Instance()->Profile;
  // Without a profile the kind is 0, which gives the default label; the name is then empty and the
  // number 0.
  const std::int32_t kind = profile ? profile->NumberA : 0;
  if (nameText_) nameText_->SetText(profile ? profile->TextA.value_or(std::string()) : std::string());
  if (numberText_) numberText_->SetText(std::to_string(profile ? profile->ValueH : 0));
  if (balanceText_) balanceText_->SetText(std::to_string(account->Balance));
  if (kindSwitcher_) kindSwitcher_->SetIndex(kind);
  if (kindLabel_) kindLabel_->SetText(std::string(KindIndexLabels::Get(kind)));
  // Not awaited, so Start goes on while the prefab loads. If the load has already placed a model
  // by the check below, ShowAvatar is not run a second time.
  LoadAvatarPrefab().Forget();
  // The chosen root shows at once, so its frame stands while the model loads (and when the
  // load fails); the model itself appears when its prefab has loaded.
  if (!avatarInstance_) ShowAvatar();
}

Engine::Task<void> PlayerProfileSummary::LoadAvatarPrefab() {
  const Engine::Ref<PlayerProfileSummary> self(this);
  // The old model goes before the new load starts, so a failed load leaves no outdated model
  // standing.
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  avatarInstance_ = {};
  // Each load keeps its own number across the wait. If load 2 starts while load 1 is out, the
  // counter is 2 when load 1 returns, and 1 differs from 2, so its prefab is dropped.
  const std::uint64_t version = ++avatarVersion_;
  Engine::Ref<Engine::GameObject> prefab;
  try {
    prefab = co_await Loader()(SummaryAvatarId());
  } catch (...) {
    // No avatar and no message: the summary stands without its model.
    co_return;
  }
  // A newer load owns the result; a destroyed panel shows nothing.
  if (!self || version != avatarVersion_) co_return;
  avatarPrefab_ = std::move(prefab);
  if (avatarPrefab_) ShowAvatar();
}

void PlayerProfileSummary::ShowAvatar() {
  const auto& profile = Managers::PlayerStateManager::Instance()->Profile;
  // Without a profile the other root and parent are used.
  const bool variantB = profile && profile->IsVariantB();
  const Engine::Ref<Engine::GameObject>& root = variantB ? variantBRoot_ : otherRoot_;
  const Engine::Ref<Engine::GameObject>& parent = variantB ? variantBParent_ : otherParent_;
  if (root) root->SetActive(true);
  if (!avatarPrefab_ || !parent) return;
  // Removes the model of an earlier call, so repeated calls leave one model under the parent.
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  avatarInstance_ = Engine::Object::Instantiate(avatarPrefab_, parent->GetTransform());
  // A prefab without this component is still shown, just without the player's colours.
  if (const auto part = avatarInstance_->GetComponent<DataGame::AppearancePart>()) {
    part->SetColours(SummaryColours());
    part->HideExtraObject();
  }
}

void ProfileSummaryPopup::Awake() {
  PopupScreen::Awake();
  // The host window is stored in popup_ before the close hook is set up; keep this order, so that
  // the hook finds the window in place.
  popup_ = PopupWindow::HostWindow(*this);
  HookPopupClose();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::PlayerProfileSummary)
