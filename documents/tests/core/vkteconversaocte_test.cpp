/*
 * Pins the codes, names and descriptions that the CT-e converters give for their enums, and what
 * the readers do with text they don't know. Most readers come in a tolerant form: they report
 * through an ok flag and return a fixed fallback value, so a caller has to look at the flag to
 * tell a real code from a refused one. A few are exact and take no flag; bad text there yields an
 * error message. Paired tables go through the shared helpers ConfereLista and ConfereTipado, while
 * irregular cases are spelled out by hand. The tests run independently of each other, except that
 * the registry test registers its reader before looking it up.
 */
#include "documents/core/vkteConversaoCTe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <string>
#include <utility>

#include "ConfereConversores.h"

namespace vero::documents::vkteConversaoCTe {
namespace {

using teste::ConfereLista;
using teste::ConfereTipado;
using teste::MensagemDe;

// Checks the writing direction only, since descriptions are given no reader in these tests.
// EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong row.
template <typename E>
void ConfereDescricoes(std::string (*toDesc)(E), teste::Linhas<E> linhas) {
  for (const auto& [valor, descricao] : linhas) EXPECT_EQ(toDesc(valor), descricao);
}

// ---- schemas, layouts, versions, models, events ----

TEST(vkteConversaoCTe, SchemaNames) {
  using S = TSchemaCTe;
  // Row position matters here: the loop below compares each enumerator's numeric value with its
  // index, so schErro must be 0, schCTe 1, and a row put in the wrong place fails even if its text
  // is right.
  const std::pair<S, const char*> nomes[] = {
      {S::schErro, "Erro"},
      {S::schCTe, "CTe"},
      {S::schCTeOS, "CTeOS"},
      {S::schGTVe, "GTVe"},
      {S::schcancCTe, "cancCTe"},
      {S::schInutCTe, "InutCTe"},
      {S::schEventoCTe, "EventoCTe"},
      {S::schCTeSimp, "CTeSimp"},
      {S::schconsReciCTe, "consReciCTe"},
      {S::schconsSitCTe, "consSitCTe"},
      {S::schconsStatServCTe, "consStatServCTe"},
      {S::schconsCad, "consCad"},
      {S::schcteModalAereo, "cteModalAereo"},
      {S::schcteModalAquaviario, "cteModalAquaviario"},
      {S::schcteModalDutoviario, "cteModalDutoviario"},
      {S::schcteModalFerroviario, "cteModalFerroviario"},
      {S::schcteModalRodoviario, "cteModalRodoviario"},
      {S::schcteMultiModal, "cteMultiModal"},
      {S::schevEPECCTe, "evEPECCTe"},
      {S::schevCancCTe, "evCancCTe"},
      {S::schevRegMultimodal, "evRegMultimodal"},
      {S::schevCCeCTe, "evCCeCTe"},
      {S::schdistDFeInt, "distDFeInt"},
      {S::schcteModalRodoviarioOS, "cteModalRodoviarioOS"},
      {S::schevPrestDesacordo, "evPrestDesacordo"},
      {S::schevGTV, "evGTV"},
      {S::schevCECTe, "evCECTe"},
      {S::schevCancCECTe, "evCancCECTe"},
      {S::schevCancPrestDesacordo, "evCancPrestDesacordo"},
      {S::schevIECTe, "evIECTe"},
      {S::schevCancIECTe, "evCancIECTe"},
      {S::schevVincPgto, "evVincPgto"},
      {S::schevCancVincPgto, "evCancVincPgto"},
  };
  // Counts the rows of this table, not the enumerators. A new schema needs its row and a higher
  // number here.
  static_assert(std::size(nomes) == 33);
  for (std::size_t i = 0; i < std::size(nomes); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(nomes[i].first), i);  // the rows are the declaration order
    EXPECT_EQ(SchemaCTeToStr(nomes[i].first), nomes[i].second);
  }
}

// Follows each layout two ways, to its service name and to its schema, then reads the service name
// back to the layout. Several layouts share a schema, such as LayCTeRecepcao and
// LayCTeRecepcaoSinc with schCTe, so the schema alone doesn't identify a layout.
TEST(vkteConversaoCTe, LayoutsServicesAndSchemas) {
  using L = TLayOutCTe;
  using S = TSchemaCTe;
  // The service name serves both as the expected output and as the input of the reader. An empty
  // one marks a layout with no service, which is paired with schErro.
  struct Linha {
    L layout;
    const char* servico;
    S schema;
  } linhas[] = {
      {L::LayCTeRecepcao, "CTeRecepcao", S::schCTe},
      {L::LayCTeRetRecepcao, "CTeRetRecepcao", S::schconsReciCTe},
      {L::LayCTeCancelamento, "CTeCancelamento", S::schcancCTe},
      {L::LayCTeInutilizacao, "CTeInutilizacao", S::schInutCTe},
      {L::LayCTeConsulta, "CTeConsultaProtocolo", S::schconsSitCTe},
      {L::LayCTeStatusServico, "CTeStatusServico", S::schconsStatServCTe},
      {L::LayCTeCadastro, "CTeConsultaCadastro", S::schconsCad},
      {L::LayCTeEvento, "RecepcaoEvento", S::schEventoCTe},
      {L::LayCTeEventoAN, "RecepcaoEventoAN", S::schEventoCTe},
      {L::LayCTeDistDFeInt, "CTeDistribuicaoDFe", S::schdistDFeInt},
      {L::LayCTeRecepcaoOS, "CTeRecepcaoOS", S::schCTeOS},
      {L::LayCTeRecepcaoSinc, "CTeRecepcaoSinc", S::schCTe},
      {L::LayCTeRecepcaoGTVe, "CTeRecepcaoGTVe", S::schGTVe},
      {L::LayCTeURLQRCode, "", S::schErro},
      {L::LayURLConsultaCTe, "", S::schErro},
      {L::LayCTeRecepcaoSimp, "CTeRecepcaoSimp", S::schCTeSimp},
  };
  for (const auto& l : linhas) {
    // Adds the service name to failures inside this iteration, as the expectations themselves
    // don't say which row they belong to.
    SCOPED_TRACE(l.servico);
    EXPECT_EQ(LayOutCTeToServico(l.layout), l.servico);
    EXPECT_EQ(LayOutCTeToSchema(l.layout), l.schema);
    // Starts as false so that a named service passes only if the reader itself sets it to true.
    bool ok = false;
    const L lido = ServicoToLayOutCTe(ok, l.servico);
    if (*l.servico == '\0') {  // the URL layouts cannot be reached
      EXPECT_FALSE(ok);
      // The fallback is a real layout: "CTeRecepcao" gives the same value with ok true. Only the
      // flag separates the two results.
      EXPECT_EQ(lido, L::LayCTeRecepcao);
    } else {
      EXPECT_TRUE(ok);
      EXPECT_EQ(lido, l.layout);
    }
  }
  bool ok = false;
  // Service names are matched without regard to case, and as whole names: the result is the OS
  // layout, not LayCTeRecepcao, whose name is a prefix of this text.
  EXPECT_EQ(ServicoToLayOutCTe(ok, "cterecepcaoos"), L::LayCTeRecepcaoOS);
  EXPECT_TRUE(ok);
  // The flag is still true from the call before, so the false below shows that the reader clears
  // it on unknown text.
  EXPECT_EQ(ServicoToLayOutCTe(ok, "URL-QRCode"), L::LayCTeRecepcao);
  EXPECT_FALSE(ok);
  // Chains the converters: a URL layout has no schema of its own, gives schErro, and so ends as
  // the text "Erro".
  EXPECT_EQ(SchemaCTeToStr(LayOutCTeToSchema(L::LayURLConsultaCTe)), "Erro");
  // The full path from text to text: "CTeRecepcaoSinc" becomes LayCTeRecepcaoSinc, then schCTe,
  // then "CTe".
  EXPECT_EQ(SchemaCTeToStr(LayOutCTeToSchema(ServicoToLayOutCTe(ok, "CTeRecepcaoSinc"))), "CTe");
}

// Versions convert to and from both text and double. Both readers fall back on ve200, which is
// also a valid version, so the flag is needed here too.
TEST(vkteConversaoCTe, Versions) {
  using V = TVersaoCTe;
  ConfereLista<V>(VersaoCTeToStr, StrToVersaoCTe, {{V::ve200, "2.00"}, {V::ve300, "3.00"}, {V::ve400, "4.00"}},
                  V::ve200, "versao");
  // Exact comparison is sound because 2, 3 and 4 have exact binary representations.
  EXPECT_EQ(VersaoCTeToDbl(V::ve200), 2.0);
  EXPECT_EQ(VersaoCTeToDbl(V::ve300), 3.0);
  EXPECT_EQ(VersaoCTeToDbl(V::ve400), 4.0);
  bool ok = true;
  // The text is matched as a code, not as a number: "4.0" lacks the second decimal of "4.00" and
  // is refused, although both mean 4.
  EXPECT_EQ(StrToVersaoCTe(ok, "4.0"), V::ve200);
  EXPECT_FALSE(ok);
  const std::pair<double, V> exatos[] = {{2, V::ve200}, {3, V::ve300}, {4, V::ve400}};
  for (const auto& [numero, versao] : exatos) {
    // Reset for each number, otherwise a true left by the previous one would hide a reader that
    // doesn't set the flag.
    ok = false;
    EXPECT_EQ(DblToVersaoCTe(ok, numero), versao) << numero;
    EXPECT_TRUE(ok);
  }
  // No rounding and no tolerance: 3.1 isn't taken as 3, and nextafter(4.0, 5.0), the smallest
  // double above 4, isn't taken as 4. NaN compares unequal to every number, so it must end in the
  // fallback as well.
  for (double numero : {3.1, 0.0, 1.0, std::nextafter(4.0, 5.0), 5.0, std::numeric_limits<double>::quiet_NaN()}) {
    ok = true;
    EXPECT_EQ(DblToVersaoCTe(ok, numero), V::ve200) << numero;
    EXPECT_FALSE(ok) << numero;
  }
  using M = TvknModal;
  // The modal version follows the document version alone: the six modals give the same text for a
  // given version.
  for (M modal : {M::mdRodoviario, M::mdAereo, M::mdAquaviario, M::mdFerroviario, M::mdDutoviario, M::mdMultimodal}) {
    EXPECT_EQ(VersaoModalCTeToStr(V::ve200, modal), "2.00");
    EXPECT_EQ(VersaoModalCTeToStr(V::ve300, modal), "3.00");
    EXPECT_EQ(VersaoModalCTeToStr(V::ve400, modal), "4.00");
  }
}

// moCTe and moCTeSimp are both written as "57", so the code can't be turned back into moCTeSimp.
// The name keeps them apart.
TEST(vkteConversaoCTe, ModelsShareTheCode57) {
  using M = TModeloCTe;
  const std::tuple<M, const char*, const char*> modelos[] = {{M::moCTe, "57", "CTe"},
                                                             {M::moGTVe, "64", "GTVe"},
                                                             {M::moCTeOS, "67", "CTeOS"},
                                                             {M::moCTeSimp, "57", "CTeSimp"}};
  for (const auto& [valor, codigo, nome] : modelos) {
    EXPECT_EQ(ModeloCTeToStr(valor), codigo);
    EXPECT_EQ(ModeloCTeToNome(valor), nome);
    bool ok = false;
    // For moCTeSimp the round trip changes the value: it is written as "57" and read as moCTe,
    // with ok true. The other three come back unchanged.
    EXPECT_EQ(StrToModeloCTe(ok, codigo), valor == M::moCTeSimp ? M::moCTe : valor) << codigo;
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  // An unknown model also gives moCTe, the value that "57" gives, but with ok false.
  EXPECT_EQ(StrToModeloCTe(ok, "55"), M::moCTe);
  EXPECT_FALSE(ok);
  // Surrounding blanks aren't trimmed: "67" is a valid code, " 67" is not.
  EXPECT_EQ(StrToModeloCTe(ok, " 67"), M::moCTe);
  EXPECT_FALSE(ok);
}

TEST(vkteConversaoCTe, EventCodes) {
  using TE = TvknTpEvento;
  // "-99999" is listed as a code in its own right, so the unmapped event can be written and read
  // back like the others.
  const std::pair<const char*, TE> eventos[] = {
      {"-99999", TE::teNaoMapeado},      {"110110", TE::teCCe},
      {"110111", TE::teCancelamento},    {"110113", TE::teEPEC},
      {"110160", TE::teMultiModal},      {"110170", TE::teGTV},
      {"110180", TE::teComprEntrega},    {"110181", TE::teCancComprEntrega},
      {"610110", TE::tePrestDesacordo},  {"310610", TE::teMDFeAutorizado2},
      {"310611", TE::teMDFeCancelado2},  {"610111", TE::teCancPrestDesacordo},
      {"110190", TE::teInsucessoEntregaCTe}, {"110191", TE::teCancInsucessoEntregaCTe},
      {"510630", TE::teRegistroPassagemMDFe}, {"110300", TE::teVinculoPgto},
      {"110301", TE::teCancVinculoPgto},
  };
  for (const auto& [codigo, valor] : eventos) {
    bool ok = false;
    EXPECT_EQ(StrToTpEventoCTe(ok, codigo), valor) << codigo;
    EXPECT_TRUE(ok);
    // The common converter writes the same code back.
    EXPECT_EQ(vknConversao::TpEventoToStr(valor), codigo);
  }
  bool ok = true;
  EXPECT_EQ(StrToTpEventoCTe(ok, "110112"), TE::teNaoMapeado);  // an MDF-e code
  EXPECT_FALSE(ok);
  // teNaoMapeado has two meanings, told apart by the flag: read from "-99999" it is a recognised
  // code, while from "110112" or empty text it is the fallback.
  EXPECT_EQ(StrToTpEventoCTe(ok, "-99999"), TE::teNaoMapeado);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoCTe(ok, ""), TE::teNaoMapeado);
  EXPECT_FALSE(ok);
}

// The registry finds a reader by document name. Registration has to come first, and the flag and
// value that the caller sees match those of a direct call to StrToTpEventoCTe.
TEST(vkteConversaoCTe, EventReaderThroughTheRegistry) {
  vknConversao::RegisterStrToTpEventoDFe(StrToTpEventoCTe, "CTe");
  bool ok = false;
  // Registered as "CTe" and looked up as "cte", so the key ignores case.
  EXPECT_EQ(vknConversao::StrToTpEventoDFe(ok, "110160", "cte"), TvknTpEvento::teMultiModal);
  EXPECT_TRUE(ok);
  // A refusal passes through the registry too: the reader is found, but "110112" isn't one of its
  // codes.
  EXPECT_EQ(vknConversao::StrToTpEventoDFe(ok, "110112", "CTe"), TvknTpEvento::teNaoMapeado);
  EXPECT_FALSE(ok);
}

// ---- document, party and value codes ----

TEST(vkteConversaoCTe, DocumentPairs) {
  using FP = TvkteFormaPagamento;
  // The value after the table is the one the reader falls back on, as DocumentEdgeCases spells out
  // for some of these enums. The last argument names the field concerned.
  ConfereLista<FP>(TpFormaPagamentoToStr, StrToTpFormaPagamento, {{FP::fpPago, "0"}, {FP::fpAPagar, "1"}, {FP::fpOutros, "2"}},
                   FP::fpPago, "forPag");
  ConfereDescricoes<FP>(TpFormaPagamentoToDescStr, {{FP::fpPago, "PAGO"}, {FP::fpAPagar, "A PAGAR"}, {FP::fpOutros, "OUTROS"}});

  using TC = TvkteTipoCTe;
  ConfereLista<TC>(TipoCTeToStr, StrToTipoCTe,
                   {{TC::tcNormal, "0"}, {TC::tcComplemento, "1"}, {TC::tcAnulacao, "2"}, {TC::tcSubstituto, "3"},
                    {TC::tcGTVe, "4"}, {TC::tcCTeSimp, "5"}, {TC::tcSubstCTeSimpl, "6"}},
                   TC::tcNormal, "tpCTe");
  // Descriptions mix upper case, mixed case and accents. They are compared as std::string, byte by
  // byte, so this source and the converter must use the same encoding.
  ConfereDescricoes<TC>(TipoCTeToDescStr, {{TC::tcNormal, "NORMAL"},
                                           {TC::tcComplemento, "COMPLEMENTO"},
                                           {TC::tcAnulacao, "ANULAÇÃO"},
                                           {TC::tcSubstituto, "SUBSTITUTO"},
                                           {TC::tcGTVe, "GTVe"},
                                           {TC::tcCTeSimp, "CTe Simplificado"},
                                           {TC::tcSubstCTeSimpl, "CTe Simplificado Substituto"}});

  using TS = TvkteTipoServico;
  // The codes jump from "4" to "6", so they can't be derived by counting rows: the sixth row is
  // "6", not "5".
  ConfereLista<TS>(TpServToStr, StrToTpServ,
                   {{TS::tsNormal, "0"}, {TS::tsSubcontratacao, "1"}, {TS::tsRedespacho, "2"},
                    {TS::tsIntermediario, "3"}, {TS::tsMultimodal, "4"}, {TS::tsTranspPessoas, "6"},
                    {TS::tsTranspValores, "7"}, {TS::tsExcessoBagagem, "8"}, {TS::tsGTV, "9"}},
                   TS::tsNormal, "tpServ");
  ConfereDescricoes<TS>(TpServToDescStr, {{TS::tsNormal, "NORMAL"},
                                          {TS::tsSubcontratacao, "SUBCONTRATAÇÃO"},
                                          {TS::tsRedespacho, "REDESPACHO"},
                                          {TS::tsIntermediario, "REDESP. INTERMEDIÁRIO"},
                                          {TS::tsMultimodal, "VINC. A MULTIMODAL"},
                                          {TS::tsTranspPessoas, "TRANSP. PESSOAS"},
                                          {TS::tsTranspValores, "TRANSP. VALORES"},
                                          {TS::tsExcessoBagagem, "EXCESSO BAGAGEM"},
                                          {TS::tsGTV, "GTV"}});

  using RT = TvkteRetira;
  // Yes is "0" and no is "1" here, the reverse of TvkteLotacao in ModalPairs. A shared yes/no
  // converter would swap the meaning of one of them.
  ConfereLista<RT>(TpRetiraToStr, StrToTpRetira, {{RT::rtSim, "0"}, {RT::rtNao, "1"}}, RT::rtSim, "retira");

  using TM = TvkteTomador;
  ConfereLista<TM>(TpTomadorToStr, StrToTpTomador,
                   {{TM::tmRemetente, "0"}, {TM::tmExpedidor, "1"}, {TM::tmRecebedor, "2"},
                    {TM::tmDestinatario, "3"}, {TM::tmOutros, "4"}},
                   TM::tmRemetente, "toma");
  ConfereDescricoes<TM>(TpTomadorToDescStr, {{TM::tmRemetente, "REMETENTE"},
                                             {TM::tmExpedidor, "EXPEDIDOR"},
                                             {TM::tmRecebedor, "RECEBEDOR"},
                                             {TM::tmDestinatario, "DESTINATARIO"},
                                             {TM::tmOutros, "OUTROS"}});

  using DP = TvkteTipoDataPeriodo;
  // The uninformed value has its own code, "-1", and isn't the fallback: unknown text gives
  // tdSemData.
  ConfereLista<DP>(TpDataPeriodoToStr, StrToTpDataPeriodo,
                   {{DP::tdSemData, "0"}, {DP::tdNaData, "1"}, {DP::tdAteData, "2"}, {DP::tdApartirData, "3"},
                    {DP::tdNoPeriodo, "4"}, {DP::tdNaoInformado, "-1"}},
                   DP::tdSemData, "tpPer");
  using HI = TvkteTipoHorarioIntervalo;
  ConfereLista<HI>(TpHorarioIntervaloToStr, StrToTpHorarioIntervalo,
                   {{HI::thSemHorario, "0"}, {HI::thNoHorario, "1"}, {HI::thAteHorario, "2"},
                    {HI::thApartirHorario, "3"}, {HI::thNoIntervalo, "4"}, {HI::thNaoInformado, "-1"}},
                   HI::thSemHorario, "tpHor");

  using TD = TvkteTipoDocumento;
  // Two-character codes with gaps. The leading zero is part of the code, and the label separates
  // this tpDoc from the one of the next table.
  ConfereLista<TD>(TpDocumentoToStr, StrToTpDocumento,
                   {{TD::tdDeclaracao, "00"}, {TD::tdDutoviario, "10"}, {TD::tdCFeSAT, "59"}, {TD::tdNFCe, "65"},
                    {TD::tdOutros, "99"}},
                   TD::tdDeclaracao, "tpDoc (infOutros)");
  using DA = TvkteTipoDocumentoAnterior;
  ConfereLista<DA>(TpDocumentoAnteriorToStr, StrToTpDocumentoAnterior,
                   {{DA::daCTRC, "00"}, {DA::daCTAC, "01"}, {DA::daACT, "02"}, {DA::daNF7, "03"}, {DA::daNF27, "04"},
                    {DA::daCAN, "05"}, {DA::daCTMC, "06"}, {DA::daATRE, "07"}, {DA::daDTA, "08"}, {DA::daCAI, "09"},
                    {DA::daCCPI, "10"}, {DA::daCA, "11"}, {DA::daTIF, "12"}, {DA::daBL, "13"}, {DA::daOutros, "99"}},
                   DA::daCTRC, "tpDoc (idDocAntPap)");

  using CR = TCRT;
  // Empty text is a valid code for crtNenhum, which is also the fallback. Reading "" and reading
  // "0" therefore return the same value and differ only in the flag.
  ConfereLista<CR>(CRTCTeToStr, StrToCRTCTe,
                   {{CR::crtNenhum, ""}, {CR::crtSimplesNacional, "1"}, {CR::crtSimplesExcessoReceita, "2"},
                    {CR::crtRegimeNormal, "3"}, {CR::crtSimplesNacionalMEI, "4"}},
                   CR::crtNenhum, "CRT");

  using RS = TvkteRspSeg;
  ConfereLista<RS>(TpRspSegToStr, StrToTpRspSeg,
                   {{RS::rsRemetente, "0"}, {RS::rsExpedidor, "1"}, {RS::rsRecebedor, "2"},
                    {RS::rsDestinatario, "3"}, {RS::rsEmitenteCTe, "4"}, {RS::rsTomadorServico, "5"}},
                   RS::rsRemetente, "respSeg");
  ConfereDescricoes<RS>(TpRspSegToDescStr, {{RS::rsRemetente, "REMETENTE"},
                                            {RS::rsExpedidor, "EXPEDIDOR"},
                                            {RS::rsRecebedor, "RECEBEDOR"},
                                            {RS::rsDestinatario, "DESTINATARIO"},
                                            {RS::rsEmitenteCTe, "EMITENTE"},
                                            {RS::rsTomadorServico, "TOMADOR SERVICO"}});

  using ES = TEspecie;
  // Codes in this group start at "1", so zero has no meaning for them.
  ConfereLista<ES>(EspecieToStr, StrToEspecie,
                   {{ES::teNumerario, "1"}, {ES::teCheque, "2"}, {ES::teMoeda, "3"}, {ES::teOutros, "4"}},
                   ES::teNumerario, "tpEspecie");
  using NU = TtpNumerario;
  ConfereLista<NU>(TpNumerarioToStr, StrToTpNumerario, {{NU::tnNacional, "1"}, {NU::tnEstrangeiro, "2"}},
                   NU::tnNacional, "tpNumerario");
  using CP = TtpComp;
  ConfereLista<CP>(TpCompToStr, StrToTpComp,
                   {{CP::tcCustodia, "1"}, {CP::tcEmbarque, "2"}, {CP::tcTempodeespera, "3"}, {CP::tcMalote, "4"},
                    {CP::tcAdValorem, "5"}, {CP::tcOutros, "6"}},
                   CP::tcCustodia, "tpComp");
  using MT = TtpMotivo;
  ConfereLista<MT>(TpMotivoToStr, StrToTpMotivo,
                   {{MT::tmNaoEncontrado, "1"}, {MT::tmRecusa, "2"}, {MT::tmInexistente, "3"}, {MT::tmOutro, "4"}},
                   MT::tmNaoEncontrado, "tpMotivo");
  ConfereDescricoes<MT>(TpMotivoToDescStr, {{MT::tmNaoEncontrado, "Não Encontrado"},
                                            {MT::tmRecusa, "Recusa"},
                                            {MT::tmInexistente, "Inexistente"},
                                            {MT::tmOutro, "Outro"}});
  using PR = TtpPrest;
  ConfereLista<PR>(TpPrestToStr, StrToTpPrest, {{PR::tpTotal, "1"}, {PR::tpParcial, "2"}}, PR::tpTotal, "tpPrest");
}

TEST(vkteConversaoCTe, DocumentEdgeCases) {
  bool ok = false;
  // The two sides of the gap in tpServ: "6" is read, "5" is refused and becomes tsNormal.
  EXPECT_EQ(StrToTpServ(ok, "6"), TvkteTipoServico::tsTranspPessoas);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpServ(ok, "5"), TvkteTipoServico::tsNormal);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpDataPeriodo(ok, "-1"), TvkteTipoDataPeriodo::tdNaoInformado);
  EXPECT_TRUE(ok);
  // Empty text doesn't mean uninformed here; only "-1" does. It is refused and gives tdSemData.
  EXPECT_EQ(StrToTpDataPeriodo(ok, ""), TvkteTipoDataPeriodo::tdSemData);
  EXPECT_FALSE(ok);
  EXPECT_EQ(TpHorarioIntervaloToStr(TvkteTipoHorarioIntervalo::thNaoInformado), "-1");
  // Unlike the period type above, this reader accepts empty text, because crtNenhum is written
  // that way.
  EXPECT_EQ(StrToCRTCTe(ok, ""), TCRT::crtNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToCRTCTe(ok, "0"), TCRT::crtNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpRetira(ok, "0"), TvkteRetira::rtSim);
  EXPECT_TRUE(ok);
}

