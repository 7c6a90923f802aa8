#include "documents/core/vknConversaoNFe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ConfereConversores.h"

namespace vero::documents::vknConversaoNFe {
namespace {

using teste::ConfereLista;
using teste::ConfereTipado;
using teste::MensagemDe;

// ---- schemas, layouts, versions, models ----

TEST(vknConversaoNFe, SchemaNames) {
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schErro), "Erro");
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schInsucessoEntregaNFe), "InsucessoEntregaNFe");
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schconsStatServ), "consStatServ");
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schAtualizacaoDataPrevisaoEntrega), "AtualizacaoDataPrevisaoEntrega");
  EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schEnvCCe), "e110110");
  EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schNfe), "");
  EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schCancSubst), "e110112");
  int comEvento = 0;
  for (int i = 0; i <= static_cast<int>(TSchemaNFe::schAtualizacaoDataPrevisaoEntrega); ++i) {
    const std::string nome = SchemaEventoToStr(static_cast<TSchemaNFe>(i));
    if (nome.empty()) continue;
    ++comEvento;
    EXPECT_EQ(nome.size(), 7u);
    EXPECT_EQ(nome[0], 'e');
  }
  EXPECT_EQ(comEvento, 34);
}

TEST(vknConversaoNFe, LayoutsServicesAndSchemas) {
  using L = TLayOut;
  using S = TSchemaNFe;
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
    if (*l.servico == '\0') continue;
    bool ok = false;
    const L lido = ServicoToLayOut(ok, l.servico);
    EXPECT_TRUE(ok);
    if (std::string(l.servico) == "RecepcaoEvento") {
      EXPECT_EQ(lido, L::LayNFeEventoAN);  // the last of its three entries
    } else {
      EXPECT_EQ(lido, l.layout);
    }
  }
  bool ok = false;
  EXPECT_EQ(ServicoToLayOut(ok, "nfestatusservico"), L::LayNfeStatusServico);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ServicoToLayOut(ok, "URL-QRCode"), L::LayNfeRecepcao);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ServicoToLayOut(ok, ""), L::LayNfeRecepcao);  // the URL layouts cannot be reached
  EXPECT_FALSE(ok);
  EXPECT_EQ(LayOutToSchema(static_cast<L>(25)), S::schErro);
  const std::pair<const char*, const char*> cadeia[] = {{"NfeStatusServico", "consStatServ"},
                                                         {"NfeAutorizacao", "Nfe"},
                                                         {"NfeRetAutorizacao", "retEnviNFe"},
                                                         {"RecepcaoEvento", "envEvento"}};
  for (const auto& [servico, schema] : cadeia) EXPECT_EQ(SchemaNFeToStr(LayOutToSchema(ServicoToLayOut(ok, servico))), schema);
}

TEST(vknConversaoNFe, Versions) {
  using V = TvknVersaoDF;
  ConfereLista<V>(VersaoDFToStr, StrToVersaoDF,
                  {{V::ve200, "2.00"}, {V::ve300, "3.00"}, {V::ve310, "3.10"}, {V::ve400, "4.00"}}, V::ve200,
                  "versao");
  EXPECT_EQ(VersaoDFToDbl(V::ve200), 2.0);
  EXPECT_EQ(VersaoDFToDbl(V::ve300), 3.0);
  EXPECT_EQ(VersaoDFToDbl(V::ve310), 3.1);
  EXPECT_EQ(VersaoDFToDbl(V::ve400), 4.0);
  bool ok = true;
  EXPECT_EQ(StrToVersaoDF(ok, "4.0"), V::ve200);
  EXPECT_FALSE(ok);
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
    EXPECT_EQ(VersaoQrCodeToDbl(valor), esperado++);
  }
  bool ok = true;
  EXPECT_EQ(StrToVersaoQrCode(ok, "4"), Q::veqr000);
  EXPECT_FALSE(ok);
  using M = TvknModeloDF;
  ConfereLista<M>(ModeloDFToStr, StrToModeloDF, {{M::moNFe, "55"}, {M::moNFCe, "65"}}, M::moNFe, "mod");
  EXPECT_EQ(StrToModeloDF(ok, "57"), M::moNFe);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ModeloDFToPrefixo(M::moNFe), "NFe");
  EXPECT_EQ(ModeloDFToPrefixo(M::moNFCe), "NFCe");
  EXPECT_EQ(ModeloDFToPrefixo(static_cast<M>(7)), "NFe");
}

