/*
 * Sends an XML message that is already complete to an address set from outside, and keeps the
 * content of the answer's SOAP body as text. DefinirDadosMsg has to run before
 * GerarVersaoDadosSoap, because the version put in the header is the one it reads from the
 * message.
 */
#include "documents/nfe/NFeEnvioWebService.h"

#include "documents/core/xml/Leitor.h"

namespace vero::documents::nfe {

// No file stems: the generic call saves nothing.
TNFeEnvioWebService::TNFeEnvioWebService(TVozuNFe* AOwner) : TNFeWebService(AOwner) {
  Clear();
  ArqEnv.clear();
  ArqResp.clear();
}

void TNFeEnvioWebService::Clear() {
  TNFeWebService::Clear();
  VersaoDados.clear();
}

void TNFeEnvioWebService::DefinirURL() { URL = URLEnvio; }

// The caller's SOAP action is also the body's namespace.
void TNFeEnvioWebService::DefinirServicoEAction() { Servico = SoapAction; }

void TNFeEnvioWebService::DefinirDadosMsg() {
  TLeitor leitor;
  leitor.SetArquivo(XMLEnvio);
  // The whole message serves as the group, so the versao attribute is looked for in all of it.
  leitor.SetGrupo(XMLEnvio);
  VersaoDados = leitor.LerAtributo("versao").AsString();
  DadosMsg = XMLEnvio;
}

std::string TNFeEnvioWebService::GerarVersaoDadosSoap() { return "<versaoDados>" + VersaoDados + "</versaoDados>"; }

bool TNFeEnvioWebService::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  return true;
}

std::string TNFeEnvioWebService::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace vero::documents::nfe
