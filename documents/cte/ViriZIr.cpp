/*
 * Holds the CT-e component together and turns its state into answers for the services, schema
 * files, printed reports and contingency forms. The look-ups read the configuration and translate
 * enumerations into names, addresses and file names. The operations check the lists first, fill in
 * what the documents or events lack, and then hand over to the services container, which must have
 * been set beforehand. Sending also signs and validates the documents before the hand-over and
 * prints the authorised ones after it. Errors go through GerarErro, or through EViriZIrException
 * when the services container or a needed report is absent.
 */
#include "documents/cte/ViriZIr.h"

#include <cmath>
#include <cstdio>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/StatusDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/EventoCTe.h"
#include "documents/cte/InutCTe.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte {

namespace {

constexpr const char* cNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";

using VozuDFeConversao::TVozuTipoEmissao;
using vkteConversaoCTe::TvkteTomador;

// Pads on the left with zeros up to the asked width, so "123456" at width 14 gives
// "00000000123456". A text already that long comes back whole, never cut.
std::string Preencher(const std::string& ATexto, size_t ATamanho) {
  return ATexto.size() >= ATamanho ? ATexto : std::string(ATamanho - ATexto.size(), '0') + ATexto;
}

std::string SoDigitos(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string TextoVersao(double AVersao) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", AVersao);
  return buf;
}

}  // namespace

// Owned objects are made and freed in one order: documents, events,
// voiding request, services.
TViriZIr::TViriZIr(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  // No services container is made here. Until SetWebServices hands one over, WebServices() raises,
  // and so does each operation that reaches it.
  fConhecimentos = std::make_unique<TConhecimentos>(this);
  fEventoCTe = std::make_unique<TEventoCTe>();
  fInutCTe = std::make_unique<TinutCTe>();
}

TViriZIr::~TViriZIr() {
  // The report holds a pointer back to this component, so the link is undone first, while the
  // component is still whole.
  if (fDACTE != nullptr) SetDACTE(nullptr);
  // The explicit resets keep the order stated above. Left to the language, members die in reverse
  // order of declaration, with the services first and the documents last.
  fConhecimentos.reset();
  fEventoCTe.reset();
  fInutCTe.reset();
  fWebServices.reset();
}

// Configuracoes() casts the base reference to TConfiguracoesCTe without a check, so the object
// made here must be of that type.
std::unique_ptr<TConfiguracoes> TViriZIr::CreateConfiguracoes() { return std::make_unique<TConfiguracoesCTe>(this); }

ICTeServicos& TViriZIr::WebServices() {
  if (fWebServices == nullptr) throw EViriZIrException("Serviços do CT-e não associados.");
  return *fWebServices;
}

// Moves the two-way link from the old report to the new one; null only unlinks. The early return
// on an unchanged value also ends the recursion should a report answer SetViriZIR by calling back
// here.
void TViriZIr::SetDACTE(TViriZIrDACTEClass* AValue) {
  if (AValue == fDACTE) return;
  TViriZIrDACTEClass* antigo = fDACTE;
  if (antigo != nullptr) antigo->RemoveFreeNotification(this);
  // Stored before either report is told, so a call back during the steps below already finds the
  // new value.
  fDACTE = AValue;
  if (antigo != nullptr && antigo->ViriZIR() != nullptr) antigo->SetViriZIR(nullptr);
  if (AValue != nullptr) {
    // Asks to be told when the report goes away. The news arrives in Notification, which drops the
    // pointer, since the report is not owned here.
    AValue->FreeNotification(this);
    AValue->SetViriZIR(this);
  }
}

void TViriZIr::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFe::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fDACTE != nullptr &&
      dynamic_cast<TViriZIrDACTEClass*>(AComponent) != nullptr)
    fDACTE = nullptr;
}

