#include "Tarv.Models/Records/ConversionRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Models/Records/AmountSetEntry.h"
#include "Tarv.Models/Records/CodeListEntry.h"
#include "Tarv.Models/Records/CollectionPanel.h"
#include "Tarv.Models/Records/CounterEntry.h"
#include "Tarv.Models/Records/DatedStatus.h"
#include "Tarv.Models/Records/EndpointRecord.h"
#include "Tarv.Models/Records/KindList.h"
#include "Tarv.Models/Records/LinkRef.h"
#include "Tarv.Models/Records/NamedPairs.h"
#include "Tarv.Models/Records/OfferEntry.h"
#include "Tarv.Models/Records/PeriodEntry.h"
#include "Tarv.Models/Records/ProgressEntry.h"
#include "Tarv.Models/Records/ScheduleEntry.h"
#include "Tarv.Models/Records/SlotEntry.h"
#include "Tarv.Models/Records/StageEvent.h"
#include "Tarv.Models/Records/TextLookupTable.h"
#include "Tarv.Models/Records/ToggleEntry.h"
#include "engine/records/Record.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Models {
namespace {

using Texts = std::vector<std::optional<std::string>>;

TEST(PairTexts, KeyColonValueGivesOnePairAndPartsAfterTheSecondAreIgnored) {
  auto pairs = ConversionRules::ParsePairs(Texts{"a:5", "b:-12:7", ":0", "c: 3 "});
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[0], (std::pair<std::string, std::int32_t>{"a", 5}));
  EXPECT_EQ(pairs[1], (std::pair<std::string, std::int32_t>{"b", -12}));
  EXPECT_EQ(pairs[2], (std::pair<std::string, std::int32_t>{"", 0}));
  EXPECT_EQ(pairs[3], (std::pair<std::string, std::int32_t>{"c", 3}));
  EXPECT_TRUE(ConversionRules::ParsePairs(Texts{}).empty());
}

TEST(PairTexts, EachMalformedTextRaisesItsOwnErrorKind) {
  EXPECT_THROW(ConversionRules::ParsePairs(std::nullopt), Engine::ArgumentNullError);
  EXPECT_THROW(ConversionRules::ParsePairs(Texts{"a:1", std::nullopt}), Engine::NullReferenceError);
  EXPECT_THROW(ConversionRules::ParsePairs(Texts{"a"}), Engine::IndexOutOfRangeError);
  EXPECT_THROW(ConversionRules::ParsePairs(Texts{"a:"}), Engine::FormatError);
  EXPECT_THROW(ConversionRules::ParsePairs(Texts{"a:1.5"}), Engine::FormatError);
  // A locale's thousands separator is not a number in the invariant culture.
  EXPECT_THROW(ConversionRules::ParsePairs(Texts{"a:1,000"}), Engine::FormatError);
  EXPECT_THROW(ConversionRules::ParsePairs(Texts{"a:2147483648"}), Engine::ArgumentOutOfRangeError);
}

TEST(PairTexts, AmountKeysBecomeLabelsAndAKeyOutsideTheTableFailsTheWholeConversion) {
  Dto::AmountSetRecord record;
  record.name = "set";
  record.first = 1;
  record.second = 2;
  record.pairs = Texts{"atk:5", "crit:9"};
  AmountSetEntry entry(record);
  ASSERT_EQ(entry.amounts.size(), 2u);
  EXPECT_EQ(entry.amounts[0].label, "Attack");
  EXPECT_EQ(entry.amounts[0].amount, 5);
  EXPECT_EQ(entry.amounts[1].label, "Critical");
  EXPECT_EQ(entry.name, "set");
  EXPECT_EQ(entry.second, 2);
  record.pairs = Texts{"atk:5", "luck:1"};
  EXPECT_THROW(AmountSetEntry{record}, Engine::KeyNotFoundError);
}

TEST(LookupTables, HoldTheirFixedKeysOnly) {
  EXPECT_EQ(AmountLabelTable::Table().Count(), 5u);
  EXPECT_EQ(PairLabelTable::Table().Count(), 3u);
  EXPECT_EQ(ValueSetTable::Table().Count(), 3u);
  EXPECT_EQ(PairLabelTable::Table().Get("hard"), "hard");
  EXPECT_THROW(PairLabelTable::Table().Get("Hard"), Engine::KeyNotFoundError);
  EXPECT_TRUE(ValueSetTable::Table().Contains("gold"));
}

