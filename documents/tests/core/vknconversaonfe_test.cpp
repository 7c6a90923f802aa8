/*
 * Checks the NF-e converters between enum values and the codes, names and descriptions of the
 * layout. Most fields are given as a table of value and code pairs, which goes through
 * ConfereLista or ConfereTipado for the converters and, where a schema source is given, on to
 * ComparaComXsd for the set of codes. Two kinds of reader appear: one reports through an ok
 * argument and falls back to a default value, the other takes the text alone and raises an
 * exception that names the type. The single checks around the tables pin down what the tables
 * cannot show, such as letter case, leading zeros, refused codes and ordinals.
 */
#include "documents/core/vknConversaoNFe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ComparaXsd.h"
#include "ConfereConversores.h"

namespace vero::documents::vknConversaoNFe {
namespace {

using teste::ConfereLista;
using teste::ConfereTipado;
using teste::MensagemDe;
using teste::Codigos;
using teste::ComparaComXsd;
using teste::TFonteXsd;

// The NF-e 4.00 schema packages and those of its events, relative to the
// test data.
const std::vector<const char*> kNFe400 = {
    "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30",
    "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_010d_NT2026.004_v1.02",
    "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_010e_NT2025.002_v1.01"};
// Serves the fields of the event messages, such as tpAutor, tpAutorizacao and tpMotivo; the fields
// of the document itself are looked up in kNFe400.
const std::vector<const char*> kNFeEventos = {
    "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30",
    "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/Evento_AtorInteressado_PL_v1.02",
    "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/Evento_EPEC_PL_v1.01",
    "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/Evento_EntregaNFe_PL_v1.01"};

// Keeps the code column of a table and drops the enum values, because the schemas know only the
// codes. A code must be a non-null string, since its first character is read to find out whether
// it is empty.
template <typename E>
Codigos CodigosDe(teste::Linhas<E> linhas) {
  Codigos r;
  for (const auto& l : linhas)
    if (*l.second != '\0') r.insert(l.second);  // the empty code is an absent tag
  return r;
}

// The tables below are the layouts' own; besides the converters, the
// published schemas judge them: their codes must be what the schemas allow
// for the field, apart from the differences the layouts keep on purpose
// (`aMais` ours only, `aMenos` the schemas' only).
template <typename E>
void ConfereListaEsquema(std::string (*toStr)(E), E (*strTo)(bool&, std::string_view), teste::Linhas<E> linhas,
                         E padrao, const char* nome, const TFonteXsd& fonte, const Codigos& aMais = {},
                         const Codigos& aMenos = {}) {
  // `padrao` is the value the reader hands back for a text it refuses, for example ve200 for the
  // version "4.0". A caller that ignores ok therefore sees a valid-looking value. The empty code,
  // if the table has one, is still given to this check and is left out only of the schema
  // comparison below.
  ConfereLista<E>(toStr, strTo, linhas, padrao, nome);
  ComparaComXsd(nome, CodigosDe(linhas), {fonte}, aMais, aMenos);
}

// Counterpart for the readers without an ok argument. They have no default value to check, because
// a refused text ends in an exception; `tipo` is the enum's type name, which appears in the
// exception's message, and it also labels the schema comparison.
template <typename E>
void ConfereTipadoEsquema(std::string (*toStr)(E), E (*strTo)(std::string_view), teste::Linhas<E> linhas,
                          const char* tipo, const TFonteXsd& fonte, const Codigos& aMais = {},
                          const Codigos& aMenos = {}) {
  ConfereTipado<E>(toStr, strTo, linhas, tipo);
  ComparaComXsd(tipo, CodigosDe(linhas), {fonte}, aMais, aMenos);
}

// ---- schemas, layouts, versions, models ----

TEST(vknConversaoNFe, SchemaNames) {
  // The fifty schema names in declaration order, each the value's name
  // without "sch".
  const char* const nomes[] = {"Erro", "Nfe", "cancNFe", "InutNFe", "EnvCCe", "EnvEventoCancNFe", "EnvConfRecebto", "EnvEPEC", "consReciNFe", "consSitNFe", "consStatServ", "consCad", "envEvento", "consNFeDest", "downloadNFe", "retEnviNFe", "admCscNFCe", "distDFeInt", "eventoEPEC", "CancSubst", "PedProrrog1", "PedProrrog2", "CanPedProrrog1", "CanPedProrrog2", "ManifDestConfirmacao", "ManifDestCiencia", "ManifDestDesconhecimento", "ManifDestOperNaoRealizada", "CompEntrega", "CancCompEntrega", "AtorInteressadoNFe", "InsucessoEntregaNFe", "CancInsucessoEntregaNFe", "ConcFinanceira", "CancConcFinanceira", "CancGenerico", "PagIntegLibCredPresAdq", "ImporALCZFM", "PerecPerdaRouboFurtoTranspContratFornec", "FornecNaoRealizPagAntec", "SolicApropCredPres", "DestItemConsPessoal", "PerecPerdaRouboFurtoTranspContratAqu", "AceiteDebitoApuracaoNotaCredito", "ImobilizacaoItem", "SolicApropCredCombustivel", "SolicApropCredBensServicos", "ManifPedTransfCredIBSSucessao", "ManifPedTransfCredCBSSucessao", "AtualizacaoDataPrevisaoEntrega"};
  // Ties the table to the loop bound of 50. The position in the table is the ordinal, so a schema
  // inserted in the middle of the enum shifts the names after it and makes their comparisons fail.
  static_assert(std::size(nomes) == 50);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(SchemaNFeToStr(static_cast<TSchemaNFe>(i)), nomes[i]) << i;
  // The event detail schemas; every other value names none.
  using S = TSchemaNFe;
  // Each name is the letter "e" followed by the event code: schCancSubst gives "e110112", and
  // 110112 is the code the event reader further down turns into teCancSubst. The pairs carry their
  // enum value, so their order here does not matter.
  const std::pair<S, const char*> eventos[] = {
      {S::schcancNFe, "e110111"},
      {S::schEnvCCe, "e110110"},
      {S::schEnvEPEC, "e110140"},
      {S::schCancSubst, "e110112"},
      {S::schPedProrrog1, "e111500"},
      {S::schPedProrrog2, "e111501"},
      {S::schCanPedProrrog1, "e111502"},
      {S::schCanPedProrrog2, "e111503"},
      {S::schManifDestConfirmacao, "e210200"},
      {S::schManifDestCiencia, "e210210"},
      {S::schManifDestDesconhecimento, "e210220"},
      {S::schManifDestOperNaoRealizada, "e210240"},
      {S::schCompEntrega, "e110130"},
      {S::schPerecPerdaRouboFurtoTranspContratAqu, "e211124"},
      {S::schImobilizacaoItem, "e211130"},
      {S::schSolicApropCredBensServicos, "e211150"},
      {S::schManifPedTransfCredCBSSucessao, "e212120"},
      {S::schCancCompEntrega, "e110131"},
      {S::schAtorInteressadoNFe, "e110150"},
      {S::schInsucessoEntregaNFe, "e110192"},
      {S::schCancInsucessoEntregaNFe, "e110193"},
      {S::schConcFinanceira, "e110750"},
      {S::schCancConcFinanceira, "e110751"},
      {S::schCancGenerico, "e110001"},
      {S::schPagIntegLibCredPresAdq, "e112110"},
      {S::schImporALCZFM, "e112120"},
      {S::schPerecPerdaRouboFurtoTranspContratFornec, "e112130"},
      {S::schFornecNaoRealizPagAntec, "e112140"},
      {S::schSolicApropCredPres, "e211110"},
      {S::schDestItemConsPessoal, "e211120"},
      {S::schAceiteDebitoApuracaoNotaCredito, "e211128"},
      {S::schSolicApropCredCombustivel, "e211140"},
      {S::schManifPedTransfCredIBSSucessao, "e212110"},
      {S::schAtualizacaoDataPrevisaoEntrega, "e112150"},
  };
  // With 34 of the 50 schemas listed, the loop expects an empty name for the other 16, among them
  // schErro, schNfe and schenvEvento.
  static_assert(std::size(eventos) == 34);
  for (int i = 0; i < 50; ++i) {
    const auto v = static_cast<S>(i);
    // Stays empty unless a pair matches, which turns a missing row into a check that the converter
    // names no event schema for that value.
    const char* esperado = "";
    for (const auto& [valor, nome] : eventos)
      if (valor == v) esperado = nome;
    EXPECT_EQ(SchemaEventoToStr(v), esperado) << nomes[i];
  }
}

TEST(vknConversaoNFe, LayoutsServicesAndSchemas) {
  using L = TLayOut;
  using S = TSchemaNFe;
  // One row per layout with the service it is sent to and the schema that belongs to it. An empty
  // service name marks the URL layouts, which have no service and map to schErro.
  struct Linha {
    L layout;
    const char* servico;
    S schema;
  } linhas[] = {
      {L::LayNfeRecepcao, "NfeRecepcao", S::schNfe},
      {L::LayNfeRetRecepcao, "NfeRetRecepcao", S::schconsReciNFe},
      {L::LayNfeCancelamento, "NfeCancelamento", S::schcancNFe},
      {L::LayNfeInutilizacao, "NfeInutilizacao", S::schInutNFe},
      {L::LayNfeConsulta, "NfeConsultaProtocolo", S::schconsSitNFe},
      {L::LayNfeStatusServico, "NfeStatusServico", S::schconsStatServ},
      {L::LayNfeCadastro, "NfeConsultaCadastro", S::schconsCad},
      {L::LayNFeCCe, "RecepcaoEvento", S::schenvEvento},
      {L::LayNFeEvento, "RecepcaoEvento", S::schenvEvento},
      {L::LayNFeEventoAN, "RecepcaoEvento", S::schenvEvento},
      {L::LayNFeConsNFeDest, "NfeConsultaDest", S::schconsNFeDest},
      {L::LayNFeDownloadNFe, "NfeDownloadNF", S::schdownloadNFe},
      {L::LayNfeAutorizacao, "NfeAutorizacao", S::schNfe},
      {L::LayNfeRetAutorizacao, "NfeRetAutorizacao", S::schretEnviNFe},
      {L::LayAdministrarCSCNFCe, "AdministrarCSCNFCe", S::schadmCscNFCe},
      {L::LayDistDFeInt, "NFeDistribuicaoDFe", S::schdistDFeInt},
      {L::LayNFCeEPEC, "EventoEPEC", S::scheventoEPEC},
      {L::LayNFeURLQRCode, "", S::schErro},
      {L::LayURLConsultaNFe, "", S::schErro},
      {L::LayURLConsultaNFCe, "", S::schErro},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.servico);
    EXPECT_EQ(LayOutToServico(l.layout), l.servico);
    EXPECT_EQ(LayOutToSchema(l.layout), l.schema);
    // The three URL layouts share the empty service name, so there is nothing to read back for
    // them; the refusal of the empty text is checked after the loop.
    if (*l.servico == '\0') continue;
    bool ok = false;
    const L lido = ServicoToLayOut(ok, l.servico);
    EXPECT_TRUE(ok);
    // LayNFeCCe, LayNFeEvento and LayNFeEventoAN write the same service name, so the way back can
    // give just one of them. Code that goes from layout to service and back loses the difference:
    // LayNFeCCe returns as LayNFeEventoAN.
    if (std::string(l.servico) == "RecepcaoEvento") {
      EXPECT_EQ(lido, L::LayNFeEventoAN);  // the last of its three entries
    } else {
      EXPECT_EQ(lido, l.layout);
    }
  }
  bool ok = false;
  // The service name is matched without regard to letter case.
  EXPECT_EQ(ServicoToLayOut(ok, "nfestatusservico"), L::LayNfeStatusServico);
  EXPECT_TRUE(ok);
  // ok is true from the call before, so the false expected next has to be written by this refusal.
  // The value returned, LayNfeRecepcao, is also the right answer for "NfeRecepcao", so ok must be
  // tested before the layout is used.
  EXPECT_EQ(ServicoToLayOut(ok, "URL-QRCode"), L::LayNfeRecepcao);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ServicoToLayOut(ok, ""), L::LayNfeRecepcao);  // the URL layouts cannot be reached
  EXPECT_FALSE(ok);
  // An ordinal cast from outside the rows above gets schErro, the same answer as the URL layouts,
  // so schErro does not tell the two cases apart.
  EXPECT_EQ(LayOutToSchema(static_cast<L>(25)), S::schErro);
  const std::pair<const char*, const char*> cadeia[] = {{"NfeStatusServico", "consStatServ"},
                                                         {"NfeAutorizacao", "Nfe"},
                                                         {"NfeRetAutorizacao", "retEnviNFe"},
                                                         {"RecepcaoEvento", "envEvento"}};
  // Follows the whole chain from service name to layout, to schema, to schema name.
  // "RecepcaoEvento" comes through as "envEvento" although its layout is ambiguous, because the
  // three layouts that share the service also share the schema.
  for (const auto& [servico, schema] : cadeia) EXPECT_EQ(SchemaNFeToStr(LayOutToSchema(ServicoToLayOut(ok, servico))), schema);
}