// ---- identification ----

TEST(vknConversaoNFe, IdentificationPairs) {
  using FN = TvknFinalidadeNFe;
  ConfereLista<FN>(FinalidadeNFeToStr, StrToFinalidadeNFe,
                   {{FN::fnNormal, "1"}, {FN::fnComplementar, "2"}, {FN::fnAjuste, "3"}, {FN::fnDevolucao, "4"},
                    {FN::fnCredito, "5"}, {FN::fnDebito, "6"}},
                   FN::fnNormal, "finNFe");
  using DO = TvknDestinoOperacao;
  ConfereLista<DO>(DestinoOperacaoToStr, StrToDestinoOperacao,
                   {{DO::doInterna, "1"}, {DO::doInterestadual, "2"}, {DO::doExterior, "3"}}, DO::doInterna, "idDest");
  using CF = TvknConsumidorFinal;
  ConfereLista<CF>(ConsumidorFinalToStr, StrToConsumidorFinal, {{CF::cfNao, "0"}, {CF::cfConsumidorFinal, "1"}},
                   CF::cfNao, "indFinal");
  using PC = TvknPresencaComprador;
  ConfereLista<PC>(PresencaCompradorToStr, StrToPresencaComprador,
                   {{PC::pcNao, "0"}, {PC::pcPresencial, "1"}, {PC::pcInternet, "2"}, {PC::pcTeleatendimento, "3"},
                    {PC::pcEntregaDomicilio, "4"}, {PC::pcPresencialForaEstabelecimento, "5"}, {PC::pcOutros, "9"}},
                   PC::pcNao, "indPres");
  using II = TindIntermed;
  ConfereLista<II>(IndIntermedToStr, StrToIndIntermed,
                   {{II::iiSemOperacao, ""}, {II::iiOperacaoSemIntermediador, "0"}, {II::iiOperacaoComIntermediador, "1"}},
                   II::iiSemOperacao, "indIntermed");
  using EM = TvknECFModRef;
  ConfereLista<EM>(ECFModRefToStr, StrToECFModRef,
                   {{EM::ECFModRefVazio, ""}, {EM::ECFModRef2B, "2B"}, {EM::ECFModRef2C, "2C"}, {EM::ECFModRef2D, "2D"}},
                   EM::ECFModRefVazio, "refECF/mod");
  using IP = TvknIndicadorProcesso;
  ConfereLista<IP>(IndProcToStr, StrToIndProc,
                   {{IP::ipSEFAZ, "0"}, {IP::ipJusticaFederal, "1"}, {IP::ipJusticaEstadual, "2"}, {IP::ipSecexRFB, "3"},
                    {IP::ipCONFAZ, "4"}, {IP::ipOutros, "9"}},
                   IP::ipSEFAZ, "indProc");
  using AT = TtpAto;
  ConfereLista<AT>(TpAtoToStr, StrToTpAto,
                   {{AT::taNenhum, ""}, {AT::taTermoAcordo, "08"}, {AT::taRegimeEspecial, "10"},
                    {AT::taAutorizacaoEspecifica, "12"}, {AT::taAjusteSNIEF, "14"}, {AT::taConvenioICMS, "15"}},
                   AT::taNenhum, "tpAto");
}

