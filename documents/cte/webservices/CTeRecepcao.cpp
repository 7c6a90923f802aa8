/*
 * Sends signed CT-e documents and collects their authorisation. TCTeRecepcao sends either one
 * document, whose protocol comes in the same answer, or a lot, whose answer is just a receipt.
 * TCTeRetRecepcao asks about that receipt until the lot is no longer in process or the attempts
 * run out, then merges the protocols into the documents; TCTeRecibo asks once and leaves the
 * documents as they are. Both share their address, reading and request code. An authorised
 * document has its signed XML joined with the protocol and is passed on to be stored.
 */
#include <chrono>
#include <thread>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/dfe/StatusDFe.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/webservices/CTeWebServicesComum.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

using internos::cQuebra;
using internos::DataHoraLog;
using vkteConversaoCTe::TModeloCTe;

namespace {

// The documents' version and model decide what the services send.
TVersaoCTe VersaoDosDocumentos(TViriZIr& ACTe, TConhecimentos* ALista) {
  // An empty list falls back to the configured version. Otherwise the first document speaks for
  // the whole list, so documents of different versions should not be sent together.
  if (ALista == nullptr || ALista->Count() == 0) return ACTe.Configuracoes().Geral().VersaoDF();
  bool ok = false;
  return vkteConversaoCTe::DblToVersaoCTe(ok, ALista->Items(0).CTe().infCte.versao);
}

}  // namespace

// ---- TCTeRecepcao ----

TCTeRecepcao::TCTeRecepcao(TViriZIr* AOwner, TConhecimentos* AConhecimentos)
    : TCTeWebService(AOwner), Conhecimentos(AConhecimentos) {
  Clear();
}

std::string TCTeRecepcao::Lote() const { return vero::rtl::Trim(fLote); }
std::string TCTeRecepcao::Recibo() const { return vero::rtl::Trim(fRecibo); }

void TCTeRecepcao::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeRecepcao;
  Layout = TLayOutCTe::LayCTeRecepcao;
  ArqEnv = "env-lot";
  ArqResp = "rec";
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  fRecibo.clear();
  Protocolo.clear();
  cStat = 0;
  tMed = 0;
  dhRecbto = 0;
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  CTeRetorno = std::make_unique<TretEnvDFe>();
  CTeRetornoSincrono = std::make_unique<TRetConsSitCTe>();
}

// Sincrono and VersaoDF are settled before the base class runs, because the address, service name
// and message all depend on them. Version 4.00 forces the synchronous mode, and nothing here turns
// it off again.
void TCTeRecepcao::InicializarServico() {
  if (Versao400()) Sincrono = true;
  VersaoDF = VersaoDosDocumentos(CTe(), Conhecimentos);
  TCTeWebService::InicializarServico();
}

