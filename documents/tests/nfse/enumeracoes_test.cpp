#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/tests/nfse/ConfereNFSe.h"

namespace vero::documents::VozuNFSeXConversao {
namespace {

using teste::ConfereLista;
using teste::ConfereTabela;
using teste::MensagemDe;

// ======== the generic look-ups ========

// The sending-mode lists as the converters of that type pass them.
const std::vector<std::string_view> kTextosModo = {"Automatico", "Enviar Lote Assíncrono", "Enviar Lote Síncrono",
                                                   "Gerar NFSe", "Teste de Envio de Lote"};
const std::vector<int> kValoresModo = {0, 1, 2, 3, 4};

TEST(NFSeLookups, TextToValue) {
  struct Caso {
    const char* texto;
    int valor;
    bool ok;
  } casos[] = {
      {"Automatico", 0, true},
      {"AUTOMATICO", 0, true},
      {"automatico", 0, true},
      {" Automatico", 0, false},              // nothing trimmed
      {"Automatico ", 0, false},
      {"Automático", 0, false},               // accents count
      {"Gerar NFSe", 3, true},
      {"gerar nfse", 3, true},
      {"ENVIAR LOTE SÍNCRONO", 2, true},      // accented letters fold
      {"enviar lote síncrono", 2, true},
      {"Enviar Lote Sincrono", 0, false},
      {"Teste", 0, false},
      {"", 0, false},                         // no empty code in the list
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    bool ok = !c.ok;
    EXPECT_EQ(StrToEnumeradoNFSe(ok, c.texto, kTextosModo, kValoresModo), c.valor);
    EXPECT_EQ(ok, c.ok);
  }
}

TEST(NFSeLookups, LastMatchWinsBothWays) {
  const std::vector<std::string_view> textos = {"A", "B", "a", ""};
  const std::vector<int> valores = {7, 8, 9, 8};
  bool ok = false;
  EXPECT_EQ(StrToEnumeradoNFSe(ok, "A", textos, valores), 9);  // "a" at position 3 wins
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToEnumeradoNFSe(ok, "", textos, valores), 8);   // the empty code is found
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToEnumeradoNFSe(ok, "C", textos, valores), 7);  // the first value
  EXPECT_FALSE(ok);
  EXPECT_EQ(EnumeradoToStrNFSe(8, textos, valores), "");       // value 8 last at position 4
  EXPECT_EQ(EnumeradoToStrNFSe(7, textos, valores), "A");
  EXPECT_EQ(EnumeradoToStrNFSe(5, textos, valores), "");
}

TEST(NFSeLookups, ValueToText) {
  EXPECT_EQ(EnumeradoToStrNFSe(3, kTextosModo, kValoresModo), "Gerar NFSe");
  EXPECT_EQ(EnumeradoToStrNFSe(1, kTextosModo, kValoresModo), "Enviar Lote Assíncrono");
  EXPECT_EQ(EnumeradoToStrNFSe(5, kTextosModo, kValoresModo), "");
  EXPECT_EQ(EnumeradoToStrNFSe(-1, kTextosModo, kValoresModo), "");
}

TEST(NFSeLookups, FoundMinusOneCountsAsNotFound) {
  const std::vector<std::string_view> textos = {"x", "y"};
  const std::vector<int> valores = {4, -1};
  bool ok = true;
  EXPECT_EQ(StrToEnumeradoNFSe(ok, "y", textos, valores), 4);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToEnumeradoNFSe(ok, "x", textos, valores), 4);
  EXPECT_TRUE(ok);
}

TEST(NFSeLookups, FirstValueByItsOwnTextIsOk) {
  bool ok = false;
  EXPECT_EQ(StrToEnumeradoNFSe(ok, "Automatico", kTextosModo, kValoresModo), 0);
  EXPECT_TRUE(ok);
}

// ======== providers and sending mode ========

TEST(NFSeProvedor, NamesReadBack) {
  struct Caso {
    const char* nome;
    TnfseProvedor valor;
  } casos[] = {
      {"Betha", TnfseProvedor::proBetha},
      {"betha", TnfseProvedor::proBetha},
      {"BETHA", TnfseProvedor::proBetha},
      {"Primax", TnfseProvedor::proPriMax},
      {"Nenhum", TnfseProvedor::proNenhum},
      {"", TnfseProvedor::proNenhum},
      {"Betha ", TnfseProvedor::proNenhum},
      {" Betha", TnfseProvedor::proNenhum},
      {"PadraoNacional", TnfseProvedor::proPadraoNacional},
      {"XTRTecnologia", TnfseProvedor::proXTRTecnologia},
      {"fintelISS", TnfseProvedor::profintelISS},
      {"geNFe", TnfseProvedor::progeNFe},
      {"Pronim", TnfseProvedor::proPronim},
      {"PRONIN", TnfseProvedor::proNenhum},
      {"ISSSJP", TnfseProvedor::proISSSJP},
      {"Smart4", TnfseProvedor::proSmart4},
      {"Sistemas4R", TnfseProvedor::proSistemas4R},
      {"Link3", TnfseProvedor::proLink3},
      {"Ginfes", TnfseProvedor::proGinfes},
      {"proBetha", TnfseProvedor::proNenhum},  // "pro" goes in front
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(StrToProvedor(c.nome), c.valor);
  }
}

TEST(NFSeProvedor, OnlyAsciiLettersFold) {
  // Non-ASCII bytes are compared exactly: an accented capital does not fold.
  EXPECT_EQ(StrToProvedor("ISSCAMAÇARI"), TnfseProvedor::proNenhum);
  EXPECT_EQ(StrToProvedor("isscamacari"), TnfseProvedor::proISSCamacari);
}