TEST(vknConversaoNFe, IdentificationEdgeCases) {
  bool ok = false;
  EXPECT_EQ(StrToFinalidadeNFe(ok, "6"), TvknFinalidadeNFe::fnDebito);
  EXPECT_EQ(StrToFinalidadeNFe(ok, "7"), TvknFinalidadeNFe::fnNormal);
  EXPECT_FALSE(ok);
  // CRT: the empty code reads as the normal regime, which writes "3".
  using CR = TvknCRT;
  EXPECT_EQ(StrToCRT(ok, ""), CR::crtRegimeNormal);
  EXPECT_TRUE(ok);
  EXPECT_EQ(CRTToStr(CR::crtRegimeNormal), "3");
  EXPECT_EQ(StrToCRT(ok, "5"), CR::crtRegimeNormal);
  EXPECT_FALSE(ok);
  const std::pair<CR, const char*> crt[] = {
      {CR::crtSimplesNacional, "1"}, {CR::crtSimplesExcessoReceita, "2"}, {CR::crtRegimeNormal, "3"}, {CR::crtMEI, "4"}};
  for (const auto& [valor, codigo] : crt) {
    EXPECT_EQ(CRTToStr(valor), codigo);
    EXPECT_EQ(StrToCRT(ok, codigo), valor);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(StrToPresencaComprador(ok, "6"), TvknPresencaComprador::pcNao);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToECFModRef(ok, "2b"), TvknECFModRef::ECFModRef2B);
  EXPECT_TRUE(ok);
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
  ConfereLista<ES>(IndEscalaToStr, StrToIndEscala, {{ES::ieRelevante, "S"}, {ES::ieNaoRelevante, "N"}, {ES::ieNenhum, ""}},
                   ES::ieRelevante, "indEscala");
  using MB = TvknModalidadeBCIcms;
  ConfereLista<MB>(ModBCToStr, StrToModBC,
                   {{MB::dbiMargemValorAgregado, "0"}, {MB::dbiPauta, "1"}, {MB::dbiPrecoTabeladoMax, "2"},
                    {MB::dbiValorOperacao, "3"}, {MB::dbiNenhum, ""}},
                   MB::dbiMargemValorAgregado, "modBC");
  using MS = TvknModalidadeBCIcmsST;
  ConfereLista<MS>(ModBCSTToStr, StrToModBCST,
                   {{MS::dbisPrecoTabelado, "0"}, {MS::dbisListaNegativa, "1"}, {MS::dbisListaPositiva, "2"},
                    {MS::dbisListaNeutra, "3"}, {MS::dbisMargemValorAgregado, "4"}, {MS::dbisPauta, "5"},
                    {MS::dbisValorOperacao, "6"}, {MS::dbisNenhum, ""}},
                   MS::dbisPrecoTabelado, "modBCST");
  using CI = TvknCSTIpi;
  ConfereLista<CI>(CSTIPIToStr, StrToCSTIPI,
                   {{CI::ipi00, "00"}, {CI::ipi49, "49"}, {CI::ipi50, "50"}, {CI::ipi99, "99"}, {CI::ipi01, "01"},
                    {CI::ipi02, "02"}, {CI::ipi03, "03"}, {CI::ipi04, "04"}, {CI::ipi05, "05"}, {CI::ipi51, "51"},
                    {CI::ipi52, "52"}, {CI::ipi53, "53"}, {CI::ipi54, "54"}, {CI::ipi55, "55"}},
                   CI::ipi00, "CST IPI");
  using ST = TvknISSQNcSitTrib;
  ConfereLista<ST>(ISSQNcSitTribToStr, StrToISSQNcSitTrib,
                   {{ST::ISSQNcSitTribVazio, ""}, {ST::ISSQNcSitTribNORMAL, "N"}, {ST::ISSQNcSitTribRETIDA, "R"},
                    {ST::ISSQNcSitTribSUBSTITUTA, "S"}, {ST::ISSQNcSitTribISENTA, "I"}},
                   ST::ISSQNcSitTribVazio, "cSitTrib");
  using IS = TvknIndicadorISS;
  ConfereLista<IS>(IndISSToStr, StrToIndISS,
                   {{IS::iiExigivel, "1"}, {IS::iiNaoIncidencia, "2"}, {IS::iiIsencao, "3"}, {IS::iiExportacao, "4"},
                    {IS::iiImunidade, "5"}, {IS::iiExigSuspDecisaoJudicial, "6"}, {IS::iiExigSuspProcessoAdm, "7"}},
                   IS::iiExigivel, "indISS");
  using SP = TvknIndSomaPISST;
  ConfereLista<SP>(IndSomaPISSTToStr, StrToIndSomaPISST,
                   {{SP::ispNenhum, ""}, {SP::ispPISSTNaoCompoe, "0"}, {SP::ispPISSTCompoe, "1"}}, SP::ispNenhum,
                   "indSomaPISST");
  using SC = TvknIndSomaCOFINSST;
  ConfereLista<SC>(IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST,
                   {{SC::iscNenhum, ""}, {SC::iscCOFINSSTNaoCompoe, "0"}, {SC::iscCOFINSSTCompoe, "1"}}, SC::iscNenhum,
                   "indSomaCOFINSST");
  using MR = TmotRedAdRem;
  ConfereLista<MR>(MotRedAdRemToStr, StrToMotRedAdRem, {{MR::motTranspColetivo, "1"}, {MR::motOutros, "9"}},
                   MR::motTranspColetivo, "motRedAdRem");
  using IM = TindImport;
  ConfereLista<IM>(indImportToStr, StrToindImport, {{IM::iiNacional, "0"}, {IM::iiImportado, "1"}}, IM::iiNacional,
                   "indImport");
}