TEST(vknConversaoNFe, Versions) {
  using V = TvknVersaoDF;
  // The last argument lists 2.00 and 3.00 as codes the layout knows and the 4.00 schema packages
  // do not allow for this attribute.
  ConfereListaEsquema<V>(VersaoDFToStr, StrToVersaoDF,
                  {{V::ve200, "2.00"}, {V::ve300, "3.00"}, {V::ve310, "3.10"}, {V::ve400, "4.00"}}, V::ve200,
                  "versao", {kNFe400, "versao", "infNFe"}, {"2.00", "3.00"});
  EXPECT_EQ(VersaoDFToDbl(V::ve200), 2.0);
  EXPECT_EQ(VersaoDFToDbl(V::ve300), 3.0);
  // EXPECT_EQ compares doubles exactly, so the converter has to give the very double nearest to
  // 3.1. A value that had passed through float would differ in its last digits and fail.
  EXPECT_EQ(VersaoDFToDbl(V::ve310), 3.1);
  EXPECT_EQ(VersaoDFToDbl(V::ve400), 4.0);
  bool ok = true;
  // Codes are compared as text, not as numbers: "4.0" is refused although it equals 4.00, and the
  // refusal gives ve200.
  EXPECT_EQ(StrToVersaoDF(ok, "4.0"), V::ve200);
  EXPECT_FALSE(ok);
  // The ranges are closed below and open above: under 3 gives ve200, from 3 up to 3.1 gives ve300,
  // from 3.1 up to 4 gives ve310, and 4 or more gives ve400. There is no tolerance at the bounds:
  // the largest double below 3.1, made by nextafter, still belongs to ve300. Numbers beyond the
  // known versions are accepted too, so -1 reads as ve200 and 1e9 as ve400.
  const std::pair<double, V> faixas[] = {{-1, V::ve200},  {1, V::ve200},   {2, V::ve200},
                                         {2.99, V::ve200}, {3, V::ve300},  {3.05, V::ve300},
                                         {std::nextafter(3.1, 0.0), V::ve300}, {3.1, V::ve310},
                                         {std::stod("3.10"), V::ve310}, {3.99, V::ve310},
                                         {4, V::ve400},   {4.5, V::ve400}, {1e9, V::ve400}};
  for (const auto& [numero, versao] : faixas) {
    ok = false;
    EXPECT_EQ(DblToVersaoDF(ok, numero), versao) << numero;
    EXPECT_TRUE(ok);
  }
  // NaN compares false with every bound, so no range can hold it. It comes back as ve310 with ok
  // false, which is the one refusal among the numbers tried here.
  EXPECT_EQ(DblToVersaoDF(ok, std::numeric_limits<double>::quiet_NaN()), V::ve310);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoNFe, QrCodeVersionsAndModels) {
  using Q = TvknVersaoQrCode;
  const std::pair<const char*, Q> qr[] = {{"0", Q::veqr000}, {"1", Q::veqr100}, {"2", Q::veqr200}, {"3", Q::veqr300}};
  double esperado = 0;
  for (const auto& [texto, valor] : qr) {
    bool ok = false;
    EXPECT_EQ(StrToVersaoQrCode(ok, texto), valor);
    EXPECT_TRUE(ok);
    // The expected number rises by one per row, from 0 to 3, so the rows must stay in version
    // order. EXPECT_EQ evaluates its arguments once, which keeps the increment correct.
    EXPECT_EQ(VersaoQrCodeToDbl(valor), esperado++);
  }
  bool ok = true;
  // "4" is the first code past the table; it falls back to veqr000, the value that "0" also gives.
  EXPECT_EQ(StrToVersaoQrCode(ok, "4"), Q::veqr000);
  EXPECT_FALSE(ok);
  using M = TvknModeloDF;
  ConfereListaEsquema<M>(ModeloDFToStr, StrToModeloDF, {{M::moNFe, "55"}, {M::moNFCe, "65"}}, M::moNFe, "mod", {kNFe400, "mod", "/ide"});
  // "57" is refused as a model and falls back to moNFe, so without a look at ok it would pass for
  // model 55.
  EXPECT_EQ(StrToModeloDF(ok, "57"), M::moNFe);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ModeloDFToPrefixo(M::moNFe), "NFe");
  EXPECT_EQ(ModeloDFToPrefixo(M::moNFCe), "NFCe");
  // A value outside the two models gets the prefix "NFe", not an empty text.
  EXPECT_EQ(ModeloDFToPrefixo(static_cast<M>(7)), "NFe");
}

