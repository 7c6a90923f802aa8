/*
 * Asks the tax authority how one electronic invoice stands, given its access key, and applies the
 * answer to the loaded notes and to disk. DefinirURL derives State, model and environment and
 * leaves them in cUF, tpAmb and VersaoServico, which the message, SOAP header and integrator steps
 * then read, so it has to run before them. TratarResposta parses the reply into a local object,
 * checks its keys, copies it into the public result members, and then updates and saves the loaded
 * note with the same key. The XML fragments for the bundle and the event files are cut out of the
 * raw reply text, not regenerated from the parsed objects.
 */
#include "documents/nfe/NFeConsulta.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/nfe/ConsultasNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

namespace {

// The text from the first "<procEventoNFe" up to the answer's closing tag.
std::string TextoEventos(const std::string& AResposta) {
  // Text with no event gives an empty string, which SalvarEventos takes as nothing to do. If the
  // closing tag is absent, the cut runs to the end of the reply.
  const size_t ini = AResposta.find("<procEventoNFe");
  if (ini == std::string::npos) return {};
  size_t fim = AResposta.find("</retConsSitNFe", ini);
  if (fim == std::string::npos) fim = AResposta.size();
  return AResposta.substr(ini, fim - ini);
}

// Callers pass a whole run of events and get one version back, so the files SalvarEventos writes
// from that run all carry the same version.
std::string VersaoDe(const std::string& ATexto) {
  return TextoEntre(ATexto, "versao=\"", "\"");
}

// The content of the first element ATag of the text, tags dropped.
std::string Conteudo(const std::string& ATexto, const std::string& ATag) {
  const size_t ini = ATexto.find("<" + ATag);
  if (ini == std::string::npos) return {};
  const size_t abre = ATexto.find('>', ini);
  // The closing tag is searched from the end, so the outermost element is taken even if the same
  // tag is nested inside. For "<a x="1"><b/></a>" and tag a, abre is 8 and fecha is 13, which
  // leaves "<b/>". A self-closed element has no closing tag and yields an empty string.
  const size_t fecha = ATexto.rfind("</" + ATag + ">");
  if (abre == std::string::npos || fecha == std::string::npos || fecha < abre) return {};
  return ATexto.substr(abre + 1, fecha - abre - 1);
}

}  // namespace

TNFeConsulta::TNFeConsulta(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner), fNotasFiscais(ANotasFiscais) {
  // Runs after fNotasFiscais is bound. Inside a constructor the call resolves to this class's own
  // Clear, which also creates the three result objects that later code dereferences without a null
  // test.
  Clear();
}

void TNFeConsulta::SetchNFe(const std::string& AValue) {
  // Assigning the current key again skips validation, and so does assigning an empty string while
  // no key is set. What gets stored below is the extracted key, not the raw argument.
  if (AValue == fchNFe) return;
  const std::string chave = ExtrairChaveAcesso(AValue);
  if (!ValidarChaveAcesso(chave)) throw EVozuNFeException(CreateTexto, "Chave \"" + AValue + "\" inválida.");
  fchNFe = chave;
}

// Resets the results but keeps the key, ExtrairEventos and fSemId, so the same query can be
// repeated afterwards.
void TNFeConsulta::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snConsulta;
  Layout = TLayOut::LayNfeConsulta;
  ArqEnv = "ped-sit";
  ArqResp = "sit";
  verAplic.clear();
  xMotivo.clear();
  nProt.clear();
  versao.clear();
  NFeDFe.clear();
  cStat = 0;
  dhRecbto = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  }
  // The result objects are replaced rather than emptied, so pointers or references taken from the
  // old ones dangle after this.
  protNFe = std::make_unique<TProcNFe>();
  retCancNFe = std::make_unique<TRetCancNFe>();
  procEventoNFe = std::make_unique<TRetEventoNFeCollection>();
}

