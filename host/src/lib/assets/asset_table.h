// The interface files packed into the executable, Brotli-compressed, and how they are served.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvel {

struct AssetEntry {
  const char* path;  // starts with "/"
  std::size_t offset;
  std::size_t size;  // compressed bytes in the blob
};

struct ServedAsset {
  std::string path;  // the entry actually served
  std::string mime_type;
  std::string body;  // decompressed
};

std::string mime_type_for(std::string_view path);

class AssetTable {
 public:
  AssetTable(std::span<const AssetEntry> entries, const unsigned char* blob)
      : entries_(entries), blob_(blob) {}

  std::size_t size() const { return entries_.size(); }
  const AssetEntry* find(std::string_view path) const;

  // The path itself, then path + ".html", path + "/index.html", then "/index.html". Nothing
  // only when even "/index.html" is missing or an entry does not decompress.
  std::optional<ServedAsset> serve(const std::string& path) const;

 private:
  std::span<const AssetEntry> entries_;
  const unsigned char* blob_;
};

std::optional<std::string> brotli_decompress(const unsigned char* data, std::size_t size);

}  // namespace korvel
