/*
 * Joins the configuration, the loaded tickets and the handed-over services into one component. The
 * look-ups translate a layout or schema into names, versions and addresses, with the model, UF and
 * environment taken from the configuration or from the ticket. EnviarEvento completes the pending
 * events from the tickets and then passes the batch to the services, which must have been set
 * beforehand. Errors go through GerarErro, which can return when the log handler takes them, so
 * code after such a call may still run. The report is linked in both directions but not owned.
 */
#include "documents/bpe/VozuBPe.h"

#include <cstdio>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeConversores.h"
#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::bpe {

namespace {

namespace bc = DedoVAdConversao;

// Gives the two-decimal form used in schema file names: 1.0 becomes "1.00".
std::string TextoVersao(double AVersao) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", AVersao);
  return buf;
}

// The look-ups take a flag instead of the enumeration; every value other than taHomologacao counts
// as production.
bool Homologacao(TVozuTipoAmbiente AAmbiente) { return AAmbiente == TVozuTipoAmbiente::taHomologacao; }

}  // namespace

// Owned objects are made in one order: tickets, event request; the
// services and converters are handed over later.
TDedoVAd::TDedoVAd(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  fBilhetes = std::make_unique<TBilhetes>(this);
  fEventoBPe = std::make_unique<TEventoBPe>();
  // A default set of converters is in place from the start, and SetConversores replaces it.
  fConversores = std::make_unique<TBPeConversores>();
}

TDedoVAd::~TDedoVAd() {
  // The tickets hold a link to this component, so they go first, while the services and converters
  // still exist. Left to the language, members would go in reverse order of declaration and the
  // tickets would be last.
  fBilhetes.reset();
  fEventoBPe.reset();
  fWebServices.reset();
  fConversores.reset();
}

// Configuracoes() casts to TConfiguracoesBPe without a check, so this must keep returning that
// type or one derived from it.
std::unique_ptr<TConfiguracoes> TDedoVAd::CreateConfiguracoes() { return std::make_unique<TConfiguracoesBPe>(this); }

IBPeServicos& TDedoVAd::WebServices() {
  if (fWebServices == nullptr) throw EDedoVAdException("Serviços do BP-e não associados.");
  return *fWebServices;
}

IBPeConversores& TDedoVAd::Conversores() {
  if (fConversores == nullptr) throw EDedoVAdException("Leitores do BP-e não associados.");
  return *fConversores;
}

// Moves the link from one report to another and keeps both back links in step. The equality test
// also ends the recursion should the new report's SetDedoVAd call back here with itself.
void TDedoVAd::SetDABPE(IBPeDABPE* AValue) {
  if (AValue == fDABPE) return;
  IBPeDABPE* antigo = fDABPE;
  // The report is known by its interface and need not be a component; when it is not, novo is null
  // and no removal notice is requested.
  vero::rtl::TComponent* novo = dynamic_cast<vero::rtl::TComponent*>(AValue);
  // Has to run before fDABPEComponente is overwritten, as it still needs the old component.
  if (fDABPEComponente != nullptr) RemoveFreeNotification(fDABPEComponente);
  fDABPE = AValue;
  fDABPEComponente = novo;
  if (antigo != nullptr && antigo->DedoVAd() != nullptr) antigo->SetDedoVAd(nullptr);
  if (AValue != nullptr) {
    if (novo != nullptr) FreeNotification(novo);
    AValue->SetDedoVAd(this);
  }
}

void TDedoVAd::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFe::Notification(AComponent, Operation);
  // The comparison uses the component pointer stored at linking time. Both pointers are dropped
  // without calling the report, which is already being destroyed.
  if (Operation == vero::rtl::TOperation::opRemove && fDABPE != nullptr && AComponent == fDABPEComponente) {
    fDABPE = nullptr;
    fDABPEComponente = nullptr;
  }
}

int TDedoVAd::QuantidadeBilhetes() const { return fBilhetes->Count(); }

const TBPe& TDedoVAd::BilheteBPe(int AIndice) const { return fBilhetes->Items(AIndice).BPe(); }

void TDedoVAd::SetStatus(uint8_t AValue) {
  if (AValue == fStatus) return;
  fStatus = AValue;
  // The new value is stored before the handler runs, so a handler that reads Status() sees it.
  if (OnStatusChange) OnStatusChange(this);
}

std::string TDedoVAd::ObterNomeModeloDFe() { return bc::ModeloBPeToNome(Configuracoes().Geral().ModeloDF()); }

