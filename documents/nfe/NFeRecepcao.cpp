/*
 * Sends a batch of NF-e or NFC-e notes to the tax authority and brings the outcome back into the
 * notes. The outcome comes either in the sending's own answer or through later queries with the
 * receipt number it returned; the queries share one base class, with one variant that repeats
 * until processing ends and one that asks once. The services work on the caller's note list by
 * reference and write the protocols into it. Order matters: initialisation sets VersaoDF, the
 * address step derives Layout and VersaoServico from it, and the service names and the message
 * depend on those.
 */
#include "documents/nfe/NFeRecepcao.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/dfe/StatusDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"

namespace vero::documents::nfe {

namespace {

// Ends the lines of the log and of the list of unconfirmed notes.
constexpr const char* cQuebra = "\r\n";
// In bytes: 500 x 1024 = 512000.
constexpr size_t cTamanhoMaximo = 512000;

// An empty value still gives a line with its label, so the log keeps the same lines for every
// answer.
std::string Linha(const std::string& ARotulo, const std::string& AValor) {
  return ARotulo + AValor + " " + cQuebra;
}

// Zero stands for no date and is logged as blank, not as the calendar's starting day.
std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

std::string Ambiente(VozuDFeConversao::TVozuTipoAmbiente A) { return VozuDFeConversao::TipoAmbienteToStr(A); }

// The version of the first note's layout, else the configured one.
TvknVersaoDF VersaoDaPrimeira(TNotasFiscais& ANotas, TvknVersaoDF AConfigurada) {
  // An empty list is normal when only a receipt is queried. Only the first note is looked at, so a
  // batch is expected to hold notes of one version; a version number the converter doesn't
  // recognise also falls back to the configured one.
  if (ANotas.Count() == 0) return AConfigurada;
  bool ok = false;
  const TvknVersaoDF v = vknConversaoNFe::DblToVersaoDF(ok, ANotas.Items(0).NFe().infNFe.versao);
  return ok ? v : AConfigurada;
}

// Chooses the section of the service table. In the two SVC contingency modes the note goes to a
// shared authorizer instead of the state's own, so the state code is ignored. Otherwise code 35,
// for example, gives SP.
std::string UFDaSecao(TConfiguracoesNFe& AConf, int32_t AcUF) {
  switch (AConf.Geral().FormaEmissao()) {
    case VozuDFeConversao::TVozuTipoEmissao::teSVCAN:
      return "SVC-AN";
    case VozuDFeConversao::TVozuTipoEmissao::teSVCRS:
      return "SVC-RS";
    default:
      return vero::foundation::CodigoUFparaUF(AcUF);
  }
}

// The section (model, state) and address of a batch's service; shared by
// the sending and the receipt queries.
void DefinirURLLote(TVozuNFe& ANFe, TNotasFiscais& ANotas, TvknVersaoDF AVersaoDF, TLayOut AAutorizacao,
                    TLayOut AAntigo, TLayOut& ALayout, int32_t& AcUF, VozuDFeConversao::TVozuTipoAmbiente& AtpAmb,
                    std::string& AVersaoServico, std::string& AURL, std::string& AServico,
                    std::string& ASoapAction) {
  TConfiguracoesNFe& conf = ANFe.Configuracoes();
  TvknModeloDF modelo = conf.Geral().ModeloDF();
  // Without notes the configuration supplies the state, and the model keeps its configured value.
  if (ANotas.Count() == 0) {
    AcUF = conf.WebServices().UFCodigo();
  } else {
    const TNFe& primeira = ANotas.Items(0).NFe();
    // The note's own model wins over the configured one: 65 is NFC-e and any other value is
    // treated as NF-e.
    modelo = primeira.ide.mod == 65 ? TvknModeloDF::moNFCe : TvknModeloDF::moNFe;
    AcUF = primeira.ide.cUF;
    // Checked before any address is chosen. Otherwise a note issued for testing could go to the
    // production service, or the reverse.
    if (primeira.ide.tpAmb != conf.WebServices().Ambiente())
      throw EVozuNFeException(
          "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  double versao = vknConversaoNFe::VersaoDFToDbl(AVersaoDF);
  AtpAmb = conf.WebServices().Ambiente();
  // The version and address from an earlier call are dropped before the section is read, so a
  // service missing from it cannot leave the old address in use.
  AVersaoServico.clear();
  AURL.clear();
  // The layout is a result of this step: the authorization service or the older one, as version,
  // model and state require. Callers later branch on it to name the service.
  ALayout = TVozuNFe::UsaServicoAutorizacao(AVersaoDF, modelo, AcUF) ? AAutorizacao : AAntigo;
  ANFe.LerSecaoServicos(vknConversaoNFe::ModeloDFToPrefixo(modelo), UFDaSecao(conf, AcUF),
                        AtpAmb == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao,
                        vknConversaoNFe::LayOutToServico(ALayout), versao, AURL, AServico, ASoapAction);
  // Two decimals with a point are required, because this text becomes the versao attribute of the
  // message: 4 is written as 4.00.
  AVersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

// The dhRecbto child of the answer's root.
vero::rtl::TDateTime DhRecbtoDaRaiz(const std::string& AResposta) {
  // The date is only extra information, so an answer that can't be parsed gives 0 and does not
  // stop the handling of the batch.
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(AResposta);
    return LerDataHoraFilho(documento.Root(), "dhRecbto");
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// Finds the note by access key. The key passes through ExtrairChaveAcesso first, so it is compared
// in the same form as NumID. The pointer refers to an item of the list, which keeps ownership; it
// is null when no note matches, and callers must test it.
NotaFiscal* NotaDaChave(TNotasFiscais& ANotas, const std::string& AChave) {
  const std::string chave = documents::ExtrairChaveAcesso(AChave);
  for (int i = 0; i < ANotas.Count(); ++i)
    if (ANotas.Items(i).NumID() == chave) return &ANotas.Items(i);
  return nullptr;
}

void AnexarProtocoloNFe(TVozuNFe& ANFe, NotaFiscal& ANota, const TProtDFeCollectionItem& AProt,
                        const std::string& AVersao) {
  TNFe& nfe = ANota.NFe();
  // The digest in the protocol shows which content was authorized, so a difference means the
  // protocol is for another version of the note. The test comes before any assignment, so on
  // failure procNFe is unchanged. It is skipped when switched off or when the protocol has no
  // digest, as a rejection may not.
  if (ANFe.Configuracoes().Geral().ValidarDigest() && !AProt.digVal.empty() &&
      vero::rtl::UpperCase(AProt.digVal) != vero::rtl::UpperCase(nfe.Signature.DigestValue))
    throw EVozuNFeException(CreateTexto, "DigestValue do documento " + ANota.NumID() + " não confere.");
  TProcNFe& p = nfe.procNFe;
  p.tpAmb = AProt.tpAmb;
  p.verAplic = AProt.verAplic;
  p.chNFe = AProt.chDFe;
  p.dhRecbto = AProt.dhRecbto;
  p.nProt = AProt.nProt;
  p.digVal = AProt.digVal;
  p.cStat = AProt.cStat;
  p.xMotivo = AProt.xMotivo;
  p.cMsg = AProt.cMsg;
  p.xMsg = AProt.xMsg;
  p.XML_Prot = AProt.XMLprotDFe;
  // The status fields above are stored for rejected notes too, so their reason can be shown. The
  // protocol XML is joined to the note only when the status counts as processed.
  if (TVozuNFe::StatusProcessado(AProt.cStat)) ANota.AnexarProtocolo(AProt.XMLprotDFe, AVersao);
}

// ---- TNFeRecepcao ----

TNFeRecepcao::TNFeRecepcao(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner), fNotasFiscais(ANotasFiscais) {
  // Creates the two answer objects that the response and log methods dereference without a null
  // test.
  Clear();
}

std::string TNFeRecepcao::Lote() const { return vero::rtl::Trim(fLote); }
std::string TNFeRecepcao::Recibo() const { return vero::rtl::Trim(fRecibo); }

// Prepares for another sending. The batch number, Sincrono and Zipado are not reset here, as they
// are inputs of the sending and not results.
void TNFeRecepcao::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snEnvio;
  Layout = TLayOut::LayNfeRecepcao;
  ArqEnv = "env-lot";
  ArqResp = "rec";
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  fRecibo.clear();
  Protocolo.clear();
  cStat = 0;
  TMed = 0;
  dhRecbto = 0;
  // The defaults come from the configuration when there is one; the address step later replaces
  // them with the batch's values.
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  }
  // New objects instead of cleared ones, so nothing of an earlier answer can be read as part of
  // the next.
  fRetornoSincrono = std::make_unique<TRetConsSitNFe>(VersaoServico);
  fRetornoAssincrono = std::make_unique<TretEnvDFe>();
}

// Checks the batch size and fixes the version before the base class prepares the call. The limits
// follow the configured model: one NFC-e, always sent synchronously, or up to 50 NF-e, so 50 pass
// and 51 fail.
void TNFeRecepcao::InicializarServico() {
  TConfiguracoesNFe& conf = ConfiguracoesNFe();
  const int n = fNotasFiscais.Count();
  if (conf.Geral().ModeloDF() == TvknModeloDF::moNFCe) {
    Sincrono = true;
    if (n > 1)
      GerarErro("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: " +
                std::to_string(n));
  } else if (n > 50) {
    GerarErro("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: " +
              std::to_string(n));
  }
  // Must precede the base initialisation, since the address and service names are derived from
  // VersaoDF.
  VersaoDF = VersaoDaPrimeira(fNotasFiscais, conf.Geral().VersaoDF());
  // Kept because the base call may change the header; it is put back below 4.00 and left empty
  // from 4.00 on.
  const std::string cabecalho = HeaderElement;
  TNFeWebService::InicializarServico();
  // The batch's own version decides, not the configured one.
  HeaderElement = VersaoDF < TvknVersaoDF::ve400 ? cabecalho : std::string();
}

// Layout, state, environment and service version are all outputs here. DefinirServicoEAction and
// DefinirDadosMsg use them, so this must run first.
void TNFeRecepcao::DefinirURL() {
  DefinirURLLote(NFe(), fNotasFiscais, VersaoDF, TLayOut::LayNfeAutorizacao, TLayOut::LayNfeRecepcao, Layout, cUF,
                 tpAmb, VersaoServico, URL, Servico, SoapAction);
}

// Names the service by layout and version. The older services have fixed names, which replace
// whatever the service table gave.
void TNFeRecepcao::DefinirServicoEAction() {
  const std::string prefixo = ObterUrlWsdl();
  if (Layout != TLayOut::LayNfeAutorizacao) {
    Servico = prefixo + "NfeRecepcao2";
    SoapAction = Servico;
  } else if (VersaoDF < TvknVersaoDF::ve400) {
    Servico = prefixo + "NfeAutorizacao";
    SoapAction = Servico;
  } else {
    // From 4.00 on, names found in the service table are kept and these are only defaults. The
    // action is built on Servico, so Servico must be settled first.
    if (Servico.empty()) Servico = prefixo + "NFeAutorizacao4";
    if (SoapAction.empty()) SoapAction = Servico + "/nfeAutorizacaoLote";
  }
  if (Zipado) {
    // The compressed variant is another operation of the same service. With the default names,
    // 4.00 gives an action ending in nfeAutorizacaoLoteZIP and 3.10 one ending in
    // NfeAutorizacaoLoteZip. The body element changes with it and must agree with the compression
    // done in DefinirDadosMsg.
    SoapAction += VersaoDF >= TvknVersaoDF::ve400 ? "ZIP" : "LoteZip";
    BodyElement = "nfeDadosMsgZip";
  } else {
    BodyElement = "nfeDadosMsg";
  }
}

void TNFeRecepcao::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  // Without an integrator there is nothing to set, and without notes there is no first note to
  // describe.
  if (integrador == nullptr || fNotasFiscais.Count() == 0) return;
  const TNFe& nota = fNotasFiscais.Items(0).NFe();
  auto& p = integrador->Parametros();
  p.SetValues("versaoDados", vero::foundation::FloatToString(nota.infNFe.versao, '.', "0.00"));
  p.SetValues("NumeroNFCe", fNotasFiscais.Items(0).NumID());
  // In this pattern mm is the month and nn the minutes.
  p.SetValues("DataHoraNFCeGerado", vero::rtl::FormatDateTime("yyyymmddhhnnss", nota.ide.dEmi));
  p.SetValues("ValorNFCe", vero::foundation::FloatToString(nota.total.ICMSTot.vNF.ToDouble(), '.', "0.00"));
  integrador->SetNomeMetodo("NfeAutorizacaoLote12", Homologacao());
}

// Builds the batch message from the signed notes. VersaoServico must already be set, as it goes
// into the root's attribute.
void TNFeRecepcao::DefinirDadosMsg() {
  std::string indSinc;
  // The synchronous indicator is written only where the layout has it; older batches go without
  // the element rather than with 0.
  if (Layout == TLayOut::LayNfeAutorizacao || ConfiguracoesNFe().Geral().ModeloDF() == TvknModeloDF::moNFCe ||
      VersaoDF >= TvknVersaoDF::ve310)
    indSinc = std::string("<indSinc>") + (Sincrono ? "1" : "0") + "</indSinc>";
  std::string notas;
  // Takes the NFe element alone out of each signed text. A stored note may have an XML declaration
  // or an outer element around it, which would make the batch invalid. The signed content is
  // copied as it stands, because regenerating it could break the signature.
  for (int i = 0; i < fNotasFiscais.Count(); ++i)
    notas += "<NFe" + TextoEntre(fNotasFiscais.Items(i).XMLAssinado(), "<NFe", "</NFe>") + "</NFe>";
  DadosMsg = "<enviNFe xmlns=\"" + NFe().ObterNameSpaceURI() + "\" versao=\"" + VersaoServico + "\"><idLote>" +
             Lote() + "</idLote>" + indSinc + notas + "</enviNFe>";
  // The XML declaration goes in before compression. The gzip result is binary, so Base64 is needed
  // to carry it as text inside the SOAP body.
  if (Zipado)
    DadosMsg = vero::foundation::EncodeBase64(vero::foundation::GZipCompress(
        std::string(vero::foundation::CUTF8DeclaracaoXML) + DadosMsg));
  // Measured after any compression, so the limit applies to what is really sent. Exactly 512000
  // bytes pass; 614400 bytes fail and are reported as 600 Kbytes.
  if (DadosMsg.size() > cTamanhoMaximo)
    GerarErro("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: " + std::to_string(DadosMsg.size() / 1024) +
              " Kbytes");
  // Drops the receipt of an earlier sending, which would otherwise be used to name this one's
  // files.
  fRecibo.clear();
}

// Asking for a synchronous answer is not enough: the model or version must support it. Response
// handling, log and file names all use this test, so they agree on which of the two answer objects
// was filled.
bool TNFeRecepcao::RespostaSincrona() {
  return Sincrono && (ConfiguracoesNFe().Geral().ModeloDF() == TvknModeloDF::moNFCe ||
                      VersaoDF >= TvknVersaoDF::ve310);
}

// True means different things in the two modes: the batch was accepted for processing, or the note
// was processed.
bool TNFeRecepcao::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();

  if (!RespostaSincrona()) {
    TretEnvDFe& r = *fRetornoAssincrono;
    r.XmlRetorno = RetWS;
    r.LerXml();
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    // Servers put dhRecbto beside infRec, not in it.
    dhRecbto = r.infRec.dhRecbto != 0 ? r.infRec.dhRecbto : DhRecbtoDaRaiz(RetWS);
    TMed = r.infRec.tMed;
    Msg = xMotivo;
    // The number with which the result is fetched later; the notes have no protocol yet.
    fRecibo = r.infRec.nRec;
    // Status 103 says that the batch was received, not that its notes were authorized.
    return cStat == 103;
  }

  std::string texto = RetWS;
  // The result may come under either of two root names. Renaming it to retConsSitNFe lets the
  // reader of the status query handle both. This works on a copy, so RetWS keeps the answer as
  // received.
  const bool temEnvi = vero::rtl::LowerCase(texto).find("retenvinfe") != std::string::npos;
  texto = vero::rtl::StringReplace(texto, temEnvi ? "retEnviNFe" : "retConsReciNFe", "retConsSitNFe",
                                   vero::rtl::rfReplaceAll | vero::rtl::rfIgnoreCase);
  TRetConsSitNFe& r = *fRetornoSincrono;
  r.XmlRetorno = texto;
  r.LerXml();
  // The protocol must be of a note of this batch.
  if (fNotasFiscais.Count() > 0) {
    std::vector<std::string> chaves;
    for (int i = 0; i < fNotasFiscais.Count(); ++i) chaves.push_back(fNotasFiscais.Items(i).NumID());
    ConferirChaveDaResposta(chaves, r.protNFe.chDFe);
  }
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  dhRecbto = r.dhRecbto;
  cUF = r.cUF;
  fRecibo = r.nRec;
  // The note's own status and reason take precedence over the batch's. With batch 104 and note
  // 100, cStat becomes 100; if the batch is refused without a protocol, the note's status is 0 and
  // the batch's code is shown.
  cStat = r.protNFe.cStat > 0 ? r.protNFe.cStat : r.cStat;
  xMotivo = !r.protNFe.xMotivo.empty() ? r.protNFe.xMotivo : r.xMotivo;
  Msg = xMotivo;
  // Tests r.cStat and not the member, which may by now hold the note's status. Both conditions are
  // needed: 104 only says that the batch was processed, and its note may still be rejected.
  const bool ok = r.cStat == 104 && TVozuNFe::StatusProcessado(r.protNFe.cStat);
  if (!ok) return false;

  Protocolo = r.protNFe.nProt;
  if (NotaFiscal* nota = NotaDaChave(fNotasFiscais, r.protNFe.chDFe)) {
    // The synchronous answer is repacked as a protocol item so that both modes attach protocols
    // through AnexarProtocoloNFe. The environment and application version are taken from the
    // answer itself, the other fields from its protocol.
    TProtDFeCollectionItem prot;
    prot.tpAmb = r.tpAmb;
    prot.verAplic = r.verAplic;
    prot.chDFe = r.protNFe.chDFe;
    prot.dhRecbto = r.protNFe.dhRecbto;
    prot.nProt = r.protNFe.nProt;
    prot.digVal = r.protNFe.digVal;
    prot.cStat = r.protNFe.cStat;
    prot.xMotivo = r.protNFe.xMotivo;
    prot.cMsg = r.protNFe.cMsg;
    prot.xMsg = r.protNFe.xMsg;
    prot.XMLprotDFe = r.XMLprotNFe;
    AnexarProtocoloNFe(NFe(), *nota, prot, VersaoServico);
  }
  return true;
}

// Reads the answer object of the mode in use. The asynchronous branch takes the member dhRecbto,
// which already includes the date found outside infRec.
std::string TNFeRecepcao::GerarMsgLog() {
  if (RespostaSincrona()) {
    const TRetConsSitNFe& r = *fRetornoSincrono;
    return Linha("Versão Layout: ", r.versao) + Linha("Ambiente: ", Ambiente(r.tpAmb)) +
           Linha("Versão Aplicativo: ", r.verAplic) + Linha("Status Código: ", std::to_string(r.protNFe.cStat)) +
           Linha("Status Descrição: ", r.protNFe.xMotivo) +
           Linha("UF: ", vero::foundation::CodigoUFparaUF(r.cUF)) +
           Linha("dhRecbto: ", DataHoraLog(r.dhRecbto)) + Linha("chNFe: ", r.chNFe);
  }
  const TretEnvDFe& r = *fRetornoAssincrono;
  return Linha("Versão Layout: ", r.versao) + Linha("Ambiente: ", Ambiente(r.tpAmb)) +
         Linha("Versão Aplicativo: ", r.verAplic) + Linha("Status Código: ", std::to_string(r.cStat)) +
         Linha("Status Descrição: ", r.xMotivo) + Linha("UF: ", vero::foundation::CodigoUFparaUF(r.cUF)) +
         Linha("Recibo: ", r.infRec.nRec) + Linha("Recebimento: ", DataHoraLog(dhRecbto)) +
         Linha("Tempo Médio: ", std::to_string(r.infRec.tMed));
}

// Also changes ArqResp, so it does more than return a name. A synchronous answer is saved as
// pro-rec under its receipt or, without one, as pro-lot under the batch number; an asynchronous
// one keeps rec, set by Clear.
std::string TNFeRecepcao::GerarPrefixoArquivo() {
  if (!RespostaSincrona()) return Lote();
  if (!Recibo().empty()) {
    ArqResp = "pro-rec";
    return Recibo();
  }
  ArqResp = "pro-lot";
  return Lote();
}

// ---- TNFeConsultaRecibo ----

TNFeConsultaRecibo::TNFeConsultaRecibo(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner), fNotasFiscais(ANotasFiscais) {}

std::string TNFeConsultaRecibo::Recibo() const { return vero::rtl::Trim(fRecibo); }

// Common part of the derived classes' Clear. The receipt is kept because it is the input of the
// query. The answer object is not created here: each derived Clear must do that before LerResposta
// runs.
void TNFeConsultaRecibo::LimparResposta() {
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  xMsg.clear();
  cStat = 0;
  cMsg = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  }
}

// Same order as in the sending, version first and header last, but with no limit on the number of
// notes.
void TNFeConsultaRecibo::InicializarServico() {
  VersaoDF = VersaoDaPrimeira(fNotasFiscais, ConfiguracoesNFe().Geral().VersaoDF());
  const std::string cabecalho = HeaderElement;
  TNFeWebService::InicializarServico();
  HeaderElement = VersaoDF < TvknVersaoDF::ve400 ? cabecalho : std::string();
}

// Passes the two query layouts, so the receipt is looked up at the service that matches the one
// chosen for the sending.
void TNFeConsultaRecibo::DefinirURL() {
  DefinirURLLote(NFe(), fNotasFiscais, VersaoDF, TLayOut::LayNfeRetAutorizacao, TLayOut::LayNfeRetRecepcao, Layout,
                 cUF, tpAmb, VersaoServico, URL, Servico, SoapAction);
}

void TNFeConsultaRecibo::DefinirServicoEAction() {
  const std::string prefixo = ObterUrlWsdl();
  // Only the 4.00 service keeps names from the service table; the two older ones below set theirs
  // outright.
  if (Layout == TLayOut::LayNfeRetAutorizacao && VersaoDF >= TvknVersaoDF::ve400) {
    if (Servico.empty()) Servico = prefixo + "NFeRetAutorizacao4";
    if (SoapAction.empty()) SoapAction = Servico + "/nfeRetAutorizacaoLote";
  } else if (Layout == TLayOut::LayNfeRetAutorizacao) {
    Servico = prefixo + "NfeRetAutorizacao";
    SoapAction = Servico;
  } else {
    Servico = prefixo + "NfeRetRecepcao2";
    SoapAction = Servico;
  }
}

void TNFeConsultaRecibo::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  // An empty note list is no obstacle here, unlike in the sending: the version comes from the
  // configuration and no note data is passed.
  if (integrador == nullptr) return;
  integrador->Parametros().SetValues("versaoDados",
                                     vknConversaoNFe::VersaoDFToStr(ConfiguracoesNFe().Geral().VersaoDF()));
  integrador->SetNomeMetodo("NfeRetAutorizacaoLote12", Homologacao());
}

