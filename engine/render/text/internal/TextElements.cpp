#include "engine/render/text/internal/TextElements.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/render/text/TextSettings.h"
#include "engine/render/text/internal/TextCacheState.h"
#include "engine/render/text/internal/Unicode.h"
#include "engine/runtime/Utf8.h"

namespace Engine::detail {
namespace {

// An opening tag beyond this depth, and everything after it, shows as typed: thousands of
// nested tags cost what their characters cost, and no stack grows with them.
constexpr std::size_t kMaxTagDepth = 32;
// A '<' whose '>' is further away than this starts no tag, so no scan runs far ahead.
constexpr std::size_t kMaxTagLength = 128;
constexpr float kMaxTagSize = 10000.0f;
// Longer runs are shaped each time rather than remembered.
constexpr std::size_t kMaxCachedRunLength = 1024;

// ---- Fonts: the face of each character, through the fallback tables -------------------

const Font* FaceOf(const FontAsset& asset, bool bold, bool& usedBold) {
  usedBold = false;
  if (bold) {
    if (const Font* face = asset.BoldFace().Get()) {
      usedBold = true;
      return face;
    }
  }
  return asset.Face().Get();
}

// Depth first from roots, each asset once: the first whose face has the character.
Ref<FontAsset> WalkFallbacks(const std::vector<Ref<FontAsset>>& roots, char32_t character,
                             bool bold, std::unordered_set<const FontAsset*>& visited) {
  std::vector<FontAsset*> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (FontAsset* asset = it->Get()) stack.push_back(asset);
  }
  while (!stack.empty()) {
    FontAsset* asset = stack.back();
    stack.pop_back();
    if (!visited.insert(asset).second) continue;
    bool usedBold = false;
    const Font* face = FaceOf(*asset, bold, usedBold);
    if (face != nullptr && face->HasCharacter(character)) return Ref<FontAsset>(asset);
    const std::vector<Ref<FontAsset>>& table = asset->FallbackFontAssetTable();
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
      FontAsset* child = it->Get();
      if (child != nullptr && visited.count(child) == 0) stack.push_back(child);
    }
  }
  return nullptr;
}

// A cached choice: the asset, an unassigned Ref for "none", nullopt when unknown or stale.
std::optional<Ref<FontAsset>> ReadChoice(const Ref<Object>& stored) {
  if (stored.IsAssigned() && !stored) return std::nullopt;  // its asset was destroyed
  return stored.As<FontAsset>();
}

class Fonts {
 public:
  Fonts(FontAsset& primary, std::vector<FontSlot>& slots) : primary_(primary), slots_(slots) {
    primarySlot_[0] = SlotOf(primary, false);
  }

  std::int16_t PrimarySlot(bool bold) {
    std::int16_t& slot = primarySlot_[bold ? 1 : 0];
    if (slot < 0) slot = SlotOf(primary_, bold);
    return slot;
  }

  // The slot whose face shows the character: the font asset's, else its fallback table's,
  // else the global fallback list's, else the font asset's missing-glyph box.
  std::int16_t SlotFor(char32_t character, bool bold) {
    const std::int16_t own = PrimarySlot(bold);
    const Font* face = slots_[static_cast<std::size_t>(own)].face;
    if (face != nullptr && face->HasCharacter(character)) return own;
    Ref<FontAsset> found = TableChoice(character, bold);
    if (!found) found = GlobalChoice(character, bold);
    return found ? SlotOf(*found.Get(), bold) : own;
  }

