/*
 * Runs the NFS-e operations by passing them to one provider object, which CriarProvedor builds
 * from the configuration. An operation usually gets the provider through ProviderOuErro, clears
 * its own response record in fWebService, writes the inputs there and calls a provider method that
 * takes no arguments. That record therefore carries both the request and the reply, and its
 * contents last until the next operation of the same kind clears it. Emitir and CancelarNFSe can
 * go on to further queries, whose replies land in the records of those queries. Until
 * CriarProvedor has succeeded, operations that need a provider throw.
 */
#include "documents/nfse/VozuNFSeX.h"

#include <chrono>
#include <thread>

#include "documents/core/dfe/StatusDFe.h"
#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

// Line breaks become ";" and accents go: the reason travels in one field.
std::string MotivoEmUmaLinha(const std::string& AMotivo) {
  return foundation::TiraAcentos(foundation::ChangeLineBreak(AMotivo, ";"));
}

}  // namespace

// FabricaProvedor starts as the provider manager's factory and can be replaced before
// CriarProvedor is called. No provider is built here.
TVozuNFSeX::TVozuNFSeX(vero::rtl::TComponent* AOwner)
    : TVozuDFe(AOwner), FabricaProvedor(&TVozuNFSeXProviderManager::GetProvider) {
  // Creating several components is harmless, because a name already registered is skipped.
  RegistrarRecursosNFSe();
}

TVozuNFSeX::~TVozuNFSeX() {
  // The notes are emptied while the provider still exists; the provider goes only afterwards.
  fNotasFiscais.Clear();
  fProvider.reset();
}

// Supplies the NFS-e settings class in place of the base one; the rest of this class depends on
// its sections, such as Geral().Provedor().
std::unique_ptr<TConfiguracoes> TVozuNFSeX::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoesNFSe>(this);
}

// Destroys the old provider before asking for the new one, so references obtained from
// ProviderOuErro must not be kept across this call. If the factory is unset or returns null, the
// component is left with no provider and the settings in Geral stay as they were.
void TVozuNFSeX::CriarProvedor() {
  fProvider.reset();
  TGeralConfNFSe& geral = Configuracoes().Geral();
  if (FabricaProvedor) fProvider = FabricaProvedor(*this, geral.Provedor(), geral.Versao(), geral.APIPropria());
  if (!fProvider) return;

  // Settings flow both ways here. The TabServicosExt choice goes into the provider, while
  // authentication, offered services and particularities come back and overwrite what Geral held,
  // so values set there by hand do not survive a new provider.
  TConfigGeral& cfg = fProvider->GetConfigGeral();
  cfg.TabServicosExt = Configuracoes().Arquivos().TabServicosExt();
  geral.Autenticacao() = cfg.Autenticacao;
  // Only the 21 offered services; the provider's extra flag stays its own.
  const bool adicional = geral.ServicosDisponibilizados().Adicional;
  // This assigns the whole structure, Adicional included, which is why that flag was saved first
  // and is put back next.
  geral.ServicosDisponibilizados() = cfg.ServicosDisponibilizados;
  geral.ServicosDisponibilizados().Adicional = adicional;
  geral.Particularidades() = cfg.Particularidades;
}

