// Lockable buttons: the level lock outranks SetLocked (level 3 then unlock stays locked with
// 3 shown), level 0 lifts it, the icons swap to the locked material and back, the hover
// messages follow the device kind and the excluded category, visibility, selection, and the
// display records both buttons build.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Controls/LockableButtons.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/SystemInfo.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;
using Tarv::Core::TypeEventBus;
namespace Keys = Tarv::Config::KeyTexts;

// Builds either button type from the same parts and records the hover messages sent over the event
// bus as plain strings, so a test can compare their order as well as their content.
class LockableButtonsTest : public testing::Test {
 protected:
  // The handlers have default initialisers, so they are complete before this body subscribes them.
  LockableButtonsTest() {
    baseMaterial_ = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
    TypeEventBus::Subscribe(started_);
    TypeEventBus::Subscribe(ended_);
  }
  // The handlers are members that capture this fixture. If they stayed subscribed, a message from
  // a later test would call into a destroyed object.
  ~LockableButtonsTest() override {
    TypeEventBus::Unsubscribe(started_);
    TypeEventBus::Unsubscribe(ended_);
  }

  Ref<Engine::Image> Child(const Ref<Engine::GameObject>& parent, const char* name) {
    Ref<Engine::GameObject> child = world_.CreateObject(name);
    child->AddComponent<Engine::RectTransform>()->SetParent(parent->GetTransform(), false);
    return child->AddComponent<Engine::Image>();
  }
  // Either button with its parts; T has the same lock parts.
  template <class T>
  Ref<T> Make() {
    // The object is inactive while its parts are assigned, so the button becomes active only with
    // icons, lock text and base material in place. A new field that the button needs on activation
    // has to be set before the last SetActive.
    Ref<Engine::GameObject> object = world_.CreateObject("Button");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<T> button = object->AddComponent<T>();
    button->icon_ = Child(object, "Icon");
    button->secondIcon_ = Child(object, "SecondIcon");
    Ref<Engine::GameObject> lock = world_.CreateObject("Lock");
    lock->AddComponent<Engine::RectTransform>()->SetParent(object->GetTransform(), false);
    button->lockText_ = lock->AddComponent<Engine::Text>();
    button->button_ = object->AddComponent<Engine::Button>();
    button->materialOverride_ = object->AddComponent<MaterialSwapCache>();
    button->materialOverride_->SetBaseMaterial(Ref<Engine::Material>(baseMaterial_));
    object->SetActive(true);
    return button;
  }
  template <class T>
  static bool Greyed(const T& button) {
    // An icon counts as greyed when it uses the copy that the cache holds for that very image. An
    // image without a copy counts as normal.
    const Ref<Engine::Material> icon = button.materialOverride_->CopyFor(button.icon_);
    const Ref<Engine::Material> second = button.materialOverride_->CopyFor(button.secondIcon_);
    const bool iconGreyed = icon && button.icon_->Material() == icon;
    // Both icons must agree. A mismatch fails the test here, although only the first icon's state
    // is returned.
    EXPECT_EQ(iconGreyed, second && button.secondIcon_->Material() == second);
    return iconGreyed;
  }
  Ref<Tarv::Data::DataDefinition> Definition(std::string kind) {
    // The fixture keeps the owner, so the returned Ref stays usable until the end of the test.
    definitions_.push_back(Engine::ScriptableObject::CreateInstance<Tarv::Data::DataDefinition>());
    definitions_.back()->KindKey = std::move(kind);
    definitions_.back()->Name = "Sword";
    definitions_.back()->Description = "Sharp.";
    return Ref<Tarv::Data::DataDefinition>(definitions_.back());
  }
  // Changes global input and device settings; whoever calls it has to reset both afterwards.
  static void UseMobile() {
    Engine::Input::SetTouchSupported(true);
    Engine::SystemInfo::Overrides overrides;
    overrides.deviceType = Engine::DeviceType::Handheld;
    Engine::SystemInfo::SetOverrides(overrides);
  }

