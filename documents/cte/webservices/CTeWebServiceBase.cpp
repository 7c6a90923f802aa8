#include <stdexcept>

#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

namespace {
constexpr const char* cQuebra = "\r\n";

std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}
}  // namespace

std::string NomeUFCTe(int32_t AcUF) { return vero::foundation::CodigoUFparaUF(AcUF); }

// ---- TCTeWebService ----

TCTeWebService::TCTeWebService(TViriZIr* AOwner) : TDFeWebService(AOwner), FPCTe(AOwner) {
  FPConfiguracoes = &AOwner->Configuracoes();
  Layout = TLayOutCTe::LayCTeStatusServico;
  HeaderElement = "cteCabecMsg";
  BodyElement = "cteDadosMsg";
}

void TCTeWebService::Clear() {
  TDFeWebService::Clear();
  Status = TStatusCTe::stCTeOcioso;
  if (FPCTe != nullptr) FPCTe->SSL().SetUseCertificateHTTP(true);
}

void TCTeWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  CTe().SetStatus(Status);
}

void TCTeWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  double versao = 0;
  CTe().LerServicoDeParams(Layout, versao, URL);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TCTeWebService::FinalizarServico() { CTe().SetStatus(TStatusCTe::stCTeOcioso); }

std::string TCTeWebService::GerarVersaoDadosSoap() {
  if (VersaoServico.empty()) VersaoServico = CTe().LerVersaoDeParams(Layout);
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

std::string TCTeWebService::NomeUF(int32_t AcUF) {
  switch (ConfiguracoesCTe().Geral().FormaEmissao()) {
    case VozuDFeConversao::TVozuTipoEmissao::teSVCRS: return "SVC-RS";
    case VozuDFeConversao::TVozuTipoEmissao::teSVCSP: return "SVC-SP";
    default: return NomeUFCTe(AcUF);
  }
}

void TCTeWebService::LerParametros(const std::string& AModelo, const std::string& AUF, TVozuTipoAmbiente AtpAmb,
                                   const std::string& AServico, double AVersao) {
  VersaoServico.clear();
  URL.clear();
  CTe().ObterParamsServico(AModelo, AUF, AtpAmb == TVozuTipoAmbiente::taHomologacao, AServico, AVersao, URL);
  VersaoServico = vero::foundation::FloatToString(AVersao, '.', "0.00");
}

// ---- TCTeStatusServico ----

TCTeStatusServico::TCTeStatusServico(TViriZIr* AOwner) : TCTeWebService(AOwner) { Clear(); }

void TCTeStatusServico::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeStatusServico;
  Layout = TLayOutCTe::LayCTeStatusServico;
  ArqEnv = "ped-sta";
  ArqResp = "sta";
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  xObs.clear();
  cStat = 0;
  tMed = 0;
  dhRecbto = 0;
  dhRetorno = 0;
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
}

void TCTeStatusServico::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + (Versao400() ? "CTeStatusServicoV4" : "CteStatusServico");
  SoapAction = Servico + "/cteStatusServicoCT";
}

void TCTeStatusServico::DefinirURL() {
  TCTeWebService::DefinirURL();
  HeaderElement = Versao400() ? "" : "cteCabecMsg";
}

void TCTeStatusServico::DefinirDadosMsg() {
  const bool v4 = Versao400();
  TConsStatServ consulta(VersaoServico, "xmlns=\"" + NameSpace() + "\"", v4 ? "CTe" : "Cte", v4);
  consulta.tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  consulta.cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  DadosMsg = consulta.GerarXML();
}

bool TCTeStatusServico::TratarResposta() {
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  RetWS = vero::rtl::StringReplace(RetWS, "retConsStatServCte", "retConsStatServCTe", vero::rtl::rfReplaceAll);
  TRetConsStatServ retorno("CTe");
  retorno.XmlRetorno = RetWS;
  retorno.LerXml();
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  dhRecbto = retorno.dhRecbto;
  tMed = retorno.tMed;
  dhRetorno = retorno.dhRetorno;
  xObs = retorno.xObs;
  Msg = xMotivo + cQuebra + xObs;
  if (ConfiguracoesCTe().WebServices().AjustaAguardaConsultaRet())
    ConfiguracoesCTe().WebServices().SetAguardarConsultaRet(static_cast<uint32_t>(tMed) * 1000);
  return cStat == 107 || cStat == 113;
}

std::string TCTeStatusServico::GerarMsgLog() {
  return "Versão Layout: " + versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) +
         cQuebra + "Versão Aplicativo: " + verAplic + " " + cQuebra + "Status Código: " + std::to_string(cStat) +
         cQuebra + "Status Descrição: " + xMotivo + cQuebra + "UF: " + NomeUFCTe(cUF) + cQuebra +
         "Recebimento: " + DataHoraLog(dhRecbto) + cQuebra + "Tempo Médio: " + std::to_string(tMed) + cQuebra +
         "Retorno: " + DataHoraLog(dhRetorno) + cQuebra + "Observação: " + xObs + cQuebra;
}

std::string TCTeStatusServico::GerarMsgErro(const std::exception&) {
  return std::string("WebService Consulta Status serviço:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

}  // namespace vero::documents::cte
