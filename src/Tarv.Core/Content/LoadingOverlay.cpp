#include "Tarv.Core/Content/LoadingOverlay.h"

#include <algorithm>
#include <cctype>

#include "Tarv.Core/Content/SpriteProvider.h"

namespace Tarv::Core {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void LoadingOverlay::OnRegistered() { Engine::Object::DontDestroyOnLoad(GetGameObject()); }

void LoadingOverlay::OnDestroy() {
  StopListening();
  GiveBackTicket();
  SingletonBehaviour<LoadingOverlay>::OnDestroy();
}

void LoadingOverlay::Show() {
  if (open_) return;
  GetGameObject()->SetActive(true);
  open_ = true;
}

void LoadingOverlay::ShowWithImage(const std::string& artName) {
  const bool wasOpen = open_;
  BindArt(artName);
  if (!wasOpen) Show();
}

void LoadingOverlay::Hide() {
  GetGameObject()->SetActive(false);
  open_ = false;
  StopListening();
  GiveBackTicket();
  background_ = nullptr;
  artName_.clear();
}

void LoadingOverlay::BindArt(const std::string& artName) {
  StopListening();
  GiveBackTicket();
  background_ = nullptr;
  artName_ = artName;
  TakeArt();
  if (ticket_ == 0) {
    if (Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance()) {
      listening_ =
          provider->LoadCompleted().Add([this](std::string name) { OnArtLoaded(std::move(name)); });
    }
  }
}

void LoadingOverlay::TakeArt() {
  Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance();
  if (!provider) return;
  if (std::optional<TakenArt> taken = provider->TryTake(artName_)) {
    background_ = taken->sprite;
    ticket_ = taken->ticket;
  }
}

void LoadingOverlay::OnArtLoaded(std::string name) {
  if (!EqualsIgnoringCase(name, artName_)) return;
  TakeArt();
  if (ticket_ != 0) StopListening();
}

void LoadingOverlay::GiveBackTicket() {
  if (ticket_ == 0) return;
  if (Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance())
    provider->Release(ticket_);
  ticket_ = 0;
}

void LoadingOverlay::StopListening() {
  if (!listening_.IsValid()) return;
  if (Engine::Ref<SpriteProvider> provider = SpriteProvider::TryGetInstance()) {
    provider->LoadCompleted().Remove(listening_);
  }
  listening_ = {};
}

}  // namespace Tarv::Core