std::string TDedoVAd::ObterNameSpaceURI() { return cBPeNameSpace; }

// Goes from service name to layout to schema. An unknown service gives empty text, which
// NomeArquivoSchemaLayout relies on to stop early.
std::string TDedoVAd::ObterNomeSchema(const std::string& ANomeServico) {
  bool ok = false;
  const TLayOutBPe layout = bc::ServicoToLayOutBPe(ok, ANomeServico);
  if (!ok) return {};
  return bc::SchemaBPeToStr(bc::LayOutBPeToSchema(layout));
}

void TDedoVAd::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                           const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  // Status 6 lasts for the duration of the sending; success and failure both bring it back to 0,
  // and the failure is passed on to the caller.
  SetStatus(6);
  try {
    TVozuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
  } catch (...) {
    SetStatus(0);
    throw;
  }
  SetStatus(0);
}

// CStatProcessado gives the same answer. The codes of CStatCancelado are not in this list: 100
// gives true here, 101 gives false.
bool TDedoVAd::CStatAceito(int32_t AcStat) {
  switch (AcStat) {
    case 100: case 102: case 110: case 150: case 301: case 302: case 303: return true;
    default: return false;
  }
}

// ---- service look-ups ----

void TDedoVAd::ObterServicoLayout(TLayOutBPe ALayout, double& AVersao, std::string& AURL) {
  TConfiguracoesBPe& conf = Configuracoes();
  std::string uf;
  // The two contingency forms replace the configured UF as the look-up key: with teSVCRS the
  // address is sought under "SVC-RS", whichever state is configured.
  switch (conf.Geral().FormaEmissao()) {
    case TVozuTipoEmissao::teSVCAN: uf = "SVC-AN"; break;
    case TVozuTipoEmissao::teSVCRS: uf = "SVC-RS"; break;
    default: uf = conf.WebServices().UF(); break;
  }
  AVersao = bc::VersaoBPeToDbl(conf.Geral().VersaoDF());
  // Clearing first keeps an address left in the caller's variable from passing for the result.
  AURL.clear();
  ObterParamsServico(ObterNomeModeloDFe(), uf, Homologacao(conf.WebServices().Ambiente()),
                     bc::LayOutBPeToServico(ALayout), AVersao, AURL);
}

std::string TDedoVAd::ObterVersaoLayout(TLayOutBPe ALayout) {
  TConfiguracoesBPe& conf = Configuracoes();
  return TextoVersao(ObterVersaoServico(ObterNomeModeloDFe(), conf.WebServices().UF(),
                                        Homologacao(conf.WebServices().Ambiente()), bc::LayOutBPeToServico(ALayout),
                                        bc::VersaoBPeToDbl(conf.Geral().VersaoDF())));
}

// Default for components that do not override it: it composes the path from the schema folder
// without looking for the file.
std::string IComponenteBPeWS::NomeArquivoSchemaLayout(TLayOutBPe ALayout, double AVersao) {
  return NomeArquivoSchemaVersao(bc::LayOutBPeToSchema(ALayout), AVersao);
}

std::string IComponenteBPeWS::NomeArquivoSchemaVersao(TSchemaBPe ASchema, double AVersao) {
  if (AVersao == 0) return {};
  return vero::rtl::IncludeTrailingPathDelimiter(ConfiguracoesBPe().Arquivos().PathSchemas()) +
         bc::SchemaBPeToStr(ASchema) + "_v" + TextoVersao(AVersao) + ".xsd";
}

// Unlike the interface's default, this asks ObterArquivoSchema for the file. The result starts
// empty and stays so when nothing is filled in.
std::string TDedoVAd::NomeArquivoSchemaLayout(TLayOutBPe ALayout, double AVersao) {
  const std::string nome = ObterNomeSchema(bc::LayOutBPeToServico(ALayout));
  if (nome.empty()) return {};
  std::string arquivo;
  ObterArquivoSchema(nome, AVersao, arquivo);
  return arquivo;
}

std::string TDedoVAd::NomeArquivoSchemaVersao(TSchemaBPe ASchema, double AVersao) {
  if (AVersao == 0) return {};
  return vero::rtl::IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas()) +
         bc::SchemaBPeToStr(ASchema) + "_v" + TextoVersao(AVersao) + ".xsd";
}

// Always under the ticket's own prefix, whatever model is configured.
std::string TDedoVAd::ObterURLConsulta(int ACUF, TVozuTipoAmbiente AAmbiente) {
  return ObterURLServico("BPe", vero::foundation::CodigoUFparaUF(ACUF), Homologacao(AAmbiente), "URL-ConsultaBPe", 0);
}

