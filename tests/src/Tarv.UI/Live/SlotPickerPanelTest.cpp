// The slot picker over the loopback backend with the demo account: loading the nine slots and
// the owned entries' pictures, the validation of answers (eight or ten slots, blank, repeated
// and not-owned ids), placing, replacing, swapping and clearing, the save that changes the next
// read and reaches the loadout, the local check that keeps an invalid choice from the backend,
// server failures, and the stale answers of older opens, other players and replaced sessions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Live/SlotPickerTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Live/SlotPickerFixture.h"

namespace Tarv::UI {
namespace {

namespace PickerTexts = SlotPickerTexts;
using Testing::Owned;
using TestSupport::SessionAnswer;

std::shared_ptr<Dto::OverlayDetailRecord553> SlotRecord(std::vector<std::optional<std::string>> owned,
                                                     std::vector<std::optional<std::string>> slots) {
  auto record = std::make_shared<Dto::OverlayDetailRecord553>();
  record->OwnedIds = std::move(owned);
  record->Slots = std::move(slots);
  return record;
}
std::vector<std::optional<std::string>> Nine() { return std::vector<std::optional<std::string>>(9); }

TEST(SlotPickerValidate, MalformedAnswersAreRefusedWithTheirOwnText) {
  auto withSlot = [](int at, std::optional<std::string> id) {
    auto slots = Nine();
    slots[at] = std::move(id);
    return slots;
  };
  auto twice = Nine();
  twice[1] = "a:1";
  twice[4] = "a:1";
  struct Case {
    std::string name;
    std::shared_ptr<Dto::OverlayDetailRecord553> record;
    std::string_view owned;  // the text with the owned checks; "" when it passes
    std::string_view plain;  // the text without them (a save's answer)
  };
  const std::vector<Case> cases = {
      {"valid", SlotRecord({"a:1", "a:2"}, withSlot(2, "a:2")), "", ""},
      {"no record", nullptr, PickerTexts::kInvalidNoRecord, PickerTexts::kInvalidNoRecord},
      {"no slots", SlotRecord({"a:1"}, {}), "", ""},
      {"blank slot", SlotRecord({"a:1"}, withSlot(0, " ")), PickerTexts::kInvalidSlotId, PickerTexts::kInvalidSlotId},
      {"slot twice", SlotRecord({"a:1"}, twice), PickerTexts::kInvalidSlotId, PickerTexts::kInvalidSlotId},
      {"not owned", SlotRecord({"a:1"}, withSlot(3, "a:9")), PickerTexts::kInvalidNotOwned, ""},
      {"owned twice", SlotRecord({"a:1", "a:1"}, Nine()), PickerTexts::kInvalidOwned, ""},
      {"blank owned", SlotRecord({"a:1", ""}, Nine()), PickerTexts::kInvalidOwned, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool requireOwned : {true, false}) {
      const std::string_view expected = requireOwned ? c.owned : c.plain;
      if (c.name == "no slots") {
        c.record->Slots.reset();
        EXPECT_THROW(SlotPickerPanel::Validate(c.record, requireOwned), Engine::InvalidOperationError);
        continue;
      }
      if (expected.empty()) {
        EXPECT_NO_THROW(SlotPickerPanel::Validate(c.record, requireOwned));
        continue;
      }
      try {
        SlotPickerPanel::Validate(c.record, requireOwned);
        ADD_FAILURE() << "accepted";
      } catch (const Engine::InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), expected);
      }
    }
  }
  // Eight and ten slots, the count in the text; a missing owned list only with the checks.
  for (const std::size_t count : {8u, 10u}) {
    auto record = SlotRecord({"a:1"}, std::vector<std::optional<std::string>>(count));
    try {
      SlotPickerPanel::Validate(record, false);
      ADD_FAILURE() << count;
    } catch (const Engine::InvalidOperationError& e) {
      EXPECT_NE(std::string(e.what()).find(std::to_string(count)), std::string::npos);
    }
  }
  auto noOwned = SlotRecord({}, Nine());
  noOwned->OwnedIds.reset();
  EXPECT_THROW(SlotPickerPanel::Validate(noOwned, true), Engine::InvalidOperationError);
  EXPECT_NO_THROW(SlotPickerPanel::Validate(noOwned, false));
}

