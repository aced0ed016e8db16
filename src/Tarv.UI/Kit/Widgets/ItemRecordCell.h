#pragma once
// ItemRecordCell: a list cell for one relic definition: its icon, its description with the
// markers replaced, and its four numbers: the value, the first number, the signed change
// (its sign shown by one of two marks, the amount without its sign) and the third number.
// A click opens the object preview popup for the definition above the cell.
// ItemRecordTexts: the cell's texts and sign marks, laid out in the prefab.
// Owned by: their GameObjects. Thread: main thread only.

#include <string>
#include <string_view>

#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ItemRecordTexts final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemRecordTexts, Engine::Behaviour)
  ENGINE_FIELDS(button_, description_, valueA_, valueB_, positiveValue_, negativeValue_, valueC_,
                positiveMark_, negativeMark_)

 public:
  ItemRecordTexts() = default;

  void SetValueA(std::string text);
  void SetValueB(std::string text);
  void SetValueC(std::string text);
  void SetDescription(std::string text);
  // One mark shown, the other hidden, the amount in the shown sign's text.
  void ShowPositive(std::string text);
  void ShowNegative(std::string text);

  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> description_;
  Engine::Ref<Engine::Text> valueA_;
  Engine::Ref<Engine::Text> valueB_;
  Engine::Ref<Engine::Text> positiveValue_;
  Engine::Ref<Engine::Text> negativeValue_;
  Engine::Ref<Engine::Text> valueC_;
  Engine::Ref<Engine::GameObject> positiveMark_;
  Engine::Ref<Engine::GameObject> negativeMark_;
};

class ItemRecordCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemRecordCell, Engine::Behaviour)
  ENGINE_FIELDS(texts_, icon_)
  ENGINE_INVOKABLE(OnClick)

 public:
  static constexpr std::string_view kNoItem = "ItemRecordCell: clicked before an item was set";
  static constexpr std::string_view kNoPreviewPopup =
      "ItemRecordCell: no object preview popup is registered";

  ItemRecordCell() = default;

  // An absent definition is a NullReferenceError (the icon needs one).
  void Set(const Engine::Ref<Data::DefinitionKind6>& item);
  void OnClick();

  const Engine::Ref<ItemRecordTexts>& Texts() const { return texts_; }
  const Engine::Ref<Data::DefinitionKind6>& Item() const { return item_; }

  Engine::Ref<ItemRecordTexts> texts_;
  Engine::Ref<ItemIconView> icon_;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Data::DefinitionKind6> item_;
  // The button the click listener was added to, so it leaves the same one.
  Engine::Ref<Engine::Button> listened_;
};

}  // namespace Tarv::UI
