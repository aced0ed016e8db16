/*
 * Runs the board player's view in a simulated world and checks what its label, panel, button,
 * figure and popups show. The fixture builds the object tree with an inactive root; a test may
 * change the references, and Start then hands them over, activates the root and steps one frame.
 * From there time moves only when the test steps the world, which makes the countdown moments
 * exact. The second fixture also replaces the appearance loaders, so that dressing the figure ends
 * only once the test supplies the body result.
 */
#include "Tarv.DataGame/Board/BoardPlayerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Board/BoardBadge.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
namespace Texts = DataGameTexts;

// Quarter-second frames: every wait of the countdown ends exactly on a frame.
constexpr double kFrame = 0.25;
// Has to stay the inverse of kFrame, because the tests turn seconds into frame counts with it: 10
// s is 40 frames. A quarter is exact in binary, so sums of frames compare equal without a
// tolerance.
constexpr int kFramesPerSecond = 4;

// Implementing BoardBadge is what makes HasBadge true; a plain transform in the same reference
// does not. Every index is kept, so a missing or repeated call shows.
class RecordingBadge final : public Engine::Behaviour, public BoardBadge {
  ENGINE_COMPONENT(RecordingBadge, Engine::Behaviour)

 public:
  void SetIndex(std::uint32_t index) override { indices.push_back(index); }
  std::vector<std::uint32_t> indices;
};

// One list for all three kinds, so the popup test can check order, anchor and style by position.
class RecordingPopups final : public Tarv::Core::IUnitPopupPresenterSlot {
 public:
  struct Shown {
    std::string kind;
    Ref<Engine::Transform> anchor;
    std::string text;
    std::string style;
  };
  void ShowText(const Ref<Engine::Transform>& anchor, const std::string& text,
                const std::string& style) override {
    shown.push_back({"text", anchor, text, style});
  }
  void ShowNumber(const Ref<Engine::Transform>& anchor, const std::string& number,
                  const std::string& style) override {
    shown.push_back({"number", anchor, number, style});
  }
  void ShowCriticalNumber(const Ref<Engine::Transform>& anchor, const std::string& number,
                          const std::string& style) override {
    shown.push_back({"critical", anchor, number, style});
  }
  std::vector<Shown> shown;
};

// A view with every reference set, built inactive and then started (its first frame run).
class BoardPlayerViewTest : public testing::Test {
 protected:
  BoardPlayerViewTest() {
    root_ = world_.CreateObject("View");
    // Comes before any component is added, so that none of them starts while the references are
    // still missing.
    root_->SetActive(false);
    group_ = root_->AddComponent<Engine::SortingGroup>();
    // The view is expected to save this 5 when it starts and to return to it in
    // RestoreSortingOrder.
    group_->SetSortingOrder(5);
    refs_.label = Child("Label")->AddComponent<Engine::Text>();
    refs_.fillImage = Child("Fill")->AddComponent<Engine::Image>();
    refs_.headAnchor = Child("Head")->GetTransform();
    refs_.popupAnchor = Child("PopupAnchor")->GetTransform();
    refs_.countdownPanel = Child("Countdown");
    refs_.countdownText = Child("CountdownText", refs_.countdownPanel)->AddComponent<Engine::Text>();
    refs_.figureHome = Child("FigureHome");
    Ref<GameObject> figure = Child("Figure", refs_.figureHome);
    appearance_ = figure->AddComponent<CharacterAppearance>();
    Ref<GameObject> body = Child("Body", figure);
    // Child takes a C string, so the name constants go through temporary strings, which live until
    // the whole SetBodySockets call is done.
    appearance_->SetBodySockets(body, Child(std::string(Texts::kBodyVariantAChild).c_str(), body),
                                Child(std::string(Texts::kBodyVariantBChild).c_str(), body));
    refs_.figure = figure->AddComponent<UnitAnimator>();
    refs_.figure->SetAppearance(appearance_);
    refs_.selectButton = Child("Select")->AddComponent<Engine::Button>();
    refs_.selectionMarker = Child("Marker");
    // Not part of refs_; it hangs under the root, and the sorting test expects its order to stay
    // two above the group's.
    hud_ = Child("Hud")->AddComponent<Engine::Canvas>();
    view_ = root_->AddComponent<BoardPlayerView>();
  }