TEST(vknConversaoNFe, ItemEdgeCases) {
  bool ok = false;
  // indTot lists "0" first, so that is the default.
  EXPECT_EQ(IndTotToStr(TvknIndicadorTotal::itSomaTotalNFe), "1");
  EXPECT_EQ(IndTotToStr(TvknIndicadorTotal::itNaoSomaTotalNFe), "0");
  EXPECT_EQ(StrToIndTot(ok, "1"), TvknIndicadorTotal::itSomaTotalNFe);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIndTot(ok, "2"), TvknIndicadorTotal::itNaoSomaTotalNFe);
  EXPECT_FALSE(ok);
  // The none values of modBCST and motDesICMS are ordinal 255.
  EXPECT_EQ(static_cast<int>(TvknModalidadeBCIcmsST::dbisNenhum), 255);
  EXPECT_EQ(ModBCSTToStr(TvknModalidadeBCIcmsST::dbisNenhum), "");
  EXPECT_EQ(static_cast<int>(StrToModBCST(ok, "")), 255);
  EXPECT_TRUE(ok);
  EXPECT_EQ(static_cast<int>(StrToModBC(ok, "")), 4);
  EXPECT_TRUE(ok);
  const char* motivos[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "90"};
  for (int i = 0; i < 14; ++i) {
    const auto v = static_cast<TvknMotivoDesoneracaoIcms>(i);
    EXPECT_EQ(MotDesICMSToStr(v), motivos[i]);
    EXPECT_EQ(StrToMotDesICMS(ok, motivos[i]), v);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "16")), 12);
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "90")), 13);
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "13")), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(static_cast<int>(StrToMotDesICMS(ok, "")), 255);
  EXPECT_TRUE(ok);
  EXPECT_EQ(MotDesICMSToStr(TvknMotivoDesoneracaoIcms::mdiNenhum), "");
  EXPECT_EQ(CSTIPIToStr(static_cast<TvknCSTIpi>(4)), "01");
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
  ConfereLista<IP>(IndPagToStr, StrToIndPag, {{IP::ipVista, "0"}, {IP::ipPrazo, "1"}, {IP::ipOutras, "2"}, {IP::ipNenhum, ""}},
                   IP::ipVista, "indPag");
  ConfereTipado<IP>(IndicadorPagamentoToStr, StrToIndicadorPagamento,
                    {{IP::ipVista, "0"}, {IP::ipPrazo, "1"}, {IP::ipOutras, "2"}, {IP::ipNenhum, ""}},
                    "TvknIndicadorPagamento");
  EXPECT_EQ(MensagemDe([] { StrToIndicadorPagamento(" 1"); }), "Valor string inválido para TvknIndicadorPagamento:  1");
  bool ok = true;
  EXPECT_EQ(StrToIndPag(ok, "3"), IP::ipVista);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoNFe, MeansOfPayment) {
  using FP = TvknFormaPagamento;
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
    EXPECT_EQ(FormaPagamentoToDescricao(l.valor, ""), l.nome);
  }
  bool ok = true;
  EXPECT_EQ(StrToFormaPagamento(ok, "06"), FP::fpDinheiro);
  EXPECT_FALSE(ok);
  EXPECT_EQ(FormaPagamentoToDescricao(FP::fpOutro, "Permuta de mercadorias"), "Permuta de mercadorias");
  EXPECT_EQ(FormaPagamentoToDescricao(FP::fpOutro, ""), "Outro");
  EXPECT_EQ(FormaPagamentoToDescricao(FP::fpDinheiro, "Permuta"), "Dinheiro");
}

