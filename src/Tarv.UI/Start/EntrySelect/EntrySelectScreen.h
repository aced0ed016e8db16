#pragma once
// The screen between the account's sign-in and the game: the account's entries, one per slot
// cell; select one, delete it after a confirmation, create a new one (in its own scene), sign in
// with the selected one and enter the game, or sign the account out. Signing in with an entry
// replaces the session token by the entry's; the account's token stays kept
// (SessionTokens::SignInToken) so that a list the entry token is refused for is asked again
// once with it. The enter flow loads the player state, prepares the equipped items' content,
// refreshes the loadout, fetches the two bootstrap lists and opens the hub; it keeps the
// loading overlay of the sign-in up on success (the scene change takes the screen away) and
// stops silently when the screen went meanwhile. The player state is loaded twice on the way
// (once after the state answer, once beside the bootstrap lists), as the flow was laid out.
// Other screens send the player back here by setting ReturnRequested before opening this
// screen's scene: the next list then shows even when empty instead of leaving for creation.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Start/EntrySelect/EntrySlotView.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EntrySelectScreen final : public Core::SingletonBehaviour<EntrySelectScreen> {
  ENGINE_COMPONENT(EntrySelectScreen, Core::SingletonBehaviour<EntrySelectScreen>)
  ENGINE_FIELDS(slots_, statusLabel_, actionGroup_, objectA_, objectB_, deleteDialog_)
  ENGINE_INVOKABLE(OnDeleteClicked, OnNewEntryClicked, OnSignOutClicked, DeleteSelectedAsync,
                   SignInSelectedAsync)

 public:
  using EntryList = std::vector<std::shared_ptr<EntryRecord>>;

  EntrySelectScreen() = default;

  // Set by a screen that sends the player back here; the next list load reads and clears it.
  static bool ReturnRequested;

  // ---- buttons and the delete dialog's confirmation
  void OnDeleteClicked();
  void OnNewEntryClicked();
  // Once only: later calls return at once.
  void OnSignOutClicked();

  // ---- the actions (started, not awaited)
  void RefreshAsync(bool redirectWhenEmpty, bool retryWithAccountToken);
  void DeleteSelectedAsync();
  void SignInSelectedAsync();
  void EnterGameAsync();

  void FillSlots(const EntryList& entries);
  void UpdateStatusLabel();
  void OnSlotSelected(Engine::Ref<EntrySlotView> slot);

  // ---- shared with the sign-in flows
  // An error line, the overlay hidden; a 401 forgets the kept account token and signs the
  // session out, anything else goes to ApiErrorHandler::Handle.
  static void HandleFailure(std::exception_ptr exception);
  // The kept account token back in use (client, session values, protected store) when there
  // is one that differs from the session token; false otherwise.
  static bool TryRestoreAccountToken();
  // Under the session-token key in the protected store, then the store is saved.
  static void StoreSessionToken(const std::string& token);
  // The content keys the enter flow prepares: the equipped ids of slots A, B, D and C in this
  // order, each "<slot prefix><id>/<id>", ids that are blank left out.
  static std::vector<std::string> EquipmentKeys(const Managers::UnitLoadout& loadout);

  // ---- read-backs
  const std::vector<Engine::Ref<EntrySlotView>>& Slots() const { return slots_; }
  const Engine::Ref<EntrySlotView>& SelectedSlot() const { return selectedSlot_; }
  bool SelectionMade() const { return selectionMade_; }
  bool SigningOut() const { return signingOut_; }
  std::int32_t EntryCount() const { return entryCount_; }
  const Engine::Ref<Engine::Text>& StatusLabel() const { return statusLabel_; }
  const Engine::Ref<Engine::GameObject>& ActionGroup() const { return actionGroup_; }
  const Engine::Ref<Engine::GameObject>& ObjectA() const { return objectA_; }
  const Engine::Ref<Engine::GameObject>& ObjectB() const { return objectB_; }
  const Engine::Ref<MessageDialog>& DeleteDialog() const { return deleteDialog_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The rest of the enter flow once the state answer arrived; every failure in it is the
  // flow's own (error line, overlay hidden, ApiErrorHandler::Handle).
  static Engine::Task<void> ContinueEnterAsync(Engine::Ref<EntrySelectScreen> self,
                                               std::shared_ptr<Dto::StateRecord> state);
  static void HandleLoggedFailure(std::exception_ptr exception);
  bool HasLiveSelection() const { return static_cast<bool>(selectedSlot_); }

  std::vector<Engine::Ref<EntrySlotView>> slots_;
  Engine::Ref<Engine::Text> statusLabel_;
  Engine::Ref<Engine::GameObject> actionGroup_;
  Engine::Ref<Engine::GameObject> objectA_;
  Engine::Ref<Engine::GameObject> objectB_;
  Engine::Ref<MessageDialog> deleteDialog_;

  Engine::Ref<EntrySlotView> selectedSlot_;
  bool selectionMade_ = false;
  bool signingOut_ = false;
  std::int32_t entryCount_ = 0;
};

}  // namespace Tarv::UI