TEST(NFSeProvedor, TableHolds143NamesInOrder) {
  EXPECT_EQ(NomeProvedor(TnfseProvedor::proNenhum), "proNenhum");
  EXPECT_EQ(NomeProvedor(TnfseProvedor::proPadraoNacional), "proPadraoNacional");
  EXPECT_EQ(NomeProvedor(TnfseProvedor::proAbaco), "proAbaco");
  EXPECT_EQ(NomeProvedor(TnfseProvedor::proPriMax), "proPriMax");
  EXPECT_EQ(NomeProvedor(TnfseProvedor::proXTRTecnologia), "proXTRTecnologia");
  EXPECT_EQ(static_cast<int>(TnfseProvedor::proXTRTecnologia), 142);
  EXPECT_EQ(static_cast<int>(TnfseProvedor::proBetha), 13);
  EXPECT_EQ(NomeProvedor(static_cast<TnfseProvedor>(143)), "");
  // Every name reads back as its own value.
  for (int i = 0; i < kQuantosProvedores; ++i) {
    const auto v = static_cast<TnfseProvedor>(i);
    const std::string_view nome = NomeProvedor(v);
    ASSERT_EQ(nome.substr(0, 3), "pro");
    EXPECT_EQ(StrToProvedor(nome.substr(3)), v) << nome;
  }
}

TEST(NFSeModoEnvio, Texts) {
  EXPECT_EQ(ModoEnvioToStr(TmodoEnvio::meAutomatico), "Automatico");
  EXPECT_EQ(ModoEnvioToStr(TmodoEnvio::meLoteAssincrono), "Enviar Lote Assíncrono");
  EXPECT_EQ(ModoEnvioToStr(TmodoEnvio::meLoteSincrono), "Enviar Lote Síncrono");
  EXPECT_EQ(ModoEnvioToStr(TmodoEnvio::meUnitario), "Gerar NFSe");
  EXPECT_EQ(ModoEnvioToStr(TmodoEnvio::meTeste), "Teste de Envio de Lote");
}

// ======== first group ========

