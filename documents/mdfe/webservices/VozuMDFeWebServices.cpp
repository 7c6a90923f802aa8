/*
 * Builds the requests, finds the addresses and reads the answers of MDF-e web service calls:
 * service status, sending a manifest, and asking for the result of a receipt. A constant table
 * holds one row per service, and TMDFeWebService feeds the row's values to the hooks of
 * TDFeWebService, which the concrete services override where they differ. DefinirURL has to come
 * before DefinirDadosMsg, because it sets the VersaoServico that the messages carry. When a
 * manifest is accepted, its protocol data is copied into the model, its XML is rebuilt together
 * with the protocol, and the files are saved if the settings ask for it.
 */
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/mdfe/ConsultasMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::mdfe {

namespace mc = vkmdfeConversaoMDFe;
using S = TStatusMDFe;
using L = TLayOutMDFe;

namespace {

constexpr const char* cQuebra = "\r\n";

// The nine services; the generic send takes its address and action from
// the caller.
const TServicoMDFe cServicosMDFe[] = {
    {"TMDFeStatusServico", S::stMDFeStatusServico, L::LayMDFeStatusServico, "ped-sta", "sta", "MDFeStatusServico",
     "/mdfeStatusServicoMDF", {"mdfeStatusServicoMDFResult"}, {107}},
    {"TMDFeRecepcao", S::stMDFeRecepcao, L::LayMDFeRecepcaoSinc, "env-lot", "pro-lot", "MDFeRecepcaoSinc",
     "/mdfeRecepcao", {"mdfeRecepcaoLoteResult", "mdfeRecepcaoResult"}, {}},
    {"TMDFeRetRecepcao", S::stMDFeRetRecepcao, L::LayMDFeRetRecepcao, "ped-rec", "pro-rec", "MDFeRetRecepcao",
     "/mdfeRetRecepcao", {"mdfeRetRecepcaoResult"}, {104}},
    {"TMDFeRecibo", S::stMDFeRecibo, L::LayMDFeRetRecepcao, "ped-rec", "pro-rec", "MDFeRetRecepcao",
     "/mdfeRetRecepcao", {"mdfeRetRecepcaoResult"}, {104}},
    {"TMDFeConsulta", S::stMDFeConsulta, L::LayMDFeConsulta, "ped-sit", "sit", "MDFeConsulta", "/mdfeConsultaMDF",
     {"mdfeConsultaMDFResult"}, {100, 110, 150, 301, 302, 101, 151, 155, 132}},
    {"TMDFeEnvEvento", S::stMDFeEvento, L::LayMDFeEvento, "ped-eve", "eve", "MDFeRecepcaoEvento",
     "/mdfeRecepcaoEvento", {"mdfeRecepcaoEventoResult"}, {135, 136}},
    {"TMDFeConsultaMDFeNaoEnc", S::stMDFeConsulta, L::LayMDFeConsNaoEnc, "ped-cons", "cons", "MDFeConsNaoEnc",
     "/mdfeConsNaoEnc", {"mdfeConsNaoEncResult"}, {111, 112}},
    {"TDistribuicaoDFe", S::stMDFeDistDFeInt, L::LayMDFeDistDFeInt, "con-dist-dfe", "dist-dfe",
     "MDFeDistribuicaoDFe", "/mdfeDistDFeInteresse", {"mdfeDistDFeInteresseResult"}, {137, 138}},
    {"TMDFeEnvioWebService", S::stMDFeEnvioWebService, L::LayMDFeStatusServico, "", "", "", "", {"soap:Body"}, {}},
};

// A zero date means the answer carried none, so the log shows an empty text instead of a formatted
// zero date.
std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

// Ends each log entry with a space and a line break: Linha("UF", "SP") gives "UF: SP " followed by
// CR LF.
std::string Linha(const std::string& ARotulo, const std::string& AValor) {
  return ARotulo + ": " + AValor + " " + cQuebra;
}

std::string NomeUF(int32_t AcUF) { return vero::foundation::CodigoUFparaUF(AcUF); }

// The first manifest decides the version for the whole list; a null or empty list falls back to
// the configured version.
TVersaoMDFe VersaoDosManifestos(TVozuMDFe& AMDFe, TManifestos* ALista) {
  if (ALista == nullptr || ALista->Count() == 0) return AMDFe.Configuracoes().Geral().VersaoDF();
  bool ok = false;
  return mc::DblToVersaoMDFe(ok, ALista->Items(0).MDFe().infMDFe.versao);
}

// The manifest's state for the address; its environment must be the
// configured one.
int32_t UFDosManifestos(TVozuMDFe& AMDFe, TManifestos* ALista) {
  auto& ws = AMDFe.Configuracoes().WebServices();
  // With no manifest there is nothing to compare, so the configured state is used and the
  // environment check below is skipped.
  if (ALista == nullptr || ALista->Count() == 0) return ws.UFCodigo();
  const TMDFe& doc = ALista->Items(0).MDFe();
  // The address is looked up with the configured environment, so a manifest made for the other one
  // has to stop here, before it is sent to the wrong place.
  if (ws.Ambiente() != doc.ide.tpAmb)
    throw EVozuMDFeException(
        "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  return doc.ide.cUF;
}

// Compares the digest in the answer with the one in the manifest's signature and throws when they
// differ. It does nothing when the setting is off or the answer has no digest. AIgnorarCaixa also
// decides what an empty digest in the manifest means: with true it passes, with false it counts as
// a difference and throws.
void ConferirDigest(TVozuMDFe& AMDFe, TManifesto& AManifesto, const std::string& AdigVal, bool AIgnorarCaixa) {
  if (!AMDFe.Configuracoes().Geral().ValidarDigest() || AdigVal.empty()) return;
  const std::string& doc = AManifesto.MDFe().signature.DigestValue;
  if (AIgnorarCaixa && doc.empty()) return;
  const bool difere = AIgnorarCaixa ? vero::rtl::UpperCase(AdigVal) != vero::rtl::UpperCase(doc) : AdigVal != doc;
  if (difere) throw EVozuMDFeException("DigestValue do documento " + AManifesto.NumID() + " não confere.");
}

// Wraps the signed document and its protocol in one mdfeProc element. Callers strip the XML
// declaration from ADocumento first, since a declaration may stand only at the very start of an
// XML text.
std::string MontarProcessado(const std::string& AVersao, const std::string& ANameSpace, const std::string& ADocumento,
                             const std::string& AProtocolo) {
  TProcDFe proc(AVersao, "xmlns=\"" + ANameSpace + "\"", "mdfeProc", "MDFe");
  proc.XML_DFe = ADocumento;
  proc.XML_Prot = AProtocolo;
  std::string resultado;
  proc.GerarXML(resultado);
  return resultado;
}

// Rewrites the manifest's own file when it exists, then saves it under its
// standard name when that differs; only when the settings ask for it.
void GravarProcessado(TVozuMDFe& AMDFe, TManifesto& AManifesto) {
  auto& arquivos = AMDFe.Configuracoes().Arquivos();
  // With SalvarApenasMDFeProcessados on, a manifest whose Processado() is false is not written at
  // all.
  if (!arquivos.Salvar() || (arquivos.SalvarApenasMDFeProcessados() && !AManifesto.Processado())) return;
  std::string gravado;
  if (!AManifesto.NomeArq().empty() && vero::rtl::FileExists(AManifesto.NomeArq())) {
    AMDFe.GravarArquivo(AManifesto.NomeArq(), AManifesto.XMLOriginal());
    gravado = AManifesto.NomeArq();
  }
  // An empty gravado means no existing file was rewritten, so the manifest still has to be saved.
  // If the file just rewritten already has the standard name, the second save is skipped.
  if (gravado.empty() || AManifesto.CalcularNomeArquivoCompleto() != gravado) AManifesto.GravarXML();
}

// Copies the protocol into the manifest's model. The environment and verAplic come as separate
// arguments because the caller takes them from the enclosing answer, not from the protocol.
void AtualizarProcMDFe(TProcDFe& ADestino, const TProcDFe& AProt, TVozuTipoAmbiente AtpAmb,
                       const std::string& AverAplic) {
  ADestino.cStat = AProt.cStat;
  ADestino.chDFe = AProt.chDFe;
  ADestino.dhRecbto = AProt.dhRecbto;
  ADestino.nProt = AProt.nProt;
  ADestino.digVal = AProt.digVal;
  ADestino.xMotivo = AProt.xMotivo;
  ADestino.tpAmb = AtpAmb;
  ADestino.verAplic = AverAplic;
}

}  // namespace

const TServicoMDFe& ServicoMDFe(const std::string& AClasse) {
  // The name must match a row exactly, including case; otherwise an exception leaves the
  // constructor of the service. The reference points into a constant table that lives as long as
  // the program, so fServico can keep its address.
  for (const auto& s : cServicosMDFe)
    if (AClasse == s.Classe) return s;
  throw std::invalid_argument("serviço MDF-e desconhecido: " + AClasse);
}

// Looks the status up in the row's list: for TMDFeStatusServico 107 passes and 108 does not.
// TMDFeRecepcao does not use this and judges its answer in its own TratarResposta.
bool SucessoMDFe(const TServicoMDFe& AServico, int32_t AcStat) {
  for (const int32_t c : AServico.Sucesso)
    if (c == AcStat) return true;
  return false;
}

// ---- TMDFeWebService ----

TMDFeWebService::TMDFeWebService(TVozuMDFe* AOwner, const char* AClasse)
    : TDFeWebService(AOwner), FPMDFe(AOwner), fServico(&ServicoMDFe(AClasse)) {
  // The owner is dereferenced here, so AOwner must not be null.
  FPConfiguracoes = &AOwner->Configuracoes();
  Layout = TLayOutMDFe::LayMDFeStatusServico;
  HeaderElement = "mdfeCabecMsg";
  BodyElement = "mdfeDadosMsg";
}

void TMDFeWebService::Clear() {
  TDFeWebService::Clear();
  // Status goes back to idle here, so a derived Clear calls this one first and sets its own status
  // and layout afterwards; the reverse order would lose them.
  Status = TStatusMDFe::stMDFeOcioso;
  // Turns the client certificate back on for HTTP, so a service that wants it off must say so
  // after this call.
  if (FPMDFe != nullptr) FPMDFe->SSL().SetUseCertificateHTTP(true);
}

// Copies the four values that the service may change later on. The address, action, result
// elements and success codes are read from the row whenever they are needed.
void TMDFeWebService::AplicarLinha() {
  Status = fServico->Status;
  Layout = fServico->Layout;
  ArqEnv = fServico->ArqEnv;
  ArqResp = fServico->ArqResp;
}

void TMDFeWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  // Shows the service's status on the component; FinalizarServico sets it back to idle.
  MDFe().SetStatus(Status);
}

void TMDFeWebService::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + fServico->Servico;
  // Built on the Servico set just above, so the order matters. For the status service the action
  // ends in "MDFeStatusServico/mdfeStatusServicoMDF".
  SoapAction = Servico + fServico->Acao;
}

