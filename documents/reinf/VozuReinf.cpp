/*
 * Ties together the parts of a Reinf component: its configuration, its events and the service
 * calls behind an interface. PrepararEventos has the events produce their XML, and Enviar and the
 * queries pass to the attached services, without which they throw. The remaining methods translate
 * between layouts, schemas, versions and service addresses.
 */
#include "documents/reinf/VozuReinf.h"

#include "documents/core/dfe/VersaoSublinhada.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "documents/reinf/VozuReinfException.h"

namespace vero::documents::reinf {

namespace rc = vknConversaoReinf;

// The events object receives a reference to this component, so it must not outlive it.
TVozuReinf::TVozuReinf(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  SSL().SetSSLDgst(TSSLDgst::dgstSHA256);
  fEventos = std::make_unique<TEventos>(*this);
}

// The events go before the calls, which may still read them.
TVozuReinf::~TVozuReinf() {
  fEventos.reset();
  fWebServices.reset();
}

std::unique_ptr<TConfiguracoes> TVozuReinf::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoesReinf>(this);
}

// The single way to the services: the send and query methods go through it, so a missing set of
// services is reported the same way in each.
IReinfServicos& TVozuReinf::WebServices() {
  if (fWebServices == nullptr) throw EVozuReinfException("Serviços do Reinf não associados.");
  return *fWebServices;
}

void TVozuReinf::SetStatus(TStatusReinf AValue) {
  if (AValue == fStatus) return;
  // Stored before the handler runs, so a handler that reads the status sees the new value. Setting
  // the same value again notifies nobody.
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

bool TVozuReinf::Enviar() {
  // Fetched once up front, so missing services throw before anything else happens; the batch is
  // then cleared before the send.
  IReinfServicos& ws = WebServices();
  ws.LimparEnvioLote();
  return ws.Enviar();
}

bool TVozuReinf::Consultar(const std::string& AProtocolo) { return WebServices().Consultar(AProtocolo); }

bool TVozuReinf::ConsultaReciboEvento(const TConsultaReciboReinf& AParametros) {
  return WebServices().ConsultaReciboEvento(AParametros);
}

void TVozuReinf::PrepararEventos() {
  // The XML must be generated before it can be saved; saving happens only when the configuration
  // asks for it.
  fEventos->GerarXMLs();
  if (Configuracoes().Geral().Salvar()) fEventos->SaveToFiles();
}

void TVozuReinf::LerServicoReinf(TLayOutReinf ALayout, double& AVersao, std::string& AURL) {
  const bool homologacao =
      Configuracoes().WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  // The look-up works on a copy, so the version it reports never reaches the caller.
  double versaoLida = AVersao;
  AURL = LerParamIniServicos(homologacao ? "Reinf_H" : "Reinf_P", rc::LayOutReinfToServico(ALayout), versaoLida);
  // The version is the configured layout's, whatever the look-up found.
  AVersao = rc::VersaoReinfToDbl(Configuracoes().Geral().VersaoDF());
}

std::string TVozuReinf::ObterNomeSchema(const std::string& ANomeServico) {
  // The name is turned into a layout, the layout into a schema and that into text. An unknown name
  // leaves ok false and gives an empty string instead of an exception.
  bool ok = false;
  const TLayOutReinf layout = rc::ServicoToLayOutReinf(ok, ANomeServico);
  if (!ok) return std::string();
  return rc::SchemaReinfToStr(rc::LayOutReinfToSchema(layout));
}

// 1.30 gives "1_3_0", 2.22 "2_2_2".
std::string TVozuReinf::VersaoParaTexto(double AVersao) { return VersaoComSublinhados(AVersao); }

// "1_5_1" gives 1.51, "2" gives 2.0; 0 for what is no number.
double TVozuReinf::TextoParaVersao(const std::string& AVersaoStr) { return VersaoDeSublinhados(AVersaoStr); }

std::string TVozuReinf::ObterNameSpaceURI() { return Configuracoes().Geral().URIServicos() + "RecepcaoLoteReinf"; }

}  // namespace vero::documents::reinf
