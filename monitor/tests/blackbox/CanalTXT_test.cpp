#include <set>

#include "CanalTXTCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

TEST_F(CanalTXT, AnswersEveryLineOfTheInputFile) {
  IniciarTXT();
  Entrada("ENT.TXT", "VOZU.Ativo\r\nBAL.Pesar\r\nAtivo\r\n");
  EXPECT_EQ(Resposta("SAI.TXT"), "OK: ATIVO\r\nERRO: Comando inválido (pesar)\r\nOK: ATIVO\r\n");
  EXPECT_FALSE(std::filesystem::exists(Home() + "in/ENT.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Home() + "out/SAI.tmp"));
}

// The log names the answer file as it is written.
TEST_F(CanalTXT, LogNamesTheAnswerFileReallyWritten) {
  IniciarTXT();
  EXPECT_NE(Programa().Log().find("Respostas gravadas em: " + Home() + "out/SAI.TXT\r\n"), std::string::npos)
      << Programa().Log();
  Entrada("ENT.TXT", "VOZU.Ativo\r\n");
  EXPECT_EQ(Resposta("SAI.TXT"), "OK: ATIVO\r\n");
}

// Names are case-sensitive here: the answer is written under the name the
// client configured, with the input's number kept, and under no other.
TEST_F(CanalTXT, AnswerNameKeepsTheConfiguredCase) {
  IniciarTXT();
  Entrada("ENT.TXT", "VOZU.Ativo\r\n");
  EXPECT_EQ(Resposta("SAI.TXT"), "OK: ATIVO\r\n");
  Entrada("ENT0001.TXT", "VOZU.Ativo\r\nVOZU.Ativo\r\n");
  EXPECT_EQ(Resposta("SAI0001.TXT"), "OK: ATIVO\r\nOK: ATIVO\r\n");
  std::set<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(Home() + "out")) nomes.insert(e.path().filename().string());
  EXPECT_EQ(nomes, (std::set<std::string>{"SAI.TXT", "SAI0001.TXT"}));
}

// A run killed half way keeps its input; the next start says so, keeps the
// input aside and completes the answer file with a note, deleting nothing.
TEST_F(CanalTXT, KilledRunIsFoundAgainAtTheNextStart) {
  IniciarTXT();
  const std::string entrada = Muitos(20000);
  Entrada("ENT.TXT", entrada);
  ASSERT_TRUE(Esperar([&] { return Respondendo(); }, 60000ms));
  Programa().Sinal(SIGKILL);
  ASSERT_TRUE(Programa().Aguardar(10000ms).has_value());
  const std::string parcial = LerArquivo(Home() + "out/SAI.tmp");
  ASSERT_EQ(LerArquivo(Home() + "in/ENT.TXT.em-execucao"), entrada) << "the input is kept while it runs";
  ASSERT_FALSE(std::filesystem::exists(Home() + "out/SAI.TXT"));

  Programa().Iniciar();
  const std::string resposta = Resposta("SAI.TXT");
  EXPECT_TRUE(resposta.starts_with(parcial)) << "the answers given before the kill stay";
  EXPECT_LT(Contar(resposta, "OK: ATIVO\r\n"), 20000u);
  EXPECT_NE(resposta.find("ERRO: Execução de ENT.TXT interrompida"), std::string::npos);
  EXPECT_TRUE(resposta.ends_with("Arquivo guardado em: " + Home() + "in/ENT.TXT.interrompido\r\n"));
  EXPECT_EQ(LerArquivo(Home() + "in/ENT.TXT.interrompido"), entrada);
  EXPECT_FALSE(std::filesystem::exists(Home() + "in/ENT.TXT.em-execucao"));
  EXPECT_TRUE(Esperar([&] {
    return Programa().Log().find("ATENÇÃO: Execução interrompida de " + Home() + "in/ENT.TXT") != std::string::npos;
  }));

  // The channel goes on with new input, and the kept file is not taken again.
  Entrada("ENT.TXT", "VOZU.Ativo\r\n");
  const size_t antes = Contar(resposta, "OK: ATIVO\r\n");
  EXPECT_TRUE(Esperar([&] { return Contar(LerArquivo(Home() + "out/SAI.TXT"), "OK: ATIVO\r\n") == antes + 1; }));
  EXPECT_TRUE(std::filesystem::exists(Home() + "in/ENT.TXT.interrompido"));
}

// SIGTERM in the middle of a run: the running command is answered, the
// program ends at once with success, and what did not run is kept.
TEST_F(CanalTXT, StopSignalEndsAfterTheRunningCommand) {
  IniciarTXT();
  const std::string entrada = Muitos(20000);
  Entrada("ENT.TXT", entrada);
  ASSERT_TRUE(Esperar([&] { return Respondendo(); }, 60000ms));
  Programa().Sinal(SIGTERM);
  EXPECT_EQ(Programa().Aguardar(20000ms), 0);
  const std::string resposta = LerArquivo(Home() + "out/SAI.TXT");
  const size_t respondidos = Contar(resposta, "OK: ATIVO\r\n");
  EXPECT_GT(respondidos, 0u);
  EXPECT_LT(respondidos, 20000u);
  // Whole answers only, then the note.
  EXPECT_EQ(resposta.find("ERRO: Execução de ENT.TXT interrompida"), respondidos * std::string("OK: ATIVO\r\n").size());
  EXPECT_EQ(LerArquivo(Home() + "in/ENT.TXT.interrompido"), entrada);
  EXPECT_FALSE(std::filesystem::exists(Home() + "out/SAI.tmp"));
}

// The answer time grows with the size of the input, not with its square.
TEST_F(CanalTXT, LongInputIsAnsweredInLinearTime) {
  IniciarTXT();
  auto tempo = [&](int linhas, const std::string& nome, const std::string& resposta) {
    const auto inicio = Relogio::now();
    Entrada(nome, Muitos(linhas));
    const std::string saida = Home() + "out/" + resposta;
    EXPECT_TRUE(Esperar([&] { return std::filesystem::exists(saida); }, 240000ms)) << nome;
    const auto fim = Relogio::now();
    EXPECT_EQ(Contar(LerArquivo(saida), "OK: ATIVO\r\n"), static_cast<size_t>(linhas));
    return std::chrono::duration<double>(fim - inicio).count();
  };
  const double curto = tempo(2500, "ENT1.TXT", "SAI1.TXT");
  const double longo = tempo(10000, "ENT2.TXT", "SAI2.TXT");
  // Four times the lines: about four times the time (the square would be sixteen).
  EXPECT_LT(longo, 9 * curto) << curto << " s for 2500 lines, " << longo << " s for 10000";
}

// Only complete files are taken from a watched folder: names of files being
// written are left alone, and so is a file still growing.
TEST_F(CanalTXT, WatchedFolderTakesOnlyCompleteFiles) {
  IniciarTXT("ENT.TXT", "MonitorarPasta=1\r\n");
  GravarArquivo(Home() + "in/PEDIDO.TXT.part", "VOZU.Ativo\r\n");
  GravarArquivo(Home() + "in/OUTRO.tmp", "VOZU.Ativo\r\n");
  {
    std::ofstream lento(Home() + "in/LENTO.TXT", std::ios::binary);
    for (int i = 0; i < 8; ++i) {
      lento << "VOZU.Ativo\r\n" << std::flush;
      std::this_thread::sleep_for(150ms);
    }
  }
  std::string oito;
  for (int i = 0; i < 8; ++i) oito += "OK: ATIVO\r\n";
  EXPECT_EQ(Resposta("LENTO-resp.TXT"), oito) << "taken before it was complete";
  EXPECT_TRUE(std::filesystem::exists(Home() + "in/PEDIDO.TXT.part"));
  EXPECT_TRUE(std::filesystem::exists(Home() + "in/OUTRO.tmp"));
  std::filesystem::rename(Home() + "in/PEDIDO.TXT.part", Home() + "in/PEDIDO.TXT");
  EXPECT_EQ(Resposta("PEDIDO-resp.TXT"), "OK: ATIVO\r\n");
}

TEST_F(CanalTXT, WatchedFolderAnswersEachFile) {
  IniciarTXT("ENT.TXT", "MonitorarPasta=1\r\n");
  Entrada("PEDIDO.TXT", "VOZU.Ativo\r\n");
  EXPECT_EQ(Resposta("PEDIDO-resp.TXT"), "OK: ATIVO\r\n");
}

// Both emulations reach the fiscal printer through their translators. With
// no printer configured its activation fails: that is the first line's
// answer, and the lines after it are not tried.
TEST_F(CanalTXT, BematechEmulationAnswersItsStatusFile) {
  IniciarTXT("BEMAFI32.CMD");
  Entrada("BEMAFI32.CMD", "003|123\r\n009\r\n");
  ASSERT_TRUE(Esperar([&] { return Terminada("BEMAFI32.CMD"); }));
  EXPECT_EQ(Resposta("STATUS.TXT"), "0,0,0\r\n");
  EXPECT_EQ(Contar(Programa().Log(), "ERRO: Modelo não definido"), 1u) << Programa().Log();
}

TEST_F(CanalTXT, DarumaEmulationAnswersItsReturnFile) {
  IniciarTXT("DARUMA.CMD");
  Entrada("DARUMA.CMD", "daruma_fi_abrecupom;123\r\n1014\r\n");
  ASSERT_TRUE(Esperar([&] { return Terminada("DARUMA.CMD"); }));
  EXPECT_EQ(Resposta("DARUMA.RET"), "-27;006;000;000\r\n");
  EXPECT_EQ(Contar(Programa().Log(), "ERRO: Modelo não definido"), 1u) << Programa().Log();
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
