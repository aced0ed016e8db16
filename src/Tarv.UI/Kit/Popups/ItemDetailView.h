#pragma once
// ItemDetailView: the popup that shows everything about one DisplayRecord: name,
// description, a caption for its kind, its numbers and the item's picture in a reward cell
// with a frame. ItemDetailHost is the single-instance component through which triggers
// reach it. Every Show first hides all optional parts, so no row of an earlier record stays.
// Owned by: their GameObjects. Thread: main thread only.

#include <string>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ItemDetailView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemDetailView, Engine::Behaviour)
  ENGINE_FIELDS(popupWindow_, rewardCell_, kindCaptionText_, valueText_, levelText_,
                secondValueText1_, secondValueText2_, thirdValueText_, secondValueRow_,
                thirdValueRow_, levelRow_, extraRow_, layoutANameText_, layoutADescriptionText_,
                layoutARoot_, layoutBRoot_, layoutBNameText_, layoutBDescriptionText_)

 public:
  ItemDetailView() = default;

  void Show(const Core::DisplayRecord& record);
  static std::string GetKindCaption(const Core::DisplayRecord& record);

  // The frame key the reward cell was last given.
  const std::string& LastFrameKey() const { return lastFrameKey_; }

 protected:
  // Hosts its window (PopupNames::kWindow): keep-active, closing deactivates the popup.
  void Awake() override;

 private:
  Engine::Ref<PopupWindow> popupWindow_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::Text> kindCaptionText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::Text> secondValueText1_;
  Engine::Ref<Engine::Text> secondValueText2_;
  Engine::Ref<Engine::Text> thirdValueText_;
  Engine::Ref<Engine::GameObject> secondValueRow_;
  Engine::Ref<Engine::GameObject> thirdValueRow_;
  Engine::Ref<Engine::GameObject> levelRow_;
  Engine::Ref<Engine::GameObject> extraRow_;
  Engine::Ref<Engine::Text> layoutANameText_;
  Engine::Ref<Engine::Text> layoutADescriptionText_;
  Engine::Ref<Engine::GameObject> layoutARoot_;
  Engine::Ref<Engine::GameObject> layoutBRoot_;
  Engine::Ref<Engine::Text> layoutBNameText_;
  Engine::Ref<Engine::Text> layoutBDescriptionText_;
  std::string lastFrameKey_;
};

class ItemDetailHost final : public Core::SingletonBehaviour<ItemDetailHost> {
  ENGINE_COMPONENT(ItemDetailHost, Core::SingletonBehaviour<ItemDetailHost>)
  ENGINE_FIELDS(detailView_)

 public:
  ItemDetailHost() = default;

  const Engine::Ref<ItemDetailView>& DetailView() const { return detailView_; }
  // The detail view, made hidden under the host from the built-in prefab when none is set;
  // none (with an error) when the prefab cannot be had.
  Engine::Ref<ItemDetailView> GetOrMakeView();
  void SetDetailView(Engine::Ref<ItemDetailView> view) { detailView_ = std::move(view); }

 private:
  Engine::Ref<ItemDetailView> detailView_;
};

}  // namespace Tarv::UI
