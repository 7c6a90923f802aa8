/*
 * Sends the events of a CT-e to the tax web service, one event per request, with Indice picking
 * the event that the methods work on. DefinirURL has to run first, since it sets the layout and
 * environment that DefinirDadosMsg relies on to build, sign and validate the message in DadosMsg.
 * The envelope then wraps that text. TratarResposta adds the answer to EventoRetorno, which is
 * shared by the events of one call, copies it into the caller's event and joins request and answer
 * into one procEventoCTe document.
 */
#include <cstdlib>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/cte/webservices/CTeWebServicesComum.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

using internos::cQuebra;
using internos::DataHoraLog;
using VozuDFeConversao::TVozuTipoEvento;
using vkteConversaoCTe::TSchemaCTe;

namespace {

// Ties an event type to the schema of its detail and to the element inside detEvento that holds
// it. The name must match the generated XML exactly, because DefinirDadosMsg searches for it as
// text.
struct TDetalheEvento {
  TVozuTipoEvento tipo;
  TSchemaCTe schema;
  const char* grupo;
};

// The event types with a detail group, its schema and element.
constexpr TDetalheEvento cDetalhes[] = {
    {TVozuTipoEvento::teCCe, TSchemaCTe::schevCCeCTe, "evCCeCTe"},
    {TVozuTipoEvento::teCancelamento, TSchemaCTe::schevCancCTe, "evCancCTe"},
    {TVozuTipoEvento::teEPEC, TSchemaCTe::schevEPECCTe, "evEPECCTe"},
    {TVozuTipoEvento::teMultiModal, TSchemaCTe::schevRegMultimodal, "evRegMultimodal"},
    {TVozuTipoEvento::tePrestDesacordo, TSchemaCTe::schevPrestDesacordo, "evPrestDesacordo"},
    {TVozuTipoEvento::teGTV, TSchemaCTe::schevGTV, "evGTV"},
    {TVozuTipoEvento::teComprEntrega, TSchemaCTe::schevCECTe, "evCECTe"},
    {TVozuTipoEvento::teCancComprEntrega, TSchemaCTe::schevCancCECTe, "evCancCECTe"},
    {TVozuTipoEvento::teCancPrestDesacordo, TSchemaCTe::schevCancPrestDesacordo, "evCancPrestDesacordo"},
    {TVozuTipoEvento::teInsucessoEntregaCTe, TSchemaCTe::schevIECTe, "evIECTe"},
    {TVozuTipoEvento::teCancInsucessoEntregaCTe, TSchemaCTe::schevCancIECTe, "evCancIECTe"},
    {TVozuTipoEvento::teVinculoPgto, TSchemaCTe::schevVincPgto, "evVincPgto"},
    {TVozuTipoEvento::teCancVinculoPgto, TSchemaCTe::schevCancVincPgto, "evCancVincPgto"},
};

// Returns a pointer into the constant table, or null for a type without a row. Null has two
// effects: DefinirURL picks the national layout, and DefinirDadosMsg skips the separate check of
// the detail.
const TDetalheEvento* DetalheDe(TVozuTipoEvento ATipo) {
  for (const auto& d : cDetalhes)
    if (d.tipo == ATipo) return &d;
  return nullptr;
}

// Served by the state's event service; the others by the national one.
bool DoEstado(TVozuTipoEvento ATipo) { return ATipo != TVozuTipoEvento::teEPEC && DetalheDe(ATipo) != nullptr; }

}  // namespace

TCTeEnvEvento::TCTeEnvEvento(TViriZIr* AOwner, TEventoCTe* AEvento) : TCTeWebService(AOwner), Evento(AEvento) {
  Clear();
}

// Needs a non-null Evento and an Indice inside its list. The reference leads to the caller's own
// event, so what DefinirDadosMsg changes through it is seen by the caller.
TInfEvento& TCTeEnvEvento::EventoAtual() { return Evento->Evento.Items(Indice)->InfEvento; }

void TCTeEnvEvento::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeEvento;
  Layout = TLayOutCTe::LayCTeEvento;
  ArqEnv = "ped-eve";
  ArqResp = "eve";
  cStat = 0;
  xMotivo.clear();
  CNPJ.clear();
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  // Each event goes in a request of its own: the answers of one call gather
  // here from the first event on, so the caller sees every event's answer.
  if (Indice == 0 || !EventoRetorno) EventoRetorno = std::make_unique<TRetEventoCTe>();
}

std::string TCTeEnvEvento::GerarPathEvento(const std::string& ACNPJ, const std::string& AIE) {
  return ConfiguracoesCTe().Arquivos().GetPathEvento(EventoAtual().tpEvento, ACNPJ, AIE);
}