TEST(NameSuffix, SuffixKindsAppendTheChosenSuffixToBothNamesAndToTheTransferRecord) {
  Dto::NamedPairsRecord record;
  record.name = "Orb";
  record.kind = "event";
  record.altName = "Sphere";
  record.pairs = Texts{"x:1"};
  NamedPairs first(record, false);
  EXPECT_EQ(first.name, "Orb (Event)");
  EXPECT_EQ(first.altName, "Sphere (Event)");
  EXPECT_EQ(record.name, "Orb (Event)");
  ASSERT_EQ(first.pairs.size(), 1u);
  EXPECT_EQ(first.pairs[0].key, "x");
  // Converting the same record again suffixes it again.
  NamedPairs second(record, true);
  EXPECT_EQ(second.name, "Orb (Event) (Limited)");

  Dto::NamedPairsRecord plain;
  plain.name = "Orb";
  plain.kind = "Event";  // differs in case: not a suffix kind
  plain.pairs = Texts{};
  NamedPairs unchanged(plain, true);
  EXPECT_EQ(unchanged.name, "Orb");
  EXPECT_FALSE(unchanged.altName.has_value());

  Dto::NamedPairsRecord noAlt;
  noAlt.name = "Orb";
  noAlt.kind = "limited";
  noAlt.pairs = Texts{};
  EXPECT_FALSE(NamedPairs(noAlt, true).altName.has_value());
  noAlt.pairs.reset();
  EXPECT_THROW(NamedPairs(noAlt, true), Engine::ArgumentNullError);
}

TEST(NameSuffix, LabeledPairsLabelTheirKeysThroughThePairTable) {
  Dto::LabeledPairsRecord record;
  record.name = "Run";
  record.kind = "limited";
  record.pairs = Texts{"easy:3", "hard:10"};
  LabeledPairs pairs(record, false);
  EXPECT_EQ(pairs.name, "Run (Event)");
  ASSERT_EQ(pairs.pairs.size(), 2u);
  EXPECT_EQ(pairs.pairs[1].label, "hard");
  EXPECT_EQ(pairs.pairs[1].amount, 10);
  record.pairs = Texts{"medium:1"};
  EXPECT_THROW(LabeledPairs(record, false), Engine::KeyNotFoundError);
}

class DateTexts : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Clock::SetTimeZone("Europe/Berlin"); }
};

TEST_F(DateTexts, AreIso8601OrInvariantAndNeverTheLocalesForm) {
  Engine::DateTime utc = ConversionRules::ParseDate("2024-05-01T10:00:00Z");
  EXPECT_EQ(utc.Kind(), Engine::DateTimeKind::Local);
  EXPECT_EQ(utc.Hour(), 12);
  Engine::DateTime plain = ConversionRules::ParseDate("2024-05-01T10:00:00.5");
  EXPECT_EQ(plain.Kind(), Engine::DateTimeKind::Unspecified);
  EXPECT_EQ(plain.Millisecond(), 500);
  EXPECT_EQ(ConversionRules::ParseDate("05/01/2024 10:00:00").Month(), 5);
  EXPECT_THROW(ConversionRules::ParseDate(std::nullopt), Engine::ArgumentNullError);
  EXPECT_THROW(ConversionRules::ParseDate("01.05.2024"), Engine::FormatError);
  EXPECT_THROW(ConversionRules::ParseDate(""), Engine::FormatError);
}

TEST_F(DateTexts, ScheduleEntryHasNoTimeWithoutADateAndLocalTimeWithOne) {
  Dto::ScheduleRecord record;
  record.number3 = 3;
  EXPECT_FALSE(ScheduleEntry(record).Time().has_value());
  record.date = "";
  EXPECT_FALSE(ScheduleEntry(record).Time().has_value());
  record.date = "2024-01-15T08:30:00Z";
  ScheduleEntry entry(record);
  ASSERT_TRUE(entry.Time().has_value());
  EXPECT_EQ(entry.Time()->Kind(), Engine::DateTimeKind::Local);
  EXPECT_EQ(entry.Time()->Hour(), 9);
  EXPECT_EQ(entry.numbers[2], 3);
  // A text without a zone is taken as UTC by the conversion to local time.
  record.date = "2024-01-15T08:30:00";
  EXPECT_EQ(ScheduleEntry(record).Time()->Hour(), 9);
}

TEST_F(DateTexts, PeriodsNeedBothDatesAndADatedStatusDefaultsAMissingEnd) {
  Dto::PeriodRecord period;
  period.start = "2024-01-01T00:00:00";
  EXPECT_THROW(PeriodEntry{period}, Engine::ArgumentNullError);
  period.end = "2024-02-01";
  EXPECT_EQ(PeriodEntry(period).end.Month(), 2);
  period.end = "soon";
  EXPECT_THROW(PeriodEntry{period}, Engine::FormatError);

  Dto::DatedStatusRecord status;
  status.start = "2024-03-01T12:00:00";
  status.flag = true;
  DatedStatus dated(status);
  EXPECT_EQ(dated.start.Day(), 1);
  EXPECT_EQ(dated.end, Engine::DateTime());
  EXPECT_TRUE(dated.flag);
  status.end = "2024-03-02T12:00:00";
  EXPECT_EQ(DatedStatus(status).end.Day(), 2);
}

