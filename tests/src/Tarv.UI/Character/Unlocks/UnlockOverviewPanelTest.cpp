// The unlock overview over the loopback backend: the owned primary entry and the two secondary
// slots by wallet value E and the owned records, wallet value D kept current while active, and
// the two popups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Character/Unlocks/UnlockOverviewPanel.h"
#include "tests/src/Tarv.UI/Character/Unlocks/UnlockFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;
using Testing::ListJson;
using TestSupport::SessionAnswer;

const std::string kList(Http::EndpointPaths::kHub1167);

class UnlockOverviewPanelTest : public Testing::UnlockFixture {
 protected:
  // art_frost is listed before art_flame, so a slot filled in list order can be told from one
  // filled in the order of the owned records.
  UnlockOverviewPanelTest() {
    session_.Route("GET", kList,
                   SessionAnswer::Json(
                       ListJson({{"art_frost"}, {"path_rogue"}, {"art_flame"}, {"path_mage"}})));
    icons_.AnswerAll(Engine::Ref<Engine::Sprite>());
  }

  // Wires everything under an inactive root, since activation starts the list load and reads these
  // fields. Each call makes a new root, so a caller that loops destroys the previous one first.
  void Build() {
    root_ = world_.CreateObject("UnlockOverview");
    root_->SetActive(false);
    panel_ = root_->AddComponent<UnlockOverviewPanel>();
    panel_->primaryTitleText_ = Child(root_, "PrimaryTitle")->AddComponent<Engine::Text>();
    panel_->walletText_ = Child(root_, "Wallet")->AddComponent<Engine::Text>();
    panel_->noPrimaryObject_ = Child(root_, "NoPrimary");
    // One view for each primary key, in key order, with room for six cards; the secondary views
    // below hold three.
    for (int i = 0; i < 4; ++i) {
      panel_->primarySlots_.push_back(MakeDetailView(6, root_)->GetGameObject());
      panel_->primarySlots_.back()->SetActive(false);  // as the prefab has them
    }
    panel_->slot1Title_ = Child(root_, "Slot1Title")->AddComponent<Engine::Text>();
    panel_->slot1Empty_ = Child(root_, "Slot1Empty");
    panel_->slot1Detail_ = MakeDetailView(3, root_)->GetGameObject();
    panel_->slot1Marker_ = Child(root_, "Slot1Marker");
    panel_->slot2Title_ = Child(root_, "Slot2Title")->AddComponent<Engine::Text>();
    panel_->slot2Empty_ = Child(root_, "Slot2Empty");
    panel_->slot2Detail_ = MakeDetailView(3, root_)->GetGameObject();
    panel_->slot2Marker_ = Child(root_, "Slot2Marker");
    panel_->ownedPopupButton_ = Child(root_, "Owned")->AddComponent<Engine::Button>();
    panel_->listPopupButton_ = Child(root_, "List")->AddComponent<Engine::Button>();
    panel_->exitButton_ = Child(root_, "Exit")->AddComponent<Engine::Button>();
    // Comes from the registry rather than from under root_, so it outlives a destroyed panel and
    // serves the next one.
    panel_->ownedPopup_ = registry_->GetByName<OwnedUnlockPopup>(PopupNames::kOwnedUnlockPopup);
    root_->SetActive(true);
    // The list has to arrive before the slots are filled and ask for icons, so the icons are
    // answered after this.
    Settle();
    icons_.AnswerAll(Engine::Ref<Engine::Sprite>());
  }
  static std::string Title(const Engine::Ref<Engine::Text>& text) { return text->GetText(); }

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<UnlockOverviewPanel> panel_;
};