void TNFeConsulta::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  // Model and State come from the key and not from the configuration, because a note is held by
  // the authority of the State that issued it. A key starting with 35 therefore goes to SP even if
  // another State is configured.
  const TvknModeloDF modelo = ExtrairModeloChaveAcesso(fchNFe);
  cUF = ExtrairUFChaveAcesso(fchNFe);
  double versao = vknConversaoNFe::VersaoDFToDbl(ConfiguracoesNFe().Geral().VersaoDF());
  // The first loaded note decides the environment, whether or not it is the one being queried; the
  // configured environment applies when the list is empty.
  tpAmb = fNotasFiscais.Count() > 0 ? fNotasFiscais.Items(0).NFe().ide.tpAmb : ConfiguracoesNFe().WebServices().Ambiente();
  std::string uf;
  // Under the two SVC contingency modes the lookup uses the contingency authority's section in
  // place of the State's. cUF still holds the State of the key.
  switch (ConfiguracoesNFe().Geral().FormaEmissao()) {
    case VozuDFeConversao::TVozuTipoEmissao::teSVCAN:
      uf = "SVC-AN";
      break;
    case VozuDFeConversao::TVozuTipoEmissao::teSVCRS:
      uf = "SVC-RS";
      break;
    default:
      uf = vero::foundation::CodigoUFparaUF(cUF);
  }
  NFe().LerSecaoServicos(vknConversaoNFe::ModeloDFToPrefixo(modelo), uf,
                         tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao, "NfeConsultaProtocolo", versao,
                         URL, Servico, SoapAction);
  // Formatted from the same variable that was handed to the lookup, with two decimals and a point,
  // so 4 becomes "4.00".
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TNFeConsulta::DefinirServicoEAction() {
  const TGeralConfNFe& geral = ConfiguracoesNFe().Geral();
  const std::string prefixo = ObterUrlWsdl();
  // From 4.00 on, names already found by DefinirURL win and just the blanks are filled. Servico
  // has to be settled first because the action is built from it. Below 4.00 both values are
  // overwritten.
  if (geral.VersaoDF() >= TvknVersaoDF::ve400) {
    if (Servico.empty()) Servico = prefixo + "NFeConsultaProtocolo4";
    if (SoapAction.empty()) SoapAction = Servico + "/nfeConsultaNF";
    return;
  }
  // All four conditions must hold for the older service name: configured State 29, model NF-e,
  // version 3.10 and normal emission. The State tested is the configured one, not the one in the
  // key.
  const bool bahia = ConfiguracoesNFe().WebServices().UFCodigo() == 29 && geral.ModeloDF() == TvknModeloDF::moNFe &&
                     geral.VersaoDF() == TvknVersaoDF::ve310 &&
                     geral.FormaEmissao() == VozuDFeConversao::TVozuTipoEmissao::teNormal;
  Servico = prefixo + (bahia ? "NfeConsulta" : "NfeConsulta2");
  SoapAction = Servico;
}

void TNFeConsulta::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  if (integrador == nullptr) return;
  integrador->Parametros().SetValues("versaoDados",
                                     vknConversaoNFe::VersaoDFToStr(ConfiguracoesNFe().Geral().VersaoDF()));
  // Uses the environment left in tpAmb, which may come from the first loaded note and not from the
  // configuration.
  integrador->SetNomeMetodo("NfeConsulta2Soap12", tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
}

// Depends on DefinirURL having set tpAmb and VersaoServico for the current key; run earlier, it
// would send the values of the previous query or of Clear.
void TNFeConsulta::DefinirDadosMsg() {
  TConsSitNFe pedido;
  pedido.tpAmb = tpAmb;
  pedido.chNFe = fchNFe;
  pedido.Versao = VersaoServico;
  DadosMsg = pedido.GerarXML();
}

// After DefinirURL this is the State of the key; once a reply has been handled, cUF holds the
// State given in the reply.
std::string TNFeConsulta::GerarUFSoap() { return "<cUF>" + std::to_string(cUF) + "</cUF>"; }