// Setting the same status again raises no event. The field changes before the handler runs, so a
// handler that reads the status sees the new value.
void TVozuNFSeX::SetStatus(TStatusNFSeX AValue) {
  if (fStatus == AValue) return;
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

// Passing false asks for a fresh read even if the services INI was loaded before.
void TVozuNFSeX::RecarregarIniServicos() { LerIniServicos(false); }

void TVozuNFSeX::LerIniServicos(bool SomenteSeNaoCarregado) {
  TVozuDFe::LerIniServicos(SomenteSeNaoCarregado);
  // The built-in table backs the INI only while the web service Params list is empty. With one or
  // more parameters, nullptr detaches it. This runs on each load, so a change in Params takes
  // effect at the next one.
  IniServicos().SetTabela(Configuracoes().WebServices().Params().Count() == 0 ? &TabelaServicosNFSe() : nullptr);
}

// The common guard of the operations. The reference it returns belongs to fProvider and is valid
// only until the provider is replaced or the component destroyed.
IVozuNFSeXProvider& TVozuNFSeX::ProviderOuErro() {
  if (!fProvider) throw EVozuNFSeException("Nenhum provedor selecionado");
  return *fProvider;
}

// A Relogio function, when set, replaces the system clock, which gives callers control of the
// time.
vero::rtl::TDateTime TVozuNFSeX::Agora() const { return Relogio ? Relogio() : vero::rtl::Now(); }

// Zero or a negative time returns at once, without calling the Aguardar hook. A hook that is set
// replaces the real sleep; otherwise the calling thread blocks for the whole time.
void TVozuNFSeX::AguardarMs(int AMilissegundos) {
  if (AMilissegundos <= 0) return;
  if (Aguardar) {
    Aguardar(AMilissegundos);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(AMilissegundos));
}

void TVozuNFSeX::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                             const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                             const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                             const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  // The base class does the sending; this method adds only the e-mail status for the send and the
  // idle status for afterwards.
  ComStatus(*this, TStatusNFSeX::stNFSeEmail, TStatusNFSeX::stNFSeOcioso,
            [&] {
              TVozuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
            });
}

// ======== operations ========

void TVozuNFSeX::GerarLote(const std::string& ALote, int AqMaxRps, TmodoEnvio AModoEnvio) {
  // The provider is fetched before the record is touched, so a call that fails for lack of one
  // leaves the previous reply intact. The other operations keep this order too.
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeEmiteResponse& r = fWebService->GerarLote;
  r.Clear();
  r.Lote = ALote;
  r.MaxRps = AqMaxRps;
  r.ModoEnvio = AModoEnvio;
  p.GerarLote();
}