// The same function name has two overloads. The one with the ok flag falls back on moNF011AAvulsa,
// while the one that takes only the text reports an error naming the type and the offending text.
TEST(vkteConversaoCTe, PaperInvoiceModelHasATolerantAndAnExactReader) {
  using NF = TvkteModeloNF;
  ConfereLista<NF>(TpModeloNFToStr, StrToTpModeloNF, {{NF::moNF011AAvulsa, "01"}, {NF::moNFProdutor, "04"}},
                   NF::moNF011AAvulsa, "mod (tolerant)");
  std::string (*paraTexto)(NF) = TpModeloNFToStr;
  // The declared pointer type picks the overload without the flag; the bare name would be
  // ambiguous as a template argument's source.
  NF (*exato)(std::string_view) = StrToTpModeloNF;
  ConfereTipado<NF>(paraTexto, exato, {{NF::moNF011AAvulsa, "01"}, {NF::moNFProdutor, "04"}}, "TvkteModeloNF");
  bool ok = true;
  // The leading zero is required: "1" isn't read as "01", although the fallback makes the returned
  // value the same.
  EXPECT_EQ(StrToTpModeloNF(ok, "1"), NF::moNF011AAvulsa);
  EXPECT_FALSE(ok);
  EXPECT_EQ(MensagemDe([] { StrToTpModeloNF(std::string_view("1")); }), "Valor string inválido para TvkteModeloNF: 1");
  // The text is neither trimmed before matching nor in the message, so the trailing blank shows up
  // in both.
  EXPECT_EQ(MensagemDe([] { StrToTpModeloNF(std::string_view("01 ")); }),
            "Valor string inválido para TvkteModeloNF: 01 ");
  EXPECT_EQ(MensagemDe([] { StrToTpModeloNF(std::string_view("")); }), "Valor string inválido para TvkteModeloNF: ");
}

