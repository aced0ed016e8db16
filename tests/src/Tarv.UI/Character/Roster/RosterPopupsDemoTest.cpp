// The rename and skill learn popups as the roster screen opens them, against the demo account:
// the name rules in UTF-16 units, a rename paid with tickets (the cell, the store and a re-read
// agree), too few tickets opening the link popup with nothing sent, status A's lower price, and
// a skill learned with the balance or with wallet B and only the materials it needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Character/Roster/RosterRenamePopup.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "Tarv.UI/Character/Roster/SkillLearnPopup.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "tests/src/Tarv.UI/Character/Roster/RosterDemoFixture.h"
#include "engine/scene/Application.h"
#include "engine/scene/UrlOpener.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Paths = Http::EndpointPaths;

class RosterPopupsDemoTest : public Testing::RosterDemoFixture {
 protected:
  Engine::Ref<RosterRenamePopup> Rename() {
    return registry_->GetByName<RosterRenamePopup>(PopupNames::kRosterRenamePopup);
  }
  Engine::Ref<SkillLearnPopup> Learn() {
    return registry_->GetByName<SkillLearnPopup>(PopupNames::kSkillLearnPopup);
  }
  std::int64_t Tickets() const { return state_->Inventory->GetAmount(std::string(Keys::kRenameItemId)); }
  std::int64_t Material(std::size_t n) const {
    return state_->Inventory->GetAmount(std::string(Keys::kSkillMaterialIds[n - 1]));
  }
  bool LinkPopupOpen() {
    Engine::Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }
  // Opens the rename popup from the detail view and types the name.
  void TypeName(const std::string& name) {
    ASSERT_TRUE(world_.Click(Path("Detail/Buttons/Rename")));
    ASSERT_TRUE(Rename() && Rename()->GetGameObject()->ActiveSelf());
    Rename()->NameInput()->SetText(name);
  }
  std::string ReReadName(const std::string& key) {
    auto answer = Await(Http::BattleFlowApi::Get1097());
    if (!answer || !answer->States) return "?";
    for (const auto& state : *answer->States) {
      if (state->Id == key) return state->Variant.value_or("");
    }
    return "?";
  }
};

TEST(RosterRenameNameTest, LengthsCountUtf16UnitsAndSpacesCount) {
  using Check = RosterRenamePopup::NameCheck;
  const struct {
    std::string name;
    Check expected;
  } cases[] = {
      {"", Check::Empty},
      {std::string(20, 'a'), Check::Ok},
      {std::string(21, 'a'), Check::TooLong},
      {"   ", Check::Ok},
      // Ten characters outside the basic plane are twenty units; eleven are too many.
      {[] { std::string s; for (int i = 0; i < 10; ++i) s += "\xF0\x9F\x90\x89"; return s; }(), Check::Ok},
      {[] { std::string s; for (int i = 0; i < 11; ++i) s += "\xF0\x9F\x90\x89"; return s; }(), Check::TooLong},
      // Nineteen two-byte letters are nineteen units, not thirty-eight.
      {[] { std::string s; for (int i = 0; i < 19; ++i) s += "\xC3\xA9"; return s; }(), Check::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(RosterRenamePopup::CheckName(c.name), c.expected) << c.name;
}

TEST_F(RosterPopupsDemoTest, ARenamePaysFiveTicketsAndTheNewNameShowsEverywhere) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  TypeName("  Blaze ");
  EXPECT_EQ(Rename()->AmountText()->GetText(), "6");
  EXPECT_TRUE(Rename()->ConfirmButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Rename()->ConfirmButtonA()->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(world_.Click("RosterRenamePopup(Clone)/Window/Panel/ConfirmButton"));
  Quiet();

  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1101), 1u);
  EXPECT_EQ(Tickets(), 1);
  // Sent and kept as typed: the spaces stay.
  EXPECT_EQ(screen->Cells()[0]->NameText()->GetText(), "  Blaze ");
  EXPECT_EQ(screen->Detail()->NameText()->GetText(), "  Blaze ");
  EXPECT_EQ(RosterStore::Instance()->Find("ember")->Name, "  Blaze ");
  EXPECT_EQ(AlertMessage(), RosterTexts::kRenamed);
  EXPECT_FALSE(Rename()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ReReadName("ember"), "  Blaze ");
}

TEST_F(RosterPopupsDemoTest, RefusedNamesAndTooFewTicketsSendNothing) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  const struct {
    std::string name;
    std::int64_t spend;  // tickets taken before the popup opens
    std::string_view alert;
    bool link;
  } cases[] = {
      {"", 0, RosterTexts::kRenameEmpty, false},
      {std::string(21, 'x'), 0, RosterTexts::kRenameTooLong, false},
      {"Ash", 2, "", true},  // 4 tickets without status A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state_->Inventory->AddStackable(std::string(Keys::kRenameItemId), -c.spend);
    TypeName(c.name);
    Rename()->Confirm();
    Quiet();
    EXPECT_EQ(AlertMessage(), c.alert);
    EXPECT_EQ(LinkPopupOpen(), c.link);
    EXPECT_TRUE(Rename()->GetGameObject()->ActiveSelf());
    CloseAlert();
    Rename()->Window()->Hide();
  }
  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1101), 0u);
  EXPECT_EQ(Tickets(), 4);
}

