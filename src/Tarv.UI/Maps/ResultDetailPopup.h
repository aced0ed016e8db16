#pragma once
// RewardEntryStrip lists granted entries in pooled cells: each cell is shown at once from the
// entry alone (by its kind) and completed when its item's definition arrives. The loads run in
// parallel inside one lease scope per filling; a refill, disable or destruction raises the
// strip's generation, so late answers change nothing, and disposes the scope.
// ResultDetailPopup shows one result of a map action: texts, two pictures loaded by key (one
// generation per picture, so a later show replaces a pending load of the same slot only), the
// rewards in a strip and a layout variant with or without rewards. The close callback belongs
// to one show: it is cleared before it runs, so closing twice calls it once.
// Owned by: their prefabs (the popup by its PopupNames.h name). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/LeaseScopeRestorer.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardEntryCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(cell_, nameText_, amountText_)

 public:
  void SetEntry(const GrantEntry& entry);
  void SetItem(const Engine::Ref<Data::DataDefinition>& item, const GrantEntry& entry);
  void SetSorting(const Engine::Ref<Engine::Canvas>& canvas);
  const Engine::Ref<RewardCellView>& Cell() const { return cell_; }

 private:
  Engine::Ref<RewardCellView> cell_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> amountText_;
};

class RewardEntryStrip final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardEntryStrip, Engine::Behaviour)
  ENGINE_FIELDS(template_, scroll_)

 public:
  // Entries with an amount below 1 or a blank kind or id are skipped. Answers whether any
  // entry is shown; the strip hides itself when none is.
  bool SetEntries(const std::vector<GrantEntry>* entries);
  Engine::Ref<RewardEntryCell> GetOrCreateCell(std::size_t index);

  const std::vector<Engine::Ref<RewardEntryCell>>& Cells() const { return cells_; }
  const std::shared_ptr<Core::AssetLeaseScope>& Scope() const { return scope_; }
  const GenerationCounter& Generation() const { return generation_; }

 protected:
  void OnDisable() override;
  void OnDestroy() override { DisposeScope(); }

 private:
  void DisposeScope();
  static Engine::Task<void> LoadCellAsync(Engine::Ref<RewardEntryStrip> strip, Engine::Ref<RewardEntryCell> cell,
                                          GrantEntry entry, std::int64_t generation,
                                          std::shared_ptr<Core::AssetLeaseScope> scope);

  Engine::Ref<RewardEntryCell> template_;
  Engine::Ref<Engine::ScrollRect> scroll_;
  std::vector<Engine::Ref<RewardEntryCell>> cells_;
  std::shared_ptr<Core::AssetLeaseScope> scope_;
  GenerationCounter generation_;
};

// What one result shows.
struct ResultDetailRecord {
  std::string Caption;
  std::string FirstPictureKey;
  std::string Title;
  std::string OwnerId;  // also the second picture's key
  std::string OwnerName;
  std::int32_t FirstNumber = 0;
  bool FirstFlag = false;
  std::int32_t SecondNumber = 0;
  bool Success = false;
  std::vector<GrantEntry> Rewards;
};

// A rect's place and size in the layout with rewards and in the one without.
struct LayoutPreset {
  ENGINE_STRUCT_FIELDS(rect, withRewardsPosition, withRewardsSize, withoutRewardsPosition, withoutRewardsSize)
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Vector2 withRewardsPosition;
  Engine::Vector2 withRewardsSize;
  Engine::Vector2 withoutRewardsPosition;
  Engine::Vector2 withoutRewardsSize;
};

class ResultDetailView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ResultDetailView, Engine::Behaviour)
  ENGINE_FIELDS(firstPicture_, titleText_, secondPicture_, ownerText_, captionText_, firstNumberText_,
                flagText_, secondNumberText_, successText_, closeButton_, strip_, presets_)

 public:
  static constexpr Engine::Color kSuccessColour{0.19f, 0.46f, 0.17f, 1.0f};

  void Show(const ResultDetailRecord& record);
  void ApplyPresets(bool withRewards);
  void OnCloseClicked();
  const GenerationCounter& PictureGeneration(std::size_t slot) const { return pictureGenerations_[slot]; }

  std::function<void()> onClose;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<void> LoadImageAsync(Engine::Ref<ResultDetailView> view, Engine::Ref<Engine::Image> image,
                                           std::string key, std::size_t slot);

  Engine::Ref<Engine::Image> firstPicture_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Image> secondPicture_;
  Engine::Ref<Engine::Text> ownerText_;
  Engine::Ref<Engine::Text> captionText_;
  Engine::Ref<Engine::Text> firstNumberText_;
  Engine::Ref<Engine::Text> flagText_;
  Engine::Ref<Engine::Text> secondNumberText_;
  Engine::Ref<Engine::Text> successText_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<RewardEntryStrip> strip_;
  std::vector<LayoutPreset> presets_;
  Engine::Color initialSuccessColour_;
  bool colourCaptured_ = false;
  GenerationCounter pictureGenerations_[2];
};

class ResultDetailPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(ResultDetailPopup, Engine::Behaviour)
  ENGINE_INVOKABLE(Hide)

 public:
  void Show(const ResultDetailRecord& record, std::function<void()> closed);
  void Hide();
  void OnClosed();
  const Engine::Ref<ResultDetailView>& View() const { return view_; }

 protected:
  void Awake() override { EnsureReferences(); }

 private:
  void EnsureReferences();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<ResultDetailView> view_;
  std::function<void()> closed_;
};

}  // namespace Tarv::UI
