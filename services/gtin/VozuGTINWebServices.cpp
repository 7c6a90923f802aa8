#include "services/gtin/VozuGTINWebServices.h"

#include <regex>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/gtin/VozuGTIN.h"

namespace vero::services {

using vero::documents::TFormatoCampo;
using vero::documents::TVozuXmlNode;
using vero::rtl::Trim;

namespace {

std::string Versao2(double v) { return vero::foundation::FloatToString(v, '.', "0.00"); }

// A bare "&" escaped; one that already begins a reference is kept, so an
// inner message that came escaped twice still reads right.
std::string EscaparEComercial(const std::string& texto) {
  static const std::regex referencia(R"(^&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);)");
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '&' && !std::regex_search(texto.begin() + static_cast<std::ptrdiff_t>(i), texto.end(), referencia))
      r += "&amp;";
    else
      r += texto[i];
  }
  return r;
}

std::string Texto(const TVozuXmlNode* no) {
  return no ? Trim(vero::documents::LerConteudoTag(no, TFormatoCampo::fcTexto).AsString()) : std::string();
}

}  // namespace

// ---- family base ----

TGTINWebService::TGTINWebService(TVozuGTIN* owner) : TDFeWebService(owner), fGTIN(owner) {
  HeaderElement.clear();
  BodyElement = "ccgConsGTIN";
}

TConfiguracoesGTIN& TGTINWebService::ConfGTIN() const { return fGTIN->Configuracoes(); }

void TGTINWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  fGTIN->SetStatus(fStatus);
}

void TGTINWebService::DefinirURL() {
  double versao = 0;
  fGTIN->LerServicoDeParams(fLayout, versao, URL);
  VersaoServico = Versao2(versao);
}

void TGTINWebService::DefinirEnvelopeSoap() {
  const std::string& p = SoapVersion;
  EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope " + SoapEnvelopeAttributes + "><" + p +
                 ":Body><" + BodyElement + " xmlns=\"" + Servico + "\"><nfeDadosMsg>" + DadosMsg +
                 "</nfeDadosMsg></" + BodyElement + "></" + p + ":Body></" + p + ":Envelope>";
}

void TGTINWebService::FinalizarServico() {
  TDFeWebService::FinalizarServico();
  fGTIN->SetStatus(TStatusGTIN::stGTINIdle);
}

void TGTINWebService::Clear() {
  TDFeWebService::Clear();
  fStatus = TStatusGTIN::stGTINIdle;
  if (fGTIN) fGTIN->SSL().SetUseCertificateHTTP(true);
}

// ---- consultation ----

TGTINConsulta::TGTINConsulta(TVozuGTIN* owner) : TGTINWebService(owner) { Clear(); }

void TGTINConsulta::Clear() {
  TGTINWebService::Clear();
  fStatus = TStatusGTIN::stGTINConsulta;
  fLayout = TLayOutGTIN::LayGTINConsulta;
  ArqEnv = "cons-gtin";
  ArqResp = "gtin";
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  versao.clear();
  dhResp = 0;
  tpGTIN = 0;
  xProd.clear();
  NCM.clear();
  CEST.clear();
  if (Configuracoes()) UF = Conf().WebServices().UF();
}

void TGTINConsulta::SetGTIN(const std::string& valor) {
  if (valor != fGTINPedido) fGTINPedido = vero::foundation::OnlyNumber(valor);
}

void TGTINConsulta::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + "ccgConsGtin";
  SoapAction = Servico + "/ccgConsGTIN";
}

void TGTINConsulta::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  double versao = VersaoGTINToDbl(ConfGTIN().Geral().VersaoDF());
  Componente()->ObterParamsServico(
      "GTIN", UF, Conf().WebServices().Ambiente() == vero::documents::TVozuTipoAmbiente::taHomologacao,
      LayOutGTINToServico(fLayout), versao, URL);
  VersaoServico = Versao2(versao);
}

void TGTINConsulta::DefinirDadosMsg() {
  TConsultarGTIN pedido;
  pedido.GTIN = fGTINPedido;
  pedido.versao = VersaoServico;
  DadosMsg = pedido.GerarXML();
}