// Slots fill in the order of the owned records: frost then flame at E 60 puts frost in slot 1.
// Slot 2 needs E 60, so at 59 the second owned art stays hidden. A marker shows an open slot that
// can still be filled: slot 1 at E 60 with nothing owned, slot 2 at E 60 with one owned. At E 45
// an owned art shows in neither slot, yet the owned button stays.
TEST_F(UnlockOverviewPanelTest, SlotsFollowWalletEAndTheOwnedRecords) {
  struct Case {
    const char* name;
    std::int64_t e;
    std::vector<std::string> owned;
    bool noPrimary;
    std::string primaryTitle;
    std::string slot1, slot2;  // shown titles
    bool marker1, marker2, ownedButton;
  };
  const std::string p1(Texts::kSlotPlaceholder1), p2(Texts::kSlotPlaceholder2);
  const Case cases[] = {
      {"nothing owned, E 49", 49, {}, true, "", p1, p2, false, false, false},
      {"nothing owned, E 60", 60, {}, true, "", p1, p2, true, false, false},
      {"E 59, two owned",
       59,
       {"art_flame", "art_frost"},
       true,
       "",
       "Entry art_flame",
       p2,
       false,
       false,
       true},
      {"E 60, two owned",
       60,
       {"art_frost", "art_flame"},
       true,
       "",
       "Entry art_frost",
       "Entry art_flame",
       false,
       false,
       true},
      {"E 60, one owned", 60, {"art_flame"}, true, "", "Entry art_flame", p2, false, true, true},
      {"E 45, one owned", 45, {"art_flame"}, true, "", p1, p2, false, false, true},
      {"an owned key not in the list", 60, {"art_spirit"}, true, "", p1, p2, false, true, true},
      {"a primary owned",
       10,
       {"path_rogue"},
       false,
       "Entry path_rogue",
       p1,
       p2,
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one state, so each starts from no owned records and sets its own before
    // Build, whose load reads them.
    state_->OwnedUnlocks.clear();
    for (const auto& key : c.owned) Own(key);
    SetWalletE(c.e);
    Build();
    EXPECT_EQ(panel_->noPrimaryObject_->ActiveSelf(), c.noPrimary);
    EXPECT_EQ(Title(panel_->primaryTitleText_), c.primaryTitle);
    EXPECT_EQ(Title(panel_->slot1Title_), c.slot1);
    EXPECT_EQ(Title(panel_->slot2Title_), c.slot2);
    // The expected title also decides the objects: a placeholder means the empty object is shown
    // and the detail hidden, any other title the reverse. The unlisted art_spirit falls under the
    // first, although it still counts as owned.
    EXPECT_EQ(panel_->slot1Detail_->ActiveSelf(), c.slot1 != p1);
    EXPECT_EQ(panel_->slot1Empty_->ActiveSelf(), c.slot1 == p1);
    EXPECT_EQ(panel_->slot2Detail_->ActiveSelf(), c.slot2 != p2);
    EXPECT_EQ(panel_->slot1Marker_->ActiveSelf(), c.marker1);
    EXPECT_EQ(panel_->slot2Marker_->ActiveSelf(), c.marker2);
    // The owned popup's button is there exactly when something is owned.
    EXPECT_EQ(panel_->ownedPopupButton_->GetGameObject()->ActiveSelf(), c.ownedButton);
    for (std::size_t i = 0; i < 4; ++i) {
      // path_rogue is the third primary key.
      EXPECT_EQ(panel_->primarySlots_[i]->ActiveSelf(), !c.noPrimary && i == 2) << i;
    }
    // Removed at once rather than at the frame's end, so two panels never run side by side.
    Engine::Object::DestroyImmediate(root_);
  }
}

// Traces wallet value D through one disable: 7 plus 5 shows 12, the 1 added while inactive is not
// shown, and enabling again reads 13.
TEST_F(UnlockOverviewPanelTest, WalletDIsFollowedWhileActiveAndThePopupsOpen) {
  state_->Profile->WalletD = 7;
  Own("path_mage", {{"path_mage_a", 0}});
  Build();
  EXPECT_EQ(Title(panel_->walletText_), "7");
  state_->AddWalletValueD(5);
  EXPECT_EQ(Title(panel_->walletText_), "12");
  root_->SetActive(false);
  state_->AddWalletValueD(1);
  EXPECT_EQ(Title(panel_->walletText_), "12") << "not followed while inactive";
  root_->SetActive(true);
  Settle();
  EXPECT_EQ(Title(panel_->walletText_), "13");
  // One request from Build's activation and one from the second.
  EXPECT_EQ(Sent("GET", kList), 2u) << "every enable reloads";

  panel_->OpenListPopup();
  auto list = registry_->GetByName<HubListPopup>(PopupNames::kHubListPopup);
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->IsShown());
  EXPECT_EQ(list->ShowCount(), 1);

  // Slot 1 opens at wallet value E 50, so this lets it show the art added below.
  SetWalletE(60);
  panel_->OpenOwnedPopup();
  EXPECT_TRUE(panel_->ownedPopup_->IsShown());
  Own("art_flame");  // what the popup's own action added
  // The panel is not enabled again here, so the title checks that the completion makes it read the
  // owned records afresh.
  panel_->ownedPopup_->Complete();
  EXPECT_EQ(Title(panel_->slot1Title_), "Entry art_flame") << "the completion refreshes";
}

// The first load succeeds and the second is refused, so what is still shown must come from the
// first.
TEST_F(UnlockOverviewPanelTest, AFailedLoadKeepsTheSlotsAndHidesTheOverlay) {
  Own("art_flame");
  SetWalletE(60);
  Build();
  ASSERT_EQ(Title(panel_->slot1Title_), "Entry art_flame");
  // Replaces the constructor's answer for the requests that follow; switching the root off and on
  // sends the next one.
  session_.Route("GET", kList, SessionAnswer::Error(400, "NOPE", "no list"));
  root_->SetActive(false);
  root_->SetActive(true);
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Title(panel_->slot1Title_), "Entry art_flame");
  // The four entries of the first answer remain; a failed load does not empty the list.
  EXPECT_EQ(panel_->Entries().size(), 4u);
}

}  // namespace
}  // namespace Tarv::UI