TEST(NFSeEnumeracoes, FirstGroupListShape) {
  ConfereLista(StatusNFSeToStr, StrToStatusNFSe,
               {{TStatusNFSe::snNormal, "1"}, {TStatusNFSe::snCancelado, "2"}, {TStatusNFSe::snSubstituido, "3"}},
               TStatusNFSe::snNormal, "TStatusNFSe");
  ConfereLista(TipoEmissaoToStr, StrToTipoEmissao,
               {{TTipoEmissao::teNormalNFSe, "N"}, {TTipoEmissao::teContigenciaNFSe, "C"}},
               TTipoEmissao::teNormalNFSe, "TTipoEmissao");
  ConfereLista(EmpreitadaGlobalToStr, StrToEmpreitadaGlobal,
               {{TEmpreitadaGlobal::EgConstrucaoCivil, "1"}, {TEmpreitadaGlobal::EgOutros, "2"}},
               TEmpreitadaGlobal::EgConstrucaoCivil, "TEmpreitadaGlobal");
  ConfereLista(VersaoNFSeToStr, StrToVersaoNFSe,
               {{TVersaoNFSe::ve100, "1.00"}, {TVersaoNFSe::ve101, "1.01"}, {TVersaoNFSe::ve102, "1.02"},
                {TVersaoNFSe::ve103, "1.03"}, {TVersaoNFSe::ve200, "2.00"}, {TVersaoNFSe::ve201, "2.01"},
                {TVersaoNFSe::ve202, "2.02"}, {TVersaoNFSe::ve203, "2.03"}, {TVersaoNFSe::ve204, "2.04"},
                {TVersaoNFSe::ve302, "3.02"}},
               TVersaoNFSe::ve100, "TVersaoNFSe");
  ConfereLista(TipoFreteToStr, StrToTipoFrete, {{TnfseFrete::tfPrestador, "0"}, {TnfseFrete::tfTomador, "1"}},
               TnfseFrete::tfPrestador, "TnfseFrete");
  ConfereLista(CanhotoToStr, StrToCanhoto,
               {{TnfseCanhoto::tcNenhum, "0"}, {TnfseCanhoto::tcCabecalho, "1"}, {TnfseCanhoto::tcRodape, "2"}},
               TnfseCanhoto::tcNenhum, "TnfseCanhoto");
  ConfereLista(RegRecToStr, StrToRegRec,
               {{TRegRec::regNenhum, ""}, {TRegRec::regMovimento, "00"}, {TRegRec::regCancelado, "02"},
                {TRegRec::regIsento, "03"}, {TRegRec::regImune, "04"}, {TRegRec::regNaoIncidencia, "07"},
                {TRegRec::regEstimativa, "08"}, {TRegRec::regSocLiberal, "09"},
                {TRegRec::regSimplesNacional, "11"}, {TRegRec::regMEI, "12"}},
               TRegRec::regNenhum, "TRegRec");
  ConfereLista(FrmRecToStr, StrToFrmRec,
               {{TFrmRec::frmNenhum, ""}, {TFrmRec::frmNormal, "00"}, {TFrmRec::frmRetidoNaFonte, "01"},
                {TFrmRec::frmSimplesNacional, "03"}, {TFrmRec::frmFixoAnual, "04"},
                {TFrmRec::frmSemRecolhimento, "05"}, {TFrmRec::frmDevidoOutroMunicipio, "06"},
                {TFrmRec::frmFixoMensal, "07"}},
               TFrmRec::frmNenhum, "TFrmRec");
  ConfereLista(OperacaoNFSeToStr, StrToOperacaoNFSe,
               {{TOperacao::toSemDeducao, "A"}, {TOperacao::toComDeducaoMateriais, "B"},
                {TOperacao::toImuneIsenta, "C"}, {TOperacao::toDevolucaoSimplesRemessa, "D"},
                {TOperacao::toIntermediacao, "J"}},
               TOperacao::toSemDeducao, "TOperacao");
  ConfereLista(UnidadeToStr, StrToUnidade,
               {{TUnidade::tuHora, "1"}, {TUnidade::tuQtde, "2"}, {TUnidade::tuMetroQuadrado, "3"},
                {TUnidade::tuMetro, "4"}, {TUnidade::tuUnidadeMigrada5, "5"}, {TUnidade::tuMetroCubico, "6"},
                {TUnidade::tuQuilo, "7"}},
               TUnidade::tuHora, "TUnidade");
  ConfereLista(tpConsultaToStr, StrTotpConsulta,
               {{TtpConsulta::tcPorNumero, "1"}, {TtpConsulta::tcPorFaixa, "2"}, {TtpConsulta::tcPorPeriodo, "3"},
                {TtpConsulta::tcServicoPrestado, "4"}, {TtpConsulta::tcServicoTomado, "5"},
                {TtpConsulta::tcPorCodigoVerificacao, "6"}, {TtpConsulta::tcPorChave, "7"}},
               TtpConsulta::tcPorNumero, "TtpConsulta");
  ConfereLista<TtpPeriodo>(nullptr, StrTotpPeriodo,
                           {{TtpPeriodo::tpEmissao, "1"}, {TtpPeriodo::tpCompetencia, "2"}}, TtpPeriodo::tpEmissao,
                           "TtpPeriodo");
  ConfereLista<TtpRetorno>(nullptr, StrTotpRetorno, {{TtpRetorno::trXml, "XML"}, {TtpRetorno::trPDF, "PDF"}},
                           TtpRetorno::trXml, "TtpRetorno");
  ConfereLista(TipoLancamentoToStr, StrToTipoLancamento,
               {{TTipoLancamento::tlDevidoNoMunicPrestador, "N"}, {TTipoLancamento::tlDevidoNoMunicTomador, "T"},
                {TTipoLancamento::tlSimplesNacional, "P"}, {TTipoLancamento::tlIsentoImune, "R"},
                {TTipoLancamento::tlCancelado, "C"}},
               TTipoLancamento::tlDevidoNoMunicPrestador, "TTipoLancamento");
  ConfereLista(tpEmitToStr, StrTotpEmit,
               {{TtpEmit::tePrestador, "1"}, {TtpEmit::teTomador, "2"}, {TtpEmit::teIntermediario, "3"}},
               TtpEmit::tePrestador, "TtpEmit");
  ConfereLista(OptanteSNToStr, StrToOptanteSN,
               {{TOptanteSN::osnNaoOptante, "1"}, {TOptanteSN::osnOptanteMEI, "2"},
                {TOptanteSN::osnOptanteMEEPP, "3"}},
               TOptanteSN::osnNaoOptante, "TOptanteSN");
  ConfereLista(RegimeApuracaoSNToStr, StrToRegimeApuracaoSN,
               {{TRegimeApuracaoSN::raFederaisMunicipalpeloSN, "1"}, {TRegimeApuracaoSN::raFederaisSN, "2"},
                {TRegimeApuracaoSN::raFederaisMunicipalforaSN, "3"}},
               TRegimeApuracaoSN::raFederaisMunicipalpeloSN, "TRegimeApuracaoSN");
  ConfereLista(cMotivoToStr, StrTocMotivo,
               {{TcMotivo::cmDesenquadramento, "01"}, {TcMotivo::cmEnquadramento, "02"},
                {TcMotivo::cmInclusao, "03"}, {TcMotivo::cmExclusao, "04"}, {TcMotivo::cmRejeicao, "05"},
                {TcMotivo::cmOutros, "99"}},
               TcMotivo::cmDesenquadramento, "TcMotivo");
  ConfereLista(mdPrestacaoToStr, StrTomdPrestacao,
               {{TmdPrestacao::mpDesconhecido, "0"}, {TmdPrestacao::mpTransfronteirico, "1"},
                {TmdPrestacao::mpConsumoBrasil, "2"}, {TmdPrestacao::mpMovimentoTempPessoasFisicas, "3"},
                {TmdPrestacao::mpConsumoExterior, "4"}, {TmdPrestacao::mpNenhum, ""}},
               TmdPrestacao::mpDesconhecido, "TmdPrestacao");
  ConfereLista(vincPrestToStr, StrTovincPrest,
               {{TvincPrest::vpSemVinculo, "0"}, {TvincPrest::vpControlada, "1"},
                {TvincPrest::vpControladora, "2"}, {TvincPrest::vpColigada, "3"}, {TvincPrest::vpMatriz, "4"},
                {TvincPrest::vpFilial, "5"}, {TvincPrest::vpOutro, "6"}, {TvincPrest::vpDesconhecido, "9"}},
               TvincPrest::vpSemVinculo, "TvincPrest");
  ConfereLista(mecAFComexPToStr, StrTomecAFComexP,
               {{TmecAFComexP::mapsDesconhecido, "00"}, {TmecAFComexP::mapsNenhum, "01"},
                {TmecAFComexP::mapsACC, "02"}, {TmecAFComexP::mapsACE, "03"}, {TmecAFComexP::mapsBNDESPos, "04"},
                {TmecAFComexP::mapsBNDESPre, "05"}, {TmecAFComexP::mapsFGE, "06"},
                {TmecAFComexP::mapsPROEXEqual, "07"}, {TmecAFComexP::mapsPROEXFinanc, "08"}},
               TmecAFComexP::mapsDesconhecido, "TmecAFComexP");
  ConfereLista(MovTempBensToStr, StrToMovTempBens,
               {{TMovTempBens::mtDesconhecido, "0"}, {TMovTempBens::mtNao, "1"},
                {TMovTempBens::mtVincDeclImport, "2"}, {TMovTempBens::mtVincDeclExport, "3"}},
               TMovTempBens::mtDesconhecido, "TMovTempBens");
  ConfereLista(categToStr, StrTocateg,
               {{Tcateg::cLocacao, "1"}, {Tcateg::cSubLocacao, "2"}, {Tcateg::cArrendamento, "3"},
                {Tcateg::cDireitoPassagem, "4"}, {Tcateg::cPermissao, "5"}},
               Tcateg::cLocacao, "Tcateg");
  ConfereLista(objetoToStr, StrToobjeto,
               {{Tobjeto::oFerrovia, "1"}, {Tobjeto::oRodovia, "2"}, {Tobjeto::oPostes, "3"},
                {Tobjeto::oCabos, "4"}, {Tobjeto::oDutos, "5"}, {Tobjeto::oCondutos, "6"}},
               Tobjeto::oFerrovia, "Tobjeto");
  ConfereLista(categVeicToStr, StrTocategVeic,
               {{TcategVeic::cvDesconhecido, "00"}, {TcategVeic::cvAutomovel, "01"},
                {TcategVeic::cvCaminhao, "02"}, {TcategVeic::cvAutomovelComSemiReboque, "03"},
                {TcategVeic::cvCaminhaoComSemiReboque, "04"}, {TcategVeic::cvAutomovelComReboque, "05"},
                {TcategVeic::cvCaminhaoComReboque, "06"}, {TcategVeic::cvCaminhaoTratorComSemiReboque, "07"},
                {TcategVeic::cvMotocicleta, "08"}, {TcategVeic::cvVeiculoEspecial, "09"},
                {TcategVeic::cvVeiculoIsento, "10"}},
               TcategVeic::cvDesconhecido, "TcategVeic");
  ConfereLista(rodagemToStr, StrTorodagem, {{Trodagem::trSimples, "1"}, {Trodagem::trDupla, "2"}},
               Trodagem::trSimples, "Trodagem");
  ConfereLista(tribISSQNToStr, StrTotribISSQN,
               {{TtribISSQN::tiOperacaoTributavel, "1"}, {TtribISSQN::tiImunidade, "2"},
                {TtribISSQN::tiExportacao, "3"}, {TtribISSQN::tiNaoIncidencia, "4"}},
               TtribISSQN::tiOperacaoTributavel, "TtribISSQN");
  ConfereLista(tpImunidadeToStr, StrTotpImunidade,
               {{TtpImunidade::timNenhum, ""}, {TtpImunidade::timImunidade, "0"},
                {TtpImunidade::timPatrimonio, "1"}, {TtpImunidade::timTemplos, "2"},
                {TtpImunidade::timPatrimonioPartidos, "3"}, {TtpImunidade::timLivros, "4"},
                {TtpImunidade::timFonogramas, "5"}},
               TtpImunidade::timNenhum, "TtpImunidade");
}

