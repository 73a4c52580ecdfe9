/*
 * Checks asset lookup on a small interface held in memory: which stored file answers a request,
 * what body and media type come back, and when nothing does. The Table helper compresses its files
 * with Brotli into one blob and records where each one lies, and AssetTable objects are then made
 * over that blob. Most lookups share one constant Table built before the tests run.
 */
#include "lib/assets/asset_table.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace korvel {
namespace {

// Builds a table the way the packing step does: compressed bytes in one blob.
class Table {
 public:
  Table(std::initializer_list<std::pair<const char*, std::string>> files) {
    for (const auto& [path, content] : files) {
      std::string packed(BrotliEncoderMaxCompressedSize(content.size()) + 64, '\0');
      // Goes in as the room available and comes back as the compressed length, which the entry
      // records.
      size_t size = packed.size();
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                            reinterpret_cast<const uint8_t*>(content.data()), &size,
                            reinterpret_cast<uint8_t*>(packed.data()));
      // The offset is the blob's length before this file is added, so the entry must be recorded
      // first: the first file starts at 0, the second at the first one's compressed size.
      entries_.push_back({path, blob_.size(), size});
      blob_ += packed.substr(0, size);
    }
  }
  // The pointer leads into blob_, so it is good only while this Table lives.
  AssetTable table() const {
    return AssetTable(entries_, reinterpret_cast<const unsigned char*>(blob_.data()));
  }

 private:
  std::vector<AssetEntry> entries_;
  std::string blob_;
};

// Defined before kInterface, which copies it while being built. Its repeated character compresses
// to far fewer bytes, so an equal body proves decompression.
const std::string kScript(50000, 'x');

const Table kInterface{{"/index.html", "<html>accueil</html>"},
                       {"/main-ABC.js", kScript},
                       {"/guide.html", "<html>guide</html>"},
                       {"/aide/index.html", "<html>aide</html>"}};

struct ServeCase {
  const char* request;
  const char* served;
};

// GoogleTest prints the parameter with this, so a failing case shows its request.
std::ostream& operator<<(std::ostream& os, const ServeCase& c) { return os << c.request; }

class ServeAsset : public ::testing::TestWithParam<ServeCase> {};

TEST_P(ServeAsset, FourStepLookup) {
  const auto asset = kInterface.table().serve(GetParam().request);
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->path, GetParam().served);
}

// One row for each step in order: the exact path, ".html" added, "/index.html" added, then the
// root index. The last row shows that a missing image gets the index page too.
INSTANTIATE_TEST_SUITE_P(Fallbacks, ServeAsset,
                         ::testing::Values(ServeCase{"/main-ABC.js", "/main-ABC.js"},
                                           ServeCase{"/guide", "/guide.html"},
                                           ServeCase{"/aide", "/aide/index.html"},
                                           ServeCase{"/accueil", "/index.html"},
                                           ServeCase{"/assets/absent.png", "/index.html"}));

TEST(AssetTable, ServesDecompressedBytesWithTheirMediaType) {
  const auto script = kInterface.table().serve("/main-ABC.js");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->body, kScript);
  EXPECT_EQ(script->mime_type, "text/javascript");
  const auto page = kInterface.table().serve("/accueil");
  EXPECT_EQ(page->body, "<html>accueil</html>");
  EXPECT_EQ(page->mime_type, "text/html");
}

// The root index is the last fallback, so without it an unmatched path gives an empty result.
TEST(AssetTable, NothingWhenEvenTheIndexIsMissing) {
  const Table no_index{{"/app.js", "1"}};
  EXPECT_FALSE(no_index.table().serve("/accueil"));
}

TEST(MimeType, ByExtension) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"/a.html", "text/html"},
      {"/a.js", "text/javascript"},
      {"/a.css", "text/css"},
      {"/a.png", "image/png"},
      {"/a.svg", "image/svg+xml"},
      {"/icon.ico", "image/x-icon"},
      {"/f.ttf", "font/ttf"},
      {"/f.woff", "font/woff"},
      {"/f.woff2", "font/woff2"},
      {"/f.eot", "application/vnd.ms-fontobject"},
      {"/x.bin", "application/octet-stream"}};
  for (const auto& [path, type] : cases) EXPECT_EQ(mime_type_for(path), type) << path;
}

TEST(Brotli, CorruptDataIsRejected) {
  const unsigned char garbage[] = {0xff, 0xfe, 0x00, 0x13};
  EXPECT_FALSE(brotli_decompress(garbage, sizeof garbage));
}

}  // namespace
}  // namespace korvel
