#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

class CanalTXT : public CaixaPreta {
 protected:
  void IniciarTXT(const std::string& entrada = "ENT.TXT", const std::string& extra = "") {
    std::filesystem::create_directories(Home() + "in");
    std::filesystem::create_directories(Home() + "out");
    Ini("[VeroRevaruz]\r\nModo_TXT=1\r\nIntervalo=50\r\nTXT_Entrada=" + Home() + "in/" + entrada +
        "\r\nTXT_Saida=" + Home() + "out/SAI.TXT\r\n" + extra);
    Programa().Iniciar();
    ASSERT_TRUE(Esperar([&] { return Programa().Log().find("Respostas gravadas em:") != std::string::npos; }));
  }

  // Written under another name, then moved to the input name, as a client should.
  void Entrada(const std::string& nome, const std::string& texto) {
    GravarArquivo(Home() + "in/escrevendo.tmp", texto);
    std::filesystem::rename(Home() + "in/escrevendo.tmp", Home() + "in/" + nome);
  }

  std::string Resposta(const std::string& nome) {
    const std::string arquivo = Home() + "out/" + nome;
    if (!Esperar([&] { return std::filesystem::exists(arquivo); })) return "(nenhuma)";
    return LerArquivo(arquivo);
  }
};

TEST_F(CanalTXT, AnswersEveryLineOfTheInputFile) {
  IniciarTXT();
  Entrada("ENT.TXT", "VOZU.Ativo\r\nBAL.LePeso\r\nAtivo\r\n");
  EXPECT_EQ(Resposta("sai.txt"), "OK: ATIVO\r\nERRO: Comando inválido (lepeso)\r\nOK: ATIVO\r\n");
  EXPECT_FALSE(std::filesystem::exists(Home() + "in/ENT.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Home() + "out/sai.tmp"));
}

TEST_F(CanalTXT, WatchedFolderAnswersEachFile) {
  IniciarTXT("ENT.TXT", "MonitorarPasta=1\r\n");
  Entrada("PEDIDO.TXT", "VOZU.Ativo\r\n");
  EXPECT_EQ(Resposta("PEDIDO-resp.TXT"), "OK: ATIVO\r\n");
}

// The emulation translators belong to the fiscal-printer family; until
// they are there both modes answer with their error forms.
TEST_F(CanalTXT, BematechEmulationAnswersItsStatusFile) {
  IniciarTXT("BEMAFI32.CMD");
  Entrada("BEMAFI32.CMD", "qualquer\r\n");
  EXPECT_EQ(Resposta("STATUS.TXT"), "0,0,0\r\n");
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("ERRO: Emulação Bematech não disponível") != std::string::npos; }));
}

TEST_F(CanalTXT, DarumaEmulationAnswersItsReturnFile) {
  IniciarTXT("DARUMA.CMD");
  Entrada("DARUMA.CMD", "qualquer\r\n");
  EXPECT_EQ(Resposta("DARUMA.RET"), "-27;006;000;000\r\n");
}

TEST_F(CanalTXT, EqualFoldersInWatchedModeAreReportedAndNotWatched) {
  std::filesystem::create_directories(Home() + "io");
  Ini("[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nTXT_Entrada=" + Home() + "io/ENT.TXT\r\nTXT_Saida=" +
      Home() + "io/SAI.TXT\r\n");
  Programa().Iniciar();
  ASSERT_TRUE(Esperar([&] {
    return Programa().Log().find("\r\nUse diretórios diferentes para entrada e saída.") != std::string::npos;
  }));
  GravarArquivo(Home() + "io/PEDIDO.TXT", "VOZU.Ativo\r\n");
  std::this_thread::sleep_for(400ms);
  EXPECT_TRUE(std::filesystem::exists(Home() + "io/PEDIDO.TXT")) << "the folder is not watched";
  EXPECT_FALSE(std::filesystem::exists(Home() + "io/PEDIDO-resp.TXT"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
