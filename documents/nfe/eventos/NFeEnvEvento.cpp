/*
 * Sends a batch of events to the tax authority's web service and files what comes back. DefinirURL
 * must run before DefinirDadosMsg, because it sets the environment that is then written into each
 * event. DefinirDadosMsg works on a copy of the batch, signs the events one by one, joins them
 * into DadosMsg and validates the result. TratarResposta matches answers to events by access key
 * and cuts the signed events out of DadosMsg again, so that text must stay as it was sent until
 * the answer has been handled.
 */
#include "documents/nfe/eventos/NFeEnvEvento.h"

#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

namespace {

using E = TVozuTipoEvento;
using S = TSchemaNFe;

// Every published NF-e event layout is 1.00, whatever the version of the
// web service that receives it.
constexpr const char* cVersaoEvento = "1.00";
constexpr const char* cNameSpaceDSig = "http://www.w3.org/2000/09/xmldsig#";

// Types outside this table must fall in the range that SchemaDoEvento maps by offset; otherwise
// they have no detail schema, and a batch made only of them is refused by DefinirDadosMsg.
constexpr std::pair<E, S> kSchemas[] = {
    {E::teCCe, S::schEnvCCe},
    {E::teCancelamento, S::schcancNFe},
    {E::teManifDestConfirmacao, S::schManifDestConfirmacao},
    {E::teManifDestCiencia, S::schManifDestCiencia},
    {E::teManifDestDesconhecimento, S::schManifDestDesconhecimento},
    {E::teManifDestOperNaoRealizada, S::schManifDestOperNaoRealizada},
    {E::teEPECNFe, S::schEnvEPEC},
    {E::tePedProrrog1, S::schPedProrrog1},
    {E::tePedProrrog2, S::schPedProrrog2},
    {E::teCanPedProrrog1, S::schCanPedProrrog1},
    {E::teCanPedProrrog2, S::schCanPedProrrog2},
    {E::teCancSubst, S::schCancSubst},
    {E::teComprEntregaNFe, S::schCompEntrega},
    {E::teCancComprEntregaNFe, S::schCancCompEntrega},
    {E::teAtorInteressadoNFe, S::schAtorInteressadoNFe},
    {E::teInsucessoEntregaNFe, S::schInsucessoEntregaNFe},
    {E::teCancInsucessoEntregaNFe, S::schCancInsucessoEntregaNFe},
    {E::teConcFinanceira, S::schConcFinanceira},
    {E::teCancConcFinanceira, S::schCancConcFinanceira},
};

// The types that stay with the State (or the contingency authority); the
// national environment takes every other type, and the SVRS the ones below.
constexpr E kDoEstado[] = {E::teCCe,           E::teCancelamento,   E::tePedProrrog1, E::tePedProrrog2,
                           E::teCanPedProrrog1, E::teCanPedProrrog2, E::teCancSubst};

// Compares by declaration order with both ends included, so a new enumerator placed between a and
// b joins the range.
bool Entre(E t, E a, E b) {
  return static_cast<int>(t) >= static_cast<int>(a) && static_cast<int>(t) <= static_cast<int>(b);
}

// Each evento element of an envEvento text, in order.
std::vector<std::string> Eventos(const std::string& ATexto) {
  std::vector<std::string> lista;
  // The trailing space keeps longer names with the same beginning from matching. It also means
  // that the opening tag must carry an attribute.
  size_t p = ATexto.find("<evento ");
  while (p != std::string::npos) {
    const size_t fim = ATexto.find("</evento>", p);
    // An element that is never closed ends the search and is not returned.
    if (fim == std::string::npos) break;
    // The 9 is the length of the closing evento tag, which belongs to the piece.
    lista.push_back(ATexto.substr(p, fim + 9 - p));
    p = ATexto.find("<evento ", fim);
  }
  return lista;
}

// The element ATag with its tags, the first in the text.
std::string Elemento(const std::string& ATexto, const std::string& ATag) {
  // The opening tag is matched by its beginning, so attributes are accepted, but so is a longer
  // name that starts alike. Looking for Signature works because the outer element opens before its
  // SignatureValue child.
  const size_t ini = ATexto.find("<" + ATag);
  if (ini == std::string::npos) return {};
  const size_t fim = ATexto.find("</" + ATag + ">", ini);
  if (fim == std::string::npos) return {};
  // The 3 covers the two characters before the name and the one after it in the closing tag; for
  // infEvento that makes 9 + 3 = 12.
  return ATexto.substr(ini, fim + ATag.size() + 3 - ini);
}

// Takes what lies between the first closing bracket and the last end tag, so nested elements are
// kept whole. Empty text or a self-closed element gives an empty string.
std::string ConteudoDe(const std::string& AElemento) {
  const size_t abre = AElemento.find('>');
  const size_t fecha = AElemento.rfind("</");
  if (abre == std::string::npos || fecha == std::string::npos || fecha < abre) return {};
  return AElemento.substr(abre + 1, fecha - abre - 1);
}

// Blanks and line breaks between tags: the signature covers the signed
// element as it is sent, so it is signed without them.
std::string SemEspacosEntreTags(const std::string& ATexto) {
  std::string r;
  r.reserve(ATexto.size());
  for (size_t i = 0; i < ATexto.size(); ++i) {
    const char c = ATexto[i];
    // Line breaks go everywhere, even inside a text: "a", a line break and "b" become "ab".
    if (c == '\r' || c == '\n') continue;
    // Spaces and tabs are candidates only right after a tag; the blank in "x y" stays.
    if ((c == ' ' || c == '\t') && !r.empty() && r.back() == '>') {
      size_t j = i;
      while (j < ATexto.size() && (ATexto[j] == ' ' || ATexto[j] == '\t' || ATexto[j] == '\r' || ATexto[j] == '\n'))
        ++j;
      // The run is dropped only if another tag follows. Blanks that lead into a text, or that end
      // the input, are kept.
      if (j < ATexto.size() && ATexto[j] == '<') {
        // One short of the tag, because the loop's own increment then lands on it.
        i = j - 1;
        continue;
      }
    }
    r += c;
  }
  return r;
}

}  // namespace

