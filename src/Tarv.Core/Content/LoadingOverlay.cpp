#include "Tarv.Core/Content/LoadingOverlay.h"

#include "Tarv.Core/Content/SpriteProvider.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Ui/KitPaths.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutCheck.h"

namespace Tarv::Core {

Engine::Ref<LoadingOverlay> LoadingOverlay::Instance() {
  if (!TryGetInstance()) {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(KitPaths::kLoadingOverlayPrefab);
    // The copy registers itself as it wakes.
    if (prefab) (void)Engine::Object::Instantiate(prefab);
  }
  return SingletonBehaviour<LoadingOverlay>::Instance();
}

void LoadingOverlay::ShowShared() {
  if (Engine::Ref<LoadingOverlay> overlay = Instance()) overlay->Show();
}

void LoadingOverlay::HideShared() {
  if (Engine::Ref<LoadingOverlay> overlay = Instance()) overlay->Hide();
}

void LoadingOverlay::Awake() {
  SingletonBehaviour<LoadingOverlay>::Awake();
  SceneReferenceRegistry::SetSlot8(this);
  if (!label_) {
    if (Engine::Ref<Engine::Transform> child = GetTransform()->Find(KitPaths::kOverlayLabel)) {
      label_ = child->GetComponent<Engine::Text>();
    }
  }
  // The overlay starts hidden.
  GetGameObject()->SetActive(false);
}

void LoadingOverlay::OnRegistered() { Engine::Object::DontDestroyOnLoad(GetGameObject()); }

void LoadingOverlay::OnDisable() {
  isOpen_ = false;
  ReleaseBinding();
}

void LoadingOverlay::OnDestroy() {
  ReleaseBinding();
  if (SceneReferenceRegistry::GetSlot8().Holds(this)) SceneReferenceRegistry::SetSlot8(nullptr);
  SingletonBehaviour<LoadingOverlay>::OnDestroy();
}

Engine::Ref<Engine::Sprite> LoadingOverlay::Background() const {
  return background_ ? background_->Sprite() : Engine::Ref<Engine::Sprite>();
}

void LoadingOverlay::Show() {
  if (isOpen_) return;
  PickRandomPicture();
  GetGameObject()->SetActive(true);
  isOpen_ = true;
  if (label_) StartCoroutine(AnimateLabel());
  Engine::Canvas::ForceUpdateCanvases();
}

void LoadingOverlay::ShowWithImage(const std::string& key) {
  if (isOpen_) {
    Bind(key);
    return;
  }
  PickRandomPicture();
  Bind(key);
  GetGameObject()->SetActive(true);
  isOpen_ = true;
  if (label_) StartCoroutine(AnimateLabel());
  Engine::Canvas::ForceUpdateCanvases();
}

Engine::Coroutine LoadingOverlay::ShowRoutine() {
  Show();
  co_yield nullptr;
}

void LoadingOverlay::Hide() {
  GetGameObject()->SetActive(false);
  isOpen_ = false;
}

void LoadingOverlay::PickRandomPicture() {
  if (!background_ || candidates_.empty()) return;
  const std::int32_t count = static_cast<std::int32_t>(candidates_.size());
  std::int32_t present = 0;
  for (const Engine::Ref<Engine::Sprite>& candidate : candidates_) present += candidate ? 1 : 0;
  if (present == 0) return;
  const bool lastValid = lastIndex_ >= 0 && lastIndex_ < count &&
                         static_cast<bool>(candidates_[static_cast<std::size_t>(lastIndex_)]);
  const std::int32_t avoid = lastValid && present > 1 ? 1 : 0;
  // The integer range excludes its upper bound.
  const std::int32_t n = Engine::Random::Range(0, present - avoid);
  std::int32_t reached = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!candidates_[static_cast<std::size_t>(i)]) continue;
    if (present > 1 && i == lastIndex_) continue;
    if (reached == n) {
      lastIndex_ = i;
      background_->SetSprite(candidates_[static_cast<std::size_t>(i)]);
      return;
    }
    ++reached;
  }
}

void LoadingOverlay::Bind(const std::string& key) {
  if (!background_ || key.empty()) return;
  if (ticket_ != 0 && key == boundKey_) return;
  Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance();
  if (!provider) return;
  ReleaseBinding();
  provider_ = provider;
  boundKey_ = key;
  if (std::optional<TakenArt> taken = provider->TryTake(key)) {
    background_->SetSprite(taken->sprite);
    ticket_ = taken->ticket;
    return;
  }
  listening_ =
      provider->LoadCompleted().Add([this](std::string name) { OnArtLoaded(std::move(name)); });
  waitingForImage_ = true;
}

void LoadingOverlay::OnArtLoaded(std::string name) {
  if (!isOpen_ || !background_ || !provider_ || name != boundKey_) return;
  std::optional<TakenArt> taken = provider_->TryTake(boundKey_);
  if (!taken) return;
  provider_->LoadCompleted().Remove(listening_);
  listening_ = {};
  waitingForImage_ = false;
  ticket_ = taken->ticket;
  background_->SetSprite(taken->sprite);
}

void LoadingOverlay::ReleaseBinding() {
  if (waitingForImage_ && provider_) {
    provider_->LoadCompleted().Remove(listening_);
  }
  listening_ = {};
  waitingForImage_ = false;
  if (provider_ && ticket_ != 0) provider_->Release(ticket_);
  ticket_ = 0;
  boundKey_.clear();
  provider_ = nullptr;
}

Engine::Coroutine LoadingOverlay::AnimateLabel() {
  std::size_t i = 0;
  while (isOpen_) {
    label_->SetText(std::string(LabelFrames[i]));
    i = (i + 1) % LabelFrames.size();
    // Real time: the label moves while the game is paused.
    co_yield Engine::WaitForSecondsRealtime(kLabelStepSeconds);
  }
}

}  // namespace Tarv::Core

namespace {

// A picture taken while the overlay is still up shows a screen nobody can use: the layout
// check reports it.
void WatchOverlayInLayoutChecks() {
  Engine::LayoutCheck::AddBusyProbe([]() -> std::optional<std::string> {
    const Engine::Ref<Tarv::Core::LoadingOverlay> overlay =
        Tarv::Core::LoadingOverlay::TryGetInstance();
    if (!overlay || !overlay->IsOpen()) return std::nullopt;
    return overlay->GetGameObject()->Name() + " (the loading overlay is still up)";
  });
}

}  // namespace

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &WatchOverlayInLayoutChecks)

ENGINE_DEFINE_FIELDS(Tarv::Core::LoadingOverlay)
