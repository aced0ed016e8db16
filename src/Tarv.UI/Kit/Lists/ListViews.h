#pragma once
// The small views list screens instantiate once per record; none talks to the backend.
//   StatListView    a title over a fixed column of StatRowViews (rows never made or destroyed)
//   StatRowView     a name, a value and optional extras, styled by key from a style set
//   ProgressCard    an icon and two progress bars; only the latest Set's icon is applied
//   EntryCard       an icon, a title and three numbers; reports its id when clicked (its icon
//                   loads have no generation: a late answer of an older bind may replace it)
//   PointsEntryCell a points shop cell: three numbers, a style icon and its item's mark
// Owned by: their prefabs. Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class StatRowView final : public Engine::Behaviour {
  ENGINE_COMPONENT(StatRowView, Engine::Behaviour)
  ENGINE_FIELDS(extraText_, nameText_, valueText_, secondText_, marker_, styleSet_)

 public:
  void Set(std::string_view name, std::int32_t value, std::int32_t extra);
  void SetWithSecond(std::string_view name, std::int32_t value, std::string_view second,
                     std::int32_t extra);
  // The set's style of that key on the name (its first style for a key it lacks); nothing
  // without a name text, a set or a key.
  void ApplyStyle(std::string_view key);
  void SetMarker(bool shown);

 private:
  Engine::Ref<Engine::Text> extraText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::GameObject> marker_;
  Engine::Ref<Core::TextStyleSet> styleSet_;
};

class StatListView final : public Engine::Behaviour {
  ENGINE_COMPONENT(StatListView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, rows_)

 public:
  // No entry: an error line, nothing changes.
  void Set(const ResultEntry* entry);
  // Row i shown exactly when i < the number of stats; stats beyond the rows are not shown.
  void SetEntries(const std::vector<StatEntry>* stats);

 private:
  Engine::Ref<Engine::Text> titleText_;
  std::vector<Engine::Ref<StatRowView>> rows_;
};

class ProgressCard final : public Engine::Behaviour {
  ENGINE_COMPONENT(ProgressCard, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, iconImage_, subtitleText_, firstFill_, firstText_, secondFill_,
                secondText_)

 public:
  void Set(const ResultEntry* entry);
  // Fill current / maximum clamped to 0..1 (0 for a maximum of 0 or less); the text
  // "current / maximum".
  static void SetBar(const Engine::Ref<Engine::Image>& fill, const Engine::Ref<Engine::Text>& text,
                     std::int32_t current, std::int32_t maximum);
  Engine::Task<void> LoadIconAsync(std::string key);
  const GenerationCounter& Generation() const { return generation_; }

 protected:
  void OnDisable() override { generation_.Raise(); }
  void OnDestroy() override { generation_.Raise(); }

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Text> subtitleText_;
  Engine::Ref<Engine::Image> firstFill_;
  Engine::Ref<Engine::Text> firstText_;
  Engine::Ref<Engine::Image> secondFill_;
  Engine::Ref<Engine::Text> secondText_;
  GenerationCounter generation_;
};

class EntryCard final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryCard, Engine::Behaviour)
  ENGINE_FIELDS(iconImage_, titleText_, firstText_, secondText_, thirdText_, button_)

 public:
  void Set(const EntryCardRecord* record);
  void OnClick();
  const std::string& Id() const { return id_; }

  std::function<void(const std::string&)> clicked;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task<void> LoadIcon(std::string id);

  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> firstText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::Text> thirdText_;
  Engine::Ref<Engine::Button> button_;
  std::string id_;
};

class PointsEntryCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(PointsEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(countText_, pointsPriceText_, balancePriceText_, itemLabelText_, styleIcon_,
                highlight_, styleSprites_, firstItemStyles_, secondItemStyles_, button_)
  ENGINE_INVOKABLE(ShowHighlight, HideHighlight)

 public:
  void Set(const PointsShopItem& item);
  void OnClick();
  void ShowHighlight();
  // Hidden unless the owner set the selected flag.
  void HideHighlight();
  const PointsShopItem& Item() const { return item_; }

  std::function<void(const PointsShopItem&)> clicked;
  bool selected = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void ShowStyle(const std::vector<Engine::Ref<Engine::GameObject>>& objects,
                        std::int32_t style);

  Engine::Ref<Engine::Text> countText_;
  Engine::Ref<Engine::Text> pointsPriceText_;
  Engine::Ref<Engine::Text> balancePriceText_;
  Engine::Ref<Engine::Text> itemLabelText_;
  Engine::Ref<Engine::Image> styleIcon_;
  Engine::Ref<Engine::GameObject> highlight_;
  // Default, style 1, 2 and 3.
  std::vector<Engine::Ref<Engine::Sprite>> styleSprites_;
  // Each item's objects for styles 1, 2 and 3.
  std::vector<Engine::Ref<Engine::GameObject>> firstItemStyles_;
  std::vector<Engine::Ref<Engine::GameObject>> secondItemStyles_;
  Engine::Ref<Engine::Button> button_;
  PointsShopItem item_;
};

}  // namespace Tarv::UI
