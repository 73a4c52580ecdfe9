/*
 * Looks up packed files by path and decompresses them on request. Serving tries a fixed series of
 * paths, takes the first entry found, and derives the MIME type from that entry's path. The table
 * only borrows its entries and blob, so both must outlive it; each served body is a fresh copy.
 */
#include "lib/assets/asset_table.h"

#include <brotli/decode.h>
#include <spdlog/spdlog.h>

#include <array>
#include <utility>
#include <vector>

namespace korvel {

// Matching is case-sensitive, so "/A.PNG" gets the generic type. No listed extension is a suffix
// of another, so their order does not matter.
std::string mime_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".ttf", "font/ttf"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".eot", "application/vnd.ms-fontobject"},
      {".json", "application/json"},
      {".jpg", "image/jpeg"},
      {".webp", "image/webp"},
  }};
  for (const auto& [ext, type] : kTypes) {
    if (path.ends_with(ext)) return std::string(type);
  }
  return "application/octet-stream";
}

const AssetEntry* AssetTable::find(std::string_view path) const {
  for (const auto& entry : entries_) {
    if (path == entry.path) return &entry;
  }
  return nullptr;
}

// For "/ventes" the tries are "/ventes", "/ventes.html", "/ventes/index.html" and "/index.html". A
// missing "/x.png" therefore yields the index page as text/html.
std::optional<ServedAsset> AssetTable::serve(const std::string& path) const {
  const std::array<std::string, 4> tries{path, path + ".html", path + "/index.html", "/index.html"};
  for (std::size_t i = 0; i < tries.size(); ++i) {
    if (const AssetEntry* entry = find(tries[i])) {
      auto body = brotli_decompress(blob_ + entry->offset, entry->size);
      // A damaged entry ends the search; falling back would pass another page off as this one.
      if (!body) return std::nullopt;
      return ServedAsset{tries[i], mime_type_for(tries[i]), std::move(*body)};
    }
    if (i + 1 < tries.size()) {
      spdlog::debug("Asset `{}` not found; fallback to {}", tries[i], tries[i + 1]);
    }
  }
  return std::nullopt;
}

std::optional<std::string> brotli_decompress(const unsigned char* data, std::size_t size) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return std::nullopt;
  std::string out;
  std::array<std::uint8_t, 64 * 1024> chunk{};
  std::size_t avail_in = size;
  const std::uint8_t* next_in = data;
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Each round yields at most 65536 bytes, so a 150 KiB file takes three. All input is supplied at
  // once, so a request for more means truncated data and counts as failure.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::size_t avail_out = chunk.size();
    std::uint8_t* next_out = chunk.data();
    result =
        BrotliDecoderDecompressStream(state, &avail_in, &next_in, &avail_out, &next_out, nullptr);
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - avail_out);
  }
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return out;
}

}  // namespace korvel
