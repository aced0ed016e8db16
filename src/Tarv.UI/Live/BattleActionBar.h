#pragma once
// The local player's action bar on the online battle screen: the acting unit's main action
// button, the party's action buttons, the item cells with their counts, the kind icon and the
// command buttons. It turns clicks into commands for the board presenter (the Command event),
// shows cooldowns as lock levels and counts, dims its command controls while locked and raises
// ActiveChanged for the HUD's stat bubbles (true while the watch action's button is pressed on
// the watch turn; false whenever the bar hides, resets or is switched off). One bar per scene:
// it registers itself in registry slot 12, through which the board presenter drives it.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Controls/LockableButtons.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

struct ActionBarTexts {
  // What the bar sends to the board presenter.
  static constexpr std::string_view kUseCommand = "use";
  static constexpr std::string_view kCommandA = "guard";
  static constexpr std::string_view kCommandB = "pass";
  static constexpr std::string_view kCommandC = "swap";
  static constexpr std::string_view kConfirmedCommand = "surrender";
  // The methods whose buttons dim while the bar is locked.
  static constexpr std::string_view kDimmedMethodA = "SendCommandA";
  static constexpr std::string_view kDimmedMethodB = "SendCommandC";
  // The four kinds with a picture of their own.
  static constexpr std::string_view kKinds[4] = {"striker", "guardian", "healer", "trickster"};
  // Player notices.
  static constexpr std::string_view kNoSlotNotice = "This action is not available.";
  static constexpr std::string_view kCoolingNotice = "This action is still recovering.";
  static constexpr std::string_view kNoRecordNotice = "Nothing to use here.";
  static constexpr std::string_view kConfirmMessage = "Give up this battle?";
  static constexpr std::string_view kWatchLog = "BattleActionBar: watch message {0}, turn {1}, shown {2}, listened {3}";
};