// ---- identification ----

TEST(vknConversaoNFe, IdentificationPairs) {
  using FN = TvknFinalidadeNFe;
  // The first row is also the value for refused codes in this table; where that is not so, as for
  // CRT and indTot, the field is checked by hand in the edge case tests.
  ConfereListaEsquema<FN>(FinalidadeNFeToStr, StrToFinalidadeNFe,
                   {{FN::fnNormal, "1"}, {FN::fnComplementar, "2"}, {FN::fnAjuste, "3"}, {FN::fnDevolucao, "4"},
                    {FN::fnCredito, "5"}, {FN::fnDebito, "6"}},
                   FN::fnNormal, "finNFe", {kNFe400, "finNFe", "ide"});
  using DO = TvknDestinoOperacao;
  ConfereListaEsquema<DO>(DestinoOperacaoToStr, StrToDestinoOperacao,
                   {{DO::doInterna, "1"}, {DO::doInterestadual, "2"}, {DO::doExterior, "3"}}, DO::doInterna, "idDest", {kNFe400, "idDest", "ide"});
  using CF = TvknConsumidorFinal;
  ConfereListaEsquema<CF>(ConsumidorFinalToStr, StrToConsumidorFinal, {{CF::cfNao, "0"}, {CF::cfConsumidorFinal, "1"}},
                   CF::cfNao, "indFinal", {kNFe400, "indFinal", "ide"});
  using PC = TvknPresencaComprador;
  ConfereListaEsquema<PC>(PresencaCompradorToStr, StrToPresencaComprador,
                   {{PC::pcNao, "0"}, {PC::pcPresencial, "1"}, {PC::pcInternet, "2"}, {PC::pcTeleatendimento, "3"},
                    {PC::pcEntregaDomicilio, "4"}, {PC::pcPresencialForaEstabelecimento, "5"}, {PC::pcOutros, "9"}},
                   PC::pcNao, "indPres", {kNFe400, "indPres", "ide"});
  using II = TindIntermed;
  // The empty code has a value of its own here, and that value is also the one for refused codes.
  // An absent tag and an unknown code both give iiSemOperacao and differ only in ok, which is true
  // for the first.
  ConfereListaEsquema<II>(IndIntermedToStr, StrToIndIntermed,
                   {{II::iiSemOperacao, ""}, {II::iiOperacaoSemIntermediador, "0"}, {II::iiOperacaoComIntermediador, "1"}},
                   II::iiSemOperacao, "indIntermed", {kNFe400, "indIntermed", "ide"});
  using EM = TvknECFModRef;
  // The tag "mod" is also the name of the document model's field, so the source names refECF as
  // the place to look, as the model's source names "/ide".
  ConfereListaEsquema<EM>(ECFModRefToStr, StrToECFModRef,
                   {{EM::ECFModRefVazio, ""}, {EM::ECFModRef2B, "2B"}, {EM::ECFModRef2C, "2C"}, {EM::ECFModRef2D, "2D"}},
                   EM::ECFModRefVazio, "refECF/mod", {kNFe400, "mod", "refECF"});
  using IP = TvknIndicadorProcesso;
  ConfereListaEsquema<IP>(IndProcToStr, StrToIndProc,
                   {{IP::ipSEFAZ, "0"}, {IP::ipJusticaFederal, "1"}, {IP::ipJusticaEstadual, "2"}, {IP::ipSecexRFB, "3"},
                    {IP::ipCONFAZ, "4"}, {IP::ipOutros, "9"}},
                   IP::ipSEFAZ, "indProc", {kNFe400, "indProc", "procRef"});
  using AT = TtpAto;
  // The codes have two digits and skip values: 09, 11 and 13 are not in the table. Their leading
  // zero counts when reading, as the refusal of "8" in the next test shows.
  ConfereListaEsquema<AT>(TpAtoToStr, StrToTpAto,
                   {{AT::taNenhum, ""}, {AT::taTermoAcordo, "08"}, {AT::taRegimeEspecial, "10"},
                    {AT::taAutorizacaoEspecifica, "12"}, {AT::taAjusteSNIEF, "14"}, {AT::taConvenioICMS, "15"}},
                   AT::taNenhum, "tpAto", {kNFe400, "tpAto", "procRef"});
}

TEST(vknConversaoNFe, IdentificationEdgeCases) {
  bool ok = false;
  // "6" is the last code of the table and "7" the first one past it, so the two lines mark the
  // edge between acceptance and the fallback to fnNormal.
  EXPECT_EQ(StrToFinalidadeNFe(ok, "6"), TvknFinalidadeNFe::fnDebito);
  EXPECT_EQ(StrToFinalidadeNFe(ok, "7"), TvknFinalidadeNFe::fnNormal);
  EXPECT_FALSE(ok);
  // CRT: the empty code reads as the normal regime, which writes "3".
  using CR = TvknCRT;
  EXPECT_EQ(StrToCRT(ok, ""), CR::crtRegimeNormal);
  EXPECT_TRUE(ok);
  EXPECT_EQ(CRTToStr(CR::crtRegimeNormal), "3");
  // A refused code gives the same regime as the empty one, so ok is the only sign that "5" was not
  // understood. The fallback here is crtRegimeNormal, the third of the four values below, not the
  // first.
  EXPECT_EQ(StrToCRT(ok, "5"), CR::crtRegimeNormal);
  EXPECT_FALSE(ok);
  const std::pair<CR, const char*> crt[] = {
      {CR::crtSimplesNacional, "1"}, {CR::crtSimplesExcessoReceita, "2"}, {CR::crtRegimeNormal, "3"}, {CR::crtMEI, "4"}};
  for (const auto& [valor, codigo] : crt) {
    EXPECT_EQ(CRTToStr(valor), codigo);
    EXPECT_EQ(StrToCRT(ok, codigo), valor);
    EXPECT_TRUE(ok);
  }
  // The codes are written out because this field does not go through the table helpers: its empty
  // code reads as a value that writes "3", so reading and writing are not inverses of each other.
  ComparaComXsd("CRT", {"1", "2", "3", "4"}, {{kNFe400, "CRT", "emit"}}, {}, {});
  EXPECT_EQ(StrToPresencaComprador(ok, "6"), TvknPresencaComprador::pcNao);
  EXPECT_FALSE(ok);
  // Letters in a code are matched without regard to case; writing the value back still gives "2B".
  EXPECT_EQ(StrToECFModRef(ok, "2b"), TvknECFModRef::ECFModRef2B);
  EXPECT_TRUE(ok);
  // The code is the text "08", so the same number without its zero is refused.
  EXPECT_EQ(StrToTpAto(ok, "8"), TtpAto::taNenhum);
  EXPECT_FALSE(ok);
  using IP = TvknIndicadorProcesso;
  const std::pair<IP, const char*> descricoes[] = {{IP::ipSEFAZ, "SEFAZ"},
                                                   {IP::ipJusticaFederal, "JUSTIÇA FEDERAL"},
                                                   {IP::ipJusticaEstadual, "JUSTIÇA ESTADUAL"},
                                                   {IP::ipSecexRFB, "SECEX / RFB"},
                                                   {IP::ipCONFAZ, "CONFAZ"},
                                                   {IP::ipOutros, "OUTROS"}};
  for (const auto& [valor, texto] : descricoes) EXPECT_EQ(IndProcToDescStr(valor), texto);
}

// ---- items and item taxes ----