void TViriZIr::SetStatus(TStatusCTe AValue) {
  if (AValue == fStatus) return;
  // Stored before the event fires, so a handler that reads Status() sees the new state.
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

std::string TViriZIr::ObterNomeModeloDFe() { return vkteConversaoCTe::ModeloCTeToNome(Configuracoes().Geral().ModeloDF()); }

std::string TViriZIr::ObterNameSpaceURI() { return cNameSpaceCTe; }

// Goes in two steps, from service name to layout and from layout to schema. A failure in either
// gives an empty text, which GerarNomeArqSchema takes as "no schema".
std::string TViriZIr::ObterNomeSchema(const std::string& ANomeServico) {
  bool ok = false;
  const TLayOutCTe layout = vkteConversaoCTe::ServicoToLayOutCTe(ok, ANomeServico);
  if (!ok) return {};
  const TSchemaCTe schema = vkteConversaoCTe::LayOutCTeToSchema(layout);
  if (schema == TSchemaCTe::schErro) return {};
  return vkteConversaoCTe::SchemaCTeToStr(schema);
}

void TViriZIr::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                           const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  ComStatus(*this, TStatusCTe::stCTeEmail, TStatusCTe::stCTeOcioso,
            [&] {
              // The qualified name runs the inherited mailing. Without it the virtual call would
              // come back to this method and recurse.
              TVozuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
            });
}

// ---- service parameters and schema files ----

std::string TViriZIr::ObterUFServico() {
  switch (Configuracoes().Geral().FormaEmissao()) {
    case TVozuTipoEmissao::teSVCAN: return "SVC-AN";
    case TVozuTipoEmissao::teSVCRS: return "SVC-RS";
    case TVozuTipoEmissao::teSVCSP: return "SVC-SP";
    // This form names no authoriser by itself, so the UF code chooses: 35 gives "SVC-RS", 31 gives
    // "SVC-SP", and a code in neither list, such as 0, gives an empty name.
    case TVozuTipoEmissao::teDPEC: {
      const int uf = Configuracoes().WebServices().UFCodigo();
      switch (uf) {
        case 26: case 35: case 50: case 51: return "SVC-RS";
        case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 21: case 22: case 23: case 24:
        case 25: case 27: case 28: case 29: case 31: case 32: case 33: case 41: case 42: case 43: case 52:
        case 53:
          return "SVC-SP";
        default: return "";
      }
    }
    default: return Configuracoes().WebServices().UF();
  }
}

void TViriZIr::LerServicoDeParams(TLayOutCTe ALayOut, double& AVersao, std::string& AURL) {
  AVersao = vkteConversaoCTe::VersaoCTeToDbl(Configuracoes().Geral().VersaoDF());
  // Emptied before the look-up so that an address left from an earlier call cannot pass for the
  // answer. AVersao likewise starts from the configured layout version, whatever the caller had in
  // it.
  AURL.clear();
  ObterParamsServico(ObterNomeModeloDFe(), ObterUFServico(),
                     Configuracoes().WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao,
                     vkteConversaoCTe::LayOutCTeToServico(ALayOut), AVersao, AURL);
}

// Looks up with the configured UF even in a contingency, whereas LerServicoDeParams goes through
// ObterUFServico.
std::string TViriZIr::LerVersaoDeParams(TLayOutCTe ALayOut) {
  const double versao = ObterVersaoServico(
      ObterNomeModeloDFe(), Configuracoes().WebServices().UF(),
      Configuracoes().WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao,
      vkteConversaoCTe::LayOutCTeToServico(ALayOut), vkteConversaoCTe::VersaoCTeToDbl(Configuracoes().Geral().VersaoDF()));
  return TextoVersao(versao);
}

std::string TViriZIr::GerarNomeArqSchema(TLayOutCTe ALayOut, double AVersao) {
  const std::string nome = ObterNomeSchema(vkteConversaoCTe::LayOutCTeToServico(ALayOut));
  if (nome.empty()) return {};
  std::string arquivo;
  ObterArquivoSchema(nome, AVersao, arquivo);
  return arquivo;
}

TSchemaCTe TViriZIr::IdentificarSchemaModal(const std::string& AXML) {
  // The opening mark has no ">" because the element may carry attributes; these then stay at the
  // head of the extracted text and do not disturb the search below.
  const std::string modal = vero::rtl::Trim(vero::foundation::RetornarConteudoEntre(AXML, "<infModal", "</infModal>"));
  static constexpr struct {
    const char* tag;
    // Each tag includes its ">", which keeps "<rodo>" from matching inside "<rodoOS>". The first
    // row found wins, and a text with none of the tags gives schErro.
    TSchemaCTe schema;
  } kModais[] = {
      {"<rodo>", TSchemaCTe::schcteModalRodoviario},   {"<rodoOS>", TSchemaCTe::schcteModalRodoviarioOS},
      {"<aereo>", TSchemaCTe::schcteModalAereo},       {"<aquav>", TSchemaCTe::schcteModalAquaviario},
      {"<duto>", TSchemaCTe::schcteModalDutoviario},   {"<ferrov>", TSchemaCTe::schcteModalFerroviario},
      {"<multimodal>", TSchemaCTe::schcteMultiModal},
  };
  for (const auto& m : kModais)
    if (modal.find(m.tag) != std::string::npos) return m.schema;
  return TSchemaCTe::schErro;
}