class SlotPickerPanelTest : public Testing::SlotPickerFixture {};

TEST_F(SlotPickerPanelTest, OpeningLoadsTheChoiceAndThePicturesOfOwnedEntries) {
  ASSERT_TRUE(panel_);
  OpenAndSettle();
  EXPECT_EQ(Reads(), 1u);
  EXPECT_TRUE(panel_->Editable());
  EXPECT_FALSE(OverlayOpen());
  // Four of five owned ids have a picture; the stranger and the other group are not loaded.
  EXPECT_EQ(panel_->Entries().size(), 4u);
  EXPECT_EQ(Status(), PickerTexts::kStatusSomeMissing);
  EXPECT_EQ(loads_[kMarksGuid], 1);
  EXPECT_EQ(loads_[kOtherGuid], 0);
  EXPECT_EQ(view_->HeaderText()->GetText(), PickerTexts::kHeaderAllEmpty);
  EXPECT_FALSE(view_->HintText()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view_->ConfirmButton()->Interactable());
  EXPECT_EQ(view_->EntryContainer()->ChildCount(), 5);  // the template and four cells
}

TEST_F(SlotPickerPanelTest, PlacingReplacingSwappingAndClearingFollowTheChoice) {
  OpenAndSettle();
  const std::string e = Owned(0), f = Owned(1), g = Owned(2);
  // Slot 3 (index 2) gets F through slot-then-entry; its button shows the selection colour.
  panel_->OnSlotClicked(2);
  EXPECT_EQ(Status(), PickerTexts::kStatusSlotSelected);
  Engine::Ref<Engine::Image> slotImage = view_->SlotButtons()[2]->TargetGraphic().As<Engine::Image>();
  ASSERT_TRUE(slotImage);
  const Engine::Color selected = slotImage->Color();
  EXPECT_FLOAT_EQ(selected.r, 1.0f);
  EXPECT_FLOAT_EQ(selected.g, 0.78f);
  EXPECT_FLOAT_EQ(selected.b, 0.42f);
  EXPECT_FLOAT_EQ(selected.a, 1.0f);
  panel_->OnEntryClicked(f);
  EXPECT_EQ(panel_->Slots()[2], f);
  EXPECT_EQ(Status(), PickerTexts::kStatusPlaced);
  EXPECT_FLOAT_EQ(slotImage->Color().g, 1.0f);
  EXPECT_TRUE(view_->ConfirmButton()->Interactable());

  // Entry E (in no slot) onto slot 3 holding F: replaced.
  panel_->OnEntryClicked(e);
  EXPECT_EQ(Status(), PickerTexts::kStatusEntryPicked);
  panel_->OnSlotClicked(2);
  EXPECT_EQ(panel_->Slots()[2], e);
  EXPECT_EQ(Status(), PickerTexts::kStatusReplaced);

  // F into slot 5, then E (in slot 3) onto slot 5: the two swap.
  panel_->OnSlotClicked(4);
  panel_->OnEntryClicked(f);
  panel_->OnEntryClicked(e);
  EXPECT_EQ(Status(), PickerTexts::kStatusEntryPickedPlaced);
  panel_->OnSlotClicked(4);
  EXPECT_EQ(panel_->Slots()[4], e);
  EXPECT_EQ(panel_->Slots()[2], f);
  EXPECT_EQ(Status(), PickerTexts::kStatusSwapped);

  // An entry onto the slot it is in: the same-slot text, the selection cleared.
  panel_->OnSlotClicked(4);
  panel_->OnEntryClicked(e);
  EXPECT_EQ(Status(), PickerTexts::kStatusSameSlot);
  EXPECT_EQ(panel_->SelectedSlot(), -1);
  EXPECT_EQ(panel_->PickedEntry(), std::nullopt);

  // An id without a picture, or not owned, is not placed.
  panel_->OnSlotClicked(0);
  panel_->PlaceEntry(0, Owned(4));
  panel_->PlaceEntry(0, "live_marks:stranger");
  EXPECT_EQ(panel_->Slots()[0], std::nullopt);

  panel_->ClearSlot(4);
  EXPECT_EQ(panel_->Slots()[4], std::nullopt);
  EXPECT_EQ(Status(), PickerTexts::kStatusCleared);
  EXPECT_FALSE(view_->ClearButtons()[4]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(view_->ClearButtons()[2]->GetGameObject()->ActiveSelf());
  (void)g;
}

TEST_F(SlotPickerPanelTest, ASaveReachesTheBackendTheLoadoutAndTheNextRead) {
  state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
  OpenAndSettle();
  panel_->OnSlotClicked(0);
  panel_->OnEntryClicked(Owned(2));
  panel_->Save();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !panel_->Saving(); }, 20));
  EXPECT_EQ(Saves(), 1u);
  EXPECT_EQ(Status(), PickerTexts::kStatusSaved);
  EXPECT_FALSE(panel_->HasChanges());
  EXPECT_FALSE(OverlayOpen());
  ASSERT_EQ(state_->Loadout()->SlotIds().size(), 9u);
  EXPECT_EQ(state_->Loadout()->SlotIds()[0], Owned(2));
  // Nothing changed: a second save sends nothing.
  panel_->Save();
  world_.RunForSettled(0.2);
  EXPECT_EQ(Saves(), 1u);

  // The next open reads what was saved, its picture shown in slot 1.
  OpenAndSettle();
  EXPECT_EQ(panel_->Slots()[0], Owned(2));
  EXPECT_TRUE(view_->Icons()[0]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view_->MissingMarkers()[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view_->HeaderText()->GetText(), "");
}