  // Tests that swap a reference do it before this call, as this is where refs_ is handed over. The
  // references must be set before activation, because the first frame already uses them.
  void Start() {
    view_->SetReferences(refs_);
    root_->SetActive(true);
    world_.Step(kFrame);
  }

  // Without a parent the object goes directly under the root.
  Ref<GameObject> Child(const char* name, Ref<GameObject> parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetParent((parent ? parent : root_)->GetTransform(), false);
    return object;
  }

  // Steps quarter-second frames until the callback has run or `seconds` have passed;
  // answers the seconds stepped (or -1 when it never ran).
  double SecondsUntil(const int& calls, double seconds) {
    // Steps first and looks afterwards, so the smallest answer is 0.25 and the counter must be 0
    // on entry. A limit of 30 s gives at most 120 frames, and -1 can never equal an expected time.
    for (int frame = 1; frame <= static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      world_.Step(kFrame);
      if (calls > 0) return frame * kFrame;
    }
    return -1.0;
  }

  std::string CountdownText() const { return refs_.countdownText->GetText(); }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> root_;
  Ref<Engine::SortingGroup> group_;
  BoardPlayerView::References refs_;
  Ref<CharacterAppearance> appearance_;
  Ref<Engine::Canvas> hud_;
  Ref<BoardPlayerView> view_;
};

// The number shown is 19 less the whole seconds passed, so the 20 seconds read 19 down to 0 and
// the last second shows 0.
TEST_F(BoardPlayerViewTest, TheCountdownShows19AtOnceAnd0OneSecondBeforeTheCallbackAt20) {
  Start();
  int calls = 0;
  view_->StartCountdown([&calls] { ++calls; });
  EXPECT_TRUE(refs_.countdownPanel->ActiveSelf());
  EXPECT_EQ(CountdownText(), "19");
  world_.StepFrames(kFramesPerSecond, kFrame);
  EXPECT_EQ(CountdownText(), "18");
  // 4 frames and then 71 make 75, which is 18.75 s: 18 whole seconds have passed, so 1 is shown
  // until the next frame.
  world_.StepFrames(18 * kFramesPerSecond - 1, kFrame);  // 18.75 s
  EXPECT_EQ(CountdownText(), "1");
  world_.Step(kFrame);  // 19 s
  EXPECT_EQ(CountdownText(), "0");
  world_.StepFrames(kFramesPerSecond - 1, kFrame);  // 19.75 s
  EXPECT_EQ(calls, 0);
  world_.Step(kFrame);  // 20 s
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(refs_.countdownPanel->ActiveSelf());
  // Ten more seconds show that the finished countdown does not fire again.
  world_.StepFrames(10 * kFramesPerSecond, kFrame);
  EXPECT_EQ(calls, 1);
}