// Works in up to three stages: send the batch, query its outcome, then print the confirmed notes.
// The provider's own calls fill the records, and the later stages read the protocol and lot number
// from the Emite record after the send.
void TVozuNFSeX::Emitir(const std::string& ALote, TmodoEnvio aModoEnvio, bool aImprimir) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeEmiteResponse& emite = fWebService->Emite;
  emite.Clear();
  emite.Lote = ALote;
  emite.ModoEnvio = aModoEnvio;
  p.Emite();
  // An error in the reply ends the whole operation: no follow-up query and no printing.
  if (emite.Erros().Count() > 0) return;

  // The follow-up needs three things together: the ConsultaLoteAposEnvio setting, either an
  // asynchronous batch asked for or APIPropria, and a protocol or lot number to query by. ALote
  // was copied into the record, so a lot number can be enough when no protocol came back.
  TGeralConfNFSe& geral = Configuracoes().Geral();
  TWebServicesConf& ws = Configuracoes().WebServices();
  // The mode the caller asked for decides, not the one the provider took.
  if (geral.ConsultaLoteAposEnvio() && (aModoEnvio == TmodoEnvio::meLoteAssincrono || geral.APIPropria()) &&
      (!emite.Protocolo.empty() || !emite.Lote.empty())) {
    TConfigGeral& cfg = p.GetConfigGeral();
    bool situacaoRodou = false;
    if (cfg.ConsultarSituacaoAposEnvio) {
      situacaoRodou = true;
      TNFSeConsultaSituacaoResponse& sit = fWebService->ConsultaSituacao;
      sit.Clear();
      sit.Protocolo = emite.Protocolo;
      sit.Lote = emite.Lote;
      // This first wait gives the service time before the first query; the waits between tries use
      // the separate interval below.
      AguardarMs(static_cast<int>(ws.AguardarConsultaRet()));
      // The interval has a floor of one second: a setting of 400 becomes 1000, while 3000 stays
      // 3000.
      const int intervalo = ws.IntervaloTentativas() <= 1000 ? 1000 : static_cast<int>(ws.IntervaloTentativas());
      int tentativas = 0;
      // Queries at least once, even with Tentativas at 0, and stops when the situation reaches 3
      // or the tries run out. An empty or non-numeric situation counts as 0 and keeps the loop
      // going. With Tentativas at 5 and a situation that stays at 2, there are five queries and
      // four waits, since the exit test comes before the wait.
      for (;;) {
        p.ConsultaSituacao();
        const int situacao = vero::rtl::StrToIntDef(sit.Situacao, 0);
        ++tentativas;
        if (situacao >= 3 || tentativas >= ws.Tentativas()) break;
        AguardarMs(intervalo);
      }
    }
    // The batch query does not depend on how the polling ended; it also runs when the tries were
    // used up.
    if (cfg.ConsultarLoteAposEnvio) {
      TNFSeConsultaLoteRpsResponse& lote = fWebService->ConsultaLoteRps;
      lote.Clear();
      lote.Protocolo = emite.Protocolo;
      // The protocol is always passed, but the lot number only when the provider's message
      // settings ask for it.
      if (p.GetConfigMsgDados().ConsultaLoteComNumeroLote) lote.Lote = emite.Lote;
      // If the situation was polled, the initial wait has already been spent and is not repeated.
      if (!situacaoRodou) AguardarMs(static_cast<int>(ws.AguardarConsultaRet()));
      p.ConsultaLoteRps();
    }
  }

  // Without a DANFSE component the method ends here, and no printing status is announced.
  if (DANFSE() == nullptr) return;
  // The printing status is raised even when aImprimir is false or no note is confirmed; those
  // conditions are tested for each note inside the loop.
  SetStatus(TStatusNFSeX::stNFSeImpressao);
  for (int i = 0; i < fNotasFiscais.Count(); ++i)
    if (aImprimir && fNotasFiscais.Items(i).Confirmada) fNotasFiscais.Items(i).Imprimir();
  SetStatus(TStatusNFSeX::stNFSeOcioso);
}

// Makes a single query, with none of the waits and retries that Emitir puts around the same
// provider call.
void TVozuNFSeX::ConsultarSituacao(const std::string& AProtocolo, const std::string& ANumLote) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultaSituacaoResponse& r = fWebService->ConsultaSituacao;
  r.Clear();
  r.Protocolo = AProtocolo;
  r.Lote = ANumLote;
  p.ConsultaSituacao();
}

// Passes the lot number whatever the provider's settings say, unlike the follow-up in Emitir,
// which checks ConsultaLoteComNumeroLote first.
void TVozuNFSeX::ConsultarLoteRps(const std::string& AProtocolo, const std::string& ANumLote) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultaLoteRpsResponse& r = fWebService->ConsultaLoteRps;
  r.Clear();
  r.Protocolo = AProtocolo;
  r.Lote = ANumLote;
  p.ConsultaLoteRps();
}

void TVozuNFSeX::ConsultarNFSePorRps(const std::string& ANumRPS, const std::string& ASerie, const std::string& ATipo,
                                     const std::string& ACodVerificacao, const std::string& ADadoAdicional,
                                     const std::string& ANumLote) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultaNFSeporRpsResponse& r = fWebService->ConsultaNFSeporRps;
  r.Clear();
  r.NumRPS = ANumRPS;
  r.Serie = ASerie;
  r.Tipo = ATipo;
  r.CodVerificacao = ACodVerificacao;
  r.Reservado = ADadoAdicional;
  r.Lote = ANumLote;
  // The message builders read the RPS from the common fields.
  r.NumeroRps = ANumRPS;
  r.SerieRps = ASerie;
  p.ConsultaNFSeporRps();
}

