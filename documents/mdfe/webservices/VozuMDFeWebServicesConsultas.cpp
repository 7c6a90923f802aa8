/*
 * Implements the situation query, the sending of events, the query for manifests not closed, the
 * document distribution and the generic send, together with the container that runs them. A
 * service writes its request into DadosMsg, and TratarResposta later puts the answer into RetWS
 * and the public fields. For the situation query and the events, DefinirURL also settles the
 * environment that DefinirDadosMsg then writes, and both services carry results back into the
 * component's objects and files. The container's methods set the inputs, run Executar and copy the
 * service's Msg to fMsg.
 */
#include <cstdlib>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/mdfe/ConsultasMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::mdfe {

namespace mc = vkmdfeConversaoMDFe;
using VozuDFeConversao::TSchemaDFe;

namespace {

// Log and error texts use the two-character line end on every platform.
constexpr const char* cQuebra = "\r\n";

// Zero means that no date was received, so the log line stays blank after its label instead of
// showing a made-up date.
std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

// Builds one log line: Linha("UF", "SP") gives "UF: SP " and a line end. The blank before the line
// end is part of the format.
std::string Linha(const std::string& ARotulo, const std::string& AValor) {
  return ARotulo + ": " + AValor + " " + cQuebra;
}

std::string NomeUF(int32_t AcUF) { return vero::foundation::CodigoUFparaUF(AcUF); }

std::string Digitos(const std::string& ATexto) { return vero::foundation::OnlyNumber(ATexto); }

// Links an event type to the schema of its detail and to the element that holds the detail, so
// that TMDFeEnvEvento can validate the detail apart from the whole request.
struct TDetalheEvento {
  TVozuTipoEvento tipo;
  TSchemaMDFe schema;
  // Has to match the generated element name exactly, since the detail is cut out of the signed
  // text by this literal tag.
  const char* grupo;
};

// These are the same seven types that CopiarDetalhe handles. A new type needs an entry in both
// places: without the row its detail is not validated separately, without the case its detail is
// sent empty.
constexpr TDetalheEvento cDetalhes[] = {
    {TVozuTipoEvento::teCancelamento, TSchemaMDFe::schevCancMDFe, "evCancMDFe"},
    {TVozuTipoEvento::teEncerramento, TSchemaMDFe::schevEncMDFe, "evEncMDFe"},
    {TVozuTipoEvento::teInclusaoCondutor, TSchemaMDFe::schevIncCondutorMDFe, "evIncCondutorMDFe"},
    {TVozuTipoEvento::teInclusaoDFe, TSchemaMDFe::schevInclusaoDFeMDFe, "evIncDFeMDFe"},
    {TVozuTipoEvento::tePagamentoOperacao, TSchemaMDFe::schevPagtoOperMDFe, "evPagtoOperMDFe"},
    {TVozuTipoEvento::teConfirmaServMDFe, TSchemaMDFe::schevConfirmaServMDFe, "evConfirmaServMDFe"},
    {TVozuTipoEvento::teAlteracaoPagtoServMDFe, TSchemaMDFe::schevAlteracaoPagtoServMDFe,
     "evAlteracaoPagtoServMDFe"},
};

// Returns a pointer into the constant table, valid for the whole run of the program, or null for a
// type without a row.
const TDetalheEvento* DetalheDe(TVozuTipoEvento ATipo) {
  for (const auto& d : cDetalhes)
    if (d.tipo == ATipo) return &d;
  return nullptr;
}

// The detail of the caller's event that its type sends.
void CopiarDetalhe(const TInfEvento& AOrigem, TInfEvento& ADestino) {
  const TDetEvento& o = AOrigem.detEvento;
  TDetEvento& d = ADestino.detEvento;
  // Copies payment entries into new items of the target. With ASoPrimeiro the loop stops after
  // index 0, so three entries in the caller's event give one in the request; an empty list gives
  // none.
  auto pagamentos = [&](bool ASoPrimeiro) {
    for (int i = 0; i < o.infPag.Count() && (!ASoPrimeiro || i < 1); ++i) CopiarInfPag(*o.infPag.Items(i), *d.infPag.New());
  };
  // Copying by type keeps out fields that the caller filled but the type does not use, for example
  // a justification left in a closing event.
  switch (AOrigem.tpEvento) {
    case TVozuTipoEvento::teCancelamento:
      d.nProt = o.nProt;
      d.xJust = o.xJust;
      break;
    case TVozuTipoEvento::teEncerramento:
      d.nProt = o.nProt;
      d.dtEnc = o.dtEnc;
      d.cUF = o.cUF;
      d.cMun = o.cMun;
      d.indEncPorTerceiro = o.indEncPorTerceiro;
      break;
    case TVozuTipoEvento::teInclusaoCondutor:
      d.xNome = o.xNome;
      d.CPF = o.CPF;
      break;
    case TVozuTipoEvento::teInclusaoDFe:
      d.nProt = o.nProt;
      d.cMunCarrega = o.cMunCarrega;
      d.xMunCarrega = o.xMunCarrega;
      // Each document becomes a new item owned by the request's list, so the caller's items are
      // not shared.
      for (int i = 0; i < o.infDoc.Count(); ++i) {
        auto* n = d.infDoc.New();
        n->cMunDescarga = o.infDoc.Items(i)->cMunDescarga;
        n->xMunDescarga = o.infDoc.Items(i)->xMunDescarga;
        n->chNFe = o.infDoc.Items(i)->chNFe;
      }
      break;
    case TVozuTipoEvento::tePagamentoOperacao:
      d.nProt = o.nProt;
      d.infViagens = o.infViagens;
      pagamentos(false);
      break;
    case TVozuTipoEvento::teConfirmaServMDFe:
      d.nProt = o.nProt;
      break;
    case TVozuTipoEvento::teAlteracaoPagtoServMDFe:
      d.nProt = o.nProt;
      pagamentos(true);
      break;
    // Other types send only the common fields that DefinirDadosMsg copies.
    default:
      break;
  }
}

}  // namespace