TEST_F(BoardPlayerViewTest, PausesDelayTheCallbackByThePausedTime) {
  struct Case {
    double pauseAt;
    double resumeAt;
    double callbackAt;
  };
  // A pause counts from the end of the second it began in, to the half-second poll after
  // the resume; aligned on polls, the delay is exactly the paused time. The second case
  // pauses with 1.5 s left and stays paused far longer.
  for (const Case& c : {Case{5.5, 7.5, 22.0}, Case{18.5, 30.5, 32.0}}) {
    int calls = 0;
    // Only the first case starts the view. The second reuses it, so it also shows that a countdown
    // can follow one that was paused, resumed and finished.
    if (!root_->ActiveSelf()) Start();
    view_->StartCountdown([&calls] { ++calls; });
    // The case times must be multiples of a quarter second, or the cast would drop part of a
    // frame: 5.5 x 4 is exactly 22.
    world_.StepFrames(static_cast<int>(c.pauseAt * kFramesPerSecond), kFrame);
    view_->PauseCountdown();
    EXPECT_FALSE(refs_.countdownPanel->ActiveSelf());
    const std::string held = CountdownText();
    world_.StepFrames(static_cast<int>((c.resumeAt - c.pauseAt) * kFramesPerSecond), kFrame);
    EXPECT_EQ(CountdownText(), held);
    EXPECT_EQ(calls, 0);
    view_->ResumeCountdown();
    EXPECT_FALSE(refs_.countdownPanel->ActiveSelf());  // hidden until asked
    view_->ShowCountdownPanel();
    EXPECT_TRUE(refs_.countdownPanel->ActiveSelf());
    // Adds the seconds stepped after the resume to the resume time. In the first case 14.5 s
    // remain, and 7.5 + 14.5 = 22, which is the plain 20 s plus the 2 s pause.
    EXPECT_DOUBLE_EQ(c.resumeAt + SecondsUntil(calls, 30.0), c.callbackAt) << c.pauseAt;
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(BoardPlayerViewTest, TheCountdownRunsOnScaledTime) {
  Start();
  Engine::Time::SetTimeScale(2.0f);
  int calls = 0;
  view_->StartCountdown([&calls] { ++calls; });
  // At scale 2 each quarter-second frame counts as half a second, so the 20 s countdown ends after
  // 10 s of stepping.
  EXPECT_DOUBLE_EQ(SecondsUntil(calls, 30.0), 10.0);
}

TEST_F(BoardPlayerViewTest, StoppingOrRestartingNeverCallsTheEarlierCallback) {
  Start();
  int stopped = 0;
  view_->StartCountdown([&stopped] { ++stopped; });
  world_.StepFrames(10 * kFramesPerSecond, kFrame);
  view_->StopCountdown();
  EXPECT_FALSE(refs_.countdownPanel->ActiveSelf());
  // Only 10 s were left at the stop, so 30 s would be ample for a callback that had survived.
  world_.StepFrames(30 * kFramesPerSecond, kFrame);
  EXPECT_EQ(stopped, 0);

  int first = 0;
  int second = 0;
  // Pauses while no countdown is running; the starts that follow must not inherit that state.
  view_->PauseCountdown();
  view_->StartCountdown([&first] { ++first; });
  world_.StepFrames(10 * kFramesPerSecond, kFrame);
  view_->StartCountdown([&second] { ++second; });  // also clears the pause
  EXPECT_FALSE(view_->CountdownPaused());
  EXPECT_EQ(CountdownText(), "19");
  EXPECT_DOUBLE_EQ(SecondsUntil(second, 30.0), 20.0);
  // The first countdown had already run 10 s when it was replaced, so a surviving one would have
  // ended within the 20 s just stepped.
  EXPECT_EQ(first, 0);
}

TEST_F(BoardPlayerViewTest, SideTextsOtherThanTheFlipKeyFaceTheSecondWay) {
  struct Case {
    std::string text;
    std::string_view key;
  };
  // The comparison with the flip key is exact: an empty text, another word and even the key with a
  // trailing space all give the second facing. The view is never started here, so setting the side
  // does not depend on Start.
  for (const Case& c : {Case{std::string(Texts::kFlipSideKey), Texts::kFacingTextA},
                        Case{"", Texts::kFacingTextB}, Case{"left", Texts::kFacingTextB},
                        Case{std::string(Texts::kFlipSideKey) + " ", Texts::kFacingTextB}}) {
    view_->SetSideText(c.text);
    EXPECT_EQ(view_->SideText(), c.text);
    EXPECT_EQ(view_->SideKey(), c.key) << "'" << c.text << "'";
  }
}

TEST_F(BoardPlayerViewTest, TheEffectAnchorIsMadeOnceAboveTheViewOrAboveTheHead) {
  // Without a head the anchor falls back to a fixed height of 2.8 above the view's own origin.
  refs_.headAnchor = nullptr;
  Start();
  Ref<Engine::Transform> anchor = view_->GetEffectAnchor();
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor->Name(), Texts::kEffectAnchorName);
  EXPECT_EQ(anchor->Parent(), root_->GetTransform());
  EXPECT_EQ(anchor->LocalPosition(), Vector3(0.0f, 2.8f, 0.0f));
  EXPECT_EQ(view_->GetEffectAnchor(), anchor);
  int named = 0;
  // Counts the direct children by name, since equal return values alone would not reveal a second
  // anchor object left under the root.
  for (int i = 0; i < root_->GetTransform()->ChildCount(); ++i)
    named += root_->GetTransform()->GetChild(i)->Name() == Texts::kEffectAnchorName ? 1 : 0;
  EXPECT_EQ(named, 1);
}

TEST_F(BoardPlayerViewTest, WithAHeadTheEffectAnchorSitsOneAndAHalfAboveItInTheViewsSpace) {
  root_->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  root_->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  // Set after the root has been moved and scaled, because changing the parent later would carry
  // the head along.
  refs_.headAnchor->SetPosition(Vector3(12.0f, 4.0f, 0.0f));
  Start();
  // The head is (2, 4, 0) away from the root in the world, which the scale of 2 makes (1, 2, 0) in
  // the view's space; 1.5 on top gives 3.5. Adding 1.5 before the conversion would give 2.75
  // instead.
  EXPECT_EQ(view_->GetEffectAnchor()->LocalPosition(), Vector3(1.0f, 3.5f, 0.0f));
}

TEST_F(BoardPlayerViewTest, StartingHidesTheMarkerWiresTheButtonAndSortsTheCanvases) {
  // This listener is on the button before the view starts. Starting has to replace it, so a click
  // reaches only the view's own event.
  int stale = 0;
  refs_.selectButton->OnClick().AddListener(
      Engine::UiEvent::Listener(std::function<void()>([&stale] { ++stale; })));
  Start();
  EXPECT_FALSE(refs_.selectionMarker->ActiveSelf());
  EXPECT_EQ(view_->SavedSortingOrder(), 5);
  EXPECT_EQ(hud_->SortingOrder(), 7);
  int clicks = 0;
  view_->Clicked().Add([&clicks] { ++clicks; });
  refs_.selectButton->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stale, 0);

  view_->SetSortingOrder(20);
  EXPECT_EQ(group_->SortingOrder(), 20);
  EXPECT_EQ(hud_->SortingOrder(), 22);
  // Goes back to the order saved at the start, and the canvas follows with its distance of two.
  view_->RestoreSortingOrder();
  EXPECT_EQ(group_->SortingOrder(), 5);
  EXPECT_EQ(hud_->SortingOrder(), 7);

  view_->ShowMarker();
  EXPECT_TRUE(refs_.selectionMarker->ActiveSelf());
  view_->HideMarker();
  EXPECT_FALSE(refs_.selectionMarker->ActiveSelf());
}

