/*
 * Ties the configuration, the event list and the service holder together and passes work between
 * them. PrepararEventos drives the event list through its passes, while Enviar and the queries
 * hand their arguments to the holder and return its answer unchanged. That holder is not made
 * here: SetWebServices must hand one over before the first of those calls. The other methods
 * answer from the configured environment and layout version: service address, schema name, version
 * text.
 */
#include "documents/esocial/VozuZarpeSocial.h"

#include "documents/core/dfe/VersaoSublinhada.h"
#include "documents/esocial/ZarpeSocialException.h"

namespace vero::documents::esocial {

namespace ec = vkesConversaoeSocial;

TZarpeSocial::TZarpeSocial(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  SSL().SetSSLDgst(TSSLDgst::dgstSHA256);
  // The list keeps a reference to this component, so the component has to outlive it.
  fEventos = std::make_unique<TEventos>(*this);
}

// The events go before the calls, which may still read them.
TZarpeSocial::~TZarpeSocial() {
  // Members left to themselves are destroyed in reverse order of declaration, which would drop
  // fWebServices first; the explicit resets set the order.
  fEventos.reset();
  fWebServices.reset();
}

TConfEventoeSocial TZarpeSocial::ConfEvento() {
  TConfiguracoeseSocial& conf = Configuracoes();
  TConfEventoeSocial r;
  r.VersaoDF = conf.Geral().VersaoDF();
  r.TipoEmpregador = conf.Geral().TipoEmpregador();
  r.FormatoAlerta = conf.Geral().FormatoAlerta();
  r.RetirarAcentos = conf.Geral().RetirarAcentos();
  r.RetirarEspacos = conf.Geral().RetirarEspacos();
  r.IdentarXML = conf.Geral().IdentarXML();
  r.ExibirErroSchema = conf.Geral().ExibirErroSchema();
  r.PathSchemas = conf.Arquivos().PathSchemas();
  r.Ambiente = conf.WebServices().Ambiente();
  return r;
}

// Configuracoes() casts the base's object to TConfiguracoeseSocial without a check, so this must
// return that type or one derived from it.
std::unique_ptr<TConfiguracoes> TZarpeSocial::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoeseSocial>(this);
}

IeSocialServicos& TZarpeSocial::WebServices() {
  // A missing holder ends in an exception, so a false from a service call is the holder's own
  // answer.
  if (fWebServices == nullptr) throw EZarpeSocialException("Serviços do eSocial não associados.");
  return *fWebServices;
}

void TZarpeSocial::SetStatus(TStatuseSocial AValue) {
  if (AValue == fStatus) return;
  // Stored before the handler runs: a handler that reads Status() sees the new value, and one that
  // sets the same value again returns at once instead of recursing.
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

bool TZarpeSocial::Enviar(uint8_t AGrupo) {
  IeSocialServicos& ws = WebServices();
  ws.LimparEnvioLote();
  return ws.Envia(AGrupo);
}

bool TZarpeSocial::Consultar(const std::string& AProtocolo) { return WebServices().Consulta(AProtocolo); }

bool TZarpeSocial::ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador, TTipoEvento ATipoEvento,
                                                            vero::rtl::TDateTime APeriodoApuracao) {
  return WebServices().ConsultaIdentificadoresEventosEmpregador(AIdEmpregador, ATipoEvento, APeriodoApuracao);
}

bool TZarpeSocial::ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador, TTipoEvento ATipoEvento,
                                                        const std::string& AChave, vero::rtl::TDateTime ADataInicial,
                                                        vero::rtl::TDateTime ADataFinal) {
  return WebServices().ConsultaIdentificadoresEventosTabela(AIdEmpregador, ATipoEvento, AChave, ADataInicial,
                                                            ADataFinal);
}

bool TZarpeSocial::ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador,
                                                             const std::string& ACPFTrabalhador,
                                                             vero::rtl::TDateTime ADataInicial,
                                                             vero::rtl::TDateTime ADataFinal) {
  return WebServices().ConsultaIdentificadoresEventosTrabalhador(AIdEmpregador, ACPFTrabalhador, ADataInicial,
                                                                 ADataFinal);
}

bool TZarpeSocial::DownloadEventos(const std::string& AIdEmpregador, const std::string& AId,
                                   const std::string& ANrRecibo) {
  return WebServices().DownloadEventos(AIdEmpregador, AId, ANrRecibo);
}

void TZarpeSocial::PrepararEventos() {
  fEventos->GerarAssinarValidar();
  // Saving comes last, so an exception from one of the passes leaves before SaveToFiles is
  // reached.
  if (Configuracoes().Geral().Salvar()) fEventos->SaveToFiles();
}

void TZarpeSocial::LerServicoeSocial(TLayOuteSocial ALayout, double& AVersao, std::string& AURL) {
  const bool homologacao =
      Configuracoes().WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  const std::string secao = homologacao ? "eSocial_H" : "eSocial_P";
  // The look-up works on a copy that starts from the caller's version, so a change it makes there
  // does not reach AVersao.
  double versaoLida = AVersao;
  AURL = LerParamIniServicos(secao, ec::LayOuteSocialToServico(ALayout), versaoLida);
  // The version is the configured layout's, whatever the look-up found.
  AVersao = ec::VersaoeSocialToDbl(Configuracoes().Geral().VersaoDF());
}

std::string TZarpeSocial::ObterNomeSchema(const std::string& ANomeServico) {
  bool ok = false;
  const TLayOuteSocial layout = ec::ServicoToLayOuteSocial(ok, ANomeServico);
  // An unknown service name gives an empty schema name, not an exception.
  if (!ok) return std::string();
  return ec::SchemaeSocialToStr(ec::LayOuteSocialToSchema(layout));
}

// 2.05 gives "2_0_5", 10.2 gives "_S_01_2_0".
std::string TZarpeSocial::VersaoParaTexto(double AVersao) {
  if (AVersao <= 0) return std::string();
  // From 10 up, 9 is taken off first: 10.2 becomes 1.2, written as "1_2_0", and the prefix goes in
  // front of it.
  return AVersao < 10 ? VersaoComSublinhados(AVersao) : "_S_0" + VersaoComSublinhados(AVersao - 9);
}

// "2_0_5" gives 2.05; the "_S_0" forms are no number and give 0.
double TZarpeSocial::TextoParaVersao(const std::string& AVersaoStr) { return VersaoDeSublinhados(AVersaoStr); }

}  // namespace vero::documents::esocial
