// The CF-e sale receipt built for an Epson printer (tags translated to the
// dialect's bytes, the port replaced by a counter), beside escpos-buffer in
// Node.js writing the same lines and QR code into memory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/extrato/VozuSATExtratoESCPOS.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::documents::sat;
namespace fs = std::filesystem;

Money M(double v) { return Money::FromDouble(v); }

void PreencherVenda(TCFe& c) {
  c.infCFe.ID = "35150708723218000186599000040190000215133408";
  c.ide.cUF = 35;
  c.ide.nserieSAT = 900004019;
  c.ide.nCFe = 21;
  c.ide.DataHora = vero::rtl::EncodeDateTime(2015, 7, 18, 15, 44, 23, 0);
  c.ide.tpAmb = cnv::TvknTipoAmbiente::taProducao;
  c.ide.assinaturaQRCODE = "QRSIG==";
  c.Emit.CNPJ = "08723218000186";
  c.Emit.xNome = "TANCA INFORMATICA EIRELI";
  c.Emit.xFant = "TANCA";
  c.Emit.EnderEmit.xLgr = "RUA ENGENHEIRO JORGE OLIVA";
  c.Emit.EnderEmit.nro = "73";
  c.Emit.EnderEmit.xBairro = "VILA MASCOTE";
  c.Emit.EnderEmit.xMun = "SAO PAULO";
  c.Emit.EnderEmit.CEP = 4362060;
  c.Emit.IE = "149626224113";
  c.Emit.IM = "123123";
  c.Emit.cRegTrib = cnv::TvknRegTrib::RTRegimeNormal;
  auto& i1 = c.Det.New();
  i1.nItem = 1;
  i1.Prod.cProd = "7894321722016";
  i1.Prod.xProd = "TODDYNHO 200 ML";
  i1.Prod.qCom = 1;
  i1.Prod.uCom = "UN";
  i1.Prod.vUnCom = 2;
  i1.Prod.vProd = M(2);
  auto& i2 = c.Det.New();
  i2.nItem = 2;
  i2.Prod.cProd = "P2";
  i2.Prod.xProd = "GASOLINA COMUM";
  i2.Prod.qCom = 1.5;
  i2.Prod.uCom = "L";
  i2.Prod.vUnCom = 5.499;
  i2.Prod.Combustivel = true;
  i2.Prod.vProd = M(8.25);
  i2.Prod.vDesc = M(0.25);
  i2.Imposto.vItem12741 = M(1.10);
  c.Total.ICMSTot.vProd = M(10.25);
  c.Total.ICMSTot.vDesc = M(0.25);
  c.Total.vCFe = M(10);
  c.Total.vCFeLei12741 = M(1.10);
  auto& mp = c.Pagto.New();
  mp.vMP = M(20);
  c.Pagto.vTroco = M(10);
  c.InfAdic.infCpl = "Obrigado;Volte sempre";
  auto& obs = c.obsFisco.New();
  obs.xCampo = "xCampo1";
  obs.xTexto = "xTexto1";
}

void BM_ExtratoESCPOS_Venda(benchmark::State& state) {
  vero::devices::TVozuPosPrinter p;
  p.SetModelo(vero::devices::TVozuPosPrinterModelo::ppEscPosEpson);
  p.SetPorta("NULL");
  p.SetControlePorta(true);
  std::size_t bytes = 0;
  p.OnEnviarStringDevice = [&](const std::string& s, bool& tratado) {
    bytes += s.size();
    tratado = true;
  };
  TVozuSAT sat;
  TVozuSATExtratoESCPOS extrato;
  extrato.SetVozuSAT(&sat);
  extrato.SetPosPrinter(&p);
  extrato.ImprimeQRCodeLateral = false;
  extrato.ImprimeLogoLateral = false;
  extrato.SetSistema("");
  TCFe venda;
  PreencherVenda(venda);
  for (auto _ : state) extrato.ImprimirExtrato(&venda);
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ExtratoESCPOS_Venda)->Unit(benchmark::kMicrosecond);

// Node's own clock over 1000 receipts after a warm-up, so its start-up is
// not counted.
void BM_EscposBuffer_Venda(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/escpos-buffer")) {
    state.SkipWithError("escpos-buffer not installed: run npm install in bench/sat_extrato");
    return;
  }
  for (auto _ : state) {
    const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/extrato_escpos_buffer.js' 1000";
    std::unique_ptr<FILE, int (*)(FILE*)> saida(::popen(cmd.c_str(), "r"), ::pclose);
    char linha[64] = {};
    if (!saida || !std::fgets(linha, sizeof linha, saida.get())) {
      state.SkipWithError("escpos-buffer failed");
      return;
    }
    state.SetIterationTime(std::stod(linha) / 1e9);
  }
}
BENCHMARK(BM_EscposBuffer_Venda)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
