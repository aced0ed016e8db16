#pragma once
// The shop's catalogue content: one small definition asset for every id of the shop's key
// table (src/Tarv.UI/Shop/Store/ShopCatalogueTable.h), in one bundle of its own, at the address
// the content getters of its family load it from, with a name a player reads and its family's
// icon (the sprites of the bundle shop_art in content.json). Written from the same table the
// shop reads, so every key the shop offers resolves.

#include "engine/content/ContentPackager.h"

namespace Orlith::ContentBuilder {

// The bundle's id.
inline constexpr const char* kShopCatalogueBundle = "shop-catalogue";

// Adds the bundle and its definitions (a repeated id once).
void AddShopCatalogueBundle(Engine::ContentPackager& packager);

}  // namespace Orlith::ContentBuilder
