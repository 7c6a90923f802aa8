#include <gtest/gtest.h>

#include <regex>

#include "JanelaTeste.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "monitor/ecf/VozuTradutorBematech.h"
#include "monitor/ecf/VozuTradutorDaruma.h"
#include "monitor/tests/ecf/EcfFalso.h"
#include "foundation/text/CodePage.h"
#include "monitor/app/CanalTXT.h"
#include "monitor/app/VeroRevaruzUtil.h"

namespace vero::monitor {
namespace {

struct CasoNome {
  const char* encontrado;
  bool pasta;
  const char* resposta;
  const char* entrada = "/in/ENT.TXT";
  const char* saida = "/out/SAI.TXT";
};

class NomesTXT : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomesTXT, AnswerFileOfEachInput) {
  EXPECT_EQ(ArquivoRespostaTXT(GetParam().encontrado, GetParam().entrada, GetParam().saida, GetParam().pasta),
            GetParam().resposta);
}

// The answer's base name is written as configured, whatever case the found
// input has; the rest of the found name keeps its own.
INSTANTIATE_TEST_SUITE_P(Casos, NomesTXT,
                         ::testing::Values(CasoNome{"/in/ENT.TXT", false, "/out/SAI.TXT"},
                                           CasoNome{"/in/ENT0001.TXT", false, "/out/SAI0001.TXT"},
                                           CasoNome{"/in/ent2.txt", false, "/out/SAI2.txt"},
                                           CasoNome{"/in/ent.txt", false, "/out/sai.txt", "/in/ent.txt",
                                                    "/out/sai.txt"},
                                           CasoNome{"/in/Pedido3.txt", false, "/out/Resposta3.txt", "/in/Pedido.txt",
                                                    "/out/Resposta.txt"},
                                           CasoNome{"/in/PEDIDO.TXT", true, "/out/PEDIDO-resp.TXT"},
                                           CasoNome{"/in/semext", true, "/out/semext-resp"}));

TEST(MascaraTXT, SingleFileAndWatchedFolder) {
  EXPECT_EQ(MascaraEntradaTXT("C:\\in\\ENT.TXT", false), "C:\\in\\ENT*.TXT");
  EXPECT_EQ(MascaraEntradaTXT("/in/ENT.TXT", true), "/in/*");
}

// Files still being written, hidden or backup files and the channel's own
// working names are never input.
TEST(NomeTemporarioTXT, NamesThatAreNeverInput) {
  for (const char* nome : {"/in/PEDIDO.TXT.part", "/in/a.PARTIAL", "/in/x.tmp", "/in/.oculto", "/in/~lock",
                           "/in/PEDIDO.TXT~", "/in/ENT.TXT.em-execucao", "/in/ENT.TXT.interrompido", "/in/b.crdownload"})
    EXPECT_TRUE(NomeTemporarioTXT(nome)) << nome;
  for (const char* nome : {"/in/PEDIDO.TXT", "/in/ENT0001.TXT", "/in/semext", "/in/tmp.TXT", "/in/part"})
    EXPECT_FALSE(NomeTemporarioTXT(nome)) << nome;
}

class CanalTXT : public teste::JanelaTeste {
 protected:
  void Iniciar(const std::string& extra = "", const std::string& entrada = "ENT.TXT",
               const std::string& saida = "SAI.TXT") {
    std::filesystem::create_directories(Pasta() + "in");
    std::filesystem::create_directories(Pasta() + "out");
    EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nTXT_Entrada=" + Pasta() + "in/" + entrada + "\r\nTXT_Saida=" +
                Pasta() + "out/" + saida + "\r\n" + extra);
    Janela().DoVozuTimer();  // the first tick: start-up
    ASSERT_TRUE(Janela().Timer1().Enabled());
  }

  void Entrada(const std::string& nome, const std::string& texto) {
    std::ofstream(Pasta() + "in/" + nome, std::ios::binary) << texto;
  }

  std::vector<std::string> Respostas(const std::string& nome) { return Linhas(Pasta() + "out/" + nome); }
};

