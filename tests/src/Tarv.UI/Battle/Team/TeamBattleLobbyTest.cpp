// The team battle lobby over the loopback backend, from its shipped prefab document: the load
// (markers, balance, entries by the open flag, the end time as an instant under a zone that is
// not UTC), the half-hour countdown on the local clock, entering with and without attempts (also
// before the load), the refill's price rule and local effects, and a failed load or refill.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Team/TeamBattleLobby.h"
#include "Tarv.UI/Battle/Team/TeamBattleTexts.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = TeamBattleTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

// Drives a lobby built from its prefab against canned backend answers and reads the result from
// its labels, markers, alerts and recorded requests. Event makes the body of the load answer, Open
// routes it, creates the lobby and waits, and the tests then press or call into lobby_. Where a
// test loops over cases, it destroys the lobby and steps the world before the next Open. The
// clock's zone and the stored panel key live outside the lobby, so the fixture and the cases reset
// them themselves.
constexpr const char* kEventPath = "player/team-event";

// The open flag, the number of attempts left and the end time vary; the event id stays "event-9",
// which the refill path below has to contain. The end time goes into the JSON unescaped, so pass
// plain timestamps.
std::string Event(bool open, int remaining, const std::string& endTime = "2026-12-31T18:00:00Z") {
  return R"({"info733":{"id733":"event-9","open733":)" + std::string(open ? "true" : "false") +
         R"(,"endTime733":")" + endTime + R"("},"state733":{"remaining735":)" +
         std::to_string(remaining) + R"(},"standing733":{"score":3}})";
}

class TeamBattleLobbyTest : public Testing::ActivityFixture {
 protected:
  TeamBattleLobbyTest() {
    // One hour ahead of UTC in winter: local 11:10:20.
    Engine::Clock::SetTimeZone("Europe/Berlin");
  }
  // The zone is static state of the clock and outlives the fixture, so it goes back to UTC for
  // tests that run later in the same process.
  ~TeamBattleLobbyTest() override { Engine::Clock::SetTimeZone("UTC"); }

  // The ASSERT returns from this helper alone, so a test goes on after a failed Open with an empty
  // lobby_.
  void Open(SessionAnswer answer) {
    // The route has to stand before the lobby exists: no test calls a load, the lobby starts it by
    // itself once it is created and stepped.
    session_.Route("GET", kEventPath, std::move(answer));
    lobby_ = Instantiate<TeamBattleLobby>("UI/TeamBattle/TeamBattleLobby");
    ASSERT_TRUE(lobby_);
    world_.Step();
    Settle();
  }
  std::vector<bool> MarkersShown() const {
    std::vector<bool> shown;
    for (const auto& marker : lobby_->Markers()) shown.push_back(marker->ActiveSelf());
    return shown;
  }
  std::vector<bool> EntriesShown() const {
    std::vector<bool> shown;
    for (const auto& button : lobby_->EntryButtons())
      shown.push_back(button->GetGameObject()->ActiveSelf());
    return shown;
  }
  // The name must be a child of EndDate that carries a Text; the chain dereferences each step
  // without a check, so renaming these objects in the prefab breaks it.
  std::string EndPart(const char* name) const {
    return lobby_->GetTransform()
        ->Find(std::string("EndDate/") + name)
        ->GetComponent<Engine::Text>()
        ->GetText();
  }

  // Open overwrites this reference, so destroy the old lobby's object before opening another.
  Engine::Ref<TeamBattleLobby> lobby_;
};

