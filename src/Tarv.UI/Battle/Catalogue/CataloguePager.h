#pragma once
// The small pieces of the catalogue screen: CatalogueEntryPager pages a list of entries three
// at a time through entry cells, with next and previous buttons and a "3 / 7" position label;
// CatalogueKindHeader shows the picture and label of one of the four kinds; LockableChip is a
// clickable chip that grows under the pointer, shrinks briefly when clicked and ignores the
// pointer while locked.
// Owned by: their GameObjects. Thread: main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Battle/Catalogue/CatalogueEntryCell.h"
#include "Tarv.UI/Battle/Catalogue/EntryCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI::Panels {

class CatalogueEntryPager final : public Engine::Behaviour {
  ENGINE_COMPONENT(CatalogueEntryPager, Engine::Behaviour)
  ENGINE_FIELDS(slotObjects_, pageLabel_, nextButton_, previousButton_)
  ENGINE_INVOKABLE(NextPage, PreviousPage)

 public:
  using Blocked = std::map<std::string, bool, std::less<>>;

  CatalogueEntryPager() = default;

  // The page is kept, clamped to the new list's pages; an empty list hides the cells.
  void SetEntries(EntryCatalogue::Entries entries, std::int32_t markerFlag, const Blocked* blocked);
  void NextPage();
  void PreviousPage();
  void ResetPaging();

  std::int32_t Page() const { return page_; }
  std::int32_t PageCount() const { return pageCount_; }
  std::int32_t ShownUpTo() const { return shownUpTo_; }
  std::int64_t PlayerLevel() const { return playerLevel_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Slots() const { return slotObjects_; }
  const Engine::Ref<Engine::Text>& PageLabel() const { return pageLabel_; }
  const Engine::Ref<Engine::GameObject>& NextButton() const { return nextButton_; }
  const Engine::Ref<Engine::GameObject>& PreviousButton() const { return previousButton_; }

 protected:
  // The list opens on its first page whenever it is shown again.
  void OnEnable() override;

 private:
  void Render();
  void UpdateLabel();

  std::vector<Engine::Ref<Engine::GameObject>> slotObjects_;
  Engine::Ref<Engine::Text> pageLabel_;
  Engine::Ref<Engine::GameObject> nextButton_;
  Engine::Ref<Engine::GameObject> previousButton_;
  std::int64_t playerLevel_ = 0;
  std::int32_t page_ = 1;
  Blocked blockedEntries_;
  EntryCatalogue::Entries pagedEntries_;
  std::int32_t shownUpTo_ = 0;
  std::int32_t pageCount_ = 1;
  std::int32_t markerFlag_ = 0;
};

class CatalogueKindHeader final : public Engine::Behaviour {
  ENGINE_COMPONENT(CatalogueKindHeader, Engine::Behaviour)
  ENGINE_FIELDS(kindImageA_, kindImageB_, kindLabel_, kindSprites_)

 public:
  CatalogueKindHeader() = default;

  // One of the four kind texts shows its sprite and label; any other text changes nothing.
  void SetKind(std::string_view kind);
  // 0.01 s later, the catalogue screen's list opens.
  static void ScheduleListRefresh();

  const Engine::Ref<Engine::Text>& KindLabel() const { return kindLabel_; }
  const Engine::Ref<Engine::Image>& KindImageA() const { return kindImageA_; }

 private:
  Engine::Ref<Engine::Image> kindImageA_;
  Engine::Ref<Engine::Image> kindImageB_;
  Engine::Ref<Engine::Text> kindLabel_;
  std::vector<Engine::Ref<Engine::Sprite>> kindSprites_;
};

class LockableChip final : public Engine::Behaviour,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler,
                           public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(LockableChip, Engine::Behaviour)
  ENGINE_FIELDS(labelText_, clickValue_, normalSprite_, lockedSprite_, label_, hoverHighlight_,
                background_, locked_, clicked_)
  ENGINE_INVOKABLE(ResetScale, RefreshBackground)

 public:
  LockableChip() = default;

  void SetLocked(bool value);
  void RefreshBackground();
  void ResetScale();

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  bool Locked() const { return locked_; }
  bool Hovered() const { return hovered_; }
  Engine::UiEvent1<std::string>& Clicked() { return clicked_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string labelText_;
  std::string clickValue_;
  Engine::Ref<Engine::Sprite> normalSprite_;
  Engine::Ref<Engine::Sprite> lockedSprite_;
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::GameObject> hoverHighlight_;
  Engine::Ref<Engine::GameObject> background_;
  bool locked_ = false;
  Engine::UiEvent1<std::string> clicked_;
  bool hovered_ = false;
};

}  // namespace Tarv::UI::Panels
