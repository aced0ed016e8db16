// The fixed menu bar over the loopback backend: it loads its one entry, shows the active or the
// inactive object, opens a pending bundle offer once (not after a failed load), and each button
// reaches its one panel with the loaded records; a missing button or panel is logged and the
// rest of the bar works.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Shop/Bundles/FixedBundleOfferPopup.h"
#include "Tarv.UI/Kit/MenuBar/FixedMenuButtonBar.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

struct FixedPanel final : public Engine::Behaviour,
                          public EntryStatusTarget,
                          public EntryDetailPopupTarget,
                          public EntryPanelTarget {
  ENGINE_COMPONENT(FixedPanel, Engine::Behaviour)
 public:
  void Show(const OptionalStatus& s) override { Record("status", {}, s); }
  // This overload and the next take the same two records in opposite order, so the label is the
  // only trace of which interface was used. Record itself takes the entry first in both cases.
  void Show(const OptionalStatus& s, const OptionalEntry& e) override {
    Record("status, entry", e, s);
  }
  void Show(const OptionalEntry& e, const OptionalStatus& s) override {
    Record("entry, status", e, s);
  }
  // Labels pile up while the records are overwritten: the size of forms is the number of shows,
  // and entry and status belong to the latest one. A status-only show clears the entry.
  void Record(std::string form, const OptionalEntry& e, const OptionalStatus& s) {
    forms.push_back(std::move(form));
    entry = e;
    status = s;
  }
  std::vector<std::string> forms;
  OptionalEntry entry;
  OptionalStatus status;
};

// These strings are the bar's field names, used for the lookup in Make and as keys of buttons_, so
// they must match the fields exactly. The home and second scene buttons have no partner in kPanels
// because they open scenes.
constexpr const char* kButtons[] = {"homeButton",       "detailButton",   "secondSceneButton",
                                    "offerButton",      "giftButton",     "rankingButton",
                                    "claimTrackButton", "offerListButton"};
constexpr const char* kPanels[] = {"detailPopup",  "offerPopup",      "giftPopup",
                                   "rankingPopup", "claimTrackPopup", "offerListPopup"};

const std::string kPath = "player/" + std::string(Config::KeyTexts::kMenuFixedEntryKey);

class FixedMenuButtonBarTest : public Testing::ActivityFixture {
 public:
  // The bar on an inactive object, its fields set before Awake runs on activation.
  Engine::Ref<FixedMenuButtonBar> Make(const std::string& skipButton = "",
                                       const std::string& skipPanel = "") {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Bar");
    object->SetActive(false);
    Engine::Ref<FixedMenuButtonBar> bar = object->AddComponent<FixedMenuButtonBar>();
    for (const char* field : kButtons) {
      // A skipped field stays unassigned in the bar and gets no map entry. Indexing buttons_ with
      // that name later would insert an empty reference.
      if (field == skipButton) continue;
      buttons_[field] = world_.CreateWith<Engine::Button>(field);
      *bar->FindField<Engine::Ref<Engine::Button>>(field) = buttons_[field];
    }
    for (const char* field : kPanels) {
      if (field == skipPanel) continue;
      panels_[field] = world_.CreateWith<FixedPanel>(field);
      *bar->FindField<Engine::Ref<Engine::Behaviour>>(field) =
          Engine::Ref<Engine::Behaviour>(panels_[field].Get());
    }
    active_ = world_.CreateObject("Active");
    inactive_ = world_.CreateObject("Inactive");
    *bar->FindField<Engine::Ref<Engine::GameObject>>("activeObject") = active_;
    *bar->FindField<Engine::Ref<Engine::GameObject>>("inactiveObject") = inactive_;
    object->SetActive(true);
    return bar;
  }

  // Each call of Make overwrites the entries here, so after a second call the maps refer to the
  // newest bar's buttons and panels.
  std::map<std::string, Engine::Ref<Engine::Button>> buttons_;
  std::map<std::string, Engine::Ref<FixedPanel>> panels_;
  Engine::Ref<Engine::GameObject> active_, inactive_;
};