TEST(vknConversaoNFe, ItemPairs) {
  using ES = TvknIndEscala;
  // The empty code is a known value, ieNenhum, yet a refused code falls back to ieRelevante. An
  // unknown text is therefore not treated like an absent tag, and a caller that ignores ok would
  // go on with "S".
  ConfereListaEsquema<ES>(IndEscalaToStr, StrToIndEscala, {{ES::ieRelevante, "S"}, {ES::ieNaoRelevante, "N"}, {ES::ieNenhum, ""}},
                   ES::ieRelevante, "indEscala", {kNFe400, "indEscala", "prod"});
  using MB = TvknModalidadeBCIcms;
  ConfereListaEsquema<MB>(ModBCToStr, StrToModBC,
                   {{MB::dbiMargemValorAgregado, "0"}, {MB::dbiPauta, "1"}, {MB::dbiPrecoTabeladoMax, "2"},
                    {MB::dbiValorOperacao, "3"}, {MB::dbiNenhum, ""}},
                   MB::dbiMargemValorAgregado, "modBC", {kNFe400, "modBC", "ICMS"});
  using MS = TvknModalidadeBCIcmsST;
  // Same pattern as modBC, but with different codes for like-named values: the aggregated margin
  // is "0" there and "4" here, so the two enums must not be mixed.
  ConfereListaEsquema<MS>(ModBCSTToStr, StrToModBCST,
                   {{MS::dbisPrecoTabelado, "0"}, {MS::dbisListaNegativa, "1"}, {MS::dbisListaPositiva, "2"},
                    {MS::dbisListaNeutra, "3"}, {MS::dbisMargemValorAgregado, "4"}, {MS::dbisPauta, "5"},
                    {MS::dbisValorOperacao, "6"}, {MS::dbisNenhum, ""}},
                   MS::dbisPrecoTabelado, "modBCST", {kNFe400, "modBCST", "ICMS"});
  using CI = TvknCSTIpi;
  // The rows are not in numeric order: 00, 49, 50 and 99 come before 01. Ordinal 4 writes "01", as
  // the next test confirms, so an ordinal cannot be worked out from its code.
  ConfereListaEsquema<CI>(CSTIPIToStr, StrToCSTIPI,
                   {{CI::ipi00, "00"}, {CI::ipi49, "49"}, {CI::ipi50, "50"}, {CI::ipi99, "99"}, {CI::ipi01, "01"},
                    {CI::ipi02, "02"}, {CI::ipi03, "03"}, {CI::ipi04, "04"}, {CI::ipi05, "05"}, {CI::ipi51, "51"},
                    {CI::ipi52, "52"}, {CI::ipi53, "53"}, {CI::ipi54, "54"}, {CI::ipi55, "55"}},
                   CI::ipi00, "CST IPI", {kNFe400, "CST", "TIpi"});
  using ST = TvknISSQNcSitTrib;
  // No schema source is given for this field, so the table is checked against the converters
  // alone.
  ConfereLista<ST>(ISSQNcSitTribToStr, StrToISSQNcSitTrib,
                   {{ST::ISSQNcSitTribVazio, ""}, {ST::ISSQNcSitTribNORMAL, "N"}, {ST::ISSQNcSitTribRETIDA, "R"},
                    {ST::ISSQNcSitTribSUBSTITUTA, "S"}, {ST::ISSQNcSitTribISENTA, "I"}},
                   ST::ISSQNcSitTribVazio, "cSitTrib");
  using IS = TvknIndicadorISS;
  ConfereListaEsquema<IS>(IndISSToStr, StrToIndISS,
                   {{IS::iiExigivel, "1"}, {IS::iiNaoIncidencia, "2"}, {IS::iiIsencao, "3"}, {IS::iiExportacao, "4"},
                    {IS::iiImunidade, "5"}, {IS::iiExigSuspDecisaoJudicial, "6"}, {IS::iiExigSuspProcessoAdm, "7"}},
                   IS::iiExigivel, "indISS", {kNFe400, "indISS", "ISSQN"});
  using SP = TvknIndSomaPISST;
  // The null third member names no enclosing element for the tag, where most other sources give
  // one, such as "prod" or "ICMS".
  ConfereListaEsquema<SP>(IndSomaPISSTToStr, StrToIndSomaPISST,
                   {{SP::ispNenhum, ""}, {SP::ispPISSTNaoCompoe, "0"}, {SP::ispPISSTCompoe, "1"}}, SP::ispNenhum,
                   "indSomaPISST", {kNFe400, "indSomaPISST", nullptr});
  using SC = TvknIndSomaCOFINSST;
  ConfereListaEsquema<SC>(IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST,
                   {{SC::iscNenhum, ""}, {SC::iscCOFINSSTNaoCompoe, "0"}, {SC::iscCOFINSSTCompoe, "1"}}, SC::iscNenhum,
                   "indSomaCOFINSST", {kNFe400, "indSomaCOFINSST", nullptr});
  using MR = TmotRedAdRem;
  ConfereListaEsquema<MR>(MotRedAdRemToStr, StrToMotRedAdRem, {{MR::motTranspColetivo, "1"}, {MR::motOutros, "9"}},
                   MR::motTranspColetivo, "motRedAdRem", {kNFe400, "motRedAdRem", nullptr});
  using IM = TindImport;
  ConfereListaEsquema<IM>(indImportToStr, StrToindImport, {{IM::iiNacional, "0"}, {IM::iiImportado, "1"}}, IM::iiNacional,
                   "indImport", {kNFe400, "indImport", nullptr});
}

TEST(vknConversaoNFe, ItemEdgeCases) {
  bool ok = false;
  // indTot lists "0" first, so that is the default.
  EXPECT_EQ(IndTotToStr(TvknIndicadorTotal::itSomaTotalNFe), "1");
  EXPECT_EQ(IndTotToStr(TvknIndicadorTotal::itNaoSomaTotalNFe), "0");
  EXPECT_EQ(StrToIndTot(ok, "1"), TvknIndicadorTotal::itSomaTotalNFe);
  EXPECT_TRUE(ok);
  // The fallback is "does not sum", the opposite of the value read from "1" just before, so a
  // mistaken code changes the meaning of the item and not just its label.
  EXPECT_EQ(StrToIndTot(ok, "2"), TvknIndicadorTotal::itNaoSomaTotalNFe);
  EXPECT_FALSE(ok);
  ComparaComXsd("indTot", {"0", "1"}, {{kNFe400, "indTot", "prod"}}, {}, {});
  // The none values of modBCST and motDesICMS are ordinal 255.
  EXPECT_EQ(static_cast<int>(TvknModalidadeBCIcmsST::dbisNenhum), 255);
  EXPECT_EQ(ModBCSTToStr(TvknModalidadeBCIcmsST::dbisNenhum), "");
  // The ordinal is compared as a number because a round trip through the text would still pass if
  // the none value were moved. A loop that counts up from 0 through the real codes does not reach
  // 255.
  EXPECT_EQ(static_cast<int>(StrToModBCST(ok, "")), 255);
  EXPECT_TRUE(ok);
  // For modBC the none value is ordinal 4, right after the four real codes, so the two enums keep
  // their none values in different ways.
  EXPECT_EQ(static_cast<int>(StrToModBC(ok, "")), 4);
  EXPECT_TRUE(ok);
  // The position is the ordinal. Codes 1 to 12 sit at ordinals 0 to 11, then the numbers jump:
  // "16" is ordinal 12 and "90" is ordinal 13. Computing the code as ordinal plus one would fail
  // for the last two.
  const char* motivos[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "90"};
  for (int i = 0; i < 14; ++i) {
    const auto v = static_cast<TvknMotivoDesoneracaoIcms>(i);
    EXPECT_EQ(MotDesICMSToStr(v), motivos[i]);
    EXPECT_EQ(StrToMotDesICMS(ok, motivos[i]), v);
    EXPECT_TRUE(ok);
  }
  // The layout keeps "2", which the 4.00 schemas do not list.
  ComparaComXsd("motDesICMS", Codigos(std::begin(motivos), std::end(motivos)),
                {{kNFe400, "motDesICMS", "ICMS"}, {kNFe400, "motDesICMSST", "ICMS"}}, {"2"}, {});
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "16")), 12);
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "90")), 13);
  // 13 is a valid ordinal but not a valid code. It is refused with ordinal 0, the value that
  // writes "1", while the empty text below is accepted and gives the none value 255.
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "13")), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "")), 255);
  EXPECT_TRUE(ok);
  EXPECT_EQ(MotDesICMSToStr(TvknMotivoDesoneracaoIcms::mdiNenhum), "");
  EXPECT_EQ(CSTIPIToStr(static_cast<TvknCSTIpi>(4)), "01");
  // As the codes have two digits, "1" is not taken for "01"; it falls back to ipi00 with ok false.
  EXPECT_EQ(StrToCSTIPI(ok, "1"), TvknCSTIpi::ipi00);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToIndEscala(ok, "s"), TvknIndEscala::ieRelevante);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToISSQNcSitTrib(ok, "X"), TvknISSQNcSitTrib::ISSQNcSitTribVazio);
  EXPECT_FALSE(ok);
}

