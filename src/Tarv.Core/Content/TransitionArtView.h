#pragma once
// The view of the transition scene: shows the art of the scene the scene loader is loading
// (the default art while the named art still loads, switching when it arrives) and one of
// three status texts on its two labels, following the loader's status.
// Owned by: its GameObject (placed in the transition scene). Thread: main thread only.

#include <cstdint>
#include <string>

#include "Tarv.Core/Content/ContentTexts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

class SceneLoader;
class SpriteProvider;

class TransitionArtView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TransitionArtView, Engine::Behaviour)
  ENGINE_FIELDS(image_, fallbackColour_, labelA_, labelB_, textA_, textB_, textC_)

 public:
  void SetStatusText(const std::string& text);
  void OnLoaderStatus(const std::string& status);
  // Takes the target scene's art (else the default art, else none in the fallback colour).
  void Refresh();
  void OnArtLoaded(const std::string& name);

  void SetImage(Engine::Ref<Engine::SpriteRenderer> image) { image_ = std::move(image); }
  void SetLabels(Engine::Ref<Engine::Text> a, Engine::Ref<Engine::Text> b) {
    labelA_ = std::move(a);
    labelB_ = std::move(b);
  }
  std::int32_t Ticket() const { return ticket_; }
  bool HasNamedArt() const { return hasNamedArt_; }
  const std::string& Key() const { return key_; }
  Engine::Color FallbackColour() const { return fallbackColour_; }

 protected:
  // The art is taken here rather than in Start: OnEnable, which runs before Start, has to
  // find the provider to listen for the named art's arrival on the first showing.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowArt(const Engine::Ref<Engine::Sprite>& sprite);

  Engine::Ref<Engine::SpriteRenderer> image_;
  Engine::Color fallbackColour_ = Engine::Color(0.035f, 0.027f, 0.055f, 1.0f);
  Engine::Ref<Engine::Text> labelA_;
  Engine::Ref<Engine::Text> labelB_;
  std::string textA_ = std::string(ContentTexts::kArtTextLoading);
  std::string textB_ = std::string(ContentTexts::kArtTextPreparing);
  std::string textC_ = std::string(ContentTexts::kArtTextPrepared);
  Engine::Ref<SceneLoader> loader_;
  Engine::Ref<SpriteProvider> provider_;
  std::string key_;
  std::int32_t ticket_ = 0;
  bool hasNamedArt_ = false;
  Engine::EventToken loaderToken_;
  Engine::EventToken artToken_;
};

}  // namespace Tarv::Core
