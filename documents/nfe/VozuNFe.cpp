/*
 * Carries out the component's operations on the loaded notes and the event batch. An operation
 * checks what is loaded, copies its arguments into one of the long-lived objects of fWebServices,
 * runs Executar and, in the event and distribution calls, passes a refusal's Msg to GerarErro. The
 * note list is shared: sending signs it, a query by key empties it, and an event batch takes its
 * gaps from it, so load notes first. The remaining methods turn a layout or service name plus the
 * configuration into schema files, versions and addresses.
 */
#include "documents/nfe/VozuNFe.h"

#include "documents/core/dfe/StatusDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

constexpr const char* cNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";

}  // namespace

// The constructor and destructor live here because the header only forward-declares TEventoNFe,
// and unique_ptr needs the complete type to free it.
TCartaCorrecao::TCartaCorrecao() : fCCe(std::make_unique<TEventoNFe>()) {}
TCartaCorrecao::~TCartaCorrecao() = default;

// Owned objects are made and freed in one order: notes, correction-letter
// holder, event batch, voiding request, services.
TVozuNFe::TVozuNFe(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  // The notes and the services receive this component as a back link. The services come last, so
  // the other four objects already exist when their constructor runs.
  fNotasFiscais = std::make_unique<TNotasFiscais>(this);
  fCartaCorrecao = std::make_unique<TCartaCorrecao>();
  fEventoNFe = std::make_unique<TEventoNFe>();
  fInutNFe = std::make_unique<TinutNFe>();
  fWebServices = std::make_unique<TWebServices>(this);
}

TVozuNFe::~TVozuNFe() {
  // Member destruction alone would run in reverse declaration order, services first. The explicit
  // resets free the notes first, while the component and its services still exist.
  fNotasFiscais.reset();
  fCartaCorrecao.reset();
  fEventoNFe.reset();
  fInutNFe.reset();
  fWebServices.reset();
}

bool TVozuNFe::Consultar(const std::string& AChave, bool AExtrairEventos) {
  TNFeConsulta& consulta = fWebServices->Consulta();
  if (fNotasFiscais->Count() <= 0 && AChave.empty()) GerarErro("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!");
  if (!AChave.empty()) {
    // The list is emptied before the query runs, so references to loaded notes end here.
    fNotasFiscais->Clear();
    consulta.SetchNFe(AChave);
    consulta.ExtrairEventos = AExtrairEventos;
    consulta.Executar();
    return true;
  }
  // One service object serves the whole loop, so after it that object has last run for the last
  // note.
  for (int i = 0; i < fNotasFiscais->Count(); ++i) {
    consulta.SetchNFe(fNotasFiscais->Items(i).NumID());
    consulta.ExtrairEventos = AExtrairEventos;
    consulta.Executar();
  }
  return true;
}

bool TVozuNFe::EnviarEvento(int64_t AidLote) {
  TInfEventoCollection& eventos = fEventoNFe->Evento;
  if (eventos.Count() <= 0) GerarErro("ERRO: Nenhum Evento adicionado ao Lote");
  // Twenty events pass, 21 are refused.
  if (eventos.Count() > 20)
    GerarErro("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: " +
              std::to_string(eventos.Count()));
  TNFeEnvEvento& envio = fWebServices->EnvEvento();
  envio.idLote = AidLote;
  for (int i = 0; i < eventos.Count(); ++i) {
    TInfEvento& ev = eventos.Items(i)->InfEvento;
    // A sequence of 0 counts as not given and becomes 1; a sequence of 2 stays 2.
    if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
    // The configured environment replaces whatever the caller put in the event.
    ev.tpAmb = Configuracoes().WebServices().Ambiente();
    // Without loaded notes there is nothing to complete from, so the event keeps its own issuer,
    // key and protocol.
    if (fNotasFiscais->Count() <= 0) continue;
    const std::string chave = ExtrairChaveAcesso(ev.chNFe);
    NotaFiscal* nota = nullptr;
    if (chave.empty()) {
      // An event that yields no access key is tied to the first loaded note.
      nota = &fNotasFiscais->Items(0);
    } else {
      for (int j = 0; j < fNotasFiscais->Count() && nota == nullptr; ++j)
        if (fNotasFiscais->Items(j).NumID() == chave) nota = &fNotasFiscais->Items(j);
      // A handled error leaves the event with its own fields.
      if (nota == nullptr) GerarErro("Não existe NFe com a chave [" + chave + "] carregada");
    }
    if (nota == nullptr) continue;
    // Blanks count as missing here; a CNPJ already given is kept.
    if (vero::rtl::Trim(ev.CNPJ).empty()) ev.CNPJ = nota->NFe().emit.CNPJCPF;
    // The key must be filled before the protocol step, which may query the service with it.
    if (ev.chNFe.empty()) ev.chNFe = nota->NumID();
    const bool cancela = ev.tpEvento == VozuDFeConversao::TVozuTipoEvento::teCancelamento ||
                         ev.tpEvento == VozuDFeConversao::TVozuTipoEvento::teCancSubst;
    // A cancellation needs the authorization protocol. It is looked for in the event, then in the
    // loaded note, and last by querying the service.
    if (cancela && vero::rtl::Trim(ev.detEvento.nProt).empty()) {
      ev.detEvento.nProt = nota->NFe().procNFe.nProt;
      if (ev.detEvento.nProt.empty()) {
        TNFeConsulta& consulta = fWebServices->Consulta();
        consulta.SetchNFe(ev.chNFe);
        if (!consulta.Executar()) GerarErro(consulta.Msg);
        ev.detEvento.nProt = consulta.nProt;
      }
    }
  }
  // The batch goes out once, after every event has been completed.
  const bool resultado = envio.Executar();
  if (!resultado) GerarErro(envio.Msg);
  return resultado;
}