class BattleActionBar final : public Core::SingletonBehaviour<BattleActionBar>,
                              public Core::IFeaturePanelSlot,
                              public Game::Board::IBoardActionPanel,
                              public Game::Board::IBoardActionChoicePanel {
  ENGINE_COMPONENT(BattleActionBar, Core::SingletonBehaviour<BattleActionBar>)
  ENGINE_FIELDS(itemCells_, firstPanel_, secondPanel_, thirdPanel_, mainButton_, mainHighlight_,
                confirmPopup_, actionButtons_, kindIcon_, kindSprites_, defaultKindSprite_)
  ENGINE_INVOKABLE(SendCommandA, SendCommandB, SendCommandC, AskConfirm)

 public:
  using Skill = std::shared_ptr<Data::SkillRecord>;
  using TurnRecord = std::shared_ptr<Models::SharedStatus>;
  static constexpr float kLockedAlpha = 0.5f;

  BattleActionBar() = default;

  // ---- Driven by the board (slot 12) and the HUD
  void Show() override;
  void Hide() override;
  bool IsOpen() const override { return shown_; }
  void SetLocked(bool value) override;
  bool CanUseFreeAction() const;
  Engine::Task<void> PrepareAsync();
  Engine::Task<void> SetUpAsync(std::string mainKey, TurnRecord initialTurn);
  Engine::Task<void> LoadSkillsAsync(std::vector<std::string> keys);
  void SetTurnRecord(TurnRecord record);
  void ClearBusy();

  // ---- Counts and slots
  void TickCounts();
  void SetCount(const std::string& key, std::int32_t n);
  void SetCellTime(const std::string& key, std::int64_t value);
  void SetSlotDisabled(const std::string& key, bool disabled);
  void ApplyDisabledKeys(std::vector<std::string> keys);
  Skill FindSkill(const std::string& key) const;
  Engine::Ref<Engine::Sprite> GetKindSprite(const std::string& kind) const;
  void Refresh();
  void UpdateMainButton();
  // ---- The party's actions
  // A party member as its actions are asked for: its id, its role (the lead's is the main item
  // kind) and its (action key, level) entries.
  using PartyMember = Game::Board::BoardPartyMember;
  // The party's actions: the lead's group and the others', each action's icon and detail by key.
  struct PartyActions {
    bool hasContent = false;
    std::vector<Skill> first;
    std::vector<Skill> second;
    std::map<std::string, Engine::Ref<Engine::Sprite>, std::less<>> icons;
    std::map<std::string, std::string, std::less<>> details;
  };
  using PartyActionsBuilder = std::function<Engine::Task<PartyActions>(std::vector<PartyMember>)>;
  // The kind text of a member's definition (the kind icon's).
  using MemberKindSource = std::function<Engine::Task<std::string>(std::string memberId)>;
  // Both sources default to the content's (the party's skills built from the members' levels).
  void SetPartyActionSources(PartyActionsBuilder builder, MemberKindSource kinds) {
    partyBuilder_ = std::move(builder);
    memberKinds_ = std::move(kinds);
  }
  // Fills the action buttons: all eight hidden, then the in-group actions of the first group
  // on buttons 0-3 and of the second on 4-7, in order, at most four each; an action without a
  // key (a level the member lacks) keeps its button hidden and its place. With content the lead
  // member's kind gives the kind icon. Nothing for no members.
  Engine::Task<void> LoadPartyActionsAsync(std::vector<PartyMember> members);
  // A party action on one of the action buttons (index 0-7): shown with its icon, count 0; a
  // click on the button goes to OnActionButtonClicked with it.
  void PlaceAction(std::size_t index, Skill skill, Engine::Ref<Engine::Sprite> icon);
  // The board's start loads the bar through these: the own record's action set into the item
  // cells, its party into the action buttons.
  bool HasActionSetCall() const override { return true; }
  Engine::Task<void> SetActionSetAsync(const std::vector<std::string>& entries) override {
    return LoadSkillsAsync(entries);
  }
  bool HasExtraValueCall() const override { return true; }
  Engine::Task<void> SetExtraValueAsync(const std::vector<PartyMember>& party) override {
    return LoadPartyActionsAsync(party);
  }

  // ---- Click targets
  void OnMainButtonClicked(Engine::Ref<Data::DataDefinition> definition);
  void OnItemCellClicked(Engine::Ref<Data::DataDefinition> item);
  void OnActionButtonClicked(Skill skill);
  void SendCommandA();
  void SendCommandB();
  void SendCommandC();
  void AskConfirm();

  // ---- The board's choice: the presenter's handler hears every command as the board's
  // action kind (the main strike is the basic attack, guard and pass the board's guard and
  // wait, any other action a skill by its key). The handler given last is the one that hears.
  bool HasChoiceCallback() const override { return true; }
  void AddChoiceHandler(ActionChoiceHandler handler) override;
  struct BoardChoice {
    std::string kind;
    std::optional<Game::Board::BoardSkillChoice> skill;
  };
  // None for a command the board has no kind for.
  static std::optional<BoardChoice> ChoiceOf(std::string_view command, const Skill& skill);

  // ---- Events
  Engine::Event<bool> ActiveChanged;
  Engine::Event<const std::string&, Skill> Command;

  // ---- Read-back
  bool Locked() const { return locked_; }
  bool Busy() const { return busy_; }
  const Skill& MainSkill() const { return mainSkill_; }
  const TurnRecord& CurrentTurn() const { return turn_; }
  std::optional<std::int32_t> CountOf(const std::string& key) const;
  // The main skill as a loaded definition leaves it (tests without content).
  void SetMainSkillForTesting(Skill skill) {
    mainSkill_ = std::move(skill);
    UpdateMainButton();
  }

  void SetParts(std::vector<Engine::Ref<InventoryItemCell>> cells,
                Engine::Ref<Engine::GameObject> first, Engine::Ref<Engine::GameObject> second,
                Engine::Ref<Engine::GameObject> third, Engine::Ref<LockableButton> mainButton,
                Engine::Ref<Engine::GameObject> highlight,
                std::vector<Engine::Ref<ButtonStateView>> actionButtons);

 protected:
  void OnRegistered() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct ActionBarSlot {
    Engine::Ref<InventoryItemCell> cell;
    Engine::Ref<ButtonStateView> button;
    bool isCell = false;
    void MakeUnavailable() const;
    void MakeAvailable() const;
    void ShowCount(std::int32_t n) const;
  };

  void SetPanelsActive(bool active);
  void CollectControls();
  void Send(std::string_view command, Skill skill);
  static void Notice(std::string_view text);
  void OnWatchMessage(const HoverStartedMessage& message);
  void OnWatchEndMessage(const HoverEndedMessage& message);

  std::vector<Engine::Ref<InventoryItemCell>> itemCells_;
  Engine::Ref<Engine::GameObject> firstPanel_;
  Engine::Ref<Engine::GameObject> secondPanel_;
  Engine::Ref<Engine::GameObject> thirdPanel_;
  Engine::Ref<LockableButton> mainButton_;
  Engine::Ref<Engine::GameObject> mainHighlight_;
  Engine::Ref<NoticePopup> confirmPopup_;
  std::vector<Engine::Ref<ButtonStateView>> actionButtons_;
  Engine::Ref<Engine::Image> kindIcon_;
  std::vector<Engine::Ref<Engine::Sprite>> kindSprites_;
  Engine::Ref<Engine::Sprite> defaultKindSprite_;

  TurnRecord turn_;
  Skill mainSkill_;
  bool locked_ = false;
  bool shown_ = false;
  bool busy_ = false;
  std::vector<std::string> disabledKeys_;
  bool controlsCollected_ = false;
  std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Ref<Engine::CanvasGroup>>> controls_;
  std::map<std::string, std::int32_t, std::less<>> counts_;
  std::vector<Skill> skills_;
  std::map<std::string, ActionBarSlot, std::less<>> slots_;
  std::vector<Skill> buttonSkills_;
  std::vector<std::optional<Engine::EventToken>> actionTokens_;
  Engine::EventToken mainToken_;
  bool mainSubscribed_ = false;
  PartyActionsBuilder partyBuilder_;
  MemberKindSource memberKinds_;
  ActionChoiceHandler choiceHandler_;
  Engine::EventToken choiceToken_;
  bool choiceSubscribed_ = false;
};

}  // namespace Tarv::UI