// ---- modal codes ----

TEST(vkteConversaoCTe, ModalPairs) {
  using LT = TvkteLotacao;
  ConfereLista<LT>(TpLotacaoToStr, StrToTpLotacao, {{LT::ltNao, "0"}, {LT::ltSim, "1"}}, LT::ltNao, "lota");
  using PP = TvkteTipoPropriedade;
  ConfereLista<PP>(TpPropriedadeToStr, StrToTpPropriedade, {{PP::tpProprio, "P"}, {PP::tpTerceiro, "T"}},
                   PP::tpProprio, "tpProp (veic)");
  using VC = TvkteTipoVeiculo;
  ConfereLista<VC>(TpVeiculoToStr, StrToTpVeiculo, {{VC::tvTracao, "0"}, {VC::tvReboque, "1"}}, VC::tvTracao,
                   "tpVeic");
  using FR = TtpFretamento;
  // As with CRT, the none value is the empty text and not "0", which is refused at the end of this
  // test.
  ConfereLista<FR>(TpFretamentoToStr, StrToTpFretamento,
                   {{FR::tfNenhum, ""}, {FR::tfEventual, "1"}, {FR::tpContinuo, "2"}}, FR::tfNenhum, "tpFretamento");
  using DR = TvkteDirecao;
  ConfereLista<DR>(TpDirecaoToStr, StrToTpDirecao,
                   {{DR::drNorte, "N"}, {DR::drLeste, "L"}, {DR::drSul, "S"}, {DR::drOeste, "O"}}, DR::drNorte,
                   "direc");
  using TT = TvkteTipoTrafego;
  ConfereLista<TT>(TpTrafegoToStr, StrToTpTrafego,
                   {{TT::ttProprio, "0"}, {TT::ttMutuo, "1"}, {TT::ttRodoferroviario, "2"}, {TT::ttRodoviario, "3"}},
                   TT::ttProprio, "tpTraf");
  using TF = TvkteTrafegoMutuo;
  // One converter pair serves two fields, hence the double label.
  ConfereLista<TF>(TrafegoMutuoToStr, StrToTrafegoMutuo, {{TF::tmOrigem, "1"}, {TF::tmDestino, "2"}}, TF::tmOrigem,
                   "respFat/ferrEmi");
  using UM = TpUniMed;
  ConfereLista<UM>(TpUniMedToStr, StrToTpUniMed,
                   {{UM::umKG, "1"}, {UM::umKGG, "2"}, {UM::umLitros, "3"}, {UM::umTI, "4"}, {UM::umUnidades, "5"}},
                   UM::umKG, "uniAP");
  using NG = TvknindNegociavel;
  ConfereLista<NG>(indNegociavelToStr, StrToindNegociavel, {{NG::inNaoNegociavel, "0"}, {NG::inNegociavel, "1"}},
                   NG::inNaoNegociavel, "indNegociavel");

  bool ok = false;
  // Letter codes are read in either case, shown here with a lower-case "l", while the table holds
  // "L".
  EXPECT_EQ(StrToTpDirecao(ok, "l"), DR::drLeste);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpDirecao(ok, "X"), DR::drNorte);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpFretamento(ok, "0"), FR::tfNenhum);
  EXPECT_FALSE(ok);
}

