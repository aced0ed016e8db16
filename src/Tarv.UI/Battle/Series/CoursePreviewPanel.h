#pragma once
// CoursePreviewPanel: a read-only preview of a series with two courses of six stages each:
// the step markers around the selected step, the course tabs, the selected step's stage
// (title, subtitle, picture: the first course's six pictures, then the second's), an info
// button and a back button to the hub. It calls no endpoint; its texts come from
// CourseStageTables, built once in code.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Battle/Series/SeriesStepMarker.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

struct CourseStage {
  std::string title;
  std::string subtitle;
};

class CourseStageTables {
 public:
  CourseStageTables() = delete;
  using Table = std::map<std::int32_t, CourseStage>;

  static Table Build();
  // The second course key picks the second table, any other text the first; a step the
  // table lacks gives none.
  static const CourseStage* GetStageInfo(std::string_view courseKey, std::int32_t step);
};

class CoursePreviewPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CoursePreviewPanel, Engine::Behaviour)
  ENGINE_FIELDS(markers_, courseTabs_, firstCourseObject_, secondCourseObject_, hiddenObjects_,
                stageImage_, stageTitle_, stageSubtitle_, stageSprites_, infoButton_, backButton_,
                selectedStep_)
  ENGINE_INVOKABLE(OnBack, OnInfoClicked, Reapply)

 public:
  CoursePreviewPanel();

  void OnCourseChanged(std::string key);
  void RefreshMarkers();
  void ShowStage(std::string_view key, std::int32_t step);
  void OnStepClicked(std::int32_t step);
  void OnInfoClicked();
  void OnBack();
  void Reapply();

  const std::string& ShownCourseKey() const { return shownCourseKey_; }
  std::int32_t SelectedStep() const { return selectedStep_; }
  void SetSelectedStep(std::int32_t step) { selectedStep_ = step; }
  const std::vector<Engine::Ref<SeriesStepMarker>>& Markers() const { return markers_; }
  const Engine::Ref<CourseTabSwitch>& CourseTabs() const { return courseTabs_; }
  const Engine::Ref<Engine::Text>& StageTitle() const { return stageTitle_; }
  const Engine::Ref<Engine::Image>& StageImage() const { return stageImage_; }
  void SetStageSprites(std::vector<Engine::Ref<Engine::Sprite>> sprites) {
    stageSprites_ = std::move(sprites);
  }

 protected:
  void Start() override;

 private:
  std::vector<Engine::Ref<SeriesStepMarker>> markers_;
  Engine::Ref<CourseTabSwitch> courseTabs_;
  Engine::Ref<Engine::GameObject> firstCourseObject_;
  Engine::Ref<Engine::GameObject> secondCourseObject_;
  std::vector<Engine::Ref<Engine::GameObject>> hiddenObjects_;
  Engine::Ref<Engine::Image> stageImage_;
  Engine::Ref<Engine::Text> stageTitle_;
  Engine::Ref<Engine::Text> stageSubtitle_;
  std::vector<Engine::Ref<Engine::Sprite>> stageSprites_;
  Engine::Ref<Engine::Button> infoButton_;
  Engine::Ref<Engine::Button> backButton_;
  std::int32_t selectedStep_ = 1;
  std::string shownCourseKey_;
  bool wired_ = false;
};

}  // namespace Tarv::UI::Panels