TEST(NFSeEnumeracoes, MecAFComexTCodesAreTheOrdinals) {
  // Value n carries the two digits of n, "00" to "26".
  const char* nomes[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13",
                         "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26"};
  for (int n = 0; n < 27; ++n) {
    const auto v = static_cast<TmecAFComexT>(n);
    EXPECT_EQ(mecAFComexTToStr(v), nomes[n]);
    bool ok = false;
    EXPECT_EQ(StrTomecAFComexT(ok, nomes[n]), v);
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  EXPECT_EQ(StrTomecAFComexT(ok, "26"), TmecAFComexT::matsZPE);
  EXPECT_EQ(StrTomecAFComexT(ok, "10"), TmecAFComexT::matsMaterialAeronautico);
  EXPECT_EQ(StrTomecAFComexT(ok, "27"), TmecAFComexT::matsDesconhecido);
  EXPECT_FALSE(ok);
  EXPECT_EQ(mecAFComexTToStr(static_cast<TmecAFComexT>(27)), "");
}

TEST(NFSeEnumeracoes, FirstGroupEdgeCases) {
  bool ok = false;
  EXPECT_EQ(StrToTipoEmissao(ok, "c"), TTipoEmissao::teContigenciaNFSe);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTipoEmissao(ok, "X"), TTipoEmissao::teNormalNFSe);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToRegRec(ok, ""), TRegRec::regNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToRegRec(ok, "0"), TRegRec::regNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrTomdPrestacao(ok, ""), TmdPrestacao::mpNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrTomdPrestacao(ok, "5"), TmdPrestacao::mpDesconhecido);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrTovincPrest(ok, "7"), TvincPrest::vpSemVinculo);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrTotpImunidade(ok, "0"), TtpImunidade::timImunidade);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrTotpRetorno(ok, "pdf"), TtpRetorno::trPDF);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToVersaoNFSe(ok, "2.4"), TVersaoNFSe::ve100);
  EXPECT_FALSE(ok);
  // No empty code in these lists: the empty text is unknown.
  EXPECT_EQ(StrToStatusNFSe(ok, ""), TStatusNFSe::snNormal);
  EXPECT_FALSE(ok);
}

TEST(NFSeEnumeracoes, OptanteSNDescriptions) {
  EXPECT_EQ(OptanteSNToDesc(TOptanteSN::osnNaoOptante), "Não");
  EXPECT_EQ(OptanteSNToDesc(TOptanteSN::osnOptanteMEI), "MEI");
  EXPECT_EQ(OptanteSNToDesc(TOptanteSN::osnOptanteMEEPP), "ME/EPP");
}

