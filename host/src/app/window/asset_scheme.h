// The asset origin korvel://app/: the packed interface served from memory.
#pragma once

#include <webkit2/webkit2.h>

#include "lib/assets/asset_table.h"

namespace korvel {

inline constexpr const char* kAssetScheme = "korvel";
inline constexpr const char* kAssetOrigin = "korvel://app/";

// The table must outlive the context.
void register_asset_scheme(WebKitWebContext* context, const AssetTable& table);

}  // namespace korvel
