#include "documents/core/vkmdfeConversaoMDFe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "ConfereConversores.h"

namespace vero::documents::vkmdfeConversaoMDFe {
namespace {

using teste::ConfereLista;

// The high-performance flag is the shared yes/no type.
static_assert(std::is_same_v<TIndicador, vknConversao::TvknIndicador>);

// ---- schemas, layouts, versions, events ----

TEST(vkmdfeConversaoMDFe, SchemaNames) {
  using S = TSchemaMDFe;
  const std::pair<S, const char*> nomes[] = {
      {S::schErro, "Erro"},
      {S::schMDFe, "MDFe"},
      {S::schEventoMDFe, "EventoMDFe"},
      {S::schconsReciMDFe, "consReciMDFe"},
      {S::schconsSitMDFe, "consSitMDFe"},
      {S::schconsStatServMDFe, "consStatServMDFe"},
      {S::schmdfeModalAereo, "mdfeModalAereo"},
      {S::schmdfeModalAquaviario, "mdfeModalAquaviario"},
      {S::schmdfeModalFerroviario, "mdfeModalFerroviario"},
      {S::schmdfeModalRodoviario, "mdfeModalRodoviario"},
      {S::schevCancMDFe, "evCancMDFe"},
      {S::schevEncMDFe, "evEncMDFe"},
      {S::schevIncCondutorMDFe, "evIncCondutorMDFe"},
      {S::schdistDFeInt, "distDFeInt"},
      {S::schconsMDFeNaoEnc, "consMDFeNaoEnc"},
      {S::schevInclusaoDFeMDFe, "evInclusaoDFeMDFe"},
      {S::schevPagtoOperMDFe, "evPagtoOperMDFe"},
      {S::schevConfirmaServMDFe, "evConfirmaServMDFe"},
      {S::schevAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe"},
  };
  static_assert(std::size(nomes) == 19);
  for (std::size_t i = 0; i < std::size(nomes); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(nomes[i].first), i);
    EXPECT_EQ(SchemaMDFeToStr(nomes[i].first), nomes[i].second);
  }
}

TEST(vkmdfeConversaoMDFe, LayoutsServicesAndSchemas) {
  using L = TLayOutMDFe;
  using S = TSchemaMDFe;
  struct Linha {
    L layout;
    const char* servico;
    S schema;
  } linhas[] = {
      {L::LayMDFeRecepcao, "MDFeRecepcao", S::schMDFe},
      {L::LayMDFeRetRecepcao, "MDFeRetRecepcao", S::schconsReciMDFe},
      {L::LayMDFeConsulta, "MDFeConsultaProtocolo", S::schconsSitMDFe},
      {L::LayMDFeStatusServico, "MDFeStatusServico", S::schconsStatServMDFe},
      {L::LayMDFeEvento, "RecepcaoEvento", S::schEventoMDFe},
      {L::LayMDFeConsNaoEnc, "MDFeConsNaoEnc", S::schconsMDFeNaoEnc},
      {L::LayMDFeDistDFeInt, "MDFeDistDFeInt", S::schdistDFeInt},
      {L::LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc", S::schMDFe},
      {L::LayMDFeURLQRCode, "", S::schErro},
      {L::LayURLConsultaMDFe, "", S::schErro},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.servico);
    EXPECT_EQ(LayOutMDFeToServico(l.layout), l.servico);
    EXPECT_EQ(LayOutMDFeToSchema(l.layout), l.schema);
    bool ok = false;
    const L lido = ServicoToLayOutMDFe(ok, l.servico);
    EXPECT_EQ(ok, *l.servico != '\0');
    EXPECT_EQ(lido, ok ? l.layout : L::LayMDFeRecepcao);
  }
  bool ok = false;
  EXPECT_EQ(ServicoToLayOutMDFe(ok, "MDFECONSNAOENC"), L::LayMDFeConsNaoEnc);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ServicoToLayOutMDFe(ok, "MDFeConsulta"), L::LayMDFeRecepcao);
  EXPECT_FALSE(ok);
}

TEST(vkmdfeConversaoMDFe, Versions) {
  using V = TVersaoMDFe;
  ConfereLista<V>(VersaoMDFeToStr, StrToVersaoMDFe, {{V::ve100, "1.00"}, {V::ve300, "3.00"}}, V::ve100, "versao");
  EXPECT_EQ(VersaoMDFeToDbl(V::ve100), 1.0);
  EXPECT_EQ(VersaoMDFeToDbl(V::ve300), 3.0);
  bool ok = false;
  EXPECT_EQ(DblToVersaoMDFe(ok, 1), V::ve100);
  EXPECT_TRUE(ok);
  ok = false;
  EXPECT_EQ(DblToVersaoMDFe(ok, 3), V::ve300);
  EXPECT_TRUE(ok);
  for (double numero : {2.0, 0.0, 3.1, std::nextafter(3.0, 0.0), std::numeric_limits<double>::quiet_NaN()}) {
    ok = true;
    EXPECT_EQ(DblToVersaoMDFe(ok, numero), V::ve100) << numero;
    EXPECT_FALSE(ok) << numero;
  }
  EXPECT_EQ(StrToVersaoMDFe(ok, "2.00"), V::ve100);
  EXPECT_FALSE(ok);
  using M = TModalMDFe;
  for (M modal : {M::moRodoviario, M::moAereo, M::moAquaviario, M::moFerroviario}) {
    EXPECT_EQ(VersaoModalMDFeToStr(V::ve100, modal), "1.00");
    EXPECT_EQ(VersaoModalMDFeToStr(V::ve300, modal), "3.00");
  }
}

TEST(vkmdfeConversaoMDFe, EventCodes) {
  using TE = TvknTpEvento;
  const std::pair<const char*, TE> eventos[] = {
      {"-99999", TE::teNaoMapeado},        {"110111", TE::teCancelamento},
      {"110112", TE::teEncerramento},      {"110114", TE::teInclusaoCondutor},
      {"110115", TE::teInclusaoDFe},       {"110116", TE::tePagamentoOperacao},
      {"310112", TE::teEncerramentoFisco}, {"510620", TE::teRegistroPassagemBRId},
      {"110117", TE::teConfirmaServMDFe},  {"110118", TE::teAlteracaoPagtoServMDFe},
  };
  for (const auto& [codigo, valor] : eventos) {
    bool ok = false;
    EXPECT_EQ(StrToTpEventoMDFe(ok, codigo), valor) << codigo;
    EXPECT_TRUE(ok);
    EXPECT_EQ(vknConversao::TpEventoToStr(valor), codigo);
  }
  // Codes the common table also gives to other events read as the MDF-e's.
  const std::pair<TE, TE> partilhados[] = {{TE::teCancSubst, TE::teEncerramento},
                                           {TE::teNaoEmbarque, TE::teInclusaoDFe},
                                           {TE::teAlteracaoPoltrona, TE::tePagamentoOperacao},
                                           {TE::teExcessoBagagem, TE::teConfirmaServMDFe}};
  for (const auto& [outro, doMDFe] : partilhados) {
    bool ok = false;
    EXPECT_EQ(StrToTpEventoMDFe(ok, vknConversao::TpEventoToStr(outro)), doMDFe);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(StrToTpEventoMDFe(ok, "110110"), TE::teNaoMapeado);  // a CT-e code
  EXPECT_FALSE(ok);
}

TEST(vkmdfeConversaoMDFe, EventReaderThroughTheRegistry) {
  vknConversao::RegisterStrToTpEventoDFe(StrToTpEventoMDFe, "MDFe");
  bool ok = false;
  EXPECT_EQ(vknConversao::StrToTpEventoDFe(ok, "110115", "mdfe"), TvknTpEvento::teInclusaoDFe);
  EXPECT_TRUE(ok);
}

// ---- field codes ----

TEST(vkmdfeConversaoMDFe, FieldPairs) {
  using EM = TTpEmitenteMDFe;
  ConfereLista<EM>(TpEmitenteToStr, StrToTpEmitente,
                   {{EM::teTransportadora, "1"}, {EM::teTranspCargaPropria, "2"}, {EM::teTranspCTeGlobalizado, "3"}},
                   EM::teTransportadora, "tpEmit");
  using MO = TModalMDFe;
  ConfereLista<MO>(ModalMDFeToStr, StrToModalMDFe,
                   {{MO::moRodoviario, "1"}, {MO::moAereo, "2"}, {MO::moAquaviario, "3"}, {MO::moFerroviario, "4"}},
                   MO::moRodoviario, "modal");
  using TR = TTransportadorMDFe;
  ConfereLista<TR>(TransportadorToStr, StrToTransportador,
                   {{TR::ttNenhum, "0"}, {TR::ttETC, "1"}, {TR::ttTAC, "2"}, {TR::ttCTC, "3"}}, TR::ttNenhum,
                   "tpTransp");
  using RS = TRspSegMDFe;
  ConfereLista<RS>(RspSegMDFeToStr, StrToRspSegMDFe, {{RS::rsEmitente, "1"}, {RS::rsTomadorServico, "2"}},
                   RS::rsEmitente, "respSeg");
  EXPECT_EQ(RspSegMDFeToDescStr(RS::rsEmitente), "EMITENTE");
  EXPECT_EQ(RspSegMDFeToDescStr(RS::rsTomadorServico), "TOMADOR SERVICO");
  using CG = TCarga;
  ConfereLista<CG>(TpCargaToStr, StrToTpCarga,
                   {{CG::tcGranelSolido, "01"}, {CG::tcGranelLiquido, "02"}, {CG::tcFrigorificada, "03"},
                    {CG::tcConteinerizada, "04"}, {CG::tcCargaGeral, "05"}, {CG::tcNeogranel, "06"},
                    {CG::tcPerigosaGranelSolido, "07"}, {CG::tcPerigosaGranelLiquido, "08"},
                    {CG::tcPerigosaCargaFrigorificada, "09"}, {CG::tcPerigosaConteinerizada, "10"},
                    {CG::tcPerigosaCargaGeral, "11"}, {CG::tcGranelPressurizada, "12"}},
                   CG::tcGranelSolido, "tpCarga");
  using IP = TIndPag;
  ConfereLista<IP>(IndPagMDFeToStr, StrToIndPagMDFe, {{IP::ipVista, "0"}, {IP::ipPrazo, "1"}}, IP::ipVista, "indPag");
  using CO = TComp;
  ConfereLista<CO>(TpCompMDFeToStr, StrToTpCompMDFe,
                   {{CO::tcValePedagio, "01"}, {CO::tcImpostos, "02"}, {CO::tcDespesas, "03"}, {CO::tcFrete, "04"},
                    {CO::tcOutros, "99"}},
                   CO::tcValePedagio, "tpComp");
  using IN = TIndicador;
  ConfereLista<IN>(IndAltoDesempToStr, StrToIndAltoDesemp, {{IN::tiSim, "1"}, {IN::tiNao, ""}}, IN::tiSim,
                   "indAltoDesemp");
  using VP = TtpValePed;
  ConfereLista<VP>(TpValePedToStr, StrToTpValePed,
                   {{VP::tvpNenhum, ""}, {VP::tvpTAG, "01"}, {VP::tvpCupom, "02"}, {VP::tvpCartao, "03"},
                    {VP::tvpLeituraPlaca, "04"}},
                   VP::tvpNenhum, "tpValePed");
  using CV = TcategCombVeic;
  ConfereLista<CV>(CategCombVeicToStr, StrToCategCombVeic,
                   {{CV::tcNenhum, ""}, {CV::tcVeicCom2Eixos, "02"}, {CV::tcVeicCom3Eixos, "04"},
                    {CV::tcVeicCom4Eixos, "06"}, {CV::tcVeicCom5Eixos, "07"}, {CV::tcVeicCom6Eixos, "08"},
                    {CV::tcVeicCom7Eixos, "10"}, {CV::tcVeicCom8Eixos, "11"}, {CV::tcVeicCom9Eixos, "12"},
                    {CV::tcVeicCom10Eixos, "13"}, {CV::tcVeicComAcima10Eixos, "14"}},
                   CV::tcNenhum, "categCombVeic");
  using AN = TtpAntecip;
  ConfereLista<AN>(TpAntecipToStr, StrToTpAntecip,
                   {{AN::taNenhum, ""}, {AN::taNaoPermiteAntecipar, "0"}, {AN::taPermiteAntecipar, "1"},
                    {AN::taPermiteAnteciparComConfirmacao, "2"}},
                   AN::taNenhum, "tpAntecip");
}

TEST(vkmdfeConversaoMDFe, FieldEdgeCases) {
  bool ok = true;
  EXPECT_EQ(StrToTransportador(ok, ""), TTransportadorMDFe::ttNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTransportador(ok, "0"), TTransportadorMDFe::ttNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToCategCombVeic(ok, "03"), TcategCombVeic::tcNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToCategCombVeic(ok, ""), TcategCombVeic::tcNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpAntecip(ok, "3"), TtpAntecip::taNenhum);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpAntecip(ok, "0"), TtpAntecip::taNaoPermiteAntecipar);
  EXPECT_TRUE(ok);
  for (const char* texto : {"0", "N", "2"}) {
    ok = true;
    EXPECT_EQ(StrToIndAltoDesemp(ok, texto), TIndicador::tiSim) << texto;
    EXPECT_FALSE(ok);
  }
  EXPECT_EQ(StrToIndAltoDesemp(ok, ""), TIndicador::tiNao);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpCompMDFe(ok, "05"), TComp::tcValePedagio);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace vero::documents::vkmdfeConversaoMDFe