// Uses the query by RPS, with the DPS key standing in both number fields. Series, type and
// verification code stay as Clear leaves them.
void TVozuNFSeX::ConsultarDPSPorChave(const std::string& AChaveDPS) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultaNFSeporRpsResponse& r = fWebService->ConsultaNFSeporRps;
  r.Clear();
  r.NumRPS = AChaveDPS;
  r.NumeroRps = AChaveDPS;
  p.ConsultaNFSeporRps();
}

// Sends whatever criteria the ConsultaNFSe record holds and clears nothing. The query methods
// below fill that record and end here; a caller that uses this directly must have filled it first.
void TVozuNFSeX::ConsultarNFSe() { ProviderOuErro().ConsultaNFSe(); }

void TVozuNFSeX::ConsultarNFSeGenerico(const TInfConsultaNFSe& AInfConsultaNFSe) {
  // Called only for its exception, so that a missing provider is reported before the record is
  // cleared.
  ProviderOuErro();
  TNFSeConsultaNFSeResponse& r = fWebService->ConsultaNFSe;
  r.Clear();
  // The criteria are taken whole, so the query kind and return type are the caller's choice here,
  // not preset as in the queries that start with IniciarConsulta.
  r.InfConsultaNFSe() = AInfConsultaNFSe;
  ConsultarNFSe();
}

namespace {

// The fixed-kind queries: the record cleared, its kind and XML return set;
// the caller fills the rest.
TInfConsultaNFSe& IniciarConsulta(TNFSeConsultaNFSeResponse& r, TtpConsulta ATipo) {
  // The reference returned points into the response record itself, so fields set through it are
  // what the provider will read. Clearing first keeps criteria of an earlier query from leaking
  // into this one.
  r.Clear();
  TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  inf.tpConsulta = ATipo;
  inf.tpRetorno = TtpRetorno::trXml;
  return inf;
}

// Writes the page, both dates and the period type as one group. The dates are stored as given;
// their order is not checked.
void Periodo(TInfConsultaNFSe& inf, int APagina, TDateTime ADataInicial, TDateTime ADataFinal, TtpPeriodo ATipo) {
  inf.Pagina = APagina;
  inf.DataInicial = ADataInicial;
  inf.DataFinal = ADataFinal;
  inf.tpPeriodo = ATipo;
}

}  // namespace

void TVozuNFSeX::ConsultarNFSePorChave(const std::string& AChave) {
  ProviderOuErro();
  // The key is the only criterion; number, page and dates stay as cleared.
  IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcPorChave).ChaveNFSe = AChave;
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSePorFaixa(const std::string& ANumeroInicial, const std::string& ANumeroFinal,
                                       int APagina) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcPorFaixa);
  inf.NumeroIniNFSe = ANumeroInicial;
  inf.NumeroFinNFSe = ANumeroFinal;
  inf.Pagina = APagina;
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSePorNumero(const std::string& ANumero, int APagina) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcPorNumero);
  // One number is expressed as a range with equal ends: note 15 is asked for as 15 to 15.
  inf.NumeroIniNFSe = ANumero;
  inf.NumeroFinNFSe = ANumero;
  inf.Pagina = APagina;
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSePorPeriodo(TDateTime ADataInicial, TDateTime ADataFinal, int APagina,
                                         const std::string& ANumeroLote, TtpPeriodo ATipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcPorPeriodo);
  Periodo(inf, APagina, ADataInicial, ADataFinal, ATipoPeriodo);
  // The lot number narrows the period query; an empty one is passed on as it is.
  inf.NumeroLote = ANumeroLote;
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoPrestadoPorNumero(const std::string& ANumero, int APagina,
                                                       TDateTime ADataInicial, TDateTime ADataFinal,
                                                       TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  // The ServicoPrestado queries share this one kind. What tells them apart is which fields are
  // filled: number, tomador or intermediary, or the period alone.
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoPrestado);
  inf.NumeroIniNFSe = ANumero;
  inf.NumeroFinNFSe = ANumero;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoPrestadoPorPeriodo(TDateTime ADataInicial, TDateTime ADataFinal, int APagina,
                                                        TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoPrestado);
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoPrestadoPorTomador(const std::string& ACNPJ, const std::string& AInscMun,
                                                        int APagina, TDateTime ADataInicial, TDateTime ADataFinal,
                                                        TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoPrestado);
  inf.CNPJTomador = ACNPJ;
  inf.IMTomador = AInscMun;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoPrestadoPorIntermediario(const std::string& ACNPJ, const std::string& AInscMun,
                                                              int APagina, TDateTime ADataInicial,
                                                              TDateTime ADataFinal, TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoPrestado);
  inf.CNPJInter = ACNPJ;
  inf.IMInter = AInscMun;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

