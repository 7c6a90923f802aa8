/*
 * Sends label commands to the monitor over TCP and compares the resulting printer job byte for
 * byte. The settings are written before the program starts, and the greeting is read before the
 * first command, or it would be taken for that command's answer. One test reads the job from the
 * file named as the port, the other decodes it from the answer.
 */
#include <fstream>
#include <iterator>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using ETQ = CaixaPreta;

// Binary mode keeps the bytes as written; a file that cannot be opened gives an empty string.
std::string Ler(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An EPL2 label over TCP lands in the file port; the setters answer by value
// names and an ordinal outside its enumeration is refused.
TEST_F(ETQ, Epl2LabelOverTCPReachesTheFilePort) {
  const int porta = IniTCP("[ETQ]\nModelo=4\nCopias=2\nAvanco=0\nMargemEsquerda=0\nLimparMemoria=1\n"
                           "Temperatura=10\nVelocidade=-1\nUnidade=3\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  std::filesystem::create_directories(Home() + "Portas");
  const std::string arquivo = Home() + "Portas/etiqueta.prn";
  const std::pair<std::string, std::string> passos[] = {
      {"ETQ.Modelo", "OK: etqEpl2"},
      {"ETQ.SetPorta(" + arquivo + ")", "OK: "},
      {"ETQ.SetUnidade(7)", "ERRO: Valor fora da enumeração: 7"},
      {"ETQ.Unidade", "OK: etqDecimoDeMilimetros"},
      {"ETQ.SetDPI(1)", "OK: "},
      {"ETQ.DPI", "OK: dpi300"},
      {"ETQ.SetDPI(0)", "OK: "},
      {"ETQ.ImprimirTexto(0, \" 2 \", 1, 1, 50, 100, \"ABC\")", "OK: "},
      {"ETQ.ImprimirLinha(50, 100, 500, 3)", "OK: "},
      {"ETQ.Imprimir", "OK: "},
      {"ETQ.Desativar", "OK: "},
      {"ETQ.SetModelo(1)", "ERRO: Comando inválido (setmodelo)"},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado + "\x03") << cmd;
  }
  // Positions are tenths of a millimetre printed at 8 dots per millimetre, so 100 becomes 80, 50
  // becomes 40, and a thickness of 3 becomes 2.4, cut to 2. The vertical position comes first in
  // the command but second in the job. P2 is Copias=2.
  EXPECT_EQ(Ler(arquivo), "R0,0\nO\nN\nD10\nZB\nA80,40,0,2,1,1,N,\"ABC\"\nLO80,40,400,2\nP2\nN\n");
}

// The Base64 form answers a line break and the job, and sends nothing.
TEST_F(ETQ, GerarStreamBase64AnswersTheJob) {
  const int porta = IniTCP("[ETQ]\nModelo=6\nMargemEsquerda=0\nCopias=1\nAvanco=0\nLimparMemoria=1\nTemperatura=10\nVelocidade=-1\n"
                           "Unidade=3\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("ETQ.ImprimirTexto(0, 3, 1, 1, 50, 100, \"ABC\")");
  EXPECT_EQ(c->Resposta(), std::string("OK: \x03"));
  c->Comando("ETQ.GerarStreamBase64(3)");
  auto r = c->Resposta();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->rfind("OK: \r\n", 0), 0u) << *r;
  // Drops the six characters of "OK: \r\n" and the closing \x03, seven in all.
  const std::string b64 = r->substr(6, r->size() - 7);
  const std::string arq = Home() + "b64.txt";
  { std::ofstream(arq) << b64; }
  std::string job;
  // If the base64 tool cannot run, the job stays empty and the comparison fails.
  if (FILE* p = ::popen(("base64 -d " + arq).c_str(), "r")) {
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) job.append(buf, n);
    ::pclose(p);
  }
  // PRINT 3 comes from the command's argument, which wins over Copias=1.
  EXPECT_EQ(job, "SHIFT 0\r\nSET CUTTER OFF\r\nCLS\r\nDENSITY 10\r\nDIRECTION 1\r\n"
                 "TEXT 80,40,\"3\",0,1,1,\"ABC\"\r\nPRINT 3\r\nCLS\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