bool TVozuNFe::Enviar(const std::string& ALote, bool Imprimir, bool Sincrono, bool Zipado) {
  // Earlier answers are dropped before the count checks, so a refused call does not leave the
  // previous lot's results behind.
  fWebServices->Recepcao().Clear();
  fWebServices->RetRecepcao().Clear();
  const int n = fNotasFiscais->Count();
  if (n <= 0) GerarErro("ERRO: Nenhuma NF-e adicionada ao Lote");
  // Fifty notes pass, 51 are refused.
  if (n > 50)
    GerarErro("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: " +
              std::to_string(n));
  // Signing comes before validation, so the schema check sees the notes with their signatures.
  fNotasFiscais->Assinar();
  fNotasFiscais->Validar();
  const bool resultado = fWebServices->Envia(ALote, Sincrono, Zipado);
  // The test is made per note and not on resultado, so a lot with mixed answers still prints its
  // confirmed notes.
  if (Imprimir && fDANFE != nullptr)
    for (int i = 0; i < fNotasFiscais->Count(); ++i)
      if (fNotasFiscais->Items(i).Confirmada()) fNotasFiscais->Items(i).Imprimir();
  return resultado;
}

// Configuracoes() casts the base object to TConfiguracoesNFe without a check, so this must create
// that type or one derived from it.
std::unique_ptr<TConfiguracoes> TVozuNFe::CreateConfiguracoes() { return std::make_unique<TConfiguracoesNFe>(this); }

void TVozuNFe::SetStatus(TStatusNFe AValue) {
  if (AValue == fStatus) return;
  // Stored before the callback, so a handler that reads Status() sees the new value.
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

std::string TVozuNFe::ObterNomeModeloDFe() {
  return vknConversaoNFe::ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF());
}

std::string TVozuNFe::ObterNameSpaceURI() { return cNameSpaceNFe; }

// Goes from service name to layout to schema name; a miss at either step gives an empty text.
std::string TVozuNFe::ObterNomeSchema(const std::string& ANomeServico) {
  bool ok = false;
  const TLayOut layout = vknConversaoNFe::ServicoToLayOut(ok, ANomeServico);
  if (!ok) return {};
  const TSchemaNFe schema = vknConversaoNFe::LayOutToSchema(layout);
  if (schema == TSchemaNFe::schErro) return {};
  return vknConversaoNFe::SchemaNFeToStr(schema);
}

void TVozuNFe::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                           const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  ComStatus(*this, TStatusNFe::snEmail, TStatusNFe::snOcioso,
            [&] {
              // The qualified name calls the base version; an unqualified call would come back to
              // this override without end.
              TVozuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
            });
}

