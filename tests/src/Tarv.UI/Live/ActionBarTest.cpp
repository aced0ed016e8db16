// The battle action bar: the main button's visibility and lock level from the turn record, the
// lock (only the free action and the one lock-proof command get through; the wired command
// controls dim to 0.5 and stop taking input), cooldown counts on the action buttons, the slot
// notices, the active event on hide, reset and disable, and the registry slot it takes.

#include <gtest/gtest.h>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/DataGameTexts.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.UI/Kit/Controls/LockableButtons.h"
#include "Tarv.UI/Live/BattleActionBar.h"
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabBuilder.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/SerializedFields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using ActionKeys = Config::KeyTexts::MainActionKeys;
using BarSkill = BattleActionBar::Skill;

// Builds the serialized form of a click event with one persistent call. Calls(7, "SendCommandA")
// gives {"persistentCalls": [{"target": {"ref": 7}, "methodName": "SendCommandA"}]}. The method
// name is inserted without escaping, so it has to be a plain identifier.
Engine::FieldValue Calls(std::int64_t target, std::string_view method) {
  return Engine::FieldValue::FromJson(R"({"persistentCalls": [{"target": {"ref": )" +
                                      std::to_string(target) + R"(}, "methodName": ")" +
                                      std::string(method) + R"("}]})");
}

// The defaults describe a turn that is ready: no cooldown, able to act, not used yet. The record's
// field names say nothing about their role, so this is the one place where the tests map them.
// Arguments are positional: a used turn is Turn(key, 0, true, true).
std::shared_ptr<Models::SharedStatus> Turn(std::string_view key, std::int32_t cooldown = 0,
                                           bool canAct = true, bool used = false) {
  auto turn = std::make_shared<Models::SharedStatus>();
  turn->Text0 = std::string(key);
  turn->Flag1 = used;
  turn->Int2 = cooldown;
  turn->Flag3 = canAct;
  return turn;
}

// An empty key is allowed and gives a record whose key is set but empty, unlike a default
// SkillRecord, on which no key was ever set.
BarSkill SkillWithKey(std::string key) {
  auto skill = std::make_shared<Data::SkillRecord>();
  skill->SetSkillId(std::move(key));
  return skill;
}