// The writer and StrToTpInfManuV2 use the one-digit table, while StrToTpInfManu reads the
// two-digit one. What TpInfManuToStr writes must go back through V2: imCEEAV is written as "1",
// which StrToTpInfManu refuses.
TEST(vkteConversaoCTe, HandlingInformationHasTwoTables) {
  using IM = TpInfManu;
  struct Linha {
    IM valor;
    const char* doisDigitos;
    const char* umDigito;  // "" where the value has none
  } linhas[] = {
      {IM::imCEEAV, "01", "1"},  {IM::imAPCDEA, "02", "2"}, {IM::imDUD, "03", "3"},   {IM::imAPDENR, "04", "4"},
      {IM::imAPQI, "05", "5"},   {IM::imGSR, "06", "6"},    {IM::imNR, "07", "7"},    {IM::imAPCC, "08", "8"},
      {IM::imAAGA, "09", "9"},   {IM::imPI965, "10", ""},   {IM::imPI966, "11", ""},  {IM::imPI967, "12", ""},
      {IM::imPI968, "13", ""},   {IM::imPI969, "14", ""},   {IM::imPI970, "15", ""},  {IM::imOUTRO, "99", "99"},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.doisDigitos);
    // The six PI values are written as empty text, so writing them loses the value. Only imOUTRO
    // has the same code, "99", in both tables.
    EXPECT_EQ(TpInfManuToStr(l.valor), l.umDigito);
    bool ok = false;
    EXPECT_EQ(StrToTpInfManu(ok, l.doisDigitos), l.valor);
    EXPECT_TRUE(ok);
    // Rows without a one-digit code are skipped, because empty text can't lead back to a single
    // value among six.
    if (*l.umDigito != '\0') {
      ok = false;
      EXPECT_EQ(StrToTpInfManuV2(ok, l.umDigito), l.valor);
      EXPECT_TRUE(ok);
    }
  }
  bool ok = true;
  // "12" is imPI967 in the two-digit table but unknown to V2, which falls back on imCEEAV.
  EXPECT_EQ(StrToTpInfManuV2(ok, "12"), IM::imCEEAV);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpInfManu(ok, "1"), IM::imCEEAV);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpInfManuV2(ok, ""), IM::imCEEAV);  // the PI values cannot be read from the empty text
  EXPECT_FALSE(ok);
}