// Takes model and state from the document's access key rather than from the configuration, so the
// address follows the document; the version does come from the configuration. Layout is used
// twice: for the service name here and for the schema file in DefinirDadosMsg. A teCancelamento
// gets LayCTeEvento, while teEPEC gets LayCTeEventoAN although it has a row in the table.
void TCTeEnvEvento::DefinirURL() {
  HeaderElement = Versao400() ? "" : "cteCabecMsg";
  const TInfEvento& ev = EventoAtual();
  CNPJ = ev.CNPJ;
  IE = ev.detEvento.IE;
  tpAmb = ev.tpAmb;
  bool ok = false;
  const auto modelo = vkteConversaoCTe::StrToModeloCTe(ok, ExtrairModeloChaveAcesso(ev.chCTe));
  Layout = DoEstado(ev.tpEvento) ? TLayOutCTe::LayCTeEvento : TLayOutCTe::LayCTeEventoAN;
  LerParametros(vkteConversaoCTe::ModeloCTeToNome(modelo), NomeUF(ExtrairUFChaveAcesso(ev.chCTe)), tpAmb,
                vkteConversaoCTe::LayOutCTeToServico(Layout),
                vkteConversaoCTe::VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF()));
}

void TCTeEnvEvento::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + (Versao400() ? "CTeRecepcaoEventoV4" : "CteRecepcaoEvento");
  // The operation is the same for both versions. Servico doubles as the namespace of cteDadosMsg,
  // so it must be set before the envelope is built.
  SoapAction = Servico + "/cteRecepcaoEvento";
}

void TCTeEnvEvento::DefinirDadosMsg() {
  TInfEvento& ev = EventoAtual();
  ev.tpAmb = tpAmb;
  // The correction letter's conditions go through their setter, which keeps
  // the fixed text.
  if (ev.tpEvento == TVozuTipoEvento::teCCe) ev.detEvento.SetxCondUso(ev.detEvento.xCondUso());
  Evento->idLote = idLote;
  Evento->Versao = VersaoServico;
  ConfigurarGerador(Evento->Opcoes());
  Evento->GerarXmlEvento(Indice);
  std::string texto = vero::foundation::NativeStringToUTF8(Evento->Xml);
  const size_t fim = texto.find("</eventoCTe>");
  // Cuts off whatever follows the event before it is signed. The 12 is the length of the closing
  // tag: found at position 500, it leaves 512 characters.
  if (fim != std::string::npos) texto = texto.substr(0, fim + 12);
  AssinarXML(texto, "eventoCTe", "infEvento", "Falha ao assinar o Envio de Evento ");

  // The detail is validated on its own, in the CT-e namespace.
  const TDetalheEvento* detalhe = DetalheDe(ev.tpEvento);
  std::string textoDetalhe;
  if (detalhe != nullptr) {
    const std::string det = vero::foundation::SeparaDados(DadosMsg, "detEvento");
    const std::string grupo = detalhe->grupo;
    // Once cut out of its parent, the group no longer inherits a namespace, so it is rebuilt with
    // the namespace declared on its own element.
    textoDetalhe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + grupo + " xmlns=\"" + NameSpace() + "\">" +
                   vero::rtl::Trim(TextoEntre(det, "<" + grupo + ">", "</" + grupo + ">")) + "</" + grupo +
                   ">";
  }
  const double v = std::strtod(VersaoServico.c_str(), nullptr);
  std::string erro;
  Msg.clear();
  bool valido = CTe().SSL().Validar(DadosMsg, CTe().GerarNomeArqSchema(Layout, v), erro);
  if (valido && detalhe != nullptr) {
    erro.clear();
    valido = CTe().SSL().Validar(textoDetalhe, CTe().GerarNomeArqSchemaEvento(detalhe->schema, v), erro);
  }
  // The detail is checked only after the whole message has passed, so erro describes the first
  // failure. Msg keeps it for a caller that catches the exception.
  if (!valido) {
    Msg = erro;
    throw EViriZIrException(CreateTexto, "Falha na validação dos dados do Evento: " + erro);
  }
}

// Both prefixes are bound to the same SOAP 1.2 namespace, so only the prefix text differs for
// state code 51. The declaration is removed from DadosMsg because XML allows one only at the very
// start of a document.
void TCTeEnvEvento::DefinirEnvelopeSoap() {
  const std::string p = ConfiguracoesCTe().WebServices().UFCodigo() == 51 ? "soap" : "soap12";
  EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p +
                 ":Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:" + p +
                 "=\"http://www.w3.org/2003/05/soap-envelope\"><" + p + ":Body><cteDadosMsg xmlns=\"" + Servico +
                 "\">" + vero::foundation::RemoverDeclaracaoXML(DadosMsg) + "</cteDadosMsg></" + p + ":Body></" + p +
                 ":Envelope>";
}

