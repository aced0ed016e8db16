#pragma once
// The collection scene's item lists: one list of definitions per category key, in display
// order. Nine lists are filled at scene start from configured id lists through the family
// definition getters (each list's loads start together and are awaited together; the lists
// one after the other); the lists of keys 4 and 8 hold only what is configured directly.
// A list is appended to, never emptied: loading twice lists the definitions twice. Ids whose
// definitions cannot be found are left out; a failing getter stops the load at its list.
// Owned by: its GameObject (one per scene); the getters are statics, reset with them.
// Thread: main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI {

class CollectionCatalogue final : public Core::SingletonBehaviour<CollectionCatalogue> {
  ENGINE_COMPONENT(CollectionCatalogue, Core::SingletonBehaviour<CollectionCatalogue>)
  ENGINE_FIELDS(idsA_, idsB_, idsC_, idsD_, idsE_, idsF_, idsG_, idsH_, idsI_)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using List = std::vector<Definition>;
  using Getter = std::function<Engine::Task<Definition>(std::string id)>;

  // The definition getters by family (the content's by default).
  struct Getters {
    Getter twoSided;    // list A
    Getter tinted;      // list B
    Getter baseVisual;  // lists C and D
    Getter currency;    // list E: the currency item, whatever the id says
    Getter stackable;   // lists F and G
    Getter bodyPart;    // lists H and I

    static Getters& Current();
    static Getters Defaults();
  };
  static void ResetGetters();

  CollectionCatalogue();

  Engine::Task<void> LoadAllAsync();
  // The category's own list, or none for a text that is none of the eleven keys.
  List* GetList(std::string_view key);
  // Appends to results, in id order, every definition the getter finds.
  static Engine::Task<void> FillAsync(const std::vector<std::string>& ids, List& results,
                                      const Getter& getter);

  // ---- Configuration (the scene's; code may set it before the load)
  std::vector<std::string> idsA_;
  std::vector<std::string> idsB_;
  std::vector<std::string> idsC_;
  std::vector<std::string> idsD_;
  std::vector<std::string> idsE_;
  std::vector<std::string> idsF_;
  std::vector<std::string> idsG_;
  std::vector<std::string> idsH_;
  std::vector<std::string> idsI_;
  // The directly configured lists of keys 4 and 8.
  List& ListOf4() { return list4_; }
  List& ListOf8() { return list8_; }

 private:
  List list1_, list3_, list2B_, list2A_, list5_, list6_, list7_, list9B_, list9A_, list4_, list8_;
};

}  // namespace Tarv::UI