std::string TDedoVAd::ObterURLQRCode(const TBPe& ABPe) {
  std::string url = ObterURLServico("BPe", vero::foundation::CodigoUFparaUF(ABPe.ide.cUF),
                                    Homologacao(ABPe.ide.tpAmb), "URL-QRCode", 0);
  const std::string chave = ExtrairChaveAcesso(ABPe.infBPe.Id);
  // An address without a query part gains its "?" here, so in homologation it ends with "?chBPe=",
  // the key and "&tpAmb=2".
  if (url.find('?') == std::string::npos) url += "?";
  url += "chBPe=" + chave + "&tpAmb=" + (Homologacao(ABPe.ide.tpAmb) ? "2" : "1");
  // Index 34 is the 35th digit of the key, its emission form, where "1" is normal emission. The
  // length test guards that access, so a short or empty key goes unsigned. The certificate must be
  // loaded before the digest is signed with it.
  if (chave.size() >= 35 && chave[34] != '1') {
    SSL().CarregarCertificadoSeNecessario();
    url += "&sign=" + SSL().CalcularHash(chave, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
  }
  return url;
}

// ---- events and printing ----

bool TDedoVAd::EnviarEvento(int64_t AidLote) {
  TInfEventoCollection& eventos = fEventoBPe->Evento;
  if (eventos.Count() <= 0) GerarErro("ERRO: Nenhum Evento adicionado ao Lote");
  if (eventos.Count() > 20)
    GerarErro("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: " +
              std::to_string(eventos.Count()));
  // Fetched before the loop, so a missing services container raises while the events are still
  // unchanged.
  IBPeServicos& servicos = WebServices();
  fEventoBPe->idLote = AidLote;
  for (int i = 0; i < eventos.Count(); ++i) {
    TInfEvento& ev = eventos.Items(i)->InfEvento;
    if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
    // Overwrites whatever the caller set, so the whole batch carries the configured environment.
    ev.tpAmb = Configuracoes().WebServices().Ambiente();
    if (fBilhetes->Count() <= 0) continue;
    const std::string chave = ExtrairChaveAcesso(ev.chBPe);
    TBilhete* bilhete = nullptr;
    if (chave.empty()) {
      // An event without a key takes the first ticket, whatever the event's own position in the
      // batch.
      bilhete = &fBilhetes->Items(0);
    } else {
      for (int j = 0; j < fBilhetes->Count() && bilhete == nullptr; ++j)
        if (fBilhetes->Items(j).ChaveAcesso() == chave) bilhete = &fBilhetes->Items(j);
      // A handled error leaves the event with its own fields.
      if (bilhete == nullptr) GerarErro("Não existe BPe com a chave [" + chave + "] carregada");
    }
    if (bilhete == nullptr) continue;
    // Values set by the caller win; the ticket fills in blanks.
    if (vero::rtl::Trim(ev.CNPJ).empty()) ev.CNPJ = bilhete->BPe().emit.CNPJ;
    if (chave.empty()) ev.chBPe = bilhete->ChaveAcesso();
    // The protocol is sought first in the loaded ticket and then by consulting the authority. The
    // consultation uses ev.chBPe, so this must come after the key has been filled in.
    if (ev.TipoEvento() == "110111" && vero::rtl::Trim(ev.detEvento.nProt).empty()) {
      ev.detEvento.nProt = bilhete->BPe().procBPe.nProt;
      if (ev.detEvento.nProt.empty()) {
        if (!servicos.ConsultarSituacao(ev.chBPe)) GerarErro(servicos.Msg());
        ev.detEvento.nProt = servicos.ProtocoloConsulta();
      }
    }
  }
  const bool resultado = servicos.EnviarLoteEventos(AidLote);
  if (!resultado) GerarErro(servicos.Msg());
  // False is reached only when GerarErro came back instead of raising.
  return resultado;
}

void TDedoVAd::ImprimirEvento() {
  if (fDABPE == nullptr) {
    GerarErro("Componente DABPE não associado.");
    // Needed because GerarErro may return, and the call below would then go through a null report.
    return;
  }
  fDABPE->ImprimirEVENTO(nullptr);
}

void TDedoVAd::ImprimirEventoPDF() {
  if (fDABPE == nullptr) {
    GerarErro("Componente DABPE não associado.");
    return;
  }
  fDABPE->ImprimirEVENTOPDF(nullptr);
}

}  // namespace vero::documents::bpe
