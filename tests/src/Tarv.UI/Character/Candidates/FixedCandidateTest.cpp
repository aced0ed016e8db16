// The candidate hub's fixed page from its prefab document over the loopback backend: which
// candidates show and in what order (required level descending, ties in the fixed order, the
// last record of an id winning), the checks a click answers with alerts before any request,
// one purchase per confirmation, the debit and listed markers after a purchase, and a failed
// page load that is reported and still lowers the hub's cover.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Dto/Endpoints/ActionPanelRecord945.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest946.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "Tarv.UI/Character/Candidates/FixedCandidateTexts.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels {
namespace {

using TestSupport::SessionAnswer;
namespace Fixed = FixedCandidateTexts;

// Runs the hub's fixed page against packaged definitions and a routed price list, then clicks
// cells and checks alerts, purchases, balance and markers. A cell needs two parts: a definition
// from the content source and a record from the backend, joined by id. The fixture therefore fills
// the content first, starts the session, sets list, level and balance, and creates the hub last. A
// click that passes the checks opens a question in the shared dialog, and confirming it sends the
// purchase.
constexpr const char* kListPath = "action-panel/945";
constexpr const char* kBuyPath = "action-panel/946";

// One record of the price list, in the order in which ListOf passes the members on to the wire
// record.
struct FixedRow {
  std::int64_t id;
  std::int32_t required;
  std::int32_t price;
};

// Keeps the order and any repeated ids of the rows, which the page has to sort and reduce by
// itself.
SessionAnswer ListOf(const std::vector<FixedRow>& rows) {
  std::vector<Dto::ActionPanelRecord945> list;
  for (const FixedRow& row : rows) list.push_back({row.id, row.required, row.price});
  return SessionAnswer::Json(Engine::ToJson(list));
}

// Level 10 and balance 1000 are the starting values; tests change them in state_ and account_
// before a click or a load.
class FixedCandidateTest : public Testing::SessionScreenFixture {
 protected:
  FixedCandidateTest() {
    // Definitions for the first five fixed ids only, named after their id.
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("candidates");
    packager.AddFile("candidates", ContentFixtures::Image("icon.png", "Sprites/icon"));
    // The id is written into the JSON as a bare number and into the name with a "C" in front, so
    // 8101 becomes "C8101" and tests can tell the cells apart by name.
    for (int i = 0; i < 5; ++i) {
      const std::string id(Fixed::kIds[i]);
      packager.AddTextFile("candidates", id + ".asset.json",
                           R"({"type":"CandidateDefinition","fields":{"Id":)" + id +
                               R"(,"Name":"C)" + id + R"(","Tier":2,"Icon":{"guid":"@Sprites/icon"}}})",
                           "Candidates/" + id + ".def");
    }
    // Fills the source that was already handed to the content system, before the hub is created
    // and asks for definitions.
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    StartSession();
    state_->PickList = std::vector<std::int64_t>{};
    state_->SetWalletValueE(10);
    account_->SetBalance(1000);
    // 8105 has a definition and no record, 9999 a record and no definition; 8104 comes twice
    // and its last record counts.
    session_.Route("GET", kListPath,
                   ListOf({{8101, 5, 300}, {8102, 12, 900}, {8103, 12, 800}, {8104, 40, 1},
                           {9999, 20, 10}, {8104, 3, 150}}));
    session_.Route("POST", kBuyPath, SessionAnswer::Empty());
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Panels/Candidates/CandidateHubPanel");
    hub_ = Engine::Object::Instantiate(prefab)->GetComponent<CandidateHubPanel>();
    world_.Step();
    world_.ClearLog();
  }