TEST(vknConversaoNFe, CardBrands) {
  const char* nomes[] = {"Visa",      "MasterCard", "AmericanExpress", "Sorocred", "Diners Club", "Elo",
                         "Hipercard", "Aura",       "Cabal",           "Alelo",    "BanesCard",   "CalCard",
                         "Credz",     "Discover",   "GoodCard",        "GreenCard", "Hiper",      "JcB",
                         "Mais",      "MaxVan",     "Policard",        "RedeCompras", "Sodexo",   "ValeCard",
                         "Verocheque", "VR",        "Ticket",          "Outros"};
  for (int i = 0; i < 28; ++i) {
    const auto b = static_cast<TvknBandeiraCartao>(i);
    char codigo[3];
    std::snprintf(codigo, sizeof codigo, "%02d", i == 27 ? 99 : i + 1);
    SCOPED_TRACE(codigo);
    EXPECT_EQ(BandeiraCartaoToStr(b), codigo);
    EXPECT_EQ(BandeiraCartaoToDescStr(b), nomes[i]);
    bool ok = false;
    EXPECT_EQ(StrToBandeiraCartao(ok, codigo), b);
    EXPECT_TRUE(ok);
  }
  using BC = TvknBandeiraCartao;
  EXPECT_EQ(static_cast<int>(BC::bcNenhum), 255);
  EXPECT_EQ(BandeiraCartaoToStr(BC::bcNenhum), "");
  EXPECT_EQ(BandeiraCartaoToDescStr(BC::bcNenhum), "");
  bool ok = false;
  EXPECT_EQ(StrToBandeiraCartao(ok, ""), BC::bcNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToBandeiraCartao(ok, "28"), BC::bcVisa);
  EXPECT_FALSE(ok);
  EXPECT_EQ(BandeiraCartaoToDescStr(static_cast<BC>(17)), "JcB");
}

// ---- foreign trade and freight ----

TEST(vknConversaoNFe, ForeignTradeAndFreight) {
  using VT = TvknTipoViaTransp;
  ConfereLista<VT>(TipoViaTranspToStr, StrToTipoViaTransp,
                   {{VT::tvMaritima, "1"}, {VT::tvFluvial, "2"}, {VT::tvLacustre, "3"}, {VT::tvAerea, "4"},
                    {VT::tvPostal, "5"}, {VT::tvFerroviaria, "6"}, {VT::tvRodoviaria, "7"}, {VT::tvConduto, "8"},
                    {VT::tvMeiosProprios, "9"}, {VT::tvEntradaSaidaFicta, "10"}, {VT::tvCourier, "11"},
                    {VT::tvEmMaos, "12"}, {VT::tvPorReboque, "13"}},
                   VT::tvMaritima, "tpViaTransp");
  bool ok = true;
  EXPECT_EQ(StrToTipoViaTransp(ok, "01"), VT::tvMaritima);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTipoViaTransp(ok, "14"), VT::tvMaritima);
  EXPECT_FALSE(ok);
  using TI = TvknTipoIntermedio;
  ConfereLista<TI>(TipoIntermedioToStr, StrToTipoIntermedio,
                   {{TI::tiContaPropria, "1"}, {TI::tiContaOrdem, "2"}, {TI::tiEncomenda, "3"}}, TI::tiContaPropria,
                   "tpIntermedio");
  using MF = TvknModalidadeFrete;
  ConfereLista<MF>(ModalidadeFreteToStr, StrToModalidadeFrete,
                   {{MF::mfContaEmitente, "0"}, {MF::mfContaDestinatario, "1"}, {MF::mfContaTerceiros, "2"},
                    {MF::mfProprioRemetente, "3"}, {MF::mfProprioDestinatario, "4"}, {MF::mfSemFrete, "9"}},
                   MF::mfContaEmitente, "modFrete");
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
    for (auto v : {TvknVersaoDF::ve200, TvknVersaoDF::ve300, TvknVersaoDF::ve310})
      EXPECT_EQ(ModalidadeFreteToDescStr(t.valor, v), t.antigo);
    EXPECT_EQ(ModalidadeFreteToDescStr(t.valor, TvknVersaoDF::ve400), t.v400);
  }
}