// From here on the queries use the kind tcServicoTomado, with the same layout of number and period
// fields as their ServicoPrestado counterparts.
void TVozuNFSeX::ConsultarNFSeServicoTomadoPorNumero(const std::string& ANumero, int APagina, TDateTime ADataInicial,
                                                     TDateTime ADataFinal, TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoTomado);
  inf.NumeroIniNFSe = ANumero;
  inf.NumeroFinNFSe = ANumero;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoTomadoPorPeriodo(TDateTime ADataInicial, TDateTime ADataFinal, int APagina,
                                                      TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoTomado);
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoTomadoPorTomador(const std::string& ACNPJ, const std::string& AInscMun,
                                                      int APagina, TDateTime ADataInicial, TDateTime ADataFinal,
                                                      TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoTomado);
  inf.CNPJTomador = ACNPJ;
  inf.IMTomador = AInscMun;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoTomadoPorPrestador(const std::string& ACNPJ, const std::string& AInscMun,
                                                        int APagina, TDateTime ADataInicial, TDateTime ADataFinal,
                                                        TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoTomado);
  // The Prestador fields are set by this query alone; the other fixed queries leave them cleared.
  inf.CNPJPrestador = ACNPJ;
  inf.IMPrestador = AInscMun;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarNFSeServicoTomadoPorIntermediario(const std::string& ACNPJ, const std::string& AInscMun,
                                                            int APagina, TDateTime ADataInicial,
                                                            TDateTime ADataFinal, TtpPeriodo aTipoPeriodo) {
  ProviderOuErro();
  TInfConsultaNFSe& inf = IniciarConsulta(fWebService->ConsultaNFSe, TtpConsulta::tcServicoTomado);
  inf.CNPJInter = ACNPJ;
  inf.IMInter = AInscMun;
  Periodo(inf, APagina, ADataInicial, ADataFinal, aTipoPeriodo);
  ConsultarNFSe();
}

void TVozuNFSeX::ConsultarLinkNFSe(const TInfConsultaLinkNFSe& aInfConsultaLinkNFSe) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultaLinkNFSeResponse& r = fWebService->ConsultaLinkNFSe;
  r.Clear();
  r.InfConsultaLinkNFSe() = aInfConsultaLinkNFSe;
  p.ConsultaLinkNFSe();
}

