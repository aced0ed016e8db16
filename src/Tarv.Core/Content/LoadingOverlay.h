#pragma once
// The full-screen blocking overlay shown while a backend call or a scene transition runs:
// a background picture (random among its candidates, never the same twice in a row unless
// it is the only one, or the transition art of the scene being opened, taken from the
// sprite provider under a ticket) and a label cycling through four texts every 0.4 s of
// real time. One shared object without a counter: Show on an open overlay changes nothing
// and the first Hide closes it. It wakes hidden and survives scene loads; it is built from
// the built-in prefab (KitPaths::kLoadingOverlayPrefab) when one loads, so it works when
// content fails, and still opens and blocks when parts of it are missing.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

class SpriteProvider;

class LoadingOverlay final : public SingletonBehaviour<LoadingOverlay>, public ILoadingOverlaySlot {
  ENGINE_COMPONENT(LoadingOverlay, SingletonBehaviour<LoadingOverlay>)
  ENGINE_FIELDS(background_, candidates_, label_)

 public:
  static constexpr std::array<std::string_view, 4> LabelFrames = {"Loading", "Loading.",
                                                                  "Loading..", "Loading..."};
  static constexpr float kLabelStepSeconds = 0.4f;

  LoadingOverlay() = default;

  // The live instance; without one in the loaded scenes it is made from the built-in prefab,
  // or, when that does not load, as a bare overlay (it still opens and blocks).
  static Engine::Ref<LoadingOverlay> Instance();
  // Show and Hide on the live instance (made when there is none). They do nothing once the
  // program quits: a screen's request can still end then, and no overlay is made any more.
  static void ShowShared();
  static void HideShared();

  void Show();
  void ShowAlias() { Show(); }
  // The same entry by its second name.
  void Open() { Show(); }
  // Opens bound to the transition art of the key (at once when it is ready, else when the
  // provider reports it loaded, while still open).
  void ShowWithImage(const std::string& key);
  // Show, then one frame.
  Engine::Coroutine ShowRoutine();
  void Hide();

  bool IsOpen() const { return isOpen_; }
  const std::string& BoundArtName() const { return boundKey_; }
  std::int32_t Ticket() const { return ticket_; }
  std::int32_t LastIndex() const { return lastIndex_; }
  // The picture shown (the background image's sprite; none without a background image).
  Engine::Ref<Engine::Sprite> Background() const;
  const Engine::Ref<Engine::Text>& Label() const { return label_; }

  // Set-up (the prefab sets these; tests too).
  void SetBackgroundImage(Engine::Ref<Engine::Image> image) { background_ = std::move(image); }
  void SetCandidates(std::vector<Engine::Ref<Engine::Sprite>> candidates) {
    candidates_ = std::move(candidates);
  }

 protected:
  void Awake() override;
  void OnRegistered() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PickRandomPicture();
  void Bind(const std::string& key);
  void ReleaseBinding();
  void OnArtLoaded(std::string name);
  Engine::Coroutine AnimateLabel();

  Engine::Ref<Engine::Image> background_;
  std::vector<Engine::Ref<Engine::Sprite>> candidates_;
  bool isOpen_ = false;
  std::int32_t lastIndex_ = -1;
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<SpriteProvider> provider_;
  std::string boundKey_;
  std::int32_t ticket_ = 0;
  bool waitingForImage_ = false;
  Engine::EventToken listening_;
};

}  // namespace Tarv::Core
