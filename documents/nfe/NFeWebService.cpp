/*
 * Adapts the shared web service cycle to NF-e by extending its steps and calling the base version
 * of most of them. Initialisation saves the SSL type and SOAP header and publishes this service's
 * status on the component; finalisation puts both back and returns the component to idle, so the
 * two must run as a pair. URL, SOAP action and version come from the component's settings for the
 * current Layout, which therefore has to be set before they are resolved.
 */
#include "documents/nfe/NFeWebService.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

// ---- TNFeWebService ----

TNFeWebService::TNFeWebService(TVozuNFe* AOwner) : TDFeWebService(AOwner), FPNFe(AOwner) {
  Layout = TLayOut::LayNfeStatusServico;
}

bool TNFeWebService::Homologacao() {
  return ConfiguracoesNFe().WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
}

void TNFeWebService::Clear() {
  TDFeWebService::Clear();
  Status = TStatusNFe::snOcioso;
  if (FPNFe != nullptr) FPNFe->SSL().SetUseCertificateHTTP(true);
}

void TNFeWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  fSSLTypeAnterior = NFe().SSL().SSLType();
  // Must be saved before the 4.00 branch clears it, or finalisation would restore an empty header.
  fHeaderAnterior = HeaderElement;
  // Layout 4.00 sends no SOAP header.
  if (ConfiguracoesNFe().Geral().VersaoDF() == TvknVersaoDF::ve400) HeaderElement.clear();
  NFe().SetStatus(Status);
}

void TNFeWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  double versao = 0;
  NFe().ObterParamsLayout(Layout, versao, URL, Servico, SoapAction);
  // Always two decimals with a point, so 4 becomes "4.00".
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

std::string TNFeWebService::GerarVersaoDadosSoap() {
  // Fallback for when the version has not been resolved yet; a value already set is kept.
  if (VersaoServico.empty()) VersaoServico = NFe().ObterVersaoLayout(Layout);
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

void TNFeWebService::ConfigurarIntegrador() {
  TDFeWebService::ConfigurarIntegrador();
  if (TVozuIntegrador* integrador = NFe().Integrador())
    integrador->Componente = vero::rtl::UpperCase(NFe().ObterNomeModeloDFe());
}

void TNFeWebService::EnviarDados() {
  TVozuIntegrador* integrador = NFe().Integrador();
  // An NF-e always goes over HTTP, integrator or not.
  if (integrador == nullptr || ConfiguracoesNFe().Geral().ModeloDF() != TvknModeloDF::moNFe) {
    TDFeWebService::EnviarDados();
    return;
  }
  NFe().SetIntegrador(nullptr);
  try {
    TDFeWebService::EnviarDados();
  } catch (...) {
    // The local pointer holds the detached integrator, so it is reattached on failure too before
    // the exception continues.
    NFe().SetIntegrador(integrador);
    throw;
  }
  NFe().SetIntegrador(integrador);
}

void TNFeWebService::FinalizarServico() {
  TDFeWebService::FinalizarServico();
  NFe().SSL().SetSSLType(fSSLTypeAnterior);
  HeaderElement = fHeaderAnterior;
  NFe().SetStatus(TStatusNFe::snOcioso);
}

void TNFeWebService::ConferirReciboDaResposta(const std::string& APedido, const std::string& ARecebido) {
  const std::string recebido = vero::rtl::Trim(ARecebido);
  // A blank received receipt is accepted, and outer spaces are ignored: "123 " matches "123",
  // while "124" throws.
  if (recebido.empty() || recebido == vero::rtl::Trim(APedido)) return;
  throw EVozuNFeException(CreateTexto, "Resposta de outro lote: recibo pedido " + vero::rtl::Trim(APedido) +
                                           ", recibo recebido " + recebido + ".");
}

TvknModeloDF TNFeWebService::ExtrairModeloChaveAcesso(const std::string& AChaveNFe) {
  if (!vero::rtl::Trim(AChaveNFe).empty()) {
    bool ok = false;
    const TvknModeloDF modelo = vknConversaoNFe::StrToModeloDF(ok, documents::ExtrairModeloChaveAcesso(AChaveNFe));
    // A blank key or an unrecognised model falls through to the configured model.
    if (ok) return modelo;
  }
  return ConfiguracoesNFe().Geral().ModeloDF();
}

}  // namespace vero::documents::nfe