// The configured model chooses the layout and header, while the model, state and environment of
// the first document steer the address lookup. Here v3 means anything other than 4.00. For the
// plain CT-e, only the lot service below 4.00 has a header.
void TCTeRecepcao::DefinirURL() {
  const TModeloCTe modeloConf = ConfiguracoesCTe().Geral().ModeloDF();
  const bool v3 = VersaoDF != TVersaoCTe::ve400;
  switch (modeloConf) {
    case TModeloCTe::moCTe:
      Layout = Sincrono ? TLayOutCTe::LayCTeRecepcaoSinc : TLayOutCTe::LayCTeRecepcao;
      HeaderElement = !Sincrono && v3 ? "cteCabecMsg" : "";
      break;
    case TModeloCTe::moCTeOS:
      Layout = TLayOutCTe::LayCTeRecepcaoOS;
      HeaderElement = v3 ? "cteCabecMsg" : "";
      break;
    case TModeloCTe::moCTeSimp:
      Layout = TLayOutCTe::LayCTeRecepcaoSimp;
      HeaderElement.clear();
      break;
    case TModeloCTe::moGTVe:
      Layout = TLayOutCTe::LayCTeRecepcaoGTVe;
      HeaderElement.clear();
      break;
  }
  TModeloCTe modelo = modeloConf;
  int32_t uf = ConfiguracoesCTe().WebServices().UFCodigo();
  if (Conhecimentos != nullptr && Conhecimentos->Count() > 0) {
    const TCTe& doc = Conhecimentos->Items(0).CTe();
    bool ok = false;
    modelo = vkteConversaoCTe::StrToModeloCTe(ok, std::to_string(doc.ide.mod));
    // The model number in the document does not tell a simplified CT-e apart, so its type
    // overrides the model just read.
    if (doc.ide.tpCTe == vkteConversaoCTe::TvkteTipoCTe::tcCTeSimp ||
        doc.ide.tpCTe == vkteConversaoCTe::TvkteTipoCTe::tcSubstCTeSimpl)
      modelo = TModeloCTe::moCTeSimp;
    uf = doc.ide.cUF;
    // Refuses to go on when the XML was generated for another environment, since it would
    // otherwise be sent to the wrong service.
    if (ConfiguracoesCTe().WebServices().Ambiente() != doc.ide.tpAmb)
      throw EViriZIrException(
          "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  LerParametros(vkteConversaoCTe::ModeloCTeToNome(modelo), NomeUF(uf), tpAmb,
                vkteConversaoCTe::LayOutCTeToServico(Layout), vkteConversaoCTe::VersaoCTeToDbl(VersaoDF));
}

void TCTeRecepcao::DefinirServicoEAction() {
  const bool v4 = VersaoDF == TVersaoCTe::ve400;
  std::string servico, acao;
  // The lot service has no 4.00 name because InicializarServico turns on the synchronous mode for
  // that version. The simplified CT-e has a 4.00 name only.
  switch (ConfiguracoesCTe().Geral().ModeloDF()) {
    case TModeloCTe::moCTe:
      if (!Sincrono) {
        servico = "CteRecepcao";
        acao = "/cteRecepcaoLote";
      } else {
        servico = v4 ? "CTeRecepcaoSincV4" : "CteRecepcaoSinc";
        acao = v4 ? "/cteRecepcao" : "/cteRecepcaoSinc";
      }
      break;
    case TModeloCTe::moCTeOS:
      servico = v4 ? "CTeRecepcaoOSV4" : "CteRecepcaoOS";
      acao = v4 ? "/cteRecepcaoOS" : "/cteOSRecepcao";
      break;
    case TModeloCTe::moCTeSimp:
      servico = "CTeRecepcaoSimpV4";
      acao = "/cteRecepcaoSimp";
      break;
    case TModeloCTe::moGTVe:
      servico = v4 ? "CTeRecepcaoGTVeV4" : "CTeRecepcaoGTVe";
      acao = "/cteRecepcaoGTVe";
      break;
  }
  Servico = ObterUrlWsdl() + servico;
  SoapAction = Servico + acao;
}

void TCTeRecepcao::DefinirDadosMsg() {
  const int n = Conhecimentos == nullptr ? 0 : Conhecimentos->Count();
  const bool v4 = VersaoDF == TVersaoCTe::ve400;
  auto elemento = [this](const std::string& ATag) {
    // The opening tag is searched without its closing bracket so that the attributes are kept.
    // From <CTe versao="4.00">x</CTe> the helper returns the part from the space before versao up
    // to x, and the tags are put back around it. Anything outside the element, such as an XML
    // declaration, is dropped.
    return "<" + ATag +
           vero::foundation::RetornarConteudoEntre(Conhecimentos->Items(0).XMLAssinado(), "<" + ATag,
                                                   "</" + ATag + ">") +
           "</" + ATag + ">";
  };
  // Serves the models that take one document per request. With compression, MsgUnZip keeps the
  // readable XML, while DadosMsg becomes gzip data in Base64, which is needed to carry binary data
  // inside XML.
  auto unico = [&](const std::string& ATag, const std::string& ANome, bool AComprimir) {
    if (n > 1)
      GerarErro("ERRO: Conjunto de " + ANome + " transmitidos (máximo de 1 " + ANome +
                ") excedido. Quantidade atual: " + std::to_string(n));
    if (n > 0) DadosMsg = elemento(ATag);
    if (AComprimir) {
      MsgUnZip = DadosMsg;
      DadosMsg = vero::foundation::EncodeBase64(vero::foundation::GZipCompress(DadosMsg));
    }
  };
  switch (ConfiguracoesCTe().Geral().ModeloDF()) {
    case TModeloCTe::moCTeOS: unico("CTeOS", "CT-e OS", v4); break;
    case TModeloCTe::moCTeSimp: unico("CTeSimp", "CT-e Simplificado", v4); break;
    case TModeloCTe::moGTVe: unico("GTVe", "GTV-e", true); break;
    case TModeloCTe::moCTe:
      if (Sincrono) {
        unico("CTe", "CT-e", true);
      } else {
        std::string documentos;
        for (int i = 0; i < n; ++i)
          documentos += "<CTe" +
                        vero::foundation::RetornarConteudoEntre(Conhecimentos->Items(i).XMLAssinado(), "<CTe",
                                                                "</CTe>") +
                        "</CTe>";
        DadosMsg = "<enviCTe xmlns=\"" + NameSpace() + "\" versao=\"" + VersaoServico + "\"><idLote>" + Lote() +
                   "</idLote>" + documentos + "</enviCTe>";
      }
      break;
  }
  // The limit is 500 times 1024 bytes and applies to what is really sent, so compressed messages
  // are measured after Base64. A message of 600000 bytes is reported as 585 Kbytes because the
  // division drops the remainder.
  if (DadosMsg.size() > 512000)
    GerarErro("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: " +
              std::to_string(DadosMsg.size() / 1024) + " Kbytes");
  // The receipt of an earlier send is forgotten here; otherwise GerarPrefixoArquivo could name the
  // new files after it.
  fRecibo.clear();
}

bool TCTeRecepcao::TratarResposta() {
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  const TModeloCTe modelo = ConfiguracoesCTe().Geral().ModeloDF();
  // A lot answer holds no protocol yet. Status 103 is the success case, and the receipt kept in
  // fRecibo is what the later query needs.
  if (modelo == TModeloCTe::moCTe && !Sincrono) {
    CTeRetorno->XmlRetorno = RetWS;
    CTeRetorno->LerXml();
    versao = CTeRetorno->versao;
    tpAmb = CTeRetorno->tpAmb;
    verAplic = CTeRetorno->verAplic;
    cStat = CTeRetorno->cStat;
    xMotivo = CTeRetorno->xMotivo;
    cUF = CTeRetorno->cUF;
    dhRecbto = CTeRetorno->infRec.dhRecbto;
    tMed = CTeRetorno->infRec.tMed;
    Msg = xMotivo;
    fRecibo = CTeRetorno->infRec.nRec;
    return cStat == 103;
  }
  std::string raiz;
  switch (modelo) {
    case TModeloCTe::moCTe: raiz = "retCTe"; break;
    case TModeloCTe::moCTeSimp: raiz = "retCTeSimp"; break;
    case TModeloCTe::moGTVe: raiz = "retGTVe"; break;
    case TModeloCTe::moCTeOS:
      raiz = RetWS.find("retCTeOS") != std::string::npos
                 ? "retCTeOS"
                 : (RetWS.find("retEnviOS") != std::string::npos ? "retEnviOS" : "retConsReciCTe");
      break;
  }
  std::string texto = RetWS;
  // Each model answers with its own root element. Renaming it to retConsSitCTe lets one reader
  // handle them all; the names inside are left to that reader.
  if (vero::rtl::ContainsText(texto, raiz))
    texto = vero::rtl::StringReplace(texto, raiz, "retConsSitCTe", vero::rtl::rfReplaceAll | vero::rtl::rfIgnoreCase);
  CTeRetornoSincrono = std::make_unique<TRetConsSitCTe>();
  CTeRetornoSincrono->XmlRetorno = texto;
  CTeRetornoSincrono->LerXml();
  TRetConsSitCTe& r = *CTeRetornoSincrono;
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cUF = r.cUF;
  // The protocol's status wins over the outer one when there is a protocol. An outer 104 with a
  // protocol of 100 gives 100; an outer 215 without a protocol stays 215.
  cStat = r.protCTe().cStat > 0 ? r.protCTe().cStat : r.cStat;
  xMotivo = !r.protCTe().xMotivo.empty() ? r.protCTe().xMotivo : r.xMotivo;
  Msg = xMotivo;
  if (modelo == TModeloCTe::moCTe) dhRecbto = r.protCTe().dhRecbto;
  // Only the protocol's own status counts, so a request refused before a protocol was issued
  // returns false and leaves the documents untouched.
  const bool resultado = TViriZIr::cStatProcessado(r.protCTe().cStat);
  if (resultado) {
    Protocolo = r.protCTe().nProt;
    AtualizarDocumento();
  }
  return resultado;
}

// Looks for the document by access key in the component's list, not in the Conhecimentos pointer
// of this service. The digest is compared before any field is copied, and the protocol fields are
// filled before the document is saved. The search stops at the first match.
void TCTeRecepcao::AtualizarDocumento() {
  TRetConsSitCTe& r = *CTeRetornoSincrono;
  TConhecimentos& lista = CTe().Conhecimentos();
  for (int i = 0; i < lista.Count(); ++i) {
    Conhecimento& doc = lista.Items(i);
    if (doc.NumID() != ExtrairChaveAcesso(r.protCTe().chDFe)) continue;
    internos::ConferirDigest(CTe(), doc, r.protCTe().digVal, false);
    TProcCTe& p = doc.CTe().procCTe;
    p.cStat = r.protCTe().cStat;
    p.chCTe = r.protCTe().chDFe;
    p.dhRecbto = r.protCTe().dhRecbto;
    p.nProt = r.protCTe().nProt;
    p.digVal = r.protCTe().digVal;
    p.xMotivo = r.protCTe().xMotivo;
    p.tpAmb = r.tpAmb;
    p.verAplic = r.verAplic;
    doc.SetXMLOriginal(internos::MontarProcessado(vero::foundation::RemoverDeclaracaoXML(doc.XMLAssinado()),
                                                  r.XMLprotCTe, VersaoServico));
    internos::GravarProcessado(CTe(), doc);
    break;
  }
}

std::string TCTeRecepcao::GerarMsgLog() {
  const auto linha = [](const std::string& ARotulo, const std::string& AValor) {
    return ARotulo + ": " + AValor + " " + cQuebra;
  };
  const TModeloCTe modelo = ConfiguracoesCTe().Geral().ModeloDF();
  if (modelo == TModeloCTe::moCTe && !Sincrono)
    return linha("Versão Layout", CTeRetorno->versao) +
           linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(CTeRetorno->tpAmb)) +
           linha("Versão Aplicativo", CTeRetorno->verAplic) + linha("Status Código", std::to_string(CTeRetorno->cStat)) +
           linha("Status Descrição", CTeRetorno->xMotivo) + linha("UF", NomeUFCTe(CTeRetorno->cUF)) +
           linha("Recibo", CTeRetorno->infRec.nRec) + linha("Recebimento", DataHoraLog(CTeRetorno->infRec.dhRecbto)) +
           linha("Tempo Médio", std::to_string(CTeRetorno->infRec.tMed));
  TRetConsSitCTe& r = *CTeRetornoSincrono;
  const bool sinc = modelo == TModeloCTe::moCTe;
  // For the plain CT-e the log prefers the protocol's status when it is not zero; the other
  // synchronous models log the outer status and reason.
  const int32_t status = sinc && r.protCTe().cStat != 0 ? r.protCTe().cStat : r.cStat;
  return linha("Versão Layout", r.versao) + linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         linha("Versão Aplicativo", r.verAplic) + linha("Status Código", std::to_string(status)) +
         linha("Status Descrição", sinc ? r.protCTe().xMotivo : r.xMotivo) + linha("UF", NomeUFCTe(r.cUF)) +
         linha("dhRecbto", sinc ? vero::foundation::FormatDateTimeBr(r.protCTe().dhRecbto)
                                : DataHoraLog(r.protCTe().dhRecbto)) +
         linha("chCTe", r.chCTe);
}