TEST(NFSeEnumeracoes, NaturezaOperacaoIsTableShape) {
  // The 114 codes in declaration order, as the layouts number them.
  const int numeros[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  17,  18,
                         50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,
                         68,  69,  70,  71,  72,  78,  79,  81,  91,  101, 102, 103, 104, 105, 106, 107, 108, 109,
                         110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 121, 200, 201, 202, 203, 300, 301, 302,
                         304, 305, 400, 401, 501, 511, 512, 515, 521, 522, 539, 541, 549, 551, 601, 602, 603, 611,
                         612, 613, 615, 616, 621, 622, 701, 702, 704, 705, 711, 712, 901, 902, 911, 912, 921, 931,
                         951, 952, 971, 981, 991};
  static_assert(std::size(numeros) == 113);
  for (std::size_t i = 0; i < std::size(numeros); ++i) {
    const auto v = static_cast<TnfseNaturezaOperacao>(i);
    const std::string codigo = std::to_string(numeros[i]);
    EXPECT_EQ(NaturezaOperacaoToStr(v), codigo);
    bool ok = false;
    EXPECT_EQ(StrToNaturezaOperacao(ok, codigo), v) << codigo;
    EXPECT_FALSE(ok);  // the flag is left as it was
  }
  EXPECT_EQ(NaturezaOperacaoToStr(TnfseNaturezaOperacao::no991), "991");
  EXPECT_EQ(NaturezaOperacaoToStr(TnfseNaturezaOperacao::noNenhum), "");
  EXPECT_EQ(static_cast<int>(TnfseNaturezaOperacao::noNenhum), 113);
  bool ok = true;
  EXPECT_EQ(StrToNaturezaOperacao(ok, ""), TnfseNaturezaOperacao::noNenhum);
  EXPECT_TRUE(ok);
  const std::string prefixo = "Valor string inválido para TnfseNaturezaOperacao: ";
  EXPECT_EQ(MensagemDe([&] { StrToNaturezaOperacao(ok, "16"); }), prefixo + "16");
  EXPECT_EQ(MensagemDe([&] { StrToNaturezaOperacao(ok, " 1"); }), prefixo + " 1");
  EXPECT_EQ(MensagemDe([&] { StrToNaturezaOperacao(ok, "01"); }), prefixo + "01");
}

// ======== second group ========

TEST(NFSeEnumeracoes, SecondGroupListShape) {
  ConfereLista(tpRetISSQNToStr, StrTotpRetISSQN,
               {{TtpRetISSQN::trNaoRetido, "1"}, {TtpRetISSQN::trRetidoPeloTomador, "2"},
                {TtpRetISSQN::trRetidoPeloIntermediario, "3"}},
               TtpRetISSQN::trNaoRetido, "TtpRetISSQN");
  ConfereLista(tpBMToStr, StrTotpBM,
               {{TtpBM::tbIsencao, "1"}, {TtpBM::tbReducaoBCperc, "2"}, {TtpBM::tbReducaoBCvalor, "3"},
                {TtpBM::tbAliquota, "4"}, {TtpBM::tbNenhum, ""}},
               TtpBM::tbIsencao, "TtpBM");
  ConfereLista(tpSuspToStr, StrTotpSusp,
               {{TtpSusp::tsNenhum, ""}, {TtpSusp::tsDecisaoJudicial, "1"}, {TtpSusp::tsProcessoAdm, "2"}},
               TtpSusp::tsNenhum, "TtpSusp");
  ConfereLista(CSTToStr, StrToCST,
               {{TCST::cstVazio, ""},  {TCST::cst00, "00"}, {TCST::cst01, "01"}, {TCST::cst02, "02"},
                {TCST::cst03, "03"},   {TCST::cst04, "04"}, {TCST::cst05, "05"}, {TCST::cst06, "06"},
                {TCST::cst07, "07"},   {TCST::cst08, "08"}, {TCST::cst09, "09"}, {TCST::cst49, "49"},
                {TCST::cst50, "50"},   {TCST::cst51, "51"}, {TCST::cst52, "52"}, {TCST::cst53, "53"},
                {TCST::cst54, "54"},   {TCST::cst55, "55"}, {TCST::cst56, "56"}, {TCST::cst60, "60"},
                {TCST::cst61, "61"},   {TCST::cst62, "62"}, {TCST::cst63, "63"}, {TCST::cst64, "64"},
                {TCST::cst65, "65"},   {TCST::cst66, "66"}, {TCST::cst67, "67"}, {TCST::cst70, "70"},
                {TCST::cst71, "71"},   {TCST::cst72, "72"}, {TCST::cst73, "73"}, {TCST::cst74, "74"},
                {TCST::cst75, "75"},   {TCST::cst98, "98"}, {TCST::cst99, "99"}},
               TCST::cstVazio, "TCST");
  ConfereLista(CSTPisToStr, StrToCSTPis,
               {{TCSTPis::cstPisVazio, ""}, {TCSTPis::cstPis00, "00"}, {TCSTPis::cstPis01, "01"},
                {TCSTPis::cstPis02, "02"}, {TCSTPis::cstPis03, "03"}, {TCSTPis::cstPis04, "04"},
                {TCSTPis::cstPis05, "05"}, {TCSTPis::cstPis06, "06"}, {TCSTPis::cstPis07, "07"},
                {TCSTPis::cstPis08, "08"}, {TCSTPis::cstPis09, "09"}, {TCSTPis::cstPis49, "49"}},
               TCSTPis::cstPisVazio, "TCSTPis");
  ConfereLista(tpRetPisCofinsToStr, StrTotpRetPisCofins,
               {{TtpRetPisCofins::trpiscofinscsllNaoRetido, "0"}, {TtpRetPisCofins::trpcRetido, "1"},
                {TtpRetPisCofins::trpcNaoRetido, "2"}, {TtpRetPisCofins::trpiscofinscsllRetido, "3"},
                {TtpRetPisCofins::trpiscofinsRetidocsllNaoRetido, "4"},
                {TtpRetPisCofins::trPisRetidoCofinsCsllNaoRetido, "5"},
                {TtpRetPisCofins::trCofinsRetidoPisCsllNaoRetido, "6"},
                {TtpRetPisCofins::trCofinsCsllRetidoPisNaoRetido, "7"},
                {TtpRetPisCofins::trCsllRetidoPisCofinsNaoRetido, "8"},
                {TtpRetPisCofins::trPisCsllRetidoCofinsNaoRetido, "9"}},
               TtpRetPisCofins::trpiscofinscsllNaoRetido, "TtpRetPisCofins");
  ConfereLista(indTotTribToStr, StrToindTotTrib, {{TindTotTrib::indNao, "0"}, {TindTotTrib::indSim, "1"}},
               TindTotTrib::indNao, "TindTotTrib");
  ConfereLista(ambGerToStr, StrToambGer, {{TambGer::agPrefeitura, "1"}, {TambGer::agSistemaNacional, "2"}},
               TambGer::agPrefeitura, "TambGer");
  ConfereLista(tpEmisToStr, StrTotpEmis, {{TtpEmis::tePadraoNacional, "1"}, {TtpEmis::teProprio, "2"}},
               TtpEmis::tePadraoNacional, "TtpEmis");
  ConfereLista(procEmiToStr, StrToprocEmi,
               {{TprocEmi::peWebService, "1"}, {TprocEmi::peWebFisco, "2"}, {TprocEmi::peAppFisco, "3"}},
               TprocEmi::peWebService, "TprocEmi");
  ConfereLista(LayoutNFSeToStr, StrToLayoutNFSe,
               {{TLayoutNFSe::lnfsProvedor, "0"}, {TLayoutNFSe::lnfsPadraoNacionalv1, "1"},
                {TLayoutNFSe::lnfsPadraoNacionalv101, "2"}},
               TLayoutNFSe::lnfsProvedor, "TLayoutNFSe");
  ConfereLista(NaoNIFToStr, StrToNaoNIF,
               {{TNaoNIF::tnnNaoInformado, "0"}, {TNaoNIF::tnnDispensado, "1"}, {TNaoNIF::tnnNaoExigencia, "2"}},
               TNaoNIF::tnnNaoInformado, "TNaoNIF");
  ConfereLista(LocalPrestacaoToStr, StrToLocalPrestacao,
               {{TLocalPrestacao::lpMunicipio, "1"}, {TLocalPrestacao::lpForaMunicipio, "2"}},
               TLocalPrestacao::lpMunicipio, "TLocalPrestacao");
}