// Works on a copy kept in the response record, but the caller's object is not left untouched: a
// city code of 0 in it is replaced by the configured one.
void TVozuNFSeX::CancelarNFSe(TInfCancelamento& aInfCancelamento) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeCancelaNFSeResponse& r = fWebService->CancelaNFSe;
  r.Clear();
  TInfCancelamento& inf = r.InfCancelamento();
  inf = aInfCancelamento;
  // Only the copy gets the one-line reason; the caller keeps the original text.
  inf.MotCancelamento = MotivoEmUmaLinha(aInfCancelamento.MotCancelamento);
  if (aInfCancelamento.CodMunicipio == 0) aInfCancelamento.CodMunicipio = Configuracoes().Geral().CodigoMunicipio();
  inf.CodMunicipio = aInfCancelamento.CodMunicipio;
  // A national key holds the note's number at positions 22 to 30.
  if (!inf.ChaveNFSe.empty() && inf.NumeroNFSe.empty())
    inf.NumeroNFSe = inf.ChaveNFSe.size() > 21 ? inf.ChaveNFSe.substr(21, 9) : std::string();
  // A number given by the caller has won over the one in the key. When it had to come from the
  // key, a key of 21 characters or fewer gave an empty number, and one of 25 characters would give
  // just its last four.
  p.CancelaNFSe();

  // Both sides must agree to the check: the user's setting and the provider's own configuration.
  if (Configuracoes().Geral().ConsultaAposCancelar() && p.GetConfigGeral().ConsultarNFSeAposCancelar) {
    // Range or number only changes the query kind the provider sees. Both ends get the cancelled
    // note's number, so a single note is asked for either way. The number is read from the
    // CancelaNFSe record, which this clearing does not touch.
    TInfConsultaNFSe& c = IniciarConsulta(fWebService->ConsultaNFSe, p.GetConfigGeral().ConsultarPorFaixaAposCancelar
                                                                         ? TtpConsulta::tcPorFaixa
                                                                         : TtpConsulta::tcPorNumero);
    c.NumeroIniNFSe = inf.NumeroNFSe;
    c.NumeroFinNFSe = inf.NumeroNFSe;
    c.NumeroLote = inf.NumeroLote;
    c.Pagina = 1;
    p.ConsultaNFSe();
  }
}

void TVozuNFSeX::SubstituirNFSe(const std::string& ANumNFSe, const std::string& ASerieNFSe,
                                const std::string& ACodCancelamento, const std::string& AMotCancelamento,
                                const std::string& ANumLote, const std::string& ACodVerificacao,
                                const std::string& ANumNFSeSubst) {
  // These checks come before the provider is fetched and before the record is cleared. At least
  // one RPS must be loaded, since the number of the note to replace is not enough by itself.
  if (ANumNFSe.empty()) GerarErro("ERRO: Numero da NFS-e não informada");
  if (ACodCancelamento.empty()) GerarErro("ERRO: Código de Cancelamento não informado");
  if (fNotasFiscais.Count() <= 0) GerarErro("ERRO: Nenhum RPS adicionado ao Lote");
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeSubstituiNFSeResponse& r = fWebService->SubstituiNFSe;
  r.Clear();
  TInfCancelamento& inf = r.InfCancelamento();
  inf.NumeroNFSe = ANumNFSe;
  inf.SerieNFSe = ASerieNFSe;
  inf.CodCancelamento = ACodCancelamento;
  inf.MotCancelamento = MotivoEmUmaLinha(AMotCancelamento);
  inf.NumeroLote = ANumLote;
  inf.CodVerificacao = ACodVerificacao;
  inf.NumeroNFSeSubst = ANumNFSeSubst;
  // There is no parameter for the city, so the configured one is always used.
  inf.CodMunicipio = Configuracoes().Geral().CodigoMunicipio();
  p.SubstituiNFSe();
}

void TVozuNFSeX::GerarToken() {
  IVozuNFSeXProvider& p = ProviderOuErro();
  // There are no inputs to fill in; clearing drops the previous token reply before the new
  // request.
  fWebService->GerarToken.Clear();
  p.GerarToken();
}

void TVozuNFSeX::EnviarEvento(const TInfEvento& aInfEvento) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeEnviarEventoResponse& r = fWebService->EnviarEvento;
  r.Clear();
  // The fields are copied one by one, with the reason flattened on the way. A field added to
  // TpedRegEvento must be added here as well, or it will not reach the provider.
  const TpedRegEvento& de = aInfEvento.pedRegEvento();
  TpedRegEvento& para = r.InfEvento().pedRegEvento();
  para.tpAmb = de.tpAmb;
  para.verAplic = de.verAplic;
  para.dhEvento = de.dhEvento;
  para.chNFSe = de.chNFSe;
  para.nPedRegEvento = de.nPedRegEvento;
  para.tpEvento = de.tpEvento;
  para.cMotivo = de.cMotivo;
  para.xMotivo = MotivoEmUmaLinha(de.xMotivo);
  para.chSubstituta = de.chSubstituta;
  p.EnviarEvento();
}

