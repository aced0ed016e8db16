/*
 * Builds a complete mode lobby in code and lets a test control when and how the backend answers
 * it. Loaded is the usual way in: it routes a state made by StateJson, calls MakeLobby, runs the
 * frame in which Start sends the request and waits for the drawing. RouteGated and Release instead
 * keep a call open, so that a test can act while it is out. Settings, account, routes and the gate
 * flag belong to the fixture and are shared by the lobbies made in one test, so changes to them
 * carry over to the next lobby.
 */
#pragma once
// What the mode lobby controller tests share: the signed-in session over the loopback
// backend with the kit's popups, the notice and info popups from their prefab documents, a
// lobby (view, controller and neighbours) built in code, JSON answers of the lobby state and
// the read-backs the cases assert (the info popup's texts, the notice, the link popup).
// Owned by: each test. Thread: main thread.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyController.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

// A lobby state answer. Track entries are (threshold, claimed); each rewards 15 of the
// account balance; the row's one reward is the owned entry kOwnedReward (the only kind a
// reward cell lets the player click).
struct LobbyJson {
  // With progress 25, thresholds 10 and 20 are reached and 10 is claimed, so exactly one entry, at
  // index 1, is ready to claim. Many expected values in the cases rest on these defaults.
  bool open = true;
  int entries = 2;
  int maxEntries = 4;
  int progress = 25;
  std::vector<std::pair<int, bool>> track = {
      {10, true}, {20, false}, {30, false}, {40, false}, {50, false}};
};

// The id serves both as the reward in the JSON and as the item the fixture's content serves; the
// two must match for the reward to resolve and become clickable.
inline constexpr const char* kOwnedReward = "skin";

inline std::string OwnedRewardJson() {
  return "{\"kind\":\"" + std::string(Config::KeyTexts::kGrantOwned) + "\",\"id\":\"" +
         kOwnedReward + "\",\"amount\":1}";
}

inline std::string RewardJson(long long amount) {
  return "{\"kind\":\"" + std::string(Config::KeyTexts::kGrantBalance) +
         "\",\"id\":\"\",\"amount\":" + std::to_string(amount) + "}";
}

// The text is joined without escaping, which holds because the variable parts are numbers and
// booleans. Title, totals and the one row reward are fixed; cases that need them missing write
// their own JSON.
inline std::string StateJson(const LobbyJson& s) {
  std::string json = std::string("{\"open\":") + (s.open ? "true" : "false") +
                     ",\"entries\":" + std::to_string(s.entries) +
                     ",\"maxEntries\":" + std::to_string(s.maxEntries) +
                     ",\"progress\":" + std::to_string(s.progress) +
                     ",\"title\":\"Trial\",\"totalA\":1200,\"totalB\":3,\"rewards\":[" +
                     OwnedRewardJson() + "],\"track\":[";
  // The comma goes before every element but the first, so an empty track gives a valid empty list.
  // The default's second element starts {"threshold":20,"claimed":false.
  for (std::size_t i = 0; i < s.track.size(); ++i) {
    json += (i ? "," : "") + std::string("{\"threshold\":") + std::to_string(s.track[i].first) +
            ",\"claimed\":" + (s.track[i].second ? "true" : "false") +
            ",\"reward\":" + RewardJson(15) + "}";
  }
  return json + "]}";
}

class ModeLobbyFixture : public SessionScreenFixture {
 protected:
  static constexpr const char* kState = "modes/limited/state";
  static constexpr const char* kClaim = "modes/limited/claim";
  static constexpr const char* kRefill = "modes/limited/refill";

  ModeLobbyFixture() {
    StartSession();
    content_.Serve({kOwnedReward}, "DefinitionKind5", "Skills/");
    AddOverlayPopupEntries(*registry_);
    settings_ = Engine::ScriptableObject::CreateInstance<ModeLobbySettings>();
    material_ = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
    account_->SetBalance(100);
  }

  // Controller and view sit on the same object, so destroying the controller's object takes the
  // view with it. Panel, preview, switched image and optional behaviour have objects of their own
  // and survive that.
  struct Lobby {
    Engine::Ref<ModeLobbyController> controller;
    Engine::Ref<ModeLobbyView> view;
    Engine::Ref<ModeSidePanel> panel;
    Engine::Ref<ObjectPreviewPopup> preview;
    Engine::Ref<Engine::Image> switched;
    Engine::Ref<Engine::Behaviour> optional;
    Engine::Ref<Engine::Button> Button(Engine::Ref<Engine::Button> ModeLobbyView::*field) const {
      return (*view).*field;
    }
  };

