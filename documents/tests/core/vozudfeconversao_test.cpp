#include "documents/core/VozuDFeConversao.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ConfereConversores.h"

namespace vero::documents::VozuDFeConversao {
namespace {

using teste::ConfereTipado;
using teste::MensagemDe;

TEST(VozuDFeConversao, TypedPairsBothWays) {
  using TI = TVozuTipoImpressao;
  ConfereTipado<TI>(TipoImpressaoToStr, StrToTipoImpressao,
                    {{TI::tiSemGeracao, "0"}, {TI::tiRetrato, "1"}, {TI::tiPaisagem, "2"}, {TI::tiSimplificado, "3"},
                     {TI::tiNFCe, "4"}, {TI::tiMsgEletronica, "5"}},
                    "TVozuTipoImpressao");
  using TA = TVozuTipoAmbiente;
  ConfereTipado<TA>(TipoAmbienteToStr, StrToTipoAmbiente, {{TA::taProducao, "1"}, {TA::taHomologacao, "2"}},
                    "TVozuTipoAmbiente");
  using TE = TVozuTipoEmissao;
  ConfereTipado<TE>(nullptr, StrToTipoEmissao,
                    {{TE::teNormal, "1"}, {TE::teContingencia, "2"}, {TE::teSCAN, "3"}, {TE::teDPEC, "4"},
                     {TE::teFSDA, "5"}, {TE::teSVCAN, "6"}, {TE::teSVCRS, "7"}, {TE::teSVCSP, "8"},
                     {TE::teOffLine, "9"}},
                    "TVozuTipoEmissao");
  using PE = TVozuProcessoEmissao;
  ConfereTipado<PE>(ProcessoEmissaoToStr, StrToProcessoEmissao,
                    {{PE::peAplicativoContribuinte, "0"}, {PE::peAvulsaFisco, "1"}, {PE::peAvulsaContribuinte, "2"},
                     {PE::peContribuinteAplicativoFisco, "3"}, {PE::peProvedorAssinaturaAutorizacao, "4"}},
                    "TVozuProcessoEmissao");
  using MD = TModal;
  ConfereTipado<MD>(ModalToStr, StrToModal,
                    {{MD::mdRodoviario, "01"}, {MD::mdAereo, "02"}, {MD::mdAquaviario, "03"},
                     {MD::mdFerroviario, "04"}, {MD::mdDutoviario, "05"}, {MD::mdMultimodal, "06"}},
                    "TModal");
  ConfereTipado<TIndicador>(IndicadorToStr, StrToIndicador,
                            {{TIndicador::tiSim, "1"}, {TIndicador::tiNao, "0"}}, "TIndicador");
  ConfereTipado<TIndicadorEx>(IndicadorExToStr, StrToIndicadorEx,
                              {{TIndicadorEx::tieNenhum, ""}, {TIndicadorEx::tieSim, "1"}, {TIndicadorEx::tieNao, "0"}},
                              "TIndicadorEx");
  using TR = TTipoRodado;
  ConfereTipado<TR>(TipoRodadoToStr, StrToTipoRodado,
                    {{TR::trNaoAplicavel, "00"}, {TR::trTruck, "01"}, {TR::trToco, "02"},
                     {TR::trCavaloMecanico, "03"}, {TR::trVAN, "04"}, {TR::trUtilitario, "05"}, {TR::trOutros, "06"}},
                    "TTipoRodado");
  using TC = TTipoCarroceria;
  ConfereTipado<TC>(TipoCarroceriaToStr, StrToTipoCarroceria,
                    {{TC::tcNaoAplicavel, "00"}, {TC::tcAberta, "01"}, {TC::tcFechada, "02"},
                     {TC::tcGraneleira, "03"}, {TC::tcPortaContainer, "04"}, {TC::tcSider, "05"}},
                    "TTipoCarroceria");
  using UT = TUnidTransp;
  ConfereTipado<UT>(UnidTranspToStr, StrToUnidTransp,
                    {{UT::utRodoTracao, "1"}, {UT::utRodoReboque, "2"}, {UT::utNavio, "3"}, {UT::utBalsa, "4"},
                     {UT::utAeronave, "5"}, {UT::utVagao, "6"}, {UT::utOutros, "7"}},
                    "TUnidTransp");
  using UC = TUnidCarga;
  ConfereTipado<UC>(UnidCargaToStr, StrToUnidCarga,
                    {{UC::ucContainer, "1"}, {UC::ucULD, "2"}, {UC::ucPallet, "3"}, {UC::ucOutros, "4"}},
                    "TUnidCarga");
  using TP = TtpProp;
  ConfereTipado<TP>(tpPropToStr, StrTotpProp,
                    {{TP::tpTACAgregado, "0"}, {TP::tpTACIndependente, "1"}, {TP::tpOutros, "2"}}, "TtpProp");
  using UM = TUnidMed;
  ConfereTipado<UM>(UnidMedToStr, StrToUnidMed,
                    {{UM::uM3, "00"}, {UM::uKG, "01"}, {UM::uTON, "02"}, {UM::uUNIDADE, "03"}, {UM::uLITROS, "04"},
                     {UM::uMMBTU, "05"}},
                    "TUnidMed");
  ConfereTipado<TTipoNavegacao>(TipoNavegacaoToStr, StrToTipoNavegacao,
                                {{TTipoNavegacao::tnInterior, "0"}, {TTipoNavegacao::tnCabotagem, "1"}},
                                "TTipoNavegacao");
  using IE = TindIEDest;
  ConfereTipado<IE>(indIEDestToStr, StrToindIEDest,
                    {{IE::inContribuinte, "1"}, {IE::inIsento, "2"}, {IE::inNaoContribuinte, "9"}}, "TindIEDest");
  using EG = TtpEnteGov;
  ConfereTipado<EG>(tpEnteGovToStr, StrTotpEnteGov,
                    {{EG::tcgNenhum, ""}, {EG::tcgUniao, "1"}, {EG::tcgEstados, "2"}, {EG::tcgDistritoFederal, "3"},
                     {EG::tcgMunicipios, "4"}, {EG::tcgConsorcioPublico, "5"}, {EG::tcgComiteGestorIBS, "6"}},
                    "TtpEnteGov");
  using OG = TtpOperGov;
  ConfereTipado<OG>(tpOperGovToStr, StrTotpOperGov,
                    {{OG::togNenhum, ""}, {OG::togFornecimento, "1"}, {OG::togRecebimentoPag, "2"},
                     {OG::togFornecimentoPagRealizado, "3"}, {OG::togRecebimentoPagFornecPosterior, "4"}},
                    "TtpOperGov");
  using CB = TCSTIBSCBS;
  ConfereTipado<CB>(CSTIBSCBSToStr, StrToCSTIBSCBS,
                    {{CB::cstNenhum, ""},    {CB::cst000, "000"}, {CB::cst010, "010"}, {CB::cst011, "011"},
                     {CB::cst200, "200"},    {CB::cst220, "220"}, {CB::cst221, "221"}, {CB::cst222, "222"},
                     {CB::cst400, "400"},    {CB::cst410, "410"}, {CB::cst510, "510"}, {CB::cst515, "515"},
                     {CB::cst550, "550"},    {CB::cst620, "620"}, {CB::cst800, "800"}, {CB::cst810, "810"},
                     {CB::cst811, "811"},    {CB::cst820, "820"}, {CB::cst830, "830"}},
                    "TCSTIBSCBS");
  using CP = TcCredPres;
  ConfereTipado<CP>(cCredPresToStr, StrTocCredPres,
                    {{CP::cpNenhum, ""}, {CP::cp01, "01"}, {CP::cp02, "02"}, {CP::cp03, "03"}, {CP::cp04, "04"},
                     {CP::cp05, "05"}, {CP::cp06, "06"}, {CP::cp07, "07"}, {CP::cp08, "08"}, {CP::cp09, "09"},
                     {CP::cp10, "10"}, {CP::cp11, "11"}, {CP::cp12, "12"}, {CP::cp13, "13"}},
                    "TcCredPres");
  ConfereTipado<TIndAceitacao>(IndAceitacaoToStr, StrToIndAceitacao,
                               {{TIndAceitacao::iaNaoAceite, "0"}, {TIndAceitacao::iaAceite, "1"}}, "TIndAceitacao");
}

TEST(VozuDFeConversao, TryStrReportsWithoutRaising) {
  TVozuTipoAmbiente amb = TVozuTipoAmbiente::taHomologacao;
  EXPECT_TRUE(TryStrToTipoAmbiente(amb, "1"));
  EXPECT_EQ(amb, TVozuTipoAmbiente::taProducao);
  EXPECT_FALSE(TryStrToTipoAmbiente(amb, "3"));
  EXPECT_EQ(MensagemDe([] { StrToTipoAmbiente("3"); }), "Valor string inválido para TVozuTipoAmbiente: 3");
  TVozuTipoEmissao emis = TVozuTipoEmissao::teNormal;
  EXPECT_TRUE(TryStrToTipoEmissao(emis, "9"));
  EXPECT_EQ(emis, TVozuTipoEmissao::teOffLine);
  EXPECT_EQ(MensagemDe([] { StrToModal("1"); }), "Valor string inválido para TModal: 1");
  TIndicadorEx ex = TIndicadorEx::tieSim;
  EXPECT_TRUE(TryStrToIndicadorEx(ex, ""));
  EXPECT_EQ(ex, TIndicadorEx::tieNenhum);
}

// Written codes, read codes, and what reading a written code gives back.
TEST(VozuDFeConversao, CstIcmsWritesBaseCodesAndReadsSuffixedOnes) {
  using C = TCSTIcms;
  struct Linha {
    C valor;
    const char* escrito;
    const char* lido;
  } linhas[] = {
      {C::cstVazio, "", ""},         {C::cst00, "00", "00"},       {C::cst10, "10", "10"},
      {C::cst20, "20", "20"},        {C::cst30, "30", "30"},       {C::cst40, "40", "40"},
      {C::cst41, "41", "41"},        {C::cst45, "45", "45"},       {C::cst50, "50", "50"},
      {C::cst51, "51", "51"},        {C::cst60, "60", "60"},       {C::cst70, "70", "70"},
      {C::cst80, "80", "80"},        {C::cst81, "81", "81"},       {C::cst90, "90", "90"},
      {C::cstICMSOutraUF, "90", "91"}, {C::cstICMSSN, "SN", "SN"}, {C::cstPart10, "10", "10part"},
      {C::cstPart90, "90", "90part"}, {C::cstRep41, "41", "41rep"}, {C::cstRep60, "60", "60rep"},
      {C::cst02, "02", "02"},        {C::cst15, "15", "15"},       {C::cst53, "53", "53"},
      {C::cst61, "61", "61"},        {C::cst01, "01", "01"},       {C::cst12, "12", "12"},
      {C::cst13, "13", "13"},        {C::cst14, "14", "14"},       {C::cst21, "21", "21"},
      {C::cst72, "72", "72"},        {C::cst73, "73", "73"},       {C::cst74, "74", "74"},
      {C::cstPart20, "20", "20part"},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.lido);
    EXPECT_EQ(CSTICMSToStr(l.valor), l.escrito);
    EXPECT_EQ(StrToCSTICMS(l.lido), l.valor);
  }
  EXPECT_EQ(StrToCSTICMS("90"), C::cst90);  // a written partition code reads back as its base
  EXPECT_EQ(MensagemDe([] { StrToCSTICMS("10PART"); }), "Valor string inválido para TCSTIcms: 10PART");
  EXPECT_EQ(MensagemDe([] { StrToCSTICMS("sn"); }), "Valor string inválido para TCSTIcms: sn");
}

TEST(VozuDFeConversao, WriteOnlyCodes) {
  EXPECT_EQ(SituacaoDFeToStr(TSituacaoDFe::snEncerrado), "4");
  EXPECT_EQ(TipoNFeToStr(TTipoNFe::tnSaida), "1");
  EXPECT_EQ(OrigemMercadoriaToStr(TOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70), "8");
  EXPECT_EQ(OrigemMercadoriaToStr(TOrigemMercadoria::oeVazio), "");
  EXPECT_EQ(CSOSNIcmsToStr(TCSOSNIcms::csosnVazio), "");
  EXPECT_EQ(CSOSNIcmsToStr(TCSOSNIcms::csosn203), "203");
  EXPECT_EQ(tpIntegraToStr(TtpIntegra::tiNaoInformado), "");
  EXPECT_EQ(tpIntegraToStr(TtpIntegra::tiPagNaoIntegrado), "2");
  EXPECT_EQ(RegTribISSQNToStr(TRegTribISSQN::RTISSNenhum), "0");
  EXPECT_EQ(RegTribISSQNToStr(TRegTribISSQN::RTISSMEEPP), "6");
  EXPECT_EQ(indIncentivoToStr(TindIncentivo::iiNao), "2");
  const char* pis[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55",
                       "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98",
                       "99"};
  for (int i = 0; i < 33; ++i) {
    EXPECT_EQ(CSTPISToStr(static_cast<TCSTPis>(i)), pis[i]);
    EXPECT_EQ(CSTCOFINSToStr(static_cast<TCSTCofins>(i)), pis[i]);
  }
}

TEST(VozuDFeConversao, CsosnGroups) {
  using C = TCSOSNIcms;
  const std::pair<C, const char*> linhas[] = {
      {C::csosnVazio, ""},    {C::csosn101, "101"}, {C::csosn102, "102"}, {C::csosn103, "102"},
      {C::csosn201, "201"},   {C::csosn202, "202"}, {C::csosn203, "202"}, {C::csosn300, "102"},
      {C::csosn400, "102"},   {C::csosn500, "500"}, {C::csosn900, "900"}};
  for (const auto& [valor, grupo] : linhas) EXPECT_EQ(CSOSNIcmsToGrupo(valor), grupo) << CSOSNIcmsToStr(valor);
}

TEST(VozuDFeConversao, EventCodesAndNames) {
  using E = TVozuTipoEvento;
  EXPECT_EQ(TipoEventoToStr(E::teNaoMapeado), "-99999");
  EXPECT_EQ(TipoEventoToStr(E::teCCe), "110110");
  EXPECT_EQ(TipoEventoToStr(E::teCTeAutorizado), "000000");
  EXPECT_EQ(TipoEventoToStr(E::teCancVinculoPgto), "110301");
  EXPECT_EQ(TipoEventoToDescricao(E::teNaoMapeado), "NaoMapeado");
  EXPECT_EQ(TipoEventoToDescricao(E::teCancSubst), "CancelamentoPorSubstituicao");
  EXPECT_EQ(TipoEventoToDescricao(E::teautorizadoRedespIntermed), "AutorizadoRedespIntermed");
  EXPECT_EQ(TipoEventoToDescricao(E::teautorizadoServMultimodal), "AutorizadoServMultimodal");
  EXPECT_EQ(TipoEventoToDescricao(E::teVinculoPgto), "VinculoPagamento");
  EXPECT_EQ(TipoEventoToDescricao(E::teInclusaoDFe), "InclusaoDFe");
  // Every code has six characters; the seven shared codes stand twice.
  int repetidos = 0;
  for (int i = 0; i <= static_cast<int>(E::teCancVinculoPgto); ++i) {
    const std::string codigo = TipoEventoToStr(static_cast<E>(i));
    EXPECT_EQ(codigo.size(), 6u) << i;
    for (int j = 0; j < i; ++j)
      if (TipoEventoToStr(static_cast<E>(j)) == codigo) ++repetidos;
  }
  EXPECT_EQ(repetidos, 7);
}

TEST(VozuDFeConversao, SchemaNamesWithoutPrefix) {
  EXPECT_EQ(SchemaDFeToStr(TSchemaDFe::schprocEventoNFe), "procEventoNFe");
  EXPECT_EQ(SchemaDFeToStr(TSchemaDFe::schresNFe), "resNFe");
  EXPECT_EQ(SchemaDFeToStr(TSchemaDFe::schprocCTeSimp), "procCTeSimp");
}

TEST(VozuDFeConversao, StateAbbreviationsInNfseOrder) {
  EXPECT_EQ(kUFs[0], "AC");
  EXPECT_EQ(kUFs[6], "DF");
  EXPECT_EQ(kUFs[21], "RO");
  EXPECT_EQ(kUFs[26], "TO");
}

TEST(VozuDFeConversao, GenericPairOverCallerTables) {
  const std::string_view codigos[] = {"A", "B", "C", "B"};
  const int valores[] = {7, 3, 7, 9};
  bool found = true;
  EXPECT_EQ(StrToEnumerado(found, "B", codigos, valores), 3);
  EXPECT_TRUE(found);
  EXPECT_EQ(StrToEnumerado(found, "b", codigos, valores), 7);  // exact comparison
  EXPECT_FALSE(found);
  EXPECT_EQ(StrToEnumerado(found, "X", codigos, valores), 7);
  EXPECT_FALSE(found);
  EXPECT_EQ(EnumeradoToStr(7, codigos, valores), "C");  // the last entry of the value
  EXPECT_EQ(EnumeradoToStr(4, codigos, valores), "");
}

}  // namespace
}  // namespace vero::documents::VozuDFeConversao
