#include "boleto/webservices/VidoZizaveWebServiceURL.h"

#include "boleto/core/VidoZizaveConfiguracoes.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::ws {

std::string TextoNaoImplementado(std::string_view AClasse, std::string_view AOperacao) {
  return std::string(AClasse) + "Metodo " + std::string(AOperacao) + " nao Implementado ";
}

TVidoZizaveWebServiceURL::TVidoZizaveWebServiceURL(const TVozuWebService* AWebService) : fWebService(AWebService) {
  Limpar();
}

void TVidoZizaveWebServiceURL::Limpar() {
  URLProducao.clear();
  URLHomologacao.clear();
  URLSandBox.clear();
  fPathURI.clear();
}

std::string TVidoZizaveWebServiceURL::GetURL() const {
  const TTipoAmbienteWS ambiente = fWebService != nullptr ? fWebService->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  const std::string* base = nullptr;
  switch (ambiente) {
    case TTipoAmbienteWS::tawsProducao: base = &URLProducao; break;
    case TTipoAmbienteWS::tawsHomologacao: base = &URLHomologacao; break;
    case TTipoAmbienteWS::tawsSandBox: base = &URLSandBox; break;
  }
  if (base == nullptr || vero::rtl::Trim(*base).empty())
    throw EVidoZizaveWSException("A URL " + TipoAmbienteWSToStr(ambiente) + " não foi definida para o metodo");
  return *base + fPathURI;
}

}  // namespace vero::boleto::ws