// ---- TMDFeConsulta ----

TMDFeConsulta::TMDFeConsulta(TVozuMDFe* AOwner, TManifestos* AManifestos)
    : TMDFeWebService(AOwner, "TMDFeConsulta"), Manifestos(AManifestos) {
  // Creates the result objects, so the log and procEventoMDFe() have something to read before the
  // first answer.
  Clear();
}

// Compares with the stored digits first, so setting the same key again costs no check. A wrong key
// throws before the assignment and the earlier key stays in force.
void TMDFeConsulta::SetMDFeChave(const std::string& AValue) {
  if (AValue == fMDFeChave) return;
  const std::string chave = Digitos(AValue);
  if (!ValidarChaveAcesso(chave)) throw EVozuMDFeException("Chave \"" + AValue + "\" inválida.");
  fMDFeChave = chave;
}

// Resets the results but not the key, the manifests or ExtrairEventos, which are inputs of the
// coming run.
void TMDFeConsulta::Clear() {
  TMDFeWebService::Clear();
  // Restores the row's values after the base class has cleared its own.
  AplicarLinha();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  Protocolo.clear();
  DhRecbto = 0;
  versao.clear();
  RetMDFeDFe.clear();
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
  procMDFe = std::make_unique<TProcDFe>(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "mdfeProc", "MDFe");
  procInfraSA = std::make_unique<TProcInfraSA>();
  fRetorno = std::make_unique<TRetConsSitMDFe>();
}

// The state comes from the key and not from the settings, because the query concerns the
// manifest's own authority. The environment is taken from the first loaded manifest, or from the
// settings if none is loaded.
void TMDFeConsulta::DefinirURL() {
  cUF = ExtrairUFChaveAcesso(fMDFeChave);
  tpAmb = Manifestos != nullptr && Manifestos->Count() > 0 ? Manifestos->Items(0).MDFe().ide.tpAmb
                                                           : ConfiguracoesMDFe().WebServices().Ambiente();
  Layout = TLayOutMDFe::LayMDFeConsulta;
  LerParametros(cUF, tpAmb, mc::VersaoMDFeToDbl(ConfiguracoesMDFe().Geral().VersaoDF()));
}

// Relies on DefinirURL having settled tpAmb; the answer later overwrites that field with the
// environment it reports.
void TMDFeConsulta::DefinirDadosMsg() {
  TConsSitMDFe pedido;
  pedido.tpAmb = tpAmb;
  pedido.chMDFe = fMDFeChave;
  pedido.Versao = VersaoServico;
  DadosMsg = pedido.GerarXML();
}

// Sends the state that DefinirURL read from the key, not the configured one.
std::string TMDFeConsulta::GerarUFSoap() { return "<cUF>" + std::to_string(cUF) + "</cUF>"; }

std::string TMDFeConsulta::GerarPrefixoArquivo() { return fMDFeChave; }