void TNFeConsultaRecibo::DefinirDadosMsg() {
  // The query holds just the environment and the receipt; both it and the address depend on the
  // values set by DefinirURL.
  TConsReciDFe consulta(VersaoServico, "xmlns=\"" + NFe().ObterNameSpaceURI() + "\"", "NFe");
  consulta.tpAmb = tpAmb;
  consulta.nRec = Recibo();
  TGeradorOpcoes& opcoes = consulta.Gerador().Opcoes();
  ConfigurarRespostas(opcoes);
  consulta.GerarXML();
  DadosMsg = consulta.Gerador().ArquivoFormatoXML();
}

// Reads the answer for both query classes and copies its batch-level fields. The protocols stay in
// fRetorno, and it is up to the derived class to use them.
void TNFeConsultaRecibo::LerResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  TRetConsReciDFe& r = *fRetorno;
  r.Leitor.SetArquivo(vero::foundation::ConverteXMLtoNativeString(vero::foundation::ParseText(RetWS)));
  r.LerXml();
  // Comes before the fields are copied, so the answer is matched to the receipt asked for before
  // its status is taken over.
  ConferirReciboDaResposta(Recibo(), r.nRec);
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  cUF = r.cUF;
  xMotivo = r.xMotivo;
  cMsg = r.cMsg;
  xMsg = r.xMsg;
  Msg = xMotivo;
}