// Also changes ArqResp, so calling it affects the name of the answer file. A lot send keeps the
// suffix set by Clear and uses the lot number. Otherwise the receipt is used with pro-rec when
// there is one, or the lot number with pro-lot.
std::string TCTeRecepcao::GerarPrefixoArquivo() {
  if (ConfiguracoesCTe().Geral().ModeloDF() != TModeloCTe::moCTeOS && !Sincrono) return Lote();
  if (!Recibo().empty()) {
    ArqResp = "pro-rec";
    return Recibo();
  }
  ArqResp = "pro-lot";
  return Lote();
}

// ---- TCTeRetRecepcao ----

namespace {

// Writes the header and layout through its references and reaches the service's own lookups
// through the two callbacks. As in sending, the first document overrides the configured model and
// state, and an environment mismatch throws.
void DefinirURLRecibo(TViriZIr& ACTe, TConhecimentos* ALista, TVersaoCTe AVersao,
                      std::string& AHeader, TLayOutCTe& ALayout, const std::function<void(const std::string&,
                      const std::string&, TVozuTipoAmbiente, const std::string&, double)>& ALer,
                      const std::function<std::string(int32_t)>& ANomeUF) {
  AHeader = AVersao != TVersaoCTe::ve400 ? "cteCabecMsg" : "";
  ALayout = TLayOutCTe::LayCTeRetRecepcao;
  auto& conf = ACTe.Configuracoes();
  TModeloCTe modelo = conf.Geral().ModeloDF();
  int32_t uf = conf.WebServices().UFCodigo();
  if (ALista != nullptr && ALista->Count() > 0) {
    const TCTe& doc = ALista->Items(0).CTe();
    bool ok = false;
    modelo = vkteConversaoCTe::StrToModeloCTe(ok, std::to_string(doc.ide.mod));
    if (doc.ide.tpCTe == vkteConversaoCTe::TvkteTipoCTe::tcCTeSimp ||
        doc.ide.tpCTe == vkteConversaoCTe::TvkteTipoCTe::tcSubstCTeSimpl)
      modelo = TModeloCTe::moCTeSimp;
    uf = doc.ide.cUF;
    if (conf.WebServices().Ambiente() != doc.ide.tpAmb)
      throw EViriZIrException(
          "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  ALer(vkteConversaoCTe::ModeloCTeToNome(modelo), ANomeUF(uf), conf.WebServices().Ambiente(),
       vkteConversaoCTe::LayOutCTeToServico(ALayout), vkteConversaoCTe::VersaoCTeToDbl(AVersao));
}

void CopiarRecibo(TRetConsReciDFe& R, std::string& versao, TVozuTipoAmbiente& tpAmb, std::string& verAplic,
                  int32_t& cStat, int32_t& cUF, std::string& xMotivo, int32_t& cMsg, std::string& xMsg) {
  versao = R.versao;
  tpAmb = R.tpAmb;
  verAplic = R.verAplic;
  cStat = R.cStat;
  cUF = R.cUF;
  xMotivo = R.xMotivo;
  cMsg = R.cMsg;
  xMsg = R.xMsg;
}

// Both receipt queries build their request here, so they differ only in where environment and
// receipt come from. The request is not signed.
std::string PedidoRecibo(const std::string& AVersao, const std::string& ANameSpace,
                         TVozuTipoAmbiente AtpAmb, const std::string& ARecibo) {
  TConsReciDFe consulta(AVersao, "xmlns=\"" + ANameSpace + "\"", "CTe");
  consulta.tpAmb = AtpAmb;
  consulta.nRec = ARecibo;
  consulta.GerarXML();
  return consulta.Gerador().ArquivoFormatoXML();
}

}  // namespace

TCTeRetRecepcao::TCTeRetRecepcao(TViriZIr* AOwner, TConhecimentos* AConhecimentos)
    : TCTeConsultaRecibo(AOwner, AConhecimentos) {
  // Executar pauses through this callable, which blocks the calling thread for the given
  // milliseconds.
  Aguardar = [](uint32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); };
  Clear();
}

