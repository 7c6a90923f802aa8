// The libraries only some commands need are not mapped when the program
// listens: the first boleto drawn to JPEG opens the rasterising module, the
// first job sent to a print queue opens the scheduler's client, and each
// works then. Headless, the window layer and Qt are never mapped; nor is
// the HTTP client library before a request.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Monitor.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kCedente =
    "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=85305\r\n"
    "MODALIDADE=1\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Porto Alegre\r\nUF=RS\r\n"
    "CEP=90010120\r\n[Conta]\r\nAgencia=0156\r\nDigitoAgencia=05\r\nConta=85305\r\nDigitoConta=4\r\n"
    "[Banco]\r\nNumero=748\r\nCNAB=1\r\n";
const std::string kTitulo =
    "[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=1\r\nNossoNumero=77\r\nVencimento=20/03/2026\r\n"
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=250,00\r\nEspecie=DMI\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Canoas\r\n"
    "Sacado.UF=RS\r\nSacado.CEP=92010000\r\n";

// What each module brings in: its own file and the library it wraps.
const std::vector<std::string> kRaster = {"/vero_raster.so", "/libpoppler.so", "/libpoppler-cpp.so", "/libjpeg.so"};
const std::vector<std::string> kCups = {"/vero_cups.so", "/libcups.so"};
const std::vector<std::string> kJanela = {"/vero_janela.so", "/libQt6"};

class ModulosSobDemanda : public CaixaPreta {
 protected:
  // Started with the [BOLETO] keys given; null unless it greets. The ECF
  // names a serial port: its default, "Procurar", is no device name, and
  // the load asks the scheduler whether a queue has that name.
  std::unique_ptr<Cliente> Iniciar(const std::string& boleto) {
    const int porta = IniTCP("[ECF]\r\nPorta=/dev/ttyS0\r\n[BOLETO]\r\nPreview=0\r\n" + boleto);
    return IniciarConectado(porta);
  }
  std::string Mapas() const { return LerArquivo("/proc/" + std::to_string(monitor_->Pid()) + "/maps"); }
  // The libraries of `nomes` the process maps now.
  std::vector<std::string> Mapeadas(const std::vector<std::string>& nomes) const {
    const std::string mapas = Mapas();
    std::vector<std::string> achadas;
    for (const std::string& n : nomes) {
      if (mapas.find(n) != std::string::npos) achadas.push_back(n);
    }
    return achadas;
  }
  void IncluirTitulo(Cliente& c) {
    ASSERT_EQ(Pedir(c, "BOLETO.ConfigurarDados(\"" + kCedente + "\")"), Ok(""));
    ASSERT_EQ(Pedir(c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  }
  vero::testsupport::TToolSandbox box{"vero-modulos"};
};

TEST_F(ModulosSobDemanda, JPEGAbreOModuloNaPrimeiraVez) {
  // Filter 3 draws the boleto to JPEG files, one per page.
  auto c = Iniciar("Filtro=3\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Mapeadas(kRaster), std::vector<std::string>{});
  EXPECT_EQ(Mapeadas(kCups), std::vector<std::string>{});
  EXPECT_EQ(Mapeadas(kJanela), std::vector<std::string>{});
  // Nor OpenSSL's legacy provider: no key has been read yet.
  EXPECT_EQ(Mapeadas({"/ossl-modules/legacy.so"}), std::vector<std::string>{});
  // Nor the HTTP client library with its own: no request has been sent.
  EXPECT_EQ(Mapeadas({"/libcurl.so", "/libgnutls.so", "/libkrb5.so"}), std::vector<std::string>{});
  EXPECT_FALSE(Mapas().empty());
  ASSERT_NO_FATAL_FAILURE(IncluirTitulo(*c));
  // A command that needs neither leaves them out too.
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
  EXPECT_EQ(Mapeadas(kRaster), std::vector<std::string>{});

  std::filesystem::create_directories(Home() + "jpg");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "jpg,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.Imprimir"), Ok(""));
  const std::string jpeg = Home() + "jpg/titulo001.jpeg";
  ASSERT_TRUE(std::filesystem::exists(jpeg));
  // An A4 page at 96 pixels an inch, as file(1) reads the image.
  const std::string tipo = box.Run("file -b '" + jpeg + "'").output;
  EXPECT_NE(tipo.find("JPEG image data"), std::string::npos) << tipo;
  EXPECT_NE(tipo.find("794x1123"), std::string::npos) << tipo;
  EXPECT_EQ(Mapeadas({"/vero_raster.so", "/libpoppler.so"}),
            (std::vector<std::string>{"/vero_raster.so", "/libpoppler.so"}));
  // A second run uses the module already open.
  EXPECT_EQ(Pedir(*c, "BOLETO.Imprimir"), Ok(""));
  EXPECT_TRUE(std::filesystem::exists(jpeg));
  EXPECT_EQ(Mapeadas(kCups), std::vector<std::string>{});
  EXPECT_EQ(Mapeadas(kJanela), std::vector<std::string>{});
}

TEST_F(ModulosSobDemanda, FilaDeImpressaoAbreOModuloNaPrimeiraVez) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int sink = PortaLivre();
  vero::testsupport::TProcesso socat({"socat", "-u", "TCP-LISTEN:" + std::to_string(sink) + ",bind=127.0.0.1,reuseaddr,fork",
                                      "OPEN:" + box.Path("Boletos.out") + ",creat,append"});
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(sink)).exitCode == 0; }));
  cupsd.Fila("Boletos", sink, false);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  auto c = Iniciar("Filtro=0\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Mapeadas(kCups), std::vector<std::string>{});
  EXPECT_EQ(Mapeadas(kRaster), std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(IncluirTitulo(*c));
  EXPECT_EQ(Pedir(*c, "BOLETO.Imprimir(Boletos)"), Ok(""));
  std::string impresso;
  EXPECT_TRUE(Esperar([&] {
    impresso = box.Read("Boletos.out");
    return impresso.find("%PDF-") != std::string::npos && impresso.ends_with("%%EOF\n");
  })) << impresso.size();
  box.Write("Boletos.pdf", impresso.substr(std::min(impresso.find("%PDF-"), impresso.size())));
  EXPECT_EQ(box.Run("pdfinfo '" + box.Path("Boletos.pdf") + "'").exitCode, 0);
  EXPECT_NE(box.Run("pdftotext '" + box.Path("Boletos.pdf") + "' -").output.find("Pagador Vero"), std::string::npos);
  EXPECT_EQ(Mapeadas(kCups), kCups);
  // Printing a PDF draws nothing to JPEG.
  EXPECT_EQ(Mapeadas(kRaster), std::vector<std::string>{});
}

// A program whose module is missing answers the command with an error that
// names it, and keeps serving.
TEST_F(ModulosSobDemanda, ModuloAusenteEhNomeadoNoErro) {
  Programa().ExecutavelCopiado();
  const std::filesystem::path pasta = Programa().PastaDoExecutavel();
  std::filesystem::remove(pasta / "vero_raster.so");
  auto c = Iniciar("Filtro=3\r\n");
  ASSERT_TRUE(c);
  ASSERT_NO_FATAL_FAILURE(IncluirTitulo(*c));
  std::filesystem::create_directories(Home() + "jpg");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "jpg,titulo.pdf)"), Ok(""));
  const std::string r = Pedir(*c, "BOLETO.Imprimir");
  EXPECT_TRUE(r.starts_with("ERRO: Não foi possível carregar o módulo vero_raster.so (" + (pasta / "vero_raster.so").string() + ")")) << r;
  EXPECT_FALSE(std::filesystem::exists(Home() + "jpg/titulo001.jpeg"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