 private:
  std::int16_t SlotOf(FontAsset& asset, bool bold) {
    bool usedBold = false;
    const Font* face = FaceOf(asset, bold, usedBold);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].asset == &asset && slots_[i].bold == usedBold) {
        return static_cast<std::int16_t>(i);
      }
    }
    FontSlot slot;
    slot.asset = &asset;
    slot.face = face;
    slot.bold = usedBold;
    if (face != nullptr) {
      slot.unitsPerEm = static_cast<float>(face->UnitsPerEm());
      slot.ascender = static_cast<float>(face->Ascender());
      slot.descender = static_cast<float>(face->Descender());
      slot.lineGap = static_cast<float>(face->LineGap());
    }
    // A text uses a handful of faces; a hostile fallback graph cannot pass int16.
    if (slots_.size() >= 0x7fff) return 0;
    slots_.push_back(slot);
    return static_cast<std::int16_t>(slots_.size() - 1);
  }

  Ref<FontAsset> TableChoice(char32_t character, bool bold) {
    const std::vector<Ref<FontAsset>>& table = primary_.FallbackFontAssetTable();
    if (table.empty()) return nullptr;
    std::string key(9, '\0');
    const std::int32_t id = primary_.GetInstanceID();
    const auto code = static_cast<std::uint32_t>(character);
    std::memcpy(key.data(), &id, 4);
    std::memcpy(key.data() + 4, &code, 4);
    key[8] = bold ? 'b' : 'r';
    auto& choices = detail::CacheState().tableFallback;
    if (auto it = choices.find(key); it != choices.end()) {
      if (auto known = ReadChoice(it->second)) return *known;
    }
    std::unordered_set<const FontAsset*> visited{&primary_};
    Ref<FontAsset> found = WalkFallbacks(table, character, bold, visited);
    if (choices.size() >= 4096) choices.clear();
    choices[key] = found ? Ref<Object>(found) : Ref<Object>();
    return found;
  }

  // Independent of the text's own font asset: every asset its table reaches lacks the
  // character, so skipping them changes nothing in the global walk.
  Ref<FontAsset> GlobalChoice(char32_t character, bool bold) {
    Ref<TextSettings> settings = TextSettings::Instance();
    if (!settings || settings->FallbackFontAssets().empty()) return nullptr;
    const auto key = static_cast<std::int32_t>(character) | (bold ? (1 << 30) : 0);
    auto& choices = detail::CacheState().globalFallback;
    if (auto it = choices.find(key); it != choices.end()) {
      if (auto known = ReadChoice(it->second)) return *known;
    }
    std::unordered_set<const FontAsset*> visited;
    Ref<FontAsset> found = WalkFallbacks(settings->FallbackFontAssets(), character, bold, visited);
    if (choices.size() >= 4096) choices.clear();
    choices[key] = found ? Ref<Object>(found) : Ref<Object>();
    return found;
  }

  FontAsset& primary_;
  std::vector<FontSlot>& slots_;
  std::int16_t primarySlot_[2] = {-1, -1};  // regular, bold
};

// ---- Rich text --------------------------------------------------------------------------

enum class TagType {
  None,
  BoldOn,
  BoldOff,
  ItalicOn,
  ItalicOff,
  ColorOn,
  ColorOff,
  SizeOn,
  SizeOff,
  Sprite
};