  // Shows the page with its first load finished. A test that wants another price list has to route
  // it before this call.
  void OpenFixed() {
    hub_->Open();
    hub_->ShowFixedPage();
    Quiet();
    session_.ClearJournal();
  }
  void Quiet() {
    // A load that fails to lower the cover makes this wait run into its limit, so the helper also
    // checks that the cover goes down.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !hub_->LoadingCover()->ActiveSelf(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  // Skips hidden cells and gives an empty reference when no visible cell has the id; most callers
  // dereference it at once, so ask for ids that the page shows.
  Engine::Ref<FixedCandidateCell> CellOf(std::int64_t id) {
    for (const auto& cell : hub_->FixedPanel()->Cells()) {
      if (cell->GetGameObject()->ActiveSelf() && cell->Definition() && cell->Definition()->Id == id) {
        return cell;
      }
    }
    return {};
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() { return Dialog() && Dialog()->GetGameObject()->ActiveSelf(); }
  // The candidates bought so far, in request order; the request carries the id in its amount
  // field.
  std::vector<std::int64_t> Bought() {
    std::vector<std::int64_t> ids;
    for (const auto& request : session_.Requests("POST", kBuyPath)) {
      ids.push_back(Engine::FromJson<Dto::ActionPanelRequest946>(request.Json).amount);
    }
    return ids;
  }

  // Shared with the content system, which reads the definitions from it while the hub runs.
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<CandidateHubPanel> hub_;
};

TEST_F(FixedCandidateTest, ShowsCandidatesWithBothPartsByRequiredLevelDescending) {
  OpenFixed();
  std::vector<std::string> names;
  std::vector<std::int32_t> required;
  int hidden = 0;
  for (const auto& cell : hub_->FixedPanel()->Cells()) {
    if (!cell->GetGameObject()->ActiveSelf()) {
      ++hidden;
      continue;
    }
    names.push_back(cell->NameText()->GetText());
    required.push_back(cell->RequiredValue());
  }
  // The two 12s keep the fixed order; 8104's second record (3) replaced its first (40).
  EXPECT_EQ(required, (std::vector<std::int32_t>{12, 12, 5, 3}));
  EXPECT_EQ(names, (std::vector<std::string>{"C8102", "C8103", "C8101", "C8104"}));
  // Eight cells in the prefab, four of them in use: 8105 has no price record and 9999 no
  // definition, so neither gets a cell.
  EXPECT_EQ(hidden, 4);
  EXPECT_EQ(CellOf(8104)->Price(), 150);
}

TEST_F(FixedCandidateTest, ClickChecksAnswerWithAlertsBeforeAnyRequest) {
  struct Case {
    const char* name;
    std::int64_t level;
    std::int64_t balance;
    std::vector<std::int64_t> picked;
    std::int64_t id;
    std::string_view alert;  // empty: the purchase question opens instead
  };
  // Each refusal misses by the smallest step where there is one: level 11 against 12, balance 299
  // against 300. Equal values pass. The full list holds two other ids and the listed case just
  // 8101, so the two checks cannot be mistaken for each other.
  const std::vector<Case> cases = {
      {"level below the required one", 11, 1000, {}, 8102, Fixed::kRequiredMessage},
      {"level equal to the required one", 12, 1000, {}, 8102, ""},
      {"list full", 20, 1000, {1, 2}, 8101, CandidateTexts::kFullMessage},
      {"already listed", 20, 1000, {8101}, 8101, Fixed::kListedMessage},
      {"balance short of the price", 20, 299, {}, 8101, Fixed::kShortfallMessage},
      {"balance equal to the price", 20, 300, {}, 8101, ""},
  };
  OpenFixed();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_->SetWalletValueE(c.level);
    account_->SetBalance(c.balance);
    state_->PickList = c.picked;
    CellOf(c.id)->GetButton()->Press();
    world_.StepFrames(2);
    // With no alert expected the text has to be empty, which also catches an alert shown next to
    // the question.
    EXPECT_EQ(AlertMessage(), std::string(c.alert));
    EXPECT_EQ(DialogOpen(), c.alert.empty());
    CloseAlert();
    // An open question would carry over and count as opened by the next case.
    if (DialogOpen()) Dialog()->Close();
    world_.StepFrames(2);
    // The journal is not cleared inside the loop, so this covers the cases before as well.
    EXPECT_TRUE(Bought().empty());
  }
}

TEST_F(FixedCandidateTest, OneConfirmationBuysOnceAndDebitsThePrice) {
  OpenFixed();
  // A question closed unconfirmed, then another screen's question confirmed: no purchase.
  CellOf(8101)->GetButton()->Press();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Close();
  // The dialog is the same object for all askers; a purchase callback left behind by Close would
  // run on the confirmation below.
  Dialog()->ShowWithConfirm("Other", "Something else?", [] {});
  Dialog()->Confirm();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_TRUE(Bought().empty());

  // A purchase the backend refuses: reported, nothing listed, nothing paid; a later
  // confirmation elsewhere buys nothing either.
  session_.Route("POST", kBuyPath, SessionAnswer::Error(409, "E", "refused"));
  CellOf(8104)->GetButton()->Press();
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Bought(), std::vector<std::int64_t>{8104});
  // The price is taken after the backend accepts, so a 409 leaves balance and list alone.
  EXPECT_EQ(account_->Balance, 1000);
  EXPECT_TRUE(state_->PickList->empty());
  HideNotices();
  // The refused purchase was confirmed and not closed, so this checks that its callback is spent
  // as well: the count stays at the one request already made.
  Dialog()->ShowWithConfirm("Other", "Something else?", [] {});
  Dialog()->Confirm();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Bought().size(), 1u);