TEST(NFSeEnumeracoes, Eventos) {
  struct Caso {
    TtpEvento valor;
    const char* codigo;
    const char* descricao;
  } casos[] = {
      {TtpEvento::teCancelamento, "e101101", "Cancelamento de NFS-e"},
      {TtpEvento::teCancelamentoSubstituicao, "e105102", "Cancelamento de NFS-e por Substituição"},
      {TtpEvento::teAnaliseParaCancelamento, "e101103", "Solicitação de Análise Fiscal para Cancelamento de NFS-e"},
      {TtpEvento::teCancelamentoDeferido, "e105104", "Cancelamento de NFS-e Deferido por Análise Fiscal"},
      {TtpEvento::teCancelamentoIndeferido, "e105105", "Cancelamento de NFS-e Indeferido por Análise Fiscal"},
      {TtpEvento::teConfirmacaoPrestador, "e202201", "Manifestação de NFS-e - Confirmação do Prestador"},
      {TtpEvento::teConfirmacaoTomador, "e203202", "Manifestação de NFS-e - Confirmação do Tomador"},
      {TtpEvento::teConfirmacaoIntermediario, "e204203", "Manifestação de NFS-e - Confirmação do Intermediário"},
      {TtpEvento::teConfirmacaoTacita, "e205204", "Confirmação Tácita"},
      {TtpEvento::teRejeicaoPrestador, "e202205", "Manifestação de NFS-e - Rejeição do Prestador"},
      {TtpEvento::teRejeicaoTomador, "e203206", "Manifestação de NFS-e - Rejeição do Tomador"},
      {TtpEvento::teRejeicaoIntermediario, "e204207", "Manifestação de NFS-e - Rejeição do Intermediário"},
      {TtpEvento::teAnulacaoRejeicao, "e205208", "Anulação da Rejeição"},
      {TtpEvento::teCancelamentoPorOficio, "e305101", "Cancelamento de NFS-e por Ofício"},
      {TtpEvento::teBloqueioPorOficio, "e305102", "Bloqueio de NFS-e por Ofício"},
      {TtpEvento::teDesbloqueioPorOficio, "e305103", "Desbloqueio de NFS-e por Ofício"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(tpEventoToStr(c.valor), c.codigo);
    EXPECT_EQ(tpEventoToDesc(c.valor), c.descricao);
    bool ok = false;
    EXPECT_EQ(StrTotpEvento(ok, c.codigo), c.valor);
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  EXPECT_EQ(StrTotpEvento(ok, "E101101"), TtpEvento::teCancelamento);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrTotpEvento(ok, "e101102"), TtpEvento::teCancelamento);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrTotpEvento(ok, ""), TtpEvento::teCancelamento);  // no text reads as teNenhum
  EXPECT_FALSE(ok);
  EXPECT_EQ(tpEventoToStr(TtpEvento::teNenhum), "");
  EXPECT_EQ(tpEventoToDesc(TtpEvento::teNenhum), "");
}