// Reads the answer, settles which protocol and message count, and on success updates the loaded
// manifest with the queried key and writes the files. A code that is not a success returns false
// with the fields already filled.
bool TMDFeConsulta::TratarResposta() {
  fRetorno = std::make_unique<TRetConsSitMDFe>();
  TRetConsSitMDFe& r = *fRetorno;
  // The text has to be in RetWS before anything else, since the reader, the search for events and
  // the saving all work on it.
  RetWS = Resultado();
  r.XmlRetorno = RetWS;
  r.LerXml();
  // An answer about another key must not settle this one's situation.
  if (!fMDFeChave.empty()) {
    // A list with one entry, because the same check also serves event lots with several keys.
    const std::vector<std::string> pedida = {fMDFeChave};
    ConferirChaveDaResposta(pedida, r.chMDFe);
    ConferirChaveDaResposta(pedida, r.protMDFe().chDFe);
    if (TRetEventoMDFeCollection* processados = r.procEventoMDFe())
      for (int e = 0; e < processados->Count(); ++e) {
        const TRetEventoMDFe& evento = processados->Items(e)->RetEventoMDFe;
        ConferirChaveDaResposta(pedida, evento.InfEvento.chMDFe);
        for (int j = 0; j < evento.retEvento.Count(); ++j)
          ConferirChaveDaResposta(pedida, evento.retEvento.Items(j)->RetInfEvento.chMDFe);
      }
  }
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  // First choice of message; the reason of an event or of the protocol replaces it further down.
  Msg = xMotivo;
  procInfraSA->nProtDTe = r.procInfraSA().nProtDTe;
  procInfraSA->dhProt = r.procInfraSA().dhProt;
  // The fields are copied one by one into procMDFe, so they stay readable when the reader is
  // replaced.
  const TProcDFe& prot = r.protMDFe();
  procMDFe->tpAmb = prot.tpAmb;
  procMDFe->verAplic = prot.verAplic;
  procMDFe->chDFe = prot.chDFe;
  procMDFe->dhRecbto = prot.dhRecbto;
  procMDFe->nProt = prot.nProt;
  procMDFe->digVal = prot.digVal;
  procMDFe->cStat = prot.cStat;
  procMDFe->xMotivo = prot.xMotivo;
  procMDFe->cMsg = prot.cMsg;
  procMDFe->xMsg = prot.xMsg;

  // Tells whether an event has supplied the protocol, in which case the manifest's own must not
  // overwrite it.
  bool protocoloDeEvento = false;
  if (TRetEventoMDFeCollection* eventos = r.procEventoMDFe()) {
    for (int e = 0; e < eventos->Count(); ++e) {
      const TRetEventoMDFe& ev = eventos->Items(e)->RetEventoMDFe;
      for (int j = 0; j < ev.retEvento.Count(); ++j) {
        const TRetInfEvento& ret = ev.retEvento.Items(j)->RetInfEvento;
        // Only cancellation and closing change the manifest's situation. Something like an added
        // driver leaves protocol, date and message as they are.
        if (ret.tpEvento != TVozuTipoEvento::teCancelamento && ret.tpEvento != TVozuTipoEvento::teEncerramento)
          continue;
        // There is no break, so the last matching event wins: a cancellation followed by a closing
        // in the answer leaves the closing's protocol.
        Protocolo = ret.nProt;
        DhRecbto = ret.dhRegEvento;
        Msg = ret.xMotivo;
        protocoloDeEvento = true;
      }
    }
  }
  // Used when no cancellation or closing was found and the answer carries a protocol number.
  if (!protocoloDeEvento && !prot.nProt.empty()) {
    Protocolo = prot.nProt;
    DhRecbto = prot.dhRecbto;
    Msg = prot.xMotivo;
  }
  const bool resultado = SucessoMDFe(Descricao(), cStat);
  if (!resultado) return false;

  auto& arquivos = ConfiguracoesMDFe().Arquivos();
  const bool temEventos = RetWS.find("<procEventoMDFe") != std::string::npos;
  // Cuts from the first event up to the end tag of the answer, or to the end of the text if that
  // tag is absent. The piece can therefore hold several events and whatever follows them, which
  // SalvarEventos has to sort out.
  auto textoEventos = [this]() {
    const size_t ini = RetWS.find("<procEventoMDFe");
    if (ini == std::string::npos) return std::string();
    const size_t fim = RetWS.find("</retConsSitMDFe");
    return RetWS.substr(ini, (fim == std::string::npos ? RetWS.size() : fim) - ini);
  };
  // Without loaded manifests there is no document to update; the events can still be saved, as
  // they need only the answer.
  if (Manifestos == nullptr || Manifestos->Count() == 0) {
    if (ExtrairEventos && arquivos.SalvarEvento() && temEventos) SalvarEventos(textoEventos());
    return true;
  }
  for (int i = 0; i < Manifestos->Count(); ++i) {
    TManifesto& doc = Manifestos->Items(i);
    // Only the manifest with the queried key is touched; the loop ends after it.
    if (doc.NumID() != fMDFeChave) continue;
    // The document is rebuilt only if the answer brings a protocol text and the status is not a
    // cancelled one.
    const bool atualizar = !r.XMLprotMDFe.empty() && !TVozuMDFe::cStatCancelado(cStat);
    // The comparison needs the setting switched on and a digest on both sides; an absent one skips
    // it. It stands before the first write to the document, so a mismatch leaves that document
    // unchanged.
    if (ConfiguracoesMDFe().Geral().ValidarDigest() && !prot.digVal.empty() &&
        !doc.MDFe().signature.DigestValue.empty() &&
        vero::rtl::UpperCase(prot.digVal) != vero::rtl::UpperCase(doc.MDFe().signature.DigestValue))
      throw EVozuMDFeException("DigestValue do documento " + doc.NumID() + " não confere.");
    TProcDFe& proc = doc.MDFe().procMDFe;
    // Set before the test below, so a cancelled manifest still learns its new status while the
    // rest of its protocol data stays.
    proc.cStat = cStat;
    if (!atualizar) break;
    proc.tpAmb = tpAmb;
    proc.verAplic = verAplic;
    proc.chDFe = r.chMDFe;
    proc.cStat = cStat;
    proc.xMotivo = xMotivo;
    proc.dhRecbto = DhRecbto;
    proc.nProt = Protocolo;
    proc.digVal = prot.digVal;
    TProcDFe novo(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "mdfeProc", "MDFe");
    // The declaration has to go because the text is placed inside mdfeProc, and XML allows a
    // declaration only at the very start of a document.
    novo.XML_DFe = vero::foundation::RemoverDeclaracaoXML(doc.XMLOriginal());
    novo.XML_Prot = r.XMLprotMDFe;
    std::string processado;
    novo.GerarXML(processado);
    // From here on XMLOriginal returns the joined document, which the combined text and the files
    // below are made from.
    doc.SetXMLOriginal(processado);
    RetMDFeDFe.clear();
    if (temEventos)
      RetMDFeDFe = "<MDFeDFe><procMDFe versao=\"" + versao + "\">" +
                   vero::foundation::SeparaDados(doc.XMLOriginal(), "mdfeProc") + "</procMDFe><procEventoMDFe versao=\"" +
                   versao + "\">" + textoEventos() + "</procEventoMDFe></MDFeDFe>";
    // With SalvarApenasMDFeProcessados on, a document is written only if Processado agrees, which
    // is asked after the new protocol data is in place.
    if (arquivos.Salvar() && (!arquivos.SalvarApenasMDFeProcessados() || doc.Processado())) {
      // The folder follows the issue date or today's date, as the settings say.
      const vero::rtl::TDateTime data = arquivos.EmissaoPathMDFe() ? doc.MDFe().ide.dhEmi : vero::rtl::Now();
      const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(
          arquivos.GetPathMDFe(data, doc.MDFe().emit.CNPJCPF, doc.MDFe().emit.IE));
      if (!RetMDFeDFe.empty()) MDFe().GravarArquivo(fMDFeChave + "-MDFeDFe.xml", RetMDFeDFe, pasta);
      // A document that came from an existing file is updated in that file. If its computed name
      // differs, it is written by GravarXML as well; without a known file only GravarXML is used.
      if (!doc.NomeArq().empty() && vero::rtl::FileExists(doc.NomeArq())) {
        MDFe().GravarArquivo(doc.NomeArq(), doc.XMLOriginal());
        if (doc.CalcularNomeArquivoCompleto() != doc.NomeArq()) doc.GravarXML();
      } else {
        doc.GravarXML();
      }
      if (ExtrairEventos) SalvarEventos(textoEventos());
    }
    break;
  }
  // Also reached when no loaded manifest has the key: the query itself succeeded.
  return true;
}