// Builds a whole bar as prefab data, instantiates it and records what it emits: commands in sent_,
// active changes in active_. Each test then drives the bar through its public methods or its
// buttons and compares the two records.
class ActionBarTest : public testing::Test {
 protected:
  ActionBarTest() {
    Engine::PrefabBuilder builder;
    auto root = builder.Root("ActionBar");
    auto bar = root.Add("BattleActionBar");
    // The id is taken before the command controls are built, because their click events refer to
    // the bar by it.
    const auto barId = bar.GetHandle().Id();
    auto first = root.Child("First");
    auto second = root.Child("Second");
    auto third = root.Child("Third");
    // Four command controls: two dim with the lock, the lock-proof one and a plain one do not.
    for (const auto& [name, method] : {std::pair{"CommandA", "SendCommandA"}, std::pair{"CommandC", "SendCommandC"},
                                       std::pair{"CommandB", "SendCommandB"}, std::pair{"Plain", ""}}) {
      auto child = second.Child(name);
      auto button = child.Add("Button");
      // An empty method name leaves the button without a click event, which makes "Plain" the
      // control that the lock has no reason to touch.
      if (*method) button.Set("onClick", Calls(barId, method));
    }
    // Builds one button with all the references its view needs and returns the view's handle,
    // which is what the bar's fields are wired to. stateView picks the view type; only
    // ButtonStateView gets the two extra looks.
    auto lockable = [&](Engine::PrefabBuilder::ObjectBuilder object, bool stateView) {
      auto icon = object.Child("Icon").Add("Image").GetHandle();
      auto secondIcon = object.Child("SecondIcon").Add("Image").GetHandle();
      auto lock = object.Child("Lock").Add("Text").GetHandle();
      auto button = object.Add("Button").GetHandle();
      auto swap = object.Add("MaterialSwapCache").GetHandle();
      auto view = object.Add(stateView ? "ButtonStateView" : "LockableButton");
      view.Set("icon", icon).Set("secondIcon", secondIcon).Set("lockText", lock).Set("button", button)
          .Set("materialOverride", swap);
      if (stateView) {
        view.Set("disabledLook", object.Child("Off").GetHandle())
            .Set("enabledLook", object.Child("On").GetHandle());
      }
      return view.GetHandle();
    };
    auto main = lockable(third.Child("Main"), false);
    auto highlight = third.Child("Highlight");
    std::vector<Engine::PrefabBuilder::Handle> actions;
    // The bar's eight action buttons: 0-3 the first group's, 4-7 the second's.
    for (int i = 0; i < 8; ++i) actions.push_back(lockable(first.Child("Action" + std::to_string(i)), true));
    bar.Set("firstPanel", first.GetHandle())
        .Set("secondPanel", second.GetHandle())
        .Set("thirdPanel", third.GetHandle())
        .Set("mainButton", main)
        .Set("mainHighlight", highlight.GetHandle())
        .Set("actionButtons", actions);
    // The handles are only ids inside the prefab data. Live objects exist from here on, so
    // everything below looks them up again in the instance.
    object_ = world_.InstantiateJson(builder.ToJson());
    material_ = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
    // The true argument includes inactive objects, so every swap cache gets its base material
    // whether or not its button is showing.
    for (const auto& swap : object_->GetComponentsInChildren<MaterialSwapCache>(true)) {
      swap->SetBaseMaterial(Engine::Ref<Engine::Material>(material_));
    }
    bar_ = object_->GetComponent<BattleActionBar>();
    main_ = object_->GetComponentsInChildren<LockableButton>(true).front();
    // The buttons were added as Action0 to Action7, and the tests rely on getting them back in
    // that order: actions_[4] is the first of the second group.
    actions_ = object_->GetComponentsInChildren<ButtonStateView>(true);
    highlight_ = object_->GetTransform()->Find("Third/Highlight")->GetGameObject();
    // A command without a skill is recorded as "-" and a skill without a key as an empty string,
    // so the two stay distinguishable in sent_.
    bar_->Command.Add([this](const std::string& command, BarSkill skill) {
      sent_.emplace_back(command, skill ? skill->SkillId().value_or("") : std::string("-"));
    });
    bar_->ActiveChanged.Add([this](bool active) { active_.push_back(active); });
    // Runs after the listeners are added, so active_ can already hold entries from the set-up. The
    // tests that compare active_ clear it first.
    Prepare();
  }

  // A separate void method because ASSERT_TRUE returns from the function it stands in, which a
  // constructor does not allow. The preparation has to complete without a frame passing. Tests
  // call this again to reset the bar.
  void Prepare() {
    auto task = bar_->PrepareAsync();
    ASSERT_TRUE(task.IsCompleted());
  }
  // The main skill as the set-up leaves it when the definition loads.
  void GiveMainSkill(std::string_view key, std::shared_ptr<Models::SharedStatus> turn) {
    bar_->SetMainSkillForTesting(SkillWithKey(std::string(key)));
    bar_->SetTurnRecord(std::move(turn));
  }
  // Looks only below "Second", where the command controls are. The name must be one of those built
  // in the constructor, since the result of Find is used unchecked.
  Engine::Ref<Engine::Button> Control(const char* name) const {
    return object_->GetTransform()->Find(std::string("Second/") + name)->GetGameObject()->GetComponent<Engine::Button>();
  }
  // -1 means that the control has no CanvasGroup at all. That lies outside the alpha range, so a
  // control the lock never touched cannot be mistaken for a fully transparent one.
  float AlphaOf(const char* name) const {
    auto group = Control(name)->GetComponent<Engine::CanvasGroup>();
    return group ? group->Alpha() : -1.0f;
  }

