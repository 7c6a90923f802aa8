#include "documents/nfe/NFeStatusServico.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

namespace {

constexpr const char* cQuebra = "\r\n";
// The shared authority of Rio Grande do Sul, whose status answers have been
// seen an hour off outside daylight-saving time.
constexpr const char* cHostSVRS = "svrs.rs.gov.br";

std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

// The n-th Sunday of a month.
vero::rtl::TDateTime Domingo(int AAno, int AMes, int AOrdem) {
  vero::rtl::TDateTime dia = vero::rtl::EncodeDate(AAno, AMes, 1);
  while (vero::rtl::DayOfWeek(dia) != 1) dia += 1;
  return dia + 7 * (AOrdem - 1);
}

// Brazilian daylight-saving time under the 2008 rule (third Sunday of
// October to the third Sunday of February, a week later when that Sunday is
// carnival's; the 2018 season began on the first Sunday of November). The
// last season ended in February 2019; earlier seasons had dates set year by
// year and are not known here.
bool EstaNoHorarioDeVerao(const std::string& AUF, vero::rtl::TDateTime ADataHora) {
  static const std::string cUFsVerao = ".MT.MS.GO.MG.ES.RJ.SP.PR.SC.RS.DF.";
  if (AUF.size() != 2 || cUFsVerao.find("." + AUF + ".") == std::string::npos) return false;
  int ano = 0, mes = 0, dia = 0;
  vero::rtl::DecodeDate(ADataHora, ano, mes, dia);
  const int inicioTemporada = mes >= 10 ? ano : ano - 1;
  if (inicioTemporada < 2008 || inicioTemporada > 2018) return false;
  const vero::rtl::TDateTime inicio =
      inicioTemporada == 2018 ? Domingo(2018, 11, 1) : Domingo(inicioTemporada, 10, 3);
  vero::rtl::TDateTime fim = Domingo(inicioTemporada + 1, 2, 3);
  if (inicioTemporada + 1 == 2012 || inicioTemporada + 1 == 2015) fim += 7;
  return ADataHora >= inicio && ADataHora < fim;
}

// The answer's dhRecbto as written, with its zone.
std::string TextoDhRecbto(const std::string& AResposta) {
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(AResposta);
    return vero::rtl::Trim(LerTextoFilho(documento.Root(), "dhRecbto"));
  } catch (const std::exception&) {
    return {};
  }
}

// Minutes between the received time and now, as instants: the received
// wall-clock time is moved to UTC by the answer's own zone, so the host's
// zone plays no part. A time without a zone is taken as the host's.
int64_t MinutosAteAgora(const std::string& ATexto, vero::rtl::TDateTime ARecebido) {
  if (!vero::foundation::TemTimeZone(ATexto)) return vero::rtl::MinutesBetween(vero::rtl::Now(), ARecebido);
  const vero::rtl::TDateTime recebidoUTC =
      ARecebido + static_cast<double>(vero::foundation::MinutosParaUTC(ATexto)) / vero::rtl::MinsPerDay;
  const int64_t agora =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return vero::rtl::MinutesBetween(vero::rtl::UnixToDateTime(agora), recebidoUTC);
}

}  // namespace

// ---- TNFeStatusServico ----

TNFeStatusServico::TNFeStatusServico(TVozuNFe* AOwner) : TNFeWebService(AOwner) { Clear(); }

void TNFeStatusServico::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snStatusServico;
  Layout = TLayOut::LayNfeStatusServico;
  ArqEnv = "ped-sta";
  ArqResp = "sta";
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  xObs.clear();
  cStat = 0;
  TMed = 0;
  dhRecbto = 0;
  dhRetorno = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  }
}

void TNFeStatusServico::DefinirServicoEAction() {
  const TGeralConfNFe& geral = ConfiguracoesNFe().Geral();
  const std::string prefixo = ObterUrlWsdl();
  if (geral.VersaoDF() == TvknVersaoDF::ve400) {
    if (Servico.empty()) Servico = prefixo + "NFeStatusServico4";
    if (SoapAction.empty()) SoapAction = Servico + "/nfeStatusServicoNF";
  } else if (ConfiguracoesNFe().WebServices().UFCodigo() == 29 && geral.ModeloDF() == TvknModeloDF::moNFe &&
             geral.VersaoDF() == TvknVersaoDF::ve310 &&
             geral.FormaEmissao() == VozuDFeConversao::TVozuTipoEmissao::teNormal) {
    Servico = prefixo + "NfeStatusServico";
    SoapAction = Servico + "/NfeStatusServicoNF";
  } else {
    Servico = prefixo + "NfeStatusServico2";
    SoapAction = Servico;
  }
}

void TNFeStatusServico::DefinirDadosMsg() {
  TConsStatServ consulta(VersaoServico, "xmlns=\"" + NFe().ObterNameSpaceURI() + "\"", "", true);
  consulta.tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
  consulta.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  DadosMsg = consulta.GerarXML();
}

void TNFeStatusServico::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  if (integrador == nullptr) return;
  integrador->Parametros().SetValues("versaoDados",
                                     vknConversaoNFe::VersaoDFToStr(ConfiguracoesNFe().Geral().VersaoDF()));
  integrador->SetNomeMetodo("NfeStatusServico2Soap12", Homologacao());
}

bool TNFeStatusServico::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();

  TRetConsStatServ retorno;
  retorno.XmlRetorno = RetWS;
  retorno.LerXml();
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  TMed = retorno.tMed;
  dhRetorno = retorno.dhRetorno;
  xObs = retorno.xObs;

  dhRecbto = retorno.dhRecbto;
  if (URL.find(cHostSVRS) != std::string::npos && dhRecbto != 0 &&
      std::llabs(MinutosAteAgora(TextoDhRecbto(RetWS), dhRecbto)) > 50 &&
      !EstaNoHorarioDeVerao(vero::foundation::CodigoUFparaUF(cUF), dhRecbto))
    dhRecbto = vero::rtl::IncHour(dhRecbto, -1);

  Msg = xMotivo + cQuebra + xObs;
  if (Configuracoes() != nullptr && ConfiguracoesNFe().WebServices().AjustaAguardaConsultaRet())
    ConfiguracoesNFe().WebServices().SetAguardarConsultaRet(static_cast<uint32_t>(TMed) * 1000);
  return cStat == 107;
}

std::string TNFeStatusServico::GerarMsgLog() {
  return "Versão Layout: " + versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) +
         cQuebra + "Versão Aplicativo: " + verAplic + " " + cQuebra + "Status Código: " + std::to_string(cStat) +
         cQuebra + "Status Descrição: " + xMotivo + cQuebra + "UF: " + vero::foundation::CodigoUFparaUF(cUF) +
         cQuebra + "Recebimento: " + DataHoraLog(dhRecbto) + cQuebra + "Tempo Médio: " + std::to_string(TMed) +
         cQuebra + "Retorno: " + DataHoraLog(dhRetorno) + cQuebra + "Observação: " + xObs + cQuebra;
}

std::string TNFeStatusServico::GerarMsgErro(const std::exception&) {
  return std::string("WebService Consulta Status serviço:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

}  // namespace vero::documents::nfe
