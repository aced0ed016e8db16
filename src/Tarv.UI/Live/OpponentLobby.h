#pragma once
// The opponent lobby, from which the player enters a live session against an opponent:
//   OpponentLobbyScreen  the lobby's eight actions (reload, refill for 100 gems, use special
//                        items, buy them, close, find, enter, claim) over its view; one busy
//                        flag serialises refresh, find, enter and claim; refusals go by their
//                        code to fixed info texts, the shop link, the purchase popup or a reload
//   OpponentLobbyView    what the screen needs of the lobby's view: its panels' texts and
//                        the eight action callbacks (set while the screen is enabled)
//   SessionResultPanel   the claim's result with its label, calling back when closed
// An entry prepares the mode's content, hands the entry's ticket to ModeStore and opens the
// live flow's scene; the flow leaves its ended value and message key in ModeStore, which the
// lobby takes when it next shows. A pending session is entered automatically at most once per
// Open, never right after a session ended; a successful entry leaves the overlay up while the
// flow's scene loads.
// Owned by: the lobby's prefab. Thread: main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageScreenRecord857.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord858.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord859.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord862.h"
#include "Tarv.UI/Shop/Lists/SpecialItemPurchasePopup.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SessionResultPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(SessionResultPanel, Engine::Behaviour)
  ENGINE_FIELDS(resultText_, closeButton_)
  ENGINE_INVOKABLE(Close)

 public:
  void Show(const Dto::MessageScreenRecord862& result, std::function<void()> closed, std::string label);
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Text> resultText_;
  Engine::Ref<Engine::Button> closeButton_;
  std::function<void()> closed_;
};

class OpponentLobbyView final : public Engine::Behaviour {
  ENGINE_COMPONENT(OpponentLobbyView, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, recordText_, attemptsText_, itemCountText_, opponentText_, requirementText_,
                candidatesText_, resultText_, reloadButton_, refillButton_, useItemsButton_, buyItemsButton_,
                closeButton_, findButton_, enterButton_, claimButton_)

 public:
  using Action = std::function<void()>;

  // The player's name, three numbers of the state and its cost list; under the matched status
  // the state's opponent and requirement, else neither.
  void Show(const Dto::MessageScreenRecord857& state, bool required);
  // The cost stored for the key, or -1.
  std::int32_t GetCost(std::int32_t key) const;
  // Both complete at once: the lobby's prefab has no avatars.
  Engine::Task<void> LoadPlayerAppearanceAsync();
  Engine::Task<void> LoadOpponentAppearanceAsync(std::shared_ptr<Dto::LobbyOpponent857> opponent);
  void ResetCandidates();
  void SetAttempts(std::int32_t attempts);
  // Enter is interactable only with candidates, attempts above 0, an opponent and no block.
  void SetCandidates(std::shared_ptr<Dto::LobbyCandidates857> candidates, std::int32_t attempts, bool blocked);
  void SetItemCount(std::int32_t count);
  void SetOpponent(std::shared_ptr<Dto::LobbyOpponent857> opponent);
  void SetRequirement(std::shared_ptr<Dto::LobbyRequirement857> requirement);
  void SetUseResult(std::int32_t first, std::int32_t second);
  void SetFindResult(std::int32_t first, std::int32_t second);
  void ShowResultLine(const std::string& text);

  std::int32_t Attempts() const { return attempts_; }
  const std::shared_ptr<Dto::LobbyRequirement857>& Requirement() const { return requirement_; }
  const std::shared_ptr<Dto::LobbyOpponent857>& Opponent() const { return opponent_; }
  std::int32_t CandidateCount() const { return candidates_; }
  bool EnterInteractable() const;