// Splits a run of events into single files. Each pass removes the text up to and including the
// first closing tag, so the input shrinks until no complete event is left.
void TMDFeConsulta::SalvarEventos(std::string AEventos) {
  auto& arquivos = ConfiguracoesMDFe().Arquivos();
  while (!AEventos.empty()) {
    const size_t ini = AEventos.find("<procEventoMDFe");
    const size_t fim = AEventos.find("</procEventoMDFe>");
    if (ini == std::string::npos || fim == std::string::npos) break;
    // 17 is the length of the closing tag: with fim at 500 the piece ends at 517 and the next
    // search starts there.
    const std::string peca = AEventos.substr(ini, fim + 17 - ini);
    AEventos = AEventos.substr(fim + 17);
    // Only the inner text is taken over; the outer element is written anew so that each file has
    // its version and namespace.
    const std::string xml = "<procEventoMDFe versao=\"" + versao + "\" xmlns=\"" + NameSpace() + "\">" +
                            vero::foundation::SeparaDados(peca, "procEventoMDFe") + "</procEventoMDFe>";
    const size_t id = xml.find("Id=");
    // Id=, the quote and the letters ID make six characters, so with Id= at 100 the name is the 52
    // characters from 106 on. Without an Id the current time names the file.
    const std::string nome = id == std::string::npos ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now())
                                                     : xml.substr(id + 6, 52);
    bool ok = false;
    const auto tipo = mc::StrToTpEventoMDFe(ok, vero::foundation::SeparaDados(peca, "tpEvento"));
    const std::string dh = vero::foundation::SeparaDados(peca, "dhEvento");
    vero::rtl::TDateTime data = 0;
    // Reads only the date part by position: 2024-03-05T10:00:00 gives year 2024 from 0, month 03
    // from 5 and day 05 from 8. A shorter text leaves the date at zero.
    if (dh.size() >= 10)
      data = vero::rtl::EncodeDate(vero::rtl::StrToIntDef(dh.substr(0, 4), 0), vero::rtl::StrToIntDef(dh.substr(5, 2), 0),
                                   vero::rtl::StrToIntDef(dh.substr(8, 2), 0));
    std::string autor = vero::foundation::SeparaDados(peca, "CNPJ");
    // The author may be a person, whose number stands in CPF instead of CNPJ.
    if (autor.empty()) autor = vero::foundation::SeparaDados(peca, "CPF");
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(arquivos.GetPathEvento(tipo, autor, "", data));
    if (arquivos.SalvarEvento() && !xml.empty()) MDFe().GravarArquivo(nome + "-procEventoMDFe.xml", xml, pasta);
    // A starts-with test: once the rest begins with this element, the events are over.
    if (AEventos.rfind("<procInfraSA", 0) == 0) break;
  }
}

// Shows the state of the last run, with the queried key both as identifier and as access key.
std::string TMDFeConsulta::GerarMsgLog() {
  return Linha("Versão Layout", versao) + Linha("Identificador", fMDFeChave) +
         Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(tpAmb)) + Linha("Versão Aplicativo", verAplic) +
         Linha("Status Código", std::to_string(cStat)) + Linha("Status Descrição", xMotivo) +
         Linha("UF", NomeUF(cUF)) + Linha("Chave Acesso", fMDFeChave) + Linha("Recebimento", DataHoraLog(DhRecbto)) +
         Linha("Protocolo", Protocolo) + Linha("Digest Value", procMDFe->digVal);
}

// ---- TMDFeEnvEvento ----

TMDFeEnvEvento::TMDFeEnvEvento(TVozuMDFe* AOwner, TEventoMDFe* AEvento)
    : TMDFeWebService(AOwner, "TMDFeEnvEvento"), Evento(AEvento) {
  Clear();
}

// Leaves idLote and Evento alone, as both are inputs. The new EventoRetorno lets the log be
// written before an answer arrives.
void TMDFeEnvEvento::Clear() {
  TMDFeWebService::Clear();
  AplicarLinha();
  cStat = 0;
  xMotivo.clear();
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  EventoRetorno = std::make_unique<TRetEventoMDFe>();
}

// The folder depends on the type of the lot's first event; an empty lot is filed as teNaoMapeado.
std::string TMDFeEnvEvento::GerarPathEvento(const std::string& ACNPJ, const std::string& AIE) {
  const TVozuTipoEvento tipo =
      Evento->Evento.Count() > 0 ? Evento->Evento.Items(0)->InfEvento.tpEvento : TVozuTipoEvento::teNaoMapeado;
  return ConfiguracoesMDFe().Arquivos().GetPathEvento(tipo, ACNPJ, AIE);
}

// The lot goes to one address, so its first event decides the environment and, through its key,
// the state. The settings serve only when the lot is empty.
void TMDFeEnvEvento::DefinirURL() {
  int32_t uf = ConfiguracoesMDFe().WebServices().UFCodigo();
  if (Evento->Evento.Count() > 0) {
    const TInfEvento& ev = Evento->Evento.Items(0)->InfEvento;
    tpAmb = ev.tpAmb;
    uf = ExtrairUFChaveAcesso(ev.chMDFe);
  }
  Layout = TLayOutMDFe::LayMDFeEvento;
  LerParametros(uf, tpAmb, mc::VersaoMDFeToDbl(ConfiguracoesMDFe().Geral().VersaoDF()));
}