  session_.ClearJournal();
  session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  CellOf(8101)->GetButton()->Press();
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Bought(), std::vector<std::int64_t>{8101});
  // 1000 less the price of 300, worked out locally, since the answer has no body.
  EXPECT_EQ(account_->Balance, 700);
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{8101});
  // The cell is looked up again after the purchase; its markers have changed without another page
  // load being asked for by the test, while the cell of 8104 stays unlisted.
  const Engine::Ref<FixedCandidateCell> bought = CellOf(8101);
  EXPECT_FALSE(bought->AvailableMarker()->ActiveSelf());
  EXPECT_TRUE(bought->ListedMarkerA()->ActiveSelf());
  EXPECT_TRUE(bought->ListedMarkerB()->ActiveSelf());
  EXPECT_FALSE(CellOf(8104)->ListedMarkerA()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(FixedCandidateTest, ANegativePriceDebitsNothing) {
  session_.Route("GET", kListPath, ListOf({{8101, 5, -50}}));
  OpenFixed();
  CellOf(8101)->GetButton()->Press();
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Bought(), std::vector<std::int64_t>{8101});
  // Subtracting -50 would raise the balance to 1050. The purchase itself still goes through and
  // the candidate is listed.
  EXPECT_EQ(account_->Balance, 1000);
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{8101});
}

TEST_F(FixedCandidateTest, LockedCellShowsItsLockAndAFailedLoadIsReported) {
  // Level 5 lies below the 12 of candidate 8102 and equals the 5 of 8101, so one cell is locked
  // and the other available. It is set before the page opens because the markers are drawn with
  // the load.
  state_->SetWalletValueE(5);
  OpenFixed();
  const Engine::Ref<FixedCandidateCell> locked = CellOf(8102);
  EXPECT_TRUE(locked->LockedMarker()->ActiveSelf());
  EXPECT_FALSE(locked->AvailableMarker()->ActiveSelf());
  const Engine::Ref<FixedCandidateCell> equal = CellOf(8101);
  EXPECT_FALSE(equal->LockedMarker()->ActiveSelf());
  EXPECT_TRUE(equal->AvailableMarker()->ActiveSelf());

  session_.Route("GET", kListPath, SessionAnswer::Error(500, "E", "down"));
  const int notices = NoticeA();
  // Showing the page again loads it again, this time with the failing route.
  hub_->ShowFixedPage();
  Quiet();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(hub_->LoadingCover()->ActiveSelf());
  // The cells keep what the last good load drew.
  EXPECT_TRUE(CellOf(8102));
}

}  // namespace
}  // namespace Tarv::UI::Panels
