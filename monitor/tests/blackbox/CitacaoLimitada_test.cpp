// Huge requests over TCP and in TXT files: an answer that quotes what the
// client sent quotes a few hundred bytes of it and says how many it left
// out, and the log does not grow by the size of the requests.

#include <regex>

#include "CanalTXTCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

constexpr size_t kGrande = 10u << 20;
// A quote is a few hundred bytes; an answer or a log line that quotes the
// request stays far below this.
constexpr size_t kCurto = 2048;

// Each quote in the text: the run of the filler byte that starts it, and the
// count that follows it. What was quoted and what was left out add up to the
// size of the part of the request the message quotes.
struct Citacao {
  size_t citados;
  size_t omitidos;
};

std::vector<Citacao> Citacoes(const std::string& texto, char enchimento) {
  std::vector<Citacao> r;
  static const std::regex kOmitidos(R"(\.\.\. \((\d+) bytes omitidos\))");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kOmitidos); it != std::sregex_iterator(); ++it) {
    const size_t fim = static_cast<size_t>(it->position(0));
    size_t inicio = fim;
    while (inicio > 0 && texto[inicio - 1] == enchimento) --inicio;
    r.push_back({fim - inicio, std::stoul((*it)[1].str())});
  }
  return r;
}

struct CasoGrande {
  const char* nome;
  std::string comando;      // "{}" is the huge part
  char enchimento;          // the byte the huge part is made of
  std::string inicio;       // how the answer begins
  size_t citacoes;          // how many times the answer quotes it
  size_t somaMinima;        // quoted + left out, at least the huge part
  size_t logadas;           // quotes in the log: the command's (when it was read) and the answer's
};

std::string Montar(const CasoGrande& c) {
  std::string comando = c.comando;
  comando.replace(comando.find("{}"), 2, std::string(kGrande, c.enchimento));
  return comando;
}

class RequisicaoGrande : public CaixaPreta, public ::testing::WithParamInterface<CasoGrande> {};

TEST_P(RequisicaoGrande, AnswerAndLogQuoteOnlyABoundedPart) {
  const CasoGrande& c = GetParam();
  const int porta = IniTCP();
  auto cliente = IniciarConectado(porta);
  ASSERT_TRUE(cliente);
  ASSERT_EQ(Pedir(*cliente, "VOZU.Ativo"), Ok("ATIVO"));
  const auto logAntes = std::filesystem::file_size(Home() + "LOG.TXT");

  const std::string resposta = Pedir(*cliente, Montar(c), 240000ms);
  EXPECT_TRUE(resposta.starts_with(c.inicio)) << resposta.substr(0, 300);
  EXPECT_TRUE(resposta.ends_with("\x03"));
  EXPECT_LT(resposta.size(), c.citacoes * kCurto) << resposta.substr(0, 300);
  const auto citacoes = Citacoes(resposta, c.enchimento);
  ASSERT_EQ(citacoes.size(), c.citacoes) << resposta;
  for (const Citacao& q : citacoes) {
    EXPECT_GE(q.citados, 100u) << "a quote shows the beginning of what was sent";
    EXPECT_GE(q.citados + q.omitidos, c.somaMinima);
    EXPECT_LT(q.citados + q.omitidos, c.somaMinima + 64);
  }

  // The monitor goes on serving, and the log has both lines, each bounded.
  ASSERT_EQ(Pedir(*cliente, "VOZU.Ativo"), Ok("ATIVO"));
  const std::string log = Programa().Log();
  EXPECT_LT(log.size() - logAntes, 4 * c.citacoes * kCurto) << "the log grew by the request";
  EXPECT_EQ(Citacoes(log, c.enchimento).size(), c.logadas) << "the command and its answer are logged";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RequisicaoGrande,
    ::testing::Values(
        // Without a point it is a VOZU method of that name.
        CasoGrande{"LineWithoutAPoint", "{}", 'a', "ERRO: Comando inválido (aaaa", 1, kGrande, 2},
        // Refused while it is read: only the answer is logged.
        CasoGrande{"UnknownObject", "{}.Ativo", 'B', "ERRO: Objeto inválido: BBBB", 1, kGrande, 1},
        CasoGrande{"UnknownMethod", "NFE.{}", 'c', "ERRO: Comando inválido (cccc", 1, kGrande, 2},
        // The name as given, then in the saving folder, then with the
        // family's suffix: three names, each quoted.
        CasoGrande{"FileNameLookedForThreeTimes", "NFE.ValidarNFe(\"/tmp/{}\")", 'd', "ERRO: Arquivo /tmp/dddd", 3,
                   kGrande, 4},
        CasoGrande{"PortNotAllowed", "ESCPOS.SetPorta(\"/tmp/{}\")", 'e', "ERRO: Porta não permitida: /tmp/eeee", 1,
                   kGrande, 2},
        CasoGrande{"NotANumber", "IBGE.BuscarPorCodigo({})", 'f', "ERRO: \"ffff", 1, kGrande, 2}),
    [](const auto& info) { return std::string(info.param.nome); });

using RequisicaoCurta = CaixaPreta;

// A short request is still quoted whole.
TEST_F(RequisicaoCurta, IsQuotedWhole) {
  const int porta = IniTCP();
  auto cliente = IniciarConectado(porta);
  ASSERT_TRUE(cliente);
  const std::string nome(300, 'g');
  EXPECT_EQ(Pedir(*cliente, nome), Erro("Comando inválido (" + nome + ")"));
  EXPECT_NE(Programa().Log().find(" - VOZU." + nome + "\r\n"), std::string::npos);
}

using ArquivoGrande = CanalTXT;

// The same line in an input file: its answer file and the log stay small.
TEST_F(ArquivoGrande, HugeLineInAnInputFileIsAnsweredShort) {
  IniciarTXT();
  const auto logAntes = std::filesystem::file_size(Home() + "LOG.TXT");
  Entrada("ENT.TXT", std::string(kGrande, 'h') + "\r\nVOZU.Ativo\r\n");
  ASSERT_TRUE(Esperar([&] { return std::filesystem::exists(Home() + "out/SAI.TXT"); }, 240000ms));
  const std::string resposta = LerArquivo(Home() + "out/SAI.TXT");
  EXPECT_TRUE(resposta.starts_with("ERRO: Comando inválido (hhhh")) << resposta.substr(0, 300);
  EXPECT_TRUE(resposta.ends_with(")\r\nOK: ATIVO\r\n")) << resposta.substr(0, 300);
  EXPECT_LT(resposta.size(), kCurto);
  const auto citacoes = Citacoes(resposta, 'h');
  ASSERT_EQ(citacoes.size(), 1u) << resposta;
  EXPECT_EQ(citacoes[0].citados + citacoes[0].omitidos, kGrande);
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("OK: ATIVO") != std::string::npos; }));
  EXPECT_LT(std::filesystem::file_size(Home() + "LOG.TXT") - logAntes, 4 * kCurto);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
