#pragma once
// FixedMenuButtonBar: the compact menu bar of the one fixed entry (KeyTexts::kMenuFixedEntryKey).
// Awake wires its eight buttons and shows the loading overlay; Start loads the entry, its grant
// and its status (PlayerDataApi::Get733; the standing is not read), shows the active or the
// inactive object, feeds the countdown of an active entry, opens a pending bundle offer once,
// then hides the overlay. Every button has one fixed target: the home and second scenes, or a
// panel of the scene. A button or panel the scene lacks is logged and the rest works.
// Owned by: its GameObject. Thread: main thread.

#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class FixedMenuButtonBar final : public Engine::Behaviour {
  ENGINE_COMPONENT(FixedMenuButtonBar, Engine::Behaviour)
  ENGINE_FIELDS(homeButton_, detailButton_, secondSceneButton_, offerButton_, giftButton_,
                rankingButton_, claimTrackButton_, offerListButton_, detailPopup_, offerPopup_,
                giftPopup_, rankingPopup_, claimTrackPopup_, offerListPopup_, countdown_,
                inactiveObject_, activeObject_, EntryKey)

 public:
  FixedMenuButtonBar();

  // The one backend read of the bar; never awaited.
  void LoadStatusAsync();
  // Opens the bundle offer once when another screen asked for it.
  void OpenPendingOffer();

  static void GoHome();
  void OpenDetail();
  static void OpenSecondScene();
  void OpenOffer();
  void OpenGift();
  void OpenRanking();
  void OpenClaimTrack();
  void OpenOfferList();

  // The loaded records: none until the first successful load, replaced together by each one.
  OptionalEntry Entry;
  std::optional<Models::MenuEntryGrant> EntryGrant;
  OptionalStatus Status;
  std::string EntryKey;

 protected:
  void Awake() override;
  void Start() override { LoadStatusAsync(); }

 private:
  template <class Target>
  Target* PanelOr(const Engine::Ref<Engine::Behaviour>& panel, std::string_view name);

  Engine::Ref<Engine::Button> homeButton_;
  Engine::Ref<Engine::Button> detailButton_;
  Engine::Ref<Engine::Button> secondSceneButton_;
  Engine::Ref<Engine::Button> offerButton_;
  Engine::Ref<Engine::Button> giftButton_;
  Engine::Ref<Engine::Button> rankingButton_;
  Engine::Ref<Engine::Button> claimTrackButton_;
  Engine::Ref<Engine::Button> offerListButton_;
  Engine::Ref<Engine::Behaviour> detailPopup_;
  Engine::Ref<Engine::Behaviour> offerPopup_;
  Engine::Ref<Engine::Behaviour> giftPopup_;
  Engine::Ref<Engine::Behaviour> rankingPopup_;
  Engine::Ref<Engine::Behaviour> claimTrackPopup_;
  Engine::Ref<Engine::Behaviour> offerListPopup_;
  Engine::Ref<CountdownView> countdown_;
  Engine::Ref<Engine::GameObject> inactiveObject_;
  Engine::Ref<Engine::GameObject> activeObject_;
};

}  // namespace Tarv::UI
