/*
 * Exercises the lookup from a type to its MessagePack formatter, and then the bytes those
 * formatters write and read. The set of served types is checked first, then the cached lookup
 * against the creating one, and last the round trips. In the round trips one reader runs over
 * several values in a row, so each Read has to stop exactly where its value ends, and ExpectEnd
 * shows that nothing is left over.
 */
#include "Tarv.Generated/GeneratedResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/EntryListPayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/RoomSlotPayload.h"

namespace Tarv::Generated {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A record that no message carries: being a record must not make a type served.
struct UnservedRecord {
  std::int32_t Value = 0;
};
ENGINE_RECORD(UnservedRecord, (Value, 0));

TEST(GeneratedResolver, ServesThe60RecordTypesAndThe14CollectionsOnce) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  // The same address twice shows that there is one shared resolver.
  EXPECT_EQ(&resolver, &GeneratedResolver::Instance());
  std::vector<std::type_index> types = resolver.ServedTypes();
  EXPECT_EQ(resolver.RecordTypeCount(), 60u);
  // 60 records and 14 collections make 74; the set on the next line has the same size only if no
  // type is listed twice.
  EXPECT_EQ(types.size(), 74u);
  EXPECT_EQ(std::set<std::type_index>(types.begin(), types.end()).size(), types.size());
  std::set<std::string> names;
  for (std::type_index type : types) {
    std::unique_ptr<MessageFormatterBase> formatter = resolver.CreateFormatter(type);
    ASSERT_NE(formatter, nullptr);
    // A formatter must report the type it was asked for, which catches an entry tied to the wrong
    // formatter.
    EXPECT_EQ(formatter->ServedType(), type);
    names.insert(std::string(formatter->Name()));
  }
  // The names were gathered in a set, so 74 also means that no two formatters share a name.
  EXPECT_EQ(names.size(), 74u);
  EXPECT_EQ(names.count("RealtimeMessageFormatter"), 1u);
  EXPECT_EQ(names.count("ArrayFormatter<ChannelFeedEntry>"), 1u);
  EXPECT_EQ(names.count("ListFormatter<ParticipantRecord>"), 1u);
}

TEST(GeneratedResolver, TheTypedLookupIsCachedAndUnservedTypesGiveNone) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  const MessageFormatter<Models::ParticipantRecord>* first =
      resolver.GetFormatter<Models::ParticipantRecord>();
  ASSERT_NE(first, nullptr);
  // The typed lookup returns a plain pointer that stays the same from call to call, while
  // CreateFormatter hands the caller a unique_ptr to own.
  EXPECT_EQ(resolver.GetFormatter<Models::ParticipantRecord>(), first);
  EXPECT_EQ(resolver.GetFormatter<std::string>(), nullptr);
  EXPECT_EQ(resolver.GetFormatter<std::int32_t>(), nullptr);
  EXPECT_EQ(resolver.CreateFormatter(typeid(double)), nullptr);
  EXPECT_EQ(resolver.GetFormatter<UnservedRecord>(), nullptr);
  // A list of an unserved record is refused just like the record itself.
  EXPECT_EQ(resolver.GetFormatter<std::vector<std::shared_ptr<UnservedRecord>>>(), nullptr);
  EXPECT_EQ(resolver.CreateFormatter(typeid(UnservedRecord)), nullptr);
  // The type-argument form makes a new formatter each time.
  auto a = resolver.CreateFormatter(typeid(Models::RoomPayload));
  auto b = resolver.CreateFormatter(typeid(Models::RoomPayload));
  // Both formatters are still alive here, so different addresses really mean two objects.
  EXPECT_NE(a.get(), b.get());
}

