// The component's job assembly, the Base64 form and the image uploads,
// through a file port and outside judges.

#include <gtest/gtest.h>

#include <filesystem>

#include "devices/label/VozuETQ.h"
#include "devices/label/VozuETQImagem.h"
#include "devices/label/VozuETQZplII.h"
#include "devices/tests/label/LabelTestUtil.h"
#include "devices/tests/label/LeitorLinguagens.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

using O = TVozuETQOrientacao;
namespace fs = std::filesystem;

// Gives each test its own directory, named after the process and the test, so runs side by side do
// not overwrite each other. The component prints to a file there, and the tests compare its bytes.
class Componente : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lbl_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    saida_ = dir_ / "saida.prn";
    etq_.SetPorta("FILE:" + saida_.string());
  }
  void TearDown() override {
    // Deactivated first so that the component has let go of the output file before the directory
    // is removed.
    etq_.Desativar();
    fs::remove_all(dir_);
  }
  std::string Enviado() {
    // The port is released before reading, so the file holds all that was sent. Printing more
    // after this call needs a new activation.
    etq_.Desativar();
    return test::LerArquivo(saida_);
  }
  // The vertical position comes first: 50 down and 100 across, in tenths of a millimetre.
  void Campos() {
    etq_.ImprimirTexto(O::orNormal, "2", 1, 1, 50, 100, "ABC");
    etq_.ImprimirCaixa(50, 100, 500, 300, 3, 3);
    etq_.ImprimirLinha(50, 100, 500, 3);
  }
  fs::path dir_, saida_;
  TVozuETQ etq_;
};

TEST_F(Componente, Epl2DuasEtiquetasNaOrdemDoJob) {
  etq_.SetModelo(TVozuETQModelo::etqEpl2);
  etq_.ImprimirLinha(50, 100, 500, 3);  // before the header: goes after it
  etq_.IniciarEtiqueta();
  etq_.ImprimirTexto(O::orNormal, "2", 1, 1, 50, 100, "ABC");
  etq_.FinalizarEtiqueta(2, 0);
  etq_.ImprimirCaixa(50, 100, 500, 300, 3, 3);  // before the pending trailer
  etq_.IniciarEtiqueta();
  etq_.ImprimirTexto(O::orNormal, "2", 1, 1, 50, 100, "DEF");
  etq_.Imprimir(1, 0);
  const std::string h = "R0,0\nO\nN\nD10\nZB\n";
  const std::string job = Enviado();
  // At about 8 dots per millimetre, 100 tenths become 80 dots and 50 become 40. The box is written
  // with its far corner, 80 + 400 = 480 and 40 + 240 = 280. P2 comes from FinalizarEtiqueta and P1
  // from Imprimir.
  EXPECT_EQ(job, h + "LO80,40,400,2\nA80,40,0,2,1,1,N,\"ABC\"\nX80,40,2,480,280\nP2\n" + h +
                     "A80,40,0,2,1,1,N,\"DEF\"\nP1\nN\n");
  EXPECT_EQ(test::ValidarEPL2(job), "");
}

TEST_F(Componente, CopiasDoFinalizarEDoImprimir) {
  etq_.SetModelo(TVozuETQModelo::etqZPLII);
  // A copy count of 1 given at the end leaves the 3 of FinalizarEtiqueta in force, while 5
  // replaces it. The second round starts clean because producing the stream empties the job.
  for (const auto& [imprimir, esperado] : {std::pair{1, "^PQ3"}, std::pair{5, "^PQ5"}}) {
    etq_.IniciarEtiqueta();
    etq_.FinalizarEtiqueta(3, 0);
    std::string b64 = etq_.GerarStreamBase64(imprimir, 0);
    const std::string job = test::Shell("base64 -d", b64);
    EXPECT_NE(job.find(std::string(esperado) + "\r\n^XZ\r\n"), std::string::npos) << job;
  }
}