// ---- payment ----

TEST(vknConversaoNFe, PaymentIndicatorHasTwoPairs) {
  using IP = TvknIndicadorPagamento;
  // Two pairs of converters serve the same enum and the same codes. This one falls back to ipVista
  // on an unknown code, the one below raises an exception, so swapping them changes what happens
  // on bad input. The code "2" is listed as ours only, since the 4.00 schemas do not allow it.
  ConfereListaEsquema<IP>(IndPagToStr, StrToIndPag, {{IP::ipVista, "0"}, {IP::ipPrazo, "1"}, {IP::ipOutras, "2"}, {IP::ipNenhum, ""}},
                   IP::ipVista, "indPag", {kNFe400, "indPag", "detPag"}, {"2"});
  ConfereTipadoEsquema<IP>(IndicadorPagamentoToStr, StrToIndicadorPagamento,
                    {{IP::ipVista, "0"}, {IP::ipPrazo, "1"}, {IP::ipOutras, "2"}, {IP::ipNenhum, ""}},
                    "TvknIndicadorPagamento", {kNFe400, "indPag", "detPag"}, {"2"});
  // The text is not trimmed before it is matched, and the message repeats it as given; that is why
  // two spaces follow the colon, one from the message and one from the input.
  EXPECT_EQ(MensagemDe([] { StrToIndicadorPagamento(" 1"); }), "Valor string inválido para TvknIndicadorPagamento:  1");
  bool ok = true;
  EXPECT_EQ(StrToIndPag(ok, "3"), IP::ipVista);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoNFe, MeansOfPayment) {
  using FP = TvknFormaPagamento;
  // Rows follow the declaration order, which is not the order of the codes: "99" is ordinal 17,
  // while "20" is ordinal 18 and "91" is ordinal 21. The loop checks this through the row index,
  // so a new means of payment has to be added at the place its enumerator has.
  struct Linha {
    FP valor;
    const char* codigo;
    const char* nome;
  } linhas[] = {
      {FP::fpDinheiro, "01", "Dinheiro"},
      {FP::fpCheque, "02", "Cheque"},
      {FP::fpCartaoCredito, "03", "Cartão de Crédito"},
      {FP::fpCartaoDebito, "04", "Cartão de Débito"},
      {FP::fpCreditoLoja, "05", "Cartão da Loja (Private Label)"},
      {FP::fpValeAlimentacao, "10", "Vale Alimentação"},
      {FP::fpValeRefeicao, "11", "Vale Refeição"},
      {FP::fpValePresente, "12", "Vale Presente"},
      {FP::fpValeCombustivel, "13", "Vale Combustível"},
      {FP::fpDuplicataMercantil, "14", "Duplicata Mercantil"},
      {FP::fpBoletoBancario, "15", "Boleto Bancário"},
      {FP::fpDepositoBancario, "16", "Deposito Bancário"},
      {FP::fpPagamentoInstantaneo, "17", "PIX - Dinâmico"},
      {FP::fpTransfBancario, "18", "Transferência Bancária"},
      {FP::fpProgramaFidelidade, "19", "Programa Fidelidade"},
      {FP::fpSemPagamento, "90", "Sem Pagamento"},
      {FP::fpRegimeEspecial, "98", "Regime Especial NFF"},
      {FP::fpOutro, "99", "Outro"},
      {FP::fpPagamentoInstantaneoEstatico, "20", "PIX - Estático"},
      {FP::fpCreditoEmLoja, "21", "Crédito em Loja"},
      {FP::fpFalhaHardware, "22", "Falha de hardware do sistema emissor"},
      {FP::fpPagamentoPosterior, "91", "Pagamento Posterior"},
      {FP::fpPixAutomatico, "23", "PIX - Automatico"},
      {FP::fpBookTransfer, "24", "TEF - Book Transfer"},
  };
  static_assert(std::size(linhas) == 24);
  for (int i = 0; i < 24; ++i) {
    const auto& l = linhas[i];
    SCOPED_TRACE(l.codigo);
    EXPECT_EQ(static_cast<int>(l.valor), i);  // declaration order
    EXPECT_EQ(FormaPagamentoToStr(l.valor), l.codigo);
    bool ok = false;
    EXPECT_EQ(StrToFormaPagamento(ok, l.codigo), l.valor);
    EXPECT_TRUE(ok);
    // An empty second argument asks for the fixed name, which fpOutro also gives when no
    // description of its own is passed.
    EXPECT_EQ(FormaPagamentoToDescricao(l.valor, ""), l.nome);
  }
  Codigos codigos;
  for (const auto& l : linhas) codigos.insert(l.codigo);
  ComparaComXsd("tPag", codigos, {{kNFe400, "tPag", "detPag"}}, {}, {});
  bool ok = true;
  // "06" lies in the gap between "05" and "10"; it is refused and falls back to fpDinheiro, the
  // value of "01".
  EXPECT_EQ(StrToFormaPagamento(ok, "06"), FP::fpDinheiro);
  EXPECT_FALSE(ok);
  // The caller's description replaces the fixed name just for fpOutro, and just when it is not
  // empty. For fpDinheiro, two lines below, the same argument is ignored.
  EXPECT_EQ(FormaPagamentoToDescricao(FP::fpOutro, "Permuta de mercadorias"), "Permuta de mercadorias");
  EXPECT_EQ(FormaPagamentoToDescricao(FP::fpOutro, ""), "Outro");
  EXPECT_EQ(FormaPagamentoToDescricao(FP::fpDinheiro, "Permuta"), "Dinheiro");
}

TEST(vknConversaoNFe, CardBrands) {
  // Names in ordinal order, with "Outros" in the last place at ordinal 27.
  const char* nomes[] = {"Visa",      "MasterCard", "AmericanExpress", "Sorocred", "Diners Club", "Elo",
                         "Hipercard", "Aura",       "Cabal",           "Alelo",    "BanesCard",   "CalCard",
                         "Credz",     "Discover",   "GoodCard",        "GreenCard", "Hiper",      "JcB",
                         "Mais",      "MaxVan",     "Policard",        "RedeCompras", "Sodexo",   "ValeCard",
                         "Verocheque", "VR",        "Ticket",          "Outros"};
  Codigos codigos;
  for (int i = 0; i < 28; ++i) {
    const auto b = static_cast<TvknBandeiraCartao>(i);
    char codigo[3];
    // The code is the ordinal plus one in two digits, except for the last brand: ordinal 0 gives
    // "01", 26 gives "27" and 27 gives "99". The buffer of three characters holds the two digits
    // and the closing null, which fits as long as the number stays below 100.
    std::snprintf(codigo, sizeof codigo, "%02d", i == 27 ? 99 : i + 1);
    codigos.insert(codigo);
    SCOPED_TRACE(codigo);
    EXPECT_EQ(BandeiraCartaoToStr(b), codigo);
    EXPECT_EQ(BandeiraCartaoToDescStr(b), nomes[i]);
    bool ok = false;
    EXPECT_EQ(StrToBandeiraCartao(ok, codigo), b);
    EXPECT_TRUE(ok);
  }
  ComparaComXsd("tBand", codigos, {{kNFe400, "tBand", "card"}}, {}, {});
  using BC = TvknBandeiraCartao;
  EXPECT_EQ(static_cast<int>(BC::bcNenhum), 255);
  // The none value stands outside the loop above: it writes an empty code and an empty name, and
  // the empty code reads back to it with ok true.
  EXPECT_EQ(BandeiraCartaoToStr(BC::bcNenhum), "");
  EXPECT_EQ(BandeiraCartaoToDescStr(BC::bcNenhum), "");
  bool ok = false;
  EXPECT_EQ(StrToBandeiraCartao(ok, ""), BC::bcNenhum);
  EXPECT_TRUE(ok);
  // "28" is what ordinal 27 would write if it followed the plain rule. It is refused, and the
  // fallback is bcVisa and not bcNenhum, so an unknown brand looks like "01" unless ok is tested.
  EXPECT_EQ(StrToBandeiraCartao(ok, "28"), BC::bcVisa);
  EXPECT_FALSE(ok);
  // The comparison is exact, so this odd mix of capitals is part of the expected text.
  EXPECT_EQ(BandeiraCartaoToDescStr(static_cast<BC>(17)), "JcB");
}

