/*
 * Checks that parse_release_metadata returns either the package for the requested platform or an
 * error text, held in one variant. The same platform name is used throughout.
 */
#include "lib/update/release_metadata.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

const std::string kPlatform = "linux-x86_64";

TEST(ReleaseMetadata, ReadsThisPlatformsPackage) {
  // Two platforms are listed, so taking the first entry would give the wrong url.
  const std::string doc =
      R"({"version":"4.5.0","notes":"Corrections","pub_date":"2026-12-01T10:00:00Z",
    "platforms":{"windows-x86_64":{"url":"https://h/w.exe","signature":"c2ln"},
                 "linux-x86_64":{"url":"https://h/l","signature":"bGlu"}}})";
  const auto parsed = parse_release_metadata(doc, kPlatform);
  ASSERT_TRUE(std::holds_alternative<ReleaseMetadata>(parsed));
  const auto& meta = std::get<ReleaseMetadata>(parsed);
  EXPECT_EQ(meta.version, "4.5.0");
  EXPECT_EQ(meta.notes, "Corrections");
  EXPECT_EQ(meta.pub_date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(meta.url, "https://h/l");
  EXPECT_EQ(meta.signature, "bGlu");
  // raw keeps the document exactly as received, line breaks and other platforms included.
  EXPECT_EQ(meta.raw, doc);
}

TEST(ReleaseMetadata, MalformedDocumentsAreErrors) {
  // The later documents are well-formed JSON that breaks a rule: an array at the top, no version,
  // a two-part version, no entry for this platform, or an entry without a signature.
  for (const char* doc :
       {"", "pas du json", "[]", R"({"platforms":{}})",
        R"({"version":"4.5","platforms":{"linux-x86_64":{"url":"u","signature":"s"}}})",
        R"({"version":"4.5.0","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})",
        R"({"version":"4.5.0","platforms":{"linux-x86_64":{"url":"u"}}})"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_release_metadata(doc, kPlatform))) << doc;
  }
}

}  // namespace
}  // namespace korvel
