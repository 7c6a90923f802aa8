// The settings file a person edited by hand survives the commands that save
// the monitor's settings: only the changed keys' lines differ.

#include <regex>
#include <set>
#include <sstream>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using ArquivoIni = CaixaPreta;

// Lines split on LF only, so a CR left or lost shows.
std::vector<std::string> LinhasLF(const std::string& texto) {
  std::vector<std::string> r;
  std::string linha;
  std::istringstream in(texto);
  while (std::getline(in, linha)) r.push_back(linha);
  return r;
}

const std::set<std::string> kSecoesDoMonitor = {"VeroRevaruz", "ECF",  "CHQ",        "GAV",    "DIS",
                                                "LCB",         "RFD",  "BAL",        "ETQ",    "TC",
                                                "PosPrinter",  "Barras", "QRCode",   "Logo",   "Gaveta",
                                                // the look-ups' and mail's sections the monitor applies at start
                                                "Email",       "CEP",  "NCM",        "SEDEX",  "ConsultaCNPJ",
                                                // the document settings it hands to the document components
                                                "VozuNFeMonitor", "Certificado", "Geral", "WebService", "RespTecnico",
                                                "eSocial", "Reinf",
                                                "Proxy", "NFCe", "NFe", "DANFCe", "DANFCeTipoPagto",
                                                // the item-line font of the consumer note's receipt
                                                "FonteLinhaItem", "DANFE",
                                                "DACTE", "DAMFE",
                                                "Arquivos", "NFSe",
                                                // the SAT family's
                                                "SAT", "SATExtrato", "SATEmit", "SATFortes", "SATPrinter", "SATRede",
                                                "SATSwH", "SATemail", "SATIntegrador",
                                                // the boleto settings it applies to the boleto component
                                                "BOLETO",
                                                // the bank-statement settings it applies to the statement component
                                                "ExtratoAPI", "ExtratoAPIBB", "ExtratoAPIInter", "ExtratoAPISicoob"};

// The saved text is the expected text with lines added, and each added line
// is a key of one of the monitor's own sections (or a header or blank line
// of a section it added).
void SoChavesDoMonitorAcrescentadas(const std::string& salvo, const std::string& esperado) {
  const std::vector<std::string> s = LinhasLF(salvo);
  const std::vector<std::string> e = LinhasLF(esperado);
  size_t j = 0;
  std::string secao;
  const std::regex chave(R"([A-Za-z0-9_]+=[^\r\n]*\r)");
  for (const std::string& linha : s) {
    if (!linha.empty() && linha[0] == '[') secao = linha.substr(1, linha.find(']') - 1);
    // The last line gets the line break the sections added after it need.
    if (j < e.size() && (linha == e[j] || (j + 1 == e.size() && linha == e[j] + "\r"))) {
      ++j;
      continue;
    }
    const bool cabecalho = !linha.empty() && linha[0] == '[';
    if (linha == "\r") continue;
    EXPECT_TRUE(kSecoesDoMonitor.count(secao)) << "line added outside the monitor's sections: " << linha;
    EXPECT_TRUE(cabecalho || std::regex_match(linha, chave)) << linha;
  }
  EXPECT_EQ(j, e.size()) << "lost from the hand-written file: " << (j < e.size() ? e[j] : "");
}

TEST_F(ArquivoIni, HandEditedFileSurvivesEverySavingCommand) {
  const int porta = PortaLivre();
  std::filesystem::create_directories(Home() + "Portas");
  const std::string original =
      "; Configuração da loja 12 - não apagar\r\n"
      "[VeroRevaruz]\r\n"
      "Modo_TCP=1\r\n"
      "TCP_Porta=" + std::to_string(porta) + "\r\n"
      "; o log fica na pasta do programa\r\n"
      "Gravar_Log = 1\r\n"
      "\r\n"
      "[Email]\r\n"
      "Host=smtp.exemplo.invalid\r\n"
      "Senha=5A3F9B\r\n"
      "\r\n"
      "[CEP]\r\n"
      "WebService=3\r\n"
      "Chave=abc=def\r\n"
      "\r\n"
      "[BOLETO]\r\n"
      "Banco=5\r\n"
      "  Conta   =  12345-6   \r\n"
      "\r\n"
      "[PosPrinter]\r\n"
      "; impressora do caixa\r\n"
      "Modelo=0\r\n"
      "Porta=COM1\r\n"
      "CortarPapel=1\r\n"
      "\r\n"
      "[NFe]\r\n"
      "UF=SP\r\n"
      "linha sem igual\r\n"
      "\r\n"
      "[Minha Seção]\r\n"
      "Cor=azul\n"
      "Tamanho=2";
  Ini(original);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());

  std::string esperado = original;
  auto trocar = [&](const std::string& de, const std::string& para) {
    const size_t p = esperado.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    esperado.replace(p, de.size(), para);
  };

  const std::string destino = Home() + "Portas/caixa.prn";
  c->Comando("ESCPOS.SetPorta(" + destino + ")");
  ASSERT_EQ(c->Resposta(), "OK: \x03");
  trocar("Porta=COM1\r\n", "Porta=" + destino + "\r\n");
  const std::string primeiro = LerArquivo(Home() + "VeroRevaruz.ini");
  SoChavesDoMonitorAcrescentadas(primeiro, esperado);

  c->Comando("ESCPOS.SetModelo(ppEscPosEpson)");
  ASSERT_EQ(c->Resposta(), "OK: \x03");
  trocar("Modelo=0\r\n", "Modelo=1\r\n");
  SoChavesDoMonitorAcrescentadas(LerArquivo(Home() + "VeroRevaruz.ini"), esperado);

  c->Comando("ESCPOS.SetCortaPapel(0)");
  ASSERT_EQ(c->Resposta(), "OK: \x03");
  trocar("CortarPapel=1\r\n", "CortarPapel=0\r\n");
  const std::string terceiro = LerArquivo(Home() + "VeroRevaruz.ini");
  SoChavesDoMonitorAcrescentadas(terceiro, esperado);

  // The sections the monitor does not manage are there byte for byte
  // ("Email", "CEP" and "BOLETO" are its own now: they keep every line,
  // checked above).
  // ("NFe" is one of its document sections now: its lines are kept, checked above.)
  const size_t propria = original.find("[Minha Seção]");
  EXPECT_NE(terceiro.find(original.substr(propria)), std::string::npos);

  // Saving the same value again changes nothing at all.
  c->Comando("ESCPOS.SetCortaPapel(0)");
  ASSERT_EQ(c->Resposta(), "OK: \x03");
  EXPECT_EQ(LerArquivo(Home() + "VeroRevaruz.ini"), terceiro);

  // And the monitor reads its own keys back: a new start serves on the same port.
  Programa().Sinal(SIGTERM);
  ASSERT_EQ(Programa().Aguardar(10000ms), 0);
  Programa().Iniciar();
  auto d = Programa().Conectar(porta);
  ASSERT_TRUE(d && d->Resposta());
}

}  // namespace
}  // namespace vero::monitor::caixapreta