TEST_F(Componente, TsplComMargemECodigoDePagina) {
  etq_.SetModelo(TVozuETQModelo::etqTSPL);
  // The fields below are placed at 0 across, so the 80 in their commands is this margin alone: 100
  // tenths of a millimetre in dots.
  etq_.MargemEsquerda = 100;
  etq_.ImprimirTexto(O::orNormal, 3, 1, 1, 50, 0, "Ação \"x\"", 0, true);
  etq_.ImprimirBarras(O::orNormal, TVozuTipoCodBarra::barCODE128, 4, 2, 50, 0, "123", 100,
                      TVozuETQBarraExibeCodigo::becSIM);
  etq_.ImprimirQRCode(50, 0, "abc", 0, 2, 7);
  etq_.Imprimir();
  const std::string job = Enviado();
  // The accents of "Ação" are reduced to plain letters and each quote turns into the TSPL escape,
  // which the validator must then accept as part of the parameter.
  EXPECT_EQ(job,
            "SHIFT 0\nSET CUTTER OFF\nCLS\nDENSITY 10\nDIRECTION 1\n"
            "TEXT 80,40,\"3\",0,1,1,\"Acao \\[\"]x\\[\"]\"\nREVERSE 77,39,159,20\n"
            "BARCODE 80,40,\"128\",80,1,0,2,4,\"123\"\nQRCODE 80,40,Q,1,A,0,\"abc\"\nPRINT 1\nCLS\n");
  EXPECT_EQ(test::ValidarTSPL(job), "");
}

TEST_F(Componente, PplaJobEmCR) {
  etq_.SetModelo(TVozuETQModelo::etqPpla);
  Campos();
  etq_.ImprimirQRCode(100, 50, "x", 4, 0, 2);
  etq_.Imprimir(1, 0);
  const std::string job = Enviado();
  // Kept apart because a hexadecimal escape takes in every hex digit after it: "\x02f220" would be
  // read as one oversized character.
  const std::string s = "\x02";
  // PPLA keeps tenths of a millimetre, so 50 and 100 appear as 0050 and 0100 instead of dots. The
  // QR literal is split just ahead of its row 0100 and column 0050.
  EXPECT_EQ(job, s + "L\r" + s + "V0\r" + s + "m\r" + s + "Q\rH10\rD11\r" +
                     "121100000500100ABC\r1X1100000500100B500300003003\r1X1100000500100L500003\r" +
                     "1W1D44000" "01000050" "2,LA,x\rQ0001\rE\r" + s + "f220\r" + s + "Q\r");
  EXPECT_EQ(test::ValidarPPLA(job), "");
}

TEST_F(Componente, BaseVaziaEnviaTextoVazio) {
  etq_.Imprimir();
  // Checked separately because LerArquivo also returns an empty text for a missing file, so the
  // next line alone would not prove that the file was created.
  EXPECT_TRUE(fs::exists(saida_));
  EXPECT_EQ(Enviado(), "");
  EXPECT_THROW(etq_.ImprimirTexto(O::orNormal, "0", 1, 1, 0, 0, "x"), vero::rtl::Exception);
}

TEST_F(Componente, Base64PorBase64Decode) {
  etq_.SetModelo(TVozuETQModelo::etqPpla);
  Campos();
  const std::string b64 = etq_.GerarStreamBase64();
  const std::string s = "\x02";
  // The same fields as in the CR job, but the stream form ends its lines with CR LF.
  EXPECT_EQ(test::Shell("base64 -d", b64), s + "L\r\n" + s + "V0\r\n" + s + "m\r\n" + s + "Q\r\nH10\r\nD11\r\n" +
                                               "121100000500100ABC\r\n1X1100000500100B500300003003\r\n"
                                               "1X1100000500100L500003\r\nQ0001\r\nE\r\n" + s + "f220\r\n" + s +
                                               "Q\r\n");
  EXPECT_EQ(test::LerArquivo(saida_), "") << "nothing is sent";
  // The job was cleared: the next stream has no fields.
  EXPECT_EQ(test::Shell("base64 -d", etq_.GerarStreamBase64()).find("ABC"), std::string::npos);
}

