/*
 * Pins the BPe code tables: which text, number, description or schema name belongs to an enum
 * value, and what the converters return for input they do not know. Two-way field tables go
 * through the shared ConfereLista, while ConfereDescricoes covers the one-way descriptions.
 * Reading converters report success through a bool reference and still return a fallback value on
 * failure, so flag and value have to be judged together. The expected rows are written out as
 * literals, not computed, so a changed code or spelling shows up as a failing row. The last test
 * probes texts at the edges of these tables.
 */
#include "documents/core/DedoVAdConversao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "ConfereConversores.h"

namespace vero::documents::DedoVAdConversao {
namespace {

using teste::ConfereLista;

// Checks one direction, value to description. The comparison is exact, so accents, case and
// punctuation in the rows are part of the contract. EXPECT_EQ lets the loop go on after a
// mismatch, so one run reports all the wrong rows.
template <typename E>
void ConfereDescricoes(std::string (*toDesc)(E), teste::Linhas<E> linhas) {
  for (const auto& [valor, descricao] : linhas) EXPECT_EQ(toDesc(valor), descricao);
}

// ---- version, schemas, layouts, models, events ----

TEST(DedoVAdConversao, Version) {
  using V = TVersaoBPe;
  ConfereLista<V>(VersaoBPeToStr, StrToVersaoBPe, {{V::ve100, "1.00"}}, V::ve100, "versao");
  // Exact comparison of doubles is fine here, since 1.0 has an exact binary form.
  EXPECT_EQ(VersaoBPeToDbl(V::ve100), 1.0);
  bool ok = true;
  // The flag starts as the opposite of the expected outcome, so the check on it proves that the
  // converter wrote it. "1.0" equals "1.00" as a number but not as text, and the text is what
  // counts.
  EXPECT_EQ(StrToVersaoBPe(ok, "1.0"), V::ve100);
  EXPECT_FALSE(ok);
  ok = false;
  EXPECT_EQ(DblToVersaoBPe(ok, 1), V::ve100);
  EXPECT_TRUE(ok);
  // nextafter(1.0, 2.0) is the smallest double above 1, so a converter that compared with a
  // tolerance would accept it and fail here. NaN is equal to nothing, itself included, and must be
  // refused too.
  for (double numero : {1.01, 0.0, 2.0, std::nextafter(1.0, 2.0), std::numeric_limits<double>::quiet_NaN()}) {
    ok = true;
    // With one known version the fallback is also the valid result, so the flag alone tells a
    // refusal from a match.
    EXPECT_EQ(DblToVersaoBPe(ok, numero), V::ve100) << numero;
    EXPECT_FALSE(ok) << numero;
  }
}

TEST(DedoVAdConversao, SchemaNames) {
  using S = TSchemaBPe;
  // Row order matters: the loop below compares the position of a row with the ordinal of its
  // enumerator.
  const std::pair<S, const char*> nomes[] = {
      {S::schErro, "Erro"},
      {S::schBPe, "BPe"},
      {S::schBPeTM, "BPeTM"},
      {S::schconsSitBPe, "consSitBPe"},
      {S::schconsStatServ, "consStatServ"},
      {S::schEventoBPe, "EventoBPe"},
      {S::schdistDFeInt, "distDFeInt"},
      {S::schevCancBPe, "evCancBPe"},
      {S::schevNaoEmbBPe, "evNaoEmbBPe"},
      {S::schevAlteracaoPoltrona, "evAlteracaoPoltrona"},
      {S::schevExcessoBagagem, "evExcessoBagagem"},
      {S::schevVincPgto, "evVincPgto"},
      {S::schevCancVincPgto, "evCancVincPgto"},
  };
  // Stops the build when a row is added or dropped without adjusting the count.
  static_assert(std::size(nomes) == 13);
  for (std::size_t i = 0; i < std::size(nomes); ++i) {
    // Pins the enum order as well as the names. schconsSitBPe, for example, stands at index 3 and
    // must have ordinal 3; an enumerator inserted in the middle would shift the later ones and
    // fail.
    EXPECT_EQ(static_cast<std::size_t>(nomes[i].first), i);
    EXPECT_EQ(SchemaBPeToStr(nomes[i].first), nomes[i].second);
  }
}

TEST(DedoVAdConversao, LayoutsServicesAndSchemas) {
  using L = TLayOutBPe;
  using S = TSchemaBPe;
  // One row serves three conversions: layout to service name, layout to schema, and service name
  // back to layout. The way back is not one to one, which is why the loop treats two kinds of row
  // apart.
  struct Linha {
    L layout;
    const char* servico;
    S schema;
  } linhas[] = {
      {L::LayBPeRecepcao, "BPeRecepcao", S::schBPe},
      {L::LayBPeRecepcaoTM, "BPeRecepcaoTM", S::schBPeTM},
      {L::LayBPeRetRecepcao, "BPeRetRecepcao", S::schErro},
      {L::LayBPeConsulta, "BPeConsultaProtocolo", S::schconsSitBPe},
      {L::LayBPeStatusServico, "BPeStatusServico", S::schconsStatServ},
      {L::LayBPeEvento, "BPeRecepcaoEvento", S::schEventoBPe},
      {L::LayBPeEventoAN, "BPeRecepcaoEvento", S::schEventoBPe},
      {L::LayDistDFeInt, "BPeDistribuicaoDFe", S::schdistDFeInt},
      {L::LayBPeURLQRCode, "", S::schErro},
      {L::LayURLConsultaBPe, "", S::schErro},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.servico);
    EXPECT_EQ(LayOutBPeToServico(l.layout), l.servico);
    EXPECT_EQ(LayOutBPeToSchema(l.layout), l.schema);
    bool ok = false;
    const L lido = ServicoToLayOutBPe(ok, l.servico);
    // The two URL layouts have no service name. Reading the empty text must therefore fail and
    // fall back to LayBPeRecepcao, not pick one of them.
    if (*l.servico == '\0') {
      EXPECT_FALSE(ok);
      EXPECT_EQ(lido, L::LayBPeRecepcao);
    } else {
      EXPECT_TRUE(ok);
      // The two event layouts share a name: the later entry wins.
      EXPECT_EQ(lido, l.layout == L::LayBPeEvento ? L::LayBPeEventoAN : l.layout);
    }
  }
  bool ok = false;
  // Runs the whole chain: the service name gives LayBPeEventoAN, that gives schEventoBPe, and that
  // gives "EventoBPe". The shared service name does no harm on this path, because both event
  // layouts lead to the same schema.
  EXPECT_EQ(SchemaBPeToStr(LayOutBPeToSchema(ServicoToLayOutBPe(ok, "BPeRecepcaoEvento"))), "EventoBPe");
  // Letter case is ignored when a service name is read.
  EXPECT_EQ(ServicoToLayOutBPe(ok, "bperecepcaotm"), L::LayBPeRecepcaoTM);
  EXPECT_TRUE(ok);
  // A text that names no service is refused, even for a layout that exists as a URL entry.
  EXPECT_EQ(ServicoToLayOutBPe(ok, "URL-QRCode"), L::LayBPeRecepcao);
  EXPECT_FALSE(ok);
  // schErro doubles as the "no schema" answer and has a text of its own, so a layout without a
  // schema yields "Erro" and not an empty string.
  EXPECT_EQ(SchemaBPeToStr(LayOutBPeToSchema(L::LayBPeRetRecepcao)), "Erro");
}

// The code cannot tell moBPe from moBPeTM, as both write "63"; the name can. moBPeTA is the
// reverse case: it has no code, yet shares the name "BPe" with moBPe.
TEST(DedoVAdConversao, Models) {
  using M = TModeloBPe;
  EXPECT_EQ(ModeloBPeToStr(M::moBPe), "63");
  EXPECT_EQ(ModeloBPeToStr(M::moBPeTM), "63");
  EXPECT_EQ(ModeloBPeToStr(M::moBPeTA), "");
  EXPECT_EQ(ModeloBPeToNome(M::moBPe), "BPe");
  EXPECT_EQ(ModeloBPeToNome(M::moBPeTM), "BPeTM");
  EXPECT_EQ(ModeloBPeToNome(M::moBPeTA), "BPe");
}

TEST(DedoVAdConversao, EventCodes) {
  using TE = TvknTpEvento;
  // teNaoMapeado has a code of its own, "-99999", which reads back successfully like the real
  // events.
  const std::pair<const char*, TE> eventos[] = {{"-99999", TE::teNaoMapeado},
                                                {"110111", TE::teCancelamento},
                                                {"110115", TE::teNaoEmbarque},
                                                {"110116", TE::teAlteracaoPoltrona},
                                                {"110117", TE::teExcessoBagagem}};
  for (const auto& [codigo, valor] : eventos) {
    bool ok = false;
    EXPECT_EQ(StrToTpEventoBPe(ok, codigo), valor) << codigo;
    EXPECT_TRUE(ok);
    // Writing goes through the common vknConversao converter while reading uses the BPe one, so
    // this line checks that the two agree on the codes.
    EXPECT_EQ(vknConversao::TpEventoToStr(valor), codigo);
  }
  bool ok = true;
  // "110112" falls in the gap between "110111" and "110115". The value returned is the same as for
  // "-99999", but there the flag is true and here it is false.
  EXPECT_EQ(StrToTpEventoBPe(ok, "110112"), TE::teNaoMapeado);
  EXPECT_FALSE(ok);
  // The payment-link events have schemas but no code here.
  for (TE semCodigo : {TE::teVinculoPgto, TE::teCancVinculoPgto}) {
    // Reset on each pass, since the previous pass leaves the flag false. Whatever text the common
    // converter gives for these events, the BPe reader must refuse it.
    ok = true;
    EXPECT_EQ(StrToTpEventoBPe(ok, vknConversao::TpEventoToStr(semCodigo)), TE::teNaoMapeado);
    EXPECT_FALSE(ok);
  }
  // Registration has to come before the lookup, which finds the converter by document name. The
  // name is registered as "BPe" and asked for as "bpe", so the match ignores case. The loop above
  // left the flag false, so a true flag afterwards comes from this call.
  vknConversao::RegisterStrToTpEventoDFe(StrToTpEventoBPe, "BPe");
  EXPECT_EQ(vknConversao::StrToTpEventoDFe(ok, "110116", "bpe"), TE::teAlteracaoPoltrona);
  EXPECT_TRUE(ok);
}

// ---- field codes ----

TEST(DedoVAdConversao, TicketPairs) {
  using TB = TTipoBPe;
  // The codes jump from "0" to "3", so they cannot be derived from the position in the list. The
  // fourth argument, tbNormal, is also the value FieldEdgeCases expects back for an unknown code.
  ConfereLista<TB>(TipoBPeToStr, StrToTipoBPe, {{TB::tbNormal, "0"}, {TB::tbSubstituicao, "3"}, {TB::tbBPeTM, "4"}},
                   TB::tbNormal, "tpBPe");
  using TS = TTipoSubstituicao;
  ConfereLista<TS>(TipoSubstituicaoBPeToStr, StrToTipoSubstituicaoBPe,
                   {{TS::tsRemarcacao, "1"}, {TS::tsTransferencia, "2"}, {TS::tsTransfRemarcacao, "3"}},
                   TS::tsRemarcacao, "tpSub");
  using TD = TTipoDocumento;
  ConfereLista<TD>(TipoDocumentoBPeToStr, StrToTipoDocumentoBPe,
                   {{TD::tdRG, "1"}, {TD::tdTituloEleitor, "2"}, {TD::tdPassaporte, "3"}, {TD::tdCNH, "4"},
                    {TD::tdOutros, "5"}},
                   TD::tdRG, "tpDoc");
  // "Titulo" stands without its accent here, while other descriptions, such as "Cartão de
  // Crédito", carry theirs. The rows pin the spelling as it is, so tidying up a text in the
  // converter breaks this test.
  ConfereDescricoes<TD>(TipoDocumentoBPeToDescStr, {{TD::tdRG, "RG"},
                                                    {TD::tdTituloEleitor, "Titulo de Eleitor"},
                                                    {TD::tdPassaporte, "Passaporte"},
                                                    {TD::tdCNH, "CNH"},
                                                    {TD::tdOutros, "Outros"}});
  using TV = TTipoViagem;
  // These codes are two digits wide with a leading zero, unlike the service types that follow.
  ConfereLista<TV>(TipoViagemBPeToStr, StrToTipoViagemBPe, {{TV::tvRegular, "00"}, {TV::tvExtra, "01"}},
                   TV::tvRegular, "tpViagem");
  using SV = TTipoServico;
  // Codes run from "1" to "11" without padding, so their width changes at "10". Formatting them
  // all to two digits would break the first nine.
  ConfereLista<SV>(TipoServicoBPeToStr, StrToTipoServicoBPe,
                   {{SV::tsConvencionalComSanitario, "1"}, {SV::tsConvencionalSemSanitario, "2"},
                    {SV::tsSemileito, "3"}, {SV::tsLeitoComAr, "4"}, {SV::tsLeitoSemAr, "5"}, {SV::tsExecutivo, "6"},
                    {SV::tsSemiurbano, "7"}, {SV::tsLongitudinal, "8"}, {SV::tsTravessia, "9"}, {SV::tsCama, "10"},
                    {SV::tsMicroOnibus, "11"}},
                   SV::tsConvencionalComSanitario, "tpServ");
  ConfereDescricoes<SV>(TipoServicoBPeToDescStr, {{SV::tsConvencionalComSanitario, "Convencional com Sanitario"},
                                                  {SV::tsConvencionalSemSanitario, "Convencional sem Sanitario"},
                                                  {SV::tsSemileito, "Semileito"},
                                                  {SV::tsLeitoComAr, "Leito com Ar"},
                                                  {SV::tsLeitoSemAr, "Leito sem Ar"},
                                                  {SV::tsExecutivo, "Executivo"},
                                                  {SV::tsSemiurbano, "Semiurbano"},
                                                  {SV::tsLongitudinal, "Longitudinal"},
                                                  {SV::tsTravessia, "Travessia"},
                                                  {SV::tsCama, "Cama"},
                                                  {SV::tsMicroOnibus, "Micro-Onibus"}});
  using AC = TTipoAcomodacao;
  ConfereLista<AC>(TipoAcomodacaoBPeToStr, StrToTipoAcomodacaoBPe,
                   {{AC::taAssento, "1"}, {AC::taRede, "2"}, {AC::taRedeComAr, "3"}, {AC::taCabine, "4"},
                    {AC::taOutros, "5"}},
                   AC::taAssento, "tpAcomodacao");
  using TT = TTipoTrecho;
  ConfereLista<TT>(TipoTrechoBPeToStr, StrToTipoTrechoBPe,
                   {{TT::ttNormal, "1"}, {TT::ttTrechoInicial, "2"}, {TT::ttConexao, "3"}}, TT::ttNormal, "tpTrecho");
  using VC = TTipoVeiculo;
  // Up to "29" a row's position equals its code, but the last row, at position 30, has "99".
  // Building the code from the position would thus give "30" for tvOutros, a text that
  // FieldEdgeCases expects to be refused.
  ConfereLista<VC>(
      TipoVeiculoBPeToStr, StrToTipoVeiculoBPe,
      {{VC::tvNenhum, "00"}, {VC::tvMotocicleta, "01"}, {VC::tvAutomovel, "02"}, {VC::tvAtomovelComReboque, "03"},
       {VC::tvCaminhonete, "04"}, {VC::tvCaminhoneteComReboque, "05"}, {VC::tvMicroOnibus, "06"}, {VC::tvVan, "07"},
       {VC::tvOnibus2ou3Eixos, "08"}, {VC::tvOnibus4Eixos, "09"}, {VC::tvCaminhao34, "10"},
       {VC::tvCaminhaoToco, "11"}, {VC::tvCaminhaoTruck, "12"}, {VC::tvCarreta, "13"}, {VC::tvBiTrem, "14"},
       {VC::tvRodoTrem, "15"}, {VC::tvRomeuJulieta, "16"}, {VC::tvJamanta6Eixos, "17"}, {VC::tvJamanta5Eixos, "18"},
       {VC::tvJamanta4Eixos, "19"}, {VC::tvTratorEsteira, "20"}, {VC::tvPaMecanica, "21"}, {VC::tvPatrol, "22"},
       {VC::tvTratorPneuGrande, "23"}, {VC::tvTratorPneuComReboque, "24"}, {VC::tvPneuSemReboque, "25"},
       {VC::tvCarroca, "26"}, {VC::tvMobilete, "27"}, {VC::tvBicicleta, "28"}, {VC::tvPassageiro, "29"},
       {VC::tvOutros, "99"}},
      VC::tvNenhum, "tpVeiculo");
  using SI = TSitVeiculo;
  ConfereLista<SI>(SitVeiculoBPeToStr, StrToSitVeiculoBPe,
                   {{SI::svVazio, "1"}, {SI::svCarregado, "2"}, {SI::svNaoSeAplica, "3"}}, SI::svVazio, "sitVeiculo");
}

TEST(DedoVAdConversao, ValuePaymentAndTaxPairs) {
  using DS = TTipoDesconto;
  // The empty text is a real code here and stands for tdNenhum, so reading "" succeeds. tdNenhum
  // is the fallback as well, which leaves the flag as the one difference between no discount and
  // an unknown code.
  ConfereLista<DS>(TipoDescontoBPeToStr, StrToTipoDescontoBPe,
                   {{DS::tdNenhum, ""}, {DS::tdTarifaPromocional, "01"}, {DS::tdIdoso, "02"}, {DS::tdCrianca, "03"},
                    {DS::tdDeficiente, "04"}, {DS::tdEstudante, "05"}, {DS::tdAnimalDomestico, "06"},
                    {DS::tdAcordoColetivo, "07"}, {DS::tdProfissionalemDeslocamento, "08"},
                    {DS::tdProfissionaldaEmpresa, "09"}, {DS::tdJovem, "10"}, {DS::tdIdoso50, "11"},
                    {DS::tdAcompanhantePCD, "12"}, {DS::tdPessoaObesa, "13"}, {DS::tdOutrosDesc, "99"}},
                   DS::tdNenhum, "tpDesconto");
  // tdNenhum has an empty description as well as an empty code. "Criança" is compared byte by
  // byte, so this source and the converter's must use the same encoding.
  ConfereDescricoes<DS>(TipoDescontoBPeToDescStr, {{DS::tdNenhum, ""},
                                                   {DS::tdTarifaPromocional, "Tarifa Promocional"},
                                                   {DS::tdIdoso, "Idoso"},
                                                   {DS::tdCrianca, "Criança"},
                                                   {DS::tdDeficiente, "Deficiente"},
                                                   {DS::tdEstudante, "Estudante"},
                                                   {DS::tdAnimalDomestico, "Animal Domestico"},
                                                   {DS::tdAcordoColetivo, "Acordo Coletivo"},
                                                   {DS::tdProfissionalemDeslocamento, "Profissional em Deslocamento"},
                                                   {DS::tdProfissionaldaEmpresa, "Profissional da Empresa"},
                                                   {DS::tdJovem, "Jovem"},
                                                   {DS::tdIdoso50, "Idoso 50%"},
                                                   {DS::tdAcompanhantePCD, "Acompanhante PCD"},
                                                   {DS::tdPessoaObesa, "Pessoa Obesa"},
                                                   {DS::tdOutrosDesc, "Outros"}});
  using CP = TTipoComponente;
  ConfereLista<CP>(TipoComponenteBPeToStr, StrToTipoComponenteBPe,
                   {{CP::tcTarifa, "01"}, {CP::tcPedagio, "02"}, {CP::tcTaxaEmbarque, "03"}, {CP::tcSeguro, "04"},
                    {CP::tcTRM, "05"}, {CP::tcSVI, "06"}, {CP::tcOutros, "99"}},
                   CP::tcTarifa, "tpComp");
  ConfereDescricoes<CP>(TipoComponenteBPeToDescStr, {{CP::tcTarifa, "Tarifa"},
                                                     {CP::tcPedagio, "Pedagio"},
                                                     {CP::tcTaxaEmbarque, "Taxa Embarque"},
                                                     {CP::tcSeguro, "Seguro"},
                                                     {CP::tcTRM, "TRM"},
                                                     {CP::tcSVI, "SVI"},
                                                     {CP::tcOutros, "Outros"}});
  using BC = TBandeiraCard;
  // The empty code belongs to bcNenhum, but the fallback is bcVisa. An unknown code such as "10"
  // thus comes back as a real card brand with a false flag, and a caller that ignores the flag
  // would take it for Visa.
  ConfereLista<BC>(BandeiraCardBPeToStr, StrToBandeiraCardBPe,
                   {{BC::bcVisa, "01"}, {BC::bcMasterCard, "02"}, {BC::bcAmericanExpress, "03"}, {BC::bcSorocred, "04"},
                    {BC::bcElo, "05"}, {BC::bcDinersClub, "06"}, {BC::bcHipercard, "07"}, {BC::bcAura, "08"},
                    {BC::bcCabal, "09"}, {BC::bcOutros, "99"}, {BC::bcNenhum, ""}},
                   BC::bcVisa, "tBand");
  using FP = TFormaPagamento;
  // The codes are consecutive up to "06" and then jump to "99" for fpOutro.
  ConfereLista<FP>(FormaPagamentoBPeToStr, StrToFormaPagamentoBPe,
                   {{FP::fpDinheiro, "01"}, {FP::fpCheque, "02"}, {FP::fpCartaoCredito, "03"},
                    {FP::fpCartaoDebito, "04"}, {FP::fpValeTransporte, "05"}, {FP::fpPIX, "06"}, {FP::fpOutro, "99"}},
                   FP::fpDinheiro, "tPag");
  ConfereDescricoes<FP>(FormaPagamentoBPeToDescStr, {{FP::fpDinheiro, "Dinheiro"},
                                                     {FP::fpCheque, "Cheque"},
                                                     {FP::fpCartaoCredito, "Cartão de Crédito"},
                                                     {FP::fpCartaoDebito, "Cartão de Débito"},
                                                     {FP::fpValeTransporte, "Vale Transporte"},
                                                     {FP::fpPIX, "PIX"},
                                                     {FP::fpOutro, "Outro"}});
  using EM = TTipoEmissao;
  ConfereLista<EM>(TipoEmissaoBPeToStr, StrToTipoEmissaoBPe, {{EM::teNormal, "1"}, {EM::teOffLine, "2"}},
                   EM::teNormal, "tpEmis");
  using CR = TCRT;
  ConfereLista<CR>(CRTBPeToStr, StrToCRTBPe,
                   {{CR::crtSimplesNacional, "1"}, {CR::crtSimplesExcessoReceita, "2"}, {CR::crtRegimeNormal, "3"}},
                   CR::crtSimplesNacional, "CRT");
  using PC = TPresencaComprador;
  // Nothing lies between "5" and "9", so "6" is an unknown code even though it is inside the
  // numeric range.
  ConfereLista<PC>(PresencaCompradorBPeToStr, StrToPresencaCompradorBPe,
                   {{PC::pcNao, "0"}, {PC::pcPresencial, "1"}, {PC::pcInternet, "2"}, {PC::pcTeleatendimento, "3"},
                    {PC::pcEntregaDomicilio, "4"}, {PC::pcPresencialForaEstabelecimento, "5"}, {PC::pcOutros, "9"}},
                   PC::pcNao, "indPres");
  using CS = TCSTIcms;
  // One entry, "SN", is not numeric, so these codes have to be handled as text.
  ConfereLista<CS>(CSTIcmsBPeToStr, StrToCSTIcmsBPe,
                   {{CS::cst00, "00"}, {CS::cst20, "20"}, {CS::cst40, "40"}, {CS::cst41, "41"}, {CS::cst51, "51"},
                    {CS::cst90, "90"}, {CS::cstSN, "SN"}},
                   CS::cst00, "CST");
  using TI = TtpIntegra;
  // As with the discounts, the empty text and an unknown code both give tiNaoInformado; the flag
  // is true for the first and false for the second.
  ConfereLista<TI>(TpIntegraBPeToStr, StrToTpIntegraBPe,
                   {{TI::tiNaoInformado, ""}, {TI::tiPagIntegrado, "1"}, {TI::tiPagNaoIntegrado, "2"}},
                   TI::tiNaoInformado, "tpIntegra");
}

TEST(DedoVAdConversao, FieldEdgeCases) {
  bool ok = true;
  // moAereo writes an empty text, so writing it and reading the result back does not return it:
  // the empty text is refused and gives moRodoviario.
  EXPECT_EQ(ModalBPeToStr(TModalBPe::moAereo), "");
  EXPECT_EQ(StrToModalBPe(ok, "2"), TModalBPe::moRodoviario);
  EXPECT_FALSE(ok);
  // Code "2" is left out of this list, so "3" and "4" must map to their own values and not to the
  // second and third positions.
  const std::pair<const char*, TModalBPe> modais[] = {
      {"1", TModalBPe::moRodoviario}, {"3", TModalBPe::moAquaviario}, {"4", TModalBPe::moFerroviario}};
  for (const auto& [codigo, valor] : modais) {
    EXPECT_EQ(ModalBPeToStr(valor), codigo);
    EXPECT_EQ(StrToModalBPe(ok, codigo), valor);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(StrToModalBPe(ok, ""), TModalBPe::moRodoviario);  // the air modal is not read from the empty text
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTipoBPe(ok, "1"), TTipoBPe::tbNormal);
  EXPECT_FALSE(ok);
  // Padding is significant both ways: "0" is not "00" here, and "01" is not "1" for the service
  // type below.
  EXPECT_EQ(StrToTipoViagemBPe(ok, "0"), TTipoViagem::tvRegular);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTipoServicoBPe(ok, "01"), TTipoServico::tsConvencionalComSanitario);
  EXPECT_FALSE(ok);
  // "30" is the first number after the consecutive block and is neither clamped to "29" nor turned
  // into tvOutros.
  EXPECT_EQ(StrToTipoVeiculoBPe(ok, "30"), TTipoVeiculo::tvNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTipoDescontoBPe(ok, ""), TTipoDesconto::tdNenhum);
  EXPECT_TRUE(ok);
  // The two calls on this converter show its split: an empty text is accepted as bcNenhum, while
  // "10", one past the last consecutive code, is refused and gives bcVisa.
  EXPECT_EQ(StrToBandeiraCardBPe(ok, ""), TBandeiraCard::bcNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToBandeiraCardBPe(ok, "10"), TBandeiraCard::bcVisa);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpIntegraBPe(ok, "3"), TtpIntegra::tiNaoInformado);
  EXPECT_FALSE(ok);
  // Lower case is accepted, as for service names.
  EXPECT_EQ(StrToCSTIcmsBPe(ok, "sn"), TCSTIcms::cstSN);
  EXPECT_TRUE(ok);
  // "10" looks like the other two-digit codes but is not in the list, so it falls back to cst00.
  // The value alone would read as a valid tax situation.
  EXPECT_EQ(StrToCSTIcmsBPe(ok, "10"), TCSTIcms::cst00);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToPresencaCompradorBPe(ok, "6"), TPresencaComprador::pcNao);
  EXPECT_FALSE(ok);
  // "07" follows the last consecutive component code, "06"; it must be refused instead of being
  // treated as tcOutros.
  EXPECT_EQ(StrToTipoComponenteBPe(ok, "07"), TTipoComponente::tcTarifa);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace vero::documents::DedoVAdConversao