std::string TCTeRetRecepcao::Recibo() const { return vero::rtl::Trim(fRecibo); }

void TCTeRetRecepcao::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeRetRecepcao;
  Layout = TLayOutCTe::LayCTeRetRecepcao;
  ArqEnv = "ped-rec";
  ArqResp = "pro-rec";
  verAplic.clear();
  xMotivo.clear();
  versao.clear();
  xMsg.clear();
  cStat = 0;
  cMsg = 0;
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  // This has to run before CTeRetorno is replaced below, because the old answer tells which
  // documents to reset. The null tests cover a service that has no answer or no document list yet.
  if (CTeRetorno != nullptr && Conhecimentos != nullptr) {
    // What the previous answer merged is undone.
    for (int p = 0; p < CTeRetorno->ProtDFe.Count(); ++p)
      for (int i = 0; i < Conhecimentos->Count(); ++i) {
        if (Conhecimentos->Items(i).NumID() != ExtrairChaveAcesso(CTeRetorno->ProtDFe.Items(p).chDFe)) continue;
        TProcCTe& proc = Conhecimentos->Items(i).CTe().procCTe;
        proc.verAplic.clear();
        proc.chCTe.clear();
        proc.nProt.clear();
        proc.digVal.clear();
        proc.xMotivo.clear();
        proc.dhRecbto = 0;
        proc.cStat = 0;
      }
  }
  CTeRetorno = std::make_unique<TRetConsReciDFe>("CTe");
}