TEST_F(Componente, ModeloEmUsoNaoMuda) {
  etq_.SetModelo(TVozuETQModelo::etqZPLII);
  etq_.SetTemperatura(12);
  etq_.SetModelo(TVozuETQModelo::etqEpl2);
  // The temperature belongs to the component and outlives the change of model.
  EXPECT_EQ(etq_.Temperatura(), 12);
  EXPECT_EQ(etq_.Unidade(), TVozuETQUnidade::etqDecimoDeMilimetros);
  std::vector<std::string> log;
  etq_.OnGravarLog = [&](const std::string& l, bool& t) {
    log.push_back(l);
    t = true;
  };
  etq_.Ativar();
  try {
    etq_.SetModelo(TVozuETQModelo::etqTSPL);
    // Reached only if the change was accepted, since the exception skips it.
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Não é possível mudar o Modelo com VozuETQ Ativo");
  }
  // The request is logged before it is refused, so the log names etqTSPL while the model stays
  // EPL2.
  EXPECT_EQ(log.back(), "- SetModelo. etqTSPL");
  EXPECT_EQ(etq_.ModeloStr(), "EPL2");
  // The handler refers to the local log, but etq_ lives on into TearDown, which deactivates it.
  // Clearing the handler keeps it from writing to a destroyed vector.
  etq_.OnGravarLog = nullptr;
}

TEST_F(Componente, BarrasNaoSuportadas) {
  etq_.SetModelo(TVozuETQModelo::etqEpl2);
  try {
    etq_.ImprimirBarras(O::orNormal, TVozuTipoCodBarra::barCODE11, 2, 2, 0, 0, "1", 10);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Código barCODE11não suportado por: EPL2");
  }
}

TEST(CrcZB64, ConfereComCrcHqxDoPython) {
  TVozuETQ etq;
  etq.SetModelo(TVozuETQModelo::etqZPLII);
  // The cast is valid only because the model was set to ZPL II on the line before; with another
  // model EtqClass is a different type.
  auto& zpl = static_cast<TVozuETQZplII&>(etq.EtqClass());
  for (const std::string t : {"", "A", "123456789", "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAI"}) {
    // Python's crc_hqx starting from 0 is the judge. The %04X format also demands four upper-case
    // digits with leading zeros, so the empty text must give "0000".
    const std::string py = test::Shell(
        "python3 -c \"import sys,binascii;print('%04X' % binascii.crc_hqx(sys.stdin.buffer.read(),0),end='')\"", t);
    EXPECT_EQ(zpl.CrcZB64(t), py) << t;
  }
}

TEST(Imagens, PplaBmp2HexDeBaixoParaCima) {
  TVozuETQ etq;
  etq.SetModelo(TVozuETQModelo::etqPpla);
  // 12 pixels wide: the four spare bits of each row's last byte are set.
  const std::string bmp = test::MonoBMP(12, {std::string("\x12\x30", 2), std::string("\xAB\xC0", 2)});
  std::string nome = "logo-1";
  // The bottom row comes first and the bits are inverted. Row AB C0 gets its four spare bits set,
  // AB CF, and inverts to 54 30; row 12 30 becomes 12 3F and then ED C0. The name loses its
  // hyphen, goes to upper case and is handed back through nome.
  EXPECT_EQ(etq.EtqClass().ComandoCarregarImagem(bmp, nome, false, ".bmp"),
            "\x02IAFLOGO1\r" "80025430\r" "8002EDC0\r" "FFFF\r");
  EXPECT_EQ(nome, "LOGO1");
  nome = "logo-1";
  // With true the bits are not inverted, so the spare ones stay set: ABCF and 123F, still from the
  // bottom up.
  EXPECT_EQ(etq.EtqClass().ComandoCarregarImagem(bmp, nome, true, "BMP"),
            "\x02IAFLOGO1\r" "8002ABCF\r" "8002123F\r" "FFFF\r");
}