// ---- TNFeRetRecepcao ----

TNFeRetRecepcao::TNFeRetRecepcao(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeConsultaRecibo(AOwner, ANotasFiscais) {
  Clear();
}

// Besides its own fields, this clears protocol data in the notes that the last answer named; notes
// it did not name are left alone. On the call from the constructor there is no last answer and the
// loop is skipped.
void TNFeRetRecepcao::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snRetorno;
  Layout = TLayOut::LayNfeRetRecepcao;
  ArqEnv = "ped-rec";
  ArqResp = "pro-rec";
  LimparResposta();
  Protocolo.clear();
  ChaveNFe.clear();
  // A repeated query starts from notes without the last answer's protocol.
  if (fRetorno)
    for (int i = 0; i < fRetorno->ProtDFe.Count(); ++i)
      if (NotaFiscal* nota = NotaDaChave(fNotasFiscais, fRetorno->ProtDFe.Items(i).chDFe)) {
        TProcNFe& p = nota->NFe().procNFe;
        p.verAplic.clear();
        p.chNFe.clear();
        p.dhRecbto = 0;
        p.nProt.clear();
        p.digVal.clear();
        p.cStat = 0;
        p.xMotivo.clear();
        p.cMsg = 0;
        p.xMsg.clear();
      }
  // Only now may the old answer go, since the loop above needs its list of protocols.
  fRetorno = std::make_unique<TRetConsReciDFe>("NFe");
}

