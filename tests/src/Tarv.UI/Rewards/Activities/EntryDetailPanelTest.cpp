// The entry detail panel from its shipped prefab document over the loopback backend: what Open
// shows (or the closed message instead), the half-hour countdown on the local clock, the key
// buttons with the bar's actions, and the refill.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Rewards/Activities/EntryDetailPanel.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuPanelTexts;
using TestSupport::SessionAnswer;

constexpr const char* kRefillPath = "player/ev-1/741";

Models::MenuEntry Entry(bool active, std::string state = "running") {
  Models::MenuEntry entry;
  entry.Id = "ev-1";
  entry.Active = active;
  entry.State = std::move(state);
  return entry;
}
Models::EntryStatus Status(std::int32_t counter) {
  Models::EntryStatus status;
  status.CounterA = counter;
  return status;
}

class EntryDetailPanelTest : public Testing::ActivityFixture {
 protected:
  EntryDetailPanelTest() {
    panel_ = Instantiate<EntryDetailPanel>("UI/Menus/EntryDetailPanel");
    panel_->SetPrefix("pre");
    Managers::ScreenStateStore::PanelHolder->Text.clear();
    session_.Route("POST", kRefillPath, SessionAnswer::Empty());
  }
  void Open(const Models::MenuEntry& entry, std::int32_t counter,
            OptionalStanding standing = std::nullopt) {
    panel_->Open(entry, Status(counter), standing);
    world_.Step();
  }
  bool Shown() const { return panel_->GetGameObject()->ActiveSelf(); }
  std::size_t IconsShown() const {
    std::size_t shown = 0;
    for (const auto& icon : panel_->CounterIcons()) shown += icon->ActiveSelf() ? 1 : 0;
    return shown;
  }
  bool KeysShown() const {
    for (const auto& key : panel_->KeyButtons()) {
      if (!key->GetGameObject()->ActiveSelf()) return false;
    }
    return true;
  }
  void PressKey(std::size_t i) { panel_->KeyButtons()[i]->Press(); }

  Engine::Ref<EntryDetailPanel> panel_;
};

TEST_F(EntryDetailPanelTest, OpenShowsThePanelOrTheClosedMessage) {
  struct Case {
    const char* name;
    Models::MenuEntry entry;
    bool standing;
    bool shown;
    bool keys;
  };
  const std::vector<Case> cases = {
      {"open entry", Entry(true), false, true, true},
      {"inactive entry: no key buttons", Entry(false), false, true, false},
      {"closed state with a standing", Entry(true, "closed"), true, true, true},
      {"closed state without a standing", Entry(true, "closed"), false, false, false},
  };
  account_->SetBalance(77);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel_->Close();
    if (auto dialog = Dialog()) dialog->Close();
    Open(c.entry, 3, c.standing ? OptionalStanding(Models::StandingRecord()) : OptionalStanding());
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(DialogOpen(), !c.shown);
    if (!c.shown) {
      EXPECT_EQ(Dialog()->Message()->GetText(), Texts::kDetailClosedMessage);
      continue;
    }
    EXPECT_EQ(IconsShown(), 3u);
    EXPECT_EQ(panel_->BalanceText()->GetText(), "77");
    EXPECT_EQ(KeysShown(), c.keys);
  }
}

// Minutes and seconds to the next half hour of the local clock. Kathmandu's offset of 5:45 puts
// the local half hours a quarter of an hour away from UTC's, so the clock used shows.
TEST_F(EntryDetailPanelTest, CountsDownToTheNextLocalHalfHour) {
  Engine::Clock::SetTimeZone("Asia/Kathmandu");
  struct Case {
    int hour, minute, second;  // local time
    const char* shown;
  };
  const std::vector<Case> cases = {
      {12, 29, 50, "0:10"}, {12, 30, 0, "30:00"}, {12, 59, 59, "0:01"}, {23, 45, 30, "14:30"}};
  Open(Entry(true), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const Engine::DateTime local(2026, 12, 28, c.hour, c.minute, c.second,
                                 Engine::DateTimeKind::Local);
    SetNow(local.ToUniversalTime());
    world_.Step();
    EXPECT_EQ(panel_->CountdownText()->GetText(), c.shown);
  }
}

// A key stores its key and runs the primary action, else the fallback, under the overlay; with
// neither action nothing covers the hub; without a counter the alert shows and nothing is
// stored.
TEST_F(EntryDetailPanelTest, KeysRunTheBarsActionOrShowTheAlert) {
  struct Case {
    const char* name;
    std::int32_t counter;
    bool primary, fallback;
    const char* ran;  // which action ran: "primary", "fallback" or ""
    bool overlay;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"primary wins", 2, true, true, "primary", true, "pre-body"},
      {"fallback without a primary", 2, false, true, "fallback", true, "pre-body"},
      {"no action: no overlay left up", 2, false, false, "", false, "pre-body"},
      {"no counter: the alert", 0, true, true, "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAlert();
    Managers::ScreenStateStore::PanelHolder->Text.clear();
    std::string ran;
    panel_->SetPrimaryAction(c.primary ? std::function<void()>([&] { ran = "primary"; }) : nullptr);
    panel_->SetFallbackAction(c.fallback ? std::function<void()>([&] { ran = "fallback"; })
                                         : nullptr);
    Open(Entry(true), c.counter);
    PressKey(1);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(OverlayOpen(), c.overlay);
    EXPECT_EQ(Managers::ScreenStateStore::PanelHolder->Text, c.stored);
    EXPECT_EQ(AlertMessage(), c.counter == 0 ? std::string(ActivityTexts::kNoAttemptsMessage) : "");
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
  }
}

TEST_F(EntryDetailPanelTest, RefillCostsThirtyAndFillsTheCounter) {
  // Below the price: the link popup, no request.
  account_->SetBalance(29);
  Open(Entry(true), 1);
  panel_->RefillButton()->Press();
  world_.Step();
  EXPECT_TRUE(LinkPopupOpen());
  EXPECT_FALSE(DialogOpen());

  // A refused refill: reported, nothing changed locally, the overlay gone.
  account_->SetBalance(30);
  session_.Route("POST", kRefillPath, SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "x"));
  const int notices = NoticeA();
  panel_->RefillButton()->Press();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(account_->Balance, 30);
  EXPECT_EQ(IconsShown(), 1u);
  EXPECT_FALSE(OverlayOpen());

  // Exactly the price: one request, balance 0 and a full counter.
  HideNotices();
  session_.Route("POST", kRefillPath, SessionAnswer::Empty());
  panel_->RefillButton()->Press();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Sent("POST", kRefillPath), 2u);
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_EQ(panel_->Status()->CounterA, 8);
  EXPECT_EQ(IconsShown(), 8u);
  EXPECT_EQ(panel_->BalanceText()->GetText(), "0");
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
