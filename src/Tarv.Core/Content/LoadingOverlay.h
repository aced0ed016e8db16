#pragma once
// The full-screen loading overlay: shown while scenes open, with the art of the target
// scene as its background (taken from the sprite provider under a ticket, or picked up when
// the provider reports it loaded). This is the least of the UI framework's overlay that
// scene navigation needs; the UI framework's own overlay, with its canvas, random
// backgrounds and label animation, takes its place when it lands.
// Owned by: its GameObject (single instance, survives scene loads). Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"

namespace Tarv::Core {

class LoadingOverlay final : public SingletonBehaviour<LoadingOverlay> {
  ENGINE_COMPONENT(LoadingOverlay, SingletonBehaviour<LoadingOverlay>)

 public:
  // Opens the overlay; an open overlay keeps what it shows.
  void Show();
  // The same entry by its second name.
  void Open() { Show(); }
  // Shows and binds the background to the art of the name (now, or when it loads).
  void ShowWithImage(const std::string& artName);
  void Hide();

  bool IsOpen() const { return open_; }
  const std::string& BoundArtName() const { return artName_; }
  Engine::Ref<Engine::Sprite> Background() const { return background_; }

 protected:
  void OnRegistered() override;
  void OnDestroy() override;

 private:
  void BindArt(const std::string& artName);
  void TakeArt();
  void OnArtLoaded(std::string name);
  void GiveBackTicket();
  void StopListening();

  bool open_ = false;
  std::string artName_;
  Engine::Ref<Engine::Sprite> background_;
  std::int32_t ticket_ = 0;
  Engine::EventToken listening_;
};

}  // namespace Tarv::Core