TEST_F(SlotPickerPanelTest, AChoiceTheBackendWouldRefuseIsCheckedLocally) {
  OpenAndSettle();
  // A save whose answer names an id the player does not own (its answer skips that check):
  // the following edit cannot be saved.
  std::vector<std::string> slots(9, "null");
  slots[0] = "\"live_marks:stranger\"";
  slots[1] = "\"" + Owned(0) + "\"";
  std::string json = "[";
  for (std::size_t i = 0; i < slots.size(); ++i) json += (i ? "," : "") + slots[i];
  json += "]";
  session_.Route("PATCH", "overlay-detail/554",
                 SessionAnswer::Json(R"({"ownedIds553":null,"slots553":)" + json + "}"));
  panel_->OnSlotClicked(1);
  panel_->OnEntryClicked(Owned(0));
  panel_->Save();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !panel_->Saving(); }, 20));
  EXPECT_EQ(Status(), PickerTexts::kStatusSaved);
  EXPECT_EQ(panel_->Slots()[0], "live_marks:stranger");
  EXPECT_TRUE(view_->MissingMarkers()[0]->GetGameObject()->ActiveSelf());
  panel_->OnSlotClicked(2);
  panel_->OnEntryClicked(Owned(1));
  panel_->Save();
  world_.RunForSettled(0.2);
  EXPECT_EQ(Saves(), 1u);
  EXPECT_EQ(Status(), PickerTexts::kStatusInvalidChoice);
}

