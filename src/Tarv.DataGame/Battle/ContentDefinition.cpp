#include "Tarv.DataGame/Battle/ContentDefinition.h"

#include "Tarv.DataGame/ActionSets/ActionSetNumbers.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {

void ContentDefinition::BuildEntries() {
  if (!stats_) throw Engine::NullReferenceError("ContentDefinition.BuildEntries: no stats record");
  stats_->BaseValue = baseValue_;
  EntryList built;
  built.reserve(entryTemplates_.size());
  // Each unit gets its own entries: the cooldowns it keeps must not reach other units of
  // the same kind.
  for (const auto& entry : entryTemplates_) {
    built.push_back(entry ? std::make_shared<DefinitionEntry>(*entry) : nullptr);
  }
  entries_ = std::move(built);
}

std::int64_t ContentDefinition::ScaledBase(float multiplier) const {
  if (!stats_) throw Engine::NullReferenceError("ContentDefinition.ScaledBase: no stats record");
  return ActionSets::ScaleBase(static_cast<std::uint32_t>(stats_->BaseValue), multiplier);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ContentDefinition)