struct Tag {
  TagType type = TagType::None;
  std::size_t bytes = 0;
  Color32 color;
  float size = 0.0f;
  std::int32_t sprite = -1;
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsLower(std::string_view text, std::string_view lower) {
  if (text.size() < lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (Lower(text[i]) != lower[i]) return false;
  }
  return true;
}

bool EqualsLower(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && StartsLower(text, lower);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color32> ParseHexColor(std::string_view value) {
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    const int high = HexDigit(value[i + 1]);
    const int low = HexDigit(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

// Digits with an optional decimal part ("14.4"), read the invariant way.
std::optional<float> ParseSize(std::string_view value) {
  const std::size_t dot = value.find('.');
  const std::string_view whole = value.substr(0, dot);
  const std::string_view part = dot == std::string_view::npos ? "" : value.substr(dot + 1);
  const auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || (dot != std::string_view::npos && part.empty()) ||
      !digits(part)) {
    return std::nullopt;
  }
  float size = 0.0f;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
  if (result.ec != std::errc() || size > kMaxTagSize) return std::nullopt;
  return size;
}

// The tag starting at text[at] == '<', or TagType::None when it is not one we know.
Tag ReadTag(std::string_view text, std::size_t at, const TextSpriteAsset* sprites) {
  const std::size_t limit = std::min(text.size(), at + 2 + kMaxTagLength);
  const void* found = std::memchr(text.data() + at + 1, '>', limit - at - 1);
  if (found == nullptr) return {};
  const auto close = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
  const std::string_view body = text.substr(at + 1, close - at - 1);
  Tag tag;
  tag.bytes = close - at + 1;
  if (EqualsLower(body, "b")) {
    tag.type = TagType::BoldOn;
  } else if (EqualsLower(body, "/b")) {
    tag.type = TagType::BoldOff;
  } else if (EqualsLower(body, "i")) {
    tag.type = TagType::ItalicOn;
  } else if (EqualsLower(body, "/i")) {
    tag.type = TagType::ItalicOff;
  } else if (EqualsLower(body, "/color")) {
    tag.type = TagType::ColorOff;
  } else if (EqualsLower(body, "/size")) {
    tag.type = TagType::SizeOff;
  } else if (StartsLower(body, "color=")) {
    if (auto color = ParseHexColor(Unquote(body.substr(6)))) {
      tag.type = TagType::ColorOn;
      tag.color = *color;
    }
  } else if (StartsLower(body, "size=")) {
    if (auto size = ParseSize(Unquote(body.substr(5)))) {
      tag.type = TagType::SizeOn;
      tag.size = *size;
    }
  } else if (sprites != nullptr && StartsLower(body, "sprite ")) {
    std::string_view rest = body.substr(7);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (StartsLower(rest, "name=")) {
      const std::int32_t index = sprites->FindSprite(Unquote(rest.substr(5)));
      if (index >= 0) {
        tag.type = TagType::Sprite;
        tag.sprite = index;
      }
    }
  }
  return tag;
}

std::int32_t Utf16Units(std::string_view bytes) {
  std::int32_t units = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const Utf8::CodePoint cp = Utf8::DecodeAt(bytes, at);
    units += cp.value >= 0x10000 ? 2 : 1;
    at += cp.length;
  }
  return units;
}

// Zero width and never drawn: C0 and C1 controls except the line feed and the tab, and
// the format characters a font need not have (they would show as missing-glyph boxes).
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xad || c == 0x61c || c == 0x180e ||
         (c >= 0x200b && c <= 0x200f) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || (c >= 0xe0000 && c <= 0xe0fff);
}

void Classify(char32_t c, Element& e) {
  if (c == '\n') {
    e.kind = Kind::LineFeed;
  } else if (c == '\t') {
    e.kind = Kind::Glyph;
    e.flags |= kSpace | kBreakAfter;
  } else if (IsControl(c)) {
    e.kind = Kind::Control;
    if (c == 0x200b) e.flags |= kBreakAfter;
  } else {
    e.kind = Kind::Glyph;
    const bool noBreak = c == 0xa0 || c == 0x2007 || c == 0x202f;
    if (c == ' ' || (c > 0x7f && !noBreak && Utf8::IsWhiteSpace(c))) {
      e.flags |= kSpace | kBreakAfter;
    } else if (c == '-' || c == 0x2010) {
      e.flags |= kBreakAfter;
    } else if (c >= 0x300 && detail::IsCombiningMark(c)) {
      e.flags |= kMark;
    }
  }
}

// What a character is shaped as: a tab takes a space's glyph.
char32_t ShapedAs(char32_t c) { return c == '\t' ? U' ' : c; }

void Parse(const TextGenerationSettings& settings, Prepared& p, Fonts& fonts) {
  const std::string_view text = settings.text;
  const Color32 base(settings.color);
  const bool baseBold = HasStyle(settings.fontStyle, FontStyles::Bold);
  const bool baseItalic = HasStyle(settings.fontStyle, FontStyles::Italic);
  bool tags = settings.richText;
  std::int32_t boldDepth = 0;
  std::int32_t italicDepth = 0;
  std::vector<Color32> colors;
  std::vector<float> sizes;
  std::int32_t utf16 = 0;
  p.elements.reserve(text.size());

  const auto styled = [&](Element& e) {
    const bool bold = baseBold || boldDepth > 0;
    if (bold) e.flags |= kBold;
    if (baseItalic || italicDepth > 0) e.flags |= kItalic;
    e.size = sizes.empty() ? -1.0f : sizes.back();
    if (colors.empty()) {
      e.color = base;
    } else {
      e.color = colors.back();
      e.color.a = static_cast<std::uint8_t>((e.color.a * base.a + 127) / 255);
    }
    return bold;
  };

  for (std::size_t at = 0; at < text.size();) {
    if (tags && text[at] == '<') {
      const Tag tag = ReadTag(text, at, p.sprites);
      const bool opening = tag.type == TagType::BoldOn || tag.type == TagType::ItalicOn ||
                           tag.type == TagType::ColorOn || tag.type == TagType::SizeOn;
      const std::size_t depth =
          static_cast<std::size_t>(boldDepth + italicDepth) + colors.size() + sizes.size();
      if (opening && depth >= kMaxTagDepth) tags = false;  // this one and the rest as typed
      if (tags && tag.type != TagType::None) {
        const std::int32_t units = Utf16Units(text.substr(at, tag.bytes));
        switch (tag.type) {
          case TagType::BoldOn:
            ++boldDepth;
            break;
          case TagType::BoldOff:
            boldDepth = std::max(0, boldDepth - 1);
            break;
          case TagType::ItalicOn:
            ++italicDepth;
            break;
          case TagType::ItalicOff:
            italicDepth = std::max(0, italicDepth - 1);
            break;
          case TagType::ColorOn:
            colors.push_back(tag.color);
            break;
          case TagType::ColorOff:
            if (!colors.empty()) colors.pop_back();
            break;
          case TagType::SizeOn:
            sizes.push_back(tag.size);
            break;
          case TagType::SizeOff:
            if (!sizes.empty()) sizes.pop_back();
            break;
          case TagType::Sprite: {
            Element e;
            e.character = kObjectReplacement;
            e.index = utf16;
            e.length = units;
            e.kind = Kind::Sprite;
            styled(e);
            e.color = Color32(255, 255, 255, e.color.a);
            e.slot = fonts.PrimarySlot(false);
            e.glyph = static_cast<std::uint32_t>(tag.sprite);
            const Ref<Sprite> sprite = p.sprites->GetSprite(tag.sprite);
            const Rect rect = sprite ? sprite->Rect() : Rect();
            e.spriteAspect = rect.Height() > 0.0f ? rect.Width() / rect.Height() : 0.0f;
            p.elements.push_back(e);
            break;
          }
          case TagType::None:
            break;
        }
        utf16 += units;
        at += tag.bytes;
        continue;
      }
    }
    char32_t c = 0;
    std::size_t bytes = 1;
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      c = static_cast<unsigned char>(text[at]);
    } else {
      const Utf8::CodePoint cp = Utf8::DecodeAt(text, at);
      c = cp.value;
      bytes = cp.length;
    }
    Element& e = p.elements.emplace_back();
    e.character = c;
    e.index = utf16;
    e.length = c >= 0x10000 ? 2 : 1;
    Classify(c, e);
    // Every character starts on the text's own font; Prepare moves those it lacks.
    e.slot = fonts.PrimarySlot(styled(e));
    utf16 += e.length;
    at += bytes;
  }
  p.utf16Length = utf16;
}