// ---- events ----

TEST(vknConversaoNFe, EventCodeReader) {
  using TE = TvknTpEvento;
  // Every code the reader knows is the common code of the event it gives.
  int conhecidos = 0;
  for (int i = 0; i <= static_cast<int>(TE::teCancVinculoPgto); ++i) {
    const auto v = static_cast<TE>(i);
    bool ok = false;
    const TE lido = StrToTpEventoNFe(ok, vknConversao::TpEventoToStr(v));
    if (!ok) continue;
    if (lido == v) ++conhecidos;
    else EXPECT_EQ(vknConversao::TpEventoToStr(lido), vknConversao::TpEventoToStr(v)) << i;
  }
  EXPECT_EQ(conhecidos, 51);
  bool ok = false;
  EXPECT_EQ(StrToTpEventoNFe(ok, "110112"), TE::teCancSubst);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoNFe(ok, "210200"), TE::teManifDestConfirmacao);
  EXPECT_EQ(StrToTpEventoNFe(ok, "-99999"), TE::teNaoMapeado);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoNFe(ok, "110113"), TE::teNaoMapeado);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoNFe, EventFields) {
  using TA = TvknTipoAutor;
  ConfereLista<TA>(TipoAutorToStr, StrToTipoAutor,
                   {{TA::taEmpresaEmitente, "1"}, {TA::taEmpresaDestinataria, "2"}, {TA::taEmpresa, "3"},
                    {TA::taFisco, "5"}, {TA::taRFB, "6"}, {TA::taOutrosOrgaos, "9"}, {TA::taAutor8, "8"}},
                   TA::taEmpresaEmitente, "tpAutor");
  bool ok = true;
  EXPECT_EQ(StrToTipoAutor(ok, "4"), TA::taEmpresaEmitente);
  EXPECT_FALSE(ok);
  using AU = TAutorizacao;
  ConfereLista<AU>(AutorizacaoToStr, StrToAutorizacao,
                   {{AU::taNaoPermite, "0"}, {AU::taPermite, "1"}, {AU::taNaoInformar, ""}}, AU::taNaoPermite,
                   "tpAutorizacao");
  using MI = TtpMotivo;
  ConfereLista<MI>(MotivoInsucessoToStr, StrToMotivoInsucesso,
                   {{MI::tmNaoEncontrado, "1"}, {MI::tmRecusa, "2"}, {MI::tmInexistente, "3"}, {MI::tmOutro, "4"}},
                   MI::tmNaoEncontrado, "tpMotivo");
  EXPECT_EQ(StrToMotivoInsucesso(ok, "5"), MI::tmNaoEncontrado);
  EXPECT_FALSE(ok);
  using OC = TvknOperacaoCSC;
  ConfereLista<OC>(IndOperacaoCSCToStr, StrToIndOperacaoCSC,
                   {{OC::ocConsultaCSC, "1"}, {OC::ocNovoCSC, "2"}, {OC::ocRevogaCSC, "3"}}, OC::ocConsultaCSC,
                   "indOp");
}

// ---- vehicles and weapons ----

TEST(vknConversaoNFe, VehicleAndWeaponCodes) {
  using TO = TvknTipoOperacao;
  ConfereLista<TO>(TipoOperacaoToStr, StrToTipoOperacao,
                   {{TO::toVendaConcessionaria, "1"}, {TO::toFaturamentoDireto, "2"}, {TO::toVendaDireta, "3"},
                    {TO::toOutros, "0"}},
                   TO::toVendaConcessionaria, "tpOp");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toVendaConcessionaria), "1-VENDA CONCESSIONÁRIA");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toFaturamentoDireto), "2-FAT. DIRETO CONS. FINAL");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toVendaDireta), "3-VENDA DIRETA");
  EXPECT_EQ(TipoOperacaoToDescStr(TO::toOutros), "0-OUTROS");
  using CV = TvknCondicaoVeiculo;
  ConfereLista<CV>(CondicaoVeiculoToStr, StrToCondicaoVeiculo,
                   {{CV::cvAcabado, "1"}, {CV::cvInacabado, "2"}, {CV::cvSemiAcabado, "3"}}, CV::cvAcabado,
                   "condVeic");
  EXPECT_EQ(CondicaoVeiculoToDescStr(CV::cvAcabado), "1-ACABADO");
  EXPECT_EQ(CondicaoVeiculoToDescStr(CV::cvInacabado), "2-INACABADO");
  EXPECT_EQ(CondicaoVeiculoToDescStr(CV::cvSemiAcabado), "3-SEMI-ACABADO");
  using AR = TvknTipoArma;
  ConfereLista<AR>(TipoArmaToStr, StrToTipoArma, {{AR::taUsoPermitido, "0"}, {AR::taUsoRestrito, "1"}},
                   AR::taUsoPermitido, "tpArma");
  EXPECT_EQ(TipoArmaToDescStr(AR::taUsoPermitido), "0-USO PERMITIDO");
  EXPECT_EQ(TipoArmaToDescStr(AR::taUsoRestrito), "1-USO RESTRITO");
}

