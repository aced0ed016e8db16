#pragma once
// PlayerProfileSummary: the signed-in player at a glance, drawn once at start: name, player
// id, balance, the kind index as a label and as one of several child objects, the account
// status (two objects and a label), a button to the player's web page where the platform
// opens pages, and the avatar model from its prefab, coloured with the player's colours.
// The avatar shows when its load completes; of two loads the newer one wins and the earlier
// model is destroyed.
// Owned by: its GameObject. Thread: main thread; the avatar load resumes there.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

// The label of a kind index: 1 to 8 have their own, any other index the default.
class KindIndexLabels {
 public:
  KindIndexLabels() = delete;
  static std::string_view Get(std::int32_t index);
};

class PlayerProfileSummary final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlayerProfileSummary, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, numberText_, balanceText_, kindLabel_, statusLabel_, kindSwitcher_,
                statusObject_, noStatusObject_, pageButton_, variantBParent_, variantBRoot_,
                otherParent_, otherRoot_)

 public:
  using AvatarLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::optional<std::string>)>;

  PlayerProfileSummary() = default;

  static void OpenExternalPage();
  // Loads the avatar prefab by the appearance's avatar id (replaceable in tests; reset with
  // the statics).
  static AvatarLoader& Loader();

  // Starts a load of the avatar prefab; the newest load shows its model when it completes.
  Engine::Task<void> LoadAvatarPrefab();
  // Instantiates the loaded prefab under the parent of the player's body variant.
  void ShowAvatar();

  const Engine::Ref<Engine::GameObject>& AvatarInstance() const { return avatarInstance_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> numberText_;
  Engine::Ref<Engine::Text> balanceText_;
  Engine::Ref<Engine::Text> kindLabel_;
  Engine::Ref<Engine::Text> statusLabel_;
  Engine::Ref<ChildSwitcher> kindSwitcher_;
  Engine::Ref<Engine::GameObject> statusObject_;
  Engine::Ref<Engine::GameObject> noStatusObject_;
  Engine::Ref<Engine::Button> pageButton_;
  Engine::Ref<Engine::GameObject> variantBParent_;
  Engine::Ref<Engine::GameObject> variantBRoot_;
  Engine::Ref<Engine::GameObject> otherParent_;
  Engine::Ref<Engine::GameObject> otherRoot_;

  Engine::Ref<Engine::GameObject> avatarPrefab_;
  Engine::Ref<Engine::GameObject> avatarInstance_;
  std::uint64_t avatarVersion_ = 0;
};

// The window the hub launcher opens around the summary (placed hidden in Home; its close
// button hides it again). The summary draws itself when the window first opens.
class ProfileSummaryPopup final : public PopupScreen, public SmallPanelTarget {
  ENGINE_COMPONENT(ProfileSummaryPopup, PopupScreen)

 public:
  ProfileSummaryPopup() = default;
  void Open() override { GetGameObject()->SetActive(true); }

 protected:
  void Awake() override;
};

}  // namespace Tarv::UI::Panels