// The name is put together from its parts without looking at the disk: version 4 ends it in
// "_v4.00.xsd". Version 0 means no version is known and gives an empty name.
std::string TViriZIr::GerarNomeArqSchemaModal(const std::string& AXML, double AVersao) {
  if (AVersao == 0) return {};
  return vero::rtl::IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas()) +
         vkteConversaoCTe::SchemaCTeToStr(IdentificarSchemaModal(AXML)) + "_v" + TextoVersao(AVersao) + ".xsd";
}

std::string TViriZIr::GerarNomeArqSchemaEvento(TSchemaCTe ASchema, double AVersao) {
  if (AVersao == 0) return {};
  return vero::rtl::IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas()) +
         vkteConversaoCTe::SchemaCTeToStr(ASchema) + "_v" + TextoVersao(AVersao) + ".xsd";
}

// ---- QR code and contingency code ----

std::string TViriZIr::ObterURLQRCode(const TCTe& ACTe) {
  const bool homologacao = ACTe.ide.tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::string url =
      ObterURLServico("CTe", vero::foundation::CodigoUFparaUF(ACTe.ide.cUF), homologacao, "URL-QRCode", 0);
  // The parameters are appended directly, so the "?" is added only when the configured address
  // does not already bring one.
  if (url.find('?') == std::string::npos) url += "?";
  const std::string chave = ExtrairChaveAcesso(ACTe.infCte.Id);
  std::string parametros = "chCTe=" + chave + "&tpAmb=" + (homologacao ? "2" : "1");
  // Only these two emission forms carry the extra "sign" parameter, computed over the access key
  // alone. The certificate is loaded before that computation.
  if (ACTe.ide.tpEmis == TVozuTipoEmissao::teDPEC || ACTe.ide.tpEmis == TVozuTipoEmissao::teFSDA) {
    SSL().CarregarCertificadoSeNecessario();
    parametros += "&sign=" + SSL().CalcularHash(chave, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
  }
  return url + parametros;
}

// Fields in order: 2 digits of the taker's UF, 1 of the emission form, 14 of the taker's document,
// 14 of the total, 2 ICMS flags, 2 of the day and the check digit. With a taker that is 2 + 1 + 14
// + 14 + 2 + 2 + 1 = 36.
std::string TViriZIr::GerarCodigoContingencia(const TCTe& ACTe) {
  const TEndereco* endereco = nullptr;
  std::string documento;
  bool comTomador = true;
  // Finds the taker: model 67 has its own group, otherwise toma4 counts when its document is
  // filled, and failing that toma3 names the party that plays the role. The pointer refers into
  // ACTe and nothing is copied.
  if (ACTe.ide.mod == 67) {
    endereco = &ACTe.toma.enderToma;
    documento = ACTe.toma.CNPJCPF;
  } else if (!ACTe.ide.toma4.CNPJCPF.empty()) {
    endereco = &ACTe.ide.toma4.enderToma;
    documento = ACTe.ide.toma4.CNPJCPF;
  } else {
    switch (ACTe.ide.toma3.toma) {
      case TvkteTomador::tmRemetente: endereco = &ACTe.rem.enderReme; documento = ACTe.rem.CNPJCPF; break;
      case TvkteTomador::tmExpedidor: endereco = &ACTe.exped.enderExped; documento = ACTe.exped.CNPJCPF; break;
      case TvkteTomador::tmRecebedor: endereco = &ACTe.receb.enderReceb; documento = ACTe.receb.CNPJCPF; break;
      case TvkteTomador::tmDestinatario: endereco = &ACTe.dest.enderDest; documento = ACTe.dest.CNPJCPF; break;
      // No party matches, so endereco stays null. Every later use of it is guarded by comTomador,
      // and the UF and document fields are left out.
      default: comTomador = false; break;
    }
  }
  const bool exterior = comTomador && endereco->UF == "EX";
  std::string codigo;
  // The municipality code begins with the two digits of its UF, so 3550308 gives "35". A taker
  // abroad gets "99" here and fourteen zeros as document below.
  if (comTomador) codigo += exterior ? "99" : std::to_string(endereco->cMun).substr(0, 2);
  switch (ACTe.ide.tpEmis) {
    case TVozuTipoEmissao::teContingencia:
    case TVozuTipoEmissao::teDPEC: codigo += "2"; break;
    case TVozuTipoEmissao::teFSDA: codigo += "5"; break;
    default: codigo += "0"; break;
  }
  if (comTomador) codigo += exterior ? std::string(14, '0') : Preencher(documento, 14);
  char valor[64];
  std::snprintf(valor, sizeof valor, "%.2f", ACTe.vPrest.vTPrest.ToDouble());
  // The total goes in as cents without a separator: 1234.56 is printed as "1234.56", reduced to
  // "123456" and padded to "00000000123456".
  codigo += Preencher(SoDigitos(valor), 14);
  codigo += ACTe.imp.ICMS.ICMS00.vICMS.ToDouble() != 0 ? "1" : "2";
  codigo += ACTe.imp.ICMS.ICMSOutraUF.vICMSOutraUF.ToDouble() != 0 ? "1" : "2";
  char dia[8];
  std::snprintf(dia, sizeof dia, "%02d", vero::rtl::DayOf(ACTe.ide.dhEmi));
  codigo += dia;
  // Weights for the modulo 11 sum, running 2 to 9 from the right and starting over. There are 35,
  // one for each character before the check digit, and the loop bound keeps the index inside both
  // texts.
  static constexpr const char* cPesos = "43298765432987654329876543298765432";
  int soma = 0;
  for (size_t i = 0; i < 35 && i < codigo.size(); ++i) {
    // A letter in the document counts by its distance from '0', so 'A' is worth 17. Upper-casing
    // gives 'a' the same worth.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(codigo[i])));
    soma += (c - '0') * (cPesos[i] - '0');
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0. A sum
  // of 250 leaves 8 and gives 3.
  codigo += std::to_string(resto == 0 || resto == 1 ? 0 : 11 - resto);
  return codigo;
}

// ---- operations ----

bool TViriZIr::Enviar(const std::string& ALote, bool Imprimir, bool ASincrono) {
  // Fetched first, so a missing container raises before any document is signed.
  ICTeServicos& servicos = WebServices();
  servicos.LimparEnvio();
  const int n = fConhecimentos->Count();
  if (n <= 0) GerarErro("ERRO: Nenhum CT-e adicionado ao Lote");
  // The limit depends on the mode: one document when synchronous, fifty otherwise.
  if (ASincrono && n > 1)
    GerarErro("ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: " +
              std::to_string(n));
  if (!ASincrono && n > 50)
    GerarErro("ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: " +
              std::to_string(n));
  // Signing comes before validation, so that the schema check and the sending both work on the
  // signed documents.
  fConhecimentos->Assinar();
  fConhecimentos->Validar();
  const bool resultado = Configuracoes().Geral().ModeloDF() == TModeloCTe::moCTeOS
                             ? servicos.EnviaOS(ALote)
                             : servicos.Envia(ALote, ASincrono);
  // Runs after the sending because it reads each document's protocol status; only 100 and 150 are
  // printed. Without a linked report the printing is skipped quietly, unlike in the Imprimir
  // methods below.
  if (Imprimir && fDACTE != nullptr)
    for (int i = 0; i < fConhecimentos->Count(); ++i)
      if (cStatConfirmado(fConhecimentos->Items(i).CTe().procCTe.cStat)) fConhecimentos->Items(i).Imprimir();
  return resultado;
}

bool TViriZIr::Consultar(const std::string& AChave, bool AExtrairEventos) {
  if (fConhecimentos->Count() <= 0 && AChave.empty()) GerarErro("ERRO: Nenhum CT-e ou Chave Informada!");
  ICTeServicos& servicos = WebServices();
  if (!AChave.empty()) {
    // A given key replaces the loaded documents: the list is emptied and only that key is queried.
    fConhecimentos->Clear();
    servicos.Consulta(AChave, AExtrairEventos);
    return true;
  }
  for (int i = 0; i < fConhecimentos->Count(); ++i) servicos.Consulta(fConhecimentos->Items(i).NumID(), AExtrairEventos);
  return true;
}

// Completes each event from the loaded documents before sending the batch. Fields already filled
// by the caller are kept, except tpAmb, which always follows the configuration.
bool TViriZIr::EnviarEvento(int64_t AidLote) {
  TInfEventoCollection& eventos = fEventoCTe->Evento;
  if (eventos.Count() <= 0) GerarErro("ERRO: Nenhum Evento adicionado ao Lote");
  if (eventos.Count() > 20)
    GerarErro("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: " +
              std::to_string(eventos.Count()));
  ICTeServicos& servicos = WebServices();
  fEventoCTe->idLote = AidLote;
  for (int i = 0; i < eventos.Count(); ++i) {
    TInfEvento& ev = eventos.Items(i)->InfEvento;
    if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
    ev.tpAmb = Configuracoes().WebServices().Ambiente();
    // With no document loaded there is nothing to complete from, so the event must bring its own
    // CNPJ, key and protocol.
    if (fConhecimentos->Count() <= 0) continue;
    const std::string chave = ExtrairChaveAcesso(ev.chCTe);
    Conhecimento* documento = nullptr;
    // An event without a key is taken to belong to the first loaded document.
    if (chave.empty()) {
      documento = &fConhecimentos->Items(0);
    } else {
      for (int j = 0; j < fConhecimentos->Count() && documento == nullptr; ++j)
        if (fConhecimentos->Items(j).NumID() == chave) documento = &fConhecimentos->Items(j);
      // A handled error leaves the event with its own fields.
      if (documento == nullptr) GerarErro("Não existe CTe com a chave [" + chave + "] carregado");
    }
    // Reached with null when GerarErro returned instead of raising.
    if (documento == nullptr) continue;
    if (vero::rtl::Trim(ev.CNPJ).empty()) ev.CNPJ = documento->CTe().emit.CNPJ;
    // Must come before the protocol step, whose query uses this key.
    if (ev.chCTe.empty()) ev.chCTe = documento->NumID();
    if (ev.tpEvento == VozuDFeConversao::TVozuTipoEvento::teCancelamento &&
        vero::rtl::Trim(ev.detEvento.nProt).empty()) {
      ev.detEvento.nProt = documento->CTe().procCTe.nProt;
      // The document holds no protocol either, so the authority is asked for it by key.
      if (ev.detEvento.nProt.empty()) {
        if (!servicos.Consulta(ev.chCTe, false)) GerarErro(servicos.Msg());
        ev.detEvento.nProt = servicos.ProtocoloConsulta();
      }
    }
  }
  const bool resultado = servicos.EnvEvento(AidLote);
  if (!resultado) GerarErro(servicos.Msg());
  return resultado;
}

bool TViriZIr::DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                               const std::string& ANSU, const std::string& AchCTe) {
  // Refused before the services are touched. The return matters when GerarErro does not raise.
  if (!AchCTe.empty()) {
    GerarErro("Aguardando a SEFAZ implementar consulta pela chave, já existente para a NF-e.");
    return false;
  }
  ICTeServicos& servicos = WebServices();
  const bool resultado = servicos.DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, ANSU, AchCTe);
  if (!resultado) GerarErro(servicos.Msg());
  return resultado;
}