TEST(vknConversaoNFe, VehicleFieldTexts) {
  const std::pair<int, const char*> restricoes[] = {
      {0, "0-NÃO HÁ"}, {1, "1-ALIENAÇÃO FIDUCIÁRIA"}, {2, "2-RESERVA DE DOMICÍLIO"}, {3, "3-RESERVA DE DOMÍNIO"},
      {4, "4-PENHOR DE VEÍCULOS"}, {9, "9-OUTRAS"}, {5, "5NÃO DEFINIDO"}, {7, "7NÃO DEFINIDO"}, {-1, "-1NÃO DEFINIDO"}};
  for (const auto& [n, texto] : restricoes) EXPECT_EQ(VeiculoRestricaoToDescStr(n), texto);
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
  for (int i = 0; i < 26; ++i) EXPECT_EQ(VeiculoTipoToDescStr(i + 1), tipos[i]);
  EXPECT_EQ(VeiculoTipoToDescStr(27), "27NÃO DEFINIDO");
  EXPECT_EQ(VeiculoTipoToDescStr(0), "0NÃO DEFINIDO");
  const char* cores[] = {"01-AMARELO", "02-AZUL",  "03-BEGE",  "04-BRANCA", "05-CINZA",    "06-DOURADA",
                         "07-GRENÁ",   "08-LARANJA", "09-MARROM", "10-PRATA", "11-PRETA",   "12-ROSA",
                         "13-ROXA",    "14-VERDE", "15-VERMELHA", "16-FANTASIA"};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(VeiculoCorDENATRANToDescStr(std::to_string(i + 1)), cores[i]);
    char dois[3];
    std::snprintf(dois, sizeof dois, "%02d", i + 1);
    EXPECT_EQ(VeiculoCorDENATRANToDescStr(dois), cores[i]);
  }
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("05"), "05-CINZA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("17"), "17NÃO DEFINIDA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("AZ"), "AZNÃO DEFINIDA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr(""), "NÃO DEFINIDA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("$A"), "$ANÃO DEFINIDA");  // decimal only
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("0x0A"), "0x0ANÃO DEFINIDA");
  EXPECT_EQ(VeiculoCorDENATRANToDescStr("0016"), "16-FANTASIA");
  const char* combustiveis[] = {"01-ÁLCOOL", "02-GASOLINA", "03-DIESEL", "04-GASOGÊNIO", "05-GÁS METANO",
                                "06-ELETRICO/F INTERNA", "07-ELETRICO/F EXTERNA", "08-GASOLINA/GNC", "09-ÁLCOOL/GNC",
                                "10-DIESEL / GNC", "11-VIDE CAMPO OBSERVAÇÃO", "12-ÁLCOOL/GNV", "13-GASOLINA/GNV",
                                "14-DIESEL/GNV", "15-GÁS NATURAL VEICULAR", "16-ÁLCOOL/GASOLINA",
                                "17-GASOLINA/ÁLCOOL/GNV", "18-GASOLINA/ELÉTRICO", "19-GASOLINA/ÁLCOOL/ELÉTRICO",
                                "20-GÁS/NATURAL/LIQUEFEITO", "21-DIESEL/ELÉTRICO", "22-HÍBRIDO", "23-HÍBRIDO PLUG-IN",
                                "24-ELÉTRICO", "25-CÉLULA COMBUSTÍVEL", "26-HÍBRIDO/GÁS NATURAL VEICULAR",
                                "27-ETANOL/ELÉTRICO"};
  for (int i = 0; i < 27; ++i) EXPECT_EQ(VeiculoCombustivelToDescStr(std::to_string(i + 1)), combustiveis[i]);
  EXPECT_EQ(VeiculoCombustivelToDescStr("27"), "27-ETANOL/ELÉTRICO");
  EXPECT_EQ(VeiculoCombustivelToDescStr("99"), "99NÃO DEFINIDO");
  EXPECT_EQ(VeiculoCombustivelToDescStr("x"), "xNÃO DEFINIDO");
  EXPECT_EQ(VeiculoVINToDescStr("R"), "R-REMARCADO");
  EXPECT_EQ(VeiculoVINToDescStr("N"), "N-NORMAL");
  EXPECT_EQ(VeiculoVINToDescStr("r"), "NÃO DEFINIDA");
  EXPECT_EQ(VeiculoVINToDescStr(""), "NÃO DEFINIDA");
}

