/*
 * Queries a State's taxpayer register by State registration, CNPJ or CPF and keeps the parsed
 * reply. The setters leave at most one of the three identifiers filled, and DefinirURL settles the
 * State and service version that the message is then built from. Mato Grosso at version 4.00 or
 * later needs a different SOAP body, so the body element is swapped when the service starts and
 * put back when it finishes.
 */
#include "documents/nfe/NFeConsultaCadastro.h"

#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

TNFeConsultaCadastro::TNFeConsultaCadastro(TVozuNFe* AOwner) : TNFeWebService(AOwner) { Clear(); }

// A non-empty value drops the other two identifiers, while an empty one clears just its own. After
// SetIE("123") and SetCNPJ("456") only the CNPJ remains; a following SetCPF("") changes nothing.
// The other two setters follow the same rule.
void TNFeConsultaCadastro::SetIE(const std::string& AValue) {
  fIE = AValue;
  if (!AValue.empty()) fCNPJ.clear(), fCPF.clear();
}

void TNFeConsultaCadastro::SetCNPJ(const std::string& AValue) {
  fCNPJ = AValue;
  if (!AValue.empty()) fIE.clear(), fCPF.clear();
}

void TNFeConsultaCadastro::SetCPF(const std::string& AValue) {
  fCPF = AValue;
  if (!AValue.empty()) fIE.clear(), fCNPJ.clear();
}

// The body resets the reply data but does not assign UF or the three identifiers. The reply object
// is replaced, so references into the old one become invalid.
void TNFeConsultaCadastro::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snCadastro;
  Layout = TLayOut::LayNfeCadastro;
  ArqEnv = "ped-cad";
  ArqResp = "cad";
  verAplic.clear();
  xMotivo.clear();
  versao.clear();
  cStat = 0;
  dhCons = 0;
  if (Configuracoes() != nullptr) cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  fRetConsCad = std::make_unique<TRetConsCad>();
}

// Mato Grosso wants the message inside a consultaCadastro body element.
bool TNFeConsultaCadastro::MatoGrosso400() {
  // Consulted both for the body element and for the message wrapper. The two must agree, so UF
  // should not change between InicializarServico and DefinirDadosMsg.
  return ConfiguracoesNFe().Geral().VersaoDF() >= TvknVersaoDF::ve400 && vero::rtl::UpperCase(UF) == "MT";
}

void TNFeConsultaCadastro::InicializarServico() {
  TNFeWebService::InicializarServico();
  // Saved on every start, not just for Mato Grosso, because FinalizarServico restores it
  // unconditionally.
  fBodyAnterior = BodyElement;
  if (MatoGrosso400()) BodyElement = "consultaCadastro";
}

void TNFeConsultaCadastro::FinalizarServico() {
  TNFeWebService::FinalizarServico();
  BodyElement = fBodyAnterior;
}

void TNFeConsultaCadastro::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  double versao = vknConversaoNFe::VersaoDFToDbl(ConfiguracoesNFe().Geral().VersaoDF());
  // The default is written back to UF, so the message and the SOAP header name the State whose
  // address was looked up, and it stays for later queries.
  if (UF.empty()) UF = ConfiguracoesNFe().WebServices().UF();
  NFe().LerSecaoServicos(NFe().ObterNomeModeloDFe(), UF, Homologacao(), "NfeConsultaCadastro", versao, URL, Servico,
                         SoapAction);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TNFeConsultaCadastro::DefinirServicoEAction() {
  const std::string prefixo = ObterUrlWsdl();
  // Below 4.00 the names are always overwritten; from 4.00 on, values found by DefinirURL are kept
  // and only blanks are filled.
  if (ConfiguracoesNFe().Geral().VersaoDF() < TvknVersaoDF::ve400) {
    Servico = prefixo + "CadConsultaCadastro2";
    SoapAction = Servico;
    return;
  }
  if (Servico.empty()) Servico = prefixo + "CadConsultaCadastro4";
  if (SoapAction.empty()) SoapAction = Servico + "/consultaCadastro";
}

void TNFeConsultaCadastro::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  if (integrador == nullptr) return;
  integrador->Parametros().SetValues("versaoDados",
                                     vknConversaoNFe::VersaoDFToStr(ConfiguracoesNFe().Geral().VersaoDF()));
  integrador->SetNomeMetodo("CadConsultaCadastro2Soap12", Homologacao());
}

void TNFeConsultaCadastro::DefinirDadosMsg() {
  TConsCad consulta;
  // The schema admits the State only in upper case.
  consulta.UF = vero::rtl::UpperCase(UF);
  consulta.IE = fIE;
  consulta.CNPJ = fCNPJ;
  consulta.CPF = fCPF;
  consulta.Versao = VersaoServico;
  DadosMsg = consulta.GerarXML();
  // Wrapped last, around the finished XML, to fit the consultaCadastro body element set by
  // InicializarServico.
  if (MatoGrosso400()) DadosMsg = "<nfeDadosMsg>" + DadosMsg + "</nfeDadosMsg>";
}

std::string TNFeConsultaCadastro::GerarUFSoap() {
  // Derived from UF and not from cUF, which holds the configured State or that of the last reply.
  // For "sp" this gives 35.
  return "<cUF>" + std::to_string(vero::foundation::UFparaCodigoUF(vero::rtl::UpperCase(UF))) + "</cUF>";
}

bool TNFeConsultaCadastro::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  fRetConsCad->XmlRetorno = RetWS;
  fRetConsCad->LerXml();
  versao = fRetConsCad->versao;
  verAplic = fRetConsCad->verAplic;
  cStat = fRetConsCad->cStat;
  xMotivo = fRetConsCad->xMotivo;
  dhCons = fRetConsCad->dhCons;
  cUF = fRetConsCad->cUF;
  Msg = xMotivo;
  // Any status other than these two returns false, but the fields and Msg are already filled and
  // can explain why.
  return cStat == 111 || cStat == 112;
}

std::string TNFeConsultaCadastro::GerarMsgLog() {
  // Reads the parsed reply directly; the constructor's call to Clear makes sure the object exists
  // even before a query.
  const TRetConsCad& r = *fRetConsCad;
  return "Versão Layout: " + r.versao + " \r\nVersão Aplicativo: " + r.verAplic +
         " \r\nStatus Código: " + std::to_string(r.cStat) + " \r\nStatus Descrição: " + r.xMotivo +
         " \r\nUF: " + vero::foundation::CodigoUFparaUF(r.cUF) +
         " \r\nConsulta: " + vero::foundation::FormatDateTimeBr(r.dhCons) + " \r\n";
}

}  // namespace vero::documents::nfe