TEST_F(TeamBattleLobbyTest, TheLoadShowsMarkersBalanceEntriesAndTheTimeLeft) {
  struct Case {
    const char* name;
    bool open;
    std::vector<bool> entries;
  };
  const Case cases[] = {
      {"open", true, {true, true, true, true, true}},
      {"closed: the fifth entry stays", false, {false, false, false, false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Open, so the label has to pick the balance up during the load.
    account_->SetBalance(45);
    Open(SessionAnswer::Json(Event(c.open, 3)));
    EXPECT_FALSE(OverlayOpen());
    // Three attempts left light the first three of the eight markers.
    EXPECT_EQ(MarkersShown(),
              (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(lobby_->BalanceLabel()->GetText(), "45");
    EXPECT_EQ(EntriesShown(), c.entries);
    ASSERT_TRUE(lobby_->Standing());
    // 18:00 UTC on the 31st from 10:10:20 UTC: 3 days 7:49:40, whatever the local zone.
    world_.StepFrames(70);
    // Subtracting the local 11:10:20 instead would leave 6:49:40 and show "06" hours. The 40 spare
    // seconds keep the minutes at 49 while the frames above run.
    EXPECT_EQ(EndPart("Days"), "03");
    EXPECT_EQ(EndPart("Hours"), "07");
    EXPECT_EQ(EndPart("Minutes"), "49");
    Engine::Object::Destroy(lobby_->GetGameObject());
    world_.Step();
  }
  EXPECT_EQ(TeamBattleLobby::EndTimeText(std::nullopt), "");
}

TEST_F(TeamBattleLobbyTest, TheCountdownRunsToTheNextHalfHourOnTheLocalClock) {
  Open(SessionAnswer::Json(Event(true, 3)));
  struct Case {
    int utcHour, minute, second;
    const char* shown;
  };
  // Local time is one hour ahead: 10:29:59 local is 09:29:59 UTC.
  const Case cases[] = {{9, 29, 59, "0:01"}, {9, 30, 0, "30:00"}, {9, 45, 30, "14:30"}};
  // The wait is counted to the next minute 00 or 30: 10:45:30 local leaves 14:30. Exactly on the
  // half hour a full 30:00 shows rather than 0:00. Minutes are not padded, seconds are.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SetNow(
        Engine::DateTime(2026, 12, 28, c.utcHour, c.minute, c.second, Engine::DateTimeKind::Utc));
    // The label is redrawn by a frame, so the new time needs one step before it shows.
    world_.Step();
    EXPECT_EQ(lobby_->CountdownLabel()->GetText(), c.shown);
  }
}

TEST_F(TeamBattleLobbyTest, EnteringNeedsAnAttemptAndStoresThePendingKey) {
  struct Case {
    const char* name;
    SessionAnswer load;
    bool enters;
  };
  const Case cases[] = {
      {"attempts left", SessionAnswer::Json(Event(true, 2)), true},
      {"none left", SessionAnswer::Json(Event(true, 0)), false},
      {"no load: no attempts", SessionAnswer::Error(500, "BROKEN", "down"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key holder is static and keeps its text when a lobby is destroyed; without clearing it,
    // the key of the entering case would still be there in the refused ones.
    Store::PanelHolder->Text.clear();
    HideNotices();
    Open(c.load);
    CloseAlert();
    // Drops what the load logged, so that what follows in the log comes from the press.
    world_.ClearLog();
    // Entry buttons count from 0 and stage keys from 1, so index 4 stores "team-stage-5".
    lobby_->EntryButtons()[4]->Press();
    if (c.enters) {
      EXPECT_EQ(Store::PanelHolder->Text, "team-stage-5");
      EXPECT_TRUE(Opened("HubLink3"));
    } else {
      EXPECT_EQ(AlertMessage(), Texts::kNoAttemptsMessage);
      EXPECT_EQ(Store::PanelHolder->Text, "");
      EXPECT_FALSE(Opened("HubLink3"));
    }
    Engine::Object::Destroy(lobby_->GetGameObject());
    world_.Step();
  }
  // An empty battle scene does nothing, even with attempts.
  Open(SessionAnswer::Json(Event(true, 2)));
  lobby_->SetBattleSceneName("");
  lobby_->Enter("team-stage-1");
  // The last loop case left the key empty, so an empty text here shows that the scene name is
  // checked before the key is stored.
  EXPECT_EQ(Store::PanelHolder->Text, "");
  EXPECT_FALSE(OverlayOpen());
  // OpenWithKey stores the key and opens the team battle scene without a check.
  lobby_->OpenWithKey("team-stage-2");
  EXPECT_EQ(Store::PanelHolder->Text, "team-stage-2");
  EXPECT_TRUE(Opened("HubLink3"));
}

TEST_F(TeamBattleLobbyTest, TheRefillCostsThirtyAndGivesEightAttempts) {
  struct Case {
    std::int64_t balance;
    bool dialog;
  };
  // The price is 30: at 29 the link popup opens in place of the question, at exactly 30 the
  // question comes.
  const Case cases[] = {{29, false}, {30, true}};
  session_.Route("POST", "player/event-9/741", SessionAnswer::Empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    session_.ClearJournal();
    account_->SetBalance(c.balance);
    Open(SessionAnswer::Json(Event(true, 1)));
    lobby_->OnRefillClicked();
    EXPECT_EQ(LinkPopupOpen(), !c.dialog);
    EXPECT_EQ(DialogOpen(), c.dialog);
    if (c.dialog) {
      EXPECT_EQ(Dialog()->Message()->GetText(), "Refill all attempts for 30 gems?");
      Dialog()->Confirm();
      Settle();
      EXPECT_EQ(Sent("POST", "player/event-9/741"), 1u);
      // The refill's answer has no body, so the new balance is worked out locally: 30 - 30 = 0.
      // The markers likewise go from one to all eight without another load.
      EXPECT_EQ(account_->Balance, 0);
      EXPECT_EQ(MarkersShown(), std::vector<bool>(8, true));
      EXPECT_EQ(lobby_->BalanceLabel()->GetText(), "0");
    } else {
      EXPECT_EQ(Sent("POST", "player/event-9/741"), 0u);
      EXPECT_EQ(account_->Balance, 29);
    }
    EXPECT_FALSE(OverlayOpen());
    // The link popup belongs to the registry and not to the lobby, so destroying the lobby leaves
    // it up. Left active from the 29 case, it would fail the LinkPopupOpen check of the 30 case.
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup))
      link->GetGameObject()->SetActive(false);
    Engine::Object::Destroy(lobby_->GetGameObject());
    world_.Step();
  }
  // A refused refill changes nothing.
  session_.Route("POST", "player/event-9/741",
                 SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "no"));
  account_->SetBalance(30);
  Open(SessionAnswer::Json(Event(true, 1)));
  HideNotices();
  const int notices = NoticeA();
  lobby_->OnRefillClicked();
  Dialog()->Confirm();
  Settle();
  // Debit and markers depend on the backend's yes: after the 409 the 30 gems and the single
  // attempt are as before.
  EXPECT_EQ(account_->Balance, 30);
  EXPECT_EQ(MarkersShown(),
            (std::vector<bool>{true, false, false, false, false, false, false, false}));
  EXPECT_GT(NoticeA(), notices);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(TeamBattleLobbyTest, AFailedLoadReportsAndLeavesTheLobbyUnloaded) {
  // Read before Open, because the load that raises the notice runs inside it.
  const int notices = NoticeA();
  Open(SessionAnswer::Error(500, "BROKEN", "down"));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), notices);
  EXPECT_FALSE(lobby_->Event());
  // The frames give the countdown its chance to draw; without an event the label has to stay
  // empty.
  world_.StepFrames(3);
  EXPECT_EQ(lobby_->CountdownLabel()->GetText(), "") << "no countdown before a load";
}

}  // namespace
}  // namespace Tarv::UI
