// The part change popup from its own document against the demo account: the price and the
// buttons by status, picking and unpicking the profile's parts (duplicates chosen once), the
// checks before anything is sent, the typed confirmation, the change itself (the profile's new
// parts, the tickets spent, the close half a second of unscaled time later, the backend agrees)
// and a refused or failed change.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/Character/Profile/HubMailTexts.h"
#include "Tarv.UI/Character/Profile/PartChangePopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Character/Profile/HubChoiceDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace PartTexts = HubMailTexts;
using ChoiceFault = TestSupport::DemoAccountSettings::HubChoiceFault;

constexpr const char* kPartPanel = "PartChangePopup(Clone)/Window/Panel/";

class PartChangePopupTest : public Testing::HubChoiceDemoFixture {
 protected:
  void Open(TestSupport::DemoAccountSettings settings = {}) {
    Enter(std::move(settings));
    state_->SetSelectedParts(std::string(Keys::kVariant1), std::string(Keys::kVariant2),
                             std::string(Keys::kVariant3));
    popup_ = Named<PartChangePopup>(PopupNames::kPartChangePopup);
    ASSERT_TRUE(popup_);
    popup_->Show();
    AwaitPopIn();
  }
  std::int64_t Tickets() const { return state_->Inventory->GetAmount(std::string(Keys::kPartChangeItemId)); }
  void Toggle(int i) { ASSERT_TRUE(world_.Click(std::string(kPartPanel) + "Part" + std::to_string(i + 1))); }
  // The pictures the shown slots carry.
  std::vector<Engine::Sprite*> ShownSlots() const {
    std::vector<Engine::Sprite*> shown;
    for (const auto& slot : popup_->Slots()) {
      if (slot->GetGameObject()->ActiveSelf()) shown.push_back(slot->GetComponent<Engine::Image>()->Sprite().Get());
    }
    return shown;
  }
  bool LinkPopupShown() {
    Engine::Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveInHierarchy();
  }

  Engine::Ref<PartChangePopup> popup_;
};

// The price and which buttons show, by status: without status A the pay and link buttons and 5,
// with it the status pay button and 1.
TEST_F(PartChangePopupTest, ThePriceAndTheButtonsFollowTheStatus) {
  Open();
  struct Case {
    bool statusA;
    std::int64_t price;
  };
  for (const Case c : {Case{false, 5}, Case{true, 1}}) {
    SCOPED_TRACE(c.statusA);
    account_->Status = c.statusA ? std::string(Config::ProtocolTexts::kAccountStatusA) : std::string("active");
    popup_->Show();
    EXPECT_EQ(PartChangePopup::Price(c.statusA), c.price);
    EXPECT_EQ(popup_->PayButton()->GetGameObject()->ActiveSelf(), !c.statusA);
    EXPECT_EQ(popup_->LinkButton()->GetGameObject()->ActiveSelf(), !c.statusA);
    EXPECT_EQ(popup_->StatusPayButton()->GetGameObject()->ActiveSelf(), c.statusA);
    EXPECT_EQ(popup_->CountLabel()->GetText(), "6");
  }
}