void TVozuNFSeX::ConsultarEvento(const std::string& aChave) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultarEventoResponse& r = fWebService->ConsultarEvento;
  r.Clear();
  r.ChaveNFSe = aChave;
  // With no event type or sequence given, teNenhum and 0 leave the key as the only filter.
  r.tpEvento = TtpEvento::teNenhum;
  r.nSeqEvento = 0;
  p.ConsultarEvento();
}

void TVozuNFSeX::ConsultarEvento(const std::string& aChave, TtpEvento atpEvento) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultarEventoResponse& r = fWebService->ConsultarEvento;
  r.Clear();
  r.ChaveNFSe = aChave;
  r.tpEvento = atpEvento;
  // The type is given but the sequence is not, which 0 expresses.
  r.nSeqEvento = 0;
  p.ConsultarEvento();
}

void TVozuNFSeX::ConsultarEvento(const std::string& aChave, TtpEvento atpEvento, int anumSeq) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultarEventoResponse& r = fWebService->ConsultarEvento;
  r.Clear();
  r.ChaveNFSe = aChave;
  r.tpEvento = atpEvento;
  // A sequence below 1 is raised to 1: both 0 and -3 become 1, while 2 stays 2. This overload thus
  // never sends the 0 that the shorter ones use for no sequence.
  r.nSeqEvento = anumSeq < 1 ? 1 : anumSeq;
  p.ConsultarEvento();
}

void TVozuNFSeX::ConsultarDFe(int64_t aNSU) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultarDFeResponse& r = fWebService->ConsultarDFe;
  r.Clear();
  r.NSU = aNSU;
  // An empty key marks this as a query by NSU.
  r.ChaveNFSe.clear();
  p.ConsultarDFe();
}

void TVozuNFSeX::ConsultarDFe(const std::string& aChave) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultarDFeResponse& r = fWebService->ConsultarDFe;
  r.Clear();
  // Here -1 stands for no NSU, because 0 is a number the other overload may be asked for.
  r.NSU = -1;
  r.ChaveNFSe = aChave;
  p.ConsultarDFe();
}

void TVozuNFSeX::ConsultarParametros(TParamMunic ATipoParamMunic, const std::string& ACodigoServico,
                                     TDateTime ACompetencia, const std::string& ANumeroBeneficio) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeConsultarParamResponse& r = fWebService->ConsultarParam;
  r.Clear();
  r.tpParamMunic = ATipoParamMunic;
  // The city always comes from the configuration; the caller chooses only the kind of parameter,
  // the service, the competence date and the benefit.
  r.CodigoMunicipio = Configuracoes().Geral().CodigoMunicipio();
  r.CodigoServico = ACodigoServico;
  r.Competencia = ACompetencia;
  r.NumeroBeneficio = ANumeroBeneficio;
  p.ConsultarParam();
}

void TVozuNFSeX::ObterDANFSE(const std::string& aChave) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TNFSeObterDANFSEResponse& r = fWebService->ObterDANFSE;
  r.Clear();
  r.ChaveNFSe = aChave;
  p.ObterDANFSE();
}

