/*
 * Shows a read-only view of two courses and fills its texts from stage tables kept for the life of
 * the program. Start wires the buttons, markers and tabs, then selects the first course. A tab
 * change goes through OnCourseChanged, which stores the course key, redraws the markers and calls
 * ShowStage for the selected step; a marker click goes to ShowStage with the stored key. The
 * stored key and the selected step are the state these paths share.
 */
#include "Tarv.UI/Battle/Series/CoursePreviewPanel.h"

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = SeriesTexts;

// Both courses are built by the same routine and hold the same stages.
const CourseStageTables::Table& FirstCourseTable() {
  // Built at the first call and not changed afterwards, so pointers to its entries stay valid
  // until the program ends.
  static const CourseStageTables::Table table = CourseStageTables::Build();
  return table;
}
const CourseStageTables::Table& SecondCourseTable() {
  static const CourseStageTables::Table table = CourseStageTables::Build();
  return table;
}

}  // namespace

// Keys run from 1 to kPreviewSteps inclusive, the same numbers the markers report as their steps.
// The title is formatted with the step number; the subtitle is the same for each stage.
CourseStageTables::Table CourseStageTables::Build() {
  Table table;
  for (std::int32_t i = 1; i <= Texts::kPreviewSteps; ++i) {
    table.emplace(i, CourseStage{Engine::Format(Texts::kPreviewTitleFormat, i),
                                 std::string(Texts::kPreviewSubtitle)});
  }
  return table;
}

// The returned pointer refers into a static table: the caller must not free it, and may keep it.
// Step 0 is below the first key and gives null, as does a step above kPreviewSteps.
const CourseStage* CourseStageTables::GetStageInfo(std::string_view courseKey, std::int32_t step) {
  const Table& table = courseKey == Texts::kSecondCourse ? SecondCourseTable() : FirstCourseTable();
  const auto found = table.find(step);
  return found == table.end() ? nullptr : &found->second;
}

CoursePreviewPanel::CoursePreviewPanel() : shownCourseKey_(Texts::kFirstCourse) {}

void CoursePreviewPanel::Start() {
  // A listener added twice would run twice per click, so the wiring is done once even if Start
  // runs again.
  if (!wired_) {
    wired_ = true;
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &CoursePreviewPanel::OnBack));
    infoButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &CoursePreviewPanel::OnInfoClicked));
    for (const Engine::Ref<SeriesStepMarker>& marker : markers_) {
      marker->Clicked().AddListener(
          Engine::Delegate<std::int32_t>::Bind(this, &CoursePreviewPanel::OnStepClicked));
    }
    courseTabs_->Changed().AddListener(
        Engine::Delegate<std::string>::Bind(this, &CoursePreviewPanel::OnCourseChanged));
  }
  // Entries left empty in the list are skipped.
  for (const Engine::Ref<Engine::GameObject>& object : hiddenObjects_) {
    if (object) object->SetActive(false);
  }
  // Comes after the wiring, so a change raised by this selection already finds OnCourseChanged
  // listening.
  courseTabs_->Select(std::string(Texts::kFirstCourse), courseTabs_->SecondTab(),
                      courseTabs_->FirstTab());
  // Nothing loads here: the screen is ready, so the overlay of the scene change that opened it
  // comes down (left up, it would cover the screen for good).
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

// The key is taken by value because Reapply passes shownCourseKey_ itself, which the first
// statement writes to. A key that matches neither course hides both course objects, while the
// stage texts fall back to the first table.
void CoursePreviewPanel::OnCourseChanged(std::string key) {
  shownCourseKey_ = key;
  RefreshMarkers();
  firstCourseObject_->SetActive(key == Texts::kFirstCourse);
  secondCourseObject_->SetActive(key == Texts::kSecondCourse);
  ShowStage(key, selectedStep_);
}

void CoursePreviewPanel::RefreshMarkers() {
  const std::int32_t n = selectedStep_;
  // Exactly one of the three flags is true for each marker. With step 3 selected, marker 5 gets
  // (true, false, false), marker 2 gets (false, true, false) and marker 3 gets (false, false,
  // true).
  for (const Engine::Ref<SeriesStepMarker>& marker : markers_) {
    const std::int32_t s = marker->Step();
    marker->SetState(n < s, s < n, s == n);
  }
}

// Changes only the stage's texts and picture; the selected step and the markers stay as they are.
// For a step the table lacks it logs a warning and leaves the previous stage on display.
void CoursePreviewPanel::ShowStage(std::string_view key, std::int32_t step) {
  const CourseStage* stage = CourseStageTables::GetStageInfo(key, step);
  if (!stage) {
    Engine::Debug::LogWarning(Engine::Format(Texts::kPreviewMissingStepLog, key, step), this);
    return;
  }
  stageTitle_->SetText(stage->title);
  stageSubtitle_->SetText(stage->subtitle);
  // The sprite list holds six pictures for the first course, then six for the second. Step 1 is
  // index 0 in the first course and 1 + 5 = 6 in the second; step 6 is index 5 or 11.
  const std::int64_t index = key == Texts::kSecondCourse ? step + 5 : step - 1;
  // The sign is checked before the cast to an unsigned type, where a negative index would become
  // huge. A short list or an empty entry keeps the picture already shown.
  if (index >= 0 && index < static_cast<std::int64_t>(stageSprites_.size()) &&
      stageSprites_[static_cast<std::size_t>(index)]) {
    stageImage_->SetSprite(stageSprites_[static_cast<std::size_t>(index)]);
  }
}

void CoursePreviewPanel::OnStepClicked(std::int32_t step) { ShowStage(shownCourseKey_, step); }

// Without a registry, or without an alert popup under that name, the click does nothing.
void CoursePreviewPanel::OnInfoClicked() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  if (Engine::Ref<AlertPopup> alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->ShowAnimated(std::string(Texts::kPreviewInfoTitle),
                        std::string(Texts::kPreviewInfoMessage));
  }
}

void CoursePreviewPanel::OnBack() {
  // The navigator is made on first use: asking only for an existing one would leave the back
  // button dead in a scene no navigation has reached yet. Only while quitting is there none.
  if (!Core::ScreenNavigator::Instance()) {
    Engine::Debug::LogWarning(Texts::kPreviewNoNavigatorLog, this);
    return;
  }
  Core::ScreenNavigator::OpenHomeScene();
}

// Redraws the panel for the course already shown, so a step stored with SetSelectedStep becomes
// visible. It does nothing outside play mode or before the tabs are assigned.
void CoursePreviewPanel::Reapply() {
  if (!Engine::Application::IsPlaying() || !courseTabs_) return;
  OnCourseChanged(shownCourseKey_);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CoursePreviewPanel)