bool TViriZIr::DistribuicaoDFePorUltNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU) {
  // The two NSU arguments are alternatives: this form leaves the single NSU empty, and
  // DistribuicaoDFePorNSU leaves the last one empty.
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, "", "");
}

bool TViriZIr::DistribuicaoDFePorNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& ANSU) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, "", ANSU, "");
}

bool TViriZIr::DistribuicaoDFePorChaveCTe(int32_t, const std::string&, const std::string&) {
  GerarErro("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
  return false;
}

// Turns a missing report into an exception, so the four print methods below can use the reference
// without a check.
TViriZIrDACTEClass& TViriZIr::DACTEAssociado() {
  if (fDACTE == nullptr) throw EViriZIrException("Componente DACTE não associado.");
  return *fDACTE;
}

void TViriZIr::ImprimirEvento() { DACTEAssociado().ImprimirEVENTO(nullptr); }
void TViriZIr::ImprimirEventoPDF() { DACTEAssociado().ImprimirEVENTOPDF(nullptr); }
void TViriZIr::ImprimirInutilizacao() { DACTEAssociado().ImprimirINUTILIZACAO(nullptr); }
void TViriZIr::ImprimirInutilizacaoPDF() { DACTEAssociado().ImprimirINUTILIZACAOPDF(nullptr); }

}  // namespace vero::documents::cte