// Finds the address and version for the current Layout from the component's parameters. Services
// that work on a list of manifests override this to use the manifest's own state and version.
void TMDFeWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  double versao = 0;
  MDFe().LerServicoDeParams(Layout, versao, URL);
  // The messages carry the version as text with a point and two decimals, so 3 becomes "3.00".
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TMDFeWebService::FinalizarServico() { MDFe().SetStatus(TStatusMDFe::stMDFeOcioso); }

std::string TMDFeWebService::GerarVersaoDadosSoap() {
  // Covers the case where DefinirURL has not set a version yet; the value found is kept for later
  // uses.
  if (VersaoServico.empty()) VersaoServico = MDFe().LerVersaoDeParams(Layout);
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

std::vector<std::string> TMDFeWebService::ElementosResposta() const {
  return {fServico->Resultado.begin(), fServico->Resultado.end()};
}

// Cuts the content out of the raw answer using the element names in the row. TMDFeRecepcao lists
// two names, so either can wrap its result.
std::string TMDFeWebService::Resultado() const {
  std::vector<std::string> chaves(fServico->Resultado.begin(), fServico->Resultado.end());
  return vero::foundation::SeparaDadosArray(chaves, RetornoWS);
}

// Like DefinirURL, but with the state, environment and version given by the caller. Layout must be
// set before the call, because it names the service to look up.
void TMDFeWebService::LerParametros(int32_t AcUF, TVozuTipoAmbiente AtpAmb, double AVersao) {
  VersaoServico.clear();
  URL.clear();
  MDFe().ObterParamsServico("MDFe", NomeUF(AcUF), AtpAmb == TVozuTipoAmbiente::taHomologacao,
                            mc::LayOutMDFeToServico(Layout), AVersao, URL);
  VersaoServico = vero::foundation::FloatToString(AVersao, '.', "0.00");
}

// ---- TMDFeStatusServico ----

TMDFeStatusServico::TMDFeStatusServico(TVozuMDFe* AOwner) : TMDFeWebService(AOwner, "TMDFeStatusServico") {
  Clear();
}

void TMDFeStatusServico::Clear() {
  TMDFeWebService::Clear();
  AplicarLinha();
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  xObs.clear();
  cStat = 0;
  TMed = 0;
  dhRecbto = 0;
  dhRetorno = 0;
  // Until an answer replaces them, the environment and state are the configured ones.
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
}

void TMDFeStatusServico::DefinirDadosMsg() {
  TConsStatServ consulta(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "MDFe", false);
  // The request reads the configuration rather than the fields tpAmb and cUF, because
  // TratarResposta overwrites those with the values of the last answer.
  consulta.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  consulta.cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
  DadosMsg = consulta.GerarXML();
}

bool TMDFeStatusServico::TratarResposta() {
  RetWS = Resultado();
  TRetConsStatServ retorno("MDFe");
  retorno.XmlRetorno = RetWS;
  retorno.LerXml();
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  dhRecbto = retorno.dhRecbto;
  TMed = retorno.tMed;
  dhRetorno = retorno.dhRetorno;
  xObs = retorno.xObs;
  Msg = xMotivo + cQuebra + xObs;
  // TMed is in seconds and the wait is in milliseconds, so a TMed of 2 stores 2000.
  // TMDFeRetRecepcao::Executar sleeps for this time before its first query. The adjustment happens
  // whatever cStat says.
  if (ConfiguracoesMDFe().WebServices().AjustaAguardaConsultaRet())
    ConfiguracoesMDFe().WebServices().SetAguardarConsultaRet(static_cast<uint32_t>(TMed) * 1000);
  return SucessoMDFe(Descricao(), cStat);
}

std::string TMDFeStatusServico::GerarMsgLog() {
  return "Versão Layout: " + versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) +
         cQuebra + "Versão Aplicativo: " + verAplic + " " + cQuebra + "Status Código: " + std::to_string(cStat) +
         cQuebra + "Status Descrição: " + xMotivo + cQuebra + "UF: " + NomeUF(cUF) + cQuebra +
         "Recebimento: " + DataHoraLog(dhRecbto) + cQuebra + "Tempo Médio: " + std::to_string(TMed) + cQuebra +
         "Retorno: " + DataHoraLog(dhRetorno) + cQuebra + "Observação: " + xObs + cQuebra;
}