TEST_F(FixedMenuButtonBarTest, EachButtonReachesItsPanelWithTheLoadedRecords) {
  session_.Route("GET", kPath, SessionAnswer::Json(R"({"info733":{"id733":"wk","open733":false},
      "state733":{"remaining735":2,"numberA735":90}})"));
  Engine::Ref<FixedMenuButtonBar> bar = Make();
  // The load begins on activation, before any frame has been stepped.
  EXPECT_TRUE(OverlayOpen());
  world_.Step();
  Settle();
  EXPECT_EQ(Sent("GET", kPath), 1u);
  ASSERT_TRUE(bar->Entry && bar->Status && bar->EntryGrant);
  // The answer's open733 is false, so the inactive object is the one shown.
  EXPECT_FALSE(active_->ActiveSelf());
  EXPECT_TRUE(inactive_->ActiveSelf());

  struct Case {
    const char* button;
    const char* panel;
    const char* form;
  };
  const std::vector<Case> cases = {
      {"detailButton", "detailPopup", "status, entry"},
      {"offerButton", "offerPopup", "status"},
      {"giftButton", "giftPopup", "entry, status"},
      {"rankingButton", "rankingPopup", "status"},
      {"claimTrackButton", "claimTrackPopup", "entry, status"},
      {"offerListButton", "offerListPopup", "entry, status"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    buttons_[c.button]->Press();
    const Engine::Ref<FixedPanel>& panel = panels_[c.panel];
    // Comparing with a one-element list also proves that the panel was not shown by the load or by
    // an earlier button in the table.
    EXPECT_EQ(panel->forms, std::vector<std::string>{c.form});
    ASSERT_TRUE(panel->status);
    // The 90 is numberA735 from the routed answer, carried through the bar's loaded status.
    EXPECT_EQ(panel->status->Score, 90);
    // The status-only form passes no entry, so there is none to check. The std::string makes this
    // a comparison of text, not of pointers.
    if (std::string(c.form) != "status") {
      ASSERT_TRUE(panel->entry);
      EXPECT_EQ(panel->entry->Id, "wk");
    }
  }
  buttons_["homeButton"]->Press();
  EXPECT_TRUE(Opened("Home"));
  // The second scene is the encounter battle's, with the strip's encounter pending (without
  // one the scene would go straight back to Home).
  Managers::ScreenStateStore::EncounterKey.clear();
  buttons_["secondSceneButton"]->Press();
  EXPECT_TRUE(Opened("StatePanel"));
  EXPECT_EQ(Managers::ScreenStateStore::EncounterKey, std::string(MenuTexts::kFixedBarEncounterKey));
}

TEST_F(FixedMenuButtonBarTest, APendingOfferOpensOnceAndNotAfterAFailedLoad) {
  // Both passes share one world and one path. Routing again replaces the earlier answer, so the
  // second pass meets the error.
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    session_.Route("GET", kPath,
                   fails ? SessionAnswer::Error(500, "BOOM", "x")
                         : SessionAnswer::Json(R"({"info733":{"open733":true}})"));
    // Set before Make, since the load that looks at the flag starts there.
    Managers::ScreenStateStore::PanelHolder->Flag = true;
    Engine::Ref<FixedMenuButtonBar> bar = Make();
    world_.Step();
    Settle();
    EXPECT_FALSE(OverlayOpen());
    // No button is pressed in this test, so a recorded show can only come from the bar itself.
    EXPECT_EQ(panels_["offerPopup"]->forms.size(), fails ? 0u : 1u);
    // A successful load uses the flag up; a failed one leaves it true, so the offer is still
    // pending.
    EXPECT_EQ(Managers::ScreenStateStore::PanelHolder->Flag, fails);
    EXPECT_EQ(bar->Entry.has_value(), !fails);
    if (!fails) {
      EXPECT_TRUE(active_->ActiveSelf());
      EXPECT_FALSE(inactive_->ActiveSelf());
      // Loads again on the same bar. The flag is already cleared, so the count stays at 1.
      bar->LoadStatusAsync();
      Settle();
      EXPECT_EQ(panels_["offerPopup"]->forms.size(), 1u);
    }
    // The flag is static state and is still true after the failing pass; without this reset it
    // would carry over into later tests.
    Managers::ScreenStateStore::PanelHolder->Flag = false;
    // The destroy is deferred, so the step below removes this bar before the next pass builds
    // another.
    Engine::Object::Destroy(bar->GetGameObject());
    world_.Step();
  }
}

