// Every setting the device families (and the receipt printer the document
// families share) copy one to one reaches the device component; a flag is applied both ways, so its default proves nothing.

#include <gtest/gtest.h>

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/scale/RiduDOZ.h"
#include "monitor/bal/VozuObjetoBAL.h"
#include "monitor/chq/VozuObjetoCHQ.h"
#include "monitor/config/ConfigMonitor.h"
#include "monitor/dis/VozuObjetoDIS.h"
#include "monitor/etq/VozuObjetoETQ.h"
#include "monitor/gav/VozuObjetoGAV.h"
#include "monitor/lcb/VozuObjetoLCB.h"
#include "monitor/nfe/ImpressoraPosNFe.h"

namespace vero::monitor {
namespace {

TEST(CopiaConfigDispositivos, DrawerChequeDisplayAndScale) {
  TGAVConfig gavConfig;
  gavConfig.Porta = "/dev/ttyS1";
  gavConfig.StringAbertura = "#027,p,0";
  gavConfig.AberturaIntervalo = 4321;
  vero::devices::TVozuGAV gav;
  AplicarConfiguracaoGAV(gav, gavConfig);
  EXPECT_EQ(gav.Porta(), "/dev/ttyS1");
  EXPECT_EQ(gav.StrComando(), "#027,p,0");
  EXPECT_EQ(gav.AberturaIntervalo(), 4321);

  TCHQConfig chqConfig;
  chqConfig.Porta = "/dev/ttyS2";
  chqConfig.Favorecido = "Fornecedor";
  chqConfig.Cidade = "Curitiba";
  vero::devices::TReviRIV chq;
  AplicarConfiguracaoCHQ(chq, chqConfig);
  EXPECT_EQ(chq.Porta(), "/dev/ttyS2");
  EXPECT_EQ(chq.Favorecido(), "Fornecedor");
  EXPECT_EQ(chq.Cidade(), "Curitiba");

  TDISConfig disConfig;
  disConfig.Porta = "/dev/ttyS3";
  disConfig.Intervalo = 333;
  disConfig.Passos = 4;
  disConfig.IntervaloEnvioBytes = 9;
  vero::devices::TDaruDAR dis;
  AplicarConfiguracaoDIS(dis, disConfig);
  EXPECT_EQ(dis.Porta(), "/dev/ttyS3");
  EXPECT_EQ(dis.Intervalo(), 333);
  EXPECT_EQ(dis.Passos(), 4);
  EXPECT_EQ(dis.IntervaloEnvioBytes(), 9);

  TBALConfig balConfig;
  balConfig.Porta = "/dev/ttyS4";
  balConfig.Intervalo = 444;
  vero::devices::TRiduDOZ bal;
  AplicarConfiguracaoBAL(bal, balConfig);
  EXPECT_EQ(bal.Porta(), "/dev/ttyS4");
  EXPECT_EQ(bal.Intervalo(), 444);
}

TEST(CopiaConfigDispositivos, LabelAndBarcodeReader) {
  for (const bool ligado : {true, false}) {
    SCOPED_TRACE(ligado);
    TETQConfig etqConfig;
    etqConfig.Porta = "/dev/usb/lp0";
    etqConfig.LimparMemoria = ligado;
    etqConfig.Temperatura = ligado ? 17 : 23;
    etqConfig.Velocidade = ligado ? 7 : 2;
    etqConfig.MargemEsquerda = ligado ? 31 : 13;
    vero::devices::TVozuETQ etq;
    AplicarConfiguracaoETQ(etq, etqConfig);
    EXPECT_EQ(etq.LimparMemoria(), ligado);
    EXPECT_EQ(etq.Temperatura(), ligado ? 17 : 23);
    EXPECT_EQ(etq.Velocidade(), ligado ? 7 : 2);
    EXPECT_EQ(etq.MargemEsquerda, ligado ? 31 : 13);

    TLCBConfig lcbConfig;
    lcbConfig.Porta = "/dev/ttyS5";
    lcbConfig.Intervalo = 555;
    lcbConfig.SufixoLeitor = "FIM";
    lcbConfig.ExcluirSufixo = ligado;
    lcbConfig.PrefixoAExcluir = "PRE";
    lcbConfig.Teclado = !ligado;
    vero::devices::TVozuLCB lcb;
    AplicarConfiguracaoLCB(lcb, lcbConfig);
    EXPECT_EQ(lcb.Porta(), "/dev/ttyS5");
    EXPECT_EQ(lcb.Intervalo(), 555);
    EXPECT_EQ(lcb.Sufixo(), "FIM");
    EXPECT_EQ(lcb.ExcluirSufixo, ligado);
    EXPECT_EQ(lcb.PrefixoAExcluir(), "PRE");
    EXPECT_EQ(lcb.UsarFila(), ligado) << "the queue unless codes are typed";
  }
}

TEST(CopiaConfigDispositivos, ReceiptPrinter) {
  for (const bool ligado : {true, false}) {
    SCOPED_TRACE(ligado);
    TPosPrinterConfig c;
    c.LinhasPular = ligado ? 6 : 8;
    c.Colunas = ligado ? 42 : 56;
    c.CortarPapel = ligado;
    c.LinhasBuffer = ligado ? 11 : 12;
    c.TraduzirTags = ligado;
    c.IgnorarTags = ligado;
    vero::devices::TVozuPosPrinter pos;
    vero::monitor::nfe::AplicarConfiguracaoPosPrinter(pos, c);
    EXPECT_EQ(pos.LinhasEntreCupons(), ligado ? 6 : 8);
    EXPECT_EQ(pos.ColunasFonteNormal(), ligado ? 42 : 56);
    EXPECT_EQ(pos.CortaPapel(), ligado);
    EXPECT_EQ(pos.LinhasBuffer(), ligado ? 11 : 12);
    EXPECT_EQ(pos.TraduzirTags(), ligado);
    EXPECT_EQ(pos.IgnorarTags(), ligado);
  }
}

}  // namespace
}  // namespace vero::monitor