// Builds the link from the arguments and the configuration, without calling a web service. The
// provider is needed for its two link addresses.
std::string TVozuNFSeX::LinkNFSe(const std::string& ANumNFSe, const std::string& ACodVerificacao,
                                 const std::string& AChaveAcesso, const std::string& AValorServico,
                                 const std::string& AIdentificador) {
  IVozuNFSeXProvider& p = ProviderOuErro();
  TLinkNFSeParam param;
  std::unique_ptr<TNFSe> vazia;
  const TNFSe* nota = nullptr;
  // The link is built by a TNFSe method, so some note is required: the first loaded one or, with
  // an empty list, a blank one. The blank note is owned by vazia and lives until the method
  // returns.
  if (fNotasFiscais.Count() > 0) {
    nota = &fNotasFiscais.Items(0).NFSe();
  } else {
    vazia = std::make_unique<TNFSe>();
    nota = vazia.get();
  }
  // Turns the environment code into a zero-based value: 1 becomes 0 and 2 becomes 1.
  param.Ambiente = Configuracoes().WebServices().AmbienteCodigo() - 1;
  param.ProLinkURL = p.GetConfigWebServices().Producao.LinkURL;
  param.HomLinkURL = p.GetConfigWebServices().Homologacao.LinkURL;
  param.NumeroNFSe = ANumNFSe;
  param.CodVerif = ACodVerificacao;
  param.ChaveAcesso = AChaveAcesso;
  param.ValorServico = AValorServico;
  param.ID = AIdentificador;
  param.Cnpj = Configuracoes().Geral().Emitente().CNPJ;
  param.InscMunic = Configuracoes().Geral().Emitente().InscMun;
  param.xMunicipio = Configuracoes().Geral().xMunicipio();
  return nota->LinkNFSe(&param);
}

// Tries three forms in order: the digits of the note's Id, a long assembled key, and plain number
// plus series. A null note throws.
std::string TVozuNFSeX::GerarChaveNFSe(const TNFSe* ANFSe) {
  if (ANFSe == nullptr) throw EVozuNFSeException("Não foi informado o objeto TNFSe para gerar a chave!");
  // Number and series switch together: a note without a number yet is identified by its RPS, never
  // by a mix of the two.
  const bool semNumero = ANFSe->Numero.empty();
  const std::string& numero = semNumero ? ANFSe->IdentificacaoRps.Numero : ANFSe->Numero;
  const std::string& serie = semNumero ? ANFSe->IdentificacaoRps.Serie : ANFSe->SeriePrestacao;
  const std::string& cnpj = ANFSe->Prestador.IdentificacaoPrestador.CNPJCPF;
  TConfiguracoesNFSe& conf = Configuracoes();
  if (conf.Geral().Provedor() == TnfseProvedor::proPadraoNacional || conf.Geral().APIPropria() ||
      !ANFSe->infNFSe.nNFSe.empty()) {
    // Only digits are kept, so an Id such as "NFS123" gives "123". An Id without digits falls
    // through to the forms below.
    std::string chave = foundation::OnlyNumber(ANFSe->infNFSe.Id);
    if (!chave.empty()) return chave;
  }
  // The long key needs a numeric value, so a number that cannot be read as an integer counts as 0
  // in it.
  if (conf.Arquivos().NomeLongoNFSe())
    return MontarChaveNFSe(conf.WebServices().UFCodigo(), ANFSe->DataEmissao, foundation::OnlyNumber(cnpj),
                           vero::rtl::StrToInt64Def(numero, 0), 56);
  // The short form has no separator: number 123 with series A gives "123A".
  return numero + serie;
}

// Hashes the visible ASCII characters of the XML followed by the issuer's access key. Spaces, line
// breaks and accented letters drop out, so "<a> é</a>" is hashed as "<a></a>" and changes of
// indentation do not alter the result.
std::string TVozuNFSeX::GerarIntegridade(const std::string& AXML) {
  std::string texto;
  texto.reserve(AXML.size());
  for (unsigned char c : AXML)
    if (c >= 33 && c <= 126) texto += static_cast<char>(c);
  // The key is added after the filter, so its characters are used exactly as configured, and it
  // must stay at the end for the hash to match.
  texto += Configuracoes().Geral().Emitente().WSChaveAcesso;
  // The SHA-512 result is in hexadecimal text, and lowering its case gives it one fixed form.
  return vero::rtl::LowerCase(SSL().CalcularHash(texto, TSSLDgst::dgstSHA512, TSSLHashOutput::outHexa, false));
}

}  // namespace vero::documents::nfse
