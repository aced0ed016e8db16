#pragma once
// The passive sheet of a character: name, level, title, profile number, two flag objects, the
// frame, the six derived stats, the experience text and bar, the remaining points, three
// badges with the add marker on the first free one, and three item icons. The character sheet
// screen and the player detail panel find it on their own object and fill it; it reads the
// player state only for the title. The add marker opens the content scene where badges are
// filled.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Controls/KeyedViews.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

class CharacterSheetView final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterSheetView, Engine::Behaviour)
  ENGINE_FIELDS(name_, level_, title_, profileNumber_, flagOn_, flagOff_, frame_, stat5_, stat2_,
                experience_, experienceBar_, points_, stat1_, stat3_, stat4_, stat6_, badge1_,
                badge2_, badge3_, addMarker_, icon1_, icon2_, icon3_)
  ENGINE_INVOKABLE(OpenBadgeScene)

 public:
  using Key = std::optional<std::string>;

  CharacterSheetView() = default;

  void SetName(std::string_view name);
  void SetLevel(std::int64_t level);
  // The title of the player's loadout from the session catalogue; none or the fallback key
  // shows the fixed no-title text in the colour the text has.
  void RefreshTitle();
  void SetFrame(std::int32_t index);
  void SetFlag(bool on);
  void SetProfileNumber(std::int64_t number);
  // "current / needed"; the bar is filled current / needed, empty when nothing is needed.
  void SetExperience(std::int64_t current, std::int64_t needed);
  void SetStat5(std::int32_t value);
  void SetStat2(std::int32_t value);
  void SetStat1(std::int32_t value);
  void SetStat3(float value);
  void SetStat4(float value);
  void SetStat6(float value);
  void SetPoints(std::int32_t points);
  // Present keys show their badge (an empty text is present); the marker goes on badge 1 when
  // key 1 is absent, else badge 2, else badge 3 when allowThird; otherwise it is hidden.
  void SetBadges(const Key& key1, const Key& key2, const Key& key3, bool allowThird);
  void SetNameColour(std::string_view colourName);
  // Icons of empty keys keep what they show.
  void SetItemIcons(std::string_view main, std::string_view second, std::string_view third);
  void OpenBadgeScene();

  // The text form of Stat3, Stat4 and Stat6 ("5.8%").
  static std::string ChanceText(float value);
  // "v / v".
  static std::string PairText(std::int64_t first, std::int64_t second);

  // Read-backs.
  const Engine::Ref<Engine::Text>& NameText() const { return name_; }
  const Engine::Ref<Engine::Text>& LevelText() const { return level_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return title_; }
  const Engine::Ref<Engine::Text>& ProfileNumberText() const { return profileNumber_; }
  const Engine::Ref<Engine::Text>& ExperienceText() const { return experience_; }
  const Engine::Ref<Engine::Image>& ExperienceBar() const { return experienceBar_; }
  const Engine::Ref<Engine::Text>& PointsText() const { return points_; }
  const Engine::Ref<Engine::Text>& StatText(int number) const;
  const Engine::Ref<Engine::GameObject>& FlagOn() const { return flagOn_; }
  const Engine::Ref<Engine::GameObject>& Badge(int number) const;
  const Engine::Ref<Engine::GameObject>& AddMarker() const { return addMarker_; }
  const Engine::Ref<KeyedSpriteView>& Icon(int number) const;
  const Engine::Ref<ChildSwitcher>& Frame() const { return frame_; }
  // The badge the marker was put on (1..3), 0 when hidden.
  int MarkedBadge() const { return markedBadge_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> name_;
  Engine::Ref<Engine::Text> level_;
  Engine::Ref<Engine::Text> title_;
  Engine::Ref<Engine::Text> profileNumber_;
  Engine::Ref<Engine::GameObject> flagOn_;
  Engine::Ref<Engine::GameObject> flagOff_;
  Engine::Ref<ChildSwitcher> frame_;
  Engine::Ref<Engine::Text> stat5_;
  Engine::Ref<Engine::Text> stat2_;
  Engine::Ref<Engine::Text> experience_;
  Engine::Ref<Engine::Image> experienceBar_;
  Engine::Ref<Engine::Text> points_;
  Engine::Ref<Engine::Text> stat1_;
  Engine::Ref<Engine::Text> stat3_;
  Engine::Ref<Engine::Text> stat4_;
  Engine::Ref<Engine::Text> stat6_;
  Engine::Ref<Engine::GameObject> badge1_;
  Engine::Ref<Engine::GameObject> badge2_;
  Engine::Ref<Engine::GameObject> badge3_;
  Engine::Ref<Engine::GameObject> addMarker_;
  Engine::Ref<KeyedSpriteView> icon1_;
  Engine::Ref<KeyedSpriteView> icon2_;
  Engine::Ref<KeyedSpriteView> icon3_;
  int markedBadge_ = 0;
};

}  // namespace Tarv::UI::DataScreens