// Builds the request in a separate object, so the caller's events are only read until everything
// has passed validation. Then the request is signed, checked as a whole and, for a known type,
// checked again by its detail alone.
void TMDFeEnvEvento::DefinirDadosMsg() {
  TEventoMDFe pedido;
  pedido.idLote = idLote;
  const TDetalheEvento* detalhe = nullptr;
  for (int i = 0; i < Evento->Evento.Count(); ++i) {
    const TInfEvento& o = Evento->Evento.Items(i)->InfEvento;
    TInfEvento& n = pedido.Evento.New()->InfEvento;
    // Every event gets the environment chosen for the address, not its own value.
    n.tpAmb = tpAmb;
    n.CNPJCPF = o.CNPJCPF;
    n.chMDFe = o.chMDFe;
    n.dhEvento = o.dhEvento;
    n.tpEvento = o.tpEvento;
    n.nSeqEvento = o.nSeqEvento;
    n.VersaoEvento = o.VersaoEvento;
    CopiarDetalhe(o, n);
    if (const TDetalheEvento* d = DetalheDe(o.tpEvento)) detalhe = d;
  }
  pedido.Versao = VersaoServico;
  // The options have to be set before GerarXml, which produces the text.
  ConfigurarGerador(pedido.Opcoes());
  pedido.GerarXml();
  std::string texto = vero::foundation::NativeStringToUTF8(pedido.Xml);
  const size_t fim = texto.find("</eventoMDFe>");
  // Keeps the text up to the end of the first eventoMDFe; 13 is the length of that closing tag.
  if (fim != std::string::npos) texto = texto.substr(0, fim + 13);
  // Signing comes before validation, and what follows reads the signed text from DadosMsg.
  AssinarXML(texto, "eventoMDFe", "infEvento", "Falha ao assinar o Envio de Evento ");

  std::string textoDetalhe;
  if (detalhe != nullptr) {
    const std::string det = vero::foundation::SeparaDados(DadosMsg, "detEvento");
    const std::string grupo = detalhe->grupo;
    // The detail's own tag is written again with the namespace, since outside the request it no
    // longer inherits one from the elements around it.
    textoDetalhe = "<" + grupo + " xmlns=\"" + NameSpace() + "\">" +
                   vero::rtl::Trim(TextoEntre(det, "<" + grupo + ">", "</" + grupo + ">")) + "</" + grupo + ">";
  }
  textoDetalhe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + textoDetalhe;
  const double v = std::strtod(VersaoServico.c_str(), nullptr);
  std::string erro;
  Msg.clear();
  bool valido = MDFe().SSL().Validar(DadosMsg, MDFe().GerarNomeArqSchema(Layout, v), erro);
  // The detail is checked only after the whole request has passed, so erro holds the first
  // failure.
  if (valido && detalhe != nullptr) {
    erro.clear();
    valido = MDFe().SSL().Validar(textoDetalhe, MDFe().GerarNomeArqSchemaEvento(detalhe->schema, v), erro);
  }
  if (!valido) {
    // Stored before the throw, so the reason can also be read from Msg.
    Msg = erro;
    throw EVozuMDFeException("Falha na validação dos dados do Evento: " + erro);
  }
  // The Ids were made in the request's copies. The caller's events need them because
  // TratarResposta builds the file names from them.
  for (int i = 0; i < Evento->Evento.Count() && i < pedido.Evento.Count(); ++i)
    Evento->Evento.Items(i)->InfEvento.Id = pedido.Evento.Items(i)->InfEvento.Id;
}

// Matches the answer with the caller's events by key, then stores protocol, status and the joined
// XML in both. The caller's events stay untouched if the lot as a whole is refused.
bool TMDFeEnvEvento::TratarResposta() {
  Evento->idLote = idLote;
  RetWS = Resultado();
  EventoRetorno = std::make_unique<TRetEventoMDFe>();
  EventoRetorno->XmlRetorno = vero::foundation::ParseText(RetWS);
  EventoRetorno->LerXml();
  // All keys of the lot are accepted in the answer, so they are gathered before the entries are
  // checked.
  std::vector<std::string> pedidas;
  for (int i = 0; i < Evento->Evento.Count(); ++i) pedidas.push_back(Evento->Evento.Items(i)->InfEvento.chMDFe);
  for (int j = 0; j < EventoRetorno->retEvento.Count(); ++j)
    ConferirChaveDaResposta(pedidas, EventoRetorno->retEvento.Items(j)->RetInfEvento.chMDFe);
  cStat = EventoRetorno->cStat;
  xMotivo = EventoRetorno->xMotivo;
  Msg = xMotivo;
  tpAmb = EventoRetorno->tpAmb;
  if (!SucessoMDFe(Descricao(), cStat)) return false;
  for (int i = 0; i < Evento->Evento.Count(); ++i) {
    TInfEventoCollectionItem& caller = *Evento->Evento.Items(i);
    for (int j = 0; j < EventoRetorno->retEvento.Count(); ++j) {
      TRetInfEvento& item = EventoRetorno->retEvento.Items(j)->RetInfEvento;
      // The first entry with the event's key is used, and the break below ends the search. An
      // event without an entry keeps its earlier result.
      if (item.chMDFe != caller.InfEvento.chMDFe) continue;
      TRetInfEvento& ret = caller.RetInfEvento;
      ret.tpAmb = item.tpAmb;
      ret.nProt = item.nProt;
      ret.dhRegEvento = item.dhRegEvento;
      ret.cStat = item.cStat;
      ret.xMotivo = item.xMotivo;
      const std::string v = MDFe().LerVersaoDeParams(TLayOutMDFe::LayMDFeEvento);
      // Joins the event as it was signed, taken from DadosMsg, with the result from RetWS. Using
      // the sent text matters, as a newly generated one might no longer match the signature.
      std::string proc = "<procEventoMDFe versao=\"" + v + "\" xmlns=\"" + NameSpace() + "\"><eventoMDFe versao=\"" + v +
                         "\">" + vero::foundation::SeparaDados(DadosMsg, "infEvento", true) +
                         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" +
                         vero::foundation::SeparaDados(DadosMsg, "Signature") + "</Signature></eventoMDFe>" +
                         "<retEventoMDFe versao=\"" + v + "\">" + vero::foundation::SeparaDados(RetWS, "infEvento", true) +
                         "</retEventoMDFe></procEventoMDFe>";
      // The file names are set only when a file is written; the XML below is stored in either
      // case.
      if (ConfiguracoesMDFe().Arquivos().SalvarEvento()) {
        const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(GerarPathEvento(caller.InfEvento.CNPJCPF, ""));
        // The Id starts with letters, so only its digits go into the name: ID123 gives
        // 123-procEventoMDFe.xml.
        const std::string nome = Digitos(caller.InfEvento.Id) + "-procEventoMDFe.xml";
        MDFe().GravarArquivo(nome, proc, pasta);
        item.NomeArquivo = pasta + nome;
        ret.NomeArquivo = item.NomeArquivo;
      }
      proc = vero::foundation::ParseText(proc);
      item.XML = proc;
      ret.XML = proc;
      break;
    }
  }
  return true;
}

