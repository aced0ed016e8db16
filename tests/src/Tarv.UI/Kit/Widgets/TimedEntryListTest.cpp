/*
 * Checks how remaining seconds are turned into text, and how a list of timed rows fetches its
 * entries, matches them to rows by key and counts them down. The fixture replaces the list's
 * static fetch with one that counts its calls and leaves each task open, so a test decides when an
 * answer arrives and what it holds. A test opens the session mode, builds the list, steps the
 * world so that a refresh starts the fetch, then completes the task and steps again so that the
 * result reaches the rows. The fetch and the session mode are static state, which the fixture's
 * destructor puts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Widgets/CountdownText.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "Tarv.UI/Kit/Widgets/TimedEntryList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
namespace UI = Tarv::UI;
namespace Texts = UI::KitWidgetTexts;
using Records = UI::TimedEntryList::Records;

// ---- The countdown texts ----

TEST(CountdownTextTest, RemainingPicksSecondsMinutesRoundedUpOrHours) {
  // Minutes are rounded up, and the unit is chosen after rounding. 3540 seconds are exactly 59
  // minutes, but 3541 round up to 60 and so read as 1 hour 0. 3661 are one hour and 61 seconds,
  // which gives 1 and 2. Hours do not turn into days: 90061 gives 25 and 2. INT64_MAX leaves 1807
  // seconds after its whole hours, 30 minutes and 7 seconds, hence 31; adding 59 to the full value
  // before dividing would overflow.
  const struct {
    std::int64_t seconds;
    std::string text;
  } cases[] = {
      {0, Engine::Format(Texts::kTimedSecondsFormat, 0)},
      {59, Engine::Format(Texts::kTimedSecondsFormat, 59)},
      {60, Engine::Format(Texts::kTimedMinutesFormat, 1)},
      {61, Engine::Format(Texts::kTimedMinutesFormat, 2)},
      {3540, Engine::Format(Texts::kTimedMinutesFormat, 59)},
      {3541, Engine::Format(Texts::kTimedHoursFormat, 1, 0)},
      {3599, Engine::Format(Texts::kTimedHoursFormat, 1, 0)},
      {3661, Engine::Format(Texts::kTimedHoursFormat, 1, 2)},
      {90061, Engine::Format(Texts::kTimedHoursFormat, 25, 2)},
      // The top of the range rounds up without overflowing.
      {INT64_MAX, Engine::Format(Texts::kTimedHoursFormat, INT64_MAX / 3600, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(UI::CountdownText::Remaining(c.seconds), c.text);
    // The list has its own entry point for this text, and both have to agree for every case.
    EXPECT_EQ(UI::TimedEntryList::FormatRemaining(c.seconds), c.text);
  }
}

TEST(CountdownTextTest, PartsAreSignedComponentsAndTheViewUsesThem) {
  // The parts are days, hours and minutes, each cut towards zero and each with its own sign. -90
  // minutes are -1 hour and -30 minutes. 93784 seconds are 1 day, 2 hours, 3 minutes and 4
  // seconds, and the 4 are dropped. 59 seconds give three zeros, whereas Remaining would show them
  // as seconds.
  const struct {
    Engine::TimeSpan span;
    std::array<std::string, 3> parts;
  } cases[] = {
      {Engine::TimeSpan::FromMinutes(-90), {"0", "-1", "-30"}},
      {Engine::TimeSpan::FromSeconds(93784), {"1", "2", "3"}},
      {Engine::TimeSpan::FromSeconds(59), {"0", "0", "0"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UI::CountdownText::Parts(c.span), c.parts);
    EXPECT_EQ(UI::CountdownView::Parts(c.span), c.parts);
  }
  // 100 - 30.5 is 69.5, and the half second is dropped. The second case shows that the result is
  // not held at zero, so a caller must expect negative numbers.
  EXPECT_EQ(UI::CountdownText::SecondsLeft(100, 30.5), 69);
  EXPECT_EQ(UI::CountdownText::SecondsLeft(1, 2.0), -1);
}

// ---- The list ----

std::shared_ptr<Tarv::Dto::WidgetDataRecord497> Record(std::string key, std::int32_t level,
                                                       std::string start, std::string end,
                                                       std::int64_t remaining) {
  // The values go in unchecked, so a test can pass text that is no date, an end before its start
  // or a negative remaining time.
  auto record = std::make_shared<Tarv::Dto::WidgetDataRecord497>();
  record->key = std::move(key);
  record->level = level;
  record->start = std::move(start);
  record->end = std::move(end);
  record->remainingSeconds = remaining;
  return record;
}

// These two are 86400 seconds apart, so a few minutes remaining are only a tiny part of the bar.
constexpr const char* kDayStart = "2026-01-01T00:00:00Z";
constexpr const char* kDayEnd = "2026-01-02T00:00:00Z";

class TimedEntryListTest : public testing::Test {
 protected:
  TimedEntryListTest() {
    // Fetch() gives access to the static function itself, so this assignment holds for every list
    // until ResetStatics. The function captures the fixture and must not outlive it.
    UI::TimedEntryList::Fetch() = [this] {
      ++fetches_;
      // One completion source per call, in call order: answers_[0] belongs to the first fetch and
      // answers_.back() to the latest. Nothing completes by itself.
      answers_.emplace_back();
      return answers_.back().GetTask();
    };
    // Sprites 0 to 2 are the level sprites of the first row, and sprite 3 is the icon a row has
    // before an entry changes it.
    for (int i = 0; i < 4; ++i) {
      textures_.push_back(Engine::Texture2D::Create(2, 2));
      sprites_.push_back(Engine::Sprite::Create(textures_.back(), Engine::Rect(0, 0, 2, 2)));
    }
    placeholder_ = Ref<Engine::Sprite>(sprites_[3]);
  }
  ~TimedEntryListTest() override {
    // The installed function holds a pointer to this fixture; left in place, a fetch by a later
    // list would call into a destroyed object. The session mode is closed too, so that the next
    // test starts outside the active context.
    UI::TimedEntryList::ResetStatics();
    Tarv::Managers::ScreenStateStore::SessionMode = 0;
  }

  Ref<Engine::Text> AddText(const Ref<GameObject>& parent) {
    Ref<GameObject> object = world_.CreateObject("Text");
    object->AddComponent<Engine::RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<Engine::Text>();
  }
  // Three rows (the first with three level sprites, the others with none).
  void MakeList(int rowCount = 3) {
    listObject_ = world_.CreateObject("TimedList");
    // The list stays inactive until its rows are assigned, so that its enable finds them.
    listObject_->SetActive(false);
    list_ = listObject_->AddComponent<UI::TimedEntryList>();
    std::vector<Ref<UI::TimedEntryRow>> rows;
    for (int i = 0; i < rowCount; ++i) {
      Ref<GameObject> object = world_.CreateObject("Row");
      object->AddComponent<Engine::RectTransform>();
      // Rows start hidden, so a row that is shown later was shown by the list.
      object->SetActive(false);
      Ref<UI::TimedEntryRow> row = object->AddComponent<UI::TimedEntryRow>();
      Ref<Engine::Image> icon = object->AddComponent<Engine::Image>();
      icon->SetSprite(placeholder_);
      *row->FindField<Ref<Engine::Image>>("icon") = icon;
      // Only the first row can change its icon by level; the others have no sprites to choose
      // from.
      if (i == 0) {
        *row->FindField<std::vector<Ref<Engine::Sprite>>>("levelSprites") = {
            Ref<Engine::Sprite>(sprites_[0]), Ref<Engine::Sprite>(sprites_[1]),
            Ref<Engine::Sprite>(sprites_[2])};
      }
      Ref<GameObject> bar = world_.CreateObject("Bar");
      *row->FindField<Ref<Engine::RectTransform>>("bar") =
          bar->AddComponent<Engine::RectTransform>();
      *row->FindField<Ref<Engine::Text>>("labelText") = AddText(object);
      *row->FindField<Ref<Engine::Text>>("timeText") = AddText(object);
      rows.push_back(row);
    }
    *list_->FindField<std::vector<Ref<UI::TimedEntryRow>>>("rows") = rows;
    rows_ = rows;
    listObject_->SetActive(true);
  }
  // This reads the row's own switch, so it tells what was decided for that row whatever the state
  // of its parents.
  bool Shown(int i) const { return rows_[i]->GetGameObject()->ActiveSelf(); }
  std::string TimeText(int i) const {
    return (*rows_[i]->FindField<Ref<Engine::Text>>("timeText"))->GetText();
  }
  std::string Label(int i) const {
    return (*rows_[i]->FindField<Ref<Engine::Text>>("labelText"))->GetText();
  }
  // The bar's fill is the x of its right anchor: 0.5 is half full and 1 is full.
  float Bar(int i) const {
    return (*rows_[i]->FindField<Ref<Engine::RectTransform>>("bar"))->AnchorMax().x;
  }
  Ref<Engine::Sprite> Icon(int i) const {
    return (*rows_[i]->FindField<Ref<Engine::Image>>("icon"))->Sprite();
  }
  // Completes the latest fetch, so one must have been started before. The step of zero seconds
  // lets the waiting list take the result without using up any of the remaining time.
  void Answer(Records records) {
    answers_.back().TrySetResult(std::move(records));
    world_.Step(0.0);
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  Ref<Engine::Sprite> placeholder_;
  std::vector<Engine::TaskCompletionSource<Records>> answers_;
  int fetches_ = 0;
  Ref<GameObject> listObject_;
  Ref<UI::TimedEntryList> list_;
  std::vector<Ref<UI::TimedEntryRow>> rows_;
};

TEST_F(TimedEntryListTest, OutsideTheActiveContextNothingIsFetchedOrShown) {
  MakeList();
  // Three refresh intervals pass with the session mode at 0, so the list has had its chances to
  // fetch and did not.
  world_.StepFrames(3, 1.0);
  EXPECT_EQ(fetches_, 0);
  EXPECT_FALSE(list_->FetchStarted());
  // The context opens: the next refresh (within a real second) starts the one fetch.
  Tarv::Managers::ScreenStateStore::SessionMode = 1;
  world_.Step(1.0);
  EXPECT_EQ(fetches_, 1);
  // The fetch is still unanswered here, and further refreshes must not start another one beside
  // it.
  world_.StepFrames(3, 1.0);
  EXPECT_EQ(fetches_, 1);
  EXPECT_TRUE(UI::TimedEntryList::IsActiveContext());
}

TEST_F(TimedEntryListTest, RowsCountDownInRealTimeAndDisappearWhenTheirTimeIsUp) {
  Tarv::Managers::ScreenStateStore::SessionMode = 1;
  MakeList();
  world_.Step(0.0);
  ASSERT_EQ(fetches_, 1);
  // 62 seconds round up to 2 minutes in the text. As part of the day they are about 0.0007, so the
  // bar is held at its minimum width and does not vanish.
  Answer(std::vector{Record(std::string(Texts::kTimedEntryKeys[1]), 2, kDayStart, kDayEnd, 62)});
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(Label(1), Engine::Format(Texts::kTimedEntryLabelFormat, Texts::kTimedEntryNames[1], 2));
  EXPECT_EQ(TimeText(1), Engine::Format(Texts::kTimedMinutesFormat, 2));
  // One second of a day-long limit is far below the narrowest bar.
  EXPECT_FLOAT_EQ(Bar(1), UI::TimedEntryRow::kMinimumFraction);
  // Paused game time does not stop the count: it runs on real time.
  Engine::Time::SetTimeScale(0.0f);
  // 62 - 3 leaves 59 seconds, the first value shown in seconds and not in minutes.
  world_.StepFrames(3, 1.0);
  EXPECT_EQ(TimeText(1), Engine::Format(Texts::kTimedSecondsFormat, 59));
  // Together with the three steps before, 62 seconds have passed. Nothing is left, and the row
  // hides.
  world_.StepFrames(59, 1.0);
  EXPECT_FALSE(Shown(1));
  // The time scale is shared by everything that runs on game time, so it is put back before the
  // test ends.
  Engine::Time::SetTimeScale(1.0f);
  // A row whose time is up does not cause a new fetch.
  EXPECT_EQ(fetches_, 1);
}

TEST_F(TimedEntryListTest, EntriesFillTheirRowsByKeyAndLevel) {
  Tarv::Managers::ScreenStateStore::SessionMode = 1;
  MakeList();
  world_.Step(0.0);
  const std::string key0(Texts::kTimedEntryKeys[0]);
  const std::string key2(Texts::kTimedEntryKeys[2]);
  // For key0, 1800 seconds of a one-hour span fill half the bar and read as 30 minutes, and the
  // second entry of the level table picks the second sprite. The unknown key has no row and is
  // passed over. For key2 the label shows level 9, from the later record, and not 7.
  Answer(std::vector{
      Record(key0, Texts::kTimedEntryLevels[1], "2026-01-01T00:00:00Z", "2026-01-01T01:00:00Z",
             1800),
      Record("unknown", 1, kDayStart, kDayEnd, 500),
      // The same key again: the later one fills the row.
      Record(key2, 7, kDayStart, kDayEnd, 300),
      Record(key2, 9, kDayStart, kDayStart, 400),  // start equals end: a full bar
      // An end before its start is no longer span either: shown, with a full bar.
      Record(std::string(Texts::kTimedEntryKeys[1]), 4, kDayEnd, kDayStart, 90),
  });
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(Icon(0), Ref<Engine::Sprite>(sprites_[1]));
  EXPECT_FLOAT_EQ(Bar(0), 0.5f);
  EXPECT_EQ(TimeText(0), Engine::Format(Texts::kTimedMinutesFormat, 30));
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(Label(1), Engine::Format(Texts::kTimedEntryLabelFormat, Texts::kTimedEntryNames[1], 4));
  // 90 seconds round up to 2 minutes; the reversed dates affect the bar but not the text, which
  // comes from the remaining seconds.
  EXPECT_EQ(TimeText(1), Engine::Format(Texts::kTimedMinutesFormat, 2));
  EXPECT_FLOAT_EQ(Bar(1), 1.0f);
  // Unknown keys, repeated keys and spans of zero or less are all accepted silently. Only times
  // that cannot be read lead to warnings, as the next test shows.
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(Label(2), Engine::Format(Texts::kTimedEntryLabelFormat, Texts::kTimedEntryNames[2], 9));
  EXPECT_FLOAT_EQ(Bar(2), 1.0f);
  EXPECT_EQ(Icon(2), placeholder_);  // a level not in the table keeps the icon
}

TEST_F(TimedEntryListTest, BadTimesAndFailedFetchesWarnAndShowNothing) {
  Tarv::Managers::ScreenStateStore::SessionMode = 1;
  MakeList(2);  // an entry for the third key has no row
  world_.Step(0.0);
  const std::string key0(Texts::kTimedEntryKeys[0]);
  const std::string key1(Texts::kTimedEntryKeys[1]);
  // Of these four records only the first two warn: one has a start that is no date, the other an
  // empty end. The record without a row and the one whose time is already over are left out
  // silently.
  Answer(std::vector{
      Record(key0, 1, "not a date", kDayEnd, 100),
      Record(key0, 1, kDayStart, "", 100),
      Record(std::string(Texts::kTimedEntryKeys[2]), 1, kDayStart, kDayEnd, 100),
      Record(key1, 1, kDayStart, kDayEnd, -5),  // in the past
  });
  // Another refresh runs before the count is checked, so the two warnings also show that a bad
  // record is not reported again each second.
  world_.Step(1.0);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 2u);

  // A re-enable fetches again; a failure is one warning and the rows stay hidden.
  listObject_->SetActive(false);
  listObject_->SetActive(true);
  world_.Step(0.0);
  ASSERT_EQ(fetches_, 2);
  // The task ends with an exception in place of a result. The list has to catch it, and the
  // failure count of zero at the end confirms that it did not escape into the world's update.
  answers_.back().TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  world_.StepFrames(2, 1.0);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kTimedFetchFailed));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "offline"));
  // The first answer had already been stored, so an empty optional here means that enabling again
  // discarded it and the failure put nothing in its place.
  EXPECT_FALSE(list_->Entries().has_value());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(TimedEntryListTest, AnAnswerForAnEarlierEnableIsDropped) {
  Tarv::Managers::ScreenStateStore::SessionMode = 1;
  MakeList();
  world_.Step(0.0);
  listObject_->SetActive(false);
  listObject_->SetActive(true);
  world_.Step(0.0);
  ASSERT_EQ(fetches_, 2);
  // The first enable's fetch is answered only after the second has started its own. Its record is
  // a good one that would show row 0, so a hidden row proves that the answer was dropped and not
  // merely unusable.
  answers_[0].TrySetResult(
      std::vector{Record(std::string(Texts::kTimedEntryKeys[0]), 1, kDayStart, kDayEnd, 600)});
  world_.Step(1.0);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(list_->Entries().has_value());
  // An empty answer is still an answer: Entries then holds an empty list, which differs from
  // holding no value while the fetch is open or after it failed. It also shows that dropping the
  // old answer did not stop the current one from being taken.
  answers_[1].TrySetResult(Records(std::vector<std::shared_ptr<Tarv::Dto::WidgetDataRecord497>>{}));
  world_.Step(0.0);
  EXPECT_TRUE(list_->Entries().has_value());
}

}  // namespace
