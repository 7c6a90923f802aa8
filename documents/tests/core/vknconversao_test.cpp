#include "documents/core/vknConversao.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "ConfereConversores.h"

namespace vero::documents::vknConversao {
namespace {

using teste::ConfereLista;

// The unit's types are the core's, so a field read here writes there.
static_assert(std::is_same_v<TvknTipoAmbiente, core::TVozuTipoAmbiente>);
static_assert(std::is_same_v<TvknCSTIcms, core::TCSTIcms>);
static_assert(std::is_same_v<TvknTpEvento, core::TVozuTipoEvento>);

TEST(vknConversao, IdentificationPairs) {
  using TI = TvknTipoImpressao;
  ConfereLista<TI>(TpImpToStr, StrToTpImp,
                   {{TI::tiSemGeracao, "0"}, {TI::tiRetrato, "1"}, {TI::tiPaisagem, "2"}, {TI::tiSimplificado, "3"},
                    {TI::tiNFCe, "4"}, {TI::tiMsgEletronica, "5"}},
                   TI::tiSemGeracao, "tpImp");
  using TE = TvknTipoEmissao;
  ConfereLista<TE>(TpEmisToStr, StrToTpEmis,
                   {{TE::teNormal, "1"}, {TE::teContingencia, "2"}, {TE::teSCAN, "3"}, {TE::teDPEC, "4"},
                    {TE::teFSDA, "5"}, {TE::teSVCAN, "6"}, {TE::teSVCRS, "7"}, {TE::teSVCSP, "8"},
                    {TE::teOffLine, "9"}},
                   TE::teNormal, "tpEmis");
  using TA = TvknTipoAmbiente;
  ConfereLista<TA>(TpAmbToStr, StrToTpAmb, {{TA::taProducao, "1"}, {TA::taHomologacao, "2"}}, TA::taProducao,
                   "tpAmb");
  using PE = TvknProcessoEmissao;
  ConfereLista<PE>(ProcEmiToStr, StrToProcEmi,
                   {{PE::peAplicativoContribuinte, "0"}, {PE::peAvulsaFisco, "1"}, {PE::peAvulsaContribuinte, "2"},
                    {PE::peContribuinteAplicativoFisco, "3"}, {PE::peProvedorAssinaturaAutorizacao, "4"}},
                   PE::peAplicativoContribuinte, "procEmi");
  using TN = TvknTipoNFe;
  ConfereLista<TN>(TpNFToStr, StrToTpNF, {{TN::tnEntrada, "0"}, {TN::tnSaida, "1"}}, TN::tnEntrada, "tpNF");
  using IE = TvknindIEDest;
  ConfereLista<IE>(IndIEDestToStr, StrToIndIEDest,
                   {{IE::inContribuinte, "1"}, {IE::inIsento, "2"}, {IE::inNaoContribuinte, "9"}},
                   IE::inContribuinte, "indIEDest");
  using IN = TvknIndicador;
  ConfereLista<IN>(IndicadorFlagToStr, StrToIndicadorFlag, {{IN::tiSim, "1"}, {IN::tiNao, "0"}}, IN::tiSim,
                   "indicador");
  using IX = TvknIndicadorEx;
  ConfereLista<IX>(IndicadorExFlagToStr, StrToIndicadorExFlag,
                   {{IX::tieNenhum, ""}, {IX::tieSim, "1"}, {IX::tieNao, "0"}}, IX::tieNenhum, "indicadorEx");
}

TEST(vknConversao, IdentificationEdgeCases) {
  bool ok = true;
  EXPECT_EQ(StrToTpAmb(ok, "2"), TvknTipoAmbiente::taHomologacao);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpAmb(ok, "3"), TvknTipoAmbiente::taProducao);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToIndicadorExFlag(ok, ""), TvknIndicadorEx::tieNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIndicadorFlag(ok, ""), TvknIndicador::tiSim);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpEmis(ok, "0"), TvknTipoEmissao::teNormal);
  EXPECT_FALSE(ok);
  using SD = TvknSituacaoDFe;
  const std::pair<const char*, SD> situacoes[] = {
      {"1", SD::snAutorizado}, {"2", SD::snDenegado}, {"3", SD::snCancelado}, {"4", SD::snEncerrado}};
  for (const auto& [codigo, valor] : situacoes) {
    EXPECT_EQ(StrToSituacaoDFe(ok, codigo), valor);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(StrToSituacaoDFe(ok, "5"), SD::snAutorizado);
  EXPECT_FALSE(ok);
}