  template <class T>
  void LockSequence() {
    // One button goes through all the steps, so each row depends on those before it and the order
    // of the table matters.
    Ref<T> button = Make<T>();
    enum Act { Level, Lock };
    struct Step {
      const char* what;
      Act act;
      int value;
      bool interactable;
      bool textShown;
      const char* text;
      bool greyed;
    };
    // With level 3 set, neither unlocking nor locking changes anything. Level 0 then frees the
    // button even though the last flag call was a lock, so a flag given under a level is not kept
    // for later. A negative level acts like 0. A flag lock hides the lock text, while a level
    // shows it with its number.
    const Step steps[] = {
        {"flag lock", Lock, 1, false, false, "", true},
        {"flag unlock", Lock, 0, true, true, "", false},
        {"level 3", Level, 3, false, true, "3", true},
        {"unlock under a level", Lock, 0, false, true, "3", true},
        {"lock under a level", Lock, 1, false, true, "3", true},
        {"level 0", Level, 0, true, false, "", false},
        {"negative level", Level, -2, true, false, "", false},
        {"level 1", Level, 1, false, true, "1", true},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      // For the flag steps the value is a truth value: 1 locks and 0 unlocks.
      step.act == Level ? button->SetLockLevel(step.value) : button->SetLocked(step.value != 0);
      EXPECT_EQ(button->button_->Interactable(), step.interactable);
      EXPECT_EQ(button->lockText_->GetGameObject()->ActiveSelf(), step.textShown);
      // The text is compared only when a level has just been set or level 3 is still in force. The
      // first two rows check visibility but not the content.
      if (step.act == Level || std::string(step.text) == "3") {
        EXPECT_EQ(button->lockText_->GetText(), step.text);
      }
      EXPECT_EQ(Greyed(*button), step.greyed);
    }
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> baseMaterial_;
  std::vector<std::shared_ptr<Tarv::Data::DataDefinition>> definitions_;
  std::vector<std::string> messages_;
  // KindKey is optional, and a definition without one is recorded with an empty kind.
  TypeEventBus::Handler<HoverStartedMessage> started_{[this](const HoverStartedMessage& m) {
    messages_.push_back("start " + m.definition->KindKey.value_or(""));
  }};
  TypeEventBus::Handler<HoverEndedMessage> ended_{[this](const HoverEndedMessage& m) {
    messages_.push_back("end " + m.definition->KindKey.value_or(""));
  }};
  Engine::PointerEventData pointer_;
};

TEST_F(LockableButtonsTest, ALevelLockHoldsUntilTheLevelIsLifted) {
  {
    SCOPED_TRACE("LockableButton");
    LockSequence<LockableButton>();
  }
  {
    SCOPED_TRACE("ButtonStateView");
    LockSequence<ButtonStateView>();
  }
}

TEST_F(LockableButtonsTest, HoverMessagesFollowTheDeviceAndTheCategory) {
  struct Case {
    const char* name;
    bool mobile;
    std::string kind;
    std::vector<std::string> messages;  // enter, exit, long press, release
  };
  const std::string excluded(Keys::kLockableExcludedCategory);
  // Four gestures give two start and end pairs. The mobile device removes one pair and the
  // excluded category the other, which is why the last row, with both, expects no message at all.
  const std::vector<Case> cases = {
      {"desktop", false, "weapon", {"start weapon", "end weapon", "start weapon", "end weapon"}},
      {"mobile", true, "weapon", {"start weapon", "end weapon"}},
      {"desktop, excluded", false, excluded, {"start " + excluded, "end " + excluded}},
      {"mobile, excluded", true, excluded, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The device kind is set before the button is made, so the button sees it from its first
    // activation.
    if (c.mobile) UseMobile();
    Ref<LockableButton> button = Make<LockableButton>();
    button->OnPointerEnter(pointer_);
    button->OnPointerExit(pointer_);  // nothing without a definition
    EXPECT_TRUE(messages_.empty());
    button->SetDefinition(Definition(c.kind));
    // Drops anything sent while the definition was set, so that only the four gestures are
    // compared.
    messages_.clear();
    button->OnPointerEnter(pointer_);
    button->OnPointerExit(pointer_);
    // Invoked directly, so the test needs neither a held pointer nor the passing of time.
    button->LongPressCallback.Invoke();
    button->UpCallback.Invoke();
    EXPECT_EQ(messages_, c.messages);
    // Torn down, the long-press handlers are gone.
    messages_.clear();
    // The list was emptied just before, so a message sent during the teardown shows up in the next
    // case, where the list is expected to be empty.
    Engine::Object::DestroyImmediate(button->GetGameObject());
    world_.StepFrames(1);
    // Both settings are global, and without this reset a desktop row after a mobile one would run
    // as mobile.
    Engine::Input::SetTouchSupported(false);
    Engine::SystemInfo::SetOverrides({});
  }
}

TEST_F(LockableButtonsTest, VisibilitySelectionAndIcons) {
  Ref<LockableButton> lockable = Make<LockableButton>();
  std::vector<Ref<Tarv::Data::DataDefinition>> picked;
  lockable->Selected.Add([&](Ref<Tarv::Data::DataDefinition> d) { picked.push_back(d); });
  lockable->OnClick();  // nothing held: no event
  const Ref<Tarv::Data::DataDefinition> sword = Definition("weapon");
  lockable->SetDefinition(sword);
  lockable->OnClick();
  // Exactly one entry: the click before the definition was set added none.
  EXPECT_EQ(picked, (std::vector<Ref<Tarv::Data::DataDefinition>>{sword}));
  // Hiding this button switches its whole object off and also makes it not interactable, and
  // showing it brings the object back.
  lockable->SetVisible(false);
  EXPECT_FALSE(lockable->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(lockable->button_->Interactable());
  EXPECT_FALSE(lockable->Visible());
  lockable->SetVisible(true);
  EXPECT_TRUE(lockable->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(lockable->Visible());

  auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2));
  lockable->SetIcon(Ref<Engine::Sprite>(sprite));
  EXPECT_EQ(lockable->icon_->Sprite().Get(), sprite.get());
  lockable->icon_ = Ref<Engine::Image>();
  // Empties the log so that the count below covers only the call without an icon.
  world_.ClearLog();
  lockable->SetIcon(Ref<Engine::Sprite>(sprite));  // a warning, nothing else
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);

  Ref<ButtonStateView> state = Make<ButtonStateView>();
  state->disabledLook_ = world_.CreateObject("Disabled");
  state->enabledLook_ = world_.CreateObject("Enabled");
  // This button keeps its object active when hidden. It swaps the enabled look for the disabled
  // one and stops being interactable.
  for (bool visible : {false, true}) {
    state->SetVisible(visible);
    EXPECT_TRUE(state->GetGameObject()->ActiveSelf());
    EXPECT_EQ(state->disabledLook_->ActiveSelf(), !visible);
    EXPECT_EQ(state->enabledLook_->ActiveSelf(), visible);
    EXPECT_EQ(state->button_->Interactable(), visible);
  }
  std::vector<std::shared_ptr<ButtonStateRecord>> chosen;
  state->Selected.Add([&](std::shared_ptr<ButtonStateRecord> r) { chosen.push_back(r); });
  state->OnClick();
  auto record = std::make_shared<ButtonStateRecord>();
  state->SetRecord(record);
  state->OnClick();
  // Shared pointers compare by address, so the event has to hand over the same record and not an
  // equal copy.
  EXPECT_EQ(chosen, (std::vector<std::shared_ptr<ButtonStateRecord>>{record}));
  state->icon_ = Ref<Engine::Image>();
  // A missing icon is an error here, whereas LockableButton only logs a warning.
  EXPECT_THROW(state->SetIcon(Ref<Engine::Sprite>(sprite)), Engine::NullReferenceError);
}

TEST_F(LockableButtonsTest, DisplayRecords) {
  Ref<LockableButton> lockable = Make<LockableButton>();
  EXPECT_FALSE(lockable->GetTooltipData());
  // A definition of the excluded category gives no tooltip, just as if none were set.
  lockable->SetDefinition(Definition(std::string(Keys::kLockableExcludedCategory)));
  EXPECT_FALSE(lockable->GetTooltipData());
  const Ref<Tarv::Data::DataDefinition> sword = Definition("weapon");
  lockable->SetDefinition(sword);
  auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2));
  lockable->SetIcon(Ref<Engine::Sprite>(sprite));
  const auto record = lockable->GetTooltipData();
  ASSERT_TRUE(record);
  // The title is the name followed by the kind label in brackets. The label comes from the same
  // function the data class offers, so the test does not depend on its wording.
  EXPECT_EQ(record->Title, "Sword (" + Tarv::Data::DataDefinition::GetKindLabel(sword) + ")");
  EXPECT_EQ(record->Description, "Sharp.");
  EXPECT_EQ(record->Icon.Get(), sprite.get());
  EXPECT_EQ(record->Mode, 1);

  Ref<ButtonStateView> state = Make<ButtonStateView>();
  // Without a record this button throws, whereas LockableButton returns an empty result.
  EXPECT_THROW(state->GetTooltipData(), Engine::NullReferenceError);
  auto shown = std::make_shared<ButtonStateRecord>();
  // The numbers differ from one another so that a mix-up between fields is noticed: 40 is expected
  // as Value, 3 as Number3, 4 as Number1, and 2 both as Number2 and as ShownValue.
  shown->amount = 40;
  shown->title = "Gate";
  shown->second = 2;
  shown->third = 3;
  shown->fourth = 4;
  state->SetRecord(shown);
  state->SetDescription("Opens at dawn.");
  struct Case {
    std::vector<std::string> keys;
    bool marked;
  };
  // The marked key stands second in its list, so looking only at the first entry would not be
  // enough.
  for (const Case& c : {Case{{}, false}, Case{{"plain", "other"}, false},
                        Case{{"plain", std::string(Keys::kMarkedEntryKey)}, true}}) {
    // The record is changed in place after it was set, so the button must build its tooltip data
    // from the current entries on each call and not once in SetRecord.
    shown->entries.clear();
    for (const std::string& key : c.keys) shown->entries.push_back({key});
    const auto data = state->GetTooltipData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->FlagB, c.marked);
    EXPECT_TRUE(data->FlagD);
    EXPECT_EQ(data->Title, "Gate");
    EXPECT_EQ(data->Description, "Opens at dawn.");
    EXPECT_EQ(data->Category, std::string(CellTexts::kFrameKindA));
    EXPECT_EQ(data->Value, 40);
    EXPECT_EQ(data->Number3, 3);
    EXPECT_EQ(data->Number2, 2);
    EXPECT_EQ(data->ShownValue, 2);
    EXPECT_EQ(data->Number1, 4);
  }
}

}  // namespace
