#include "boleto/webservices/VozuJWTAuth.h"

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/text/VozuBase64.h"

namespace vero::boleto::ws {

namespace {
// Written as the banks expect it, blanks included.
constexpr const char* kCabecalho = "{\"alg\": \"RS256\",\"typ\": \"JWT\"}";
}  // namespace

TVozuJWTAuth::TVozuJWTAuth(std::string APrivateKey) : fPrivateKey(std::move(APrivateKey)) {}

TVozuJWTAuth::~TVozuJWTAuth() = default;

std::string TVozuJWTAuth::GenerateJWT(const std::string& APayload) const {
  const std::string entrada = Base64UrlEncode(kCabecalho) + "." + Base64UrlEncode(APayload);
  return entrada + "." + Signature(entrada);
}

std::string TVozuJWTAuth::Signature(const std::string& AText) const {
  if (fSSL == nullptr) {
    auto ssl = std::make_unique<vero::foundation::TVozuOpenSSLUtils>();
    ssl->LoadPrivateKeyPEM(fPrivateKey, "");
    fSSL = std::move(ssl);
  }
  const std::string assinatura = fSSL->DigestText(AText, vero::foundation::TVozuOpenSSLAlgorithm::algSHA256,
                                                vero::foundation::TVozuDigestOutput::dgoBase64, true);
  return Base64UrlEncode(assinatura, false);
}

std::string TVozuJWTAuth::Base64UrlEncode(const std::string& AInput, bool AEncodeBase64) {
  const std::string b64 = AEncodeBase64 ? vero::foundation::EncodeBase64(AInput) : AInput;
  std::string r;
  r.reserve(b64.size());
  for (char c : b64) {
    if (c == '+') {
      r += '-';
    } else if (c == '/') {
      r += '_';
    } else if (c != '=' && c != '\r' && c != '\n' && c != ' ') {
      r += c;
    }
  }
  return r;
}

}  // namespace vero::boleto::ws