// ---- foreign trade and freight ----

TEST(vknConversaoNFe, ForeignTradeAndFreight) {
  using VT = TvknTipoViaTransp;
  ConfereListaEsquema<VT>(TipoViaTranspToStr, StrToTipoViaTransp,
                   {{VT::tvMaritima, "1"}, {VT::tvFluvial, "2"}, {VT::tvLacustre, "3"}, {VT::tvAerea, "4"},
                    {VT::tvPostal, "5"}, {VT::tvFerroviaria, "6"}, {VT::tvRodoviaria, "7"}, {VT::tvConduto, "8"},
                    {VT::tvMeiosProprios, "9"}, {VT::tvEntradaSaidaFicta, "10"}, {VT::tvCourier, "11"},
                    {VT::tvEmMaos, "12"}, {VT::tvPorReboque, "13"}},
                   VT::tvMaritima, "tpViaTransp", {kNFe400, "tpViaTransp", "DI"});
  bool ok = true;
  // These codes carry no leading zero, the reverse of tPag: "1" is accepted and "01" is refused.
  // Padding a number to two digits before reading it would break the codes from 1 to 9.
  EXPECT_EQ(StrToTipoViaTransp(ok, "01"), VT::tvMaritima);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTipoViaTransp(ok, "14"), VT::tvMaritima);
  EXPECT_FALSE(ok);
  using TI = TvknTipoIntermedio;
  ConfereListaEsquema<TI>(TipoIntermedioToStr, StrToTipoIntermedio,
                   {{TI::tiContaPropria, "1"}, {TI::tiContaOrdem, "2"}, {TI::tiEncomenda, "3"}}, TI::tiContaPropria,
                   "tpIntermedio", {kNFe400, "tpIntermedio", "DI"});
  using MF = TvknModalidadeFrete;
  // The codes run from 0 to 4 and then jump to 9, so the ordinal of mfSemFrete cannot serve as its
  // code.
  ConfereListaEsquema<MF>(ModalidadeFreteToStr, StrToModalidadeFrete,
                   {{MF::mfContaEmitente, "0"}, {MF::mfContaDestinatario, "1"}, {MF::mfContaTerceiros, "2"},
                    {MF::mfProprioRemetente, "3"}, {MF::mfProprioDestinatario, "4"}, {MF::mfSemFrete, "9"}},
                   MF::mfContaEmitente, "modFrete", {kNFe400, "modFrete", "transp"});
  // The printed text depends on the layout version. Only the first two rows differ: code 0 is
  // "EMITENTE" before 4.00 and "REMETENTE" in it, and code 1 changes from "DEST/REM" to
  // "DESTINATARIO".
  struct Texto {
    MF valor;
    const char* antigo;
    const char* v400;
  } textos[] = {{MF::mfContaEmitente, "0 - EMITENTE", "0 - REMETENTE"},
                {MF::mfContaDestinatario, "1 - DEST/REM", "1 - DESTINATARIO"},
                {MF::mfContaTerceiros, "2 - TERCEIROS", "2 - TERCEIROS"},
                {MF::mfProprioRemetente, "3 - PROP/REMT", "3 - PROP/REMT"},
                {MF::mfProprioDestinatario, "4 - PROP/DEST", "4 - PROP/DEST"},
                {MF::mfSemFrete, "9 - SEM FRETE", "9 - SEM FRETE"}};
  for (const auto& t : textos) {
    // The three versions before 4.00 must give the same text, so the change takes place at ve400
    // and not at ve310.
    for (auto v : {TvknVersaoDF::ve200, TvknVersaoDF::ve300, TvknVersaoDF::ve310})
      EXPECT_EQ(ModalidadeFreteToDescStr(t.valor, v), t.antigo);
    EXPECT_EQ(ModalidadeFreteToDescStr(t.valor, TvknVersaoDF::ve400), t.v400);
  }
}

// ---- events ----

TEST(vknConversaoNFe, EventCodeReader) {
  using TE = TvknTpEvento;
  // The NF-e reader's table: code and the event type it gives.
  const std::pair<const char*, TE> tabela[] = {
      {"-99999", TE::teNaoMapeado},
      {"110110", TE::teCCe},
      {"110111", TE::teCancelamento},
      {"110112", TE::teCancSubst},
      {"110140", TE::teEPECNFe},
      {"111500", TE::tePedProrrog1},
      {"111501", TE::tePedProrrog2},
      {"111502", TE::teCanPedProrrog1},
      {"111503", TE::teCanPedProrrog2},
      {"210200", TE::teManifDestConfirmacao},
      {"210210", TE::teManifDestCiencia},
      {"210220", TE::teManifDestDesconhecimento},
      {"210240", TE::teManifDestOperNaoRealizada},
      {"610600", TE::teRegistroCTe},
      {"610614", TE::teMDFeAutorizadoComCTe},
      {"790700", TE::teAverbacaoExportacao},
      {"990900", TE::teVistoriaSuframa},
      {"990910", TE::teConfInternalizacao},
      {"110180", TE::teComprEntrega},
      {"610554", TE::teRegPasAutMDFeComCte},
      {"610510", TE::teRegPasNfeProMDFe},
      {"610615", TE::teCancelamentoMDFeAutComCTe},
      {"610610", TE::teMDFeAutorizado},
      {"110130", TE::teComprEntregaNFe},
      {"110131", TE::teCancComprEntregaNFe},
      {"110150", TE::teAtorInteressadoNFe},
      {"610130", TE::teComprEntregaCTe},
      {"610131", TE::teCancComprEntregaCTe},
      {"610601", TE::teCTeCancelado},
      {"110192", TE::teInsucessoEntregaNFe},
      {"110193", TE::teCancInsucessoEntregaNFe},
      {"610514", TE::teRegPasNfeProMDFeCte},
      {"610500", TE::teRegistroPassagemNFe},
      {"110750", TE::teConcFinanceira},
      {"110751", TE::teCancConcFinanceira},
      {"510630", TE::teRegistroPassagemMDFe},
      {"110001", TE::teCancGenerico},
      {"112110", TE::tePagIntegLibCredPresAdq},
      {"112120", TE::teImporALCZFM},
      {"112130", TE::tePerecPerdaRouboFurtoTranspContratFornec},
      {"112140", TE::teFornecNaoRealizPagAntec},
      {"211110", TE::teSolicApropCredPres},
      {"211120", TE::teDestItemConsPessoal},
      {"211124", TE::tePerecPerdaRouboFurtoTranspContratAqu},
      {"211128", TE::teAceiteDebitoApuracaoNotaCredito},
      {"211130", TE::teImobilizacaoItem},
      {"211140", TE::teSolicApropCredCombustivel},
      {"211150", TE::teSolicApropCredBensServicos},
      {"212110", TE::teManifPedTransfCredIBSSucessao},
      {"212120", TE::teManifPedTransfCredCBSSucessao},
      {"112150", TE::teAtualizacaoDataPrevisaoEntrega},
  };
  static_assert(std::size(tabela) == 51);
  // Collects the accepted codes as the table is walked; the second loop uses the set to decide
  // which codes of the common table must be refused.
  std::set<std::string> codigos;
  for (const auto& [codigo, valor] : tabela) {
    SCOPED_TRACE(codigo);
    codigos.insert(codigo);
    bool ok = false;
    EXPECT_EQ(StrToTpEventoNFe(ok, codigo), valor);
    EXPECT_TRUE(ok);
  }
  // No code of the common table outside those is read.
  for (int i = 0; i <= static_cast<int>(TE::teCancVinculoPgto); ++i) {
    // Membership is tested by code and not by event type, because types can share a code.
    // teEncerramento also writes 110112, which this reader accepts but turns into teCancSubst; for
    // the same reason the loop does not compare the value read for accepted codes.
    const std::string codigo = vknConversao::TpEventoToStr(static_cast<TE>(i));
    // ok starts as the opposite of the expected result, so the check fails if the reader leaves
    // the argument untouched, whether it accepts the code or refuses it.
    bool ok = !codigos.count(codigo);
    const TE lido = StrToTpEventoNFe(ok, codigo);
    EXPECT_EQ(ok, codigos.count(codigo) > 0) << codigo;
    if (!ok) {
      EXPECT_EQ(lido, TE::teNaoMapeado) << codigo;
    }
  }
  bool ok = false;
  EXPECT_EQ(StrToTpEventoNFe(ok, "110112"), TE::teCancSubst);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoNFe(ok, "210200"), TE::teManifDestConfirmacao);
  // "-99999" is an accepted code whose value is teNaoMapeado, and the refused "110113" below gives
  // the same value. The two differ only in ok, so comparing the result with teNaoMapeado does not
  // reveal a refusal.
  EXPECT_EQ(StrToTpEventoNFe(ok, "-99999"), TE::teNaoMapeado);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoNFe(ok, "110113"), TE::teNaoMapeado);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoNFe, EventFields) {
  using TA = TvknTipoAutor;
  // "8" stands last although its number is lower than "9", and "4" and "7" are not codes at all.
  // "9" is passed as a code the layout keeps and the event schemas do not list.
  ConfereListaEsquema<TA>(TipoAutorToStr, StrToTipoAutor,
                   {{TA::taEmpresaEmitente, "1"}, {TA::taEmpresaDestinataria, "2"}, {TA::taEmpresa, "3"},
                    {TA::taFisco, "5"}, {TA::taRFB, "6"}, {TA::taOutrosOrgaos, "9"}, {TA::taAutor8, "8"}},
                   TA::taEmpresaEmitente, "tpAutor", {kNFeEventos, "tpAutor", "detEvento"}, {"9"});
  bool ok = true;
  EXPECT_EQ(StrToTipoAutor(ok, "4"), TA::taEmpresaEmitente);
  EXPECT_FALSE(ok);
  using AU = TAutorizacao;
  // The empty code reads as taNaoInformar, which is distinct from the refusal "0". An unknown
  // code, however, falls back to taNaoPermite, so it ends up on the side of no permission.
  ConfereListaEsquema<AU>(AutorizacaoToStr, StrToAutorizacao,
                   {{AU::taNaoPermite, "0"}, {AU::taPermite, "1"}, {AU::taNaoInformar, ""}}, AU::taNaoPermite,
                   "tpAutorizacao", {kNFeEventos, "tpAutorizacao", nullptr});
  using MI = TtpMotivo;
  ConfereListaEsquema<MI>(MotivoInsucessoToStr, StrToMotivoInsucesso,
                   {{MI::tmNaoEncontrado, "1"}, {MI::tmRecusa, "2"}, {MI::tmInexistente, "3"}, {MI::tmOutro, "4"}},
                   MI::tmNaoEncontrado, "tpMotivo", {kNFeEventos, "tpMotivo", nullptr});
  EXPECT_EQ(StrToMotivoInsucesso(ok, "5"), MI::tmNaoEncontrado);
  EXPECT_FALSE(ok);
  using OC = TvknOperacaoCSC;
  // Checked against the converters alone, as no schema source is passed for this field.
  ConfereLista<OC>(IndOperacaoCSCToStr, StrToIndOperacaoCSC,
                   {{OC::ocConsultaCSC, "1"}, {OC::ocNovoCSC, "2"}, {OC::ocRevogaCSC, "3"}}, OC::ocConsultaCSC,
                   "indOp");
}

