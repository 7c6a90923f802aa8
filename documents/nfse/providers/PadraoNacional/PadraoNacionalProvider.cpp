/*
 * Declares the national provider's defaults as compile-time tables and gathers them in one
 * definition object, which the header's base class template takes as its argument. A second,
 * shorter definition turns the message formats to XML for own APIs that build on this class. The
 * overrides below handle what depends on the layout version: setting a version recomputes the
 * version texts and schema file names, and validation then judges the emission and the event
 * request. Once the schema check adds no error, validation also refuses a DPS series made of
 * zeros.
 */
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

#include <regex>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

// Values are written as text and the type beside each one tells how it is read. Enum fields are
// set by ordinal, so reordering an enum would change what "2" or "3" selects here without a
// compile error.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::Layout>(), "2"),  // loPadraoNacional
    // A backslash and the letter n, not a line feed.
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\n"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "1"),  // JSON
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfseChave>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarEvento>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarEvento>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarDFe>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarParam>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &TVozuNFSeXParticularidades::AtendeReformaTributaria>(),
                 "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
// ElementoDoc is the outer element and ElementoInf the inner one. ListaDpsEmissao takes the XmlRps
// pair as the signed elements when its caller names none.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infDPS"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "DPS"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoInf>(), "infPedReg"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoDoc>(), "pedRegEvento"),
};
// RpsGerarNFSe is the flag AssinaDpsNoModo tests for the unit mode. The batch flag, Rps, is not
// among these rows, so they do not by themselves have a batch signed.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::EnviarEvento>(), "1"),
};

// The national special-regime codes.
constexpr std::string_view kCodigosRegime[] = {"0", "1", "2", "3", "4", "5", "6", "9"};
using R = TnfseRegimeEspecialTributacao;
// Paired with kCodigosRegime by position, so a new code needs its value at the same index in both
// arrays. The codes skip from "6" to "9": index 7 pairs "9" with retOutros.
constexpr int kValoresRegime[] = {static_cast<int>(R::retNenhum),
                                  static_cast<int>(R::retCooperativa),
                                  static_cast<int>(R::retEstimativa),
                                  static_cast<int>(R::retMicroempresaMunicipal),
                                  static_cast<int>(R::retNotarioRegistrador),
                                  static_cast<int>(R::retISSQNAutonomos),
                                  static_cast<int>(R::retSociedadeProfissionais),
                                  static_cast<int>(R::retOutros)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}}};

// The emission and the event request travel packed (gzip, then Base64) in
// their JSON member, by POST to their paths.
using TP = TPassoAjuste;
// The order within a method matters: line breaks have to go before the text is compressed, and the
// packed result has to exist before it is put in its JSON member.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::GZipBase64},
    {TMetodo::tmGerar, TP::MembroJSON, "dpsXmlGZipB64"},
    {TMetodo::tmGerar, TP::DefinirPath, "/nfse"},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::GZipBase64},
    {TMetodo::tmEnviarEvento, TP::MembroJSON, "pedidoRegistroEventoXmlGZipB64"},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, "/nfse/{ChaveNFSeEvento}/eventos"},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

// The members each reply step takes its answer from; the DANFSe is a PDF
// and its step refuses anything else.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "chaveAcesso|idDps|idDPS|nfseXmlGZipB64"},
    {TServicoNFSe::ConsultaNFSeporRps, "chaveAcesso"},
    {TServicoNFSe::ConsultaNFSe, "nfseXmlGZipB64"},
    {TServicoNFSe::EnviarEvento, "eventoXmlGZipB64"},
    {TServicoNFSe::ConsultarEvento, "eventos"},
    {TServicoNFSe::ConsultarDFe, "StatusProcessamento|LoteDFe"},
    {TServicoNFSe::ConsultarParam, "mensagem|aliquotas|parametrosConvenio|retencoes"},
};

}  // namespace

