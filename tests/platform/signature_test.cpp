/*
 * Checks that a signature verifies only with the message, signature and public key that belong
 * together, that bad input gives false or a Fault, and that the SHA-256 helper gives a known
 * digest.
 */
#include "platform/signature.h"

#include <gtest/gtest.h>

#include "platform/fault.h"

namespace cloudstep {
namespace {

TEST(Signature, OnlyTheKeyThatSignedTheseBytesVouchesForThem) {
    const SigningKey key = makeSigningKey();
    const std::string signature = signatureOf("patch 3", key.privatePem);
    EXPECT_EQ(signingKeyOf(key.privatePem).publicHex, key.publicHex);
    EXPECT_TRUE(isSignedBy("patch 3", signature, key.publicHex));

    std::string altered = signature;
    // Swaps the digit for one that surely differs, since a fresh key's signature may already hold
    // a 0 at this place.
    altered[5] = altered[5] == '0' ? '1' : '0';
    const std::pair<std::string, std::string> forgeries[] = {{"patch 4", signature},
                                                             {"patch 3", altered},
                                                             {"patch 3", signature.substr(2)},
                                                             {"patch 3", std::string(128, 'z')}};
    for (const auto& [message, forged] : forgeries) EXPECT_FALSE(isSignedBy(message, forged, key.publicHex)) << forged;
    // The last key keeps its length but ends in a letter that is not a hex digit.
    for (const std::string& wrongKey : {makeSigningKey().publicHex, std::string(), key.publicHex.substr(1) + "g"})
        EXPECT_FALSE(isSignedBy("patch 3", signature, wrongKey)) << wrongKey;
    EXPECT_THROW(signatureOf("patch 3", "not a key"), Fault);
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace cloudstep
