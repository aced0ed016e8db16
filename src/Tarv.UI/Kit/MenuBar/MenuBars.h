#pragma once
// The menu button bars:
//   MenuButtonBar     the bar of one menu entry (EntryKey). Init wires the nine buttons that are
//                     assigned and shows the loading overlay; the load (Start, after Init) reads
//                     the entry's four records (PlayerDataApi::Get733), shows the active or the
//                     inactive object, feeds both countdowns, opens a pending bundle offer,
//                     hides the overlay and then runs OnLoaded. Each button opens its scene when
//                     its scene name is set, else its panel of the scene or its action. A panel
//                     the scene lacks is logged and the player stays where they are.
//   HighlightedMenuBar  a bar that plays its animator's highlight once the entry has loaded
// The bars configured for one entry each live with the screens of that entry (the hub's in
// Hub/HubMenuBars.h, the group activity's in Social/Groups/GroupMenuBars.h).
// Owned by: their GameObjects (components of their scenes). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class MenuButtonBar : public Engine::Behaviour {
  ENGINE_COMPONENT(MenuButtonBar, Engine::Behaviour)
  ENGINE_FIELDS(buttons_, detailPanel_, offerPanel_, giftPanel_, rankingPanel_, claimTrackPanel_,
                detailScene_, offerScene_, giftScene_, rankingScene_, claimTrackScene_, lastScene_,
                countdown_, inactiveObject_, activeObject_, dayCountdown_)

 public:
  // The buttons in their field order.
  enum ButtonIndex : std::size_t {
    kHome,
    kDetail,
    kFirstAction,
    kOffer,
    kGift,
    kRanking,
    kClaimTrack,
    kSecondAction,
    kLast,
    kButtons
  };

  MenuButtonBar() = default;

  // Wires the assigned buttons (every call adds listeners again) and shows the overlay. A
  // derived bar configures itself after calling it.
  virtual void Init();
  void SetPrefix(std::string prefix);
  void SetSubPanelData(std::function<void()> action);
  void SetSubPanelFallback(std::function<void()> action);
  void SetSubPanelRecord(BundlePair pair);

  // The one backend read of the bar; never awaited.
  void LoadStatusAsync();
  // Opens the bundle offer once when another screen asked for it.
  void OpenPendingOffer();

  static void GoHome();
  void OpenDetail();
  void RunFirstAction();
  void OpenOffer();
  void OpenGift();
  void OpenRanking();
  void OpenClaimTrack();
  void RunSecondAction();
  void OpenLastTarget();

  std::function<void()> OnLoaded;
  std::function<void()> FirstAction;
  std::function<void()> SecondAction;
  std::function<void()> LastAction;
  // The loaded records: none until the first successful load, replaced together by each one.
  OptionalEntry Entry;
  std::optional<Models::MenuEntryGrant> EntryGrant;
  OptionalStatus Status;
  OptionalStanding Standing;
  std::string EntryKey;

  // What the bar was configured with (the detail panel's prefix and actions, the pair).
  const std::string& Prefix() const { return prefix_; }
  const std::function<void()>& SubPanelData() const { return subPanelData_; }
  const std::function<void()>& SubPanelFallback() const { return subPanelFallback_; }
  const std::optional<BundlePair>& SubPanelRecord() const { return subPanelRecord_; }
  const std::vector<Engine::Ref<Engine::Button>>& Buttons() const { return buttons_; }
  // The end time of the last loaded entry.
  const std::optional<Engine::DateTime>& EndTime() const { return endTime_; }

 protected:
  void Start() override;

 private:
  void Press(std::size_t index);
  // The panel of the given interface, or none after a warning naming it.
  template <class Target>
  Target* PanelOr(const Engine::Ref<Engine::Behaviour>& panel, std::string_view name);
  static void OpenScene(const std::string& name);
  void ShowOffer(BundleOfferTarget& panel);
  void ApplyLoaded(const Dto::PlayerDataRecord733& answer);

  std::vector<Engine::Ref<Engine::Button>> buttons_;
  Engine::Ref<Engine::Behaviour> detailPanel_;
  Engine::Ref<Engine::Behaviour> offerPanel_;
  Engine::Ref<Engine::Behaviour> giftPanel_;
  Engine::Ref<Engine::Behaviour> rankingPanel_;
  Engine::Ref<Engine::Behaviour> claimTrackPanel_;
  std::string detailScene_;
  std::string offerScene_;
  std::string giftScene_;
  std::string rankingScene_;
  std::string claimTrackScene_;
  std::string lastScene_;
  Engine::Ref<CountdownView> countdown_;
  Engine::Ref<Engine::GameObject> inactiveObject_;
  Engine::Ref<Engine::GameObject> activeObject_;
  Engine::Ref<EndTimeCountdownLabel> dayCountdown_;
  std::optional<Engine::DateTime> endTime_;

  std::string prefix_;
  std::function<void()> subPanelData_;
  std::function<void()> subPanelFallback_;
  std::optional<BundlePair> subPanelRecord_;
};

// The highlight of the configured bars: played by name on the bar's animator when it has one.
class HighlightedMenuBar : public MenuButtonBar {
  ENGINE_ABSTRACT_COMPONENT(HighlightedMenuBar, MenuButtonBar)
  ENGINE_FIELDS(animator_)

 public:
  void PlayHighlight();

 protected:
  HighlightedMenuBar() = default;

 private:
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Tarv::UI