TSchemaNFe SchemaDoEvento(E ATipo) {
  for (const auto& [tipo, schema] : kSchemas)
    if (tipo == ATipo) return schema;
  // Types in this range map by position: the one two places after teCancGenerico gets the schema
  // two places after schCancGenerico. Both enumerations must therefore list the range in the same
  // order.
  if (Entre(ATipo, E::teCancGenerico, E::teAtualizacaoDataPrevisaoEntrega))
    return static_cast<S>(static_cast<int>(S::schCancGenerico) + static_cast<int>(ATipo) -
                          static_cast<int>(E::teCancGenerico));
  return S::schErro;
}

// The batch is held by reference, so it must outlive this service.
TNFeEnvEvento::TNFeEnvEvento(TVozuNFe* AOwner, TEventoNFe& AEventoNFe)
    : TNFeWebService(AOwner), fEventoNFe(AEventoNFe) {
  Clear();
}

// The base is cleared first so that the values set here prevail. idLote is not reset. The previous
// EventoRetorno is destroyed, so pointers to its answers must not be kept across a call.
void TNFeEnvEvento::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snEvento;
  Layout = TLayOut::LayNFeEvento;
  ArqEnv = "ped-eve";
  ArqResp = "eve";
  cStat = 0;
  xMotivo.clear();
  // Without a configuration tpAmb keeps the value it had.
  if (Configuracoes() != nullptr) tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
  EventoRetorno = std::make_unique<TRetEventoNFe>();
}

// The tests run from general to specific and a later one overrides an earlier one. A delivery
// failure event, for instance, is first sent to AN because it is not in kDoEstado, and then moved
// to SVRS.
TRotaEvento TNFeEnvEvento::Rota(E t, const std::string& AUFChave) {
  const TGeralConfNFe& geral = ConfiguracoesNFe().Geral();
  // This case returns at once because it is the only one with a layout of its own; an EPEC under
  // any other configuration goes on to AN.
  if (t == E::teEPECNFe && ConfiguracoesNFe().WebServices().UFCodigo() == 35 && geral.ModeloDF() == TvknModeloDF::moNFCe)
    return {TLayOut::LayNFCeEPEC, AUFChave};
  TRotaEvento rota{TLayOut::LayNFeEvento, AUFChave};
  bool doEstado = false;
  for (E e : kDoEstado) doEstado = doEstado || e == t;
  if (!doEstado) rota = {TLayOut::LayNFeEventoAN, "AN"};
  if (t == E::teInsucessoEntregaNFe || t == E::teCancInsucessoEntregaNFe ||
      Entre(t, E::teCancGenerico, E::teAtualizacaoDataPrevisaoEntrega))
    rota = {TLayOut::LayNFeEvento, "SVRS"};
  if (t == E::teConcFinanceira || t == E::teCancConcFinanceira)
    rota = {TLayOut::LayNFeEvento, geral.ModeloDF() == TvknModeloDF::moNFe ? std::string("SVRS") : AUFChave};
  return rota;
}