TEST_F(CanalTXT, ALineWithoutPointRunsAsVozu) {
  Iniciar();
  Entrada("ENT.TXT", "Hora\r\n");
  Janela().DoVozuTimer();
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/ENT.TXT"));
  auto r = Respostas("SAI.TXT");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(std::regex_match(r[0], std::regex(R"(OK: \d\d:\d\d:\d\d)"))) << r[0];
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/SAI.tmp"));
  auto log = LinhasLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "VOZU.Hora"), log.end());
}

TEST_F(CanalTXT, DeviceLinesRunOneByOneAndADocumentLineTakesTheRest) {
  Iniciar();
  Entrada("ENT.TXT", "ECF.Modelo\r\nVOZU.Ativo\r\nnfe.statusservico\r\nVOZU.Ativo\r\n");
  Janela().DoVozuTimer();
  // The NF-e line and the one after it are one command: one answer, whose
  // text names the method with the line break inside.
  EXPECT_EQ(Ler(Pasta() + "out/SAI.TXT"),
            "OK: ecfNenhum\r\nOK: ATIVO\r\n"
            "ERRO: Comando inválido (statusservico\r\nvozu.ativo)\r\n");
  EXPECT_EQ(Janela().FilaComandos().Count(), 0);
}

TEST_F(CanalTXT, BlankLinesAndAnEmptyFileAnswerNothing) {
  Iniciar();
  Entrada("ENT.TXT", "  \r\n\t\r\n\r\n");
  Janela().DoVozuTimer();
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/ENT.TXT"));
  Entrada("ENT.TXT", "");
  Janela().DoVozuTimer();
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/ENT.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/SAI.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/SAI.tmp"));
}

TEST_F(CanalTXT, ByteOrderMarkIsDropped) {
  Iniciar();
  Entrada("ENT.TXT", "\xEF\xBB\xBFVOZU.Ativo\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), std::vector<std::string>{"OK: ATIVO"});
}

TEST_F(CanalTXT, OldestInputIsAnsweredFirst) {
  Iniciar();
  Entrada("ENT.TXT", "VOZU.Ativo\r\n");
  Entrada("ENT2.TXT", "Versao\r\n");
  auto agora = std::filesystem::last_write_time(Pasta() + "in/ENT.TXT");
  std::filesystem::last_write_time(Pasta() + "in/ENT2.TXT", agora - std::chrono::seconds(10));
  Janela().DoVozuTimer();
  EXPECT_TRUE(std::filesystem::exists(Pasta() + "in/ENT.TXT"));
  EXPECT_EQ(Respostas("SAI2.TXT"), std::vector<std::string>{"OK: " + VersaoArquivoExe()});
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), std::vector<std::string>{"OK: ATIVO"});
}

TEST_F(CanalTXT, UncollectedAnswersStayInFront) {
  Iniciar();
  std::ofstream(Pasta() + "out/SAI.TXT", std::ios::binary) << "OK: velha\r\n";
  Entrada("ENT.TXT", "VOZU.Ativo\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"OK: velha", "OK: ATIVO"}));
}

TEST_F(CanalTXT, WatchedFolderAnswersEachFileAndSkipsFolders) {
  Iniciar("MonitorarPasta=1\r\n");
  std::filesystem::create_directories(Pasta() + "in/sub");
  Entrada("PEDIDO.TXT", "VOZU.Ativo\r\n");
  // Just written: perhaps still being written, so not taken yet.
  Janela().DoVozuTimer();
  EXPECT_TRUE(std::filesystem::exists(Pasta() + "in/PEDIDO.TXT"));
  std::filesystem::last_write_time(Pasta() + "in/PEDIDO.TXT",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::seconds(5));
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("PEDIDO-resp.TXT"), std::vector<std::string>{"OK: ATIVO"});
  Janela().DoVozuTimer();
  EXPECT_TRUE(std::filesystem::is_directory(Pasta() + "in/sub"));
}

