/*
 * Downloads documents addressed to a taxpayer, sends ready-made XML to an address the caller
 * chooses, and offers one entry point for all the CT-e services. TDistribuicaoDFe turns each
 * returned item into a file name and folder and saves it if configured to. TCTeEnvioWebService
 * takes address, action and text from the caller and hands back the answer without judging it.
 * TWebServices owns one object per service; its methods fill in the inputs, run Executar and keep
 * the service's last message in fMsg.
 */
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/vknUtil.h"
#include "documents/cte/webservices/CTeWebServicesComum.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

using internos::cQuebra;
using internos::DataHoraLog;
using VozuDFeConversao::TSchemaDFe;

// ---- TDistribuicaoDFe ----

TDistribuicaoDFe::TDistribuicaoDFe(TViriZIr* AOwner)
    : TCTeWebService(AOwner), retDistDFeInt(std::make_unique<TRetDistDFeInt>(AOwner, "CTe")) {
  Clear();
}

// The query inputs, such as CNPJCPF, ultNSU and chCTe, are not reset here. ListaArqs is emptied
// here and not in TratarResposta, which only appends to it.
void TDistribuicaoDFe::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeDistDFeInt;
  Layout = TLayOutCTe::LayCTeDistDFeInt;
  ArqEnv = "con-dist-dfe";
  ArqResp = "dist-dfe";
  BodyElement = "cteDistDFeInteresse";
  HeaderElement.clear();
  retDistDFeInt = std::make_unique<TRetDistDFeInt>(&CTe(), "CTe");
  ListaArqs.clear();
}

void TDistribuicaoDFe::DefinirURL() {
  HeaderElement = Versao400() ? "" : "cteCabecMsg";
  // The address is looked up under "AN" rather than under the state in cUFAutor, which goes only
  // into the request.
  LerParametros(CTe().ObterNomeModeloDFe(), "AN", ConfiguracoesCTe().WebServices().Ambiente(), "CTeDistribuicaoDFe",
                vkteConversaoCTe::VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF()));
}

void TDistribuicaoDFe::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + "CTeDistribuicaoDFe";
  SoapAction = Servico + "/cteDistDFeInteresse";
}

void TDistribuicaoDFe::DefinirDadosMsg() {
  // TDistDFeInt is not specific to CT-e, so the names of the message, the key query group and the
  // key element are passed in. GerarXML writes its result straight into DadosMsg.
  TDistDFeInt pedido(VersaoServico, "xmlns=\"" + NameSpace() + "\"", "cteDadosMsg", "consChCTe", "chCTe", true);
  pedido.tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  pedido.cUFAutor = cUFAutor;
  pedido.CNPJCPF = CNPJCPF;
  pedido.ultNSU = ultNSU;
  pedido.NSU = NSU;
  pedido.chDFe = vero::rtl::Trim(chCTe);
  pedido.GerarXML(DadosMsg);
}

std::string TDistribuicaoDFe::GerarPathDistribuicao(const TdocZipCollectionItem& AItem) {
  auto& arquivos = ConfiguracoesCTe().Arquivos();
  vero::rtl::TDateTime data = vero::rtl::Now();
  // An item without an emission date, where dhEmi is 0, is filed by the date of its event. Without
  // EmissaoPathCTe the current time decides the folder.
  if (arquivos.EmissaoPathCTe()) data = AItem.resDFe.dhEmi != 0 ? AItem.resDFe.dhEmi : AItem.procEvento.dhEvento;
  switch (AItem.schema) {
    case TSchemaDFe::schprocCTe:
    case TSchemaDFe::schprocCTeOS:
    case TSchemaDFe::schprocGTVe:
    case TSchemaDFe::schprocCTeSimp:
      return arquivos.GetPathDownload(AItem.resDFe.xNome, AItem.resDFe.CNPJCPF, AItem.resDFe.IE, data);
    case TSchemaDFe::schprocEventoCTe:
      return arquivos.GetPathEvento(AItem.procEvento.tpEvento, AItem.resDFe.CNPJCPF, AItem.resDFe.IE, data);
    // TratarResposta skips these schemas before asking for a folder. A schema added to one of the
    // two switches must be added to the other, or its file would get a name with no folder of its
    // own.
    default:
      return {};
  }
}