// Without status A the link leads to where tickets are earned: the links panel's first page.
// With external links not allowed the button is hidden and a click opens nothing.
TEST_F(RosterPopupsDemoTest, TheTicketLinkOpensTheLinksPanelsFirstPageWhileLinksAreAllowed) {
  auto urls = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(urls);
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  const struct {
    bool allowed;
    std::vector<std::string> opened;
  } cases[] = {
      {true, {std::string(UiKitTexts::kLinkAddresses[0])}},
      {false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowed);
    Config::ConfigValues::SetExternalLinksAllowedForTesting(c.allowed);
    const std::size_t before = urls->Opened().size();
    TypeName("Ash");
    EXPECT_EQ(Rename()->LinkButton()->GetGameObject()->ActiveSelf(), c.allowed);
    Rename()->OpenLink();
    const std::vector<std::string> all = urls->Opened();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.opened);
    Rename()->Window()->Hide();
    Quiet();
  }
  Config::ConfigValues::SetExternalLinksAllowedForTesting(true);
}

TEST_F(RosterPopupsDemoTest, WithStatusAThreeTicketsAreEnoughAndNoneAreLeft) {
  Enter();
  account_->Status = std::string(Config::ProtocolTexts::kAccountStatusA);
  state_->Inventory->AddStackable(std::string(Keys::kRenameItemId), -3);
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  TypeName("Cinder");
  EXPECT_TRUE(Rename()->ConfirmButtonA()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Rename()->ConfirmButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Rename()->LinkButton()->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(world_.Click("RosterRenamePopup(Clone)/Window/Panel/ConfirmButtonA"));
  Quiet();
  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1101), 1u);
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(screen->Detail()->NameText()->GetText(), "Cinder");
}

TEST_F(RosterPopupsDemoTest, ASkillLearnedWithTheBalanceChargesOnlyTheBalance) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  // Grove (level 20, two skills) has its third skill open to learn.
  ASSERT_TRUE(world_.Click(Path("List/Cells/Cell3")));
  ASSERT_TRUE(screen->Detail()->SkillCells()[2]->Selectable());
  ASSERT_TRUE(world_.Click(Path("Detail/Skills/Skill3")));
  Engine::Ref<SkillLearnPopup> popup = Learn();
  ASSERT_TRUE(popup && popup->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup->SkillKey(), Data::TextUtil::PrefixedNumber(3));
  EXPECT_EQ(popup->BalancePriceText()->GetText(), "90");
  EXPECT_EQ(popup->WalletPriceText()->GetText(), "800");
  const std::int64_t balance = account_->Balance;
  const std::int64_t wallet = state_->WalletValueB();
  ASSERT_TRUE(world_.Click("SkillLearnPopup(Clone)/Panel/LearnWithBalanceButton"));
  ConfirmDialog();

  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1102), 1u);
  EXPECT_EQ(account_->Balance, balance - 90);
  EXPECT_EQ(state_->WalletValueB(), wallet);
  EXPECT_EQ(Material(1), 6);
  EXPECT_TRUE(RosterStore::Instance()->Find("grove")->HasSkill(Data::TextUtil::PrefixedNumber(3)));
  EXPECT_FALSE(screen->Detail()->SkillCells()[2]->Selectable());
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_EQ(account_->Balance, demo_->Balance());
}

TEST_F(RosterPopupsDemoTest, TheWalletWayTakesWalletBAndOnlyTheMaterialsNeeded) {
  Enter();
  Engine::Ref<RosterScreen> screen = Open();
  ASSERT_TRUE(screen);
  // Ember (level 12) can learn its second skill: 400 coins and 3 of the second material,
  // none of the first.
  ASSERT_TRUE(world_.Click(Path("Detail/Skills/Skill2")));
  Engine::Ref<SkillLearnPopup> popup = Learn();
  ASSERT_TRUE(popup && popup->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return popup->MaterialsTask().IsCompleted(); }, 10));
  EXPECT_EQ(popup->MaterialCells()[0]->AmountLabel()->GetText(), "0");
  EXPECT_EQ(popup->MaterialCells()[1]->AmountLabel()->GetText(), "3");
  EXPECT_TRUE(popup->LearnButton()->IsInteractable());
  const std::int64_t wallet = state_->WalletValueB();
  const std::int64_t balance = account_->Balance;
  ASSERT_TRUE(world_.Click("SkillLearnPopup(Clone)/Panel/LearnButton"));
  ConfirmDialog();

  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1102), 1u);
  EXPECT_EQ(state_->WalletValueB(), wallet - 400);
  EXPECT_EQ(Material(1), 6);
  EXPECT_EQ(Material(2), 1);
  EXPECT_EQ(account_->Balance, balance);
  EXPECT_TRUE(RosterStore::Instance()->Find("ember")->HasSkill(Data::TextUtil::PrefixedNumber(2)));

  // Grove's third skill takes 800 coins (600 left) and 2 of the second material (1 left): the
  // wallet way is not offered and a click sends nothing.
  CloseAlert();
  ASSERT_TRUE(world_.Click(Path("List/Cells/Cell3")));
  ASSERT_TRUE(world_.Click(Path("Detail/Skills/Skill3")));
  ASSERT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(popup->LearnButton()->IsInteractable());
  popup->OnLearnClicked();
  Quiet();
  EXPECT_EQ(Sent("POST", Paths::kBattleFlow1102), 1u);
}

}  // namespace
}  // namespace Tarv::UI