TEST_F(BoardPlayerViewTest, SetInteractableWakesAHiddenButton) {
  Start();
  refs_.selectButton->GetGameObject()->SetActive(false);
  // Even switching interaction off activates the button's object, so the button ends up present
  // but not clickable.
  view_->SetInteractable(false);
  EXPECT_FALSE(refs_.selectButton->Interactable());
  EXPECT_TRUE(refs_.selectButton->GetGameObject()->ActiveSelf());
}

TEST_F(BoardPlayerViewTest, TheFigureCallbackSwallowsExactlyOneCallWhileTheSkipFlagIsSet) {
  Start();
  int calls = 0;
  view_->SetFigureCallback([&calls] { ++calls; });
  // The flag is used up by the first event B and resets itself, so three raises give two calls.
  view_->SetSkipNextFigureCallback(true);
  refs_.figure->RaiseEventB();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(view_->SkipNextFigureCallback());
  refs_.figure->RaiseEventB();
  refs_.figure->RaiseEventB();
  EXPECT_EQ(calls, 2);
}

TEST_F(BoardPlayerViewTest, TheFigureCanBeLentAndReturnedAndIsNoneOnceDestroyed) {
  Start();
  Ref<GameObject> stage = world_.CreateObject("Stage");
  stage->GetTransform()->SetPosition(Vector3(3.0f, 3.0f, 0.0f));
  // A non-zero offset beforehand, so that the zero position after lending shows that attaching
  // resets it.
  refs_.figure->GetTransform()->SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
  view_->AttachFigureTo(stage->GetTransform());
  EXPECT_EQ(refs_.figure->GetTransform()->Parent(), stage->GetTransform());
  EXPECT_EQ(refs_.figure->GetTransform()->LocalPosition(), Vector3::Zero());
  view_->ReturnFigure();
  EXPECT_EQ(refs_.figure->GetTransform()->Parent(), refs_.figureHome->GetTransform());
  view_->HideFigure();
  EXPECT_FALSE(view_->GetFigureObject()->ActiveSelf());
  view_->ShowFigure();
  EXPECT_TRUE(view_->GetFigureObject()->ActiveSelf());
  // Destroys at once, without a frame step, so the next line already sees the reference as
  // unassigned. Playing a state after that is an error and not a silent no-op.
  Engine::Object::DestroyImmediate(view_->GetFigureObject());
  EXPECT_FALSE(view_->GetFigureObject().IsAssigned());
  EXPECT_THROW(view_->PlayStateA(), Engine::NullReferenceError);
}