bool TDistribuicaoDFe::TratarResposta() {
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  retDistDFeInt->XmlRetorno = RetWS;
  retDistDFeInt->LerXml();
  auto& zips = retDistDFeInt->docZip;
  for (int i = 0; i < zips.Count(); ++i) {
    TdocZipCollectionItem& item = zips.Items(i);
    switch (item.schema) {
      case TSchemaDFe::schprocCTe:
      case TSchemaDFe::schprocCTeOS:
      case TSchemaDFe::schprocGTVe:
      case TSchemaDFe::schprocCTeSimp:
        NomeArq = item.resDFe.chDFe + "-cte.xml";
        break;
      case TSchemaDFe::schprocEventoCTe:
        NomeArq = ExtrairChaveAcesso(item.procEvento.Id) + "-procEventoCTe.xml";
        break;
      default:
        // NomeArq is a member that outlives each pass, so without this an item of another schema
        // would be saved under the name of the one before it.
        NomeArq.clear();
    }
    // Items of other schemas and items that carry an error are neither listed nor saved, and the
    // loop goes on with the rest.
    if (NomeArq.empty() || !item.Erro.empty()) continue;
    ListaArqs.push_back(NomeArq);
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(GerarPathDistribuicao(item));
    // The full path is recorded in the item, and the name in ListaArqs, even when saving is turned
    // off, so neither proves that the file exists.
    item.NomeArq = pasta + NomeArq;
    if (ConfiguracoesCTe().Arquivos().Salvar()) CTe().GravarArquivo(NomeArq, item.XML, pasta);
  }
  Msg = retDistDFeInt->xMotivo;
  // Only these two statuses count as success. The items above were handled before this test,
  // whatever the status.
  return retDistDFeInt->cStat == 137 || retDistDFeInt->cStat == 138;
}

std::string TDistribuicaoDFe::GerarMsgLog() {
  const TRetDistDFeInt& r = *retDistDFeInt;
  return "Versão Layout: " + r.versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(r.tpAmb) +
         " " + cQuebra + "Versão Aplicativo: " + r.verAplic + " " + cQuebra + "Status Código: " +
         std::to_string(r.cStat) + " " + cQuebra + "Status Descrição: " + r.xMotivo + " " + cQuebra +
         "Resposta: " + DataHoraLog(r.dhResp) + " " + cQuebra + "Último NSU: " + r.ultNSU + " " + cQuebra +
         "Máximo NSU: " + r.maxNSU + " " + cQuebra;
}