// The status belongs to the retry loop.
void TNFeRetRecepcao::FinalizarServico() {
  // Each attempt ends with the base finalisation, so the status is saved around it. ComStatus in
  // Executar sets the final one when the loop is over.
  const TStatusNFe status = NFe().Status();
  TNFeWebService::FinalizarServico();
  NFe().SetStatus(status);
}

bool TNFeRetRecepcao::TratarResposta() {
  LerResposta();
  // Here true means ask again: 105 says that the batch is still being processed. Any other status
  // ends the loop in Executar.
  return cStat == 105;
}

// Waits, queries until the batch leaves processing or the attempts run out, then passes a finished
// batch to TratarRespostaFinal. It blocks the calling thread throughout.
bool TNFeRetRecepcao::Executar() {
  bool resultado = false;
  ComStatus(NFe(), TStatusNFe::snRetorno, TStatusNFe::snOcioso, [&] {
    const TWebServicesConf& ws = ConfiguracoesNFe().WebServices();
    std::this_thread::sleep_for(std::chrono::milliseconds(ws.AguardarConsultaRet()));
    // At least one second between queries: a configured 300 ms becomes 1000, while 2500 stays.
    const auto intervalo = std::chrono::milliseconds(std::max<uint32_t>(ws.IntervaloTentativas(), 1000));
    int tentativas = 0;
    // The query runs before the count is tested, so the limit counts repetitions. With 5 there are
    // up to 6 queries and 5 waits; with 0 there is one query.
    while (TNFeWebService::Executar() && tentativas < ws.Tentativas()) {
      std::this_thread::sleep_for(intervalo);
      ++tentativas;
    }
  });
  // Only 104 brings results for the notes. A batch still at 105 after the last attempt returns
  // false and its notes get no protocol.
  if (cStat == 104) resultado = TratarRespostaFinal();
  return resultado;
}

