#pragma once
// Things a screen offers to pick by clicking:
//   KeyedToggleButton  a filter button whose sprites follow one of the five variant keys
//                      (KeyTexts V1..V5); registered as "VariantToggleButton", since the
//                      keyed toggle group of the kit has a KeyedToggleButton of its own.
//   SpriteToggleCard   a picture card whose picture is loaded by key (the fallback picture
//                      when the key has none) and which draws a highlight outline behind
//                      itself, made when the first picture arrives.
//   ToggleObject       shows or hides one object (reached from prefab wiring).
// Both toggles select on a click and deselect on the next, grow to 1.12 on hover while
// unselected, shrink to 0.9 while selected, and report each change through their selected
// and deselected callbacks; Deselect resets the look without a callback.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

// The scales of the toggles' looks.
inline constexpr float kToggleSelectedScale = 0.9f;
inline constexpr float kToggleHoverScale = 1.12f;

class KeyedToggleButton final : public Engine::Behaviour,
                                public Engine::IPointerClickHandler,
                                public Engine::IPointerEnterHandler,
                                public Engine::IPointerExitHandler {
  ENGINE_COMPONENT_NAMED(KeyedToggleButton, Engine::Behaviour, "VariantToggleButton")
  ENGINE_FIELDS(normal1_, highlighted1_, normal2_, highlighted2_, normal3_, highlighted3_, normal4_,
                highlighted4_, normal5_, highlighted5_, selectedSprite_, hoverSprite_,
                normalSprite_, selected_, key_)
  ENGINE_INVOKABLE(Toggle, Deselect)

 public:
  using Callback = Engine::Event<Engine::Ref<KeyedToggleButton>>;
  KeyedToggleButton() = default;

  // A variant key takes that pair's sprites (normal; highlighted for hover and selection);
  // another key keeps the sprites in use. The image shows the normal sprite either way.
  void SetKey(std::string key);
  const std::string& Key() const { return key_; }
  bool IsSelected() const { return selected_; }
  void Toggle();
  void Deselect();

  // The sprite pair of variant i (0..4): normal, highlighted.
  void SetVariantSprites(int variant, Engine::Ref<Engine::Sprite> normal,
                         Engine::Ref<Engine::Sprite> highlighted);
  const Engine::Ref<Engine::Sprite>& NormalSprite() const { return normalSprite_; }
  const Engine::Ref<Engine::Sprite>& HoverSprite() const { return hoverSprite_; }
  const Engine::Ref<Engine::Sprite>& SelectedSprite() const { return selectedSprite_; }

  Callback& OnSelected() { return onSelected_; }
  Callback& OnDeselected() { return onDeselected_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 private:
  Engine::Ref<Engine::Sprite>* Pair(int variant, bool highlighted);
  void Look(const Engine::Ref<Engine::Sprite>& sprite, float scale);

  Engine::Ref<Engine::Sprite> normal1_, highlighted1_, normal2_, highlighted2_, normal3_,
      highlighted3_, normal4_, highlighted4_, normal5_, highlighted5_;
  Engine::Ref<Engine::Sprite> selectedSprite_;
  Engine::Ref<Engine::Sprite> hoverSprite_;
  Engine::Ref<Engine::Sprite> normalSprite_;
  bool selected_ = false;
  std::string key_;
  Callback onSelected_;
  Callback onDeselected_;
};

class SpriteToggleCard final : public Engine::Behaviour,
                               public Engine::IPointerClickHandler,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(SpriteToggleCard, Engine::Behaviour)
  ENGINE_FIELDS(picture_, selected_, key_)
  ENGINE_INVOKABLE(Toggle, Deselect)

 public:
  using Callback = Engine::Event<Engine::Ref<SpriteToggleCard>>;
  SpriteToggleCard() = default;

  // Stores the key and starts its picture load (not awaited): loads started one after the
  // other all run, and the one that ends last decides the picture.
  void SetKey(std::string key);
  const std::string& Key() const { return key_; }
  bool IsSelected() const { return selected_; }
  void Toggle();
  void Deselect();
  // The picture of the key, else of the fallback picture key, else the one before; then the
  // outline (made on first need) hidden. A failed load ends in the engine log.
  Engine::Task<void> LoadPicture(std::string key);
  // Makes the outline behind the card from the source's sprite, once.
  void EnsureOutline(const Engine::Ref<Engine::Image>& source);

  const Engine::Ref<Engine::Sprite>& Picture() const { return picture_; }
  void SetPicture(Engine::Ref<Engine::Sprite> picture) { picture_ = std::move(picture); }
  const Engine::Ref<Engine::GameObject>& Outline() const { return outline_; }
  const Engine::Ref<Engine::Image>& OutlineImage() const { return outlineImage_; }

  Callback& OnSelected() { return onSelected_; }
  Callback& OnDeselected() { return onDeselected_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 private:
  void ShowOutline(bool shown);
  void Scale(float scale);

  Engine::Ref<Engine::Sprite> picture_;
  bool selected_ = false;
  Engine::Ref<Engine::GameObject> outline_;
  Engine::Ref<Engine::Image> outlineImage_;
  std::string key_;
  Callback onSelected_;
  Callback onDeselected_;
};

class ToggleObject final : public Engine::Behaviour {
  ENGINE_COMPONENT(ToggleObject, Engine::Behaviour)
  ENGINE_FIELDS(target_, other_, shown_)
  ENGINE_INVOKABLE(Show, Hide, SetShown)

 public:
  using Callback = std::function<void(std::int32_t, std::int32_t)>;
  ToggleObject() = default;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // A missing target raises NullReferenceError.
  void SetShown(bool shown);
  bool Shown() const { return shown_; }
  // The two operations that hand their arguments to the callback, when one is assigned.
  void Raise(std::int32_t first, std::int32_t second);
  void Forward(std::int32_t first, std::int32_t second);

  Engine::Ref<Engine::GameObject> target_;
  // Kept for the prefabs that set it; nothing reads it.
  Engine::Ref<Engine::GameObject> other_;
  Callback callback;

 private:
  bool shown_ = false;
};

}  // namespace Tarv::UI