TEST_F(DateTexts, StageEventsKeepGroupsInOrderAndNoRecordGivesAnEmptyEvent) {
  StageEvent empty(nullptr);
  EXPECT_TRUE(empty.stages.empty());
  EXPECT_FALSE(empty.title.has_value());

  Dto::StageEventRecord record;
  record.title = "t";
  record.number = 4;
  record.date = "2024-06-01T00:00:00";
  record.flagB = true;
  Dto::StageRecord withItems;
  withItems.first = 1;
  withItems.flag = true;
  withItems.items = std::vector<Dto::StageItemRecord>{{"gem", 2, "n"}};
  Dto::StageRecord withoutItems;
  withoutItems.second = 7;
  record.stages = std::vector<Dto::StageRecord>{withItems, withoutItems};
  StageEvent event(&record);
  ASSERT_EQ(event.stages.size(), 2u);
  EXPECT_TRUE(event.stages[0].Flag());
  ASSERT_EQ(event.stages[0].items.size(), 1u);
  EXPECT_EQ(event.stages[0].items[0].name, "gem");
  EXPECT_TRUE(event.stages[1].items.empty());
  EXPECT_EQ(event.stages[1].second, 7);
  EXPECT_TRUE(event.FlagB());
  EXPECT_FALSE(event.FlagA());
  record.stages.reset();
  EXPECT_TRUE(StageEvent(&record).stages.empty());
  record.date.reset();
  EXPECT_THROW(StageEvent{&record}, Engine::ArgumentNullError);
}

TEST(ModelConversions, CollectionEntriesCopyTheirPartsAndTellAPendingGrant) {
  Dto::CollectionEntryRecord bare;
  bare.id = 9;
  bare.open = true;
  CollectionEntry entry(bare);
  EXPECT_EQ(entry.progress, 0);
  EXPECT_EQ(entry.progressTarget, 0);
  EXPECT_FALSE(entry.IsGrantPending());

  Dto::CollectionEntryRecord full = bare;
  full.grant = Dto::EntryGrantRecord{"g1", 2, "coin", 50};
  full.progress = Dto::EntryProgressRecord{3, 10};
  full.tag = Dto::EntryTagRecord{"t", 1};
  CollectionEntry pending(full);
  EXPECT_TRUE(pending.IsGrantPending());
  EXPECT_EQ(pending.progress, 3);
  EXPECT_EQ(pending.progressTarget, 10);
  ASSERT_TRUE(pending.grant.has_value());
  EXPECT_TRUE(pending.grant->IsGrantKindA());
  EXPECT_FALSE(pending.grant->IsGrantKindB());
  EXPECT_EQ(EntryGrant(*pending.grant).amount, 50);
  full.done = true;
  EXPECT_FALSE(CollectionEntry(full).IsGrantPending());

  Dto::CollectionPanelRecord panel;
  EXPECT_TRUE(CollectionPanel(panel).entries.empty());
  panel.entries = std::vector<Dto::CollectionEntryRecord>{bare, full};
  EXPECT_EQ(CollectionPanel(panel).entries.size(), 2u);
}

TEST(ModelConversions, ATransferRecordReadFromJsonConvertsWithItsParts) {
  auto record = Engine::FromJson<Dto::CollectionPanelRecord>(
      R"({"entries":[{"id":1,"open":true,"grant":{"grantId":"g","grantNumber":1,"kind":"gem","amount":5},"done":false}]})");
  CollectionPanel panel(record);
  ASSERT_EQ(panel.entries.size(), 1u);
  EXPECT_TRUE(panel.entries[0].IsGrantPending());
  EXPECT_TRUE(panel.entries[0].grant->IsGrantKindB());
  EXPECT_FALSE(panel.entries[0].tag.has_value());
}