TEST_F(BoardPlayerViewTest, PopupsGoToTheHeadAndNumbersToThePopupAnchorInTheGaugeStyle) {
  Start();
  // Slot 2 has to be empty at this point: without a presenter the popup fails instead of being
  // lost unnoticed.
  EXPECT_THROW(view_->ShowPopup("hi", "style"), Engine::NullReferenceError);
  auto popups = std::make_shared<RecordingPopups>();
  Tarv::Core::SceneReferenceRegistry::SetSlot2(popups);
  view_->ShowPopup("Blocked", "warn");
  view_->ShowNumberPopup(-42);
  // Larger than 32 bits can hold, so the amount must stay 64 bits wide until it is turned into
  // text.
  view_->ShowCriticalNumberPopup(9000000000);
  ASSERT_EQ(popups->shown.size(), 3u);
  EXPECT_EQ(popups->shown[0].kind, "text");
  EXPECT_EQ(popups->shown[0].anchor, refs_.headAnchor);
  EXPECT_EQ(popups->shown[0].text, "Blocked");
  EXPECT_EQ(popups->shown[0].style, "warn");
  EXPECT_EQ(popups->shown[1].kind, "number");
  EXPECT_EQ(popups->shown[1].anchor, refs_.popupAnchor);
  EXPECT_EQ(popups->shown[1].text, "-42");
  EXPECT_EQ(popups->shown[1].style, Texts::kGaugeStyleText);
  EXPECT_EQ(popups->shown[2].kind, "critical");
  EXPECT_EQ(popups->shown[2].text, "9000000000");
  // The slot is reached through static calls and would otherwise keep this presenter after the
  // test.
  Tarv::Core::SceneReferenceRegistry::SetSlot2(nullptr);
}

// The figure's dressing held until the test lets it finish.
class BoardPlayerViewProfileTest : public BoardPlayerViewTest {
 protected:
  BoardPlayerViewProfileTest() {
    // A task that is already complete with an empty reference: the loader answers at once and
    // supplies no object.
    const auto none = [](AppearanceContent::Id) {
      return Engine::FromResult(Ref<GameObject>());
    };
    AppearanceContent& content = AppearanceContent::Current();
    content.Prepare = [](std::vector<std::string>, std::string) { return Engine::FromResult(true); };
    // The only loader that can be left pending, so dressing waits on body_ and on nothing else.
    content.LoadBodyPart = [this](AppearanceContent::Id) { return body_.GetTask(); };
    content.LoadBaseVisual = none;
    content.LoadTwoSidedPart = none;
    content.LoadPosedPart = none;
    content.LoadJoined = [](AppearanceContent::Id, AppearanceContent::Id) {
      return Engine::FromResult(Ref<GameObject>());
    };
  }

  // Makes a new object on each call, so comparing pointers tells whether the view holds this very
  // profile.
  static std::shared_ptr<Managers::UnitProfile> Profile() {
    auto profile = std::make_shared<Managers::UnitProfile>();
    profile->Name = "Mira";
    profile->Level = 12;
    profile->ColourName = "gold";
    profile->BadgeIndex = 3;
    return profile;
  }

  // Set after the apply call it holds the dressing open; set before, it lets the dressing run
  // through.
  Engine::TaskCompletionSource<Ref<GameObject>> body_;
};

