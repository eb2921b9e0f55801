// The digest and cipher operations of `Util`.

#include <memory>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/config/GameConfig.h"
#include "core/util/Util.h"

namespace lantern {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Runs AES-256 over the whole input in either direction. OpenSSL pads by default, so 5 bytes
// encrypt to 16 and 16 bytes to 32, and decryption takes the padding off again. ECB has no
// initialisation vector, hence the null argument, and equal texts under one key give equal
// results.
std::string RunAes(std::string_view input, bool encrypt) {
    const std::string& key = GameConfig::EncryptKeyWord();
    if (key.size() != kKeySize) throw std::runtime_error("the setting \"EncryptKeyWord\" must have 32 characters");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // Padding adds at most one block; the size is cut to the bytes really written at the end.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final step must write behind the `body` bytes of the update. When decrypting it also
    // checks the padding, which is where a wrong key usually shows.
    if (!aes || !EVP_CipherInit_ex(aes.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(aes.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(aes.get(), Out(output) + body, &tail)) {
        throw std::runtime_error(encrypt ? "the text cannot be encrypted" : "the text was not encrypted with this key");
    }
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

std::string Util::CalculateMD5Hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // An MD5 digest is 16 bytes, and each gives two digits with its leading zero kept: 0x0a
    // becomes "0a".
    return fmt::format("{:02x}", fmt::join(std::span(digest, size), ""));
}

std::string Util::Encrypt(std::string_view text) {
    const std::string cipher = RunAes(text, /*encrypt=*/true);
    // Every 3 bytes or part of them become 4 characters, and the encoder adds a null: 16 bytes
    // need 24 + 1. The resize to the returned count drops that null.
    std::string base64((cipher.size() + 2) / 3 * 4 + 1, '\0');
    base64.resize(static_cast<size_t>(EVP_EncodeBlock(Out(base64), In(cipher), static_cast<int>(cipher.size()))));
    return base64;
}

std::string Util::Decrypt(std::string_view base64) {
    std::string cipher(base64.size(), '\0');
    // 24 characters decode to 18 bytes, of which 16 are cipher text; rounding down to whole blocks
    // removes the other 2.
    const int size = EVP_DecodeBlock(Out(cipher), In(base64), static_cast<int>(base64.size()));
    if (size < 0) throw std::invalid_argument("the text is not Base64");
    // The decoder counts the padding as data.
    cipher.resize(static_cast<size_t>(size) / kBlockSize * kBlockSize);
    return RunAes(cipher, /*encrypt=*/false);
}

}  // namespace lantern