// The collection shop's catalogue: the same entries under the answer's own member name, the
// tag naming the item and the grant the offer.
TEST(ModelConversions, TheCollectionShopCatalogueConvertsAsThePanel) {
  EXPECT_TRUE(CollectionPanel(Dto::CollectionPanelRecord370{}).entries.empty());
  auto record = Engine::FromJson<Dto::CollectionPanelRecord370>(
      R"({"entries370":[{"id":4,"open":true,"tag":{"tagValue":"oak","number":0},"grant":{"grantId":"oak","grantNumber":1,"kind":"coin","amount":120},"progress":{"done":3,"target":5},"done":false}]})");
  CollectionPanel catalogue(record);
  ASSERT_EQ(catalogue.entries.size(), 1u);
  const CollectionEntry& entry = catalogue.entries[0];
  EXPECT_TRUE(entry.IsGrantPending());
  EXPECT_EQ(entry.tag->tagValue, "oak");
  EXPECT_TRUE(entry.grant->IsGrantKindA());
  EXPECT_EQ(entry.grant->amount, 120);
  EXPECT_EQ(entry.progress, 3);
  EXPECT_EQ(entry.progressTarget, 5);
}

TEST(ModelConversions, ProjectionsFlagsAndNestedCopies) {
  Dto::ToggleRecord toggle{"a", "b", 3, true, false, 12};
  ToggleEntry entry(toggle);
  EXPECT_FALSE(entry.flagA);
  EXPECT_TRUE(entry.FlagB());
  EXPECT_EQ(entry.id, 12);
  EXPECT_EQ(entry.number, 3);

  Dto::ProgressRecord progress;
  progress.total = 5'000'000'000;
  EXPECT_TRUE(ProgressEntry(progress).points.empty());
  EXPECT_EQ(ProgressEntry(progress).Limit(), std::optional<std::int32_t>(0));
  progress.points = std::vector<Dto::ProgressPointRecord>{{7, "ignored", 2}};
  ProgressEntry withPoints(progress);
  ASSERT_EQ(withPoints.points.size(), 1u);
  EXPECT_EQ(withPoints.points[0].at, 7);
  EXPECT_EQ(withPoints.points[0].amount, 2);
  EXPECT_EQ(withPoints.total, 5'000'000'000);

  Dto::SlotRecord slot{99, "r", 1, 2, 3, 4, 5, Dto::SlotExtraRecord{"x", true}};
  SlotEntry slotEntry(slot);
  EXPECT_EQ(slotEntry.slot, 5);
  EXPECT_EQ(slotEntry.a, 1);
  EXPECT_EQ(slotEntry.b, 2);
  EXPECT_EQ(slotEntry.c, 4);
  EXPECT_EQ(slotEntry.key, 99);
  ASSERT_TRUE(slotEntry.extra.has_value());
  EXPECT_TRUE(slotEntry.extra->flag);

  Dto::OfferRecord offer;
  EXPECT_FALSE(OfferEntry(offer).cost.has_value());
  offer.cost = Dto::OfferCostRecord{"c", 2, "d", true};
  EXPECT_EQ(OfferEntry(offer).cost->costB, "d");

  Dto::PlayerStatRecord stat{1, 2, true, false, 3, 4, true, Dto::LinkRecord{"f", "s", 6}};
  PlayerStatEntry statEntry(stat);
  EXPECT_EQ(statEntry.c, 3);
  EXPECT_EQ(statEntry.d, 4);
  EXPECT_TRUE(statEntry.flagC);
  EXPECT_EQ(statEntry.link->number, 6);
  EXPECT_FALSE(FlagLink(Dto::FlagLinkRecord{true, std::nullopt}).link.has_value());
  EXPECT_EQ(ResultLinkRef(Dto::LinkRecord{"a", "b", 1}).second, "b");

  Dto::KindListRecord list{"n", "bundle", std::nullopt};
  EXPECT_THROW(KindList{list}, Engine::ArgumentNullError);
  list.items = std::vector<Dto::IdCountRecord>{{"i", 4}};
  KindList kinds(list);
  EXPECT_TRUE(kinds.IsKindC());
  EXPECT_FALSE(kinds.IsKindD());
  EXPECT_EQ(kinds.DisplayKindText(), "Bundle");
  EXPECT_EQ(kinds.items[0].count, 4);

  EXPECT_EQ(PlayerCounterEntry(Dto::CounterRecord{1, "r", 9}).limit, 9);
  EXPECT_TRUE(
      EndpointRecord(Dto::EndpointResultRecord{1, "r", false, false, true, false, 2, "b", "c"})
          .flagC);
}

TEST(ModelConversions, CodeListKindTestIsExactAndFalseWithoutAKind) {
  CodeListEntry entry;
  EXPECT_FALSE(entry.IsKindE());
  entry.kind = "Video";
  EXPECT_FALSE(entry.IsKindE());
  entry.kind = "video";
  EXPECT_TRUE(entry.IsKindE());
}

}  // namespace
}  // namespace Tarv::Models
