/*
 * Tests the path from a trigger's record to the visible tooltip, and from a held pointer to the
 * detail popup. A TooltipTrigger asks its subclass for a record, has it split into title and body,
 * and passes these to the static TooltipController, which shows them on its panel. The first
 * fixture builds panel, controller and trigger by hand, each kept inactive until it is set up,
 * because activation runs Awake. The second works on the shipped documents instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "Tarv.UI/Kit/Popups/ItemDetailView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipController.h"
#include "Tarv.UI/Kit/Tooltips/TooltipPanel.h"
#include "Tarv.UI/Kit/Tooltips/TooltipText.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTexts.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/content/Resources.h"
#include "engine/scene/Input.h"
#include "engine/scene/SystemInfo.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::Core::DisplayRecord;
using Tarv::UI::TooltipController;
using Tarv::UI::TooltipPanel;
using Tarv::UI::TooltipTrigger;

// A trigger whose record the test sets; it counts how often the record was asked for.
class RecordTrigger final : public TooltipTrigger {
  ENGINE_COMPONENT(RecordTrigger, TooltipTrigger)

 public:
  std::optional<DisplayRecord> GetTooltipData() override {
    ++asked;
    return record;
  }
  bool HasTooltipData() override { return hasData; }

  // Public so that a test can change the answers between calls. With hasData false the trigger
  // refuses even when a record is there.
  std::optional<DisplayRecord> record;
  bool hasData = true;
  int asked = 0;
};

// Fills the hover callbacks before the base's Awake.
class OwnHoverTrigger final : public TooltipTrigger {
  ENGINE_COMPONENT(OwnHoverTrigger, TooltipTrigger)

 public:
  int own = 0;

 protected:
  void Awake() override {
    // The base's Awake adds its detail step only when HoverCallback is empty. Added after that
    // call, this callback would be the second in the list, and the count of 1 checked below would
    // fail.
    HoverCallback.Add([this] { ++own; });
    TooltipTrigger::Awake();
  }
};

// Takes the place of the panel's layout behaviour; the tests read nothing but its enabled flag.
class LayoutMarker final : public Engine::Behaviour {
  ENGINE_COMPONENT(LayoutMarker, Engine::Behaviour)
};

// Mode keeps its default, under which the category decides the texts.
DisplayRecord Sword() {
  DisplayRecord record;
  record.Category = std::string(Tarv::UI::CategoryKeys::kTwoSided);
  record.Title = "Sword";
  record.Description = "Sharp.";
  record.Value = 4;
  return record;
}

class TooltipTriggerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The panel: a title and a body text, a layout behaviour, under a rect to place it in.
    Ref<GameObject> canvas = world_.CreateObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(800, 600));
    Ref<GameObject> panelObject = world_.CreateObject("Tooltip");
    panelObject->AddComponent<Engine::RectTransform>();
    panelObject->GetTransform()->SetParent(canvas->GetTransform(), false);
    title_ = AddText(panelObject, "Title");
    body_ = AddText(panelObject, "Body");
    layout_ = panelObject->AddComponent<LayoutMarker>();
    // Awake is put off until SetActive(true) below, when the text, layout and reference fields
    // have been filled. Those are set by name, so renaming one in the panel means changing its
    // string here.
    panelObject->SetActive(false);
    panel_ = panelObject->AddComponent<TooltipPanel>();
    *panel_->FindField<Ref<Engine::Text>>("titleText") = title_;
    *panel_->FindField<Ref<Engine::Text>>("bodyText") = body_;
    *panel_->FindField<Ref<Engine::Behaviour>>("longTextLayout") = layout_;
    *panel_->FindField<Ref<Engine::Component>>("referenceObject") =
        canvas->GetTransform().As<Engine::Component>();
    panel_->SetLengthThreshold(10);
    panelObject->SetActive(true);  // the panel's Awake hides it again

    Ref<GameObject> controllerObject = world_.CreateObject("TooltipRoot");
    controllerObject->SetActive(false);
    controller_ = controllerObject->AddComponent<TooltipController>();
    controller_->SetPanel(panel_);
    controllerObject->SetActive(true);

    Ref<GameObject> cell = world_.CreateObject("Cell");
    cell->AddComponent<Engine::RectTransform>();
    // On an active object AddComponent would run Awake at once, before desktop hover is allowed
    // and the record is in place.
    cell->SetActive(false);
    trigger_ = cell->AddComponent<RecordTrigger>();
    trigger_->SetAllowDesktopHover(true);
    trigger_->record = Sword();
    cell->SetActive(true);
  }

  Ref<Engine::Text> AddText(const Ref<GameObject>& parent, const std::string& name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<Engine::Text>();
  }

  bool PanelShown() const { return panel_->GetGameObject()->ActiveSelf(); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::Text> title_;
  Ref<Engine::Text> body_;
  Ref<LayoutMarker> layout_;
  Ref<TooltipPanel> panel_;
  Ref<TooltipController> controller_;
  Ref<RecordTrigger> trigger_;
};

TEST_F(TooltipTriggerTest, OnADesktopTheTooltipShowsTheRecordsTextsAndHides) {
  EXPECT_FALSE(PanelShown());
  trigger_->ShowTooltip();
  ASSERT_TRUE(PanelShown());
  const Tarv::UI::TooltipText::Pair pair = Tarv::UI::TooltipText::Split(Sword());
  EXPECT_EQ(title_->GetText(), pair[0]);
  EXPECT_EQ(body_->GetText(), pair[1]);
  // The trigger keeps the title it showed, and HideTooltip relies on it: a trigger with no stored
  // title leaves the panel alone.
  EXPECT_EQ(trigger_->Title(), pair[0]);
  trigger_->HideTooltip();
  EXPECT_FALSE(PanelShown());
}

TEST_F(TooltipTriggerTest, RecordsThatGiveNoTextsShowNothing) {
  struct Case {
    const char* name;
    std::optional<DisplayRecord> record;
    bool hasData;
  };
  DisplayRecord unknown = Sword();
  unknown.Category = "nonsense";  // body stays empty and title too
  DisplayRecord noTitle = Sword();
  noTitle.Mode = 1;
  // Mode 1 takes title and description as they are, so the body here is "Sharp." The trigger
  // refuses it for want of a title, although the controller itself would show a body alone.
  noTitle.Title = std::nullopt;  // a body but no title
  const Case cases[] = {
      {"no record", std::nullopt, true},
      {"refused", Sword(), false},
      {"unknown category", unknown, true},
      {"empty title", noTitle, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trigger_->record = c.record;
    trigger_->hasData = c.hasData;
    trigger_->ShowTooltip();
    EXPECT_FALSE(PanelShown());
  }
}

TEST_F(TooltipTriggerTest, HideDoesNotHideATooltipThisTriggerNeverShowed) {
  TooltipController::ShowTooltip("Other", "Someone else's", nullptr);
  ASSERT_TRUE(PanelShown());
  trigger_->HideTooltip();  // its stored title is empty
  EXPECT_TRUE(PanelShown());
}

TEST_F(TooltipTriggerTest, OnAMobileDeviceTheTooltipNeverShows) {
  Engine::Input::SetTouchSupported(true);
  Engine::SystemInfo::Overrides overrides;
  overrides.deviceType = Engine::DeviceType::Handheld;
  Engine::SystemInfo::SetOverrides(overrides);
  trigger_->ShowTooltip();
  EXPECT_FALSE(PanelShown());
  // The device check is in the trigger: a direct call to the controller shows the panel on a
  // handheld too, and the trigger's hide then leaves it up.
  TooltipController::ShowTooltip("Other", "Shown", nullptr);
  trigger_->HideTooltip();
  EXPECT_TRUE(PanelShown());
}

TEST_F(TooltipTriggerTest, LongTextsEnableTheLayoutStrictlyAboveTheThreshold) {
  struct Case {
    std::string title;
    std::string body;
    bool longText;
  };
  // A title or a body above ten units is enough. The first row has exactly ten and stays short;
  // the last comes after two long ones, so it also shows the layout being switched off again.
  const Case cases[] = {
      {"0123456789", "short", false},
      {"0123456789a", "short", true},
      {"short", "0123456789a", true},
      // Lengths count UTF-16 units: ten two-byte letters are ten units, not twenty.
      {"éééééééééé", "short", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TooltipController::ShowTooltip(c.title, c.body, nullptr);
    EXPECT_EQ(layout_->Enabled(), c.longText);
  }
}

TEST_F(TooltipTriggerTest, AnEmptyTitleHidesTheTitleLine) {
  TooltipController::ShowTooltip("", "Body only", nullptr);
  EXPECT_FALSE(title_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(body_->GetText(), "Body only");
  // The title object must come back on, or the tooltip after a body-only one would lack its title.
  TooltipController::ShowTooltip("Back", "Again", nullptr);
  EXPECT_TRUE(title_->GetGameObject()->ActiveSelf());
}

TEST_F(TooltipTriggerTest, ABattleStateChangeHidesTheTooltip) {
  trigger_->ShowTooltip();
  ASSERT_TRUE(PanelShown());
  // The hide arrives through the hub alone; neither trigger nor controller is called here.
  Tarv::Core::GameEventHub::RaiseEvent9();
  EXPECT_FALSE(PanelShown());
}

TEST_F(TooltipTriggerTest, TheTooltipFollowsThePointerEveryFrame) {
  trigger_->ShowTooltip();
  // The panel moves during a frame, so each fed position needs a step before it can be read.
  // Comparing two positions cancels any fixed offset from the pointer: 5000 - 500 = 4500 and 4000
  // - 400 = 3600. A panel kept within the 800 by 600 canvas would move far less.
  Engine::Input::FeedMousePosition(Engine::Vector2(500, 400));
  world_.Step();
  const Engine::Vector3 first = panel_->GetTransform()->LocalPosition();
  Engine::Input::FeedMousePosition(Engine::Vector2(5000, 4000));  // far off screen
  world_.Step();
  const Engine::Vector3 second = panel_->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(second.x - first.x, 4500.0f);  // not pushed back inside
  EXPECT_FLOAT_EQ(second.y - first.y, 3600.0f);
}

TEST_F(TooltipTriggerTest, WithoutControllerOrPanelAWarningAndNothingShown) {
  controller_->SetPanel(nullptr);
  trigger_->ShowTooltip();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Tarv::UI::TooltipTexts::kNoPanel));
  // The controller must be gone before the next call for the other warning to be logged, hence the
  // immediate form.
  Engine::Object::DestroyImmediate(controller_->GetGameObject());
  trigger_->ShowTooltip();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Tarv::UI::TooltipTexts::kNoController));
  TooltipController::HideTooltip();  // nothing to hide, nothing fails
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(TooltipTriggerTest, AHoverAddsTheDetailStepUnlessTheTypeFilledTheCallbacks) {
  // The one callback is the detail step, added by the base's Awake because the list was empty.
  EXPECT_EQ(trigger_->HoverCallback.Count(), 1u);
  EXPECT_FLOAT_EQ(trigger_->HoldSeconds(), 0.44f);
  EXPECT_FALSE(trigger_->TouchOnly());  // desktop hover allowed

  Ref<OwnHoverTrigger> own = world_.CreateWith<OwnHoverTrigger>("Own");
  EXPECT_EQ(own->HoverCallback.Count(), 1u);
  EXPECT_TRUE(own->TouchOnly());  // desktop hover not allowed
  // Needed on a desktop, where a touch-only trigger would ignore the enter. A single frame of 0.5
  // s then outlasts the hover wait.
  own->SetTouchOnly(false);
  Engine::PointerEventData data;
  own->OnPointerEnter(data);
  world_.Step(0.5);
  EXPECT_EQ(own->own, 1);
}

TEST_F(TooltipTriggerTest, DetailNeedsANameAndADescription) {
  for (bool emptyName : {true, false}) {
    DisplayRecord record = Sword();
    // The other text is present in each pass, so a single missing one is enough to refuse.
    if (emptyName) {
      record.Title = "";
    } else {
      record.Description = std::nullopt;
    }
    trigger_->record = record;
    trigger_->asked = 0;
    trigger_->OpenDetail();
    EXPECT_EQ(trigger_->asked, 1);  // asked once, then refused: no second record, no host
  }
}

}  // namespace

// ---- The shipped documents: the detail popup and the tooltip ----

namespace {

class TooltipDocumentsTest : public testing::Test {
 protected:
  // The root comes from the build as a macro and must be set before a test loads its first
  // document.
  void SetUp() override { Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR); }

  Orlith::Testing::TestWorld world_;
};

TEST_F(TooltipDocumentsTest, AHeldTouchOpensTheDetailPopupMadeFromTheShippedDocument) {
  Engine::Input::SetTouchSupported(true);
  Engine::SystemInfo::Overrides overrides;
  overrides.deviceType = Engine::DeviceType::Handheld;
  Engine::SystemInfo::SetOverrides(overrides);

  Ref<GameObject> cell = world_.CreateObject("Cell");
  cell->AddComponent<Engine::RectTransform>();
  Ref<RecordTrigger> trigger = cell->AddComponent<RecordTrigger>();
  // Awake has already run, since the object is active. The record can still be set now because it
  // is asked for later, when the popup is to open.
  trigger->record = Sword();
  EXPECT_TRUE(trigger->TouchOnly());

  Engine::PointerEventData data;
  trigger->OnPointerEnter(data);  // a touch enters as it goes down
  trigger->OnPointerDown(data);
  // 0.3 s falls short of the 0.44 s wait; the 0.2 s below brings it to 0.5 s and the popup opens.
  // The detail step sits in HoverCallback, so it is the enter that starts this wait.
  world_.Step(0.3);
  Ref<Tarv::UI::ItemDetailHost> host = Tarv::UI::ItemDetailHost::Instance();
  ASSERT_TRUE(host);
  EXPECT_FALSE(host->DetailView());  // not made before it is needed
  world_.Step(0.2);
  Ref<Tarv::UI::ItemDetailView> view = host->DetailView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
  Ref<Engine::Transform> name = view->GetTransform()->Find("Window/Panel/LayoutA/Name");
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(name->GetComponent<Engine::Text>()->GetText(), "Sword");
  // The frame key is not simply the category: this kTwoSided record gets the kStackVariant frame.
  EXPECT_EQ(view->LastFrameKey(), Tarv::UI::CategoryKeys::kStackVariant);

  // Closing the window hides the whole popup.
  Ref<Engine::Transform> close = view->GetTransform()->Find("Window/Panel/CloseButton");
  ASSERT_TRUE(close);
  // Runs the button's handlers directly, with no pointer event. The popup is switched off, not
  // destroyed, so view can still be read.
  close->GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(TooltipDocumentsTest, TwoRecordsInARowLeaveNoRowOfTheFirst) {
  Ref<Tarv::UI::ItemDetailView> view = Tarv::UI::ItemDetailHost::Instance()->GetOrMakeView();
  ASSERT_TRUE(view);
  DisplayRecord levelled = Sword();
  levelled.Category = std::string(Tarv::UI::CategoryKeys::kLevelled);
  levelled.FlagA = true;
  view->Show(levelled);
  // Reads ActiveSelf, not ActiveInHierarchy: once LayoutA is hidden, its rows would count as
  // inactive through their parent, and the last checks could not tell whether Show had switched
  // the rows themselves off.
  auto shown = [&view](const char* path) {
    return view->GetTransform()
        ->Find(std::string("Window/Panel/") + path)
        ->GetGameObject()
        ->ActiveSelf();
  };
  EXPECT_TRUE(shown("LayoutA/SecondRow"));
  EXPECT_TRUE(shown("LayoutA/ThirdRow"));
  EXPECT_TRUE(shown("LayoutA/LevelRow"));
  EXPECT_TRUE(shown("LayoutA/ExtraRow"));
  EXPECT_EQ(view->LastFrameKey(), Tarv::UI::CategoryKeys::kLevelled);
  // FlagC takes precedence over the category's own frame.
  levelled.FlagC = true;
  view->Show(levelled);
  EXPECT_EQ(view->LastFrameKey(), Tarv::UI::CategoryKeys::kSpecialFrameKey);

  DisplayRecord plain = Sword();
  // Mode 1 moves the view to LayoutB and must also clear the rows the levelled record switched on,
  // or they could reappear when LayoutA is next shown.
  plain.Mode = 1;
  view->Show(plain);
  EXPECT_FALSE(shown("LayoutA"));
  EXPECT_TRUE(shown("LayoutB"));
  EXPECT_FALSE(shown("LayoutA/SecondRow"));
  EXPECT_FALSE(shown("LayoutA/LevelRow"));
}

TEST_F(TooltipDocumentsTest, TheShippedTooltipShowsThroughItsController) {
  Ref<GameObject> prefab = Engine::Resources::Load<GameObject>("UI/Tooltips/Tooltip");
  ASSERT_TRUE(prefab);
  // Instantiate wakes the copy, which makes its controller the one Instance() returns.
  Ref<GameObject> made = Engine::Object::Instantiate(prefab);
  Ref<TooltipController> controller = TooltipController::Instance();
  ASSERT_TRUE(controller);
  ASSERT_TRUE(controller->Panel());
  EXPECT_FALSE(controller->Panel()->GetGameObject()->ActiveSelf());
  TooltipController::ShowTooltip("Sword", "Sharp.", nullptr);
  EXPECT_TRUE(controller->Panel()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(controller->Panel()->TitleText()->GetText(), "Sword");
  TooltipController::Hide();
  EXPECT_FALSE(controller->Panel()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  // A missing controller or panel is logged as a warning, so a count of zero also covers the
  // document's own wiring.
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

}  // namespace
