/*
 * Holds two independent services: one voids a range of unused CT-e numbers, the other queries a
 * taxpayer in the state registry. Both follow the same path: DefinirURL finds the address and
 * version, DefinirServicoEAction names the operation, DefinirDadosMsg fills DadosMsg, and
 * TratarResposta cuts the answer out of RetornoWS and copies it to the fields. The voiding request
 * is signed and its accepted answer is stored together with it. The registry query is unsigned,
 * uses NF-e names and has a variant for the state MT.
 */
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/cte/InutCTe.h"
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
using internos::DataHoraLog;

namespace {
// The registry query goes to a service named under the NF-e namespace, so its default service
// names are built from this root.
constexpr const char* cNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";
}

// ---- TCTeInutilizacao ----

TCTeInutilizacao::TCTeInutilizacao(TViriZIr* AOwner) : TCTeWebService(AOwner) { Clear(); }

void TCTeInutilizacao::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeInutilizacao;
  Layout = TLayOutCTe::LayCTeInutilizacao;
  ArqEnv = "ped-inu";
  ArqResp = "inu";
  verAplic.clear();
  xMotivo.clear();
  versao.clear();
  XML_ProcInutCTe.clear();
  cStat = 0;
  dhRecbto = 0;
  tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
}

// The length is measured after trimming, so padding does not help: "erro de serie" with spaces
// around it counts as 13 and is refused, as the minimum is 15. The trimmed text is what goes into
// the request.
void TCTeInutilizacao::SetJustificativa(const std::string& AValue) {
  const std::string texto = vero::rtl::Trim(AValue);
  if (texto.empty()) GerarErro("Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico");
  if (vero::foundation::LengthNativeString(texto) < 15)
    GerarErro("A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo 15 "
              "caracteres");
  fJustificativa = texto;
}

std::string TCTeInutilizacao::GerarPathInutilizacao() {
  // The folder depends on the moment of the call, and on the CNPJ only when files are kept apart
  // by it.
  return ConfiguracoesCTe().Arquivos().GetPathInu(vero::rtl::Now(),
                                                  ConfiguracoesCTe().Arquivos().SepararPorCNPJ() ? CNPJ : "", "");
}

void TCTeInutilizacao::DefinirURL() {
  HeaderElement = Versao400() ? "" : "cteCabecMsg";
  const std::string codigo = std::to_string(Modelo);
  // The result flag of the conversion below is not read, so this test is what keeps an unknown
  // model from reaching the address lookup.
  if (codigo != "57" && codigo != "64" && codigo != "67") throw EViriZIrException("Modelo Inválido: " + codigo);
  bool ok = false;
  const auto modelo = vkteConversaoCTe::StrToModeloCTe(ok, codigo);
  LerParametros(vkteConversaoCTe::ModeloCTeToNome(modelo), ConfiguracoesCTe().WebServices().UF(),
                ConfiguracoesCTe().WebServices().Ambiente(), "CTeInutilizacao",
                vkteConversaoCTe::VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF()));
}

void TCTeInutilizacao::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + "CteInutilizacao";
  SoapAction = Servico + "/cteInutilizacaoCT";
}

void TCTeInutilizacao::DefinirDadosMsg() {
  // Stops before anything is built or signed, because version 4.00 no longer has this service.
  if (Versao400()) throw EViriZIrException("A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado.");
  TinutCTe inut;
  inut.tpAmb = ConfiguracoesCTe().WebServices().Ambiente();
  inut.cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  inut.ano = Ano;
  inut.CNPJ = CNPJ;
  inut.modelo = Modelo;
  inut.serie = Serie;
  inut.nCTIni = NumeroInicial;
  inut.nCTFin = NumeroFinal;
  inut.xJust = fJustificativa;
  inut.Versao = VersaoServico;
  inut.GerarXML();
  AssinarXML(vero::foundation::NativeStringToUTF8(inut.Gerador().ArquivoFormatoXML()), "inutCTe", "infInut",
             "Falha ao assinar Inutilização de numeração.");
  // GerarPrefixoArquivo derives the file name from this ID, so it has to be kept before the answer
  // is stored.
  ID = inut.ID;
}