// ---- vehicles and weapons ----

TEST(vknConversaoNFe, VehicleAndWeaponCodes) {
  using TO = TvknTipoOperacao;
  // toOutros writes "0" but comes last in the table, and refused codes fall back to
  // toVendaConcessionaria, which writes "1". An unknown operation is thus not turned into the
  // "others" value.
  ConfereListaEsquema<TO>(TipoOperacaoToStr, StrToTipoOperacao,
                   {{TO::toVendaConcessionaria, "1"}, {TO::toFaturamentoDireto, "2"}, {TO::toVendaDireta, "3"},
                    {TO::toOutros, "0"}},
                   TO::toVendaConcessionaria, "tpOp", {kNFe400, "tpOp", "veicProd"});
  // The descriptions start with the same code that TipoOperacaoToStr writes, followed by a hyphen
  // with no spaces, unlike the freight texts, which use " - ".
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toVendaConcessionaria), "1-VENDA CONCESSIONÁRIA");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toFaturamentoDireto), "2-FAT. DIRETO CONS. FINAL");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toVendaDireta), "3-VENDA DIRETA");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toOutros), "0-OUTROS");
  using CV = TvknCondicaoVeiculo;
  ConfereListaEsquema<CV>(CondicaoVeiculoToStr, StrToCondicaoVeiculo,
                   {{CV::cvAcabado, "1"}, {CV::cvInacabado, "2"}, {CV::cvSemiAcabado, "3"}}, CV::cvAcabado,
                   "condVeic", {kNFe400, "condVeic", "veicProd"});
  EXPECT_EQ(CondicaoVeiculoToDescStr(CV::cvAcabado), "1-ACABADO");
  EXPECT_EQ(CondicaoVeiculoToDescStr(CV::cvInacabado), "2-INACABADO");
  EXPECT_EQ(CondicaoVeiculoToDescStr(CV::cvSemiAcabado), "3-SEMI-ACABADO");
  using AR = TvknTipoArma;
  ConfereListaEsquema<AR>(TipoArmaToStr, StrToTipoArma, {{AR::taUsoPermitido, "0"}, {AR::taUsoRestrito, "1"}},
                   AR::taUsoPermitido, "tpArma", {kNFe400, "tpArma", "arma"});
  EXPECT_EQ(TipoArmaToDescStr(AR::taUsoPermitido), "0-USO PERMITIDO");
  EXPECT_EQ(TipoArmaToDescStr(AR::taUsoRestrito), "1-USO RESTRITO");
}