// Attaches each protocol to its note and summarises the batch. A digest mismatch throws in the
// middle of this, leaving the earlier notes with their protocols and the later ones without.
bool TNFeRetRecepcao::TratarRespostaFinal() {
  TProtDFeCollection& protocolos = fRetorno->ProtDFe;
  if (protocolos.Count() > 0) {
    Msg = protocolos.Items(0).xMotivo;
    xMotivo = Msg;
  }
  for (int i = 0; i < protocolos.Count(); ++i)
    if (NotaFiscal* nota = NotaDaChave(fNotasFiscais, protocolos.Items(i).chDFe))
      AnexarProtocoloNFe(NFe(), *nota, protocolos.Items(i), VersaoServico);

  // Notes without a protocol in the answer are counted too, as the loop goes over the list and not
  // over the protocols.
  bool algumaConfirmada = false, todasConfirmadas = true;
  std::string naoConfirmadas = std::string("Nota(s) não confirmadas:") + cQuebra;
  for (int i = 0; i < fNotasFiscais.Count(); ++i) {
    NotaFiscal& nota = fNotasFiscais.Items(i);
    if (nota.Confirmada()) {
      algumaConfirmada = true;
      continue;
    }
    todasConfirmadas = false;
    // A line reads number, status and reason, such as 17->204- followed by the reason.
    naoConfirmadas += std::to_string(nota.NFe().ide.nNF) + "->" + std::to_string(nota.cStat()) + "-" + nota.Msg() +
                      cQuebra;
  }
  if (!todasConfirmadas) Msg = naoConfirmadas;
  // Replaces the batch status 104 with the first note's, for example 100, so after a finished
  // query cStat describes a note. These members suit a batch of one; for more, read each note.
  if (protocolos.Count() > 0) {
    ChaveNFe = protocolos.Items(0).chDFe;
    Protocolo = protocolos.Items(0).nProt;
    cStat = protocolos.Items(0).cStat;
  }
  // One confirmed note is enough for true. With two of three confirmed the result is true and Msg
  // names the third, so callers must not take true to mean that all passed.
  return algumaConfirmada;
}

