// The command log as a client of the TCP channel finds it: every line in
// the order the commands and answers went, and every answered command in
// the file however the program ends right after its answer.

#include <atomic>
#include <regex>

#include "Monitor.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::caixapreta {
namespace {

using LogComandos = CaixaPreta;

// The texts of the log's entries after their stamps. An entry may span
// lines (the greeting does): a line without a stamp continues the one
// before. A file that does not end in CR LF ends in "(torn) ...", which
// fails any comparison.
std::vector<std::string> TextosDasLinhas(const std::string& log) {
  static const std::regex kLinha(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - ([^\r\n]*))");
  std::vector<std::string> textos;
  size_t inicio = 0;
  while (inicio < log.size()) {
    const size_t fim = log.find("\r\n", inicio);
    const std::string linha = log.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    std::smatch m;
    if (fim == std::string::npos) {
      textos.push_back("(torn) " + linha);
      break;
    }
    if (std::regex_match(linha, m, kLinha)) {
      textos.push_back(m[1]);
    } else if (textos.empty()) {
      textos.push_back("(torn) " + linha);
    } else {
      textos.back() += "\r\n" + linha;
    }
    inicio = fim + 2;
  }
  return textos;
}

// A method no object has: answered at once, and both lines name it.
std::string Metodo(int c, int n) { return "Cliente" + std::to_string(c) + "Pedido" + std::to_string(n); }
std::string Comando(int c, int n) { return "BAL." + Metodo(c, n); }
std::string Resposta(int c, int n) { return "ERRO: Comando inválido (" + vero::rtl::LowerCase(Metodo(c, n)) + ")"; }

// The lines of one client's commands, in the order they are in the log.
std::vector<std::string> LinhasDoCliente(const std::vector<std::string>& textos, int c) {
  const std::string marca = "cliente" + std::to_string(c) + "pedido";
  std::vector<std::string> r;
  for (const std::string& t : textos) {
    if (vero::rtl::LowerCase(t).find(marca) != std::string::npos) r.push_back(t);
  }
  return r;
}

// Hundreds of commands sent together on one connection: after the
// opening lines the log holds command, answer, next command... each once,
// whole lines, nothing between them.
TEST_F(LogComandos, ManyCommandsSentTogetherAreLoggedInTheirOrder) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  constexpr int kComandos = 400;
  std::string tudo;
  for (int n = 0; n < kComandos; ++n) tudo += Comando(0, n) + "\r\n.\r\n";
  c->Enviar(tudo);
  for (int n = 0; n < kComandos; ++n) ASSERT_EQ(c->Resposta(), Resposta(0, n) + "\x03") << n;

  const std::vector<std::string> textos = TextosDasLinhas(Programa().Log());
  std::vector<std::string> esperados;
  for (int n = 0; n < kComandos; ++n) {
    esperados.push_back(Comando(0, n));
    esperados.push_back(Resposta(0, n));
  }
  // The first command's line and what follows it.
  const auto primeiro = std::find(textos.begin(), textos.end(), esperados.front());
  ASSERT_NE(primeiro, textos.end()) << Programa().Log();
  const std::vector<std::string> depois(primeiro, textos.end());
  ASSERT_GE(depois.size(), esperados.size());
  EXPECT_EQ(std::vector<std::string>(depois.begin(), depois.begin() + kComandos * 2), esperados);
  for (const std::string& t : textos) EXPECT_EQ(t.rfind("(torn)", 0), std::string::npos) << t;
}

struct TFim {
  const char* nome;
  int sinal;
};

class LogComandosAoFim : public CaixaPreta, public ::testing::WithParamInterface<TFim> {};

// Several clients keep commands going; the program is ended the moment
// enough answers have arrived. Every command whose answer reached its
// client has both its lines in the file, in the client's order; no line is
// torn.
TEST_P(LogComandosAoFim, EveryAnsweredCommandIsInTheFile) {
  const int porta = IniTCP();
  Programa().Iniciar();
  constexpr int kClientes = 4;
  std::vector<std::unique_ptr<Cliente>> clientes;
  for (int i = 0; i < kClientes; ++i) {
    clientes.push_back(Programa().Conectar(porta));
    ASSERT_TRUE(clientes.back() && clientes.back()->Resposta());
  }
  std::atomic<int> total{0};
  std::vector<int> respondidos(kClientes, 0);
  std::vector<std::string> falhas(kClientes);
  std::vector<std::thread> threads;
  for (int c = 0; c < kClientes; ++c) {
    threads.emplace_back([&, c] {
      for (int n = 0;; ++n) {
        clientes[c]->Comando(Comando(c, n));
        const auto veio = clientes[c]->Resposta(60000ms);
        if (!veio) return;  // the program ended
        if (*veio != Resposta(c, n) + "\x03") {
          falhas[c] = "answer " + *veio;
          return;
        }
        respondidos[c] = n + 1;
        ++total;
      }
    });
  }
  const bool bastante = Esperar([&] { return total.load() >= 200; }, 60000ms);
  Programa().Sinal(GetParam().sinal);
  const auto codigo = Programa().Aguardar(30000ms);
  // Ended: any client still waiting sees its connection close.
  for (auto& t : threads) t.join();
  ASSERT_TRUE(bastante);
  ASSERT_TRUE(codigo.has_value()) << "the program did not end";

  const std::string log = Programa().Log();
  const std::vector<std::string> textos = TextosDasLinhas(log);
  for (const std::string& t : textos) EXPECT_EQ(t.rfind("(torn)", 0), std::string::npos) << t;
  for (int c = 0; c < kClientes; ++c) {
    EXPECT_EQ(falhas[c], "") << "client " << c;
    std::vector<std::string> esperados;
    for (int n = 0; n < respondidos[c]; ++n) {
      esperados.push_back(Comando(c, n));
      esperados.push_back(Resposta(c, n));
    }
    // Answered commands first; a command still running when the program
    // ended may follow with its line alone.
    std::vector<std::string> linhas = LinhasDoCliente(textos, c);
    ASSERT_GE(linhas.size(), esperados.size()) << "client " << c << " answered " << respondidos[c];
    ASSERT_LE(linhas.size(), esperados.size() + 2) << "client " << c;
    linhas.resize(esperados.size());
    EXPECT_EQ(linhas, esperados) << "client " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Fins, LogComandosAoFim,
                         ::testing::Values(TFim{"Terminated", SIGTERM}, TFim{"Killed", SIGKILL},
                                           TFim{"Interrupted", SIGINT}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::monitor::caixapreta