TEST_F(SlotPickerPanelTest, AnswersOfOtherLengthsAndNothingOwnedLeaveClearStates) {
  struct Case {
    std::string name;
    std::string json;
    bool editable;
    std::string_view status;
  };
  auto slots = [](int n) {
    std::string json = "[";
    for (int i = 0; i < n; ++i) json += (i ? ",null" : "null");
    return json + "]";
  };
  const std::vector<Case> cases = {
      {"eight", R"({"ownedIds553":[],"slots553":)" + slots(8) + "}", false, ""},
      {"ten", R"({"ownedIds553":[],"slots553":)" + slots(10) + "}", false, ""},
      {"no slots", R"({"ownedIds553":[]})", false, ""},
      {"nothing owned", R"({"ownedIds553":[],"slots553":)" + slots(9) + "}", true,
       PickerTexts::kStatusNothingOwned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", "overlay-detail/553", SessionAnswer::Json(c.json));
    OpenAndSettle();
    EXPECT_EQ(panel_->Editable(), c.editable);
    EXPECT_FALSE(OverlayOpen());
    if (c.editable) {
      EXPECT_EQ(Status(), c.status);
      EXPECT_EQ(view_->HintText()->GetText(), PickerTexts::kHintNothingOwned);
    } else {
      EXPECT_EQ(Status().rfind(std::string(PickerTexts::kLoadErrorPrefix) + std::string(PickerTexts::kErrorSeparator), 0), 0u)
          << Status();
      EXPECT_EQ(view_->HeaderText()->GetText(), PickerTexts::kHeaderNotLoaded);
    }
  }
  // No catalogue was asked for: nothing to show.
  EXPECT_EQ(loads_[std::string(PickerTexts::kCatalogueKey)], 0);
}

class SlotPickerFailingTest : public Testing::SlotPickerFixture {
 protected:
  SlotPickerFailingTest() : SlotPickerFixture(Failing()) {}
  static TestSupport::DemoAccountSettings Failing() {
    TestSupport::DemoAccountSettings settings;
    settings.LiveFaults = TestSupport::DemoAccountSettings::LiveFault::SlotsServerError;
    return settings;
  }
};

TEST_F(SlotPickerFailingTest, AServerFailureShowsItsCodeAndStatus) {
  OpenAndSettle();
  EXPECT_FALSE(panel_->Editable());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_NE(Status().find("500"), std::string::npos) << Status();
  EXPECT_NE(Status().find(std::string(TestSupport::DemoLive::kServerError)), std::string::npos);
  EXPECT_EQ(Status().rfind(std::string(PickerTexts::kLoadErrorPrefix), 0), 0u);
}

// Loads completed by hand after the picker moved on: nothing of an older generation, another
// player or a replaced session is applied, and the overlay belongs to the newest open.
TEST_F(SlotPickerPanelTest, StaleAnswersAreDropped) {
  holdGroups_ = true;
  // Reopen while pictures load: the first session is released and its group never added.
  panel_->Open();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return held_.size() == 1; }, 20));
  panel_->Open();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return held_.size() == 2; }, 20));
  ASSERT_EQ(sessions_.size(), 2u);
  EXPECT_TRUE(sessions_[0]->Disposed());
  held_[0].TrySetResult(true);
  world_.Step();
  EXPECT_TRUE(panel_->Entries().empty());
  EXPECT_TRUE(panel_->EntriesLoading());
  held_[1].TrySetResult(true);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !panel_->EntriesLoading(); }, 5));
  EXPECT_EQ(panel_->Entries().size(), 4u);
  EXPECT_FALSE(OverlayOpen());

  // Another player loaded before the answer: the answer is dropped, the overlay hidden by
  // the cancel that follows.
  holdGroups_ = false;
  panel_->Open();
  Managers::SessionValues::SetPlayerId("player-2");
  world_.RunForSettled(0.3);
  EXPECT_FALSE(panel_->Editable());
  EXPECT_TRUE(panel_->Loading());
  panel_->Cancel();
  EXPECT_FALSE(OverlayOpen());
  Managers::SessionValues::SetPlayerId("player-1");

  // Closed while the save is in flight: the loadout still takes the saved slots, the panel
  // does not take the answer.
  state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
  OpenAndSettle();
  panel_->OnSlotClicked(8);
  panel_->OnEntryClicked(Owned(3));
  panel_->Save();
  panel_->Cancel();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !panel_->Saving(); }, 20));
  EXPECT_EQ(Saves(), 1u);
  ASSERT_EQ(state_->Loadout()->SlotIds().size(), 9u);
  EXPECT_EQ(state_->Loadout()->SlotIds()[8], Owned(3));
  EXPECT_NE(Status(), PickerTexts::kStatusSaved);
  EXPECT_TRUE(panel_->HasChanges());

  // Destroyed during a load: the answer finds no panel and nothing fails.
  holdGroups_ = true;
  held_.clear();
  panel_->Open();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return held_.size() == 1; }, 20));
  Engine::Object::DestroyImmediate(object_);
  held_[0].TrySetResult(true);
  world_.RunForSettled(0.2);
  EXPECT_FALSE(panel_);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "SlotPicker"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace Tarv::UI