TEST_F(PartChangePopupTest, PicksAreKeptInOrderAndADuplicatePartIsChosenOnce) {
  Open();
  state_->SetSelectedParts(std::string(Keys::kVariant4), std::string(Keys::kVariant4), std::nullopt);
  popup_->Show();
  world_.StepFrames(2);
  // The unset third part shows no toggle.
  EXPECT_TRUE(popup_->Toggles()[0]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(popup_->Toggles()[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(popup_->Toggles()[2]->GetGameObject()->ActiveSelf());
  Toggle(0);
  Toggle(1);
  EXPECT_EQ(popup_->Chosen(), std::vector<std::string>{std::string(Keys::kVariant4)});
  EXPECT_EQ(ShownSlots().size(), 1u);
  // Unpicking either removes it, while the other toggle still looks selected.
  Toggle(0);
  EXPECT_TRUE(popup_->Chosen().empty());
  EXPECT_TRUE(popup_->Toggles()[1]->IsSelected());

  state_->SetSelectedParts(std::string(Keys::kVariant3), std::string(Keys::kVariant1), std::string(Keys::kVariant2));
  popup_->Show();
  world_.StepFrames(2);
  EXPECT_TRUE(popup_->Chosen().empty()) << "every showing starts from nothing chosen";
  EXPECT_FALSE(popup_->Toggles()[1]->IsSelected());
  Toggle(2);
  Toggle(0);
  EXPECT_EQ(popup_->Chosen(), (std::vector<std::string>{std::string(Keys::kVariant2), std::string(Keys::kVariant3)}));
  const auto& slots = popup_->Slots();
  EXPECT_EQ(ShownSlots(), (std::vector<Engine::Sprite*>{slots[0]->v2Sprite_.Get(), slots[1]->v3Sprite_.Get()}))
      << "the slots show the picks in order";
}

// Nothing chosen: the alert; too few tickets: the link popup; neither sends anything.
TEST_F(PartChangePopupTest, NothingIsSentWithoutAPickOrWithTooFewTickets) {
  Open();
  ASSERT_TRUE(world_.Click(std::string(kPartPanel) + "PayButton"));
  EXPECT_EQ(AlertMessage(), std::string(PartTexts::kPartChangeNoneMessage));
  CloseAlert();

  state_->Inventory->AddStackable(std::string(Keys::kPartChangeItemId), -2);  // 4 left
  Toggle(0);
  ASSERT_TRUE(world_.Click(std::string(kPartPanel) + "PayButton"));
  EXPECT_TRUE(LinkPopupShown());
  EXPECT_FALSE(popup_->Confirm()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Sent("POST", "overlay-view/357"), 0u);
}

TEST_F(PartChangePopupTest, ATypedConfirmationChangesThePartsAndSpendsTheTickets) {
  Open();
  Engine::Time::SetTimeScale(0.0f);  // the close runs on unscaled time
  bool done = false;
  popup_->done = [&done] { done = true; };
  Toggle(0);
  Toggle(2);
  ASSERT_TRUE(world_.Click(std::string(kPartPanel) + "PayButton"));
  ASSERT_TRUE(popup_->Confirm()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup_->Confirm()->Input()->Text(), "") << "the confirmation starts empty";
  const std::string field = "PartChangePopup(Clone)/TypedConfirmPopup/Window/Panel/Field";
  ASSERT_TRUE(world_.Type(field, "other"));
  EXPECT_FALSE(popup_->Confirm()->ConfirmButton()->GetGameObject()->ActiveSelf());
  popup_->Confirm()->Input()->SetText("");
  std::string lower(UiKitTexts::kConfirmKeyword);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ASSERT_TRUE(world_.Type(field, lower));
  ASSERT_TRUE(popup_->Confirm()->ConfirmButton()->GetGameObject()->ActiveSelf()) << "any letter case";
  ASSERT_TRUE(world_.Click("PartChangePopup(Clone)/TypedConfirmPopup/Window/Panel/ConfirmButton"));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return done; }, 20));

  auto sent = session_.Requests("POST", "overlay-view/357");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].Json.find(std::string(Keys::kVariant1) + "," + std::string(Keys::kVariant3)), std::string::npos);
  // v1 -> v4 and v3 -> v5: the next keys the profile did not hold.
  EXPECT_EQ(state_->Profile->SelectedA, std::string(Keys::kVariant4));
  EXPECT_EQ(state_->Profile->SelectedB, std::string(Keys::kVariant2));
  EXPECT_EQ(state_->Profile->SelectedC, std::string(Keys::kVariant5));
  EXPECT_EQ(Tickets(), 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf()) << "the close state plays first";
  ASSERT_TRUE(world_.RunForSettled(0.6));
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  Engine::Time::SetTimeScale(1.0f);

  std::shared_ptr<Dto::StateRecord> again = ReRead();
  ASSERT_TRUE(again && again->profile);
  EXPECT_EQ(again->profile->selectedA, std::string(Keys::kVariant4));
  EXPECT_EQ(again->profile->selectedC, std::string(Keys::kVariant5));
}

class PartChangeFailureTest : public PartChangePopupTest, public testing::WithParamInterface<ChoiceFault> {};

// A refused (400) and a failed (500) change: handled, nothing spent, the popup open with its pick.
TEST_P(PartChangeFailureTest, AFailedChangeSpendsNothingAndStaysOpen) {
  TestSupport::DemoAccountSettings settings;
  settings.HubChoiceFaults = GetParam();
  Open(settings);
  Toggle(1);
  ASSERT_TRUE(world_.Click(std::string(kPartPanel) + "PayButton"));
  popup_->Confirm()->Input()->SetText(std::string(UiKitTexts::kConfirmKeyword));
  popup_->Confirm()->Confirm();
  Settle();
  EXPECT_EQ(Tickets(), 6);
  EXPECT_EQ(state_->Profile->SelectedB, std::string(Keys::kVariant2));
  EXPECT_EQ(popup_->Chosen(), std::vector<std::string>{std::string(Keys::kVariant2)});
  ASSERT_TRUE(world_.RunForSettled(0.6));
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
}
INSTANTIATE_TEST_SUITE_P(Faults, PartChangeFailureTest, testing::Values(ChoiceFault::Refused, ChoiceFault::ServerError));

}  // namespace
}  // namespace Tarv::UI