// ---- tax reform ----

TEST(vknConversaoNFe, TaxReformTypedTables) {
  using TD = TtpNFDebito;
  ConfereTipado<TD>(TpNFDebitoToStr, StrToTpNFDebito,
                    {{TD::tdNenhum, ""}, {TD::tdTransferenciaCreditoCooperativa, "01"}, {TD::tdAnulacao, "02"},
                     {TD::tdDebitosNaoProcessadas, "03"}, {TD::tdMultaJuros, "04"},
                     {TD::tdTransferenciaCreditoSucessao, "05"}, {TD::tdPagamentoAntecipado, "06"},
                     {TD::tdPerdaEmEstoque, "07"}, {TD::tdDesenquadramentodoSN, "08"}},
                    "TtpNFDebito");
  using TC = TtpNFCredito;
  ConfereTipado<TC>(TpNFCreditoToStr, StrToTpNFCredito,
                    {{TC::tcNenhum, ""}, {TC::tcMultaJuros, "01"}, {TC::tcApropriacaoCreditoPresumido, "02"},
                     {TC::tcRetorno, "03"}, {TC::tcReducaoValores, "04"}, {TC::tcTransferenciaCreditoSucessao, "05"},
                     {TC::tcRetornoRecusaParcial, "06"}},
                    "TtpNFCredito");
  using TZ = TTpCredPresIBSZFM;
  ConfereTipado<TZ>(TpCredPresIBSZFMToStr, StrToTpCredPresIBSZFM,
                    {{TZ::tcpNenhum, ""}, {TZ::tcpSemCredito, "0"}, {TZ::tcpBensConsumoFinal, "1"},
                     {TZ::tcpBensCapital, "2"}, {TZ::tcpBensIntermediarios, "3"}, {TZ::tcpBensInformaticaOutros, "4"}},
                    "TTpCredPresIBSZFM");
  using TG = TtpGuia;
  ConfereTipado<TG>(TpGuiaToStr, StrToTpGuia,
                    {{TG::tpgNenhum, ""}, {TG::tpgGTA, "1"}, {TG::tpgTTA, "2"}, {TG::tpgDTA, "3"}, {TG::tpgATV, "4"},
                     {TG::tpgPTV, "5"}, {TG::tpgGTV, "6"}, {TG::tpgGuiaFlorestal, "7"}},
                    "TtpGuia");
  EXPECT_EQ(MensagemDe([] { StrToTpNFDebito("8"); }), "Valor string inválido para TtpNFDebito: 8");
  EXPECT_EQ(MensagemDe([] { StrToTpCredPresIBSZFM(" 0"); }), "Valor string inválido para TTpCredPresIBSZFM:  0");
  EXPECT_EQ(MensagemDe([] { StrToTpGuia("8"); }), "Valor string inválido para TtpGuia: 8");
  EXPECT_EQ(MensagemDe([] { StrToTpNFCredito("07"); }), "Valor string inválido para TtpNFCredito: 07");
}

}  // namespace
}  // namespace vero::documents::vknConversaoNFe