// The header passes this object as a template argument, which needs external linkage, while a
// namespace-level const is internal unless declared extern. The designated initializers must keep
// the order in which the members are declared.
extern const TDefinicaoProvedor kDefinicaoPadraoNacional{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = {},
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceNFSeNacional,
    // Every schema "***" (and validation on); the version's files below.
    .Schema = "***",
    .Versoes = {},
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Escritor = "TNFSeW_PadraoNacional",
    .Leitor = "TNFSeR_PadraoNacional",
    .Tabelas = kTabelas,
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

namespace {

// Lists just what differs from kGeral: the four formats go from "1" to "0", and the line-break
// text from backslash-n to "|".
constexpr TDescricaoCampo<G> kGeralXml[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoNacionalXml{
    .Geral = kGeralXml,
};

// Derives each version-dependent setting from Versao, so it has to run again whenever that
// changes. With the version text "1.00" the emission schema becomes "DPS_v1.00.xsd" and the event
// schema "pedRegEvento_v1.00.xsd".
void TVozuNFSeProviderPadraoNacional::AjustarConfiguracao() {
  const std::string v = VozuNFSeXConversao::VersaoNFSeToStr(GetConfigGeral().Versao);
  TConfigWebServices& ws = GetConfigWebServices();
  ws.VersaoDados = v;
  ws.VersaoAtributo = v;
  TConfigSchemas& s = GetConfigSchemas();
  s.GerarNFSe = "DPS_v" + v + ".xsd";
  // The queries share the DPS schema name, though ValidarSchema returns before any schema check
  // for them.
  s.ConsultarNFSeRps = s.GerarNFSe;
  s.ConsultarNFSe = s.GerarNFSe;
  s.ConsultarEvento = s.GerarNFSe;
  s.EnviarEvento = "pedRegEvento_v" + v + ".xsd";
  GetConfigMsgDados().Cabecalho = GerarCabecalho("");
}

void TVozuNFSeProviderPadraoNacional::DefinirVersao(TVersaoNFSe AVersao) {
  // The version is stored first because AjustarConfiguracao reads it back from the configuration.
  // In the other order the schema names would be those of the previous version.
  GetConfigGeral().Versao = AVersao;
  AjustarConfiguracao();
}

void TVozuNFSeProviderPadraoNacional::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  // The batch this layout makes is the DPS itself: it is judged as the
  // emission is, so a DPS the schema refuses is not answered as made.
  if (AMetodo == TMetodo::tmGerarLote) AMetodo = TMetodo::tmGerar;
  if (AMetodo != TMetodo::tmGerar && AMetodo != TMetodo::tmEnviarEvento) return;
  // Remembered so that the test below sees whether the base check added errors, whatever the
  // response already held.
  const int antes = AResposta.Erros().Count();
  TVozuNFSeXProvider::ValidarSchema(AResposta, AMetodo);
  // The series check obeys the same two switches, the provider's and the component's, and is
  // skipped when the schema has already refused the DPS, so one fault is not reported twice.
  if (AMetodo != TMetodo::tmGerar || !GetConfigSchemas().Validar || !Componente().Configuracoes().Geral().ValidarSchema() ||
      AResposta.Erros().Count() != antes)
    return;
  // The series of infDPS (any prefix): digits, not all of them zeros.
  static const std::regex kSerie("<(?:[A-Za-z_][\\w.-]*:)?serie>\\s*(\\d+)\\s*</");
  std::smatch m;
  // The match object keeps iterators into this string, so it must stay unchanged until m has been
  // read.
  const std::string& xml = AResposta.XmlEnvio();
  // With "00000" no character other than zero is found and the DPS is refused; "00010" passes
  // because of its 1. A series that is missing or not numeric does not match the pattern and adds
  // no error here.
  if (std::regex_search(xml, m, kSerie) && m[1].str().find_first_not_of('0') == std::string::npos) {
    AdicionarErro(AResposta, "X800",
                  "Erro de Validação: Elemento serie com conteúdo inválido (" + m[1].str() +
                      "): esperada uma série de 1 a 5 dígitos que não sejam todos zeros.");
  }
}

}  // namespace vero::documents::nfse
