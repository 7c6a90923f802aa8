/*
 * Queries the situation of one CT-e by its access key and carries the answer to this object, to a
 * loaded document and to disk. The key, set beforehand, supplies the state and model used to look
 * up the address and then goes into the request. TratarResposta parses the answer, checks its keys
 * and settles protocol, date and message; for a processed or cancelled status it goes on to the
 * matching document in Conhecimentos. SalvarEventos works from the version and events of the
 * answer, so it has to run after the parsing.
 */
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/ConsSitCTe.h"
#include "documents/cte/webservices/CTeWebServicesComum.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

using internos::cQuebra;
using vkteConversaoCTe::TModeloCTe;

namespace {

// TProcDFe and TProcCTe are separate types, so the protocol is carried over field by field, and
// the key changes name from chDFe to chCTe. A field added to both types must be added here too, or
// protCTe will lack it.
void Copiar(const TProcDFe& De, TProcCTe& Para) {
  Para.tpAmb = De.tpAmb;
  Para.verAplic = De.verAplic;
  Para.chCTe = De.chDFe;
  Para.dhRecbto = De.dhRecbto;
  Para.nProt = De.nProt;
  Para.digVal = De.digVal;
  Para.cStat = De.cStat;
  Para.xMotivo = De.xMotivo;
  Para.cMsg = De.cMsg;
  Para.xMsg = De.xMsg;
}

}  // namespace

TCTeConsulta::TCTeConsulta(TViriZIr* AOwner, TConhecimentos* AConhecimentos)
    : TCTeWebService(AOwner), Conhecimentos(AConhecimentos) {
  Clear();
}

// Also gives the constructor its starting state. fCTeChave and ExtrairEventos are not reset here.
// The three result objects are replaced, so a reference taken from them before the call no longer
// holds.
void TCTeConsulta::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeConsulta;
  Layout = TLayOutCTe::LayCTeConsulta;
  ArqEnv = "ped-sit";
  ArqResp = "sit";
  verAplic.clear();
  xMotivo.clear();
  Protocolo.clear();
  versao.clear();
  RetCTeDFe.clear();
  cStat = 0;
  DhRecbto = 0;
  // Starting values from the configuration. DefinirURL later takes cUF from the key and tpAmb from
  // the first loaded document, if there is one, and TratarResposta overwrites both with what the
  // answer says.
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  protCTe = std::make_unique<TProcCTe>();
  retCancCTe = std::make_unique<TRetCancCTe>();
  fRetorno = std::make_unique<TRetConsSitCTe>();
}

// Stores the key extracted from the text, not the text itself. The exception comes before the
// assignment, so a rejected value leaves the former key in place. An empty value while no key is
// stored returns before validation.
void TCTeConsulta::SetCTeChave(const std::string& AValue) {
  if (AValue == fCTeChave) return;
  const std::string chave = ExtrairChaveAcesso(AValue);
  if (!ValidarChaveAcesso(chave)) throw EViriZIrException("Chave \"" + AValue + "\" inválida.");
  fCTeChave = chave;
}

void TCTeConsulta::DefinirURL() {
  HeaderElement = Versao400() ? "" : "cteCabecMsg";
  bool ok = false;
  const TModeloCTe modelo = vkteConversaoCTe::StrToModeloCTe(ok, ExtrairModeloChaveAcesso(fCTeChave));
  cUF = ExtrairUFChaveAcesso(fCTeChave);
  // The environment follows the first loaded document, even when the key belongs to another one;
  // the configured environment counts only when there is no document.
  tpAmb = Conhecimentos == nullptr || Conhecimentos->Count() == 0 ? ConfiguracoesCTe().WebServices().Ambiente()
                                                                  : Conhecimentos->Items(0).CTe().ide.tpAmb;
  LerParametros(vkteConversaoCTe::ModeloCTeToNome(modelo), NomeUF(cUF), tpAmb, "CTeConsultaProtocolo",
                vkteConversaoCTe::VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF()));
}

