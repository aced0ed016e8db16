#pragma once
// The player's own status in the current event, in one of three layouts picked by the
// record's mode: 1 the header with the player's icon and name and six numbers with a named
// value; 2 the header, one number, the named value (the profile's name and first number
// standing in for missing ones) and the progress rows, each with two ratio bars; 3 the named
// value, two numbers, the two optional counts and the win percentage, under the event's header
// (its name, number and icon). The player's avatar is dressed in the current appearance on
// every open. Every widget is optional; a missing one is skipped, and what a mode does not
// touch keeps the previous bind.
// Owned by: its prefab (opened by the hub's link router). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord882.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1198.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The event shown in mode 3's header.
struct OwnStatusEvent {
  std::string Name;
  std::string Key;
  std::int32_t Number = 0;
};

class OwnStatusRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(OwnStatusRow, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, firstRatioText_, secondRatioText_, firstFill_, secondFill_)

 public:
  void Set(const Dto::OwnStatusRow882& entry);
  static std::string FormatPair(std::int32_t a, std::int32_t b);
  static void SetRatioFill(const Engine::Ref<Engine::Image>& image, std::int32_t current, std::int32_t target);

 private:
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> firstRatioText_;
  Engine::Ref<Engine::Text> secondRatioText_;
  Engine::Ref<Engine::Image> firstFill_;
  Engine::Ref<Engine::Image> secondFill_;
};

class OwnStatusView final : public Engine::Behaviour {
  ENGINE_COMPONENT(OwnStatusView, Engine::Behaviour)
  ENGINE_FIELDS(nameTextA_, nameTextB_, headerObject_, iconImage_, nameTextC_, group1_, number1Text_,
                group2_, number2Text_, group3_, number3Text_, group4_, group5_, group6_, valueNameText_,
                valueText_, number4Text_, group7_, number5Text_, group8_, number6Text_, group9_,
                number7Text_, countAObject_, countAText_, countBObject_, countBText_, winObject_, winText_,
                avatarHost_, rowsGroup_, rowContainer_, rowPrefab_, rowCountText_, emptyRowsMarker_)

 public:
  void Bind(const Dto::MessageLinkRecord882& record);
  void BindMode1(const Dto::MessageLinkRecord882& record);
  void BindMode2(const Dto::MessageLinkRecord882& record);
  void BindMode3(const Dto::MessageLinkRecord882& record);
  void BindEvent(const std::optional<OwnStatusEvent>& event);
  void FillRows(const std::optional<std::vector<std::shared_ptr<Dto::OwnStatusRow882>>>& rows);
  Engine::Task<void> LoadAvatar();
  // A * 100 / (A + B) in single precision, rounded half to even; the fixed text below 1 game.
  static std::string WinPercentText(std::int32_t a, std::int32_t b);

  const PooledRows<OwnStatusRow>& Rows() const { return rows_; }

 private:
  void BindHeader(const std::string& iconKey, const std::string& name);
  void LoadIcon(const std::string& key);
  void ShiftParentOf(const Engine::Ref<Engine::Text>& text);
  void BindWinPercent(const std::optional<std::int32_t>& a, const std::optional<std::int32_t>& b);

  Engine::Ref<Engine::Text> nameTextA_;
  Engine::Ref<Engine::Text> nameTextB_;
  Engine::Ref<Engine::GameObject> headerObject_;
  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Text> nameTextC_;
  Engine::Ref<Engine::GameObject> group1_;
  Engine::Ref<Engine::Text> number1Text_;
  Engine::Ref<Engine::GameObject> group2_;
  Engine::Ref<Engine::Text> number2Text_;
  Engine::Ref<Engine::GameObject> group3_;
  Engine::Ref<Engine::Text> number3Text_;
  Engine::Ref<Engine::GameObject> group4_;
  Engine::Ref<Engine::GameObject> group5_;
  Engine::Ref<Engine::GameObject> group6_;
  Engine::Ref<Engine::Text> valueNameText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Text> number4Text_;
  Engine::Ref<Engine::GameObject> group7_;
  Engine::Ref<Engine::Text> number5Text_;
  Engine::Ref<Engine::GameObject> group8_;
  Engine::Ref<Engine::Text> number6Text_;
  Engine::Ref<Engine::GameObject> group9_;
  Engine::Ref<Engine::Text> number7Text_;
  Engine::Ref<Engine::GameObject> countAObject_;
  Engine::Ref<Engine::Text> countAText_;
  Engine::Ref<Engine::GameObject> countBObject_;
  Engine::Ref<Engine::Text> countBText_;
  Engine::Ref<Engine::GameObject> winObject_;
  Engine::Ref<Engine::Text> winText_;
  Engine::Ref<DataGame::CharacterAppearance> avatarHost_;
  Engine::Ref<Engine::GameObject> rowsGroup_;
  Engine::Ref<Engine::Transform> rowContainer_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::Text> rowCountText_;
  Engine::Ref<Engine::GameObject> emptyRowsMarker_;
  std::set<const Engine::Transform*> shifted_;
  PooledRows<OwnStatusRow> rows_;
};

class OwnStatusScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(OwnStatusScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  void Open();
  void Show() { Open(); }
  void Close();
  Engine::Task<void> LoadEventHeader();
  // The event header of the event status; none while the status carries no event.
  static std::optional<OwnStatusEvent> EventOf(const std::shared_ptr<Dto::PooledListRecord1198>& status);

 protected:
  void Awake() override { EnsureInit(); }

 private:
  void EnsureInit();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<OwnStatusView> view_;
};

}  // namespace Tarv::UI