// The lot's status decides the result, and the event's own status decides whether a procEventoCTe
// is built. With lot status 135 and an event status outside 134 to 136, the caller's event still
// gets the answer's fields and the method returns true, but no document is assembled.
bool TCTeEnvEvento::TratarResposta() {
  Evento->idLote = idLote;
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  // Reading appends this request's answers after the earlier events' ones.
  const int antes = EventoRetorno->retEvento.Count();
  EventoRetorno->XmlRetorno = RetWS;
  EventoRetorno->LerXml();
  // Each event goes alone: an answer for another document is no answer to it.
  const std::vector<std::string> pedida = {Evento->Evento.Items(Indice)->InfEvento.chCTe};
  // For a third event, with two answers already held, the check starts at position 2. It runs
  // before anything is copied to the caller's event.
  for (int i = antes; i < EventoRetorno->retEvento.Count(); ++i)
    ConferirChaveDaResposta(pedida, EventoRetorno->retEvento.Items(i)->RetInfEvento.chCTe);
  cStat = EventoRetorno->cStat;
  xMotivo = EventoRetorno->xMotivo;
  tpAmb = EventoRetorno->tpAmb;
  Msg = xMotivo;
  const bool resultado = cStat == 134 || cStat == 135 || cStat == 136;
  if (!resultado) return false;

  TInfEventoCollectionItem& caller = *Evento->Evento.Items(Indice);
  for (int i = antes; i < EventoRetorno->retEvento.Count(); ++i) {
    TRetInfEvento& item = EventoRetorno->retEvento.Items(i)->RetInfEvento;
    if (item.chCTe != caller.InfEvento.chCTe) continue;
    TRetInfEvento& ret = caller.RetInfEvento;
    ret.tpAmb = item.tpAmb;
    ret.nProt = item.nProt;
    ret.dhRegEvento = item.dhRegEvento;
    ret.cStat = item.cStat;
    ret.xMotivo = item.xMotivo;
    ret.chCTe = item.chCTe;
    if (item.cStat == 134 || item.cStat == 135 || item.cStat == 136) {
      const std::string versao = CTe().LerVersaoDeParams(TLayOutCTe::LayCTeEvento);
      // Built from the signed text in DadosMsg and the received text in RetWS, not generated anew,
      // because a change to the signed content would break the signature. The Signature tag is
      // written here around its content so that it carries the XML signature namespace.
      std::string proc = "<procEventoCTe versao=\"" + versao + "\" xmlns=\"" + NameSpace() + "\"><eventoCTe versao=\"" +
                         versao + "\">" + vero::foundation::SeparaDados(DadosMsg, "infEvento", true) +
                         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" +
                         vero::foundation::SeparaDados(DadosMsg, "Signature") + "</Signature></eventoCTe>" +
                         "<retEventoCTe versao=\"" + versao + "\">" +
                         vero::foundation::SeparaDados(RetWS, "infEvento", true) + "</retEventoCTe></procEventoCTe>";
      // The file name is recorded only when saving is on; the XML is handed back either way.
      if (ConfiguracoesCTe().Arquivos().SalvarEvento()) {
        const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(
            GerarPathEvento(caller.InfEvento.CNPJ, caller.InfEvento.detEvento.IE));
        const std::string nome = ExtrairChaveAcesso(caller.InfEvento.Id) + "-procEventoCTe.xml";
        CTe().GravarArquivo(nome, proc, pasta);
        item.NomeArquivo = pasta + nome;
        ret.NomeArquivo = item.NomeArquivo;
      }
      proc = vero::foundation::ConverteXMLtoUTF8(proc);
      item.XML = proc;
      ret.XML = proc;
    }
    break;
  }
  return true;
}

std::string TCTeEnvEvento::GerarMsgLog() {
  const TRetEventoCTe& r = *EventoRetorno;
  std::string texto = "Versão Layout: " + r.versao + " " + cQuebra + "Ambiente: " +
                      VozuDFeConversao::TipoAmbienteToStr(r.tpAmb) + " " + cQuebra + "Versão Aplicativo: " +
                      r.verAplic + " " + cQuebra + "Status Código: " + std::to_string(r.cStat) + " " + cQuebra +
                      "Status Descrição: " + r.xMotivo + " " + cQuebra;
  if (r.retEvento.Count() > 0)
    texto += "Recebimento: " + DataHoraLog(r.retEvento.Items(0)->RetInfEvento.dhRegEvento) + " " + cQuebra;
  return texto;
}

// Each event of a call goes in a request of its own: with more than one, the
// lot number alone would give every request the same trace files.
std::string TCTeEnvEvento::GerarPrefixoArquivo() {
  if (Evento == nullptr || Evento->Evento.Count() <= 1) return std::to_string(idLote);
  std::string ordem = std::to_string(Indice + 1);
  // Pads to three digits: in lot 7 the first event gives 7-001 and the twelfth 7-012. The size
  // test also stops the unsigned subtraction from wrapping around once the position has four
  // digits.
  if (ordem.size() < 3) ordem.insert(0, 3 - ordem.size(), '0');
  return std::to_string(idLote) + "-" + ordem;
}

}  // namespace vero::documents::cte
