// The loadout editor and the preset popups as they ship (content/UI/HubPopups): made from
// their prefab documents over the loopback backend. The editor's document wires the five
// category tabs with the editor's keys, twelve grid cells, eight draggable slots and the
// countdown; opened, it asks for the unlock state and shows its title with an empty grid when
// nothing is unlocked; its close button takes it down. The preset list builds one cell per
// preset from its template, and a cell's rename opens the name popup with the preset's name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Ui/ReorderDragItem.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Character/Loadout/ItemCatalogue.h"
#include "Tarv.UI/Character/Loadout/ItemSlotList.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditor.h"
#include "Tarv.UI/Character/Loadout/PresetListPopup.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

namespace Keys = Config::KeyTexts;
using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;

constexpr const char* kUnlockState = "account/398";

class LoadoutDocumentsTest : public SessionScreenFixture {
 protected:
  LoadoutDocumentsTest() {
    StartSession();
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
    AddHubPopupEntries(*registry_);
    Ref<GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }
  ~LoadoutDocumentsTest() override { Game::SessionCatalog::ResetStatics(); }

  Ref<GameObject> Make(std::string_view name) {
    Ref<GameObject> prefab =
        Engine::Resources::Load<GameObject>(std::string(PopupNames::kHubPopupFolder) + std::string(name));
    EXPECT_TRUE(prefab) << name;
    if (!prefab) return {};
    Ref<GameObject> made = Engine::Object::Instantiate(prefab);
    made->SetName(prefab->Name());
    return made;
  }
  static std::string TextAt(const Ref<GameObject>& root, std::string_view path) {
    Ref<Engine::Transform> found = root->GetTransform()->Find(path);
    Ref<Engine::Text> text =
        found ? found->GetGameObject()->GetComponentInChildren<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  testing::AssertionResult ClickOn(std::string_view path) {
    testing::AssertionResult clicked = world_.Click(std::string(path));
    world_.StepFrames(1);
    return clicked;
  }
};

TEST_F(LoadoutDocumentsTest, TheEditorsDocumentOpensOverTheUnlockStateAndClosesByItsButton) {
  session_.Route("GET", kUnlockState, SessionAnswer::Json("{}"));
  Ref<GameObject> root = Make(PopupNames::kLoadoutEditor);
  ASSERT_TRUE(root);
  Ref<LoadoutEditor> editor = root->GetComponent<LoadoutEditor>();
  ASSERT_TRUE(editor);
  editor->Open();
  world_.StepFrames(2);
  Settle();

  // Parts: the five tabs carry the editor's keys in order, twelve cells, eight draggable slots
  // under one container, the countdown, and the catalogue and slot list beside the editor.
  ASSERT_TRUE(editor->Tabs());
  std::vector<std::string> keys;
  for (const Ref<KeyedTab>& tab : editor->Tabs()->Tabs()) keys.push_back(tab ? tab->Key() : "<none>");
  EXPECT_EQ(keys, std::vector<std::string>(Keys::kLoadoutTabKeys.begin(), Keys::kLoadoutTabKeys.end()));
  EXPECT_EQ(editor->GridCells().size(), 12u);
  for (const Ref<GameObject>& cell : editor->GridCells()) {
    ASSERT_TRUE(cell && cell->GetComponent<ItemListCell>());
  }
  ASSERT_TRUE(editor->SlotList() && editor->Source() && editor->Pager() && editor->Timer());
  ASSERT_EQ(editor->SlotList()->Slots().size(), 8u);
  for (const Ref<ItemSlot>& slot : editor->SlotList()->Slots()) {
    ASSERT_TRUE(slot && slot->GetComponent<Core::ReorderDragItem>());
  }

  // Opened over an account with nothing unlocked: the title, the first tab chosen, an empty
  // grid, no countdown and no detail.
  EXPECT_EQ(Sent("GET", kUnlockState), 1u);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(TextAt(root, "Panel/Title"), "Loadout");
  EXPECT_EQ(editor->Tabs()->CurrentKey(), std::string(Keys::kLoadoutTabKeys[0]));
  for (const Ref<GameObject>& cell : editor->GridCells()) EXPECT_FALSE(cell->ActiveSelf());
  EXPECT_FALSE(editor->Timer()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(editor->SlotList()->DetailPanel()->ActiveSelf());

  ASSERT_TRUE(ClickOn("LoadoutEditor/Panel/CloseButton"));
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

TEST_F(LoadoutDocumentsTest, ThePresetListShowsACellPerPresetAndARenameOpensTheNamePopup) {
  Game::SessionCatalog::SetEntriesB({{"p1", "First set", "a,b"}, {"p2", "Second set", ""}});
  Ref<GameObject> root = Make(PopupNames::kPresetListPopup);
  ASSERT_TRUE(root);
  Ref<PresetListPopup> list = root->GetComponent<PresetListPopup>();
  ASSERT_TRUE(list);
  // The name popup is opened through the registry by its name.
  Ref<PresetNamePopup> namePopup = registry_->GetByName<PresetNamePopup>(PopupNames::kPresetNamePopup);
  ASSERT_TRUE(namePopup) << "the name popup's document is registered";
  list->Open();
  world_.StepFrames(2);
  ASSERT_TRUE(world_.RunForSettled(0.5));

  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(TextAt(root, "Panel/Title"), "Presets");
  ASSERT_TRUE(list->ListRoot());
  std::vector<std::string> names;
  for (int i = 0; i < list->ListRoot()->ChildCount(); ++i) {
    Ref<PresetCell> cell = list->ListRoot()->GetChild(i)->GetGameObject()->GetComponent<PresetCell>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ItemIcons().size(), 8u);
    names.push_back(cell->NameText() ? cell->NameText()->GetText() : "<none>");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"First set", "Second set"}));

  Ref<PresetCell> first = list->ListRoot()->GetChild(0)->GetGameObject()->GetComponent<PresetCell>();
  first->OnRenameClicked();
  world_.StepFrames(1);
  EXPECT_TRUE(namePopup->GetGameObject()->ActiveSelf());
  EXPECT_EQ(namePopup->Record().Id, "p1");
  ASSERT_TRUE(namePopup->NameInput());
  namePopup->Close();
  list->Close();
  EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI::Testing