TEST_F(CanalTXT, AnsiInputAndOutput) {
  Iniciar("Converte_TXT_Entrada_Ansi=1\r\nConverte_TXT_Saida_Ansi=1\r\n");
  Entrada("ENT.TXT", vero::foundation::Utf8ToCp1252("VOZU.Ação\r\n"));
  Janela().DoVozuTimer();
  EXPECT_EQ(Ler(Pasta() + "out/SAI.TXT"), vero::foundation::Utf8ToCp1252("ERRO: Comando inválido (ação)\r\n"));
  auto log = LinhasLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "VOZU.Ação"), log.end()) << "the log is UTF-8";
}

struct CasoEmulacao {
  const char* entrada;
  const char* comando;  // what the translator makes of the file
  const char* arquivo;  // file that gets the data line
  const char* dados;
  const char* status;   // line of STATUS.TXT (Bematech only)
};

class Emulacao : public CanalTXT, public ::testing::WithParamInterface<CasoEmulacao> {};

TEST_P(Emulacao, AnswersInTheMakersFiles) {
  const CasoEmulacao& c = GetParam();
  Iniciar("", c.entrada, c.entrada);
  std::string recebido;
  auto tradutor = [&](const std::string& texto) {
    recebido = texto;
    return std::string(c.comando);
  };
  Janela().TradutorBematech = tradutor;
  Janela().TradutorDaruma = tradutor;
  Entrada(c.entrada, "linha do fabricante\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(recebido, "linha do fabricante");
  if (*c.dados) {
    EXPECT_EQ(Respostas(c.arquivo), std::vector<std::string>{c.dados});
  } else if (*c.arquivo) {
    EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/" + c.arquivo));
  }
  if (*c.status) {
    EXPECT_EQ(Respostas("STATUS.TXT"), std::vector<std::string>{c.status});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Emulacao,
    ::testing::Values(CasoEmulacao{"BEMAFI32.CMD", "VOZU.Ativo", "BEMAFI32.CMD", "ATIVO", "6,0,0"},
                      CasoEmulacao{"BEMAFI32.CMD", "ECF.Leitura", "BEMAFI32.CMD", "", "0,0,0"},
                      CasoEmulacao{"DARUMA.CMD", "VOZU.Ativo", "DARUMA.RET", "001;006;000;000;ATIVO", ""},
                      CasoEmulacao{"DARUMA.CMD", "ECF.Leitura", "DARUMA.RET", "-27;006;000;000", ""}));

TEST_F(CanalTXT, BematechDataLoseSlashesAndColons) {
  Iniciar("", "BEMAFI32.CMD", "BEMAFI32.CMD");
  Janela().TradutorBematech = [](const std::string&) { return std::string("VOZU.Data"); };
  Entrada("BEMAFI32.CMD", "x\r\n");
  Janela().DoVozuTimer();
  auto r = Respostas("BEMAFI32.CMD");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(std::regex_match(r[0], std::regex(R"(\d{8})"))) << r[0];
}

TEST_F(CanalTXT, EmulationWithoutTranslatorAnswersAnError) {
  Iniciar("", "DARUMA.CMD", "DARUMA.CMD");
  Janela().TradutorDaruma = nullptr;
  Entrada("DARUMA.CMD", "x\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("DARUMA.RET"), std::vector<std::string>{"-27;006;000;000"});
  auto log = LinhasLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "ERRO: Emulação Daruma não disponível"), log.end());
}

// Each line is translated when its turn comes, after the answers of the
// lines before it.
TEST_F(CanalTXT, EmulatedLinesAreTranslatedInTurn) {
  Iniciar("", "DARUMA.CMD", "DARUMA.CMD");
  std::vector<std::string> vistos;
  Janela().TradutorDaruma = [&](const std::string& linha) {
    vistos.push_back(linha + " <- " + Ler(Pasta() + "out/DARUMA.RET"));
    return linha;
  };
  Entrada("DARUMA.CMD", "VOZU.Ativo\r\nVOZU.Versao\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(vistos, (std::vector<std::string>{"VOZU.Ativo <- ", "VOZU.Versao <- 001;006;000;000;ATIVO\r\n"}));
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/DARUMA.CMD"));
  EXPECT_EQ(Janela().FilaComandos().Count(), 0);
}

// A stop asked while a line is translated waits for it; the file is kept
// with its lines not run, and the window has not closed under the tick.
TEST_F(CanalTXT, AStopDuringATranslationKeepsTheFile) {
  Iniciar("", "DARUMA.CMD", "DARUMA.CMD");
  int chamadas = 0;
  Janela().TradutorDaruma = [&](const std::string& linha) {
    ++chamadas;
    Janela().PedirEncerramento();
    return linha;
  };
  Entrada("DARUMA.CMD", "VOZU.Ativo\r\nVOZU.Ativo\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(Ler(Pasta() + "in/DARUMA.CMD.interrompido"), "VOZU.Ativo\r\nVOZU.Ativo\r\n");
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/DARUMA.RET"));
  EXPECT_EQ(Janela().FilaComandos().Count(), 0);
}

// The program gives both emulations the fiscal-printer component: with no
// model chosen its activation fails, and that is the answer.
TEST_F(CanalTXT, TheProgramsTranslatorsReachTheFiscalPrinter) {
  Iniciar("", "BEMAFI32.CMD", "BEMAFI32.CMD");
  ASSERT_TRUE(Janela().TradutorBematech);
  ASSERT_NE(Janela().Componente<vero::fiscal_printer::TVozuECF>("ECF"), nullptr);
  Entrada("BEMAFI32.CMD", "003|123\r\n009\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("STATUS.TXT"), std::vector<std::string>{"0,0,0"});
  auto log = LinhasLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "ERRO: Modelo não definido"), 1) << "the second line is not tried";
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/BEMAFI32.CMD"));
}

// The real translator over a scripted printer: the commands run in order,
// multi-command lines split, and a line whose look-up fails answers its
// reason and stops the file there.
TEST_F(CanalTXT, ATranslationFailureAnswersAndStopsTheFile) {
  Iniciar("", "DARUMA.CMD", "DARUMA.CMD");
  vero::monitor::ecf::teste::TECFFalso ecf;
  Janela().TradutorDaruma = [&ecf](const std::string& linha) {
    return vero::monitor::ecf::TVozuTradutorDaruma(ecf).TraduzLinhaDaruma(linha);
  };
  Entrada("DARUMA.CMD", "1413\r\n1019\r\n1008;Cheque;10\r\n1000;123\r\n");
  Janela().DoVozuTimer();
  // The two commands answer (each success replaces the file) and the failed
  // translation is appended; 1019 has no command, 1000 is not reached.
  EXPECT_EQ(Respostas("DARUMA.RET"), (std::vector<std::string>{"001;006;000;000;", "-27;006;000;000"}));
  auto log = LinhasLog();
  auto pos = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
  ASSERT_LT(pos("ECF.CNPJ"), pos("ECF.IE"));
  ASSERT_LT(pos("ECF.IE"), pos("ERRO: Forma de Pagamento: Cheque não encontrada"));
  EXPECT_EQ(pos("ECF.AbreCupom(\"123\")"), static_cast<long>(log.size()));
  EXPECT_TRUE(ecf.Ativo());
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/DARUMA.CMD"));
}

}  // namespace
}  // namespace vero::monitor

namespace vero::monitor {
namespace {

// Configurations written on Windows reach us with backslashes, and the
// input mask matches whatever the letter case.
TEST_F(CanalTXT, BackslashFoldersAndAnyLetterCase) {
  std::filesystem::create_directories(Pasta() + "in");
  std::filesystem::create_directories(Pasta() + "out");
  std::string pasta = Pasta();
  for (char& c : pasta) {
    if (c == '/') c = '\\';
  }
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nTXT_Entrada=" + pasta + "in\\ENT.TXT\r\nTXT_Saida=" + pasta +
              "out\\SAI.TXT\r\n");
  Janela().DoVozuTimer();
  Entrada("ent7.txt", "VOZU.Ativo\r\n");
  Janela().DoVozuTimer();
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "in/ent7.txt"));
  EXPECT_EQ(Respostas("SAI7.txt"), std::vector<std::string>{"OK: ATIVO"});
}

}  // namespace
}  // namespace vero::monitor
