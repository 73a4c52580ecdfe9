// The asset table packed into this executable by the build (see host/assets/).
#pragma once

#include "lib/assets/asset_table.h"

namespace korvel {

AssetTable embedded_assets();

}  // namespace korvel