  // Declared first and therefore destroyed last, after the references below have been released.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<Engine::Material> material_;
  Engine::Ref<BattleActionBar> bar_;
  Engine::Ref<LockableButton> main_;
  std::vector<Engine::Ref<ButtonStateView>> actions_;
  Engine::Ref<Engine::GameObject> highlight_;
  std::vector<std::pair<std::string, std::string>> sent_;
  std::vector<bool> active_;
};

TEST_F(ActionBarTest, TheBarTakesRegistrySlotTwelve) {
  // Compared as the slot interface, because the address of a base part can differ from the address
  // of the bar object itself.
  EXPECT_EQ(Core::SceneReferenceRegistry::GetSlot12().Get(), static_cast<Core::IFeaturePanelSlot*>(bar_.Get()));
}

TEST_F(ActionBarTest, TheMainButtonFollowsTheTurnRecord) {
  const std::string strike(Config::KeyTexts::kMainActionKeys[0].DefinitionKey);
  struct Case {
    const char* name;
    std::shared_ptr<Models::SharedStatus> turn;
    bool shown;
    bool visible;
    std::int32_t level;
  };
  // The button shows only when the bar is shown and the turn's key equals the main skill's key; a
  // null turn matches nothing. The lock level is the turn's cooldown with negatives raised to 0,
  // so 2 stays 2 and -3 becomes 0.
  const std::vector<Case> cases = {
      {"hidden bar", Turn(strike), false, false, 0},
      {"another unit's action", Turn("other-key"), true, false, 0},
      {"no turn", nullptr, true, false, 0},
      {"ready", Turn(strike), true, true, 0},
      {"cooling down", Turn(strike, 2), true, true, 2},
      {"negative cooldown", Turn(strike, -3), true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new set-up for each row, with the turn given before Show, so Show has to apply a turn
    // record that was stored while the bar was not yet open.
    Prepare();
    GiveMainSkill(strike, c.turn);
    if (c.shown) bar_->Show();
    EXPECT_EQ(main_->Visible(), c.visible);
    EXPECT_EQ(highlight_->ActiveSelf(), c.visible);
    // The level is compared only on a visible button; the table's 0 for the hidden rows is just a
    // filler.
    if (c.visible) {
      EXPECT_EQ(main_->LockLevel(), c.level);
    }
  }
}

TEST_F(ActionBarTest, AMainActionIsSentOnlyWhenTheTurnAllowsIt) {
  const std::string strike(Config::KeyTexts::kMainActionKeys[0].DefinitionKey);
  struct Case {
    const char* name;
    std::string key;
    std::shared_ptr<Models::SharedStatus> turn;
    bool locked;
    bool sends;
  };
  const std::string watch(ActionKeys::WatchKey());
  const std::string free(ActionKeys::FreeKey());
  // Each refused row differs from "ready" in one respect: a cooldown of 1, a turn that cannot act,
  // a turn already used, the watch key, or the lock. The last row keeps the lock on and changes
  // the key, and the free action still goes out.
  const std::vector<Case> cases = {
      {"ready", strike, Turn(strike), false, true},
      {"cooling down", strike, Turn(strike, 1), false, false},
      {"cannot act", strike, Turn(strike, 0, false), false, false},
      {"already used", strike, Turn(strike, 0, true, true), false, false},
      {"watch key", watch, Turn(watch), false, false},
      {"locked", strike, Turn(strike), true, false},
      {"locked, free key", free, Turn(free), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare();
    sent_.clear();
    GiveMainSkill(c.key, c.turn);
    bar_->Show();
    bar_->SetLocked(c.locked);
    // Calls the bar's handler directly, past the button, so the refusal has to come from the bar's
    // own checks and not from a button that stopped taking clicks.
    bar_->OnMainButtonClicked({});
    // ASSERT and not EXPECT, because the entry at index 0 is read next.
    ASSERT_EQ(sent_.size(), c.sends ? 1u : 0u);
    if (c.sends) {
      EXPECT_EQ(sent_[0], (std::pair{std::string(ActionBarTexts::kUseCommand), c.key}));
    }
  }
}

// Busy marks a main action that was accepted and is still pending. The bar tells this from its own
// state after the callbacks return: still shown means nobody took the action, hidden means
// somebody did.
TEST_F(ActionBarTest, AClickThatLeavesTheBarShownIsNotBusyOneThatHidesItIs) {
  const std::string strike(Config::KeyTexts::kMainActionKeys[0].DefinitionKey);
  GiveMainSkill(strike, Turn(strike));
  bar_->Show();
  bar_->OnMainButtonClicked({});
  EXPECT_FALSE(bar_->Busy());
  // The presenter accepts and hides the bar from inside the callback.
  auto token = bar_->Command.Add([this](const std::string&, BarSkill) { bar_->Hide(); });
  bar_->Show();
  bar_->OnMainButtonClicked({});
  EXPECT_TRUE(bar_->Busy());
  bar_->Command.Remove(token);
  // Showing the bar again does not end the busy state, so the next click is dropped until
  // ClearBusy is called.
  bar_->Show();
  sent_.clear();
  bar_->OnMainButtonClicked({});
  EXPECT_TRUE(sent_.empty());
  // A rejected action frees the bar again.
  bar_->ClearBusy();
  bar_->OnMainButtonClicked({});
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(ActionBarTest, EveryResetLeavesExactlyOneMainButtonListener) {
  const std::string strike(Config::KeyTexts::kMainActionKeys[0].DefinitionKey);
  auto definition = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
  main_->SetDefinition(definition);
  // With the call in the fixture this makes three set-ups. If each one added a listener without
  // removing the previous one, the single click below would send three commands.
  Prepare();
  Prepare();
  GiveMainSkill(strike, Turn(strike));
  bar_->Show();
  // Goes through the button's own click, because calling the bar's handler directly would not
  // reveal a duplicate listener.
  main_->OnClick();
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(ActionBarTest, TheLockDimsTheWiredControlsAndLetsOnlyTheLockProofCommandThrough) {
  bar_->Show();
  bar_->SetLocked(true);
  // The lock finds these two through the method names in their click events, not through the
  // object names.
  EXPECT_FLOAT_EQ(AlphaOf("CommandA"), 0.5f);
  EXPECT_FLOAT_EQ(AlphaOf("CommandC"), 0.5f);
  EXPECT_FALSE(Control("CommandA")->Interactable());
  // Controls not wired to a dimmed command are left alone.
  EXPECT_FLOAT_EQ(AlphaOf("CommandB"), -1.0f);
  EXPECT_FLOAT_EQ(AlphaOf("Plain"), -1.0f);
  // All three are called directly while locked: A and C are dropped, B passes. The recorded "-"
  // shows that it carries no skill.
  bar_->SendCommandA();
  bar_->SendCommandC();
  bar_->SendCommandB();
  EXPECT_EQ(sent_, (std::vector<std::pair<std::string, std::string>>{{std::string(ActionBarTexts::kCommandB), "-"}}));

  // Unlocking sets the alpha back to 1 and keeps the CanvasGroup, so AlphaOf returns 1 here and
  // not -1.
  bar_->SetLocked(false);
  EXPECT_FLOAT_EQ(AlphaOf("CommandA"), 1.0f);
  EXPECT_TRUE(Control("CommandA")->Interactable());
  // Through the wired click, as the player presses it.
  sent_.clear();
  // Runs the persistent call that the fixture wrote into the prefab data, so this also covers the
  // wiring from control to bar.
  Control("CommandA")->OnClick().Invoke();
  EXPECT_EQ(sent_, (std::vector<std::pair<std::string, std::string>>{{std::string(ActionBarTexts::kCommandA), "-"}}));
}

// The party's actions fill two groups of four: hidden first, the in-group actions in list
// order, at most four each, the second group from button 4; an action without a key keeps its
// place hidden; the lead member's kind gives the kind icon; no members change nothing.
TEST_F(ActionBarTest, PartyActionsFillTwoGroupsOfFourInOrder) {
  auto action = [](std::string key, std::string_view kind) {
    auto skill = SkillWithKey(std::move(key));
    skill->SetKind(std::string(kind));
    return skill;
  };
  namespace Keys = Config::BattleKeys;
  std::vector<std::string> kindsAsked;
  std::vector<BattleActionBar::PartyMember> asked;
  BattleActionBar::PartyActions actions;
  actions.hasContent = true;
  actions.first = {action("a1", Keys::SkillKindDefault), action("off-group", "NotAGroupKind"),
                   std::make_shared<Data::SkillRecord>(),  // a level the lead lacks
                   action("a3", Keys::SkillKindB), action("a4", Keys::SkillKindC),
                   action("a5", Keys::SkillKindSingle)};
  actions.second = {action("b1", Keys::SkillKindDefault)};
  // Both sources finish without suspending, which is why the load tasks below can be checked for
  // completion right after the call. They capture locals by reference, so they are usable only
  // inside this test.
  bar_->SetPartyActionSources(
      [&](std::vector<BattleActionBar::PartyMember> members) -> Engine::Task<BattleActionBar::PartyActions> {
        asked = members;
        co_return actions;
      },
      [&](std::string id) -> Engine::Task<std::string> {
        kindsAsked.push_back(id);
        co_return std::string();
      });
  // Everything starts visible, so a button that ends hidden was hidden by the load, and one that
  // the empty load leaves alone still shows.
  for (const auto& button : actions_) button->SetVisible(true);

  auto empty = bar_->LoadPartyActionsAsync({});
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(actions_[7]->Visible()) << "no members: the buttons stay as they were";

  // The lead stands second on purpose: it has to be found by its item kind, not by its position.
  const std::vector<BattleActionBar::PartyMember> members = {
      {"side-1", "SideItemKind", {{"b1", 1}}},
      {"lead-1", std::string(DataGame::DataGameTexts::kMainItemKind), {{"a1", 2}}}};
  auto task = bar_->LoadPartyActionsAsync(members);
  ASSERT_TRUE(task.IsCompleted());
  // The action source receives all members with their entries, while the kind source is asked
  // about the lead alone.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].entries, (std::vector<std::pair<std::string, std::int32_t>>{{"a1", 2}}));
  EXPECT_EQ(kindsAsked, std::vector<std::string>{"lead-1"});

  // The first list loses "off-group", which leaves a1, the keyless record, a3, a4 and a5. The
  // first four take buttons 0 to 3, with 1 hidden for want of a key, and a5 is left over. b1 takes
  // button 4, and 5 to 7 have nothing to show.
  std::vector<bool> shown;
  for (const auto& button : actions_) shown.push_back(button->Visible());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true, true, false, false, false}));
  // A placed action has a count from the start, here 0. An empty optional means that the key has
  // no button, which is a different answer from a count of 0.
  EXPECT_EQ(bar_->CountOf("a1"), 0);
  EXPECT_EQ(bar_->CountOf("a5"), std::nullopt) << "a fifth action of a group finds no button";
  EXPECT_EQ(bar_->CountOf("off-group"), std::nullopt);
  EXPECT_EQ(bar_->CountOf("b1"), 0);
  EXPECT_TRUE(bar_->FindSkill("b1"));

  // A click on a shown button uses its action; the party loaded again keeps one listener a
  // button; a button left hidden sends nothing.
  auto again = bar_->LoadPartyActionsAsync(members);
  ASSERT_TRUE(again.IsCompleted());
  sent_.clear();
  // After two loads each click must still send one command. Button 1 belongs to the keyless action
  // and adds nothing, which leaves exactly a1 and b1.
  actions_[0]->OnClick();
  actions_[4]->OnClick();
  actions_[1]->OnClick();
  const std::string use(ActionBarTexts::kUseCommand);
  EXPECT_EQ(sent_, (std::vector<std::pair<std::string, std::string>>{{use, "a1"}, {use, "b1"}}));
}

TEST_F(ActionBarTest, ACooldownOfTwoCountsDownOverTwoTicks) {
  // The count is kept under the skill's key and shown as the button's lock level. It goes 2, 1, 0
  // and then stays at 0.
  bar_->PlaceAction(0, SkillWithKey("blast"), {});
  bar_->Show();
  bar_->SetCount("blast", 2);
  EXPECT_EQ(actions_[0]->LockLevel(), 2);
  // The count is still 2, so the click is refused. The same call after the countdown goes through.
  bar_->OnActionButtonClicked(bar_->FindSkill("blast"));
  EXPECT_TRUE(sent_.empty());
  bar_->TickCounts();
  EXPECT_EQ(actions_[0]->LockLevel(), 1);
  EXPECT_EQ(bar_->CountOf("blast"), 1);
  bar_->TickCounts();
  EXPECT_EQ(actions_[0]->LockLevel(), 0);
  bar_->TickCounts();  // stays at 0
  EXPECT_EQ(bar_->CountOf("blast"), 0);
  bar_->OnActionButtonClicked(bar_->FindSkill("blast"));
  EXPECT_EQ(sent_, (std::vector<std::pair<std::string, std::string>>{{std::string(ActionBarTexts::kUseCommand), "blast"}}));
}

TEST_F(ActionBarTest, ClicksWithoutARecordOrSlotSendNothing) {
  bar_->PlaceAction(0, SkillWithKey("blast"), {});
  // Valid positions are 0 to 7. The skill is not remembered either, so the click with "beyond"
  // further down finds no action.
  bar_->PlaceAction(9, SkillWithKey("beyond"), {});  // no such button: ignored
  bar_->OnActionButtonClicked(nullptr);
  bar_->OnActionButtonClicked(SkillWithKey("unknown"));
  bar_->OnActionButtonClicked(SkillWithKey("beyond"));
  bar_->OnItemCellClicked({});
  EXPECT_TRUE(sent_.empty());
  bar_->SetLocked(true);
  // "blast" is placed and has no cooldown, so here the lock alone stops the click.
  bar_->OnActionButtonClicked(bar_->FindSkill("blast"));
  EXPECT_TRUE(sent_.empty());
  // Unknown keys for the count operations change nothing.
  bar_->SetCount("unknown", 3);
  EXPECT_FALSE(bar_->CountOf("unknown").has_value());
}

TEST_F(ActionBarTest, TheActiveEventGoesFalseOnHideResetAndDisable) {
  // The set-up has already raised events. After this line, Hide, the new set-up and the
  // deactivation each add one false, even with no true before them, and Show adds nothing.
  active_.clear();
  bar_->Show();
  bar_->Hide();
  Prepare();
  object_->SetActive(false);
  EXPECT_EQ(active_, (std::vector<bool>{false, false, false}));
}

TEST_F(ActionBarTest, TheWatchMessageRaisesTheActiveEventOnlyOnTheWatchTurn) {
  const std::string watch(ActionKeys::WatchKey());
  auto definition = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
  // The hover messages carry this definition, and its Id equals the watch key throughout. What
  // changes between the publishes is the bar's visibility and its turn record.
  definition->Id = watch;
  active_.clear();
  Core::TypeEventBus::Publish(HoverStartedMessage{definition});  // hidden: nothing
  bar_->SetTurnRecord(Turn("other"));
  bar_->Show();
  Core::TypeEventBus::Publish(HoverStartedMessage{definition});  // not the watch turn
  // The turn is replaced while the bar is showing and counts at once, with no second Show.
  bar_->SetTurnRecord(Turn(watch));
  Core::TypeEventBus::Publish(HoverStartedMessage{definition});
  Core::TypeEventBus::Publish(HoverEndedMessage{definition});
  EXPECT_EQ(active_, (std::vector<bool>{true, false}));
}

TEST_F(ActionBarTest, TheFreeActionIsUsableOnlyOnAnUnusedFreeTurn) {
  const std::string free(ActionKeys::FreeKey());
  // No turn record yet, which counts as not usable. The bar is never shown in this test, so the
  // answer depends on the turn record alone.
  EXPECT_FALSE(bar_->CanUseFreeAction());
  bar_->SetTurnRecord(Turn(free));
  EXPECT_TRUE(bar_->CanUseFreeAction());
  bar_->SetTurnRecord(Turn(free, 0, true, true));
  EXPECT_FALSE(bar_->CanUseFreeAction());
  bar_->SetTurnRecord(Turn(free, 0, false));
  EXPECT_FALSE(bar_->CanUseFreeAction());
}

// The board presenter hears the bar's commands as its own action kinds.
TEST_F(ActionBarTest, CommandsReachTheBoardAsItsActionKinds) {
  namespace Board = Game::BoardTexts;
  // One row per command on the bar's event and what the board should hear of it.
  struct Case {
    const char* name;
    std::string_view command;
    BarSkill skill;
    std::optional<std::string> kind;  // none: the board hears nothing
    std::string skillId;              // empty: no skill choice
  };
  // A use command is translated by the skill's key: the main action keys become fixed kinds
  // without a skill, while another key such as "ember" becomes the skill kind and carries its id.
  // Without a usable key nothing is forwarded.
  const std::vector<Case> cases = {
      {"main strike", ActionBarTexts::kUseCommand,
       SkillWithKey(std::string(Config::KeyTexts::kMainActionKeys[0].DefinitionKey)),
       std::string(Board::kBasicActionKind), ""},
      {"main guard", ActionBarTexts::kUseCommand,
       SkillWithKey(std::string(Config::KeyTexts::kMainActionKeys[2].DefinitionKey)),
       std::string(Board::kKindC), ""},
      {"main pass", ActionBarTexts::kUseCommand, SkillWithKey(std::string(ActionKeys::FreeKey())),
       std::string(Board::kKindD), ""},
      {"a party action", ActionBarTexts::kUseCommand, SkillWithKey("ember"),
       std::string(Board::kSkillKind), "ember"},
      {"guard command", ActionBarTexts::kCommandA, nullptr, std::string(Board::kKindC), ""},
      {"pass command", ActionBarTexts::kCommandB, nullptr, std::string(Board::kKindD), ""},
      {"swap command", ActionBarTexts::kCommandC, nullptr, std::nullopt, ""},
      {"surrender", ActionBarTexts::kConfirmedCommand, nullptr, std::nullopt, ""},
      {"use without a record", ActionBarTexts::kUseCommand, nullptr, std::nullopt, ""},
      {"use of a keyless record", ActionBarTexts::kUseCommand, SkillWithKey(""), std::nullopt, ""},
  };
  std::vector<std::pair<std::string, std::string>> heard;
  bar_->AddChoiceHandler([&](const std::string& kind, const Game::Board::BoardSkillChoice* skill) {
    heard.emplace_back(kind, skill ? skill->id : std::string());
    return true;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    // Raised on the event itself, so the bar's own conditions for sending do not interfere and
    // only the translation is tested.
    bar_->Command.Invoke(std::string(c.command), c.skill);
    if (!c.kind) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair{*c.kind, c.skillId}));
  }
}

// A second board (a new battle) replaces the first one's handler: one click, one choice.
TEST_F(ActionBarTest, TheLatestBoardHandlerAloneHearsTheMainButton) {
  const std::string strike(Config::KeyTexts::kMainActionKeys[0].DefinitionKey);
  std::vector<std::string> first, second;
  bar_->AddChoiceHandler([&](const std::string& kind, const Game::Board::BoardSkillChoice*) {
    first.push_back(kind);
    return true;
  });
  // Replaces the first handler instead of joining it. If both stayed, one click would give two
  // boards a choice.
  bar_->AddChoiceHandler([&](const std::string& kind, const Game::Board::BoardSkillChoice*) {
    second.push_back(kind);
    return true;
  });
  EXPECT_TRUE(bar_->HasChoiceCallback());
  GiveMainSkill(strike, Turn(strike));
  bar_->Show();
  bar_->OnMainButtonClicked({});
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::string>{std::string(Game::BoardTexts::kBasicActionKind)}));
}

}  // namespace
}  // namespace Tarv::UI