TEST_F(BoardPlayerViewProfileTest, TheBadgeFillAndLabelFollowOnlyOnceTheFigureIsDressed) {
  Ref<RecordingBadge> badge = Child("Badge")->AddComponent<RecordingBadge>();
  refs_.badge = badge;
  Start();
  EXPECT_TRUE(view_->HasBadge());
  // Differs from the full 1.0 expected later, so an early refresh would show.
  refs_.fillImage->SetFillAmount(0.25f);
  const auto profile = Profile();

  Engine::Task<void> apply = view_->ApplyProfileAsync(profile);
  // The profile is stored straight away, before the dressing is done; only the visible parts wait.
  EXPECT_EQ(view_->GetProfile(), profile);
  world_.Step(kFrame);
  EXPECT_FALSE(apply.IsCompleted());
  EXPECT_TRUE(badge->indices.empty());
  EXPECT_FLOAT_EQ(refs_.fillImage->FillAmount(), 0.25f);

  body_.SetResult(Ref<GameObject>());
  ASSERT_TRUE(world_.RunUntil([&apply] { return apply.IsCompleted(); }, 5.0, kFrame));
  // Rethrows an error held by the task, so a failed apply is not mistaken for a finished one.
  apply.Result();
  // Compares the whole list, so a second call with the same index would fail as well.
  EXPECT_EQ(badge->indices, std::vector<std::uint32_t>{3});
  EXPECT_FLOAT_EQ(refs_.fillImage->FillAmount(), 1.0f);
  EXPECT_EQ(refs_.label->GetText(), std::string(Texts::kLevelLabelPrefix) + "12" +
                                        std::string(Texts::kLevelLabelSeparator) + "Mira");
  EXPECT_EQ(refs_.label->Color(), Tarv::Config::ConfigColors::GetNamedColor("gold"));
  EXPECT_EQ(refs_.label->TextWrappingMode(), Engine::TextWrappingModes::NoWrap);
  EXPECT_TRUE(refs_.label->EnableAutoSizing());
  EXPECT_FLOAT_EQ(refs_.label->FontSizeMin(), 16.0f);
  EXPECT_FLOAT_EQ(refs_.label->FontSizeMax(), 20.0f);
  EXPECT_EQ(refs_.label->OverflowMode(), Engine::TextOverflowModes::Ellipsis);
}

TEST_F(BoardPlayerViewProfileTest, WithoutABadgeOrAProfileColourTheRestStillApplies) {
  // A transform does not implement BoardBadge: the view reports no badge, and applying the profile
  // goes on without it.
  refs_.badge = Child("NotABadge")->GetTransform();
  Start();
  EXPECT_FALSE(view_->HasBadge());
  // Blue is set beforehand to show that a profile without a colour leaves the label's colour as it
  // was.
  refs_.label->SetColor(Engine::Color::Blue());
  auto profile = Profile();
  profile->ColourName.reset();
  profile->Name.reset();
  body_.SetResult(Ref<GameObject>());
  Engine::Task<void> apply = view_->ApplyProfileAsync(profile);
  ASSERT_TRUE(world_.RunUntil([&apply] { return apply.IsCompleted(); }, 5.0, kFrame));
  apply.Result();
  // With no name the label still has the prefix, level and separator, and ends there.
  EXPECT_EQ(refs_.label->GetText(), std::string(Texts::kLevelLabelPrefix) + "12" +
                                        std::string(Texts::kLevelLabelSeparator));
  EXPECT_EQ(refs_.label->Color(), Engine::Color::Blue());
}

TEST_F(BoardPlayerViewProfileTest, AMissingProfileFailsBeforeAnythingChanges) {
  Start();
  const auto earlier = Profile();
  view_->SetProfile(earlier);
  Engine::Task<void> apply = view_->ApplyProfileAsync(nullptr);
  // Finished without a single frame step, so the null check comes before any waiting. The error
  // stays in the task until Result is called.
  ASSERT_TRUE(apply.IsCompleted());
  EXPECT_THROW(apply.Result(), Engine::ArgumentNullError);
  EXPECT_EQ(view_->GetProfile(), earlier);
  // Storing null is accepted; the error comes only when the label needs the profile.
  view_->SetProfile(nullptr);
  EXPECT_THROW(view_->RefreshLabel(), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::DataGame