// The version is fixed before the base class runs, because DefinirURL uses it for both the header
// and the address.
void TCTeConsultaRecibo::InicializarServico() {
  VersaoDF = VersaoDosDocumentos(CTe(), Conhecimentos);
  TCTeWebService::InicializarServico();
}

void TCTeConsultaRecibo::DefinirURL() {
  DefinirURLRecibo(
      CTe(), Conhecimentos, VersaoDF, HeaderElement, Layout,
      [this](const std::string& AM, const std::string& AU, TVozuTipoAmbiente AA, const std::string& AS, double AV) {
        LerParametros(AM, AU, AA, AS, AV);
      },
      [this](int32_t AUF) { return NomeUF(AUF); });
}

void TCTeConsultaRecibo::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + "CteRetRecepcao";
  SoapAction = Servico + "/cteRetRecepcao";
}

// The answer is read into CTeRetorno and its header copied to the fields. The protocols stay in
// CTeRetorno, where TratarRespostaFinal looks for them.
void TCTeConsultaRecibo::LerRetorno() {
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  CTeRetorno->Leitor.SetArquivo(vero::foundation::UTF8ToNativeString(vero::foundation::ParseText(RetWS)));
  CTeRetorno->LerXml();
  CopiarRecibo(*CTeRetorno, versao, tpAmb, verAplic, cStat, cUF, xMotivo, cMsg, xMsg);
  Msg = xMotivo;
}