bool TGTINConsulta::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  TRetConsultarGTIN ret;
  ret.XmlRetorno = EscaparEComercial(vero::foundation::ParseText(RetWS, true, true));
  // A page that is no answer of the registry is ours to name.
  try {
    ret.LerXml();
  } catch (const std::exception&) {
    throw vero::documents::EVozuDFeException(vero::documents::CreateTexto, "Resposta inválida do serviço GTIN");
  }
  versao = ret.versao;
  verAplic = ret.verAplic;
  cStat = ret.cStat;
  xMotivo = ret.xMotivo;
  dhResp = ret.dhResp;
  tpGTIN = ret.tpGTIN;
  xProd = ret.xProd;
  // Always eight characters: zeros on the left, or the first eight.
  NCM = vero::foundation::PadLeft(ret.NCM, 8, '0');
  CEST = ret.CEST;
  return true;
}

std::string TGTINConsulta::GerarMsgLog() {
  return vero::rtl::Format(
      "Versão Layout: %s \r\nGTIN: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\nStatus Descrição: %s "
      "\r\nResposta: %s \r\nTipo GTIN: %s \r\nProduto: %s \r\nNCM: %s \r\nCEST: %s \r\n",
      {versao, fGTINPedido, verAplic, std::to_string(cStat), xMotivo, vero::foundation::FormatDateTimeBr(dhResp),
       std::to_string(tpGTIN), xProd, NCM, CEST});
}

std::string TGTINConsulta::GerarPrefixoArquivo() { return Trim(fGTINPedido); }

// ---- sender of a prepared request ----

TGTINEnvioWebService::TGTINEnvioWebService(TVozuGTIN* owner) : TGTINWebService(owner) { Clear(); }

void TGTINEnvioWebService::Clear() {
  TGTINWebService::Clear();
  Versao.clear();
  fStatus = TStatusGTIN::stGTINEnvioWebService;
}

void TGTINEnvioWebService::DefinirServicoEAction() { Servico = SoapAction; }

void TGTINEnvioWebService::DefinirURL() { URL = URLEnvio; }

void TGTINEnvioWebService::DefinirDadosMsg() {
  static const std::regex atributo(R"re(versao\s*=\s*["']([^"']*)["'])re");
  std::smatch m;
  Versao = std::regex_search(XMLEnvio, m, atributo) ? m[1].str() : std::string();
  DadosMsg = XMLEnvio;
}

bool TGTINEnvioWebService::TratarResposta() {
  RetWS = ConteudoResposta({"soap:Body"});
  return true;
}

std::string TGTINEnvioWebService::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

std::string TGTINEnvioWebService::GerarVersaoDadosSoap() { return "<versaoDados>" + Versao + "</versaoDados>"; }

// ---- messages ----

std::string TConsultarGTIN::GerarXML() const {
  return std::string("<consGTIN xmlns=\"") + kNameSpaceGTIN + "\" versao=\"" + versao + "\"><GTIN>" +
         vero::foundation::ParseText(GTIN, false) + "</GTIN></consGTIN>";
}

bool TRetConsultarGTIN::LerXml() {
  vero::documents::TVozuXmlDocument doc;
  doc.LoadFromXml(XmlRetorno);
  const TVozuXmlNode* ret = doc.Root() ? doc.Root()->ChildNodes().FindLocal("retConsGTIN") : nullptr;
  if (!ret) return true;
  if (const auto* a = ret->Attributes().Find("versao")) versao = a->Content();
  const auto& filhos = ret->ChildNodes();
  auto inteiro = [](const std::string& t) { return vero::rtl::StrToIntDef(vero::foundation::OnlyNumber(t), 0); };
  verAplic = Texto(filhos.FindLocal("verAplic"));
  cStat = inteiro(Texto(filhos.FindLocal("cStat")));
  xMotivo = Texto(filhos.FindLocal("xMotivo"));
  const TVozuXmlNode* dh = filhos.FindLocal("dhResp");
  dhResp = dh ? vero::documents::LerConteudoTag(dh, TFormatoCampo::fcDataHora).AsDateTime() : 0;
  GTIN = Texto(filhos.FindLocal("GTIN"));
  tpGTIN = inteiro(Texto(filhos.FindLocal("tpGTIN")));
  xProd = Texto(filhos.FindLocal("xProd"));
  NCM = Texto(filhos.FindLocal("NCM"));
  CEST = Texto(filhos.FindLocal("CEST"));
  return true;
}

TWebServicesGTIN::TWebServicesGTIN(TVozuGTIN* owner)
    : fConsulta(std::make_unique<TGTINConsulta>(owner)), fEnvio(std::make_unique<TGTINEnvioWebService>(owner)) {}

}  // namespace vero::services
