/*
 * Checks minisign_verify against fixed keys and signatures: an empty optional means the package is
 * accepted, and otherwise it holds the French message that explains the refusal. The tests change
 * one input at a time, the key, the package, the trusted comment or the encoding, so each message
 * can be tied to its cause. The base64 helper lets a test edit a decoded signature and wrap it
 * again before verification.
 */
#include "lib/update/minisign.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace korvel {
namespace {

// Made with the minisign tool: two keys, one package, signed prehashed (default) and legacy.
const std::string kPackage = "paquet de mise a jour 4.5.0\n";
const std::string kKeyA =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgRTAxOTIwMDI3REUzQjYyNgpSV1FtdHVOOUFpQVo0Q1"
    "Vj"
    "dTl4SlVWTzQrVGdJeHRyMzExdlo0emhjTFFxQU9EQmFqaXlyVVRUWQo=";
const std::string kKeyB =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgMzZFQkQ5MDBGRUY4QkU4OQpSV1NKdnZqK0FObnJOcn"
    "VF"
    "RGFzMXlCcXloZFNZeDFrbkovYncwM0IzTzZTaVcrTi9rc1cvT3NxNwo=";
// The signatures named A belong to kKeyA and cover kPackage to the last byte, line end included.
// Changing kPackage means signing again.
const std::string kSigPrehashedA =
    "dW50cnVzdGVkIGNvbW1lbnQ6IHNpZ25hdHVyZSBmcm9tIG1pbmlzaWduIHNlY3JldCBrZXkKUlVRbXR1TjlBaUFaNEdvc1"
    "dk"
    "Vmgrd0s0cXJkS3BraWJIMTVGbHdVRXdkaEN2WThHSWNQZmtxMXRiVkQrQzZtcmhrUTdnZ1pEY2trL3B3ZG04YUlTNkNFME"
    "gw"
    "STdlb1c0YXdFPQp0cnVzdGVkIGNvbW1lbnQ6IGtvcnZlbCA0LjUuMAo5U2llNWRmcm51bGM0UGl4a3dDa2t5a1pPTnpvZk"
    "hP"
    "dDVWOGVTYSs0VmZDNm9PUk55QzhESVFReFhSWmJxMEI0a0JKY2xnWXBLQnBJRmt3V0daZHhEQT09Cg==";
const std::string kSigLegacyA =
    "dW50cnVzdGVkIGNvbW1lbnQ6IHNpZ25hdHVyZSBmcm9tIG1pbmlzaWduIHNlY3JldCBrZXkKUldRbXR1TjlBaUFaNEJOSF"
    "lm"
    "cVdtZUlqR20xSGcvVUMvamx1TzMxNUdnakZrOW9uZXlnbnNzcStOcEpyRFltbitWeWxSSm9SaVpoUXU5RW02Vm5yZUlUZ2"
    "xM"
    "alczelJOTUFnPQp0cnVzdGVkIGNvbW1lbnQ6IGtvcnZlbCA0LjUuMAo3RmRFeE5CWlR2NmdCWFVnQXZsNGJNQkVlbGhFcW"
    "tT"
    "RHptUXY2K0xPOFovcWZYOHk0UGFIZWZ0UnkyNFhDaWUzQXJmMmpaMkRaU041bHM0WkM2ZHpBUT09Cg==";
const std::string kSigPrehashedB =
    "dW50cnVzdGVkIGNvbW1lbnQ6IHNpZ25hdHVyZSBmcm9tIG1pbmlzaWduIHNlY3JldCBrZXkKUlVTSnZ2aitBTm5yTnB1L0"
    "Nx"
    "MllKaCtSU3RoM1gweEUweXpWT3ZteDRQa1N0elR3TEYzNGd3WnJZampzWlI3L3RNdC85Yy82SmplRDZOTDBOTzdvbHdna0"
    "gx"
    "bkxiYXNoQkE0PQp0cnVzdGVkIGNvbW1lbnQ6IGtvcnZlbCA0LjUuMApQM0ROUW5RSnorNWRyTHFJRlRZT0VkZVFybU1Sd2"
    "9D"
    "VWI4VnJ0SjBQdXFZRkhDVFcwNThWaUF3MjJEWVRadVVNVW5DYW5naTFEdng0SVVoMHJvQ0ZBZz09Cg==";

std::string base64(const std::string& bytes) {
  // ENCODED_LEN counts the terminating NUL that sodium_bin2base64 writes, so the buffer needs that
  // extra place. Three input bytes give a length of 5: four characters and the NUL, which is
  // dropped below.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // terminating NUL
  return out;
}

TEST(Minisign, AcceptsPrehashedAndLegacySignaturesOfTheRightKey) {
  EXPECT_EQ(minisign_verify(kKeyA, kSigPrehashedA, kPackage), std::nullopt);
  EXPECT_EQ(minisign_verify(kKeyA, kSigLegacyA, kPackage), std::nullopt);
}

TEST(Minisign, RefusesAnotherKeysSignature) {
  // A signature from another key gets its own message, distinct from the one for a signature that
  // does not match the package.
  EXPECT_EQ(minisign_verify(kKeyA, kSigPrehashedB, kPackage), "signature faite avec une autre clé");
}

TEST(Minisign, RefusesATamperedPackage) {
  // Only the last version digit differs and the length stays the same. Both signature forms must
  // notice it.
  for (const auto* sig : {&kSigPrehashedA, &kSigLegacyA}) {
    EXPECT_EQ(minisign_verify(kKeyA, *sig, "paquet de mise a jour 4.5.1\n"), "signature invalide");
  }
}

TEST(Minisign, RefusesAnAlteredTrustedComment) {
  std::string text = *base64_decode(kSigPrehashedA);
  // "korvel 4.5.0" is 12 characters long, and so is its replacement, so nothing else in the text
  // moves. If the text were not found, replace would throw and the test would fail instead of
  // checking an unchanged signature.
  text.replace(text.find("korvel 4.5.0"), 12, "korvel 9.9.9");
  // The package and its own signature are untouched here, so the refusal has to come from the
  // check on the comment.
  EXPECT_EQ(minisign_verify(kKeyA, base64(text), kPackage), "commentaire de signature altéré");
}

TEST(Minisign, RefusesUnreadableInputs) {
  EXPECT_EQ(minisign_verify("pas une clé", kSigPrehashedA, kPackage),
            "clé publique de mise à jour invalide");
  EXPECT_EQ(minisign_verify("", kSigPrehashedA, kPackage), "clé publique de mise à jour invalide");
  // This is valid base64, but the decoded text stops after its first line, so there is no
  // signature to read.
  EXPECT_EQ(minisign_verify(kKeyA, base64("untrusted comment: x\n"), kPackage),
            "signature de mise à jour illisible");
}

}  // namespace
}  // namespace korvel