TEST(GeneratedResolver, ARecordFormatterWritesTheWireBytesAndReadsThemBack) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  const MessageFormatter<Models::RoomSlotPayload>* formatter =
      resolver.GetFormatter<Models::RoomSlotPayload>();
  ASSERT_NE(formatter, nullptr);
  Models::RoomSlotPayload slot{std::string("a"), 3, nullptr};
  Engine::MsgPackWriter writer;
  formatter->Write(writer, &slot);
  formatter->Write(writer, nullptr);
  // fixmap of 3: "0" -> "a", "1" -> 3, "2" -> nil; then the nil of the absent record.
  const Bytes bytes = writer.Take();
  // 0xA1 heads a string of one byte, so the keys are the texts "0", "1" and "2" (0x30 to 0x32) and
  // not integers.
  EXPECT_EQ(bytes, (Bytes{0x83, 0xA1, 0x30, 0xA1, 0x61, 0xA1, 0x31, 0x03, 0xA1, 0x32, 0xC0, 0xC0}));
  Engine::MsgPackReader reader(bytes);
  std::shared_ptr<Models::RoomSlotPayload> read = formatter->Read(reader);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read, slot);
  EXPECT_EQ(formatter->Read(reader), nullptr);
  reader.ExpectEnd();

  // Past 15 keys the header is a map16; key "0" holds a list that keeps its nil element.
  Models::BoardSnapshot snapshot;
  snapshot.Units = std::vector<std::shared_ptr<Models::BoardUnit>>{nullptr};
  Engine::MsgPackWriter large;
  resolver.GetFormatter<Models::BoardSnapshot>()->Write(large, &snapshot);
  const Bytes snapshotBytes = large.Take();
  // 0xDE heads a map16 and 0x0011 gives its 17 keys; then come key "0", 0x91 for a list of one
  // element, and 0xC0 for that nil element.
  const Bytes prefix{0xDE, 0x00, 0x11, 0xA1, 0x30, 0x91, 0xC0};
  ASSERT_GE(snapshotBytes.size(), prefix.size());
  EXPECT_EQ(Bytes(snapshotBytes.begin(), snapshotBytes.begin() + prefix.size()), prefix);
}

TEST(GeneratedResolver, ReadingNilGivesNoneAndConsumesOneByte) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  // One nil, followed by a map with the single entry "0" -> 5.
  Bytes bytes{0xC0, 0x81, 0xA1, 0x30, 0x05};
  Engine::MsgPackReader reader(bytes);
  EXPECT_EQ(resolver.GetFormatter<Models::ParticipantRecord>()->Read(reader), nullptr);
  // Only the nil byte may be consumed, or the next Read would not start at the map header 0x81.
  EXPECT_EQ(reader.Offset(), 1u);
  std::shared_ptr<Models::ParticipantRecord> participant =
      resolver.GetFormatter<Models::ParticipantRecord>()->Read(reader);
  ASSERT_NE(participant, nullptr);
  EXPECT_EQ(participant->Id, 5);
  reader.ExpectEnd();
}

TEST(GeneratedResolver, ListFormattersKeepNilApartFromEmptyAndNilElements) {
  const GeneratedResolver& resolver = GeneratedResolver::Instance();
  using List = std::vector<std::shared_ptr<Models::EntryListItem>>;
  const MessageFormatter<List>* formatter = resolver.GetFormatter<List>();
  ASSERT_NE(formatter, nullptr);
  Engine::MsgPackWriter writer;
  List items{nullptr, std::make_shared<Models::EntryListItem>()};
  List empty;
  formatter->Write(writer, nullptr);
  formatter->Write(writer, &empty);
  formatter->Write(writer, &items);
  Bytes bytes = writer.Take();
  // The null list is 0xC0, the empty one 0x90, and the list of two starts with 0x92 and the nil of
  // its first element. The bytes of the default item after that are not pinned here; the read
  // below covers them.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xC0, 0x90, 0x92, 0xC0}));
  Engine::MsgPackReader reader(bytes);
  EXPECT_EQ(formatter->Read(reader), nullptr);
  // An empty list comes back as a list of size 0, not as null.
  EXPECT_EQ(formatter->Read(reader)->size(), 0u);
  std::shared_ptr<List> read = formatter->Read(reader);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0], nullptr);
  EXPECT_NE((*read)[1], nullptr);
  reader.ExpectEnd();
}

}  // namespace
}  // namespace Tarv::Generated