// These readers take no ok flag. Unknown text can't be mistaken for the none value, since it ends
// in an error message rather than a fallback.
TEST(vkteConversaoCTe, PipelineCodesAreExact) {
  using CD = TclassDuto;
  ConfereTipado<CD>(ClassDutoToStr, StrToClassDuto,
                    {{CD::tcdNenhum, ""}, {CD::tcdGasoduto, "1"}, {CD::tcdMineroduto, "2"}, {CD::tcdOleoduto, "3"}},
                    "TclassDuto");
  using TC = TtpContratacao;
  ConfereTipado<TC>(TpContratacaoToStr, StrToTpContratacao,
                    {{TC::tcNenhum, ""}, {TC::tcPontaPonto, "1"}, {TC::tcCapacidadeEntrada, "2"},
                     {TC::tcCapacidadeSaida, "3"}},
                    "TtpContratacao");
  // "4" is one past the last pipeline class. For the contract type "0" is refused as well, because
  // none is written as empty text.
  EXPECT_EQ(MensagemDe([] { StrToClassDuto("4"); }), "Valor string inválido para TclassDuto: 4");
  EXPECT_EQ(MensagemDe([] { StrToTpContratacao("0"); }), "Valor string inválido para TtpContratacao: 0");
}

// These tables are indexed directly by the enumerator's numeric value, so their order must follow
// the enum. The size checks tie each table's end to the last enumerator tested: a table one entry
// short or long fails.
TEST(vkteConversaoCTe, TollTablesWithoutConverters) {
  EXPECT_EQ(kTvkteRspPagPedagio[static_cast<int>(TvkteRspPagPedagio::rpEmitente)], "0");
  EXPECT_EQ(kTvkteRspPagPedagio[static_cast<int>(TvkteRspPagPedagio::rpTomadorServico)], "5");
  EXPECT_EQ(kTvkteRspPagPedagio.size(), static_cast<std::size_t>(TvkteRspPagPedagio::rpTomadorServico) + 1);
  EXPECT_EQ(kTvkteTipoDispositivo[static_cast<int>(TvkteTipoDispositivo::tdCartaoMagnetico)], "1");
  EXPECT_EQ(kTvkteTipoDispositivo[static_cast<int>(TvkteTipoDispositivo::tdTicket)], "3");
  EXPECT_EQ(kTvkteTipoDispositivo.size(), static_cast<std::size_t>(TvkteTipoDispositivo::tdTicket) + 1);
}

}  // namespace
}  // namespace vero::documents::vkteConversaoCTe
