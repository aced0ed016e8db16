// The series screens' pieces from the course preview's shipped document: what a step marker
// shows for each state and progress, the course tabs' looks and their change event, and the
// course preview's markers and stages around its selected step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Battle/Series/CoursePreviewPanel.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Battle/Series/SeriesFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = SeriesTexts;

class SeriesPiecesTest : public Testing::SeriesFixture {
 protected:
  SeriesPiecesTest() {
    preview_ = Instantiate<CoursePreviewPanel>("UI/Panels/Series/CoursePreviewPanel");
    world_.Step();
  }
  static std::string LabelOf(const Engine::Ref<SeriesStepMarker>& marker) {
    return marker->Label()->GetGameObject()->ActiveSelf() ? marker->Label()->GetText() : "-";
  }
  // The markers as letters: L locked, P passed, C current.
  std::string States() const {
    std::string states;
    for (const auto& marker : preview_->Markers()) {
      states += marker->IsPassed()    ? 'P'
                : marker->IsCurrent() ? 'C'
                : marker->IsLocked()  ? 'L'
                                      : '?';
    }
    return states;
  }

  Engine::Ref<CoursePreviewPanel> preview_;
};

TEST_F(SeriesPiecesTest, AMarkerShowsItsStateAndProgress) {
  ASSERT_TRUE(preview_);
  const Engine::Ref<SeriesStepMarker> marker = preview_->Markers()[1];
  const std::string passed(Texts::kPassedText);
  struct Case {
    const char* name;
    bool locked, passed, current;
    int done, total;
    std::string label;  // "-": hidden
    bool highlighted;
  };
  const std::vector<Case> cases = {
      {"locked", true, false, false, 1, 3, "-", false},
      {"current: floor of a third", false, false, true, 1, 3, "33%", true},
      {"current: single precision gives 52 of 53", false, false, true, 53, 100, "52%", true},
      {"current, no total: unchanged", false, false, true, 5, 0, "-", true},
      {"passed wins over current", false, true, true, 1, 3, passed, false},
      {"neither current nor passed: unchanged", false, false, false, 1, 2, "-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    marker->SetState(c.locked, c.passed, c.current);
    marker->SetProgress(c.done, c.total);
    EXPECT_EQ(LabelOf(marker), c.label);
    const Engine::Color shown = marker->GetComponent<Engine::Graphic>()->Color();
    EXPECT_EQ(shown,
              c.highlighted ? SeriesStepMarker::HighlightOn() : SeriesStepMarker::HighlightOff());
  }
  // Only a current marker that is neither locked nor passed reports its click.
  std::vector<int> clicked;
  marker->Clicked().AddListener(
      Engine::Delegate<std::int32_t>([&](std::int32_t s) { clicked.push_back(s); }));
  marker->SetState(false, true, true);
  marker->OnClick();
  marker->SetState(true, false, true);
  marker->OnClick();
  marker->SetState(false, false, true);
  marker->OnClick();
  EXPECT_EQ(clicked, std::vector<int>({2}));
  marker->HideAll();
  EXPECT_EQ(LabelOf(marker), "-");
}

TEST_F(SeriesPiecesTest, TheTabsSetBothLooksBeforeTellingTheirKey) {
  ASSERT_TRUE(preview_);
  const Engine::Ref<CourseTabSwitch> tabs = preview_->CourseTabs();
  auto size = [](const Engine::Ref<CourseTabButton>& tab) {
    return tab->GetGameObject()->GetTransform().As<Engine::RectTransform>()->SizeDelta();
  };
  std::vector<std::string> heard;
  tabs->Changed().AddListener(Engine::Delegate<std::string>([&](std::string key) {
    // The looks are already the new ones when the change is heard.
    EXPECT_EQ(size(key == Texts::kSecondCourse ? tabs->SecondTab() : tabs->FirstTab()).y, 100.f);
    heard.push_back(key);
  }));
  tabs->SelectSecond();
  tabs->SelectSecond();
  EXPECT_EQ(heard, std::vector<std::string>(2, std::string(Texts::kSecondCourse)));
  EXPECT_EQ(size(tabs->SecondTab()), Engine::Vector2(390.f, 100.f));
  EXPECT_EQ(size(tabs->FirstTab()), Engine::Vector2(390.f, 80.f));
  EXPECT_EQ(tabs->CurrentKey(), Texts::kSecondCourse);

  // A key that is neither course changes no tab; a disabled tab can still be selected.
  tabs->DisableTab("course-3");
  EXPECT_TRUE(tabs->FirstTab()->GetButton()->Interactable());
  EXPECT_TRUE(tabs->SecondTab()->GetButton()->Interactable());
  tabs->DisableTab(Texts::kFirstCourse);
  EXPECT_FALSE(tabs->FirstTab()->GetButton()->Interactable());
  tabs->SelectFirst();
  EXPECT_EQ(heard.back(), Texts::kFirstCourse);
  tabs->EnableTab(Texts::kFirstCourse);
  EXPECT_TRUE(tabs->FirstTab()->GetButton()->Interactable());
}

TEST_F(SeriesPiecesTest, ThePreviewShowsTheSelectedStepOfEachCourse) {
  ASSERT_TRUE(preview_);
  // Opened by a scene change, it takes the change's overlay down: nothing loads here.
  Core::LoadingOverlay::Instance()->Show();
  auto second = Instantiate<CoursePreviewPanel>("UI/Panels/Series/CoursePreviewPanel");
  world_.Step();
  EXPECT_FALSE(OverlayOpen());
  Engine::Object::Destroy(second->GetGameObject());
  world_.Step();
  // Opened on the first course at step 1.
  EXPECT_EQ(preview_->ShownCourseKey(), Texts::kFirstCourse);
  EXPECT_EQ(States(), "CLLLLL");
  EXPECT_EQ(preview_->StageTitle()->GetText(), "Stage 1");
  preview_->CourseTabs()->SelectSecond();
  EXPECT_EQ(preview_->ShownCourseKey(), Texts::kSecondCourse);
  EXPECT_EQ(States(), "CLLLLL");
  // A click on the current marker shows its stage again; locked markers report nothing.
  preview_->StageTitle()->SetText("");
  preview_->Markers()[0]->OnClick();
  EXPECT_EQ(preview_->StageTitle()->GetText(), "Stage 1");
  preview_->Markers()[3]->OnClick();
  EXPECT_EQ(preview_->StageTitle()->GetText(), "Stage 1");

  // A step the tables lack: every marker passed, a warning, the texts as they were.
  preview_->SetSelectedStep(7);
  world_.ClearLog();
  preview_->CourseTabs()->SelectFirst();
  EXPECT_EQ(States(), "PPPPPP");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "has no stage 7"));
  EXPECT_EQ(preview_->StageTitle()->GetText(), "Stage 1");
  ASSERT_NE(CourseStageTables::GetStageInfo(Texts::kSecondCourse, 6), nullptr);
  EXPECT_EQ(CourseStageTables::GetStageInfo("other", 6)->title, "Stage 6");
  EXPECT_EQ(CourseStageTables::GetStageInfo(Texts::kFirstCourse, 0), nullptr);
}

}  // namespace
}  // namespace Tarv::UI::Panels