void TCTeConsulta::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + (Versao400() ? "CTeConsultaV4" : "CteConsulta");
  SoapAction = Servico + "/cteConsultaCT";
}

void TCTeConsulta::DefinirDadosMsg() {
  TConsSitCTe consulta;
  consulta.tpAmb = tpAmb;
  consulta.chCTe = fCTeChave;
  consulta.Versao = VersaoServico;
  DadosMsg = consulta.GerarXML();
}

std::string TCTeConsulta::GerarUFSoap() { return "<cUF>" + std::to_string(cUF) + "</cUF>"; }

bool TCTeConsulta::TratarResposta() {
  fRetorno = std::make_unique<TRetConsSitCTe>();
  // A new object for each answer, so that events or a cancellation read from an earlier one cannot
  // mix with this one.
  TRetConsSitCTe& retorno = *fRetorno;
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  retorno.XmlRetorno = RetWS;
  retorno.LerXml();
  // An answer about another key must not settle this one's situation.
  if (!fCTeChave.empty()) {
    // The key is compared wherever the answer can name one: at the top, in the protocol, in the
    // cancellation, and in the events and their answers. This comes before the result fields are
    // copied, so a check that throws leaves them as they were.
    const std::vector<std::string> pedida = {fCTeChave};
    ConferirChaveDaResposta(pedida, retorno.chCTe);
    ConferirChaveDaResposta(pedida, retorno.protCTe().chDFe);
    ConferirChaveDaResposta(pedida, retorno.retCancCTe().chCTe);
    TRetEventoCTeCollection& processados = retorno.procEventoCTe();
    for (int e = 0; e < processados.Count(); ++e) {
      const TRetEventoCTe& evento = processados.Items(e)->RetEventoCTe;
      ConferirChaveDaResposta(pedida, evento.InfEvento.chCTe);
      for (int r = 0; r < evento.retEvento.Count(); ++r)
        ConferirChaveDaResposta(pedida, evento.retEvento.Items(r)->RetInfEvento.chCTe);
    }
  }
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  DhRecbto = retorno.dhRecbto;
  Msg = xMotivo;
  // Set once a cancellation has supplied Protocolo, DhRecbto and Msg. It keeps the authorization
  // protocol, looked at last, from overwriting them.
  bool tomado = false;
  if (retorno.retCancCTe().cStat > 0) {
    *retCancCTe = retorno.retCancCTe();
    tomado = true;
    Protocolo = retorno.retCancCTe().nProt;
    DhRecbto = retorno.retCancCTe().dhRecbto;
    Msg = retorno.xMotivo;
  }
  Copiar(retorno.protCTe(), *protCTe);
  // A query made without a key adopts the one in the protocol, together with its receipt date.
  if (fCTeChave.empty()) {
    fCTeChave = retorno.protCTe().chDFe;
    DhRecbto = retorno.protCTe().dhRecbto;
  }
  TRetEventoCTeCollection& eventos = retorno.procEventoCTe();
  for (int e = 0; e < eventos.Count(); ++e) {
    TRetInfEventoCollection& respostas = eventos.Items(e)->RetEventoCTe.retEvento;
    for (int r = 0; r < respostas.Count(); ++r) {
      const TRetInfEvento& ret = respostas.Items(r)->RetInfEvento;
      // Other event types do not affect the settled protocol. With several cancellation answers
      // the last one in the list wins, and it also replaces what the retCancCTe group supplied.
      if (ret.tpEvento != VozuDFeConversao::TVozuTipoEvento::teCancelamento) continue;
      tomado = true;
      Protocolo = ret.nProt;
      DhRecbto = ret.dhRegEvento;
      Msg = ret.xMotivo;
    }
  }
  if (!tomado && !retorno.protCTe().nProt.empty()) {
    Protocolo = retorno.protCTe().nProt;
    DhRecbto = retorno.protCTe().dhRecbto;
    Msg = retorno.protCTe().xMotivo;
  }
  const bool resultado = TViriZIr::cStatProcessado(cStat) || TViriZIr::cStatCancelado(cStat);
  // Any other status ends here with the result fields already filled, but with no document changed
  // and no file written.
  if (!resultado) return false;

  auto& arquivos = ConfiguracoesCTe().Arquivos();
  const bool temEventos = !vero::foundation::SeparaDados(RetWS, "procEventoCTe").empty();
  if (Conhecimentos == nullptr || Conhecimentos->Count() == 0) {
    if (ExtrairEventos && arquivos.SalvarEvento() && temEventos) SalvarEventos();
    return resultado;
  }
  for (int i = 0; i < Conhecimentos->Count(); ++i) {
    Conhecimento& doc = Conhecimentos->Items(i);
    // Documents with another key are skipped, and the break at the end of the loop stops at the
    // first match, so a second copy of the same CT-e in the list is not updated.
    if (doc.NumID() != ExtrairChaveAcesso(fCTeChave)) continue;
    // The document is rewritten when the answer brings a protocol, unless that protocol has a
    // cancelled status. The last test overrides both: with cUF 51 and cStat 101 the document is
    // updated even if the line before had just ruled it out.
    bool atualizar = !retorno.XMLprotCTe.empty();
    if (TViriZIr::cStatCancelado(retorno.protCTe().cStat)) atualizar = false;
    if (retorno.cUF == 51 && retorno.cStat == 101) atualizar = true;
    internos::ConferirDigest(CTe(), doc, retorno.protCTe().digVal, true);
    TProcCTe& proc = doc.CTe().procCTe;
    // Written even when atualizar is false, so a cancelled document shows its new status while
    // keeping its other protocol data.
    proc.cStat = retorno.protCTe().cStat;
    if (atualizar) {
      proc.tpAmb = retorno.tpAmb;
      proc.verAplic = retorno.verAplic;
      // The answer names the key only inside its protocol.
      proc.chCTe = retorno.chCTe.empty() ? retorno.protCTe().chDFe : retorno.chCTe;
      // Date and number are the ones settled above, so they may come from a cancellation, whereas
      // digVal and xMotivo are read from the protocol itself.
      proc.dhRecbto = DhRecbto;
      proc.nProt = Protocolo;
      proc.digVal = retorno.protCTe().digVal;
      proc.xMotivo = retorno.protCTe().xMotivo;
      // An XML declaration is valid only at the very start of a document, so it is removed before
      // the text is joined with the protocol.
      doc.SetXMLOriginal(internos::MontarProcessado(vero::foundation::RemoverDeclaracaoXML(doc.XMLOriginal()),
                                                    retorno.XMLprotCTe, VersaoServico));
      RetCTeDFe.clear();
      if (temEventos) {
        // Takes all events as one stretch of text, from the first opening tag up to the closing
        // tag of the answer, or to the end of RetWS when that tag is not there. With ini 500 and
        // fim 900, 400 characters are copied.
        const size_t ini = RetWS.find("<procEventoCTe");
        const size_t fim = RetWS.find("</retConsSitCTe");
        const std::string textoEventos = ini == std::string::npos ? std::string()
                                    : RetWS.substr(ini, (fim == std::string::npos ? RetWS.size() : fim) - ini);
        // The cteProc content is cut from the XML that SetXMLOriginal has just stored, so this
        // must stay after that call.
        RetCTeDFe = "<CTeDFe><procCTe versao=\"" + versao + "\">" +
                    vero::foundation::SeparaDados(doc.XMLOriginal(), "cteProc") + "</procCTe>" +
                    "<procEventoCTe versao=\"" + versao + "\">" + textoEventos + "</procEventoCTe>" + "</CTeDFe>";
      }
      if (arquivos.Salvar() && (!arquivos.SalvarApenasCTeProcessados() || doc.Processado())) {
        const vero::rtl::TDateTime data = arquivos.EmissaoPathCTe() ? doc.CTe().ide.dhEmi : vero::rtl::Now();
        const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(
            arquivos.GetPathCTe(data, doc.CTe().emit.CNPJ, doc.CTe().emit.IE));
        // RetCTeDFe was emptied above and filled only if there were events, so without events only
        // the processed document is written.
        if (!RetCTeDFe.empty()) CTe().GravarArquivo(fCTeChave + "-CTeDFe.xml", RetCTeDFe, pasta);
        internos::GravarProcessado(CTe(), doc);
      }
    }
    // Runs for the matched document whether or not it was updated. The setting for saving events
    // is tested inside SalvarEventos.
    if (ExtrairEventos) SalvarEventos();
    break;
  }
  return resultado;
}

