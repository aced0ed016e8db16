/*
 * Sets up the section's menu bar and routes its buttons to scenes and popups. Init stores the
 * section key and hands the detail panel its action and prefix; the bar then listens on the event
 * bus between OnEnable and OnDisable, and a message opens the notice popup. Popups opened by
 * button are looked up in the popup registry by name, while the notice popup may also be wired on
 * the component. SectionListSetup works apart from the bar: at Start it passes the same section
 * key to two other components.
 */
#include "Tarv.UI/Shop/KindShop/SectionMenuBar.h"

#include <string_view>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Shop/KindShop/ActionPopupD.h"
#include "Tarv.UI/Shop/KindShop/PlayerDataPopups.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

using NoticeHandler = Core::TypeEventBus::Handler<SectionNoticeArrived>;

template <class Popup>
Engine::Ref<Popup> SectionPopup(std::string_view name) {
  // The registry itself can be absent. That case is logged here with the popup's name and gives an
  // empty reference, so callers must test the result before opening it.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  // A registry without the entry logs that itself.
  if (registry) return registry->GetByName<Popup>(name);
  Engine::Debug::LogError(std::string(KindShopTexts::kNoSectionPopupLog) + std::string(name));
  return {};
}

}  // namespace

void SectionMenuBar::Init() {
  MenuButtonBar::Init();
  // SectionKey() returns an empty string until this has run. EntryKey is copied from the same
  // field, so the two agree.
  sectionKey_ = std::string(KindShopTexts::kSectionKey);
  EntryKey = sectionKey_;
  SetSubPanelData([] { Core::ScreenNavigator::OpenPanelDetailScene(); });
  SetPrefix(std::string(KindShopTexts::kSectionPrefix));
}

void SectionMenuBar::OnEnable() {
  Core::TypeEventBus::Subscribe<SectionNoticeArrived>(
      NoticeHandler::Bind(this, &SectionMenuBar::OnBusMessage));
}

void SectionMenuBar::OnDisable() {
  // The handler is bound afresh instead of being stored, so it must name the same object and
  // method as the one in OnEnable for the two to match.
  Core::TypeEventBus::Unsubscribe<SectionNoticeArrived>(
      NoticeHandler::Bind(this, &SectionMenuBar::OnBusMessage));
}

Engine::Ref<ActionPopupD> SectionMenuBar::NoticePopup() const {
  // A popup wired on the component wins. Otherwise the registry is asked on every message and
  // nothing is cached.
  if (busPopup_) return busPopup_;
  return SectionPopup<ActionPopupD>(PopupNames::kActionPopupD);
}

void SectionMenuBar::OnBusMessage(const SectionNoticeArrived&) {
  if (Engine::Ref<ActionPopupD> popup = NoticePopup()) popup->OpenAsync().Forget();
}

void SectionMenuBar::OpenPopupA() {
  if (auto popup = SectionPopup<PlayerDataPopupA>(PopupNames::kPlayerDataPopupA)) {
    popup->OpenAsync().Forget();
  }
}

void SectionMenuBar::OpenPopupB() {
  if (auto popup = SectionPopup<PlayerDataPopupB>(PopupNames::kPlayerDataPopupB)) {
    popup->OpenAsync().Forget();
  }
}

// The six content scenes are the shops and the goal board beside the kind shop; the first is
// the detail panel's action too.
void SectionMenuBar::OpenContentScene1() { Core::ScreenNavigator::OpenPanelDetailScene(); }
void SectionMenuBar::OpenContentScene2() { Core::ScreenNavigator::OpenPoolDetailScene(); }
void SectionMenuBar::OpenContentScene3() { Core::ScreenNavigator::OpenPoolValueScene(); }
void SectionMenuBar::OpenContentScene4() { Core::ScreenNavigator::OpenListActionScene(); }
void SectionMenuBar::OpenContentScene5() { Core::ScreenNavigator::OpenPanelRecordScene(); }
void SectionMenuBar::OpenContentScene6() { Core::ScreenNavigator::OpenReturnScene(); }

// ---- SectionListSetup

void SectionListSetup::Apply() {
  // A missing or unfit target is a configuration error of the scene.
  auto missing = [this](std::string_view which) {
    std::string line(KindShopTexts::kSectionTargetLog);
    // The log text must contain {0}: without it find returns npos and replace throws
    // std::out_of_range.
    line.replace(line.find("{0}"), 3, which);
    Engine::Debug::LogError(line, this);
  };
  // The fields hold plain behaviours, so the target interface is found by a cast at run time. A
  // null pointer and a component without the interface both fail it and end in the same log line;
  // the second target is still tried after the first fails.
  if (auto* first = dynamic_cast<SectionListTargetA*>(firstTarget_.Get())) {
    first->SetSectionList(std::string(KindShopTexts::kSectionKey),
                          std::string(KindShopTexts::kSectionSecondKey),
                          KindShopTexts::kSectionListCount);
  } else {
    missing("first");
  }
  if (auto* second = dynamic_cast<SectionListTargetB*>(secondTarget_.Get())) {
    second->SetSectionKey(std::string(KindShopTexts::kSectionKey));
  } else {
    missing("second");
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SectionMenuBar)
ENGINE_DEFINE_FIELDS(Tarv::UI::SectionListSetup)