TEST(Imagens, ZplGrfPngEPcx) {
  TVozuETQ etq;
  etq.SetModelo(TVozuETQModelo::etqZPLII);
  auto& d = etq.EtqClass();
  std::string nome = "logo.bmp";
  const std::string bmp = test::MonoBMP(8, {"\x0F", "\xF0"});
  EXPECT_EQ(d.ComandoCarregarImagem(bmp, nome, false, ""), "^IDR:LOGO.GRF^FS~DGR:LOGO.GRF,2,1,F00F");
  EXPECT_EQ(nome, "LOGO.GRF");
  const std::string png = test::PNG(1);
  // The name is longer than eight characters and comes back as ETIQUETA.
  nome = "etiqueta_nova.png";
  const std::string esperado_png = "^IDR:ETIQUETA.PNG^FS~DYR:ETIQUETA.PNG,P,P," + std::to_string(png.size() + 6) +
                                   ",0,:B64:" + test::Shell("base64 -w0", png) + ":";
  // Only the beginning is compared, because the checksum of the Base64 text follows the last
  // colon; the CRC test above covers that calculation.
  EXPECT_EQ(d.ComandoCarregarImagem(png, nome, false, "").substr(0, esperado_png.size()), esperado_png);
  nome = "a.pcx";
  EXPECT_THROW(d.ComandoCarregarImagem(test::PCX(8, 1), nome, false, ""), vero::rtl::Exception);
  const std::string pcx = test::PCX(1, 1);
  // The PCX goes out as raw bytes behind its own length, 128 of header and 5 of data, without the
  // Base64 wrapping of the PNG.
  EXPECT_EQ(d.ComandoCarregarImagem(pcx, nome, false, ""),
            "^IDR:A.PCX^FS~DYR:A.PCX,B,X," + std::to_string(pcx.size()) + ",0," + pcx);
}

TEST(Imagens, Epl2ETsplSoPcxMonocromatico) {
  const std::string pcx = test::PCX(1, 1);
  for (auto modelo : {TVozuETQModelo::etqEpl2, TVozuETQModelo::etqTSPL}) {
    TVozuETQ etq;
    etq.SetModelo(modelo);
    std::string nome = "logo-01";
    const std::string r = etq.EtqClass().ComandoCarregarImagem(pcx, nome, false, ".pcx");
    EXPECT_EQ(nome, "LOGO01");
    const std::string n = std::to_string(pcx.size());
    EXPECT_EQ(r, modelo == TVozuETQModelo::etqEpl2
                     ? "GK\"LOGO01\"\nGK\"LOGO01\"\nGM\"LOGO01\"" + n + "\n" + pcx
                     : "KILL F,\"LOGO01\"\nDOWNLOAD F,\"LOGO01\"," + n + "," + pcx + "\n");
    nome = "x";
    // One bit per pixel is not enough: three planes make the picture a colour one, so it is
    // refused like the PNG below.
    EXPECT_THROW(etq.EtqClass().ComandoCarregarImagem(test::PCX(1, 3), nome, false, "PCX"), vero::rtl::Exception);
    EXPECT_THROW(etq.EtqClass().ComandoCarregarImagem(test::PNG(1), nome, false, "PNG"), vero::rtl::Exception);
  }
}

TEST(Imagens, BmpCortadoERecusado) {
  std::string bmp = test::MonoBMP(16, {"\xFF\xFF", "\x00\x00"});
  // The file shrinks from 70 bytes (62 before the rows, then two rows of 4) to 68. Only padding of
  // the last stored row is lost, yet the reader must refuse it.
  bmp.resize(bmp.size() - 2);
  int32_t l = 0, a = 0;
  std::string raster;
  EXPECT_THROW(BMPMonocromaticoParaRaster(bmp, false, l, a, raster), vero::rtl::Exception);
}

}  // namespace
}  // namespace vero::devices