TEST_F(FixedMenuButtonBarTest, AMissingButtonOrPanelIsLoggedAndTheRestWorks) {
  session_.Route("GET", kPath, SessionAnswer::Json("{}"));
  Engine::Ref<FixedMenuButtonBar> bar = Make("detailButton", "giftPopup");
  // A missing button is reported while the bar is being activated, before any press.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error,
                            std::string(MenuTexts::kFixedBarMissingButtonLog) + "detail"));
  EXPECT_TRUE(OverlayOpen());
  world_.Step();
  Settle();
  // A missing panel is noticed only when its button is pressed, and is a warning where the missing
  // button is an error.
  buttons_["giftButton"]->Press();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            std::string(MenuTexts::kFixedBarMissingPanelLog) + "gift"));
  // The empty answer does not keep the panel from opening; only the number of shows is checked.
  buttons_["offerListButton"]->Press();
  EXPECT_EQ(panels_["offerListPopup"]->forms.size(), 1u);
}

// The offer popup marks the bar's own record bought: reopened before the bar reloads, the bought
// bundle is not offered again.
TEST_F(FixedMenuButtonBarTest, ABundleBoughtThroughTheOfferStaysBoughtOnReopen) {
  session_.Route("GET", kPath, SessionAnswer::Json(R"({"info733":{"id733":"wk","open733":true},
      "state733":{"numberA735":90}})"));
  session_.Route("POST", "player-screen/1009", SessionAnswer::Empty());
  Engine::Ref<FixedMenuButtonBar> bar = Make();
  world_.Step();
  Settle();
  Engine::Ref<FixedBundleOfferPopup> popup =
      Instantiate<FixedBundleOfferPopup>("UI/Menus/FixedBundleOfferPopup");
  ASSERT_TRUE(popup);
  *bar->FindField<Engine::Ref<Engine::Behaviour>>("offerPopup") =
      Engine::Ref<Engine::Behaviour>(popup.Get());
  account_->SetBalance(5000);
  // The panel field was replaced after activation, so the real popup opens only because the bar
  // reads the field at the time of the press.
  buttons_["offerButton"]->Press();
  world_.Step();
  EXPECT_TRUE(popup->BalanceOfferGroup()->ActiveSelf());
  popup->BalanceBuyButton()->Press();
  world_.Step();
  // The purchase goes through a confirm dialog, which is looked up after a step. The assertion
  // guards the call on it below.
  ASSERT_TRUE(Dialog());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Sent("POST", "player-screen/1009"), 1u);
  ASSERT_TRUE(bar->Status);
  // The purchase was answered with an empty body and the bar has not been loaded again, so this
  // mark was set locally on the bar's record.
  EXPECT_TRUE(bar->Status->BoughtWithBalance);
  // Marking the purchase leaves the loaded score as it was.
  EXPECT_EQ(bar->Status->Score, 90);

  popup->Close();
  world_.Step();
  buttons_["offerButton"]->Press();
  world_.Step();
  EXPECT_FALSE(popup->BalanceOfferGroup()->ActiveSelf());
  EXPECT_TRUE(popup->BalanceBoughtMarker()->ActiveSelf());
  // The two ways to buy are separate: the balance offer is replaced by its bought marker while the
  // wallet button stays available.
  EXPECT_TRUE(popup->WalletBuyButton()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