// ---- Shaping ----------------------------------------------------------------------------

void ShapeRun(Prepared& p, std::size_t begin, std::size_t end) {
  const FontSlot& slot = p.slots[static_cast<std::size_t>(p.elements[begin].slot)];
  const auto fill = [&](const std::vector<ShapedGlyph>& glyphs) {
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
      Element& e = p.elements[begin + k];
      e.glyph = glyphs[k].glyph;
      e.advance = glyphs[k].advance;
      e.xOffset = glyphs[k].xOffset;
      e.yOffset = glyphs[k].yOffset;
    }
  };
  if (slot.face == nullptr) return;  // nothing to show: zero advances
  const bool features = slot.asset->FontFeatures();
  const std::size_t length = end - begin;
  static std::u32string key;  // scratch, main thread only: a hit allocates nothing
  key.clear();
  key.push_back(static_cast<char32_t>((slot.bold ? 1 : 0) | (features ? 2 : 0)));
  for (std::size_t k = begin; k < end; ++k) key.push_back(ShapedAs(p.elements[k].character));
  const std::u32string_view text = std::u32string_view(key).substr(1);
  if (length > kMaxCachedRunLength) {
    fill(slot.face->Shape(text, features));
    if (key.capacity() > 4 * kMaxCachedRunLength) std::u32string().swap(key);
    return;
  }
  detail::FontTextCache& cache = detail::CacheOf(*slot.asset);
  bool made = false;
  std::vector<ShapedGlyph>* entry = cache.runs.FindOrMake(key, length, made);
  if (entry != nullptr && !made) {
    fill(*entry);
    return;
  }
  std::vector<ShapedGlyph> glyphs;
  try {
    glyphs = slot.face->Shape(text, features);
  } catch (...) {
    if (made) cache.runs.Erase(key);  // no empty entry stays behind
    throw;
  }
  fill(glyphs);
  if (entry != nullptr) *entry = std::move(glyphs);
}

