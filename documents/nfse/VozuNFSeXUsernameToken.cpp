#include "documents/nfse/VozuNFSeXUsernameToken.h"

#include <random>

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

std::string CabecalhoUsernameToken(const TUsernameToken& AToken, const TValoresToken& AValores) {
  namespace f = vero::foundation;
  std::string id(AToken.Id);
  if (AToken.Nonce) id += ResumoSHA1Base64(AValores.Nonce + AValores.Criado + AValores.Senha);
  std::string r = "<wsse:Security soapenv:mustUnderstand=\"1\" xmlns:wsse=\"" + std::string(kNameSpaceWSSecext) +
                  "\" xmlns:wsu=\"" + std::string(kNameSpaceWSUtility) + "\"><wsse:UsernameToken wsu:Id=\"" +
                  f::EscaparTextoXml(id) + "\"><wsse:Username>" + f::EscaparTextoXml(AValores.Usuario) +
                  "</wsse:Username><wsse:Password Type=\"" + std::string(kTipoSenhaTexto) + "\">" +
                  f::EscaparTextoXml(AValores.Senha) + "</wsse:Password>";
  if (AToken.Nonce)
    r += "<wsse:Nonce EncodingType=\"" + std::string(kCodificacaoBase64) + "\">" + f::EscaparTextoXml(AValores.Nonce) +
         "</wsse:Nonce><wsu:Created>" + f::EscaparTextoXml(AValores.Criado) + "</wsu:Created>";
  return r + "</wsse:UsernameToken></wsse:Security>";
}

std::string ResumoSHA1Base64(std::string_view ATexto) {
  vero::foundation::TVozuOpenSSLUtils openssl;
  return openssl.DigestText(std::string(ATexto), vero::foundation::TVozuOpenSSLAlgorithm::algSHA1,
                            vero::foundation::TVozuDigestOutput::dgoBase64);
}

std::string NovoNonceToken() {
  // One generator per thread: the component runs on its caller's thread.
  thread_local std::mt19937 gerador{std::random_device{}()};
  std::uniform_int_distribution<int32_t> sorteio(0, 99999998);
  return vero::foundation::EncodeBase64(std::to_string(sorteio(gerador)));
}

std::string CriadoToken(const std::string& AUF) {
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  return vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", agora) + vero::foundation::GetUTC(AUF, agora);
}

}  // namespace vero::documents::nfse