bool TCTeInutilizacao::TratarResposta() {
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  TRetInutCTe retorno;
  retorno.Leitor().SetArquivo(vero::foundation::UTF8ToNativeString(vero::foundation::ParseText(RetWS)));
  retorno.LerXml();
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  dhRecbto = retorno.dhRecbto;
  Protocolo = retorno.nProt;
  Msg = xMotivo;
  // Two statuses produce the stored document, but only 102 counts as success: with 682 the file
  // may be written and the method still returns false. The request loses its XML declaration
  // because ProcInutCTe brings its own. NomeArquivo is set even when saving is off.
  if (cStat == 102 || cStat == 682) {
    XML_ProcInutCTe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutCTe versao=\"" + VersaoServico +
                      "\" xmlns=\"" + NameSpace() + "\">" + vero::foundation::RemoverDeclaracaoXML(DadosMsg) + RetWS +
                      "</ProcInutCTe>";
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(GerarPathInutilizacao());
    const std::string nome = GerarPrefixoArquivo() + "-procInutCTe.xml";
    NomeArquivo = pasta + nome;
    if (ConfiguracoesCTe().Arquivos().Salvar()) CTe().GravarArquivo(nome, XML_ProcInutCTe, pasta);
  }
  return cStat == 102;
}

std::string TCTeInutilizacao::GerarMsgLog() {
  return "Versão Layout: " + versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) +
         " " + cQuebra + "Versão Aplicativo: " + verAplic + " " + cQuebra + "Status Código: " +
         std::to_string(cStat) + " " + cQuebra + "Status Descrição: " + xMotivo + " " + cQuebra + "UF: " +
         NomeUFCTe(cUF) + " " + cQuebra + "Recebimento: " + DataHoraLog(dhRecbto) + " " + cQuebra;
}

std::string TCTeInutilizacao::GerarPrefixoArquivo() { return vero::rtl::Trim(ExtrairChaveAcesso(ID)); }

// ---- TCTeConsultaCadastro ----

TCTeConsultaCadastro::TCTeConsultaCadastro(TViriZIr* AOwner) : TCTeWebService(AOwner) { Clear(); }

void TCTeConsultaCadastro::Clear() {
  TCTeWebService::Clear();
  Status = TStatusCTe::stCTeCadastro;
  Layout = TLayOutCTe::LayCTeCadastro;
  ArqEnv = "ped-cad";
  ArqResp = "cad";
  verAplic.clear();
  xMotivo.clear();
  versao.clear();
  cStat = 0;
  dhCons = 0;
  cUF = ConfiguracoesCTe().WebServices().UFCodigo();
  RetConsCad = std::make_unique<TRetConsCad>();
}

// The three setters keep a single search key: a non-empty value clears the other two. An empty
// value clears only its own field, so SetCNPJ with an empty text leaves an IE set earlier in
// place.
void TCTeConsultaCadastro::SetIE(const std::string& AValue) {
  fIE = AValue;
  if (!AValue.empty()) fCNPJ.clear(), fCPF.clear();
}
void TCTeConsultaCadastro::SetCNPJ(const std::string& AValue) {
  fCNPJ = AValue;
  if (!AValue.empty()) fIE.clear(), fCPF.clear();
}
void TCTeConsultaCadastro::SetCPF(const std::string& AValue) {
  fCPF = AValue;
  if (!AValue.empty()) fIE.clear(), fCNPJ.clear();
}

void TCTeConsultaCadastro::InicializarServico() {
  TCTeWebService::InicializarServico();
  fBodyAnterior = BodyElement;
  // The test reads VersaoServico and UF, which DefinirURL settles, so it must come after that
  // step. The previous element name is saved first for FinalizarServico to put back.
  if (VersaoServico != "2.00" && vero::rtl::UpperCase(UF) == "MT") BodyElement = "consultaCadastro";
}