std::string TNFeConsulta::GerarPrefixoArquivo() { return vero::rtl::Trim(fchNFe); }

// Works in stages: parse, check keys, publish the results, decide which protocol settles the note,
// then update and save. The return value tells whether the status counts as processed or
// cancelled, and the result members are filled even when it is false, so the reason can still be
// read.
bool TNFeConsulta::TratarResposta() {
  TRetConsSitNFe retorno(VersaoServico);
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  retorno.XmlRetorno = RetWS;
  retorno.LerXml();

  // An answer about another key must not settle this one's situation.
  ConferirChaveDaResposta({fchNFe}, retorno.chNFe);
  // The protocol, the cancellation and each event carry a key of their own, so each is checked.
  // All checks come before the first result member is assigned, so an exception here leaves the
  // earlier cStat, nProt and the rest untouched.
  ConferirChaveDaResposta({fchNFe}, retorno.protNFe.chDFe);
  ConferirChaveDaResposta({fchNFe}, retorno.retCancNFe.chNFe);
  if (retorno.procEventoNFe)
    for (int i = 0; i < retorno.procEventoNFe->Count(); ++i) {
      const TRetEventoNFe& evento = retorno.procEventoNFe->Items(i)->RetEventoNFe;
      ConferirChaveDaResposta({fchNFe}, evento.InfEvento.chNFe);
      for (int j = 0; j < evento.retEvento.Count(); ++j)
        ConferirChaveDaResposta({fchNFe}, evento.retEvento.Items(j)->chNFe);
    }

  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  Msg = xMotivo;
  bool cancelada = false;

  // A status above zero means the reply brought a cancellation record. Setting cancelada keeps the
  // authorization protocol further down from replacing the cancellation's number and date.
  if (retorno.retCancNFe.cStat > 0) {
    *retCancNFe = retorno.retCancNFe;
    cancelada = true;
    nProt = retorno.retCancNFe.nProt;
    dhRecbto = retorno.retCancNFe.dhRecbto;
    Msg = retorno.xMotivo;
  }

  // Copied field by field because the parsed protocol is of another type, with chDFe where this
  // one has chNFe. Versao is taken from the reply itself, not from the protocol.
  protNFe->PathNFe = retorno.protNFe.PathDFe;
  protNFe->PathRetConsReciNFe = retorno.protNFe.PathRetConsReciDFe;
  protNFe->PathRetConsSitNFe = retorno.protNFe.PathRetConsSitDFe;
  protNFe->tpAmb = retorno.protNFe.tpAmb;
  protNFe->verAplic = retorno.protNFe.verAplic;
  protNFe->chNFe = retorno.protNFe.chDFe;
  protNFe->dhRecbto = retorno.protNFe.dhRecbto;
  protNFe->nProt = retorno.protNFe.nProt;
  protNFe->digVal = retorno.protNFe.digVal;
  protNFe->cStat = retorno.protNFe.cStat;
  protNFe->xMotivo = retorno.protNFe.xMotivo;
  protNFe->cMsg = retorno.protNFe.cMsg;
  protNFe->xMsg = retorno.protNFe.xMsg;
  protNFe->Versao = retorno.versao;

  if (retorno.procEventoNFe && retorno.procEventoNFe->Count() > 0) {
    // The old list is emptied only when the reply has events. They are copied because the parsed
    // ones belong to retorno, which dies at the end of this method.
    procEventoNFe->Clear();
    for (int i = 0; i < retorno.procEventoNFe->Count(); ++i) {
      const TRetEventoNFe& o = retorno.procEventoNFe->Items(i)->RetEventoNFe;
      TRetEventoNFe& d = procEventoNFe->New()->RetEventoNFe;
      d.idLote = o.idLote;
      d.versao = o.versao;
      d.tpAmb = o.tpAmb;
      d.verAplic = o.verAplic;
      d.cStat = o.cStat;
      d.cOrgao = o.cOrgao;
      d.xMotivo = o.xMotivo;
      d.XML = o.XML;
      TInfEvento& ev = d.InfEvento;
      ev.Id = o.InfEvento.Id;
      ev.cOrgao = o.InfEvento.cOrgao;
      ev.tpAmb = o.InfEvento.tpAmb;
      ev.CNPJ = o.InfEvento.CNPJ;
      ev.chNFe = o.InfEvento.chNFe;
      ev.dhEvento = o.InfEvento.dhEvento;
      ev.tpEvento = o.InfEvento.tpEvento;
      ev.nSeqEvento = o.InfEvento.nSeqEvento;
      ev.versaoEvento = o.InfEvento.versaoEvento;
      CopiarDetEvento(o.InfEvento.detEvento, ev.detEvento);
      for (int j = 0; j < o.retEvento.Count(); ++j) {
        const TRetInfEvento& r = *o.retEvento.Items(j);
        CopiarRetInfEvento(r, *d.retEvento.New());
        // A cancellation event overrides the values taken from retCancNFe, and a later one in the
        // list overrides an earlier one. With retCancNFe giving protocol A and two such events B
        // and C, nProt ends as C.
        if (r.tpEvento == TVozuTipoEvento::teCancelamento || r.tpEvento == TVozuTipoEvento::teCancSubst) {
          cancelada = true;
          nProt = r.nProt;
          dhRecbto = r.dhRegEvento;
          Msg = r.xMotivo;
        }
      }
    }
  }

  // The authorization protocol settles the note only if no cancellation was found and it has a
  // number; otherwise nProt, dhRecbto and Msg stay as set above.
  if (!cancelada && !protNFe->nProt.empty()) {
    nProt = protNFe->nProt;
    dhRecbto = protNFe->dhRecbto;
    Msg = protNFe->xMotivo;
  }

  const bool resultado = TVozuNFe::StatusProcessado(cStat) || TVozuNFe::StatusCancelado(cStat);
  if (!resultado) return false;

  TConfiguracoesNFe& conf = ConfiguracoesNFe();
  // With no notes loaded there is nothing to refresh, so the events are the one thing that may be
  // saved.
  if (fNotasFiscais.Count() == 0) {
    if (ExtrairEventos && conf.Arquivos().SalvarEvento() && RetWS.find("<procEventoNFe") != std::string::npos) {
      const std::string eventos = TextoEventos(RetWS);
      SalvarEventos(eventos, VersaoDe(eventos));
    }
    return true;
  }

  for (int i = 0; i < fNotasFiscais.Count(); ++i) {
    NotaFiscal& nota = fNotasFiscais.Items(i);
    // The first note with the queried key is handled and the loop then stops. If none matches,
    // nothing is written and the result is still true.
    if (nota.NumID() != fchNFe) continue;

    // Updating normally needs a protocol in the reply. A cancelled status turns it off unless
    // AtualizarXMLCancelado is set, but a protocol that itself counts as processed turns it on
    // again. A cancelled note whose original authorization is in the reply therefore still gets
    // that authorization attached, through the second branch below.
    bool atualizar = !retorno.XMLprotNFe.empty();
    if (TVozuNFe::StatusCancelado(cStat) && !conf.Geral().AtualizarXMLCancelado()) atualizar = false;
    if (!atualizar && TVozuNFe::StatusProcessado(protNFe->cStat)) atualizar = true;

    const std::string digestNota = nota.NFe().Signature.DigestValue;
    // The digests are compared, ignoring case, only when both are present. A mismatch throws
    // before the note is touched, though the result members of this object are already filled.
    if (conf.Geral().ValidarDigest() && !protNFe->digVal.empty() && !digestNota.empty() &&
        vero::rtl::UpperCase(protNFe->digVal) != vero::rtl::UpperCase(digestNota))
      throw EVozuNFeException(CreateTexto, "DigestValue do documento " + fchNFe + " não confere.");

    TProcNFe& proc = nota.NFe().procNFe;
    // Set even when no update follows, so the note in memory shows the queried status.
    proc.cStat = cStat;
    // Here the note takes the cancellation's protocol number and date and the status of the query,
    // and its XML is generated anew. The other branch keeps the authorization data and joins the
    // existing XML text to the protocol.
    if (atualizar && TVozuNFe::StatusCancelado(cStat) && conf.Geral().AtualizarXMLCancelado()) {
      proc.tpAmb = tpAmb;
      proc.verAplic = verAplic;
      proc.chNFe = retorno.chNFe;
      proc.dhRecbto = dhRecbto;
      proc.nProt = nProt;
      proc.digVal = protNFe->digVal;
      proc.cStat = cStat;
      proc.xMotivo = xMotivo;
      proc.Versao = versao;
      nota.GerarXML();
    } else if (atualizar) {
      proc.tpAmb = protNFe->tpAmb;
      proc.verAplic = protNFe->verAplic;
      proc.chNFe = protNFe->chNFe;
      proc.dhRecbto = protNFe->dhRecbto;
      proc.nProt = protNFe->nProt;
      proc.digVal = protNFe->digVal;
      proc.cStat = protNFe->cStat;
      proc.xMotivo = protNFe->xMotivo;
      proc.cMsg = protNFe->cMsg;
      proc.xMsg = protNFe->xMsg;
      proc.Versao = versao;
      TProcNFe builder;
      // The note is about to be nested inside another element, and an XML declaration is allowed
      // only at the very start of a document.
      builder.XML_NFe = vero::foundation::RemoverDeclaracaoXML(nota.XMLOriginal());
      builder.XML_Prot = vero::rtl::StringReplace(retorno.XMLprotNFe, "'", "\"", vero::rtl::rfReplaceAll);
      builder.Versao = versao.empty() ? VersaoServico : versao;
      TGeradorOpcoes& opcoes = builder.Gerador().Opcoes();
      opcoes.FormatoAlerta = conf.Geral().FormatoAlerta();
      opcoes.RetirarAcentos = conf.Geral().RetirarAcentos();
      opcoes.RetirarEspacos = conf.Geral().RetirarEspacos();
      opcoes.IdentarXML = conf.Geral().IdentarXML();
      builder.GerarXML();
      // Has to happen before the bundle and the saving below, since both read XMLOriginal and
      // would otherwise use the text without the protocol.
      nota.SetXMLOriginal(builder.Gerador().ArquivoFormatoXML());
    }

    NFeDFe.clear();
    std::string eventos;
    if (RetWS.find("<procEventoNFe") != std::string::npos) {
      eventos = TextoEventos(RetWS);
      // The bundle unwraps nfeProc and puts its content under procNFe, followed by the events as
      // received. With no events NFeDFe stays empty and no bundle file is written.
      NFeDFe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe versao=\"" + versao + "\">" +
               Conteudo(nota.XMLOriginal(), "nfeProc") + "</procNFe>" + eventos + "</NFeDFe>";
    }

    if (conf.Arquivos().Salvar() && atualizar) {
      // The folder date is either the emission date or today, so the same note can land in
      // different folders depending on EmissaoPathNFe.
      const vero::rtl::TDateTime data = conf.Arquivos().EmissaoPathNFe() ? nota.NFe().ide.dEmi : vero::rtl::Now();
      const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(
          conf.Arquivos().GetPathNFe(data, nota.NFe().emit.CNPJCPF, nota.NFe().emit.IE, nota.NFe().ide.mod));
      if (!NFeDFe.empty()) NFe().GravarArquivo(fchNFe + "-NFeDFe.xml", NFeDFe, pasta);
      std::string regravado;
      if (!nota.NomeArq().empty() && vero::rtl::FileExists(nota.NomeArq())) {
        NFe().GravarArquivo(nota.NomeArq(), nota.XMLOriginal());
        regravado = nota.NomeArq();
      }
      // A note loaded from disk has been rewritten in place above. It is written again at its
      // computed path only if that differs; with no source file regravado is empty, so the
      // computed path is used.
      if (regravado != nota.CalcularNomeArquivoCompleto()) nota.GravarXML();
      if (ExtrairEventos) SalvarEventos(eventos, VersaoDe(eventos));
    }
    break;
  }
  return true;
}