void TNFeEnvEvento::DefinirURL() {
  // The first event is read without a test here and in ConfigurarIntegrador, so an empty batch has
  // to stop at this point.
  if (fEventoNFe.Evento.Count() == 0) throw EVozuNFeException(CreateTexto, "Nenhum Evento adicionado ao Lote");
  // The first event decides the route for the whole batch, so events bound for different
  // authorities need separate batches.
  const TInfEvento& e0 = fEventoNFe.Evento.Items(0)->InfEvento;
  Layout = TLayOut::LayNFeEvento;
  double versao = vknConversaoNFe::VersaoDFToDbl(ConfiguracoesNFe().Geral().VersaoDF());
  // The event's environment replaces the configured one set by Clear, and DefinirDadosMsg then
  // gives it to each event.
  tpAmb = e0.tpAmb;
  const std::string modelo = vknConversaoNFe::ModeloDFToPrefixo(ExtrairModeloChaveAcesso(e0.chNFe));
  std::string uf;
  // In either contingency mode the virtual authority stands in for the State in the key. Rota may
  // still override it: a recipient's confirmation goes to AN even under SVC-RS.
  switch (ConfiguracoesNFe().Geral().FormaEmissao()) {
    case VozuDFeConversao::TVozuTipoEmissao::teSVCAN:
      uf = "SVC-AN";
      break;
    case VozuDFeConversao::TVozuTipoEmissao::teSVCRS:
      uf = "SVC-RS";
      break;
    default:
      uf = vero::foundation::CodigoUFparaUF(ExtrairUFChaveAcesso(e0.chNFe));
  }
  const TRotaEvento rota = Rota(e0.tpEvento, uf);
  Layout = rota.Layout;
  URL.clear();
  NFe().LerSecaoServicos(modelo, rota.UF, tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao,
                         Layout == TLayOut::LayNFCeEPEC ? "EventoEPEC" : "RecepcaoEvento", versao, URL, Servico,
                         SoapAction);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TNFeEnvEvento::DefinirServicoEAction() {
  const std::string prefixo = ObterUrlWsdl();
  // Below 4.00 both names are always built here, replacing anything the services lookup supplied.
  // From 4.00 on, only blanks are filled.
  if (ConfiguracoesNFe().Geral().VersaoDF() < TvknVersaoDF::ve400) {
    Servico = prefixo + "RecepcaoEvento";
    SoapAction = Servico;
    return;
  }
  if (Servico.empty()) Servico = prefixo + "NFeRecepcaoEvento4";
  // Built from Servico, so it has to come after the line that completes it.
  if (SoapAction.empty()) SoapAction = Servico + "/nfeRecepcaoEvento";
}

void TNFeEnvEvento::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  if (integrador == nullptr) return;
  const TInfEvento& e0 = fEventoNFe.Evento.Items(0)->InfEvento;
  TNotasFiscais& notas = NFe().NotasFiscais();
  // The note's data is sent only for a cancellation with a note loaded, and the first note is the
  // one described.
  if (e0.tpEvento == E::teCancelamento && notas.Count() > 0) {
    const TNFe& nfe = notas.Items(0).NFe();
    integrador->Parametros().SetValues("versaoDados", vero::foundation::FloatToString(nfe.infNFe.versao, '.', "0.00"));
    integrador->Parametros().SetValues("NumeroNFCe", ExtrairChaveAcesso(nfe.infNFe.Id));
    // In this format "mm" is the month and "nn" the minutes.
    integrador->Parametros().SetValues("DataHoraNFCeGerado", vero::rtl::FormatDateTime("yyyymmddhhnnss", nfe.ide.dEmi));
    integrador->Parametros().SetValues("ValorNFCe",
                                       vero::foundation::FloatToString(nfe.total.ICMSTot.vNF.ToDouble(), '.', "0.00"));
  }
  integrador->SetNomeMetodo("RecepcaoEvento", tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
}

// Builds, signs and validates the message. The copy keeps the component's events untouched apart
// from the Id, which is handed back at the end. A failed validation throws, with DadosMsg already
// holding the refused message.
void TNFeEnvEvento::DefinirDadosMsg() {
  TEventoNFe envio;
  envio.idLote = idLote;
  TSchemaNFe schema = TSchemaNFe::schErro;
  for (int i = 0; i < fEventoNFe.Evento.Count(); ++i) {
    const TInfEvento& o = fEventoNFe.Evento.Items(i)->InfEvento;
    TInfEvento& d = envio.Evento.New()->InfEvento;
    d.tpAmb = tpAmb;
    d.CNPJ = o.CNPJ;
    d.cOrgao = o.GetcOrgao();
    d.chNFe = o.chNFe;
    d.dhEvento = o.dhEvento;
    d.tpEvento = o.tpEvento;
    d.nSeqEvento = o.nSeqEvento;
    d.versaoEvento = o.versaoEvento;
    CopiarDetEvento(o.detEvento, d.detEvento);
    // The last event that has a schema sets it for the batch, and each detail is then checked
    // against that one, so the events must share a detail schema.
    if (const TSchemaNFe s = SchemaDoEvento(o.tpEvento); s != TSchemaNFe::schErro) schema = s;
  }
  ConfigurarGerador(envio.Opcoes());
  envio.Versao = cVersaoEvento;
  envio.GerarXml();

  // Converted before signing, since a change of encoding afterwards would alter the bytes the
  // signature covers.
  const std::string texto = vero::foundation::ConverteXMLtoUTF8(envio.Xml);
  const size_t p = texto.find("<evento ");
  // All that precedes the first event, which is the envelope's opening part; it is put back once
  // the events are signed.
  const std::string cabecalho = p == std::string::npos ? texto : texto.substr(0, p);
  std::string assinados;
  for (const std::string& evento : Eventos(texto)) {
    AssinarXML(SemEspacosEntreTags(evento), "evento", "infEvento", "Falha ao assinar o Envio de Evento ");
    // AssinarXML leaves its result in DadosMsg, which the next round overwrites, so each signed
    // event is collected here.
    assinados += DadosMsg;
  }
  // If the signed text begins with an XML declaration, the envelope goes in after it, because a
  // declaration is only valid at the very start of a document.
  if (const size_t d = assinados.find("?>"); d != std::string::npos)
    DadosMsg = assinados.substr(0, d + 2) + cabecalho + assinados.substr(d + 2) + "</envEvento>";
  else
    DadosMsg = cabecalho + assinados + "</envEvento>";

  const double versao = 1.0;
  std::string erro;
  const bool valido = NFe().SSL().Validar(DadosMsg, NFe().ObterArquivoSchemaLayout(Layout, versao), erro);
  // Two failures share one exception: the envelope is invalid, or it is valid but no event type
  // had a schema. Only the second needs its own text in erro.
  if (!valido || schema == TSchemaNFe::schErro) {
    if (valido) erro = "Schema do Evento não foi definido";
    throw EVozuNFeException(CreateTexto, "Falha na validação da Mensagem do Evento: " + erro);
  }
  for (const std::string& evento : Eventos(texto)) {
    // The detail is checked as a document of its own. Cut out of the envelope it would lose the
    // namespace it inherits, so the opening tag is rebuilt with the namespace declared.
    const std::string detalhe = "<detEvento versao=\"" + std::string(cVersaoEvento) + "\" xmlns=\"" +
                                NFe().ObterNameSpaceURI() + "\">" + ConteudoDe(Elemento(evento, "detEvento")) +
                                "</detEvento>";
    if (!NFe().SSL().Validar(detalhe, NFe().ObterArquivoSchemaEvento(schema, versao), erro))
      throw EVozuNFeException(CreateTexto, "Falha na validação dos dados do Evento: " + erro);
  }
  for (int i = 0; i < envio.Evento.Count() && i < fEventoNFe.Evento.Count(); ++i)
    fEventoNFe.Evento.Items(i)->InfEvento.Id = envio.Evento.Items(i)->InfEvento.Id;
}

std::string TNFeEnvEvento::GerarPathEvento(const std::string& ACNPJ, const std::string& AIE) {
  // The folder follows the first event's type, also when TratarResposta asks for the path of a
  // later event.
  const E tipo = fEventoNFe.Evento.Count() > 0 ? fEventoNFe.Evento.Items(0)->InfEvento.tpEvento : E::teNaoMapeado;
  return ConfiguracoesNFe().Arquivos().GetPathEvento(tipo, ACNPJ, AIE, 0);
}

// Reads the answer into EventoRetorno and passes each result on to the event it belongs to.
// Returns true once the batch status is 128, even if single events were refused; their own cStat
// tells.
bool TNFeEnvEvento::TratarResposta() {
  fEventoNFe.idLote = idLote;
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  EventoRetorno->XmlRetorno = RetWS;
  EventoRetorno->LerXml();
  cStat = EventoRetorno->cStat;
  xMotivo = EventoRetorno->xMotivo;
  tpAmb = EventoRetorno->tpAmb;
  Msg = xMotivo;
  // Each answer must be for the key of an event sent.
  std::vector<std::string> chaves;
  for (int i = 0; i < fEventoNFe.Evento.Count(); ++i) chaves.push_back(fEventoNFe.Evento.Items(i)->InfEvento.chNFe);
  for (int j = 0; j < EventoRetorno->retEvento.Count(); ++j)
    ConferirChaveDaResposta(chaves, EventoRetorno->retEvento.Items(j)->chNFe);
  if (cStat != 128) return false;

  // The signed events are in the order of the component's batch, so the same index i serves both
  // lists.
  const std::vector<std::string> enviados = Eventos(DadosMsg);
  for (int i = 0; i < fEventoNFe.Evento.Count(); ++i) {
    TInfEventoCollectionItem& item = *fEventoNFe.Evento.Items(i);
    TRetInfEvento* ret = nullptr;
    for (int j = 0; j < EventoRetorno->retEvento.Count() && ret == nullptr; ++j)
      if (EventoRetorno->retEvento.Items(j)->chNFe == item.InfEvento.chNFe) ret = EventoRetorno->retEvento.Items(j);
    // An event without an answer keeps the RetInfEvento it already had.
    if (ret == nullptr) continue;
    TRetInfEvento& r = item.RetInfEvento;
    r.tpAmb = ret->tpAmb;
    r.nProt = ret->nProt;
    r.dhRegEvento = ret->dhRegEvento;
    r.cStat = ret->cStat;
    r.xMotivo = ret->xMotivo;
    // Other statuses stop here: the event has its code and reason but gets no procEventoNFe
    // document.
    if (ret->cStat != 135 && ret->cStat != 136 && ret->cStat != 155) continue;

    const std::string v = cVersaoEvento;
    const std::string enviado = static_cast<size_t>(i) < enviados.size() ? enviados[static_cast<size_t>(i)] : "";
    // The signed infEvento is copied exactly as sent, because any change in it would break the
    // signature. ret->XML still holds the answer's bare infEvento at this point; it is replaced by
    // the whole document further down, so the order matters.
    const std::string proc = "<procEventoNFe versao=\"" + v + "\" xmlns=\"" + NFe().ObterNameSpaceURI() + "\">" +
                             "<evento versao=\"" + v + "\">" + Elemento(enviado, "infEvento") + "<Signature xmlns=\"" +
                             cNameSpaceDSig + "\">" + ConteudoDe(Elemento(enviado, "Signature")) + "</Signature>" +
                             "</evento><retEvento versao=\"" + v + "\">" + ret->XML + "</retEvento></procEventoNFe>";
    if (ConfiguracoesNFe().Arquivos().SalvarEvento()) {
      const std::string nome = ExtrairChaveAcesso(item.InfEvento.Id) + "-procEventoNFe.xml";
      const std::string pasta =
          vero::rtl::IncludeTrailingPathDelimiter(GerarPathEvento(item.InfEvento.CNPJ, item.InfEvento.detEvento.IE));
      NFe().GravarArquivo(nome, proc, pasta);
      // The path is recorded in both places, the parsed answer and the component's event, as is
      // the document below.
      ret->NomeArquivo = pasta + nome;
      r.NomeArquivo = ret->NomeArquivo;
    }
    ret->XML = vero::foundation::ConverteXMLtoUTF8(proc);
    r.XML = ret->XML;
  }
  return true;
}

std::string TNFeEnvEvento::GerarMsgLog() {
  std::string log = "Versão Layout: " + EventoRetorno->versao +
                    " \r\nAmbiente: " + VozuDFeConversao::TipoAmbienteToStr(EventoRetorno->tpAmb) +
                    " \r\nVersão Aplicativo: " + EventoRetorno->verAplic +
                    " \r\nStatus Código: " + std::to_string(EventoRetorno->cStat) +
                    " \r\nStatus Descrição: " + EventoRetorno->xMotivo + " \r\n";
  if (EventoRetorno->retEvento.Count() > 0) {
    // The log shows only the first answer's receipt time; a zero date leaves the value blank
    // instead of printing a day.
    const vero::rtl::TDateTime dh = EventoRetorno->retEvento.Items(0)->dhRegEvento;
    log += "Recebimento: " + (dh == 0 ? std::string() : vero::foundation::FormatDateTimeBr(dh)) + " \r\n";
  }
  return log;
}

std::string TNFeEnvEvento::GerarPrefixoArquivo() { return std::to_string(idLote); }

}  // namespace vero::documents::nfe
