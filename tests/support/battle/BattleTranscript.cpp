/*
 * Builds the battle's text record by appending one line per event to a single string. Every event
 * method formats its own body and hands it to Line, which puts the current frame in front, so the
 * frame has to be set before an event is reported. Unit ids are replaced by their bound names
 * while a line is formatted; a name bound later does not change lines already written. UnitValues
 * compares with the values it remembers for the unit, so one call may write several lines or none.
 */
#include "tests/support/battle/BattleTranscript.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "engine/runtime/Errors.h"

namespace Orlith::Testing {

namespace {

// std::to_string brings the minus itself, so only the plus is added: 5 gives "+5", -3 gives "-3"
// and 0 stays "0".
std::string Signed(std::int64_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// Texts from content may hold anything; quotes and control characters are escaped so one
// event stays one line.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // char may be signed; without the cast the bytes of UTF-8 text from 0x80 up could be negative,
    // fall below 0x20 and be escaped.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 0x20 || u == 0x7f) {
      char buffer[8];
      // Two hex digits are enough here since u is at most 0x7f: a tab becomes \x09, four
      // characters plus the terminator.
      std::snprintf(buffer, sizeof buffer, "\\x%02x", u);
      out += buffer;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace

void BattleTranscript::Name(const std::string& unitId, const std::string& name) {
  // emplace leaves an existing entry alone, so binding the same name again does nothing, while a
  // different name throws and the first one stays.
  const auto [it, added] = names_.emplace(unitId, name);
  if (!added && it->second != name) {
    throw Engine::InvalidOperationError("transcript: unit " + it->second +
                                        " cannot be renamed to " + name);
  }
}

std::string BattleTranscript::NameOf(const std::string& unitId) const {
  const auto it = names_.find(unitId);
  return it == names_.end() ? std::string("?") : it->second;
}

// The body is appended unescaped, so event methods pass popup texts, numbers and skill names
// through Quoted first.
void BattleTranscript::Line(std::string_view body) {
  text_ += std::to_string(frame_);
  text_ += ' ';
  text_ += body;
  text_ += '\n';
  ++lines_;
}

void BattleTranscript::Start(std::int32_t seed, std::string_view summary) {
  Line("start seed " + std::to_string(seed) + " " + std::string(summary));
}

void BattleTranscript::Ready(const std::string& unitId) { Line("ready " + NameOf(unitId)); }

void BattleTranscript::TurnStart(const std::string& unitId, std::int64_t hp, std::int64_t maxHp,
                                 std::int64_t energy, std::int64_t maxEnergy) {
  Line("turn " + NameOf(unitId) + " hp " + std::to_string(hp) + "/" + std::to_string(maxHp) +
       " energy " + std::to_string(energy) + "/" + std::to_string(maxEnergy));
}

void BattleTranscript::UnitValues(const std::string& unitId, std::int64_t hp, std::int64_t maxHp,
                                  std::int64_t energy, std::int64_t maxEnergy, bool defeated) {
  // The first call for a unit creates its entry with Known false: it writes no line and only sets
  // the baseline for later calls.
  Values& last = values_[unitId];
  const std::string name = NameOf(unitId);
  // A changed maximum alone also writes a line. From 80/100 to 65/100 the line ends in "65/100
  // (-15)"; from 80/100 to 80/120 it ends in "80/120 (0)".
  if (last.Known && (hp != last.Hp || maxHp != last.MaxHp)) {
    Line("hp " + name + " " + std::to_string(hp) + "/" + std::to_string(maxHp) + " (" +
         Signed(hp - last.Hp) + ")");
  }
  if (last.Known && (energy != last.Energy || maxEnergy != last.MaxEnergy)) {
    Line("energy " + name + " " + std::to_string(energy) + "/" + std::to_string(maxEnergy) + " (" +
         Signed(energy - last.Energy) + ")");
  }
  // Written only when the flag flips, and after the HP and energy lines, so a fatal hit reads as
  // the loss first and then "down".
  if (last.Known && defeated != last.Defeated) Line((defeated ? "down " : "up ") + name);
  last.Hp = hp;
  last.MaxHp = maxHp;
  last.Energy = energy;
  last.MaxEnergy = maxEnergy;
  last.Defeated = defeated;
  last.Known = true;
}

void BattleTranscript::Status(const std::string& unitId, std::string_view key, std::int32_t count) {
  Line("status " + NameOf(unitId) + " " + std::string(key) +
       (count > 0 ? " " + std::to_string(count) : std::string(" gone")));
}

void BattleTranscript::PopupText(const std::string& unitId, std::string_view text,
                                 std::string_view style) {
  Line("popup " + NameOf(unitId) + " " + Quoted(text) + " " + std::string(style));
}

void BattleTranscript::PopupNumber(const std::string& unitId, std::string_view number,
                                   std::string_view style, bool critical) {
  Line("number " + NameOf(unitId) + " " + Quoted(number) + " " + std::string(style) +
       (critical ? " critical" : ""));
}

// An empty skill is left out and an empty target list prints "none", as in "action P1 attack ->
// none".
void BattleTranscript::Action(const std::string& actorId, std::string_view kind,
                              std::string_view skill, const std::vector<std::string>& targetIds) {
  std::string body = "action " + NameOf(actorId) + " " + std::string(kind);
  if (!skill.empty()) body += " " + Quoted(skill);
  body += " ->";
  if (targetIds.empty()) body += " none";
  for (const auto& id : targetIds) body += " " + NameOf(id);
  Line(body);
}

void BattleTranscript::Step(std::int32_t done, std::int32_t expected) {
  Line("step " + std::to_string(done) + "/" + std::to_string(expected));
}

void BattleTranscript::ActionEnd(const std::string& actorId) { Line("end " + NameOf(actorId)); }

void BattleTranscript::Report(std::int64_t sequence, std::string_view kind,
                              const std::string& unitId, std::int64_t amount, bool critical,
                              std::int64_t hp, std::int64_t loss) {
  Line("report " + std::to_string(sequence) + " " + std::string(kind) + " " + NameOf(unitId) +
       " amount " + std::to_string(amount) + (critical ? " critical" : "") + " hp " +
       std::to_string(hp) + " loss " + std::to_string(loss));
}

void BattleTranscript::Finish(std::string_view result, std::int64_t amount) {
  Line("finish " + std::string(result) + " " + std::to_string(amount));
}

void BattleTranscript::Note(std::string_view text) { Line(std::string(text)); }

std::string BattleTranscript::FormatFloat(float value) {
  char buffer[64];
  // Without a precision argument to_chars picks the shortest text that reads back to the same
  // value and ignores the locale. It writes no terminator, so the string ends at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc()) return "?";
  return std::string(buffer, result.ptr);
}

// Doubles need their own call: 0.3f widened to double would print as 0.30000001192092896 instead
// of 0.3.
std::string BattleTranscript::FormatDouble(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc()) return "?";
  return std::string(buffer, result.ptr);
}

}  // namespace Orlith::Testing
