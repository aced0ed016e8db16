#include "Tarv.Core/Content/ContentKeySet.h"

#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Core {

void ContentKeySet::Add(std::string_view key) {
  if (Engine::Utf8::IsNullOrWhiteSpace(key)) {
    throw Engine::ArgumentError(std::string(ContentTexts::kKeySetEmptyKey) + " (parameter " +
                                std::string(ContentTexts::kKeySetParameter) + ")");
  }
  if (!set_.insert(std::string(key)).second) return;
  keys_.emplace_back(key);
}

Engine::Task<bool> ContentKeySet::PrepareAsync(Engine::CancellationToken cancellation,
                                               std::string label) const {
  return ContentPreparer::PrepareAsync(keys_, std::move(cancellation), std::move(label), true);
}

}  // namespace Tarv::Core
