#pragma once
// A compact JSON Web Token signed with RS256 over a claims text, for the
// assertion grant of the token client and for clients that sign their own
// tokens.

#include <memory>
#include <string>

namespace vero::foundation {
class TVozuOpenSSLUtils;
}

namespace vero::boleto::ws {

class TVozuJWTAuth {
 public:
  // APrivateKey: PEM text of the RSA private key.
  explicit TVozuJWTAuth(std::string APrivateKey);
  ~TVozuJWTAuth();

  // Header and payload Base64url, then the signature; the payload is used
  // as given.
  std::string GenerateJWT(const std::string& APayload) const;
  // The RS256 signature of the text, Base64url.
  std::string Signature(const std::string& AText) const;
  // "+" to "-", "/" to "_", and every "=", CR, LF and blank dropped; with
  // AEncodeBase64 the input is first encoded in standard Base64.
  static std::string Base64UrlEncode(const std::string& AInput, bool AEncodeBase64 = true);

 private:
  std::string fPrivateKey;
  // The key read once, at the first signature: reading a PEM key costs
  // more than signing with it.
  mutable std::unique_ptr<vero::foundation::TVozuOpenSSLUtils> fSSL;
};

}  // namespace vero::boleto::ws
