#include "Tarv.UI/Activities/MenuBars.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Actions/ScreenAction.h"
#include "Tarv.UI/Activities/ActivityTexts.h"
#include "Tarv.UI/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = ActivityTexts;

std::optional<std::string> Text(std::string_view text) { return std::string(text); }

constexpr std::size_t kThirdButton = 2;
constexpr std::size_t kEighthButton = 7;

}  // namespace

// ---- MenuButtonBar

void MenuButtonBar::Start() {
  Init();
  LoadAsync();
}

void MenuButtonBar::Init() {
  for (std::size_t i = 0; i < buttons_.size() && i < kButtons; ++i) {
    if (!buttons_[i]) continue;
    Engine::Ref<MenuButtonBar> self(this);
    buttons_[i]->OnClick().AddListener(Engine::Delegate<>([self, i] {
      if (self) self->Press(i);
    }));
  }
  Core::LoadingOverlay::ShowShared();
}

void MenuButtonBar::Press(std::size_t index) {
  const std::function<void()>* action = index == kThirdButton    ? &ActionB
                                        : index == kEighthButton ? &ActionC
                                                                 : nullptr;
  if (!action) return;
  if (*action) {
    (*action)();
  } else {
    Texts::OpenMainScene();
  }
}

void MenuButtonBar::SetPrefix(std::string prefix) {
  subPanelKeys_.clear();
  for (std::string_view suffix : Texts::kPrefixSuffixes)
    subPanelKeys_.push_back(prefix + std::string(suffix));
}

void MenuButtonBar::LoadAsync() {
  Engine::Ref<MenuButtonBar> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("menu bar load")
          .FailWithReport()
          // After the overlay went, on success and on failure alike.
          .AfterExit([self] {
            if (self && self->ActionA) self->ActionA();
          }),
      [key = ActivityKey] { return Http::PlayerDataApi::Get733(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord733> records) {
        if (self) self->records_ = std::move(records);
      })
      .Forget();
}

// ---- The configured bars

void HighlightedMenuBar::PlayHighlight() {
  if (animator_) animator_->Play(Texts::kHighlightState);
}

void HubMenuBar::Init() {
  MenuButtonBar::Init();
  ActivityKey = std::string(Texts::kHubActivityKey);
  MenuSubPanelRecord record;
  record.first.text1 = Text(Texts::kHubRecordFirst[0]);
  record.first.text2 = Text(Texts::kHubRecordFirst[1]);
  record.first.text3 = Text(Texts::kHubRecordFirst[2]);
  record.first.text4 = Text(Texts::kHubRecordFirst[3]);
  record.first.text5 = Text(Texts::kHubRecordFirst[4]);
  record.first.nested = std::make_shared<MenuSubPanelEntry>();
  record.first.nested->text1 = Text(Texts::kHubRecordFirst[5]);
  record.second.text1 = Text(Texts::kHubRecordSecond[0]);
  record.second.text2 = Text(Texts::kHubRecordSecond[1]);
  record.second.text3 = Text(Texts::kHubRecordSecond[2]);
  record.second.text4 = Text(Texts::kHubRecordSecond[3]);
  SetSubPanelRecord(std::move(record));
  Engine::Ref<HubMenuBar> self(this);
  ActionA = [self] {
    if (self) self->PlayHighlight();
  };
  ActionB = [] { Texts::OpenHubBarScene(); };
}

void ActivityMenuBarA::Init() {
  MenuButtonBar::Init();
  ActivityKey = std::string(GroupTexts::kActivityKey);
  SetPrefix(std::string(Texts::kBarAPrefix));
  MenuSubPanelRecord record;
  record.first.text1 = Text(Texts::kBarARecord[0]);
  record.first.text2 = Text(Texts::kBarARecord[1]);
  record.first.text3 = Text(Texts::kBarARecord[2]);
  record.first.text4 = Text(Texts::kBarARecord[3]);
  // The fifth text goes to the nested entry, the entry's sixth text field.
  record.first.nested = std::make_shared<MenuSubPanelEntry>();
  record.first.nested->text1 = Text(Texts::kBarARecord[4]);
  SetSubPanelRecord(std::move(record));
  SetSubPanelData([] { Texts::OpenSubPanelScene(); });
  ActionB = [] { Texts::OpenBarAThirdScene(); };
  ActionC = [] { Texts::OpenBarAEighthScene(); };
  Engine::Ref<ActivityMenuBarA> self(this);
  ActionA = [self] {
    if (self) self->PlayHighlight();
  };
}

void ActivityMenuBarB::Init() {
  MenuButtonBar::Init();
  ActivityKey = std::string(Texts::kBarBActivityKey);
  SetPrefix(std::string(Texts::kBarBPrefix));
  SetSubPanelRecord(MenuSubPanelRecord());
  Engine::Ref<ActivityMenuBarB> self(this);
  ActionA = [self] {
    if (self) self->PlayHighlight();
  };
  ActionB = [] { Texts::OpenBarBScene(); };
}

// ---- ActivityLinkSetup

void ActivityLinkSetup::Init() {
  // Missing or unfit linked components are configuration errors of the scene.
  if (auto* a = dynamic_cast<ActivityLinkTargetA*>(linkedA_.Get())) {
    a->Configure(std::string(GroupTexts::kActivityKey), std::string(Texts::kLinkSecondKey),
                 Texts::kLinkCount, [] { ActivityLinkSetup::Exit(); });
  } else {
    Engine::Debug::LogError("ActivityLinkSetup: linked component A is missing or of another type",
                            this);
  }
  if (auto* b = dynamic_cast<ActivityLinkTargetB*>(linkedB_.Get())) {
    b->Configure(std::string(GroupTexts::kActivityKey));
  } else {
    Engine::Debug::LogError("ActivityLinkSetup: linked component B is missing or of another type",
                            this);
  }
}

void ActivityLinkSetup::Exit() { Texts::OpenLinkExitScene(); }

}  // namespace Tarv::UI