// The application version and the receipt time belong to the single results, so they come from the
// first one; the time line is left out if there is none.
std::string TMDFeEnvEvento::GerarMsgLog() {
  const TRetEventoMDFe& r = *EventoRetorno;
  std::string texto = Linha("Versão Layout", r.versao) +
                      Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
                      Linha("Versão Aplicativo", r.retEvento.Count() > 0 ? r.retEvento.Items(0)->RetInfEvento.verAplic
                                                                          : std::string()) +
                      Linha("Status Código", std::to_string(r.cStat)) + Linha("Status Descrição", r.xMotivo);
  if (r.retEvento.Count() > 0)
    texto += Linha("Recebimento", DataHoraLog(r.retEvento.Items(0)->RetInfEvento.dhRegEvento));
  return texto;
}

// Files of a run are told apart by the lot number.
std::string TMDFeEnvEvento::GerarPrefixoArquivo() { return std::to_string(idLote); }

// ---- TMDFeConsultaMDFeNaoEnc ----

TMDFeConsultaMDFeNaoEnc::TMDFeConsultaMDFeNaoEnc(TVozuMDFe* AOwner)
    : TMDFeWebService(AOwner, "TMDFeConsultaMDFeNaoEnc") {
  Clear();
}

// Empties InfMDFe, which TratarResposta only adds to, and makes a fresh reader for the log. The
// queried CNPJCPF is kept.
void TMDFeConsultaMDFeNaoEnc::Clear() {
  TMDFeWebService::Clear();
  AplicarLinha();
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
  InfMDFe = std::make_unique<TRetInfMDFeCollection>();
  RetConsMDFeNaoEnc = std::make_unique<TRetConsMDFeNaoEnc>();
}

// Only the layout is particular to this query; the address comes from the common look-up.
void TMDFeConsultaMDFeNaoEnc::DefinirURL() {
  Layout = TLayOutMDFe::LayMDFeConsNaoEnc;
  TMDFeWebService::DefinirURL();
}

void TMDFeConsultaMDFeNaoEnc::DefinirDadosMsg() {
  TConsMDFeNaoEnc pedido;
  pedido.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  // A number typed as 12.345 is sent as 12345.
  pedido.CNPJCPF = Digitos(CNPJCPF);
  pedido.Versao = VersaoServico;
  DadosMsg = pedido.GerarXML();
}

// Copies the fields before testing the code, so a refusal can be explained from cStat and xMotivo.
bool TMDFeConsultaMDFeNaoEnc::TratarResposta() {
  RetWS = Resultado();
  RetConsMDFeNaoEnc = std::make_unique<TRetConsMDFeNaoEnc>();
  RetConsMDFeNaoEnc->XmlRetorno = vero::foundation::ParseText(RetWS);
  RetConsMDFeNaoEnc->LerXml();
  const TRetConsMDFeNaoEnc& r = *RetConsMDFeNaoEnc;
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  Msg = xMotivo;
  // The reader may have no list, so it is tested before the loop. Key and protocol are copied into
  // InfMDFe, whose items then live apart from the reader.
  if (TRetInfMDFeCollection* abertos = RetConsMDFeNaoEnc->InfMDFe()) {
    for (int i = 0; i < abertos->Count(); ++i) {
      auto* n = InfMDFe->New();
      n->chMDFe = abertos->Items(i)->chMDFe;
      n->nProt = abertos->Items(i)->nProt;
    }
  }
  return SucessoMDFe(Descricao(), cStat);
}

std::string TMDFeConsultaMDFeNaoEnc::GerarMsgLog() {
  const TRetConsMDFeNaoEnc& r = *RetConsMDFeNaoEnc;
  return Linha("Versão Layout", r.versao) + Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         Linha("Versão Aplicativo", r.verAplic) + Linha("Status Código", std::to_string(r.cStat)) +
         Linha("Status Descrição", r.xMotivo) + Linha("UF", NomeUF(r.cUF));
}