bool TVozuNFe::DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                               const std::string& ANSU, const std::string& AchNFe) {
  TDistribuicaoDFe& servico = fWebServices->DistribuicaoDFe();
  // All five fields are set on every call, because the service object is kept and would otherwise
  // carry a selector over from the last query.
  servico.cUFAutor = AcUFAutor;
  servico.CNPJCPF = ACNPJCPF;
  servico.ultNSU = AultNSU;
  servico.NSU = ANSU;
  servico.chNFe = AchNFe;
  const bool resultado = servico.Executar();
  if (!resultado) GerarErro(servico.Msg);
  return resultado;
}

bool TVozuNFe::DistribuicaoDFePorUltNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU) {
  // The three shortcuts fill one selector each and blank the other two.
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, "", "");
}

bool TVozuNFe::DistribuicaoDFePorNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& ANSU) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, "", ANSU, "");
}

bool TVozuNFe::DistribuicaoDFePorChaveNFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AchNFe) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, "", "", AchNFe);
}

bool TVozuNFe::UsaServicoAutorizacao(TvknVersaoDF AVersao, TvknModeloDF AModelo, int32_t AcUF) {
  // Relies on the versions being declared in ascending order. With ve310, NFC-e gives false for
  // State 13 and true for 35, while NF-e gives true for both.
  if (AVersao < TvknVersaoDF::ve310) return false;
  if (AVersao == TvknVersaoDF::ve310 && AModelo == TvknModeloDF::moNFCe) return AcUF != 13;
  return true;
}

std::string TVozuNFe::ObterArquivoSchemaLayout(TLayOut ALayOut, double AVersao) {
  // An unknown layout ends as an empty path, without searching for a file.
  const std::string nome = ObterNomeSchema(vknConversaoNFe::LayOutToServico(ALayOut));
  if (nome.empty()) return {};
  std::string arquivo;
  ObterArquivoSchema(nome, AVersao, arquivo);
  return arquivo;
}

std::string TVozuNFe::ObterArquivoSchemaEvento(TSchemaNFe ASchema, double AVersao) {
  // Version 0 means no version was found, so no name is built.
  if (AVersao == 0) return {};
  std::string nome = vknConversaoNFe::SchemaEventoToStr(ASchema);
  if (ASchema == TSchemaNFe::schEnvEPEC) nome += ObterNomeModeloDFe();
  // Version 1 ends the name with "_v1.00.xsd". The path is only composed; nothing here checks that
  // the file exists.
  return vero::rtl::IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas()) + nome + "_v" +
         vero::foundation::FloatToString(AVersao, '.', "0.00") + ".xsd";
}

std::string TVozuNFe::ObterVersaoLayout(TLayOut ALayOut) {
  TConfiguracoesNFe& conf = Configuracoes();
  // Uses the configured State even in contingency, unlike ObterParamsLayout. A version of 4 comes
  // back as "4.00".
  const double versao = ObterVersaoServico(
      ObterNomeModeloDFe(), conf.WebServices().UF(),
      conf.WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao,
      vknConversaoNFe::LayOutToServico(ALayOut), vknConversaoNFe::VersaoDFToDbl(conf.Geral().VersaoDF()));
  return vero::foundation::FloatToString(versao, '.', "0.00");
}

void TVozuNFe::ObterParamsLayout(TLayOut ALayOut, double& AVersao, std::string& AURL, std::string& AServico,
                                 std::string& ASoapAction) {
  TConfiguracoesNFe& conf = Configuracoes();
  std::string uf;
  // The two SVC emission forms replace the State by the contingency authority's section; any other
  // form keeps the configured State.
  switch (conf.Geral().FormaEmissao()) {
    case VozuDFeConversao::TVozuTipoEmissao::teSVCAN:
      uf = "SVC-AN";
      break;
    case VozuDFeConversao::TVozuTipoEmissao::teSVCRS:
      uf = "SVC-RS";
      break;
    default:
      uf = conf.WebServices().UF();
  }
  // The configured version goes into the look-up, and the texts are emptied first so that no value
  // of the caller's survives a miss.
  AVersao = vknConversaoNFe::VersaoDFToDbl(conf.Geral().VersaoDF());
  AURL.clear();
  AServico.clear();
  ASoapAction.clear();
  LerSecaoServicos(ObterNomeModeloDFe(), uf,
                   conf.WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao,
                   vknConversaoNFe::LayOutToServico(ALayOut), AVersao, AURL, AServico, ASoapAction);
}

}  // namespace vero::documents::nfe
