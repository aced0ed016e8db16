#pragma once
// The hub's links panel: four web links; opening one for the first time marks it used at once
// and claims its reward of 50 (one POST with the link's claim key, a second before and after
// it, under the loading overlay), credited after the backend accepted. The account keeps which
// links are used; the key router's badge reads the same flags.
// Owned by: its GameObject (a registry prefab). Thread: main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Managers/AccountManager.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class LinksPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(LinksPanel, Engine::Behaviour)
  ENGINE_FIELDS(linkButtons_, closeButton_, usedMarks_, panelRoot_)
  ENGINE_INVOKABLE(Show, Refresh, Close)

 public:
  static constexpr std::int32_t kLinkCount = 4;
  static constexpr std::int64_t kRewardAmount = 50;
  // The wait before the request and after a success (unscaled seconds).
  static constexpr float kClaimDelaySeconds = 1.0f;

  LinksPanel() = default;

  // Refresh, then the panel active with its root popping in from 0.4 to 1 over 0.4 s.
  void Show();
  // The used marks from the account's link flags: a used link shows its mark, not its button.
  void Refresh();
  void Close();
  // Opens link i's address (0 to 3), marks the link used and claims its reward.
  void OpenLink(std::int32_t index);
  static void OpenUrl(const std::string& address);
  // The account's flag for link i (0 to 3): links 1 to 4 use flags B, A, D, C.
  static bool& FlagOf(Managers::AccountLinkFlags& flags, std::int32_t index);
  // The flag a claim key sets; none for a key no link has.
  static bool* FlagForClaimKey(Managers::AccountLinkFlags& flags, const std::string& claimKey);

 protected:
  void Awake() override;

 private:
  Engine::Task<void> ClaimAsync(std::string claimKey);
  void ShowClaimRefusal(std::exception_ptr error);

  std::vector<Engine::Ref<Engine::Button>> linkButtons_;
  Engine::Ref<Engine::Button> closeButton_;
  std::vector<Engine::Ref<Engine::GameObject>> usedMarks_;
  Engine::Ref<Engine::GameObject> panelRoot_;
};

}  // namespace Tarv::UI