void TCTeRetRecepcao::DefinirDadosMsg() {
  DadosMsg = PedidoRecibo(VersaoServico, NameSpace(), ConfiguracoesCTe().WebServices().Ambiente(), Recibo());
}

// True here means that the lot is still in process and should be asked about again, not that it
// was accepted. The loop in Executar depends on this meaning.
bool TCTeRetRecepcao::TratarResposta() {
  LerRetorno();
  return cStat == 105;
}

// Waits once before the first query, then repeats while the lot is in process. The attempt limit
// is tested after each query, so a limit of 3 allows four queries with three pauses between them.
// The interval is at least one second: a configured 200 becomes 1000.
bool TCTeRetRecepcao::Executar() {
  bool resultado = false;
  ComStatus(CTe(), TStatusCTe::stCTeRetRecepcao, TStatusCTe::stCTeOcioso, [&] {
    Aguardar(ConfiguracoesCTe().WebServices().AguardarConsultaRet());
    const uint32_t intervalo = std::max<uint32_t>(ConfiguracoesCTe().WebServices().IntervaloTentativas(), 1000);
    int repeticoes = 0;
    while (TCTeWebService::Executar() && repeticoes < ConfiguracoesCTe().WebServices().Tentativas()) {
      ++repeticoes;
      Aguardar(intervalo);
    }
  });
  // Any status other than 104, including a lot still in process when the attempts ran out, returns
  // false without touching the documents.
  if (CTeRetorno->cStat == 104) resultado = TratarRespostaFinal();
  return resultado;
}

// Merges each protocol into the document with the same access key and returns true if at least one
// document is confirmed, even when others are not. Conhecimentos must not be null here. With an
// empty list the result is false.
bool TCTeRetRecepcao::TratarRespostaFinal() {
  TProtDFeCollection& prots = CTeRetorno->ProtDFe;
  if (prots.Count() > 0) {
    Msg = prots.Items(0).xMotivo;
    xMotivo = Msg;
  }
  for (int p = 0; p < prots.Count(); ++p) {
    const TProtDFeCollectionItem& prot = prots.Items(p);
    for (int i = 0; i < Conhecimentos->Count(); ++i) {
      Conhecimento& doc = Conhecimentos->Items(i);
      if (doc.NumID() != ExtrairChaveAcesso(prot.chDFe)) continue;
      internos::ConferirDigest(CTe(), doc, prot.digVal, false);
      TProcCTe& proc = doc.CTe().procCTe;
      proc.tpAmb = prot.tpAmb;
      proc.verAplic = prot.verAplic;
      proc.chCTe = prot.chDFe;
      proc.dhRecbto = prot.dhRecbto;
      proc.nProt = prot.nProt;
      proc.digVal = prot.digVal;
      proc.cStat = prot.cStat;
      proc.xMotivo = prot.xMotivo;
      // A refused document also receives its status and reason above, but only 100 and 150 get the
      // protocol joined to the XML and the result saved.
      if (prot.cStat == 100 || prot.cStat == 150) {
        doc.SetXMLOriginal(internos::MontarProcessado(vero::foundation::RemoverDeclaracaoXML(doc.XMLAssinado()),
                                                      prot.XMLprotDFe, VersaoServico));
        internos::GravarProcessado(CTe(), doc);
      }
      break;
    }
  }
  bool algum = false, falta = false;
  for (int i = 0; i < Conhecimentos->Count(); ++i) {
    if (Conhecimentos->Items(i).Confirmado())
      algum = true;
    else
      falta = true;
  }
  // Replaces the message taken from the first protocol with one line per unconfirmed document:
  // number 12 refused with status 204 gives 12->204- followed by the reason.
  if (falta) {
    Msg = std::string("Conhecimento(s) não confirmados:") + cQuebra;
    for (int i = 0; i < Conhecimentos->Count(); ++i) {
      Conhecimento& doc = Conhecimentos->Items(i);
      if (doc.Confirmado()) continue;
      Msg += std::to_string(doc.CTe().ide.nCT) + "->" + std::to_string(doc.CTe().procCTe.cStat) + "-" +
             doc.CTe().procCTe.xMotivo + cQuebra;
    }
  }
  // The fields now describe the first document instead of the lot: cStat changes from 104 to that
  // protocol's status. The lot's own status remains in CTeRetorno, and GerarMsgLog reads it from
  // there.
  if (prots.Count() > 0) {
    ChaveCTe = prots.Items(0).chDFe;
    Protocolo = prots.Items(0).nProt;
    cStat = prots.Items(0).cStat;
  }
  return algum;
}