  Engine::Ref<Engine::Button> MakeButton(const std::string& name) {
    return world_.CreateWith<Engine::Button>(name);
  }

  // The item is inactive until its fields are set, so it wakes with its button and marks in place.
  // Texts, marks and buttons are separate objects and not children of the item.
  Engine::Ref<TrackEntryView> MakeItem(int i) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Item" + std::to_string(i));
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Engine::Ref<TrackEntryView> item = object->AddComponent<TrackEntryView>();
    item->thresholdText_ = world_.CreateWith<Engine::Text>("Threshold");
    item->rewardButton_ = CellParts::MakeRewardCellButton(world_);
    item->canvasGroup_ = object->AddComponent<Engine::CanvasGroup>();
    item->lockedMark_ = world_.CreateObject("Locked");
    item->claimedMark_ = world_.CreateObject("Claimed");
    item->claimableMark_ = world_.CreateObject("Claimable");
    item->claimButton_ = MakeButton("Claim");
    object->SetActive(true);
    return item;
  }

  // The lobby is made inactive, filled and activated (awake, enable); Start comes with the
  // next frame and loads the state.
  Lobby MakeLobby() {
    Lobby lobby;
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("ModeLobby");
    object->SetActive(false);
    lobby.view = object->AddComponent<ModeLobbyView>();
    ModeLobbyView& view = *lobby.view;
    view.balanceText_ = world_.CreateWith<Engine::Text>("Balance");
    view.titleText_ = world_.CreateWith<Engine::Text>("Title");
    view.totalAText_ = world_.CreateWith<Engine::Text>("TotalA");
    view.totalBText_ = world_.CreateWith<Engine::Text>("TotalB");
    view.progressText_ = world_.CreateWith<Engine::Text>("Progress");
    view.linkButton_ = MakeButton("Link");
    view.refillButton_ = MakeButton("Refill");
    view.exitButton_ = MakeButton("Exit");
    view.playButton_ = MakeButton("Play");
    view.sidePanelButton_ = MakeButton("SidePanel");
    view.secondSceneButton_ = MakeButton("SecondScene");
    view.rewardButtons_ = {CellParts::MakeRewardCellButton(world_, "Reward0"),
                           CellParts::MakeRewardCellButton(world_, "Reward1")};
    // Three items form a window over the track's five entries: item i shows entry FirstIndex + i,
    // so with a first index of 1, item 1 shows entry 2. The fill stops below match them one to
    // one.
    for (int i = 0; i < 3; ++i) view.trackItems_.push_back(MakeItem(i));
    view.trackFill_ = world_.CreateWith<Engine::Image>("Fill");
    view.fillStops_ = {0.2f, 0.5f, 0.8f};
    Engine::Ref<PipRow> pips = world_.CreateWith<PipRow>("Pips");
    // filled_ is overwritten by each new lobby, and FilledPips compares with it by identity. Only
    // the lobby made last can be counted; an earlier one's pips carry another sprite and would
    // count as 0.
    pips->filledSprite_ = filled_ = sprites_.Make();
    pips->emptySprite_ = sprites_.Make();
    // Six pips are more than the four entries of the default state, so there are spare ones beyond
    // the maximum.
    for (int i = 0; i < 6; ++i) pips->pips_.push_back(world_.CreateWith<Engine::Image>("Pip"));
    view.pips_ = pips;

    lobby.controller = object->AddComponent<ModeLobbyController>();
    lobby.panel = world_.CreateWith<ModeSidePanel>("SidePanel");
    lobby.preview = world_.CreateWith<ObjectPreviewPopup>("Preview");
    lobby.switched = world_.CreateWith<Engine::Image>("Switched");
    Engine::Ref<GraphicMaterialSwitch> materialSwitch =
        lobby.switched->GetGameObject()->AddComponent<GraphicMaterialSwitch>();
    materialSwitch->material_ = material_;
    lobby.optional = world_.CreateWith<Engine::Text>("Optional");
    lobby.controller->settings_ = settings_;
    lobby.controller->sidePanel_ = lobby.panel;
    lobby.controller->previewPopup_ = lobby.preview;
    lobby.controller->materialSwitch_ = materialSwitch;
    lobby.controller->optionalBehaviour_ = lobby.optional;
    // Activation comes last because the components wake here and read the fields set above; a
    // field set later would be missed by whatever they do on waking.
    object->SetActive(true);
    return lobby;
  }

  // A lobby whose state answer has arrived and been drawn.
  Lobby Loaded(const LobbyJson& state = {}) {
    // The route has to be in place before the frame that runs Start. The log is cleared at the
    // end, but the request journal is not, so a case still counts this one GET unless it clears
    // the journal itself.
    session_.Route("GET", kState, TestSupport::SessionAnswer::Json(StateJson(state)));
    Lobby lobby = MakeLobby();
    world_.Step();  // Start
    Settle();
    world_.ClearLog();
    return lobby;
  }

  // Answers the route only once the test calls Release: the call is out until then.
  void RouteGated(const char* method, const char* path, TestSupport::SessionAnswer answer) {
    // The handler takes its own copy of the pointer, so it stays tied to the flag of this moment
    // even if a test replaces released_ later.
    auto released = released_;
    session_.Route(method, path, [released, answer](const TestSupport::SessionRequest&) {
      // The wait is bounded: 2000 rounds of 5 ms are about 10 seconds, after which the answer goes
      // out even without Release. A forgotten release thus slows the test down instead of hanging
      // it.
      for (int i = 0; i < 2000 && !released->load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      return answer;
    });
  }
  // Opens all gates routed with the current flag at once, and they stay open; another held call
  // needs a new flag in released_.
  void Release() { released_->store(true); }

  Engine::Ref<InfoPopup> Info() { return registry_->Get<InfoPopup>(); }
  Engine::Ref<NoticePopup> Notice() { return registry_->Get<NoticePopup>(); }
  Engine::Ref<LinkPopup> Link() { return registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup); }
  // A popup the registry cannot give counts as closed, so cases may ask before it was ever shown.
  static bool Open(const Engine::Ref<Engine::Behaviour>& popup) {
    return popup && popup->GetGameObject()->ActiveSelf();
  }
  // The info popup's title and message while it is open, else empty texts.
  std::pair<std::string, std::string> InfoTexts() {
    Engine::Ref<InfoPopup> info = Info();
    if (!Open(info)) return {};
    const Engine::Ref<Engine::GameObject> root = info->GetGameObject();
    return {root->GetTransform()->Find("Panel/Title")->GetComponent<Engine::Text>()->GetText(),
            root->GetTransform()->Find("Panel/Message")->GetComponent<Engine::Text>()->GetText()};
  }
  std::string NoticeMessage() {
    Engine::Ref<NoticePopup> notice = Notice();
    if (!Open(notice)) return {};
    return notice->GetGameObject()
        ->GetTransform()
        ->Find("Panel/Message")
        ->GetComponent<Engine::Text>()
        ->GetText();
  }
  // The objects are switched off directly, without the popups' own Close, so this does not stand
  // for a dismissal by the player; a case about dismissal calls Close itself.
  void CloseAll() {
    if (Engine::Ref<InfoPopup> info = Info()) info->GetGameObject()->SetActive(false);
    if (Engine::Ref<NoticePopup> notice = Notice()) notice->GetGameObject()->SetActive(false);
    if (Engine::Ref<LinkPopup> link = Link()) link->GetGameObject()->SetActive(false);
  }
  int FilledPips(const Lobby& lobby) const {
    int filled = 0;
    for (const Engine::Ref<Engine::Image>& pip : lobby.view->pips_->pips_) {
      // A hidden pip may still carry the filled sprite, so both conditions are needed.
      if (pip->GetGameObject()->ActiveSelf() && pip->Sprite() == filled_) ++filled;
    }
    return filled;
  }

  std::shared_ptr<ModeLobbySettings> settings_;
  std::shared_ptr<Engine::Material> material_;
  OfferTesting::ItemContent content_;
  CellParts::Sprites sprites_;
  Engine::Ref<Engine::Sprite> filled_;
  // The flag is atomic because a waiting handler polls it while the test sets it, and shared
  // because a handler may still hold it after the fixture has moved on to a new one.
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Tarv::UI::Testing
