#include "Tarv.Core/Content/TransitionArtView.h"

#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/SpriteProvider.h"

namespace Tarv::Core {

void TransitionArtView::SetStatusText(const std::string& text) {
  if (labelA_) labelA_->SetText(text);
  if (labelB_) labelB_->SetText(text);
}

void TransitionArtView::OnLoaderStatus(const std::string& status) {
  if (!labelA_) return;
  if (status == ContentTexts::kStatusSceneLoading) {
    SetStatusText(textA_);
  } else if (status == ContentTexts::kStatusPreparing) {
    SetStatusText(textB_);
  } else if (status == ContentTexts::kStatusPrepared) {
    SetStatusText(textC_);
  }
}

void TransitionArtView::Awake() { Refresh(); }

void TransitionArtView::OnEnable() {
  SetStatusText(textA_);
  if (Engine::Ref<SceneLoader> loader = SceneLoader::TryGetInstance()) {
    loader_ = loader;
    loaderToken_ =
        loader_->StatusChanged().Add([this](std::string status) { OnLoaderStatus(status); });
  }
  if (provider_) {
    artToken_ = provider_->LoadCompleted().Add([this](std::string name) { OnArtLoaded(name); });
  }
}

void TransitionArtView::OnDisable() {
  if (loader_) loader_->StatusChanged().Remove(loaderToken_);
  loader_ = nullptr;
  loaderToken_ = {};
  if (provider_) {
    provider_->LoadCompleted().Remove(artToken_);
    provider_->Release(ticket_);
  }
  artToken_ = {};
  ticket_ = 0;
}

void TransitionArtView::ShowArt(const Engine::Ref<Engine::Sprite>& sprite) {
  image_->SetSprite(sprite);
  image_->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void TransitionArtView::Refresh() {
  if (!image_) return;
  Engine::Ref<SceneLoader> loader = SceneLoader::TryGetInstance();
  key_ = loader ? loader->TargetSceneName() : std::string();
  if (Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance()) {
    provider_ = provider;
    if (std::optional<TakenArt> named = provider->TryTake(key_)) {
      hasNamedArt_ = true;
      ticket_ = named->ticket;
      ShowArt(named->sprite);
      return;
    }
    if (std::optional<TakenArt> fallback = provider->TryTakeOrDefault(key_)) {
      ticket_ = fallback->ticket;
      ShowArt(fallback->sprite);
      return;
    }
  }
  image_->SetSprite(nullptr);
  image_->SetColor(fallbackColour_);
}

void TransitionArtView::OnArtLoaded(const std::string& name) {
  if (hasNamedArt_ || !image_ || name != key_ || !provider_) return;
  std::optional<TakenArt> named = provider_->TryTake(key_);
  if (!named) return;
  const std::int32_t old = ticket_;
  ticket_ = named->ticket;
  hasNamedArt_ = true;
  ShowArt(named->sprite);
  provider_->Release(old);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::TransitionArtView)
