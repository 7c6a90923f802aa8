// ZPL II and EscLabel jobs drawn by an outside renderer (zpl-renderer-js
// under node, offline) and every barcode and QR code read back from the
// picture by zbarimg.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "devices/label/VozuETQ.h"
#include "devices/tests/label/LabelTestUtil.h"

namespace vero::devices {
namespace {

namespace fs = std::filesystem;
using B = TVozuTipoCodBarra;
using O = TVozuETQOrientacao;

const std::string kJuiz = std::string(VERO_LABEL_TESTES_DIR) + "/zpl";

std::set<std::string> Ler(const std::string& saida) {
  std::set<std::string> r;
  std::istringstream in(saida);
  std::string l;
  while (std::getline(in, l))
    if (!l.empty()) r.insert(l);
  return r;
}

class ZplDesenhado : public ::testing::TestWithParam<TVozuETQModelo> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kJuiz + "/node_modules/zpl-renderer-js")) << "run scripts/install-deps.sh";
    dir_ = fs::temp_directory_path() / ("zpl_" + std::to_string(::getpid()) + "_" + std::to_string(int(GetParam())));
    fs::create_directories(dir_);
    etq_.SetPorta("FILE:" + (dir_ / "job.zpl").string());
    etq_.SetModelo(GetParam());
    etq_.SetUnidade(TVozuETQUnidade::etqDots);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The pictures' barcodes, "TYPE:data" each, from every label of the job.
  std::set<std::string> Desenhar(int etiquetas) {
    etq_.Desativar();
    const std::string cmd = "cd '" + dir_.string() + "' && node '" + kJuiz + "/renderizar.js' job.zpl etq 101.6 203.2 8";
    const std::string n = test::Shell(cmd + " 2>&1", "");
    EXPECT_EQ(n, std::to_string(etiquetas) + "\n") << test::LerArquivo(dir_ / "job.zpl");
    std::set<std::string> lidos;
    for (int i = 0; i < etiquetas; ++i) {
      const auto png = dir_ / ("etq-" + std::to_string(i) + ".png");
      for (const auto& l : Ler(test::Shell("zbarimg -q '" + png.string() + "' 2>/dev/null", ""))) lidos.insert(l);
    }
    return lidos;
  }
  fs::path dir_;
  TVozuETQ etq_;
};

TEST_P(ZplDesenhado, CadaCodigoLidoDaImagem) {
  struct {
    B tipo;
    const char* dados;
    const char* lido;
  } const barras[] = {
      {B::barCODE128, "VERO-128", "CODE-128:VERO-128"},
      {B::barCODE39, "VERO39", "CODE-39:VERO39"},
      {B::barEAN13, "789100010010", "EAN-13:7891000100103"},
      {B::barINTERLEAVED, "12345678", "I2/5:12345678"},
  };
  // The renderer draws no EAN-8, UPC-A, Code 93 or Codabar (^B8, ^BU, ^BA,
  // ^BK): those stay judged byte by byte in the dialect tables.
  std::set<std::string> esperado;
  etq_.IniciarEtiqueta();
  etq_.ImprimirTexto(O::orNormal, "0", 2, 2, 20, 40, "ETIQUETA");
  int y = 80;
  for (const auto& b : barras) {
    etq_.ImprimirBarras(O::orNormal, b.tipo, 2, 2, y, 40, b.dados, 80);
    esperado.insert(b.lido);
    y += 150;
  }
  etq_.ImprimirQRCode(y, 40, "https://vero.test/etq?id=42", 5, 2);
  esperado.insert("QR-Code:https://vero.test/etq?id=42");
  etq_.FinalizarEtiqueta();
  // A second label in the same job, its QR code at another error level.
  etq_.IniciarEtiqueta();
  etq_.ImprimirQRCode(40, 40, "SEGUNDA 2/2", 6, 3);
  esperado.insert("QR-Code:SEGUNDA 2/2");
  etq_.Imprimir();
  EXPECT_EQ(Desenhar(2), esperado);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, ZplDesenhado, ::testing::Values(TVozuETQModelo::etqZPLII, TVozuETQModelo::etqEscLabel),
                         [](const auto& i) { return i.param == TVozuETQModelo::etqZPLII ? "ZPLII" : "EscLabel"; });

}  // namespace
}  // namespace vero::devices