// Ignores the exception's own text and answers a fixed message.
std::string TMDFeStatusServico::GerarMsgErro(const std::exception&) {
  return std::string("WebService Consulta Status serviço:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

// ---- TMDFeRecepcao ----

TMDFeRecepcao::TMDFeRecepcao(TVozuMDFe* AOwner, TManifestos* AManifestos)
    : TMDFeWebService(AOwner, "TMDFeRecepcao"), Manifestos(AManifestos) {
  Clear();
}

std::string TMDFeRecepcao::Lote() const { return vero::rtl::Trim(fLote); }
std::string TMDFeRecepcao::Recibo() const { return vero::rtl::Trim(fRecibo); }

void TMDFeRecepcao::Clear() {
  TMDFeWebService::Clear();
  // Sets its own values instead of calling AplicarLinha. Both Layout and ArqResp are starting
  // values: DefinirURL switches the layout to LayMDFeRecepcaoSinc, and GerarPrefixoArquivo chooses
  // the final ArqResp.
  Status = TStatusMDFe::stMDFeRecepcao;
  Layout = TLayOutMDFe::LayMDFeRecepcao;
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
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
  // An empty result object is always in place, so GerarMsgLog can read it even when no answer has
  // arrived.
  MDFeRetornoSincrono = std::make_unique<TRetConsSitMDFe>();
}

void TMDFeRecepcao::InicializarServico() {
  Sincrono = true;
  // Read before the base initialization and used later by DefinirURL to look up the address.
  VersaoDF = VersaoDosManifestos(MDFe(), Manifestos);
  TMDFeWebService::InicializarServico();
}

void TMDFeRecepcao::DefinirURL() {
  cUF = UFDosManifestos(MDFe(), Manifestos);
  // Must be set before LerParametros, which derives the service name from it.
  Layout = TLayOutMDFe::LayMDFeRecepcaoSinc;
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  LerParametros(cUF, tpAmb, mc::VersaoMDFeToDbl(VersaoDF));
}

void TMDFeRecepcao::DefinirDadosMsg() {
  const int n = Manifestos == nullptr ? 0 : Manifestos->Count();
  // A send carries one manifest only; a longer list is refused before a message is built.
  if (n > 1)
    GerarErro("ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: " +
              std::to_string(n));
  // The cut drops the tags themselves and whatever surrounds them, such as an XML declaration, so
  // the tags are added back. The opening "<MDFe" has no closing bracket because the attributes and
  // the bracket are part of the content that was cut.
  if (n > 0)
    DadosMsg = "<MDFe" +
               vero::foundation::RetornarConteudoEntre(Manifestos->Items(0).XMLAssinado(), "<MDFe", "</MDFe>") +
               "</MDFe>";
  // Keeps the readable XML, since DadosMsg is replaced by its compressed form on the next line.
  MsgUnZip = DadosMsg;
  DadosMsg = vero::foundation::EncodeBase64(vero::foundation::GZipCompress(DadosMsg));
  // The limit is 2048 * 1024 characters and applies to the compressed Base64 text, not to the
  // plain XML. A text of 2098176 characters is reported as 2049 Kbytes.
  if (DadosMsg.size() > 2097152)
    GerarErro("Tamanho do XML de Dados superior a 2048 Kbytes. Tamanho atual: " +
              std::to_string(DadosMsg.size() / 1024) + " Kbytes");
  // With the receipt empty, GerarPrefixoArquivo names the saved answer after the lot.
  fRecibo.clear();
}

bool TMDFeRecepcao::TratarResposta() {
  RetWS = Resultado();
  std::string texto = RetWS;
  // The answer's element is renamed so that the reader of the query result, TRetConsSitMDFe, can
  // read it too. Both the test and the replacement ignore case.
  if (vero::rtl::ContainsText(texto, "retMDFe"))
    texto = vero::rtl::StringReplace(texto, "retMDFe", "retConsSitMDFe", vero::rtl::rfReplaceAll | vero::rtl::rfIgnoreCase);
  MDFeRetornoSincrono = std::make_unique<TRetConsSitMDFe>();
  TRetConsSitMDFe& r = *MDFeRetornoSincrono;
  r.XmlRetorno = texto;
  r.LerXml();
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cUF = r.cUF;
  dhRecbto = r.protMDFe().dhRecbto;
  // The protocol's status and reason win over those of the enclosing answer when present: an outer
  // 100 with protocol status 204 gives 204, and with no protocol status it stays 100.
  cStat = r.protMDFe().cStat > 0 ? r.protMDFe().cStat : r.cStat;
  xMotivo = !r.protMDFe().xMotivo.empty() ? r.protMDFe().xMotivo : r.xMotivo;
  Msg = xMotivo;
  // Acceptance needs both levels: the enclosing answer must be 100 and the protocol must hold a
  // processed status. A refusal returns false, but the fields and Msg above are already filled for
  // the caller.
  const bool autorizado = r.cStat == 100 && TVozuMDFe::cStatProcessado(r.protMDFe().cStat);
  if (!autorizado) return false;
  Protocolo = r.protMDFe().nProt;
  dhRecbto = r.protMDFe().dhRecbto;
  TManifestos& lista = MDFe().Manifestos();
  for (int i = 0; i < lista.Count(); ++i) {
    TManifesto& doc = lista.Items(i);
    if (doc.NumID() != ExtrairChaveAcesso(r.protMDFe().chDFe)) continue;
    // Checked before this manifest is touched, so a digest mismatch throws and leaves its protocol
    // data and XML as they were.
    ConferirDigest(MDFe(), doc, r.protMDFe().digVal, false);
    AtualizarProcMDFe(doc.MDFe().procMDFe, r.protMDFe(), r.tpAmb, r.verAplic);
    // Must come before GravarProcessado, which writes XMLOriginal() to the existing file.
    doc.SetXMLOriginal(MontarProcessado(VersaoServico, NameSpace(),
                                        vero::foundation::RemoverDeclaracaoXML(doc.XMLAssinado()), r.XMLprotMDFe));
    GravarProcessado(MDFe(), doc);
    // The answer carries a single protocol, so the search ends at the first manifest with its key.
    break;
  }
  return true;
}

// Logs the enclosing answer's status and reason, which can differ from the cStat and xMotivo
// fields when the protocol has its own.
std::string TMDFeRecepcao::GerarMsgLog() {
  TRetConsSitMDFe& r = *MDFeRetornoSincrono;
  return Linha("Versão Layout", r.versao) + Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         Linha("Versão Aplicativo", r.verAplic) + Linha("Status Código", std::to_string(r.cStat)) +
         Linha("Status Descrição", r.xMotivo) + Linha("UF", NomeUF(r.cUF)) +
         Linha("dhRecbto", DataHoraLog(r.protMDFe().dhRecbto)) + Linha("chMDFe", r.chMDFe);
}

// Besides returning the prefix, sets ArqResp to match it: "pro-rec" with a receipt number,
// "pro-lot" with the lot number.
std::string TMDFeRecepcao::GerarPrefixoArquivo() {
  if (!Recibo().empty()) {
    ArqResp = "pro-rec";
    return Recibo();
  }
  ArqResp = "pro-lot";
  return Lote();
}

// ---- TMDFeRetRecepcao ----

TMDFeRetRecepcao::TMDFeRetRecepcao(TVozuMDFe* AOwner, TManifestos* AManifestos)
    : TMDFeWebService(AOwner, "TMDFeRetRecepcao"), Manifestos(AManifestos) {
  Clear();
}

std::string TMDFeRetRecepcao::Recibo() const { return vero::rtl::Trim(fRecibo); }

void TMDFeRetRecepcao::Clear() {
  TMDFeWebService::Clear();
  AplicarLinha();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  versao.clear();
  xMsg.clear();
  cMsg = 0;
  Protocolo.clear();
  ChaveMDFe.clear();
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
  // Wipes the protocol data from the manifests named in the previous result, so an old status is
  // not taken for a new one. It has to run before MDFeRetorno is replaced below, because the keys
  // come from there. On the constructor's call MDFeRetorno is still null and nothing is wiped.
  if (MDFeRetorno != nullptr && Manifestos != nullptr) {
    for (int p = 0; p < MDFeRetorno->ProtDFe.Count(); ++p) {
      const std::string chave = ExtrairChaveAcesso(MDFeRetorno->ProtDFe.Items(p).chDFe);
      for (int i = 0; i < Manifestos->Count(); ++i) {
        TManifesto& doc = Manifestos->Items(i);
        if (doc.NumID() != chave) continue;
        TProcDFe& proc = doc.MDFe().procMDFe;
        proc.verAplic.clear();
        proc.chDFe.clear();
        proc.nProt.clear();
        proc.digVal.clear();
        proc.xMotivo.clear();
        proc.dhRecbto = 0;
        proc.cStat = 0;
      }
    }
  }
  MDFeRetorno = std::make_unique<TRetConsReciDFe>("MDFe");
}

void TMDFeRetRecepcao::InicializarServico() {
  VersaoDF = VersaoDosManifestos(MDFe(), Manifestos);
  TMDFeWebService::InicializarServico();
}

void TMDFeRetRecepcao::DefinirURL() {
  const int32_t uf = UFDosManifestos(MDFe(), Manifestos);
  Layout = TLayOutMDFe::LayMDFeRetRecepcao;
  LerParametros(uf, ConfiguracoesMDFe().WebServices().Ambiente(), mc::VersaoMDFeToDbl(VersaoDF));
}

void TMDFeRetRecepcao::DefinirDadosMsg() {
  TConsReciDFe pedido(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "MDFe");
  pedido.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  pedido.nRec = fRecibo;
  // The generator's options have to be set before GerarXML builds the text.
  ConfigurarRespostas(pedido.Gerador().Opcoes());
  pedido.GerarXML();
  DadosMsg = pedido.Gerador().ArquivoFormatoXML();
}

// Sends are synchronous, so the lot result has nothing to read.
bool TMDFeRetRecepcao::TratarResposta() { return false; }

bool TMDFeRetRecepcao::TratarRespostaFinal() {
  TRetConsReciDFe& r = *MDFeRetorno;
  if (r.ProtDFe.Count() > 0) Msg = r.ProtDFe.Items(0).xMotivo;
  for (int p = 0; p < r.ProtDFe.Count(); ++p) {
    const TProtDFeCollectionItem& prot = r.ProtDFe.Items(p);
    for (int i = 0; i < Manifestos->Count(); ++i) {
      TManifesto& doc = Manifestos->Items(i);
      if (doc.NumID() != ExtrairChaveAcesso(prot.chDFe)) continue;
      // A mismatch throws in the middle of the loop; manifests matched by earlier protocols have
      // already been updated and perhaps saved.
      ConferirDigest(MDFe(), doc, prot.digVal, false);
      TProcDFe& proc = doc.MDFe().procMDFe;
      proc.cStat = prot.cStat;
      proc.chDFe = prot.chDFe;
      proc.dhRecbto = prot.dhRecbto;
      proc.nProt = prot.nProt;
      proc.digVal = prot.digVal;
      proc.xMotivo = prot.xMotivo;
      proc.tpAmb = prot.tpAmb;
      proc.verAplic = prot.verAplic;
      // The protocol data above is copied for any status, but only status 100 joins the protocol
      // to the XML and saves the manifest.
      if (prot.cStat == 100) {
        doc.SetXMLOriginal(MontarProcessado(VersaoServico, NameSpace(),
                                            vero::foundation::RemoverDeclaracaoXML(doc.XMLAssinado()), prot.XMLprotDFe));
        GravarProcessado(MDFe(), doc);
      }
      break;
    }
  }
  // Lists the manifests that lack a confirmed status, including those no protocol matched. Number
  // 12 with status 204 and message "x" gives the line "12->204-x".
  std::string pendentes;
  for (int i = 0; i < Manifestos->Count(); ++i) {
    TManifesto& doc = Manifestos->Items(i);
    if (TVozuMDFe::cStatConfirmado(doc.cStat())) continue;
    pendentes += std::to_string(doc.MDFe().ide.nMDF) + "->" + std::to_string(doc.cStat()) + "-" + doc.Msg() + cQuebra;
  }
  if (!pendentes.empty()) Msg += std::string("Manifesto(s) não confirmado(s):") + cQuebra + pendentes;
  // The summary fields describe the first protocol only, even when the result holds several.
  if (r.ProtDFe.Count() > 0) {
    ChaveMDFe = r.ProtDFe.Items(0).chDFe;
    Protocolo = r.ProtDFe.Items(0).nProt;
    cStat = r.ProtDFe.Items(0).cStat;
  }
  // True means the result was handled, not that the manifests were confirmed; the unconfirmed ones
  // are named in Msg.
  return true;
}

bool TMDFeRetRecepcao::Executar() {
  MDFe().SetStatus(TStatusMDFe::stMDFeRetRecepcao);
  // Uses the caller's Aguardar function when one is set, and otherwise blocks the current thread.
  auto aguardar = [this](uint32_t AMs) {
    if (Aguardar)
      Aguardar(AMs);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(AMs));
  };
  // The destructor puts the component back to idle on every way out, including an exception.
  struct TOcioso {
    TVozuMDFe& c;
    ~TOcioso() { c.SetStatus(TStatusMDFe::stMDFeOcioso); }
  } ocioso{MDFe()};
  auto& ws = ConfiguracoesMDFe().WebServices();
  aguardar(ws.AguardarConsultaRet());
  // The pause between queries is at least one second: 400 becomes 1000, while 2500 stays 2500.
  const uint32_t pausa = ws.IntervaloTentativas() <= 1000 ? 1000 : ws.IntervaloTentativas();
  // Counts the queries for which the base Executar answered true; a false ends the loop at once.
  // With Tentativas at 5 there are at most five queries and four pauses, as no pause follows the
  // last one.
  int tentativas = 0;
  while (TDFeWebService::Executar() && ++tentativas < static_cast<int>(ws.Tentativas())) aguardar(pausa);
  if (MDFeRetorno->cStat == 104) return TratarRespostaFinal();
  return false;
}

std::string TMDFeRetRecepcao::GerarMsgLog() {
  const TRetConsReciDFe& r = *MDFeRetorno;
  return Linha("Versão Layout", r.versao) + Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         Linha("Versão Aplicativo", r.verAplic) + Linha("Recibo", r.nRec) +
         Linha("Status Código", std::to_string(r.cStat)) + Linha("Status Descrição", r.xMotivo) +
         Linha("UF", NomeUF(r.cUF)) + Linha("cMsg", std::to_string(r.cMsg)) + Linha("xMsg", r.xMsg);
}

std::string TMDFeRetRecepcao::GerarPrefixoArquivo() { return fRecibo; }

// ---- TMDFeRecibo ----

TMDFeRecibo::TMDFeRecibo(TVozuMDFe* AOwner, TManifestos* AManifestos)
    : TMDFeWebService(AOwner, "TMDFeRecibo"), Manifestos(AManifestos) {
  Clear();
}

void TMDFeRecibo::Clear() {
  TMDFeWebService::Clear();
  // Runs after the base Clear, which resets Status. Recibo is not touched, so a receipt number set
  // earlier survives.
  AplicarLinha();
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  xMsg.clear();
  cStat = 0;
  cMsg = 0;
  tpAmb = ConfiguracoesMDFe().WebServices().Ambiente();
  cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
  RetConsReciDFe = std::make_unique<TRetConsReciDFe>("MDFe");
}

void TMDFeRecibo::InicializarServico() {
  VersaoDF = VersaoDosManifestos(MDFe(), Manifestos);
  TMDFeWebService::InicializarServico();
}

void TMDFeRecibo::DefinirURL() {
  const int32_t uf = UFDosManifestos(MDFe(), Manifestos);
  // LerParametros reads Layout, so it is set again here in case it was changed since Clear.
  Layout = TLayOutMDFe::LayMDFeRetRecepcao;
  LerParametros(uf, ConfiguracoesMDFe().WebServices().Ambiente(), mc::VersaoMDFeToDbl(VersaoDF));
}

void TMDFeRecibo::DefinirDadosMsg() {
  TConsReciDFe pedido(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "MDFe");
  // Uses the field, which Clear sets to the configured environment and TratarResposta replaces
  // with the one in the answer.
  pedido.tpAmb = tpAmb;
  pedido.nRec = Recibo;
  pedido.GerarXML();
  DadosMsg = pedido.Gerador().ArquivoFormatoXML();
}

bool TMDFeRecibo::TratarResposta() {
  RetWS = Resultado();
  // The text is unescaped and converted from UTF-8 before it reaches the reader, so LerXml has to
  // follow this step.
  RetConsReciDFe->Leitor.SetArquivo(vero::foundation::UTF8ToNativeString(vero::foundation::ParseText(RetWS)));
  RetConsReciDFe->LerXml();
  const TRetConsReciDFe& r = *RetConsReciDFe;
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  xMsg = r.xMsg;
  cMsg = r.cMsg;
  Msg = xMotivo;
  // Only reports the result of the receipt. Unlike TMDFeRetRecepcao::TratarRespostaFinal, it does
  // not copy protocols into the manifests or save their XML.
  return SucessoMDFe(Descricao(), cStat);
}

// ReciboMDFe answers the saved result as the receipt's "-pro-rec.xml": the
// files carry the receipt, as the lot result's do.
std::string TMDFeRecibo::GerarPrefixoArquivo() {
  const std::string recibo = vero::rtl::Trim(Recibo);
  // A receipt that is empty or only blanks falls back to the base class's prefix, so the saved
  // file still gets a name.
  return recibo.empty() ? TMDFeWebService::GerarPrefixoArquivo() : recibo;
}

// Reads the result object that Clear creates and TratarResposta fills, so before an answer the log
// shows that object's initial values.
std::string TMDFeRecibo::GerarMsgLog() {
  const TRetConsReciDFe& r = *RetConsReciDFe;
  return Linha("Versão Layout", r.versao) + Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         Linha("Versão Aplicativo", r.verAplic) + Linha("Recibo", r.nRec) +
         Linha("Status Código", std::to_string(r.cStat)) + Linha("Status Descrição", r.xMotivo) +
         Linha("UF", NomeUF(r.cUF));
}

}  // namespace vero::documents::mdfe
