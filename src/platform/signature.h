// Ed25519 signatures by the release key, which say that a download that can change the client's code comes from us.
#pragma once

#include <string>
#include <string_view>

namespace cloudstep {

// The private half as PEM, the public half as 64 lower-case hex digits: the form that the settings take.
struct SigningKey {
    std::string privatePem;
    std::string publicHex;
};

// 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

// These throw a Fault when OpenSSL cannot do it, or the key is no Ed25519 private key in PEM.
SigningKey makeSigningKey();
SigningKey signingKeyOf(std::string_view privatePem);
// 128 hex digits.
std::string signatureOf(std::string_view message, std::string_view privatePem);

// False for a malformed key or signature just as for a wrong one.
bool isSignedBy(std::string_view message, std::string_view signatureHex, std::string_view publicHex);

// What the signature of a patch covers: its version, its file list and its archive.
std::string patchSigningText(int version, std::string_view list, std::string_view archive);

}  // namespace cloudstep
