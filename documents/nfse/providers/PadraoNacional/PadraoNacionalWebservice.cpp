#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

bool PareceJSON(const std::string& s) {
  const std::string t = vero::rtl::Trim(s);
  if (t.size() < 2) return false;
  return (t.front() == '{' && t.back() == '}') || (t.front() == '[' && t.back() == ']');
}

}  // namespace

std::string RespostaNaoJSONPadraoNacional(const std::string& ATexto) {
  return "{\"tipoAmbiente\":\"\",\"versaoAplicativo\":\"\",\"dataHoraProcessamento\":\"\",\"idDps\":\"\","
         "\"chaveAcesso\":\"\",\"nfseXmlGZipB64\":\"\",\"erros\":[{\"mensagem\":\"\",\"codigo\":\"E9999\","
         "\"descricao\":\"" +
         fnd::EscaparTextoJSON(ATexto) + "\",\"complemento\":\"\"}]}";
}

std::string TVozuNFSeXWebservicePadraoNacional::Enviar(const std::string& AMSG) {
  MensagemEnvio = AMSG;
  return Executar("", AMSG, {}, {});
}

std::string TVozuNFSeXWebservicePadraoNacional::GerarNFSe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::ConsultarNFSePorRps(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::ConsultarNFSePorChave(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::EnviarEvento(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::ConsultarEvento(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::ConsultarDFe(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::ConsultarParam(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}
std::string TVozuNFSeXWebservicePadraoNacional::ObterDANFSE(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}

std::string TVozuNFSeXWebservicePadraoNacional::TratarXmlRetornado(const std::string& aXML) {
  std::string r = TVozuNFSeXWebserviceRest::TratarXmlRetornado(aXML);
  // A PDF goes on byte for byte.
  if (r.find("%PDF-") != std::string::npos) return r;
  r = fnd::UTF8ToNativeString(r);
  // The error quotes the page, not all of it: a proxy's answer may be
  // as large as the transport lets through.
  if (!PareceJSON(r)) r = RespostaNaoJSONPadraoNacional(fnd::TrechoResposta(r));
  return r;
}

}  // namespace vero::documents::nfse