void TNFeConsulta::SalvarEventos(std::string AEventos, const std::string& AVersao) {
  TConfiguracoesNFe& conf = ConfiguracoesNFe();
  // The text is a private copy that shrinks by one event per pass. The loop ends when it is empty
  // or when no complete event is left.
  while (!AEventos.empty()) {
    const size_t ini = AEventos.find("<procEventoNFe");
    const size_t fimTag = AEventos.find("</procEventoNFe>");
    if (ini == std::string::npos || fimTag == std::string::npos) break;
    // 16 is the length of "</procEventoNFe>", so the cut includes the closing tag.
    const size_t fim = fimTag + 16;
    const std::string evento = AEventos.substr(ini, fim - ini);
    AEventos.erase(0, fim);

    // The wrapper is rebuilt so that each file stands alone with its own version and namespace,
    // whatever attributes the received tag had.
    const std::string conteudo = "<procEventoNFe versao=\"" + AVersao + "\" xmlns=\"" + NFe().ObterNameSpaceURI() +
                                 "\">" + Conteudo(evento, "procEventoNFe") + "</procEventoNFe>";
    std::string id;
    if (const size_t p = conteudo.find("Id="); p != std::string::npos) {
      // Skipping 6 characters passes over Id=, the quote and the ID prefix. The 52 that follow are
      // the event type (6), the access key (44) and the sequence number (2), which makes the file
      // name unique per event.
      id = conteudo.substr(p + 6, 52);
    } else {
      // Events without an Id must not overwrite each other within one second.
      id = vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now()) + "-" + std::to_string(++fSemId);
    }

    bool ok = false;
    const TVozuTipoEvento tipo =
        vknConversaoNFe::StrToTpEventoNFe(ok, TextoEntre(evento, "<tpEvento>", "</tpEvento>"));
    const vero::rtl::TDateTime dhEvento =
        vero::foundation::TextoParaDataHoraDef(TextoEntre(evento, "<dhEvento>", "</dhEvento>"), 0, "YYYY-MM-DD");
    // An event issued by a person has a CPF instead of a CNPJ, and the folder is then chosen by
    // that.
    std::string autor = TextoEntre(evento, "<CNPJ>", "</CNPJ>");
    if (autor.empty()) autor = TextoEntre(evento, "<CPF>", "</CPF>");
    const std::string pasta =
        vero::rtl::IncludeTrailingPathDelimiter(conf.Arquivos().GetPathEvento(tipo, autor, "", dhEvento));
    // The setting is tested here because the call made after a note update does not test it
    // beforehand.
    if (conf.Arquivos().SalvarEvento() && !conteudo.empty())
      NFe().GravarArquivo(id + "-procEventoNFe.xml", conteudo, pasta);
  }
}

// Reports the members as they stand, so it describes a reply only after TratarResposta. The digest
// is read through protNFe, which Clear keeps non-null.
std::string TNFeConsulta::GerarMsgLog() {
  return "Versão Layout: " + versao + " \r\nIdentificador: " + fchNFe +
         " \r\nAmbiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) + " \r\nVersão Aplicativo: " + verAplic +
         " \r\nStatus Código: " + std::to_string(cStat) + " \r\nStatus Descrição: " + xMotivo +
         " \r\nUF: " + vero::foundation::CodigoUFparaUF(cUF) + " \r\nChave Acesso: " + fchNFe +
         " \r\nRecebimento: " + vero::foundation::FormatDateTimeBr(dhRecbto) + " \r\nProtocolo: " + nProt +
         " \r\nDigest Value: " + protNFe->digVal + " \r\n";
}

}  // namespace vero::documents::nfe