std::string TCTeRetRecepcao::GerarMsgLog() {
  const TRetConsReciDFe& R = *CTeRetorno;
  return "Versão Layout: " + R.versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(R.tpAmb) +
         " " + cQuebra + "Versão Aplicativo: " + R.verAplic + " " + cQuebra + "Recibo: " + R.nRec + " " + cQuebra +
         "Status Código: " + std::to_string(R.cStat) + " " + cQuebra + "Status Descrição: " + R.xMotivo + " " +
         cQuebra + "UF: " + NomeUFCTe(R.cUF) + " " + cQuebra + "cMsg: " + std::to_string(R.cMsg) + " " + cQuebra +
         "xMsg: " + R.xMsg + " " + cQuebra;
}

std::string TCTeRetRecepcao::GerarPrefixoArquivo() { return Recibo(); }

// ---- TCTeRecibo ----

TCTeRecibo::TCTeRecibo(TViriZIr* AOwner, TConhecimentos* AConhecimentos)
    : TCTeConsultaRecibo(AOwner, AConhecimentos) {
  Clear();
}

void TCTeRecibo::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeRecibo;
  Layout = TLayOutCTe::LayCTeRetRecepcao;
  ArqEnv = "ped-rec";
  ArqResp = "pro-rec";
  versao.clear();
  xMsg.clear();
  verAplic.clear();
  xMotivo.clear();
  cMsg = 0;
  cStat = 0;
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  CTeRetorno = std::make_unique<TRetConsReciDFe>("CTe");
}

// LerRetorno overwrites tpAmb with the value from the answer, so the configured environment is
// restored before DefinirDadosMsg puts it into the next request.
void TCTeRecibo::DefinirURL() {
  TCTeConsultaRecibo::DefinirURL();
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
}

void TCTeRecibo::DefinirDadosMsg() {
  DadosMsg = PedidoRecibo(VersaoServico, NameSpace(), tpAmb, vero::rtl::Trim(Recibo));
}

// Unlike in TCTeRetRecepcao, true means that the lot has been processed. It says nothing about
// individual documents, whose protocols must be read from CTeRetorno.
bool TCTeRecibo::TratarResposta() {
  LerRetorno();
  return cStat == 104;
}

std::string TCTeRecibo::GerarMsgLog() {
  // Logs the answer as received, without cMsg and xMsg, which the polling query does log.
  const TRetConsReciDFe& R = *CTeRetorno;
  return "Versão Layout: " + R.versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(R.tpAmb) +
         " " + cQuebra + "Versão Aplicativo: " + R.verAplic + " " + cQuebra + "Recibo: " + R.nRec + " " + cQuebra +
         "Status Código: " + std::to_string(R.cStat) + " " + cQuebra + "Status Descrição: " + R.xMotivo + " " +
         cQuebra + "UF: " + NomeUFCTe(R.cUF) + " " + cQuebra;
}

}  // namespace vero::documents::cte
