// The conversion constructors of the model records and their kind tests.

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/ModelTexts.h"
#include "Tarv.Models/Records/AmountSetEntry.h"
#include "Tarv.Models/Records/CollectionPanel.h"
#include "Tarv.Models/Records/ConversionRules.h"
#include "Tarv.Models/Records/DatedStatus.h"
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
#include "engine/runtime/Errors.h"

namespace Tarv::Models {

namespace Protocol = Config::ProtocolTexts;

// ---- collection panel

EntryTag::EntryTag(const Dto::EntryTagRecord& record)
    : tagValue(record.tagValue), number(record.number) {}

EntryGrant::EntryGrant(const Dto::EntryGrantRecord& record)
    : grantId(record.grantId),
      grantNumber(record.grantNumber),
      kind(record.kind),
      amount(record.amount) {}

bool EntryGrant::IsGrantKindA() const { return kind == Protocol::kGrantKindA; }
bool EntryGrant::IsGrantKindB() const { return kind == Protocol::kGrantKindB; }

CollectionEntry::CollectionEntry(const Dto::CollectionEntryRecord& record)
    : id(record.id),
      isOpen(record.open),
      isDone(record.done),
      progress(record.progress ? record.progress->done : 0),
      progressTarget(record.progress ? record.progress->target : 0) {
  if (record.tag) tag.emplace(*record.tag);
  if (record.grant) grant.emplace(*record.grant);
}

CollectionPanel::CollectionPanel(const Dto::CollectionPanelRecord& record) {
  if (!record.entries) return;
  entries.reserve(record.entries->size());
  for (const Dto::CollectionEntryRecord& entry : *record.entries) entries.emplace_back(entry);
}

CollectionPanel::CollectionPanel(const Dto::CollectionPanelRecord370& record) {
  if (!record.entries) return;
  entries.reserve(record.entries->size());
  for (const Dto::CollectionEntryRecord& entry : *record.entries) entries.emplace_back(entry);
}

// ---- menu, account and feature panels

AmountSetEntry::AmountSetEntry(const Dto::AmountSetRecord& record)
    : name(record.name), first(record.first), second(record.second), extra(record.extra) {
  std::vector<LabeledAmount> converted;
  for (auto& [key, value] : ConversionRules::ParsePairs(record.pairs)) {
    converted.push_back({AmountLabelTable::Table().Get(key), value});
  }
  amounts = std::move(converted);
}

ScheduleEntry::ScheduleEntry(const Dto::ScheduleRecord& record)
    : name(record.name),
      detail(record.detail),
      numbers{record.number1, record.number2, record.number3, record.number4, record.number5} {
  if (record.date && !record.date->empty()) {
    time_ = ConversionRules::ParseDate(record.date).ToLocalTime();
  }
}

PeriodEntry::PeriodEntry(const Dto::PeriodRecord& record)
    : name(record.name),
      flag(record.flag),
      start(ConversionRules::ParseDate(record.start)),
      end(ConversionRules::ParseDate(record.end)),
      extra(record.extra) {}

StageEvent::StageEvent(const Dto::StageEventRecord* record) {
  if (record == nullptr) return;
  title = record->title;
  subtitle = record->subtitle;
  number = record->number;
  time = ConversionRules::ParseDate(record->date);
  flagA_ = record->flagA;
  flagB_ = record->flagB;
  if (!record->stages) return;
  for (const Dto::StageRecord& stage : *record->stages) {
    std::vector<StageItem> items;
    if (stage.items) {
      for (const Dto::StageItemRecord& item : *stage.items) {
        items.emplace_back(item.name, item.count, item.note);
      }
    }
    stages.emplace_back(stage.first, stage.second, std::move(items), stage.flag);
  }
}

KindList::KindList(const Dto::KindListRecord& record) : name(record.name), kind(record.kind) {
  if (!record.items) throw Engine::ArgumentNullError("kind list: the item list is absent");
  items.reserve(record.items->size());
  for (const Dto::IdCountRecord& item : *record.items) items.push_back({item.id, item.count});
}

bool KindList::IsKindC() const { return kind == Protocol::kListKindC; }
bool KindList::IsKindD() const { return kind == Protocol::kListKindD; }

std::string_view KindList::DisplayKindText() const {
  return kind == Protocol::kDisplayKind ? ModelTexts::kDisplayKindMatch
                                        : ModelTexts::kDisplayKindOther;
}

OfferEntry::OfferEntry(const Dto::OfferRecord& record)
    : valueA(record.valueA),
      valueB(record.valueB),
      valueC(record.valueC),
      flag(record.flag),
      refA(record.refA),
      refB(record.refB) {
  if (record.cost) cost.emplace(*record.cost);
}

// ---- player data screens

NamedPairs::NamedPairs(Dto::NamedPairsRecord& record, bool secondSuffix) {
  ConversionRules::ApplyNameSuffix(record.kind, secondSuffix, record.name, &record.altName);
  name = record.name;
  kind = record.kind;
  if (record.altName) altName = record.altName;
  std::vector<KeyValue> converted;
  for (auto& [key, value] : ConversionRules::ParsePairs(record.pairs)) {
    converted.push_back({std::move(key), value});
  }
  pairs = std::move(converted);
}

LabeledPairs::LabeledPairs(Dto::LabeledPairsRecord& record, bool secondSuffix) {
  ConversionRules::ApplyNameSuffix(record.kind, secondSuffix, record.name, nullptr);
  name = record.name;
  kind = record.kind;
  std::vector<TableAmount> converted;
  for (auto& [key, value] : ConversionRules::ParsePairs(record.pairs)) {
    converted.push_back({PairLabelTable::Table().Get(key), value});
  }
  pairs = std::move(converted);
}

PlayerStatEntry::PlayerStatEntry(const Dto::PlayerStatRecord& record)
    : a(record.a),
      b(record.b),
      flagA(record.flagA),
      flagB(record.flagB),
      c(record.c),
      flagC(record.flagC),
      d(record.d) {
  if (record.link) link.emplace(*record.link);
}

FlagLink::FlagLink(const Dto::FlagLinkRecord& record) : flag(record.flag) {
  if (record.link) link.emplace(*record.link);
}

DatedStatus::DatedStatus(const Dto::DatedStatusRecord& record)
    : refA(record.refA),
      refB(record.refB),
      flag(record.flag),
      start(ConversionRules::ParseDate(record.start)),
      extra(record.extra) {
  if (record.end) end = ConversionRules::ParseDate(record.end);
}

ProgressEntry::ProgressEntry(const Dto::ProgressRecord& record)
    : refA(record.refA),
      total(record.total),
      refB(record.refB),
      step(record.step),
      limit_(record.limit) {
  if (!record.points) return;
  points.reserve(record.points->size());
  for (const Dto::ProgressPointRecord& point : *record.points) points.emplace_back(point);
}

SlotEntry::SlotEntry(const Dto::SlotRecord& record)
    : slot(record.number5),
      key(record.key),
      a(record.number1),
      ref(record.ref),
      b(record.number2),
      c(record.number4) {
  if (record.extra) extra = SlotExtra{record.extra->extraValue, record.extra->flag};
}

}  // namespace Tarv::Models
