// The web engine tuned for one application whose files come from memory.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace korvel {

// A web context storing its data under data_dir and cache_dir, sized for a single page served
// from memory. The caller owns the reference.
WebKitWebContext* make_tuned_web_context(const std::string& data_dir, const std::string& cache_dir);

// Turns off what the interface never uses; composites in software only when a GPU is there to
// help. Logs the rendering choice.
void tune_view_settings(WebKitSettings* settings);

}  // namespace korvel
