#pragma once
// RewardPopup: the result popup after an action that produced something: a title by result
// kind, up to three result numbers, a row of pre-placed reward slots and an optional grid of
// keyed amount cells. Show first (title, numbers, close behaviour), then FillItems or
// FillFromTuples in either order. Fewer slots than items, and tuple keys without a cell, are
// warnings; the surplus is dropped.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct RewardTupleEntry {
  RewardTupleEntry(std::int32_t key, std::int64_t amount, Engine::Ref<Engine::Sprite> sprite)
      : key_(key), amount_(amount), sprite_(std::move(sprite)) {}
  std::int32_t Key() const { return key_; }
  std::int64_t Amount() const { return amount_; }
  const Engine::Ref<Engine::Sprite>& Sprite() const { return sprite_; }

 private:
  std::int32_t key_;
  std::int64_t amount_;
  Engine::Ref<Engine::Sprite> sprite_;
};

struct RewardTupleCell {
  ENGINE_STRUCT_FIELDS(key, root, icon, amountText, defaultSprite)
  std::int32_t key = 0;
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> amountText;
  Engine::Ref<Engine::Sprite> defaultSprite;
  bool defaultCaptured = false;

  void Set(const RewardTupleEntry& entry);
  void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);
  void Hide();
};

// The three numbers of a result, in declared order.
struct RewardResultRecord {
  std::int64_t first = 0;   // shown in value text B
  std::int64_t second = 0;  // shown in value text C when positive
  std::int64_t third = 0;   // shown in value text A
};

// One item of FillItems: the definition shown and a second value the slot does not use.
struct RewardPopupItem {
  Engine::Ref<Data::DataDefinition> definition;
  std::int64_t value = 0;
};

class RewardPopup final : public Core::SingletonBehaviour<RewardPopup> {
  ENGINE_COMPONENT(RewardPopup, Core::SingletonBehaviour<RewardPopup>)
  ENGINE_FIELDS(root_, titleText_, valueTextA_, valueTextB_, valueTextC_, valueCFrame_, slotGroup_,
                singleValueGroup_, slots_, singleValueText_, tupleGrid_, tupleCells_)
  ENGINE_INVOKABLE(Continue, Hide)

 public:
  RewardPopup() = default;

  void Show(std::string ignoredText, std::string kind, const RewardResultRecord* record,
            std::function<void()> closeAction, bool flag);
  void FillItems(const std::vector<RewardPopupItem>* items);
  // The grant applier's display lines, one slot each, as FillItems shows definitions: each by
  // its kind, icon and asset key, with its amount.
  void FillLines(const std::vector<Services::RewardDisplayEntry>* lines);
  void FillFromTuples(const std::vector<RewardTupleEntry>* entries);
  void Continue();
  void Hide();

  static std::string_view TitleForKind(std::string_view kind);
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const std::vector<Engine::Ref<RewardCellView>>& Slots() const { return slots_; }
  std::vector<RewardTupleCell>& TupleCells() { return tupleCells_; }

 protected:
  void Awake() override;

 private:
  void HideSlots();
  void ResetGroups();
  void ClearValues();
  void ShowValues(const RewardResultRecord& record);
  RewardTupleCell* FindTupleCell(std::int32_t key);
  bool AnySlotActive() const;
  static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> valueTextA_;
  Engine::Ref<Engine::Text> valueTextB_;
  Engine::Ref<Engine::Text> valueTextC_;
  Engine::Ref<Engine::GameObject> valueCFrame_;
  Engine::Ref<Engine::GameObject> slotGroup_;
  Engine::Ref<Engine::GameObject> singleValueGroup_;
  std::vector<Engine::Ref<RewardCellView>> slots_;
  Engine::Ref<Engine::Text> singleValueText_;
  Engine::Ref<Engine::GameObject> tupleGrid_;
  std::vector<RewardTupleCell> tupleCells_;
  std::function<void()> closeAction_;
  std::string kind_;
  bool flag_ = false;
};

}  // namespace Tarv::UI
