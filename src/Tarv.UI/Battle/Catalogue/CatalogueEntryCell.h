#pragma once
// One entry of the catalogue's paged list: CatalogueEntryCellView holds the cell's visual
// references with one-line setters; CatalogueEntryCell shows an entry (name, required level,
// three values, the live and marker marks) and is blocked, without hover or click, while the
// player's level is below the entry's or the backend blocked the entry.
// Owned by: their GameObject. Thread: main thread only.

#include <cstdint>
#include <string>

#include "Tarv.UI/Battle/Catalogue/EntryCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI::Panels {

class CatalogueEntryCellView final : public Engine::Behaviour {
  ENGINE_COMPONENT(CatalogueEntryCellView, Engine::Behaviour)
  ENGINE_FIELDS(normalSprite_, hoverSprite_, blockedObject_, backgroundObject_, nameLabel_,
                levelLabel_, valueALabel_, valueBLabel_, valueCLabel_, markerObject_, liveObject_,
                extraObject_)

 public:
  CatalogueEntryCellView() = default;

  // A value C that is not above zero shows the placeholder.
  static std::string ValueCText(std::int64_t value);

  void ShowNormalSprite();
  void ShowHoverSprite();
  void SetName(std::string text);
  void SetRequiredLevel(std::int32_t level);
  void SetValueA(std::int64_t value);
  void SetValueB(std::int64_t value);
  void SetValueC(std::int64_t value);
  void SetMarkerObject(bool shown);
  void SetLiveObject(bool shown);
  void SetExtraObject(bool shown);
  void ShowBlocked();
  void HideBlocked();
  void SetBlockedShown(bool shown);

  const Engine::Ref<Engine::GameObject>& BlockedObject() const { return blockedObject_; }
  const Engine::Ref<Engine::GameObject>& MarkerObject() const { return markerObject_; }
  const Engine::Ref<Engine::GameObject>& LiveObject() const { return liveObject_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& LevelLabel() const { return levelLabel_; }
  const Engine::Ref<Engine::Text>& ValueCLabel() const { return valueCLabel_; }
  Engine::Ref<Engine::Sprite> BackgroundSprite() const;
  const Engine::Ref<Engine::Sprite>& NormalSprite() const { return normalSprite_; }
  const Engine::Ref<Engine::Sprite>& HoverSprite() const { return hoverSprite_; }

 private:
  void SetBackground(const Engine::Ref<Engine::Sprite>& sprite);

  Engine::Ref<Engine::Sprite> normalSprite_;
  Engine::Ref<Engine::Sprite> hoverSprite_;
  Engine::Ref<Engine::GameObject> blockedObject_;
  Engine::Ref<Engine::GameObject> backgroundObject_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> levelLabel_;
  Engine::Ref<Engine::Text> valueALabel_;
  Engine::Ref<Engine::Text> valueBLabel_;
  Engine::Ref<Engine::Text> valueCLabel_;
  Engine::Ref<Engine::GameObject> markerObject_;
  Engine::Ref<Engine::GameObject> liveObject_;
  Engine::Ref<Engine::GameObject> extraObject_;
};

class CatalogueEntryCell final : public Engine::Behaviour,
                                 public Engine::IPointerEnterHandler,
                                 public Engine::IPointerExitHandler,
                                 public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(CatalogueEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(clicked_)

 public:
  // The argument is the entry shown (a CatalogueEntry).
  using ClickEvent = Engine::UiEvent1<Engine::Ref<Engine::Object>>;

  CatalogueEntryCell() = default;

  void Set(Engine::Ref<CatalogueEntry> entry, std::int64_t playerLevel, std::int32_t markerFlag);
  void SetBlocked(bool value);

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // The click without a pointer event (what the pointer's click runs).
  void OnClick();

  bool Blocked() const { return blocked_; }
  bool Hovered() const { return hover_; }
  const Engine::Ref<CatalogueEntry>& Entry() const { return entry_; }
  std::int64_t PlayerLevel() const { return playerLevel_; }
  ClickEvent& Clicked() { return clicked_; }
  Engine::Ref<CatalogueEntryCellView> View();

 protected:
  void Awake() override;

 private:
  ClickEvent clicked_;
  Engine::Ref<CatalogueEntryCellView> view_;
  std::int64_t playerLevel_ = 0;
  bool blocked_ = false;
  bool hover_ = false;
  Engine::Ref<CatalogueEntry> entry_;
};

}  // namespace Tarv::UI::Panels
