/*
 * Opens two popups by fixed registry names through one shared template, whose type argument names
 * the component the lookup has to return.
 */
#include "Tarv.UI/Character/Sheet/SheetPopupOpeners.h"

#include <string_view>

#include "Tarv.UI/Character/Profile/NameColourScreen.h"
#include "Tarv.UI/Character/Profile/TitleSelectionScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens::SheetPopupOpeners {

namespace {

// The registry logs a name it has no entry for; nothing opens then.
template <class T>
void OpenNamed(std::string_view name) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  // Looked up at each call, so no reference to a popup is kept between openings.
  if (Engine::Ref<T> popup = registry->GetByName<T>(name)) popup->Open();
}

}  // namespace

void OpenNameColourList() { OpenNamed<NameColourScreen>(PopupNames::kNameColourScreen); }

void OpenTitleList() { OpenNamed<TitleSelectionScreen>(PopupNames::kTitleSelectionScreen); }

}  // namespace Tarv::UI::DataScreens::SheetPopupOpeners
