/*
 * Start selects the first page's tab and also calls Show itself, so that page appears even when
 * tabs_ is unset.
 */
#include "Tarv.UI/Hub/HubSections.h"

#include "Tarv.UI/Hub/HomeTexts.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void HubSections::Start() {
  if (pages_.empty() || !pages_.front()) return;
  const std::string first = pages_.front()->Name();
  if (tabs_) tabs_->SelectByKey(first);
  Show(first);
}

void HubSections::Show(const std::string& key) {
  bool found = false;
  for (const Engine::Ref<Engine::GameObject>& page : pages_) {
    if (page && page->Name() == key) found = true;
  }
  if (!found) {
    Engine::Debug::LogError(Engine::Format(HomeTexts::kUnknownSection, key), this);
    return;
  }
  // An unknown key has already returned, so this pass cannot hide every page. Two pages with the
  // same name would both be shown.
  for (const Engine::Ref<Engine::GameObject>& page : pages_) {
    if (page) page->SetActive(page->Name() == key);
  }
  shown_ = key;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::HubSections)