TEST(vknConversao, StateCodes) {
  const std::pair<const char*, int> ufs[] = {
      {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
      {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
      {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
  for (const auto& [uf, codigo] : ufs) {
    EXPECT_EQ(UFtoCUF(uf), codigo) << uf;
    EXPECT_EQ(CUFtoUF(codigo), uf) << codigo;
  }
  EXPECT_EQ(UFtoCUF("sp"), -1);
  EXPECT_EQ(UFtoCUF(" SP"), -1);
  EXPECT_EQ(UFtoCUF(""), -1);
  EXPECT_EQ(CUFtoUF(99), "");
  EXPECT_EQ(CUFtoUF(0), "");
}

TEST(vknConversao, TaxSituationPairs) {
  using OM = TvknOrigemMercadoria;
  ConfereLista<OM>(OrigToStr, StrToOrig,
                   {{OM::oeNacional, "0"}, {OM::oeEstrangeiraImportacaoDireta, "1"},
                    {OM::oeEstrangeiraAdquiridaBrasil, "2"}, {OM::oeNacionalConteudoImportacaoSuperior40, "3"},
                    {OM::oeNacionalProcessosBasicos, "4"}, {OM::oeNacionalConteudoImportacaoInferiorIgual40, "5"},
                    {OM::oeEstrangeiraImportacaoDiretaSemSimilar, "6"},
                    {OM::oeEstrangeiraAdquiridaBrasilSemSimilar, "7"},
                    {OM::oeNacionalConteudoImportacaoSuperior70, "8"}, {OM::oeReservadoParaUsoFuturo, "9"},
                    {OM::oeVazio, ""}},
                   OM::oeNacional, "orig");
  using CS = TvknCSOSNIcms;
  ConfereLista<CS>(CSOSNToStr, StrToCSOSN,
                   {{CS::csosnVazio, ""}, {CS::csosn101, "101"}, {CS::csosn102, "102"}, {CS::csosn103, "103"},
                    {CS::csosn201, "201"}, {CS::csosn202, "202"}, {CS::csosn203, "203"}, {CS::csosn300, "300"},
                    {CS::csosn400, "400"}, {CS::csosn500, "500"}, {CS::csosn900, "900"}},
                   CS::csosnVazio, "CSOSN");
  const char* cst[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55",
                       "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98",
                       "99"};
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(cst[i]);
    bool ok = false;
    EXPECT_EQ(PISCSTToStr(static_cast<TvknCstPis>(i)), cst[i]);
    EXPECT_EQ(StrToPISCST(ok, cst[i]), static_cast<TvknCstPis>(i));
    EXPECT_TRUE(ok);
    EXPECT_EQ(COFINSCSTToStr(static_cast<TvknCstCofins>(i)), cst[i]);
    EXPECT_EQ(StrToCOFINSCST(ok, cst[i]), static_cast<TvknCstCofins>(i));
    EXPECT_TRUE(ok);
  }
  using RI = TvknRegTribISSQN;
  ConfereLista<RI>(RegTribISSQNToStr, StrToRegTribISSQN,
                   {{RI::RTISSMicroempresaMunicipal, "1"}, {RI::RTISSEstimativa, "2"},
                    {RI::RTISSSociedadeProfissionais, "3"}, {RI::RTISSCooperativa, "4"}, {RI::RTISSMEI, "5"},
                    {RI::RTISSMEEPP, "6"}, {RI::RTISSNenhum, "0"}},
                   RI::RTISSNenhum, "cRegTribISSQN");
  using RA = TvknindRatISSQN;
  ConfereLista<RA>(indRatISSQNToStr, StrToindRatISSQN, {{RA::irSim, "S"}, {RA::irNao, "N"}}, RA::irSim,
                   "indRatISSQN");
  using RG = TvknindRegra;
  ConfereLista<RG>(indRegraToStr, StrToindRegra, {{RG::irArredondamento, "A"}, {RG::irTruncamento, "T"}},
                   RG::irArredondamento, "indRegra");
  using II = TvknindIncentivo;
  ConfereLista<II>(IndIncentivoToStr, StrToIndIncentivo, {{II::iiSim, "1"}, {II::iiNao, "2"}}, II::iiSim,
                   "indIncentivo");
}

TEST(vknConversao, TaxSituationEdgeCases) {
  bool ok = false;
  EXPECT_EQ(StrToOrig(ok, ""), TvknOrigemMercadoria::oeVazio);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToOrig(ok, "X"), TvknOrigemMercadoria::oeNacional);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToRegTribISSQN(ok, "9"), TvknRegTribISSQN::RTISSNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToindRatISSQN(ok, "n"), TvknindRatISSQN::irNao);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToPISCST(ok, "10"), TvknCstPis::pis01);
  EXPECT_FALSE(ok);
  // The normal regime has two codes and writes the later one.
  EXPECT_EQ(RegTribToStr(TvknRegTrib::RTRegimeNormal), "3");
  EXPECT_EQ(RegTribToStr(TvknRegTrib::RTSimplesNacional), "1");
  for (const char* normal : {"0", "3"}) {
    EXPECT_EQ(StrToRegTrib(ok, normal), TvknRegTrib::RTRegimeNormal);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(StrToRegTrib(ok, "1"), TvknRegTrib::RTSimplesNacional);
  EXPECT_EQ(StrToRegTrib(ok, "2"), TvknRegTrib::RTRegimeNormal);
  EXPECT_FALSE(ok);
}

TEST(vknConversao, IcmsCstTable) {
  using C = TvknCSTIcms;
  struct Linha {
    C valor;
    const char* escrito;
    const char* lido;  // nullptr: no code reads it
    const char* descricao;
  } linhas[] = {
      {C::cstVazio, "", "", "VAZIO"},
      {C::cst00, "00", "00", "00 - TRIBUTAÇÃO NORMAL DO ICMS"},
      {C::cst10, "10", "10", "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
      {C::cst20, "20", "20", "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"},
      {C::cst30, "30", "30", "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
      {C::cst40, "40", "40", "40 - ICMS ISENÇÃO"},
      {C::cst41, "41", "41", "41 - ICMS NÃO TRIBUTADO"},
      {C::cst45, "45", "45", "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"},
      {C::cst50, "50", "50", "50 - ICMS SUSPENSÃO"},
      {C::cst51, "51", "51", "51 - ICMS DIFERIDO"},
      {C::cst60, "60", "60", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
      {C::cst70, "70", "70", "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
      {C::cst80, "80", "80", "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"},
      {C::cst81, "81", "81", "81 - ICMS DEVIDO À OUTRA UF"},
      {C::cst90, "90", "90", "90 - ICMS OUTROS"},
      {C::cstICMSOutraUF, "90", "91", "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE"},
      {C::cstICMSSN, "SN", "SN", "90 - SIMPLES NACIONAL"},
      {C::cstPart10, "10", "10part", "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA"},
      {C::cstPart90, "90", "90part", "90 - OUTROS - PARTILHA"},
      {C::cstRep41, "41", "41rep", "41 - NÃO TRIBUTADO - REPASSE"},
      {C::cstRep60, "60", "60rep", "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE"},
      {C::cst02, "02", "02", "02 - Tributação monofásica própria sobre combustíveis"},
      {C::cst15, "15", "15", "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis"},
      {C::cst53, "53", "53", "53 - Tributação monofásica sobre combustíveis com recolhimento diferido"},
      {C::cst61, "61", "61", "61 - Tributação monofásica sobre combustíveis cobrada anteriormente"},
      {C::cst01, "", nullptr, ""},
      {C::cst12, "", nullptr, ""},
      {C::cst13, "", nullptr, ""},
      {C::cst14, "", nullptr, ""},
      {C::cst21, "", nullptr, ""},
      {C::cst72, "", nullptr, ""},
      {C::cst73, "", nullptr, ""},
      {C::cst74, "", nullptr, ""},
      {C::cstPart20, "20", "20part", "20"},
  };
  static_assert(std::size(linhas) == 34);
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.descricao);
    EXPECT_EQ(ICMSCSTToStr(l.valor), l.escrito);
    EXPECT_EQ(ICMSCSTToDescStr(l.valor), l.descricao);
    if (l.lido) {
      bool ok = false;
      EXPECT_EQ(StrToICMSCST(ok, l.lido), l.valor);
      EXPECT_TRUE(ok);
      EXPECT_EQ(StrToICMSCST(ok, vero::rtl::UpperCase(l.lido)), l.valor);
      EXPECT_TRUE(ok);
    }
  }
  bool ok = true;
  EXPECT_EQ(StrToICMSCST(ok, "12"), C::cstVazio);  // no code reads the eight values after cst61
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToICMSCST(ok, "10PART"), C::cstPart10);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToICMSCST(ok, "sn"), C::cstICMSSN);
  EXPECT_TRUE(ok);
}

TEST(vknConversao, TransportAndPaymentPairs) {
  using MD = TvknModal;
  ConfereLista<MD>(ModalToStr, StrToModal,
                   {{MD::mdRodoviario, "01"}, {MD::mdAereo, "02"}, {MD::mdAquaviario, "03"},
                    {MD::mdFerroviario, "04"}, {MD::mdDutoviario, "05"}, {MD::mdMultimodal, "06"}},
                   MD::mdRodoviario, "modal");
  using TR = TvknTipoRodado;
  ConfereLista<TR>(TpRodadoToStr, StrToTpRodado,
                   {{TR::trNaoAplicavel, "00"}, {TR::trTruck, "01"}, {TR::trToco, "02"}, {TR::trCavaloMecanico, "03"},
                    {TR::trVAN, "04"}, {TR::trUtilitario, "05"}, {TR::trOutros, "06"}},
                   TR::trNaoAplicavel, "tpRod");
  using TC = TvknTipoCarroceria;
  ConfereLista<TC>(TpCarroceriaToStr, StrToTpCarroceria,
                   {{TC::tcNaoAplicavel, "00"}, {TC::tcAberta, "01"}, {TC::tcFechada, "02"}, {TC::tcGraneleira, "03"},
                    {TC::tcPortaContainer, "04"}, {TC::tcSider, "05"}},
                   TC::tcNaoAplicavel, "tpCar");
  using TP = TvknTpProp;
  ConfereLista<TP>(TpPropToStr, StrToTpProp,
                   {{TP::tpTACAgregado, "0"}, {TP::tpTACIndependente, "1"}, {TP::tpOutros, "2"}}, TP::tpTACAgregado,
                   "tpProp");
  using UT = TvknUnidTransp;
  ConfereLista<UT>(UnidTranspToStr, StrToUnidTransp,
                   {{UT::utRodoTracao, "1"}, {UT::utRodoReboque, "2"}, {UT::utNavio, "3"}, {UT::utBalsa, "4"},
                    {UT::utAeronave, "5"}, {UT::utVagao, "6"}, {UT::utOutros, "7"}},
                   UT::utRodoTracao, "tpUnidTransp");
  using UC = TvknUnidCarga;
  ConfereLista<UC>(UnidCargaToStr, StrToUnidCarga,
                   {{UC::ucContainer, "1"}, {UC::ucULD, "2"}, {UC::ucPallet, "3"}, {UC::ucOutros, "4"}},
                   UC::ucContainer, "tpUnidCarga");
  using UM = TvknUnidMed;
  ConfereLista<UM>(UnidMedToStr, StrToUnidMed,
                   {{UM::uM3, "00"}, {UM::uKG, "01"}, {UM::uTON, "02"}, {UM::uUNIDADE, "03"}, {UM::uLITROS, "04"},
                    {UM::uMMBTU, "05"}},
                   UM::uM3, "cUnid");
  using NV = TvknTipoNavegacao;
  ConfereLista<NV>(TpNavegacaoToStr, StrToTpNavegacao, {{NV::tnInterior, "0"}, {NV::tnCabotagem, "1"}},
                   NV::tnInterior, "tpNav");
  using MP = TvknCodigoMP;
  ConfereLista<MP>(CodigoMPToStr, StrToCodigoMP,
                   {{MP::mpDinheiro, "01"}, {MP::mpCheque, "02"}, {MP::mpCartaodeCredito, "03"},
                    {MP::mpCartaodeDebito, "04"}, {MP::mpCreditoLoja, "05"}, {MP::mpValeAlimentacao, "10"},
                    {MP::mpValeRefeicao, "11"}, {MP::mpValePresente, "12"}, {MP::mpValeCombustivel, "13"},
                    {MP::mpBoletoBancario, "15"}, {MP::mpDepositoBancario, "16"}, {MP::mpPagamentoInstantaneo, "17"},
                    {MP::mpTransfBancario, "18"}, {MP::mpProgramaFidelidade, "19"}, {MP::mpSemPagamento, "90"},
                    {MP::mpOutros, "99"}},
                   MP::mpDinheiro, "cMP");
  using TG = TvkntpIntegra;
  ConfereLista<TG>(TpIntegraToStr, StrToTpIntegra,
                   {{TG::tiNaoInformado, ""}, {TG::tiPagIntegrado, "1"}, {TG::tiPagNaoIntegrado, "2"}},
                   TG::tiNaoInformado, "tpIntegra");
}

TEST(vknConversao, PrintedNames) {
  using MD = TvknModal;
  const std::pair<MD, const char*> modais[] = {{MD::mdRodoviario, "RODOVIÁRIO"}, {MD::mdAereo, "AÉREO"},
                                              {MD::mdAquaviario, "AQUAVIÁRIO"}, {MD::mdFerroviario, "FERROVIÁRIO"},
                                              {MD::mdDutoviario, "DUTOVIÁRIO"}, {MD::mdMultimodal, "MULTIMODAL"}};
  for (const auto& [valor, nome] : modais) EXPECT_EQ(ModalToDescStr(valor), nome);
  using UM = TvknUnidMed;
  const std::pair<UM, const char*> unidades[] = {{UM::uM3, "M3"},           {UM::uKG, "KG"},     {UM::uTON, "TON"},
                                                {UM::uUNIDADE, "UND"},     {UM::uLITROS, "LT"}, {UM::uMMBTU, "MMBTU"},
                                                {static_cast<UM>(6), "NÃO DEFINIDO"}};
  for (const auto& [valor, nome] : unidades) EXPECT_EQ(UnidMedToDescStr(valor), nome);
  using MP = TvknCodigoMP;
  const std::pair<MP, const char*> meios[] = {
      {MP::mpDinheiro, "Dinheiro"},
      {MP::mpCheque, "Cheque"},
      {MP::mpCartaodeCredito, "Cartão de Crédito"},
      {MP::mpCartaodeDebito, "Cartão de Débito"},
      {MP::mpCreditoLoja, "Crédito Loja"},
      {MP::mpValeAlimentacao, "Vale Alimentação"},
      {MP::mpValeRefeicao, "Vale Refeição"},
      {MP::mpValePresente, "Vale Presente"},
      {MP::mpValeCombustivel, "Vale Combustível"},
      {MP::mpBoletoBancario, "Boleto Bancário"},
      {MP::mpDepositoBancario, "Depósito Bancário"},
      {MP::mpPagamentoInstantaneo, "Pagamento Instantâneo (PIX)"},
      {MP::mpTransfBancario, "Transferência Bancária"},
      {MP::mpProgramaFidelidade, "Programa de Fidelidade"},
      {MP::mpSemPagamento, "Sem Pagamento"},
      {MP::mpOutros, "Outros"}};
  for (const auto& [valor, nome] : meios) EXPECT_EQ(CodigoMPToDescStr(valor), nome);
}

TEST(vknConversao, TransportEdgeCases) {
  bool ok = true;
  EXPECT_EQ(StrToModal(ok, "1"), TvknModal::mdRodoviario);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToModal(ok, "06"), TvknModal::mdMultimodal);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToCodigoMP(ok, "14"), TvknCodigoMP::mpDinheiro);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpIntegra(ok, ""), TvkntpIntegra::tiNaoInformado);
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace vero::documents::vknConversao