TEST(vknConversaoNFe, VehicleFieldTexts) {
  // Known numbers are 0 to 4 and 9. Any other number tried is written as it stands, directly
  // before the fallback text and without a hyphen: 5 gives "5NÃO DEFINIDO" and -1 keeps its sign.
  const std::pair<int, const char*> restricoes[] = {
      {0, "0-NÃO HÁ"}, {1, "1-ALIENAÇÃO FIDUCIÁRIA"}, {2, "2-RESERVA DE DOMICÍLIO"}, {3, "3-RESERVA DE DOMÍNIO"},
      {4, "4-PENHOR DE VEÍCULOS"}, {9, "9-OUTRAS"}, {5, "5NÃO DEFINIDO"}, {7, "7NÃO DEFINIDO"}, {-1, "-1NÃO DEFINIDO"}};
  for (const auto& [n, texto] : restricoes) EXPECT_EQ(VeiculoRestricaoToDescStr(n), texto);
  // Known species are shown with two digits, but the fallback repeats the plain number: 7 gives
  // "07-COLEÇÃO" and 8 gives "8NÃO DEFINIDA". The ending of the fallback also varies from field to
  // field, so one shared text would not do.
  const std::pair<int, const char*> especies[] = {{1, "01-PASSAGEIRO"}, {2, "02-CARGA"},  {3, "03-MISTO"},
                                                  {4, "04-CORRIDA"},    {5, "05-TRAÇÃO"}, {6, "06-ESPECIAL"},
                                                  {7, "07-COLEÇÃO"},    {0, "0NÃO DEFINIDA"}, {8, "8NÃO DEFINIDA"}};
  for (const auto& [n, texto] : especies) EXPECT_EQ(VeiculoEspecieToDescStr(n), texto);
  const char* tipos[] = {"01-BICICLETA",    "02-CICLOMOTOR",       "03-MOTONETA",           "04-MOTOCICLETA",
                         "05-TRICICLO",     "06-AUTOMÓVEL",        "07-MICROONIBUS",        "08-ONIBUS",
                         "09-BONDE",        "10-REBOQUE",          "11-SEMI-REBOQUE",       "12-CHARRETE",
                         "13-CAMIONETA",    "14-CAMINHÃO",         "15-CARROÇA",            "16-CARRO DE MÃO",
                         "17-CAMINHÃO TRATOR", "18-TRATOR DE RODAS", "19-TRATOR DE ESTEIRAS", "20-TRATOR MISTO",
                         "21-QUADRICICLO",  "22-CHASSI/PLATAFORMA", "23-CAMINHONETE",        "24-SIDE-CAR",
                         "25-UTILITÁRIO",   "26-MOTOR-CASA"};
  // Vehicle types count from 1, so index i holds the text of type i + 1; 0 and 27, just outside
  // the range on either side, get the fallback.
  for (int i = 0; i < 26; ++i) EXPECT_EQ(VeiculoTipoToDescStr(i + 1), tipos[i]);
  EXPECT_EQ(VeiculoTipoToDescStr(27), "27NÃO DEFINIDO");
  EXPECT_EQ(VeiculoTipoToDescStr(0), "0NÃO DEFINIDO");
  const char* cores[] = {"01-AMARELO", "02-AZUL",  "03-BEGE",  "04-BRANCA", "05-CINZA",    "06-DOURADA",
                         "07-GRENÁ",   "08-LARANJA", "09-MARROM", "10-PRATA", "11-PRETA",   "12-ROSA",
                         "13-ROXA",    "14-VERDE", "15-VERMELHA", "16-FANTASIA"};
  // Colours arrive as text and are looked up by their numeric value, so "5" and "05" must both
  // give "05-CINZA". The loop tries each colour in both spellings; the buffer holds two digits and
  // the closing null.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(VeiculoCorDENATRANToDescStr(std::to_string(i + 1)), cores[i]);
    char dois[3];
    std::snprintf(dois, sizeof dois, "%02d", i + 1);
    EXPECT_EQ(VeiculoCorDENATRANToDescStr(dois), cores[i]);
  }
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("05"), "05-CINZA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("17"), "17NÃO DEFINIDA");
  // Text that is not a number is repeated unchanged before the fallback, just as "17" is. With an
  // empty text nothing is left to repeat, so the fallback stands alone in the check below.
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("AZ"), "AZNÃO DEFINIDA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr(""), "NÃO DEFINIDA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("$A"), "$ANÃO DEFINIDA");  // decimal only
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("0x0A"), "0x0ANÃO DEFINIDA");
  // Extra leading zeros do not matter, since the text is read as the number 16 and the description
  // is built from the table, not from the input.
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("0016"), "16-FANTASIA");
  const char* combustiveis[] = {"01-ÁLCOOL", "02-GASOLINA", "03-DIESEL", "04-GASOGÊNIO", "05-GÁS METANO",
                                "06-ELETRICO/F INTERNA", "07-ELETRICO/F EXTERNA", "08-GASOLINA/GNC", "09-ÁLCOOL/GNC",
                                "10-DIESEL / GNC", "11-VIDE CAMPO OBSERVAÇÃO", "12-ÁLCOOL/GNV", "13-GASOLINA/GNV",
                                "14-DIESEL/GNV", "15-GÁS NATURAL VEICULAR", "16-ÁLCOOL/GASOLINA",
                                "17-GASOLINA/ÁLCOOL/GNV", "18-GASOLINA/ELÉTRICO", "19-GASOLINA/ÁLCOOL/ELÉTRICO",
                                "20-GÁS/NATURAL/LIQUEFEITO", "21-DIESEL/ELÉTRICO", "22-HÍBRIDO", "23-HÍBRIDO PLUG-IN",
                                "24-ELÉTRICO", "25-CÉLULA COMBUSTÍVEL", "26-HÍBRIDO/GÁS NATURAL VEICULAR",
                                "27-ETANOL/ELÉTRICO"};
  // Fuels are numbered from 1 to 27 and are passed here without padding, while the descriptions
  // show two digits: "1" gives "01-ÁLCOOL".
  for (int i = 0; i < 27; ++i) EXPECT_EQ(VeiculoCombustivelToDescStr(std::to_string(i + 1)), combustiveis[i]);
  EXPECT_EQ(VeiculoCombustivelToDescStr("27"), "27-ETANOL/ELÉTRICO");
  EXPECT_EQ(VeiculoCombustivelToDescStr("99"), "99NÃO DEFINIDO");
  EXPECT_EQ(VeiculoCombustivelToDescStr("x"), "xNÃO DEFINIDO");
  EXPECT_EQ(VeiculoVINToDescStr("R"), "R-REMARCADO");
  EXPECT_EQ(VeiculoVINToDescStr("N"), "N-NORMAL");
  // Unlike the code readers, this lookup respects letter case, so "r" is unknown. Its fallback
  // also leaves out the input, where the colour and fuel texts put it in front.
  EXPECT_EQ(VeiculoVINToDescStr("r"), "NÃO DEFINIDA");
  EXPECT_EQ(VeiculoVINToDescStr(""), "NÃO DEFINIDA");
}

// ---- tax reform ----

TEST(vknConversaoNFe, TaxReformTypedTables) {
  using TD = TtpNFDebito;
  // These tables go through the readers that raise an exception. The empty code has a row of its
  // own, tdNenhum, so an absent tag is a regular value here and not an error.
  ConfereTipadoEsquema<TD>(TpNFDebitoToStr, StrToTpNFDebito,
                    {{TD::tdNenhum, ""}, {TD::tdTransferenciaCreditoCooperativa, "01"}, {TD::tdAnulacao, "02"},
                     {TD::tdDebitosNaoProcessadas, "03"}, {TD::tdMultaJuros, "04"},
                     {TD::tdTransferenciaCreditoSucessao, "05"}, {TD::tdPagamentoAntecipado, "06"},
                     {TD::tdPerdaEmEstoque, "07"}, {TD::tdDesenquadramentodoSN, "08"}},
                    "TtpNFDebito", {kNFe400, "tpNFDebito", "ide"});
  using TC = TtpNFCredito;
  ConfereTipadoEsquema<TC>(TpNFCreditoToStr, StrToTpNFCredito,
                    {{TC::tcNenhum, ""}, {TC::tcMultaJuros, "01"}, {TC::tcApropriacaoCreditoPresumido, "02"},
                     {TC::tcRetorno, "03"}, {TC::tcReducaoValores, "04"}, {TC::tcTransferenciaCreditoSucessao, "05"},
                     {TC::tcRetornoRecusaParcial, "06"}},
                    "TtpNFCredito", {kNFe400, "tpNFCredito", "ide"});
  using TZ = TTpCredPresIBSZFM;
  ConfereTipadoEsquema<TZ>(TpCredPresIBSZFMToStr, StrToTpCredPresIBSZFM,
                    {{TZ::tcpNenhum, ""}, {TZ::tcpSemCredito, "0"}, {TZ::tcpBensConsumoFinal, "1"},
                     {TZ::tcpBensCapital, "2"}, {TZ::tcpBensIntermediarios, "3"}, {TZ::tcpBensInformaticaOutros, "4"}},
                    "TTpCredPresIBSZFM", {kNFe400, "tpCredPresIBSZFM", nullptr});
  using TG = TtpGuia;
  // These codes have a single digit, unlike the two-digit codes of tpNFDebito and tpNFCredito
  // above.
  ConfereTipadoEsquema<TG>(TpGuiaToStr, StrToTpGuia,
                    {{TG::tpgNenhum, ""}, {TG::tpgGTA, "1"}, {TG::tpgTTA, "2"}, {TG::tpgDTA, "3"}, {TG::tpgATV, "4"},
                     {TG::tpgPTV, "5"}, {TG::tpgGTV, "6"}, {TG::tpgGuiaFlorestal, "7"}},
                    "TtpGuia", {kNFe400, "tpGuia", "guiaTransito"});
  // "08" is a valid code of this type and "8" is not, so the leading zero is needed. The message
  // names the enum's type and repeats the refused text.
  EXPECT_EQ(MensagemDe([] { StrToTpNFDebito("8"); }), "Valor string inválido para TtpNFDebito: 8");
  EXPECT_EQ(MensagemDe([] { StrToTpCredPresIBSZFM(" 0"); }), "Valor string inválido para TTpCredPresIBSZFM:  0");
  // Here "8" is refused for another reason: the single-digit codes of this type end at "7".
  EXPECT_EQ(MensagemDe([] { StrToTpGuia("8"); }), "Valor string inválido para TtpGuia: 8");
  // "07" is valid for TtpNFDebito but one past the last code of TtpNFCredito. The type name in the
  // message shows which of the two similar readers refused it.
  EXPECT_EQ(MensagemDe([] { StrToTpNFCredito("07"); }), "Valor string inválido para TtpNFCredito: 07");
}

}  // namespace
}  // namespace vero::documents::vknConversaoNFe
