/*
 * Ties a battle scene to the services around it: the audio player, the controller in registry slot
 * 0, the player's inventory and the event hub. While the scene is enabled, hub events reach the
 * handlers here, which lock or unlock the button or look up the controller for that one call.
 * BindHudButton settles which button the lock handlers act on.
 */
#include "Tarv.Game/BattleView/BattleSceneServices.h"

#include <utility>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Tarv::Game::BattleView {
namespace {
namespace Texts = Tarv::Game::BoardTexts;

// Throws instead of returning an empty reference, so callers use the result unchecked; `what`
// names the calling step in the message.
Engine::Ref<Core::AudioPlayer> RequirePlayer(const char* what) {
  Engine::Ref<Core::AudioPlayer> player = Core::AudioPlayer::Instance();
  if (!player)
    throw Engine::NullReferenceError(std::string("BattleScene.") + what + ": no audio player");
  return player;
}

// The slot is read anew on every call, so a controller that was replaced in the meantime is the
// one that gets the operation.
Core::IBattleControllerSlot& RequireController() {
  Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get();
  if (controller == nullptr)
    throw Engine::NullReferenceError(std::string(Texts::kNoSceneController));
  return *controller;
}

}  // namespace

Engine::Ref<BattleFieldParts> BattleFieldParts::Near(const Engine::Component& from) {
  Engine::Ref<Engine::Transform> root = from.GetTransform()->Root();
  if (root) {
    if (Engine::Ref<BattleFieldParts> parts =
            root->GetGameObject()->GetComponentInChildren<BattleFieldParts>(true))
      return parts;
  }
  return Engine::Object::FindAnyObjectByType<BattleFieldParts>(Engine::FindObjectsInactive::Include);
}

void BattleScene::PlayMusic() {
  Engine::Ref<Core::AudioPlayer> player = RequirePlayer("PlayMusic");
  if (music_) {
    player->PlayMusic(music_);
  } else {
    player->PlayDefaultMusic();
  }
}

void BattleScene::StopMusic() { RequirePlayer("StopMusic")->StopMusic(); }

void BattleScene::ResumePlaylist() {
  // TryGetInstance with a test, not RequirePlayer: a missing player is no error here.
  if (Engine::Ref<Core::AudioPlayer> player = Core::AudioPlayer::TryGetInstance())
    player->PlayPlaylist();
}

// The overlay is hidden before the button is looked for, so it is gone even when the missing
// button makes this throw.
void BattleScene::BindHudButton() {
  // The scene is up once its HUD is wired: the overlay that covered the load goes.
  if (auto* overlay =
          dynamic_cast<Core::LoadingOverlay*>(Core::SceneReferenceRegistry::GetSlot8().Get()))
    overlay->Hide();
  if (!hudButton_) {
    // The field's button is stored in hudButton_, so LockHud and UnlockHud act on it from then on.
    if (Engine::Ref<BattleFieldParts> parts = BattleFieldParts::Near(*this))
      hudButton_ = parts->HudButton();
  }
  if (!hudButton_) throw Engine::NullReferenceError(std::string(Texts::kNoHudButton));
  hudButton_->OnClick().AddListener(Engine::Delegate<>(&BattleScene::OnHudButton));
}

Engine::Ref<Engine::Transform> BattleScene::StageParent(
    const Engine::Ref<Engine::Transform>& own) const {
  if (own) return own;
  if (Engine::Ref<BattleFieldParts> parts = BattleFieldParts::Near(*this)) {
    if (parts->StageRoot()) return parts->StageRoot();
  }
  return GetTransform();
}

void BattleScene::OnHudButton() { RequireController().OnHudButton(); }

void BattleScene::OnItemUsed(const Engine::Ref<Data::DataDefinition>& item) {
  if (!item) throw Engine::NullReferenceError(std::string(Texts::kNoItemRecord));
  // Controller and inventory are both checked before the count changes; a throw from either leaves
  // the inventory as it was and nothing reported.
  Core::IBattleControllerSlot& controller = RequireController();
  const std::optional<std::string> id = item->Id;
  auto manager = Managers::PlayerStateManager::Instance();
  if (!manager || !manager->Inventory)
    throw Engine::NullReferenceError("BattleScene.OnItemUsed: no player inventory");
  manager->Inventory->AddStackable(id, -1);
  ReportItemUse(id.value_or(std::string())).Forget();
  controller.ShowItemText(std::string(Texts::kItemUsedText), item);
}

void BattleScene::OnHubEvent4() { RequireController().OnHubEvent4(); }

// The id is taken by value because nobody awaits this task: it can outlive the caller's string,
// and a reference would dangle.
Engine::Task<void> BattleScene::ReportItemUse(std::string id) {
  co_await Http::AccountApi::ReportItemUse(std::optional<std::string>(std::move(id)));
}

void BattleScene::LockHud() {
  // Without a button the event is ignored, since the events can arrive before BindHudButton has
  // found one.
  if (hudButton_) hudButton_->SetInteractable(false);
}

void BattleScene::UnlockHud() {
  if (hudButton_) hudButton_->SetInteractable(true);
}

void BattleScene::OnEnable() {
  // The flag keeps a repeated enable from adding the four handlers twice; OnDisable clears it so
  // that the next enable subscribes again.
  if (subscribed_) return;
  subscribed_ = true;
  Core::GameEventHub::AddEvent2(Core::GameEventHub::Handler::Bind(this, &BattleScene::LockHud));
  Core::GameEventHub::AddEvent1(Core::GameEventHub::Handler::Bind(this, &BattleScene::UnlockHud));
  Core::GameEventHub::AddEvent3(Core::GameEventHub::DefinitionHandler(&BattleScene::OnItemUsed));
  Core::GameEventHub::AddEvent4(Core::GameEventHub::Handler(&BattleScene::OnHubEvent4));
}

void BattleScene::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  // The handlers are built anew here, so each must name the same object and method as its Add call
  // in OnEnable; change the two lists together.
  Core::GameEventHub::RemoveEvent2(Core::GameEventHub::Handler::Bind(this, &BattleScene::LockHud));
  Core::GameEventHub::RemoveEvent1(
      Core::GameEventHub::Handler::Bind(this, &BattleScene::UnlockHud));
  Core::GameEventHub::RemoveEvent3(Core::GameEventHub::DefinitionHandler(&BattleScene::OnItemUsed));
  Core::GameEventHub::RemoveEvent4(Core::GameEventHub::Handler(&BattleScene::OnHubEvent4));
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::BattleFieldParts)
ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::BattleScene)