TEST(NFSeEnumeracoes, SecondGroupEdgeCasesAndDescriptions) {
  bool ok = false;
  EXPECT_EQ(StrToCST(ok, ""), TCST::cstVazio);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToCST(ok, "57"), TCST::cstVazio);
  EXPECT_FALSE(ok);
  EXPECT_EQ(CSTToStr(TCST::cst98), "98");
  EXPECT_EQ(StrTotpBM(ok, ""), TtpBM::tbNenhum);
  EXPECT_TRUE(ok);
  const char* descricoes[] = {"PIS/COFINS/CSLL Não Retidos",         "PIS/COFINS Retidos",
                              "PIS/COFINS Não Retidos",              "PIS/COFINS/CSLL Retidos",
                              "PIS/COFINS Retidos, CSLL Não Retido", "PIS Retido, COFINS/CSLL Não Retido",
                              "COFINS Retido, PIS/CSLL Não Retido",  "PIS Não Retido, COFINS/CSLL Retidos",
                              "PIS/COFINS Não Retidos, CSLL Retido", "COFINS Não Retido, PIS/CSLL Retidos"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(tpRetPisCofinsToDesc(static_cast<TtpRetPisCofins>(i)), descricoes[i]);
  EXPECT_EQ(ambGerToDesc(TambGer::agPrefeitura), "Prefeitura");
  EXPECT_EQ(ambGerToDesc(TambGer::agSistemaNacional), "Sistema Nacional");
  EXPECT_EQ(ParamMunicToStr(TParamMunic::pmAliquota), "Aliquota");
  EXPECT_EQ(ParamMunicToStr(TParamMunic::pmHistoricoAliquota), "HistoricoAliquota");
  EXPECT_EQ(ParamMunicToStr(TParamMunic::pmConvenio), "Convenio");
  EXPECT_EQ(ParamMunicToStr(TParamMunic::pmRegimesEspeciais), "RegimesEspeciais");
  EXPECT_EQ(ParamMunicToStr(TParamMunic::pmRetencoes), "Retencoes");
  EXPECT_EQ(ParamMunicToStr(TParamMunic::pmBeneficios), "Beneficios");
}

TEST(NFSeEnumeracoes, TableShape) {
  ConfereTabela<TLogradouroLocalPrestacaoServico>(
      nullptr, StrToLogradouroLocalPrestacaoServico,
      {{TLogradouroLocalPrestacaoServico::llpTomador, "1"}, {TLogradouroLocalPrestacaoServico::llpPrestador, "2"}},
      "TLogradouroLocalPrestacaoServico");
  ConfereTabela(cMotivoEmisTIToStr, StrTocMotivoEmisTI,
                {{TcMotivoEmisTI::meNenhum, ""}, {TcMotivoEmisTI::meImportacao, "1"},
                 {TcMotivoEmisTI::meObrigadoEmitir, "2"}, {TcMotivoEmisTI::meEmitidoPorRecusa, "3"},
                 {TcMotivoEmisTI::meEmitidoPorRejeitar, "4"}},
                "TcMotivoEmisTI");
  ConfereTabela<TLayout>(LayoutToStr, nullptr,
                         {{TLayout::loABRASF, "ABRASF"}, {TLayout::loProprio, "Próprio"},
                          {TLayout::loPadraoNacional, "Padrão Nacional"}},
                         "TLayout");
  ConfereTabela<TServicoAPIPadraoNacional>(
      nullptr, StrToServicoAPIPadraoNacional,
      {{TServicoAPIPadraoNacional::sConsultarNFSeRPS, "ConsultarNFSeRPS"},
       {TServicoAPIPadraoNacional::sConsultarNFSePorChave, "ConsultarNFSePorChave"},
       {TServicoAPIPadraoNacional::sEnviarEvento, "EnviarEvento"},
       {TServicoAPIPadraoNacional::sConsultarEvento, "ConsultarEvento"},
       {TServicoAPIPadraoNacional::sConsultarDFe, "ConsultarDFe"},
       {TServicoAPIPadraoNacional::sConsultarParam, "ConsultarParam"},
       {TServicoAPIPadraoNacional::sObterDANFSE, "ObterDANFSE"}},
      "TServicoAPIPadraoNacional");
  ConfereTabela(IdLocalIncidenciaToStr, StrToIdLocalIncidencia,
                {{TIdLocalIncidencia::liMunicipio, "0"}, {TIdLocalIncidencia::liMunicipioAdquirente, "1"},
                 {TIdLocalIncidencia::liLocalEntrega, "2"}, {TIdLocalIncidencia::liLocalPrestacao, "3"},
                 {TIdLocalIncidencia::liLocalEvento, "4"}, {TIdLocalIncidencia::liLocalImovel, "5"},
                 {TIdLocalIncidencia::liLocalIncidenciaIBS, "6"}, {TIdLocalIncidencia::liViaExplorada, "7"}},
                "TIdLocalIncidencia");
  ConfereTabela(finNFSeToStr, StrTofinNFSe,
                {{TfinNFSe::fnfsRegular, "0"}, {TfinNFSe::fnfsCredito, "1"}, {TfinNFSe::fnfsDebito, "2"}},
                "TfinNFSe");
  ConfereTabela(indDestToStr, StrToindDest,
                {{TindDest::idTomadorAdquirenteDestinatarioIguais, "0"}, {TindDest::idTomadorAdquirenteIguais, "1"}},
                "TindDest");
  ConfereTabela(tipoChaveDFeToStr, StrTotipoChaveDFe,
                {{TtipoChaveDFe::tcNFSe, "1"}, {TtipoChaveDFe::tcNFe, "2"}, {TtipoChaveDFe::tcCTe, "3"},
                 {TtipoChaveDFe::tcOutro, "9"}},
                "TtipoChaveDFe");
  ConfereTabela(tpReeRepResToStr, StrTotpReeRepRes,
                {{TtpReeRepRes::trrr01, "01"}, {TtpReeRepRes::trrr02, "02"}, {TtpReeRepRes::trrr03, "03"},
                 {TtpReeRepRes::trrr04, "04"}, {TtpReeRepRes::trrr99, "99"}},
                "TtpReeRepRes");
  ConfereTabela(tpOperGovNFSeToStr, StrTotpOperGovNFSe,
                {{TtpOperGovNFSe::togNenhum, ""}, {TtpOperGovNFSe::togFornecimento, "1"},
                 {TtpOperGovNFSe::togRecebimentoPag, "2"}, {TtpOperGovNFSe::togFornecimentoRealizado, "3"},
                 {TtpOperGovNFSe::togRecebimentoPagPosterior, "4"},
                 {TtpOperGovNFSe::togFornecimentoRecebimento, "5"}},
                "TtpOperGovNFSe");
}

