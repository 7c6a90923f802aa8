#include <gtest/gtest.h>

#include <fstream>

#include "JanelaTeste.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/sat/VozuSAT.h"

namespace vero::monitor {
namespace {

using ConfiguracaoSAT = teste::JanelaTeste;
using namespace vero::documents::sat;
namespace conv = vero::documents::VozuDFeConversao;

TEST_F(ConfiguracaoSAT, SecoesDoSATChegamAoComponente) {
  EscreverIni(
      "[SAT]\r\nModelo=2\r\nNomeDLL=/opt/sat/libsat.so\r\nArqLog=sat.log\r\nCodigoAtivacao=987654\r\n"
      "NumeroCaixa=7\r\nAmbiente=0\r\nPaginaDeCodigo=1252\r\nversaoDadosEnt=0,08\r\nPathCFe=/dados/cfe\r\n"
      "PathCFeCanc=/dados/canc\r\nPathCFeEnvio=/dados/env\r\nSalvarCFe=0\r\nSalvarCFeCanc=1\r\nSalvarEnvio=0\r\n"
      "SepararPorCNPJ=0\r\nSepararPorMES=0\r\nSepararPorANO=1\r\nSepararPorDIA=1\r\nSepararPorModelo=1\r\n"
      "ValidarNumeroSessaoResposta=0\r\nPrefixoArqCFe=V\r\nPrefixoArqCFeCanc=C\r\n"
      "[SATEmit]\r\nCNPJ=08723218000186\r\nIE=111\r\nIM=222\r\nRegTributario=1\r\nRegTribISSQN=6\r\n"
      "IndRatISSQN=1\r\n"
      "[SATSwH]\r\nCNPJ=16716114000172\r\nAssinatura=QUJD\r\n"
      "[SATRede]\r\ntipoInter=1\r\ntipoLan=2\r\nSSID=Loja\r\nseg=5\r\ncodigo=frase\r\nlanIP=10.0.0.2\r\n"
      "lanMask=255.0.0.0\r\nlanGW=10.0.0.1\r\nlanDNS1=8.8.8.8\r\nlanDNS2=1.1.1.1\r\nproxy=1\r\nproxy_ip=10.0.0.9\r\n"
      "proxy_porta=3128\r\nproxy_user=pu\r\nproxy_senha=ps\r\n"
      "[SATIntegrador]\r\nInput=/int/in\r\nOutput=/int/out\r\nTimeout=45\r\n");
  Janela().CarregarConfiguracao(false);
  auto* sat = Janela().Componente<TVozuSAT>("SAT");
  ASSERT_NE(sat, nullptr);
  EXPECT_EQ(sat->Modelo(), TVozuSATModelo::satDinamico_stdcall);
  EXPECT_EQ(sat->NomeDLL(), "/opt/sat/libsat.so");
  EXPECT_EQ(sat->ArqLOG, Pasta() + "sat.log");
  EXPECT_FALSE(sat->ValidarNumeroSessaoResposta);
  EXPECT_EQ(sat->GetcodigoDeAtivacao(), "987654");
  EXPECT_EQ(sat->GetsignAC(), "QUJD");

  const TVozuSATConfig& c = sat->Config();
  EXPECT_EQ(c.ide_numeroCaixa, 7);
  EXPECT_EQ(c.ide_tpAmb, conv::TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(c.ide_CNPJ, "16716114000172");
  EXPECT_EQ(c.emit_CNPJ, "08723218000186");
  EXPECT_EQ(c.emit_IE, "111");
  EXPECT_EQ(c.emit_IM, "222");
  EXPECT_EQ(c.emit_cRegTrib, conv::TRegTrib::RTSimplesNacional);
  EXPECT_EQ(c.emit_cRegTribISSQN, conv::TRegTribISSQN::RTISSNenhum);
  EXPECT_EQ(c.emit_indRatISSQN, conv::TindRatISSQN::irNao);
  EXPECT_EQ(c.PaginaDeCodigo, 1252);
  EXPECT_DOUBLE_EQ(c.infCFe_versaoDadosEnt, 0.08);

  TVozuSATConfigArquivos& a = sat->ConfigArquivos();
  EXPECT_EQ(a.PastaCFeVenda(), "/dados/cfe/Vendas");
  EXPECT_EQ(a.PastaCFeCancelamento(), "/dados/canc/Cancelamentos");
  EXPECT_EQ(a.PastaEnvio(), "/dados/env/Enviados");
  EXPECT_FALSE(a.SalvarCFe);
  EXPECT_TRUE(a.SalvarCFeCanc);
  EXPECT_FALSE(a.SalvarEnvio);
  EXPECT_FALSE(a.SepararPorCNPJ);
  EXPECT_TRUE(a.SepararPorModelo);
  EXPECT_TRUE(a.SepararPorAno);
  EXPECT_TRUE(a.SepararPorDia());
  EXPECT_EQ(a.PrefixoArqCFe, "V");
  EXPECT_EQ(a.PrefixoArqCFeCanc, "C");

  const TRede& r = sat->Rede();
  EXPECT_EQ(r.tipoInter, TTipoInterface::infWIFI);
  EXPECT_EQ(r.tipoLan, TTipoLan::lanIPFIX);
  EXPECT_EQ(r.seg, TSegSemFio::segWPA_ENTERPRISE);
  EXPECT_EQ(r.SSID, "Loja");
  EXPECT_EQ(r.codigo, "frase");
  EXPECT_EQ(r.lanIP, "10.0.0.2");
  EXPECT_EQ(r.lanDNS2, "1.1.1.1");
  EXPECT_EQ(r.proxy, 1);
  EXPECT_EQ(r.proxy_porta, 3128);
  EXPECT_EQ(r.proxy_senha, "ps");

  ASSERT_NE(sat->Integrador(), nullptr);
  EXPECT_EQ(sat->Integrador()->PastaInput(), "/int/in/");
  EXPECT_EQ(sat->Integrador()->PastaOutput(), "/int/out/");
  EXPECT_EQ(sat->Integrador()->Timeout(), 45);
}

TEST_F(ConfiguracaoSAT, ModeloForaDaListaNaoEscolheDriver) {
  EscreverIni("[SAT]\r\nModelo=9\r\n");
  Janela().CarregarConfiguracao(false);
  EXPECT_EQ(Janela().Componente<TVozuSAT>("SAT")->Modelo(), TVozuSATModelo::satNenhum);
}

TEST_F(ConfiguracaoSAT, MFeComOIntegradorDaJanela) {
  EscreverIni("[SAT]\r\nModelo=3\r\n");
  Janela().CarregarConfiguracao(false);
  auto* sat = Janela().Componente<TVozuSAT>("SAT");
  EXPECT_EQ(sat->Modelo(), TVozuSATModelo::mfe_Integrador_XML);
  EXPECT_EQ(sat->SATClass().GetModeloStr(), "MFe_Integrador_XML");
}

TEST_F(ConfiguracaoSAT, CodigoLidoDaPaginaACadaUso) {
  EscreverIni("[SAT]\r\nCodigoAtivacao=111\r\n");
  Janela().CarregarConfiguracao(false);
  auto* sat = Janela().Componente<TVozuSAT>("SAT");
  EXPECT_EQ(sat->GetcodigoDeAtivacao(), "111");
  Controle<TEdit>("edtCodigoAtivacao").SetText("222");
  EXPECT_EQ(sat->GetcodigoDeAtivacao(), "222");
}

TEST_F(ConfiguracaoSAT, TagServeUmNumeroDeSessao) {
  EscreverIni("[SAT]\r\nModelo=0\r\n");
  Janela().CarregarConfiguracao(false);
  auto* sat = Janela().Componente<TVozuSAT>("SAT");
  ASSERT_TRUE(sat->OnGetNumeroSessao);
  int32_t numero = 55;
  sat->OnGetNumeroSessao(numero);
  EXPECT_EQ(numero, 55);  // no Tag: the drawn number stays
  sat->Tag = 900;
  sat->OnGetNumeroSessao(numero);
  EXPECT_EQ(numero, 900);
  EXPECT_EQ(sat->Tag, 0);
  numero = 56;
  sat->OnGetNumeroSessao(numero);
  EXPECT_EQ(numero, 56);
}

}  // namespace
}  // namespace vero::monitor