void TCTeConsulta::SalvarEventos() {
  auto& arquivos = ConfiguracoesCTe().Arquivos();
  bool ok = false;
  // The left side of && is evaluated first, so ok already holds the result of the conversion when
  // it is read.
  const bool v4 = vkteConversaoCTe::StrToVersaoCTe(ok, versao) == TVersaoCTe::ve400 && ok;
  TRetEventoCTeCollection& eventos = procEventoCTe();
  for (int e = 0; e < eventos.Count(); ++e) {
    std::string xml = "<procEventoCTe versao=\"" + versao + "\" xmlns=\"" + NameSpace() + "\">" +
                      vero::foundation::SeparaDados(eventos.Items(e)->RetEventoCTe.XML, "procEventoCTe") +
                      "</procEventoCTe>";
    // The offset of 6 skips the four characters of the attribute name, equals sign and quote, plus
    // the first two of its value. The next 52 characters, or 53 in layout 4.00, name the file.
    // Without an Id the current time is used instead.
    const size_t id = xml.find("Id=");
    const std::string nome = id == std::string::npos ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now())
                                                     : xml.substr(id + 6, v4 ? 53 : 52);
    bool okTipo = false;
    const auto tipo = vkteConversaoCTe::StrToTpEventoCTe(okTipo, vero::foundation::SeparaDados(xml, "tpEvento"));
    const std::string dhEvento = vero::foundation::SeparaDados(xml, "dhEvento");
    vero::rtl::TDateTime data = 0;
    // Only the date part is used: "2024-05-17T10:20:30" gives 2024, 5 and 17. A text shorter than
    // ten characters leaves the date at 0.
    if (dhEvento.size() >= 10)
      data = vero::rtl::EncodeDate(vero::rtl::StrToIntDef(dhEvento.substr(0, 4), 0),
                                   vero::rtl::StrToIntDef(dhEvento.substr(5, 2), 0),
                                   vero::rtl::StrToIntDef(dhEvento.substr(8, 2), 0));
    // The folder depends on who issued the event: the first CNPJ in the text, or the CPF when
    // there is none.
    std::string parte = vero::foundation::SeparaDados(xml, "CNPJ");
    if (parte.empty()) parte = vero::foundation::SeparaDados(xml, "CPF");
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(arquivos.GetPathEvento(tipo, parte, "", data));
    xml = vero::rtl::StringReplace(xml, "ds:", "", vero::rtl::rfReplaceAll);
    if (arquivos.SalvarEvento() && !xml.empty()) CTe().GravarArquivo(nome + "-procEventoCTe.xml", xml, pasta);
  }
}

std::string TCTeConsulta::GerarMsgLog() {
  const auto linha = [](const std::string& ARotulo, const std::string& AValor) {
    return ARotulo + ": " + AValor + " " + cQuebra;
  };
  return linha("Versão Layout", versao) + linha("Identificador", fCTeChave) +
         linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(tpAmb)) + linha("Versão Aplicativo", verAplic) +
         linha("Status Código", std::to_string(cStat)) + linha("Status Descrição", xMotivo) +
         linha("UF", NomeUFCTe(cUF)) + linha("Chave Acesso", fCTeChave) +
         linha("Recebimento", vero::foundation::FormatDateTimeBr(DhRecbto)) + linha("Protocolo", Protocolo) +
         linha("Digest Value", protCTe->digVal);
}

// The key serves as file prefix, so the request and answer files of different documents stay
// apart.
std::string TCTeConsulta::GerarPrefixoArquivo() { return vero::rtl::Trim(fCTeChave); }

}  // namespace vero::documents::cte