TEST(NFSeEnumeracoes, TableShapeEdgeCases) {
  EXPECT_EQ(StrTocMotivoEmisTI(""), TcMotivoEmisTI::meNenhum);
  EXPECT_EQ(MensagemDe([] { StrTocMotivoEmisTI("5"); }), "Valor string inválido para TcMotivoEmisTI: 5");
  EXPECT_EQ(StrToServicoAPIPadraoNacional("ConsultarNFSeRPS"), TServicoAPIPadraoNacional::sConsultarNFSeRPS);
  EXPECT_EQ(MensagemDe([] { StrToServicoAPIPadraoNacional("ConsultarNFSeRps"); }),
            "Valor string inválido para TServicoAPIPadraoNacional: ConsultarNFSeRps");
  EXPECT_EQ(StrTotpOperGovNFSe(""), TtpOperGovNFSe::togNenhum);
  EXPECT_EQ(tpOperGovNFSeToStr(TtpOperGovNFSe::togNenhum), "");
  EXPECT_EQ(finNFSeToDesc(TfinNFSe::fnfsRegular), "Regular");
  EXPECT_EQ(finNFSeToDesc(TfinNFSe::fnfsCredito), "Crédito");
  EXPECT_EQ(finNFSeToDesc(TfinNFSe::fnfsDebito), "Débito");
  // A table-shape error is an EVozuException (the family's base).
  EXPECT_THROW(StrTofinNFSe("3"), vero::foundation::EVozuException);
}

TEST(NFSeEnumeracoes, IndFinal) {
  EXPECT_EQ(indFinalToStr(TindFinal::ifSim), "1");
  EXPECT_EQ(indFinalToStr(TindFinal::ifNao), "0");
  struct Caso {
    const char* texto;
    TindFinal valor;
  } casos[] = {{"1", TindFinal::ifSim}, {"0", TindFinal::ifNao}, {"", TindFinal::ifNao},
               {"   ", TindFinal::ifNao}, {"\t\r\n", TindFinal::ifNao}};
  for (const auto& c : casos) EXPECT_EQ(StrToindFinal(c.texto), c.valor) << "[" << c.texto << "]";
  EXPECT_EQ(MensagemDe([] { StrToindFinal("1 "); }), "Valor string inválido para TindFinal: 1 ");
  EXPECT_EQ(MensagemDe([] { StrToindFinal(" 0"); }), "Valor string inválido para TindFinal:  0");
  EXPECT_EQ(MensagemDe([] { StrToindFinal("S"); }), "Valor string inválido para TindFinal: S");
}

TEST(NFSeEnumeracoes, CStatToDesc) {
  EXPECT_EQ(cStatToDesc(100), "NFS-e Gerada");
  EXPECT_EQ(cStatToDesc(101), "NFS-e de Substituição Gerada");
  EXPECT_EQ(cStatToDesc(102), "NFS-e de Decisão Judicial");
  EXPECT_EQ(cStatToDesc(103), "NFS-e Avulsa");
  EXPECT_EQ(cStatToDesc(104), "104");
  EXPECT_EQ(cStatToDesc(-5), "-5");
  EXPECT_EQ(cStatToDesc(0), "0");
}

TEST(NFSeEnumeracoes, DeclarationOrderIsBinding) {
  // Values are stored by ordinal: spot checks from the declared orders.
  EXPECT_EQ(static_cast<int>(TSituacaoTrib::tsTibutadaNoTomador), 1);
  EXPECT_EQ(static_cast<int>(TSituacaoTrib::tsOutroMunicipio), 6);
  EXPECT_EQ(static_cast<int>(TnfseRegimeEspecialTributacao::retExigibSuspensaAdm), 23);
  EXPECT_EQ(static_cast<int>(TMetodo::tmObterDANFSE), 25);
  EXPECT_EQ(static_cast<int>(TMetodo::tmTodos), 16);
  EXPECT_EQ(static_cast<int>(TTipoTributacaoRPS::ttRetidonoMun), 10);
  EXPECT_EQ(static_cast<int>(TnfseExigibilidadeISS::exiISSFixo), 7);
  EXPECT_EQ(static_cast<int>(TtpDedRed::drOutrasDeducoes), 9);
  EXPECT_EQ(static_cast<int>(TindCompGov::icgNao), 2);
  EXPECT_EQ(static_cast<int>(TCST::cst99), 34);
  EXPECT_EQ(static_cast<int>(TtpEvento::teNenhum), 16);
  EXPECT_EQ(static_cast<int>(TmdPrestacao::mpNenhum), 5);
  EXPECT_EQ(sizeof(TnfseProvedor), 1u);
}

}  // namespace
}  // namespace vero::documents::VozuNFSeXConversao
