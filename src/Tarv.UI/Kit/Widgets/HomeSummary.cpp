#include "Tarv.UI/Kit/Widgets/HomeSummary.h"

#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Widgets/WidgetTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

std::string HomeSummary::AccountName() {
  if (const auto account = Managers::AccountManager::TryGetInstance();
      account && !account->LoginName.empty()) {
    return account->LoginName;
  }
  if (!Managers::SessionValues::LoginName().empty()) return Managers::SessionValues::LoginName();
  return std::string(WidgetTexts::kUnnamedAccount);
}

void HomeSummary::Start() {
  const auto account = Managers::AccountManager::TryGetInstance();
  if (!account) {
    Engine::Debug::LogError(std::string(WidgetTexts::kNoAccountManager), this);
    return;
  }
  const std::string name = AccountName();
  if (nameText_) nameText_->SetText(name);
  Engine::Debug::Log(Engine::Format(WidgetTexts::kHubOpenLog, name, account->Balance), this);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::HomeSummary)