// The message is fixed; the exception's own text does not enter it.
std::string TMDFeConsultaMDFeNaoEnc::GerarMsgErro(const std::exception&) {
  return std::string("WebService Consulta MDF-e nao Encerradas:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

// ---- TDistribuicaoDFe ----

TDistribuicaoDFe::TDistribuicaoDFe(TVozuMDFe* AOwner) : TMDFeWebService(AOwner, "TDistribuicaoDFe") { Clear(); }

// Forgets the previous documents and file names but keeps the caller's query fields.
void TDistribuicaoDFe::Clear() {
  TMDFeWebService::Clear();
  AplicarLinha();
  retDistDFeInt = std::make_unique<TRetDistDFeInt>(&MDFe(), "MDFe");
  ListaArqs.clear();
}

// Passes both sequence numbers and the key on as given, the key without outer blanks; GerarXML
// writes straight into DadosMsg.
void TDistribuicaoDFe::DefinirDadosMsg() {
  TDistDFeInt pedido(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "", "consChMDFe", "chMDFe", false);
  pedido.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  pedido.CNPJCPF = CNPJCPF;
  pedido.ultNSU = ultNSU;
  pedido.NSU = NSU;
  pedido.chDFe = vero::rtl::Trim(chMDFe);
  pedido.GerarXML(DadosMsg);
}

// Chooses the folder by the kind of document. The date is today unless folders follow the issue
// date; then it is the document's dhEmi or, if that is zero, the event's dhEvento.
std::string TDistribuicaoDFe::GerarPathDistribuicao(const TdocZipCollectionItem& AItem) {
  auto& arquivos = ConfiguracoesMDFe().Arquivos();
  vero::rtl::TDateTime data = vero::rtl::Now();
  if (arquivos.EmissaoPathMDFe()) data = AItem.resDFe.dhEmi != 0 ? AItem.resDFe.dhEmi : AItem.procEvento.dhEvento;
  switch (AItem.schema) {
    case TSchemaDFe::schprocMDFe:
      return arquivos.GetPathDownload(AItem.resDFe.xNome, AItem.resDFe.CNPJCPF, AItem.resDFe.IE, data);
    case TSchemaDFe::schprocEventoMDFe:
      // The download folder of events, which names the party as well.
      return static_cast<TArquivosConf&>(arquivos).GetPathEvento(AItem.procEvento.tpEvento, AItem.resDFe.xNome,
                                                                 AItem.procEvento.CNPJCPF, AItem.resDFe.IE, data);
    default:
      // A kind without a folder of its own gives an empty path.
      return {};
  }
}

// Names each received document, notes its file and writes it if the settings agree. The status is
// judged last, so the documents are handled whatever the code says.
bool TDistribuicaoDFe::TratarResposta() {
  RetWS = Resultado();
  retDistDFeInt->XmlRetorno = RetWS;
  retDistDFeInt->LerXml();
  auto& zips = retDistDFeInt->docZip;
  auto& arquivos = ConfiguracoesMDFe().Arquivos();
  for (int i = 0; i < zips.Count(); ++i) {
    TdocZipCollectionItem& item = zips.Items(i);
    // Cleared in each round so that a kind without a name does not inherit the previous one.
    NomeArq.clear();
    // An entry without XML gets neither a name nor a file.
    if (item.XML.empty()) continue;
    if (item.schema == TSchemaDFe::schprocMDFe)
      NomeArq = item.resDFe.chDFe + "-mdfe.xml";
    else if (item.schema == TSchemaDFe::schprocEventoMDFe)
      NomeArq = Digitos(item.procEvento.Id) + "-procEventoMDFe.xml";
    if (!NomeArq.empty()) ListaArqs.push_back(NomeArq);
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(GerarPathDistribuicao(item));
    item.NomeArq = pasta + NomeArq;
    // An event needs both Salvar and SalvarEvento, a manifest only Salvar.
    if (arquivos.Salvar() && !NomeArq.empty() &&
        (item.schema != TSchemaDFe::schprocEventoMDFe || arquivos.SalvarEvento()))
      MDFe().GravarArquivo(NomeArq, item.XML, pasta);
  }
  Msg = retDistDFeInt->xMotivo;
  return SucessoMDFe(Descricao(), retDistDFeInt->cStat);
}

std::string TDistribuicaoDFe::GerarMsgLog() {
  const TRetDistDFeInt& r = *retDistDFeInt;
  return Linha("Versão Layout", r.versao) + Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         Linha("Versão Aplicativo", r.verAplic) + Linha("Status Código", std::to_string(r.cStat)) +
         Linha("Status Descrição", r.xMotivo) + Linha("Resposta", DataHoraLog(r.dhResp)) +
         Linha("Último NSU", r.ultNSU) + Linha("Máximo NSU", r.maxNSU);
}

std::string TDistribuicaoDFe::GerarMsgErro(const std::exception&) {
  return std::string("WebService Distribuição de DFe:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

// ---- TMDFeEnvioWebService ----

TMDFeEnvioWebService::TMDFeEnvioWebService(TVozuMDFe* AOwner) : TMDFeWebService(AOwner, "TMDFeEnvioWebService") {
  Clear();
  // Set by hand because this class's Clear does not call AplicarLinha as the other services here
  // do.
  Status = TStatusMDFe::stMDFeEnvioWebService;
}

// The caller's version survives the run's clearing; it is the only way to
// give one.
void TMDFeEnvioWebService::Clear() { TMDFeWebService::Clear(); }

// Calls TDFeWebService directly and so passes over the step of TMDFeWebService, then sets and
// announces the status itself.
void TMDFeEnvioWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  Status = TStatusMDFe::stMDFeEnvioWebService;
  MDFe().SetStatus(Status);
}

// The caller's SoapAction doubles as the service name, which the error message below also shows.
void TMDFeEnvioWebService::DefinirServicoEAction() { Servico = SoapAction; }
void TMDFeEnvioWebService::DefinirURL() { URL = URLEnvio; }
void TMDFeEnvioWebService::DefinirDadosMsg() { DadosMsg = XMLEnvio; }

// Success means only that an answer was read; judging its content is left to the caller, who finds
// the body in RetWS.
bool TMDFeEnvioWebService::TratarResposta() {
  RetWS = vero::foundation::SeparaDados(RetornoWS, "soap:Body");
  return true;
}

std::string TMDFeEnvioWebService::GerarVersaoDadosSoap() { return "<versaoDados>" + VersaoDados + "</versaoDados>"; }

std::string TMDFeEnvioWebService::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

bool TMDFeEnvioWebService::Executar() { return TDFeWebService::Executar(); }

// ---- TWebServices ----

TWebServices::TWebServices(TVozuMDFe* AOwner) : fMDFe(AOwner) {
  StatusServico = std::make_unique<TMDFeStatusServico>(AOwner);
  Enviar = std::make_unique<TMDFeRecepcao>(AOwner, &AOwner->Manifestos());
  Retorno = std::make_unique<TMDFeRetRecepcao>(AOwner, &AOwner->Manifestos());
  Recibo = std::make_unique<TMDFeRecibo>(AOwner, &AOwner->Manifestos());
  Consulta_ = std::make_unique<TMDFeConsulta>(AOwner, &AOwner->Manifestos());
  EnvEvento_ = std::make_unique<TMDFeEnvEvento>(AOwner, &AOwner->EventoMDFe());
  ConsMDFeNaoEnc = std::make_unique<TMDFeConsultaMDFeNaoEnc>(AOwner);
  DistribuicaoDFe_ = std::make_unique<TDistribuicaoDFe>(AOwner);
  EnvioWebService = std::make_unique<TMDFeEnvioWebService>(AOwner);
}

TWebServices::~TWebServices() = default;

void TWebServices::LimparEnvio() {
  Enviar->Clear();
  Retorno->Clear();
}

// Lets callers read the outcome from Retorno even if no lot query took place, as after a failed
// send.
void TWebServices::AtualizarRetorno() {
  Retorno->tpAmb = Enviar->tpAmb;
  Retorno->verAplic = Enviar->verAplic;
  Retorno->cStat = Enviar->cStat;
  Retorno->xMotivo = Enviar->xMotivo;
  Retorno->cUF = Enviar->cUF;
  Retorno->Msg = Enviar->Msg;
  Retorno->SetRecibo(Enviar->Recibo());
  Retorno->Protocolo = Enviar->Protocolo;
}

// Sends the lot and, if a receipt calls for it, asks for its result in the same call. Clear comes
// first because the lot and the mode are set on the emptied object.
bool TWebServices::Envia(const std::string& ALote, bool ASincrono) {
  Enviar->Clear();
  Retorno->Clear();
  Enviar->SetLote(ALote);
  Enviar->Sincrono = ASincrono;
  fMsg.clear();
  if (!Enviar->Executar()) {
    // Retorno and fMsg are filled before GerarErro, so they hold the refusal even if it throws.
    AtualizarRetorno();
    fMsg = Enviar->Msg;
    Enviar->GerarErro(Enviar->Msg);
  }
  fMsg = Enviar->Msg;
  // Only a send that returned a receipt has a lot result to ask for.
  if (!Enviar->Recibo().empty() && (!ASincrono || Enviar->cStat == 103)) {
    Retorno->SetRecibo(Enviar->Recibo());
    if (!Retorno->Executar()) {
      // Stored ahead of GerarErro for the same reason as after the send.
      fMsg = Retorno->Msg;
      Retorno->GerarErro(Retorno->Msg);
    }
    fMsg = Retorno->Msg;
  }
  if (Enviar->Sincrono) AtualizarRetorno();
  return true;
}

bool TWebServices::Consulta(const std::string& AChave, bool AExtrairEventos) {
  // A wrong key throws here, before anything is sent.
  Consulta_->SetMDFeChave(AChave);
  Consulta_->ExtrairEventos = AExtrairEventos;
  const bool ok = Consulta_->Executar();
  fMsg = Consulta_->Msg;
  return ok;
}

// Works on the component's event lot, which the service has held since its construction, so the
// events must be in it before the call.
bool TWebServices::EnvEvento(int64_t AidLote) {
  EnvEvento_->idLote = AidLote;
  const bool ok = EnvEvento_->Executar();
  fMsg = EnvEvento_->Msg;
  return ok;
}

// All four inputs are overwritten in each call, so an empty argument also removes the value of an
// earlier query.
bool TWebServices::DistribuicaoDFe(const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                                   const std::string& AchMDFe) {
  DistribuicaoDFe_->CNPJCPF = ACNPJCPF;
  DistribuicaoDFe_->ultNSU = AultNSU;
  DistribuicaoDFe_->NSU = ANSU;
  DistribuicaoDFe_->chMDFe = AchMDFe;
  const bool ok = DistribuicaoDFe_->Executar();
  fMsg = DistribuicaoDFe_->Msg;
  return ok;
}

// Refusals go through GerarErro, as in Envia, where the other queries return false. The open
// manifests are then read from ConsMDFeNaoEnc.
bool TWebServices::ConsultaMDFeNaoEnc(const std::string& ACNPJCPF) {
  ConsMDFeNaoEnc->CNPJCPF = ACNPJCPF;
  if (!ConsMDFeNaoEnc->Executar()) {
    fMsg = ConsMDFeNaoEnc->Msg;
    ConsMDFeNaoEnc->GerarErro(ConsMDFeNaoEnc->Msg);
  }
  fMsg = ConsMDFeNaoEnc->Msg;
  return true;
}

}  // namespace vero::documents::mdfe