// Runs of one face, cut at line feeds, controls and sprites, are shaped together.
void ShapeAll(Prepared& p) {
  const std::size_t n = p.elements.size();
  for (std::size_t i = 0; i < n;) {
    if (p.elements[i].kind != Kind::Glyph) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < n && p.elements[j].kind == Kind::Glyph && p.elements[j].slot == p.elements[i].slot) {
      ++j;
    }
    ShapeRun(p, i, j);
    i = j;
  }
}

}  // namespace

// None when no tag can name a sprite.
TextSpriteAsset* SpriteAssetFor(const TextGenerationSettings& settings) {
  if (!settings.richText || settings.text.find('<') == std::string::npos) return nullptr;
  if (TextSpriteAsset* own = settings.spriteAsset.Get()) return own;
  Ref<TextSettings> global = TextSettings::Instance();
  return global ? global->DefaultSpriteAsset().Get() : nullptr;
}

void Prepare(const TextGenerationSettings& settings, Prepared& p) {
  p.elements.clear();
  p.slots.clear();
  p.sprites = SpriteAssetFor(settings);
  p.characterSpacing = std::isfinite(settings.characterSpacing) ? settings.characterSpacing : 0.0f;
  Fonts fonts(*settings.fontAsset.Get(), p.slots);
  Parse(settings, p, fonts);
  ShapeAll(p);
  // What the font lacks came out as its missing glyph (0): those characters go through the
  // fallbacks, and the runs are shaped again where the faces changed. Shaping first spares
  // the common text, which the font has whole, a second look-up per character.
  bool moved = false;
  for (Element& e : p.elements) {
    if (e.kind != Kind::Glyph || e.glyph != 0) continue;
    const std::int16_t slot = fonts.SlotFor(ShapedAs(e.character), (e.flags & kBold) != 0);
    moved = moved || slot != e.slot;
    e.slot = slot;
  }
  if (moved) ShapeAll(p);
}

Element EllipsisAfter(Prepared& p, FontAsset& primary, const Element* after) {
  Fonts fonts(primary, p.slots);
  Element e;
  e.character = kEllipsis;
  e.kind = Kind::Glyph;
  if (after != nullptr) {
    e.flags = after->flags & (kBold | kItalic);
    e.size = after->size;
    e.color = after->color;
  } else {
    e.color = p.elements.empty() ? Color32() : p.elements.front().color;
  }
  e.slot = fonts.SlotFor(kEllipsis, (e.flags & kBold) != 0);
  const FontSlot& slot = p.slots[static_cast<std::size_t>(e.slot)];
  if (slot.face != nullptr) {
    const ShapedGlyph glyph = slot.face->Shape(std::u32string_view(&kEllipsis, 1), false)[0];
    e.glyph = glyph.glyph;
    e.advance = glyph.advance;
  }
  return e;
}

}  // namespace Engine::detail