// Uses fRetorno, so the log shows the batch's own status even after the member cStat has taken the
// first note's.
std::string TNFeRetRecepcao::GerarMsgLog() {
  const TRetConsReciDFe& r = *fRetorno;
  return Linha("Versão Layout: ", r.versao) + Linha("Ambiente: ", Ambiente(r.tpAmb)) +
         Linha("Versão Aplicativo: ", r.verAplic) + Linha("Recibo: ", r.nRec) +
         Linha("Status Código: ", std::to_string(r.cStat)) + Linha("Status Descrição: ", r.xMotivo) +
         Linha("UF: ", vero::foundation::CodigoUFparaUF(r.cUF)) + Linha("cMsg: ", std::to_string(r.cMsg)) +
         Linha("xMsg: ", r.xMsg);
}

// All attempts of one query share this prefix, since the receipt doesn't change between them.
std::string TNFeRetRecepcao::GerarPrefixoArquivo() { return Recibo(); }

// ---- TNFeRecibo ----

TNFeRecibo::TNFeRecibo(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais) : TNFeConsultaRecibo(AOwner, ANotasFiscais) {
  Clear();
}

// Unlike the repeating query, this leaves the protocol data of the notes alone, because this class
// never writes it.
void TNFeRecibo::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snRecibo;
  Layout = TLayOut::LayNfeRetRecepcao;
  ArqEnv = "ped-rec";
  ArqResp = "pro-rec";
  LimparResposta();
  fRetorno = std::make_unique<TRetConsReciDFe>("NFe");
}

// One query, with true only when the batch is finished; 105 gives false here, the reverse of
// TNFeRetRecepcao. The protocols are not attached to the notes and remain in fRetorno for the
// caller.
bool TNFeRecibo::TratarResposta() {
  LerResposta();
  return cStat == 104;
}

std::string TNFeRecibo::GerarMsgLog() {
  const TRetConsReciDFe& r = *fRetorno;
  return Linha("Versão Layout: ", r.versao) + Linha("Ambiente: ", Ambiente(r.tpAmb)) +
         Linha("Versão Aplicativo: ", r.verAplic) + Linha("Recibo: ", r.nRec) +
         Linha("Status Código: ", std::to_string(r.cStat)) + Linha("Status Descrição: ", r.xMotivo) +
         Linha("UF: ", vero::foundation::CodigoUFparaUF(r.cUF));
}

}  // namespace vero::documents::nfe