  // In the view's order: reload, refill, use items, buy items, close, find, enter, claim.
  Action reload, refill, useItems, buyItems, close, find, enter, claim;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Redraw();
  void OnReload() { if (reload) reload(); }
  void OnRefill() { if (refill) refill(); }
  void OnUseItems() { if (useItems) useItems(); }
  void OnBuyItems() { if (buyItems) buyItems(); }
  void OnClose() { if (close) close(); }
  void OnFind() { if (find) find(); }
  void OnEnter() { if (enter) enter(); }
  void OnClaim() { if (claim) claim(); }

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> recordText_;
  Engine::Ref<Engine::Text> attemptsText_;
  Engine::Ref<Engine::Text> itemCountText_;
  Engine::Ref<Engine::Text> opponentText_;
  Engine::Ref<Engine::Text> requirementText_;
  Engine::Ref<Engine::Text> candidatesText_;
  Engine::Ref<Engine::Text> resultText_;
  Engine::Ref<Engine::Button> reloadButton_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> useItemsButton_;
  Engine::Ref<Engine::Button> buyItemsButton_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> findButton_;
  Engine::Ref<Engine::Button> enterButton_;
  Engine::Ref<Engine::Button> claimButton_;
  std::vector<std::pair<std::int32_t, std::int32_t>> costs_;
  std::shared_ptr<Dto::LobbyOpponent857> opponent_;
  std::shared_ptr<Dto::LobbyRequirement857> requirement_;
  std::int32_t attempts_ = 0;
  std::int32_t candidates_ = 0;
  bool blocked_ = false;
};

class OpponentLobbyScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(OpponentLobbyScreen, Engine::Behaviour)
  ENGINE_FIELDS(resultPanel_)
  ENGINE_INVOKABLE(Open, Reload, Hide)

 public:
  void Open();
  void Reload();
  void Hide();
  void OnRefillClicked();
  void OnUseItemsClicked();
  void OpenPurchase();
  void RaiseClosed();
  void OnFindClicked();
  void OnEnterClicked();
  void OnClaimClicked();
  void HandleError(std::exception_ptr failure);
  // Prepares the mode's content, asks for the entry (once more after the re-entry refusal),
  // enters the mode with its ticket and flag and opens the live flow's scene.
  static Engine::Task<void> EnterSessionAsync();

  // The popups and the panel; missing ones are looked up in the registry when first needed
  // (the panel is the prefab's own).
  void SetRefillPopup(Engine::Ref<NoticePopup> popup) { refillPopup_ = std::move(popup); }
  void SetUsePopup(Engine::Ref<NoticePopup> popup) { usePopup_ = std::move(popup); }
  void SetPurchasePopup(Engine::Ref<SpecialItemPurchasePopup> popup) { purchasePopup_ = std::move(popup); }
  void SetResultPanel(Engine::Ref<SessionResultPanel> panel) { resultPanel_ = std::move(panel); }

  bool Busy() const { return busy_; }
  std::int32_t ItemCount() const { return itemCount_; }
  std::int32_t UnitPrice() const { return unitPrice_; }
  const Engine::Ref<OpponentLobbyView>& View() const { return view_; }
  static std::int32_t UnitPriceOf(const Dto::MessageScreenRecord857& state);

  std::function<void()> closed;

 protected:
  void Awake() override { EnsureReferences(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureReferences();
  void EnsurePopups();
  void Refresh(bool animateShow, bool silent);
  Engine::Task<void> ApplyState(std::shared_ptr<Dto::MessageScreenRecord857> state, bool animateShow, bool silent,
                                bool& keepOverlay);
  void RefillAsync();
  void UseItemsAsync();
  Engine::Task<bool> BuyItemsAsync(std::int32_t amount);
  void ShowStatusInfo(const std::optional<std::string>& status);
  void ShowInfo(std::string_view text);
  void ShowShopLink();
  void SetItemCountFrom(const std::shared_ptr<Dto::PlayerCounts857>& counts);

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<OpponentLobbyView> view_;
  bool busy_ = false;
  std::int32_t itemCount_ = 0;
  std::int32_t unitPrice_ = 20;
  Engine::Ref<NoticePopup> refillPopup_;
  Engine::Ref<NoticePopup> usePopup_;
  Engine::Ref<SpecialItemPurchasePopup> purchasePopup_;
  Engine::Ref<SessionResultPanel> resultPanel_;
  bool shownOnce_ = false;
};

}  // namespace Tarv::UI