// The exception's own text is not used; the caller gets this fixed message.
std::string TDistribuicaoDFe::GerarMsgErro(const std::exception&) {
  return std::string("WebService Distribuição de DFe:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

// ---- TCTeEnvioWebService ----

TCTeEnvioWebService::TCTeEnvioWebService(TViriZIr* AOwner) : TCTeWebService(AOwner) {
  Clear();
  Status = TStatusCTe::stCTeEnvioWebService;
}

// XMLEnvio, URLEnvio and SoapAction come from the caller and are not reset here.
void TCTeEnvioWebService::Clear() {
  TCTeWebService::Clear();
  VersaoDados.clear();
}

void TCTeEnvioWebService::InicializarServico() {
  // Calls TDFeWebService by name, so any version of this step in TCTeWebService is passed over.
  TDFeWebService::InicializarServico();
  // Clear set the idle value: a generic send shows its own.
  Status = TStatusCTe::stCTeEnvioWebService;
  CTe().SetStatus(Status);
}

void TCTeEnvioWebService::DefinirURL() { URL = URLEnvio; }

void TCTeEnvioWebService::DefinirServicoEAction() { Servico = SoapAction; }

void TCTeEnvioWebService::DefinirDadosMsg() {
  // The first versao attribute of the text, whichever element carries it.
  VersaoDados.clear();
  // The whole text is searched for double quotes before single quotes are tried. For versao="4.00"
  // found at 10, the mark is 8 long and the closing quote is at 22, so 4 characters are taken from
  // 18. A value with no closing quote leaves VersaoDados empty, and the search still ends.
  for (const char aspas : {'"', '\''}) {
    const std::string marca = std::string("versao=") + aspas;
    const size_t i = XMLEnvio.find(marca);
    if (i == std::string::npos) continue;
    const size_t f = XMLEnvio.find(aspas, i + marca.size());
    if (f != std::string::npos) VersaoDados = XMLEnvio.substr(i + marca.size(), f - i - marca.size());
    break;
  }
  DadosMsg = XMLEnvio;
}

// True means only that an answer arrived. Its status is not looked at, so the caller has to read
// RetWS.
bool TCTeEnvioWebService::TratarResposta() {
  RetWS = vero::foundation::SeparaDados(RetornoWS, "soap:Body");
  return true;
}

// Needs DefinirDadosMsg to have run, since that is where VersaoDados is found.
std::string TCTeEnvioWebService::GerarVersaoDadosSoap() { return "<versaoDados>" + VersaoDados + "</versaoDados>"; }

std::string TCTeEnvioWebService::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

// ---- TWebServices ----

TWebServices::TWebServices(TViriZIr* AOwner) : fCTe(AOwner) {
  StatusServico_ = std::make_unique<TCTeStatusServico>(AOwner);
  Enviar = std::make_unique<TCTeRecepcao>(AOwner, &AOwner->Conhecimentos());
  Retorno = std::make_unique<TCTeRetRecepcao>(AOwner, &AOwner->Conhecimentos());
  Recibo_ = std::make_unique<TCTeRecibo>(AOwner, &AOwner->Conhecimentos());
  // Receives the address of the owner's own list, so a query updates the owner's documents in
  // place. The owner has to outlive this object.
  Consulta_ = std::make_unique<TCTeConsulta>(AOwner, &AOwner->Conhecimentos());
  Inutilizacao = std::make_unique<TCTeInutilizacao>(AOwner);
  ConsultaCadastro = std::make_unique<TCTeConsultaCadastro>(AOwner);
  EnvEvento_ = std::make_unique<TCTeEnvEvento>(AOwner, &AOwner->EventoCTe());
  DistribuicaoDFe_ = std::make_unique<TDistribuicaoDFe>(AOwner);
  EnvioWebService = std::make_unique<TCTeEnvioWebService>(AOwner);
}

TWebServices::~TWebServices() = default;

// Executar is called as an argument, so it has finished before this body reads Msg; the message is
// therefore that of the run just made.
bool TWebServices::Resultado(TDFeWebService& AServico, bool AOk) {
  fMsg = AServico.Msg;
  return AOk;
}

void TWebServices::LimparEnvio() {
  Enviar->Clear();
  Retorno->Clear();
}

bool TWebServices::StatusServico() { return Resultado(*StatusServico_, StatusServico_->Executar()); }

bool TWebServices::Envia(const std::string& ALote, bool ASincrono) {
  // Both services are emptied before the batch number is set, so that a receipt or result of an
  // earlier batch is not taken for this one.
  Enviar->Clear();
  Retorno->Clear();
  Enviar->SetLote(ALote);
  Enviar->Sincrono = ASincrono;
  if (!Enviar->Executar()) Enviar->GerarErro(Enviar->Msg);
  fMsg = Enviar->Msg;
  // An asynchronous send goes on to fetch the result by receipt. A synchronous one does so only if
  // it got a receipt with cStat 103; with cStat 104, for example, it ends here with the message
  // from Enviar.
  if (!Enviar->Sincrono || (!Enviar->Recibo().empty() && Enviar->cStat == 103)) {
    Retorno->SetRecibo(Enviar->Recibo());
    if (!Retorno->Executar()) Retorno->GerarErro(Retorno->Msg);
    fMsg = Retorno->Msg;
  }
  return true;
}

// Unlike Envia, there is no second step by receipt: the answer to the send is the final one.
bool TWebServices::EnviaOS(const std::string& ALote) {
  Enviar->Clear();
  Retorno->Clear();
  Enviar->SetLote(ALote);
  if (!Enviar->Executar()) Enviar->GerarErro(Enviar->Msg);
  fMsg = Enviar->Msg;
  return true;
}

bool TWebServices::RetornoLote(const std::string& ARecibo) {
  Retorno->SetRecibo(ARecibo);
  // A failure comes back as false with the reason in fMsg, whereas Envia hands its failures to
  // GerarErro.
  return Resultado(*Retorno, Retorno->Executar());
}

bool TWebServices::Recibo(const std::string& ARecibo) {
  Recibo_->Recibo = ARecibo;
  return Resultado(*Recibo_, Recibo_->Executar());
}

bool TWebServices::Consulta(const std::string& AChave, bool AExtrairEventos) {
  // An invalid key throws here, before ExtrairEventos is changed or anything is sent.
  Consulta_->SetCTeChave(AChave);
  Consulta_->ExtrairEventos = AExtrairEventos;
  return Resultado(*Consulta_, Consulta_->Executar());
}

bool TWebServices::EnvEvento(int64_t AidLote) {
  TInfEventoCollection& eventos = fCTe->EventoCTe().Evento;
  EnvEvento_->idLote = AidLote;
  // Makes one request per event, with Indice choosing which. The first failure stops the loop, but
  // the events before it have already been sent. An empty list returns true and leaves fMsg
  // unchanged.
  for (int i = 0; i < eventos.Count(); ++i) {
    EnvEvento_->Indice = i;
    if (!Resultado(*EnvEvento_, EnvEvento_->Executar())) return false;
  }
  return true;
}

bool TWebServices::Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int32_t AAno,
                             int32_t AModelo, int32_t ASerie, int32_t ANumeroInicial, int32_t ANumeroFinal) {
  // Punctuation is removed before the check, and an invalid CNPJ throws before the service's
  // fields are touched.
  const std::string cnpj = vero::foundation::OnlyCPFCNPJAlphaNum(ACNPJ);
  if (!CNPJValido(cnpj)) throw EViriZIrException("CNPJ: " + cnpj + ", inválido.");
  Inutilizacao->CNPJ = cnpj;
  Inutilizacao->Modelo = AModelo;
  Inutilizacao->Serie = ASerie;
  Inutilizacao->Ano = AAno;
  Inutilizacao->NumeroInicial = ANumeroInicial;
  Inutilizacao->NumeroFinal = ANumeroFinal;
  Inutilizacao->SetJustificativa(AJustificativa);
  if (!Inutilizacao->Executar()) Inutilizacao->GerarErro(Inutilizacao->Msg);
  fMsg = Inutilizacao->Msg;
  return true;
}

bool TWebServices::DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                                   const std::string& ANSU, const std::string& AchCTe) {
  // All five inputs are overwritten on each call, so nothing from the previous query remains; a
  // caller passes an empty text for those it does not use.
  DistribuicaoDFe_->cUFAutor = AcUFAutor;
  DistribuicaoDFe_->CNPJCPF = ACNPJCPF;
  DistribuicaoDFe_->ultNSU = AultNSU;
  DistribuicaoDFe_->NSU = ANSU;
  DistribuicaoDFe_->chCTe = AchCTe;
  return Resultado(*DistribuicaoDFe_, DistribuicaoDFe_->Executar());
}

}  // namespace vero::documents::cte