void TCTeConsultaCadastro::FinalizarServico() {
  TCTeWebService::FinalizarServico();
  if (!fBodyAnterior.empty()) BodyElement = fBodyAnterior;
}

void TCTeConsultaCadastro::DefinirURL() {
  HeaderElement = Versao400() ? "" : "cteCabecMsg";
  VersaoServico.clear();
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  // This local hides the member of the same name, which holds the version of the answer.
  double versao = vkteConversaoCTe::VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF());
  if (UF.empty()) UF = ConfiguracoesCTe().WebServices().UF();
  CTe().LerSecaoServicos(CTe().ObterNomeModeloDFe(), UF,
                         ConfiguracoesCTe().WebServices().Ambiente() == TVozuTipoAmbiente::taHomologacao,
                         "CTeConsultaCadastro", versao, URL, Servico, SoapAction);
  // Two decimals are required here: 4 becomes 4.00, and the other methods compare this text with
  // 2.00.
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

// Outside version 2.00, the names found by DefinirURL win and the defaults fill only what came
// back empty. In version 2.00 both are overwritten, and the action equals the service name.
void TCTeConsultaCadastro::DefinirServicoEAction() {
  if (VersaoServico != "2.00") {
    if (Servico.empty()) Servico = std::string(cNameSpaceNFe) + "/wsdl/CadConsultaCadastro4";
    if (SoapAction.empty()) SoapAction = Servico + "/consultaCadastro";
  } else {
    Servico = std::string(cNameSpaceNFe) + "/wsdl/CadConsultaCadastro2";
    SoapAction = Servico;
  }
}

void TCTeConsultaCadastro::DefinirDadosMsg() {
  TConsCad consulta;
  consulta.UF = UF;
  consulta.IE = fIE;
  consulta.CNPJ = fCNPJ;
  consulta.CPF = fCPF;
  consulta.Versao = VersaoServico;
  DadosMsg = consulta.GerarXML();
  // Must use the same condition as InicializarServico. The envelope adds its own nfeDadosMsg, so
  // for MT the element ends up nested inside another of that name.
  if (VersaoServico != "2.00" && vero::rtl::UpperCase(UF) == "MT") DadosMsg = "<nfeDadosMsg>" + DadosMsg + "</nfeDadosMsg>";
}

void TCTeConsultaCadastro::DefinirEnvelopeSoap() {
  EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                 "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"" +
                 Servico + "\">" + DadosMsg + "</nfeDadosMsg></soap12:Body></soap12:Envelope>";
}

bool TCTeConsultaCadastro::TratarResposta() {
  RetWS = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  VerificarSemResposta();
  // RetConsCad keeps the full answer for the caller; the fields below are copies of its header.
  // Statuses 111 and 112 both count as an answered query.
  RetConsCad->XmlRetorno = RetWS;
  RetConsCad->LerXml();
  versao = RetConsCad->versao;
  verAplic = RetConsCad->verAplic;
  cStat = RetConsCad->cStat;
  xMotivo = RetConsCad->xMotivo;
  cUF = RetConsCad->cUF;
  dhCons = RetConsCad->dhCons;
  Msg = xMotivo;
  return cStat == 111 || cStat == 112;
}

std::string TCTeConsultaCadastro::GerarMsgLog() {
  return "Versão Layout: " + RetConsCad->versao + " " + cQuebra + "Versão Aplicativo: " + RetConsCad->verAplic + " " +
         cQuebra + "Status Código: " + std::to_string(RetConsCad->cStat) + " " + cQuebra + "Status Descrição: " +
         RetConsCad->xMotivo + " " + cQuebra + "UF: " + NomeUFCTe(RetConsCad->cUF) + " " + cQuebra +
         "Consulta: " + vero::foundation::FormatDateTimeBr(RetConsCad->dhCons) + " " + cQuebra;
}

std::string TCTeConsultaCadastro::GerarUFSoap() {
  // The header takes the state as a number, so the letters in UF are converted.
  return "<cUF>" + std::to_string(vero::foundation::UFparaCodigoUF(UF)) + "</cUF>";
}

}  // namespace vero::documents::cte
