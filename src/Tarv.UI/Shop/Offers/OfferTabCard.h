#pragma once
// OfferTabCard: the carousel's small card per offer: title, subtitle (the price), a picture
// cropped to a focus point of its sprite, a fill bar that runs while its page is current,
// a click that selects the page, and three marker objects. SpriteFit says per picture key
// where the focus lies and how far the picture is zoomed.
// Owned by: its GameObject (made by the carousel). Thread: main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct SpriteFit {
  ENGINE_STRUCT_FIELDS(Key, Focus, Scale)
  SpriteFit() = default;
  SpriteFit(std::string key, Engine::Vector2 focus, float scale)
      : Key(std::move(key)), Focus(focus), Scale(scale) {}
  // The picture key the crop applies to.
  std::string Key;
  // The point of the sprite (fractions of its width from the left and of its height from
  // the top) placed at the centre of the picture area.
  Engine::Vector2 Focus{0.5f, 0.3f};
  // The picture's height is the area's height divided by this.
  float Scale = 0.5f;
};

class OfferTabCard : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferTabCard, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, fillImage_, button_, keepTitleCase_, picture_, subtitleText_, markerA_,
                markerB_, fillObject_, fits_)

 public:
  OfferTabCard() = default;

  static const SpriteFit& DefaultFit();

  // ---- Commands ----
  void SetTitle(const std::optional<std::string>& text);
  void SetSubtitle(const std::string& text);
  void SetImage(const Engine::Ref<Engine::Sprite>& sprite, const std::string& key);
  void SetClickHandler(std::function<void()> action);
  void RemoveClickHandler();
  void PlayFill(float seconds);
  void ResetFill(float seconds);
  void SetMarkerA(bool on);
  void SetMarkerB(bool on);
  void SetFillActive(bool on);
  void Clear();
  // One crop attempt: true when done (or nothing to do), false while the parent has no size.
  bool FitImage();

  // ---- Queries ----
  bool HasImage() const { return static_cast<bool>(picture_); }
  const SpriteFit& FindFit(const std::string& key) const;
  const SpriteFit& CurrentFit() const { return currentFit_; }
  bool FitPending() const { return fitPending_; }

  // ---- Parts (set in the prefab) ----
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Image> fillImage_;
  Engine::Ref<Engine::Button> button_;
  bool keepTitleCase_ = false;
  Engine::Ref<Engine::Image> picture_;
  Engine::Ref<Engine::Text> subtitleText_;
  Engine::Ref<Engine::GameObject> markerA_, markerB_, fillObject_;
  std::vector<SpriteFit> fits_;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine Fill(float target, float duration);
  void StartFill(float target, float duration);

  Engine::CoroutineHandle fillRoutine_;
  Engine::Delegate<> clickAction_;
  SpriteFit currentFit_;
  bool fitPending_ = false;
};

}  // namespace Tarv::UI
