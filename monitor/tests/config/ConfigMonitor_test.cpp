// The sections of the monitor, its channels and peripherals: every key's
// default, the field it fills, its place in the file, and a file that goes
// through the store unchanged.

#include "monitor/config/ConfigMonitor.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/ValorCifrado.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/config/PastaTemporaria.h"

namespace vero::monitor {
namespace {

using testes::GravarTudo;
using testes::LerTudo;
using testes::PastaTemporaria;

// B boolean, I integer, T text, C enciphered text, R read but never written.
enum Tipo { B, I, T, C, R };

// These overloads turn a field into the text the file holds for it, so one string comparison
// serves both the store and the file. The field's declared type picks the overload: true becomes
// "1", 3434 becomes "3434", a string stays as it is. A double field would not compile here, as its
// conversions to bool and to int32_t are equally good.
std::string Texto(bool v) { return v ? "1" : "0"; }
std::string Texto(int32_t v) { return std::to_string(v); }
std::string Texto(const std::string& v) { return v; }

// Pastes a field path into a lambda without captures, so nested paths such as
// PosPrinter.Barras.Largura work too, and a misspelt field stops the build. The field is read when
// the lambda is called, not when the table is built.
#define F(campo) [](TMonitorConfig& c) { return Texto(c.campo); }

// One row ties a key's place in the file to the field it fills. The tests take their expectations
// from these rows, so a wrong row shows up as a failure in the defaults or in the round trip.
struct Chave {
  const char* secao;
  const char* chave;
  // Chooses the value the round trip gives the key. Rows of kind R are left out of the content
  // expected in the file, yet their defaults are still checked in the store.
  Tipo tipo;
  // As written in a file of defaults ("1"/"0" for Booleans).
  const char* padrao;
  // Takes the store as an argument, so the one shared table can read any TMonitorConfig a test
  // creates.
  std::function<std::string(TMonitorConfig&)> campo;
  // The default is a name under the program's folder.
  bool caminho = false;
};

// The name is joined to the folder with no separator added here. The result is expected both in
// the field and in the file of defaults, because a path is written out in full.
std::string Padrao(const Chave& c) {
  return c.caminho ? vero::foundation::ApplicationPath() + c.padrao : std::string(c.padrao);
}

// Transcribed from the layout's key tables, in their order.
const std::vector<Chave>& Layout() {
  // Built on the first call and shared by the tests afterwards. Row order matters: within a
  // section it is the order expected in the file, and the row's position gives the round trip its
  // numbers. The sections from Barras to Gaveta stand on their own in the file, but their fields
  // are nested under PosPrinter.
  static const std::vector<Chave> kLayout = {
    {"VeroRevaruz", "Modo_TCP", B, "0", F(VeroRevaruz.Modo_TCP)},
    {"VeroRevaruz", "Modo_TXT", B, "0", F(VeroRevaruz.Modo_TXT)},
    {"VeroRevaruz", "MonitorarPasta", B, "0", F(VeroRevaruz.MonitorarPasta)},
    {"VeroRevaruz", "TCP_Porta", I, "3434", F(VeroRevaruz.TCP_Porta)},
    {"VeroRevaruz", "TCP_TimeOut", I, "10000", F(VeroRevaruz.TCP_TimeOut)},
    {"VeroRevaruz", "Converte_TCP_Ansi", B, "0", F(VeroRevaruz.Converte_TCP_Ansi)},
    {"VeroRevaruz", "TXT_Entrada", T, "ENT.TXT", F(VeroRevaruz.TXT_Entrada)},
    {"VeroRevaruz", "TXT_Saida", T, "SAI.TXT", F(VeroRevaruz.TXT_Saida)},
    {"VeroRevaruz", "Converte_TXT_Entrada_Ansi", B, "0", F(VeroRevaruz.Converte_TXT_Entrada_Ansi)},
    {"VeroRevaruz", "Converte_TXT_Saida_Ansi", B, "0", F(VeroRevaruz.Converte_TXT_Saida_Ansi)},
    {"VeroRevaruz", "Intervalo", I, "50", F(VeroRevaruz.Intervalo)},
    {"VeroRevaruz", "Gravar_Log", B, "1", F(VeroRevaruz.Gravar_Log)},
    {"VeroRevaruz", "Arquivo_Log", T, "LOG.TXT", F(VeroRevaruz.Arquivo_Log)},
    {"VeroRevaruz", "Linhas_Log", I, "0", F(VeroRevaruz.Linhas_Log)},
    {"VeroRevaruz", "Comandos_Remotos", B, "0", F(VeroRevaruz.Comandos_Remotos)},
    {"VeroRevaruz", "Uma_Instancia", B, "1", F(VeroRevaruz.Uma_Instancia)},
    {"VeroRevaruz", "MostraAbas", B, "0", F(VeroRevaruz.MostraAbas)},
    {"VeroRevaruz", "MostrarNaBarraDeTarefas", B, "0", F(VeroRevaruz.MostrarNaBarraDeTarefas)},
    {"VeroRevaruz", "RetirarAcentosNaResposta", B, "0", F(VeroRevaruz.RetirarAcentosNaResposta)},
    {"VeroRevaruz", "MostraLogEmRespostasEnviadas", B, "0", F(VeroRevaruz.MostraLogEmRespostasEnviadas)},
    {"VeroRevaruz", "HashSenha", C, "", F(VeroRevaruz.HashSenha)},
    {"VeroRevaruz", "TipoResposta", I, "0", F(VeroRevaruz.TipoResposta)},
    {"VeroRevaruz", "Senha", R, "", F(VeroRevaruz.Senha)},
    {"VeroRevaruz", "Pasta_Saida_Portas", T, "Portas", F(VeroRevaruz.Pasta_Saida_Portas), true},
    {"VeroRevaruz", "TCP_MaxConexoes", I, "0", F(VeroRevaruz.TCP_MaxConexoes)},
    {"VeroRevaruz", "TCP_TempoOcioso", I, "0", F(VeroRevaruz.TCP_TempoOcioso)},
    {"VeroRevaruz", "TamanhoMaximoComando", I, "33554432", F(VeroRevaruz.TamanhoMaximoComando)},
    {"VeroRevaruz", "TamanhoMaximoArquivo", I, "33554432", F(VeroRevaruz.TamanhoMaximoArquivo)},
    {"VeroRevaruz", "TamanhoMaximoResposta", I, "33554432", F(VeroRevaruz.TamanhoMaximoResposta)},
    {"VeroRevaruz", "Pastas_Permitidas", T, "", F(VeroRevaruz.Pastas_Permitidas)},
    {"ECF", "Modelo", I, "0", F(ECF.Modelo)},
    {"ECF", "Porta", T, "Procurar", F(ECF.Porta)},
    {"ECF", "SerialParams", T, "", F(ECF.SerialParams)},
    {"ECF", "Timeout", I, "3", F(ECF.Timeout)},
    {"ECF", "IntervaloAposComando", I, "100", F(ECF.IntervaloAposComando)},
    {"ECF", "MaxLinhasBuffer", I, "0", F(ECF.MaxLinhasBuffer)},
    {"ECF", "PaginaCodigo", I, "0", F(ECF.PaginaCodigo)},
    {"ECF", "LinhasEntreCupons", I, "0", F(ECF.LinhasEntreCupons)},
    {"ECF", "ArredondamentoPorQtd", B, "0", F(ECF.ArredondamentoPorQtd)},
    {"ECF", "ArredondamentoItemMFD", B, "0", F(ECF.ArredondamentoItemMFD)},
    {"ECF", "DescricaoGrande", B, "1", F(ECF.DescricaoGrande)},
    {"ECF", "GavetaSinalInvertido", B, "0", F(ECF.GavetaSinalInvertido)},
    {"ECF", "IgnorarTagsFormatacao", B, "0", F(ECF.IgnorarTagsFormatacao)},
    {"ECF", "ControlePorta", B, "0", F(ECF.ControlePorta)},
    {"ECF", "ArqLog", T, "", F(ECF.ArqLog)},
    {"CHQ", "Modelo", I, "0", F(CHQ.Modelo)},
    {"CHQ", "Porta", T, "", F(CHQ.Porta)},
    {"CHQ", "SerialParams", T, "", F(CHQ.SerialParams)},
    {"CHQ", "VerificaFormulario", B, "0", F(CHQ.VerificaFormulario)},
    {"CHQ", "Favorecido", T, "", F(CHQ.Favorecido)},
    {"CHQ", "Cidade", T, "", F(CHQ.Cidade)},
    {"CHQ", "PathBemafiINI", T, "", F(CHQ.PathBemafiINI)},
    {"GAV", "Modelo", I, "0", F(GAV.Modelo)},
    {"GAV", "Porta", T, "", F(GAV.Porta)},
    {"GAV", "StringAbertura", T, "", F(GAV.StringAbertura)},
    {"GAV", "AberturaIntervalo", I, "5000", F(GAV.AberturaIntervalo)},
    {"GAV", "AcaoAberturaAntecipada", I, "1", F(GAV.AcaoAberturaAntecipada)},
    {"DIS", "Modelo", I, "0", F(DIS.Modelo)},
    {"DIS", "Porta", T, "", F(DIS.Porta)},
    {"DIS", "Intervalo", I, "300", F(DIS.Intervalo)},
    {"DIS", "Passos", I, "1", F(DIS.Passos)},
    {"DIS", "IntervaloEnvioBytes", I, "3", F(DIS.IntervaloEnvioBytes)},
    {"LCB", "Porta", T, "Sem Leitor", F(LCB.Porta)},
    {"LCB", "Intervalo", I, "100", F(LCB.Intervalo)},
    {"LCB", "SufixoLeitor", T, "#13", F(LCB.SufixoLeitor)},
    {"LCB", "ExcluirSufixo", B, "0", F(LCB.ExcluirSufixo)},
    {"LCB", "PrefixoAExcluir", T, "", F(LCB.PrefixoAExcluir)},
    {"LCB", "SufixoIncluir", T, "", F(LCB.SufixoIncluir)},
    {"LCB", "Dispositivo", T, "", F(LCB.Dispositivo)},
    {"LCB", "Teclado", B, "1", F(LCB.Teclado)},
    {"LCB", "Device", T, "", F(LCB.Device)},
    {"RFD", "GerarRFD", B, "0", F(RFD.GerarRFD)},
    {"RFD", "DirRFD", T, "", F(RFD.DirRFD)},
    {"RFD", "IgnoraECF_MFD", B, "1", F(RFD.IgnoraECF_MFD)},
    {"BAL", "Modelo", I, "0", F(BAL.Modelo)},
    {"BAL", "Porta", T, "", F(BAL.Porta)},
    {"BAL", "Intervalo", I, "200", F(BAL.Intervalo)},
    {"BAL", "ArqLog", T, "", F(BAL.ArqLog)},
    {"BAL", "Device", T, "", F(BAL.Device)},
    {"ETQ", "Modelo", I, "0", F(ETQ.Modelo)},
    {"ETQ", "Porta", T, "", F(ETQ.Porta)},
    {"ETQ", "DPI", I, "0", F(ETQ.DPI)},
    {"ETQ", "LimparMemoria", B, "1", F(ETQ.LimparMemoria)},
    {"ETQ", "Temperatura", I, "10", F(ETQ.Temperatura)},
    {"ETQ", "Velocidade", I, "-1", F(ETQ.Velocidade)},
    {"ETQ", "BackFeed", I, "-1", F(ETQ.BackFeed)},
    {"ETQ", "MargemEsquerda", I, "10", F(ETQ.MargemEsquerda)},
    {"ETQ", "Origem", I, "-1", F(ETQ.Origem)},
    {"ETQ", "Unidade", I, "-1", F(ETQ.Unidade)},
    {"ETQ", "Copias", I, "1", F(ETQ.Copias)},
    {"ETQ", "Avanco", I, "0", F(ETQ.Avanco)},
    {"TC", "Modelo", I, "0", F(TC.Modelo)},
    {"TC", "TCP_Porta", I, "6500", F(TC.TCP_Porta)},
    {"TC", "Arq_Precos", T, "PRICETAB.TXT", F(TC.Arq_Precos)},
    {"TC", "Nao_Econtrado", T, "PRODUTO|NAO ENCONTRADO", F(TC.Nao_Econtrado)},
    {"PosPrinter", "Modelo", I, "0", F(PosPrinter.Modelo)},
    {"PosPrinter", "Porta", T, "", F(PosPrinter.Porta)},
    {"PosPrinter", "Colunas", I, "48", F(PosPrinter.Colunas)},
    {"PosPrinter", "EspacoEntreLinhas", I, "0", F(PosPrinter.EspacoEntreLinhas)},
    {"PosPrinter", "LinhasBuffer", I, "0", F(PosPrinter.LinhasBuffer)},
    {"PosPrinter", "LinhasPular", I, "4", F(PosPrinter.LinhasPular)},
    {"PosPrinter", "PaginaDeCodigo", I, "0", F(PosPrinter.PaginaDeCodigo)},
    {"PosPrinter", "ControlePorta", B, "0", F(PosPrinter.ControlePorta)},
    {"PosPrinter", "CortarPapel", B, "1", F(PosPrinter.CortarPapel)},
    {"PosPrinter", "TraduzirTags", B, "1", F(PosPrinter.TraduzirTags)},
    {"PosPrinter", "IgnorarTags", B, "0", F(PosPrinter.IgnorarTags)},
    {"PosPrinter", "ArqLog", T, "", F(PosPrinter.ArqLog)},
    {"PosPrinter", "SerialParams", T, "", F(PosPrinter.SerialParams)},
    {"Barras", "Largura", I, "0", F(PosPrinter.Barras.Largura)},
    {"Barras", "Altura", I, "0", F(PosPrinter.Barras.Altura)},
    {"Barras", "HRI", B, "0", F(PosPrinter.Barras.HRI)},
    {"QRCode", "Tipo", I, "2", F(PosPrinter.QRCode.Tipo)},
    {"QRCode", "LarguraModulo", I, "4", F(PosPrinter.QRCode.LarguraModulo)},
    {"QRCode", "ErrorLevel", I, "0", F(PosPrinter.QRCode.ErrorLevel)},
    {"Logo", "Imprimir", B, "0", F(PosPrinter.Logo.Imprimir)},
    {"Logo", "KC1", I, "48", F(PosPrinter.Logo.KC1)},
    {"Logo", "KC2", I, "48", F(PosPrinter.Logo.KC2)},
    {"Logo", "FatorX", I, "2", F(PosPrinter.Logo.FatorX)},
    {"Logo", "FatorY", I, "2", F(PosPrinter.Logo.FatorY)},
    {"Gaveta", "TempoON", I, "50", F(PosPrinter.Gaveta.TempoON)},
    {"Gaveta", "TempoOFF", I, "200", F(PosPrinter.Gaveta.TempoOFF)},
    {"Gaveta", "SinalInvertido", B, "0", F(PosPrinter.Gaveta.SinalInvertido)},
  };
  return kLayout;
}

// The order is checked among these names alone. Sections of the file that are not listed here may
// stand between them.
constexpr const char* kOrdemDasSecoes[] = {"VeroRevaruz", "ECF", "CHQ", "GAV",    "DIS",    "LCB",  "RFD",   "BAL",
                                           "ETQ",         "TC",  "PosPrinter", "Barras", "QRCode", "Logo", "Gaveta"};

// The file as sections of key=value pairs; also checks the line format
// (CR LF everywhere, one empty line between sections and none elsewhere).
struct Secao {
  std::string nome;
  // Pairs in a vector rather than a map, so that the order of the keys and a key written twice
  // stay visible to the comparison.
  std::vector<std::pair<std::string, std::string>> chaves;
};

// Problems are reported with EXPECT because the ASSERT macros need a function returning void. The
// walk therefore goes on after most of them and returns what it has collected. An empty text gives
// no sections and no failure.
std::vector<Secao> Secoes(const std::string& texto) {
  std::vector<Secao> r;
  size_t p = 0;
  // True while the line just passed was empty. It is what tells a separator between sections from
  // an empty line in the wrong place.
  bool vazia = false;
  while (p < texto.size()) {
    size_t fim = texto.find("\r\n", p);
    EXPECT_NE(fim, std::string::npos) << "line without CR LF at " << p;
    // Without this break, fim + 2 would wrap round to 1 and the walk would start over without end.
    if (fim == std::string::npos) break;
    std::string linha = texto.substr(p, fim - p);
    // The search above looks for the pair CR LF, so a lone LF ends up inside the line:
    // "A=1\nB=2\r\n" arrives here as one line and is reported.
    EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos) << linha;
    p = fim + 2;
    if (linha.empty()) {
      EXPECT_FALSE(vazia) << "two empty lines";
      vazia = true;
      // Skips the reset at the bottom of the loop, so the next line still knows that an empty one
      // came before it.
      continue;
    }
    if (linha.front() == '[') {
      // The first header needs no empty line before it; each later one does.
      EXPECT_TRUE(r.empty() || vazia) << "no empty line before " << linha;
      r.push_back({linha.substr(1, linha.size() - 2), {}});
    } else {
      EXPECT_FALSE(vazia) << "empty line inside a section before " << linha;
      EXPECT_FALSE(r.empty()) << linha;
      // EXPECT does not stop the function, and r.back() on an empty vector would be undefined.
      if (r.empty()) break;
      // The first equals sign splits the line, so "X=a=b" gives the key X and the value "a=b".
      // With none, the failure is reported and igual + 1 wraps to 0, which makes both halves the
      // whole line instead of throwing.
      const size_t igual = linha.find('=');
      EXPECT_NE(igual, std::string::npos) << linha;
      r.back().chaves.emplace_back(linha.substr(0, igual), linha.substr(igual + 1));
    }
    vazia = false;
  }
  // A last line that is empty has no section after it to reset the flag.
  EXPECT_FALSE(vazia) << "empty line at the end";
  return r;
}

// The enciphered form of a value under a key, worked out here on its own.
std::string Cifrado(const std::string& valor, const std::string& chave) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  // The key repeats over the value, so it must not be empty: the remainder by zero would be
  // undefined. An empty value gives an empty text.
  for (size_t i = 0; i < valor.size(); ++i) {
    // Unsigned, since the bytes of letters such as "ç" are above 127 and could be negative as
    // plain char, which would spoil the index into kHex.
    const auto b = static_cast<unsigned char>(valor[i]);
    const auto k = static_cast<unsigned char>(chave[i % chave.size()]);
    // A byte equal to its key byte would become zero under XOR, so it is kept as it is. Otherwise
    // 'a' (0x61) under 'r' (0x72) gives 0x13, written as "13".
    const unsigned char c = b == k ? b : static_cast<unsigned char>(b ^ k);
    r += kHex[c >> 4];
    r += kHex[c & 15];
  }
  return r;
}

class ConfigMonitorTest : public ::testing::Test {
 protected:
  // A key set in the environment would change the enciphered text, while the round trip computes
  // it with the built-in one.
  void SetUp() override { ::unsetenv("VERO_CONFIG_KEY"); }
  PastaTemporaria pasta;
  // Must stay declared after pasta: members are initialised in declaration order, and this one
  // uses the folder.
  std::string ini = pasta / "VeroRevaruz.ini";
};

TEST_F(ConfigMonitorTest, DefaultOfEveryKeyInTheStoreAndInTheFile) {
  TMonitorConfig config(ini);
  config.CriarArquivoPadrao();
  for (const Chave& c : Layout()) EXPECT_EQ(c.campo(config), Padrao(c)) << c.secao << " " << c.chave;

  // Must outlive porNome, which points at its elements.
  const std::vector<Secao> secoes = Secoes(LerTudo(ini));
  std::map<std::string, const Secao*> porNome;
  for (const Secao& s : secoes) {
    EXPECT_FALSE(porNome.count(s.nome)) << "section written twice: " << s.nome;
    porNome[s.nome] = &s;
  }
  // Each section holds exactly its keys, in the layout's order.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> esperado;
  // Leaving out the R rows makes the comparison below fail if such a key is ever written.
  for (const Chave& c : Layout())
    if (c.tipo != R) esperado[c.secao].emplace_back(c.chave, Padrao(c));
  for (const auto& [nome, chaves] : esperado) {
    // Has to stop the test: porNome[nome] would otherwise insert a null pointer, which the next
    // line dereferences.
    ASSERT_TRUE(porNome.count(nome)) << nome;
    // Comparing whole vectors catches a missing, surplus, repeated or misplaced key as well as a
    // wrong value.
    EXPECT_EQ(porNome[nome]->chaves, chaves) << nome;
  }
}

TEST_F(ConfigMonitorTest, SectionsComeInTheFileOrder) {
  TMonitorConfig config(ini);
  config.CriarArquivoPadrao();
  std::vector<std::string> nossas;
  // Keeps the listed names in the order the file has them. A listed section written twice is
  // collected twice, so it fails the comparison as well.
  for (const Secao& s : Secoes(LerTudo(ini)))
    for (const char* n : kOrdemDasSecoes)
      if (s.nome == n) nossas.push_back(s.nome);
  EXPECT_EQ(nossas, std::vector<std::string>(std::begin(kOrdemDasSecoes), std::end(kOrdemDasSecoes)));
}

TEST_F(ConfigMonitorTest, LoadingAFileWithoutTheKeysGivesTheDefaults) {
  // The only section is a foreign one, so loading succeeds but finds none of the keys. The store
  // is not given defaults beforehand; they have to come from the load itself.
  GravarTudo(ini, "[Outra]\r\nX=1\r\n");
  TMonitorConfig config(ini);
  config.CarregarArquivo();
  for (const Chave& c : Layout()) EXPECT_EQ(c.campo(config), Padrao(c)) << c.secao << " " << c.chave;
}

// Every key given a value of its own, none a default: each lands in its
// field, and saving writes the same file again, byte for byte.
TEST_F(ConfigMonitorTest, FileThroughTheStoreComesBackByteForByte) {
  {
    // Starting from a file of defaults brings in the sections and keys that Layout() does not
    // list, so the final comparison covers them too.
    TMonitorConfig padrao(ini);
    padrao.CriarArquivoPadrao();
  }
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> valores;  // file, field
  int n = 0;
  for (const Chave& c : Layout()) {
    // Counts R rows as well, so n is the row's position in the table. TCP_Porta is row 4 and gets
    // 2004; TCP_TimeOut is row 5 and gets -2005.
    ++n;
    std::string campo;
    std::string arquivo;
    switch (c.tipo) {
      case B: campo = arquivo = std::string(c.padrao) == "1" ? "0" : "1"; break;
      // The sign alternates, so negative numbers are covered too. The magnitudes start just above
      // 2000 and meet no default in the table.
      case I: campo = arquivo = std::to_string(n % 2 ? -(2000 + n) : 2000 + n); break;
      // Holds UTF-8 letters and the characters that mean something in an INI line, '=' and ';'.
      // There are no blanks at the ends, because loading trims plain values and the bytes would
      // then differ.
      case T: campo = arquivo = "Valor " + std::to_string(n) + " ação|a=b;c"; break;
      case C:
        campo = "Segredo ção " + std::to_string(n);
        // The file gets the enciphered text and the field is expected in clear. Cifrado works
        // apart from the store's own cipher, so an error there cannot cancel itself out.
        arquivo = Cifrado(campo, std::string(kChaveCifraPadrao));
        break;
      // Goes on with the next row of the loop, not just out of the switch, so no entry is made for
      // the key.
      case R: continue;
    }
    valores[{c.secao, c.chave}] = {arquivo, campo};
  }

  std::string editado;
  std::string secao;
  const std::string original = LerTudo(ini);
  size_t p = 0;
  while (p < original.size()) {
    // Relies on each line ending in CR LF, as the store has just written the file.
    const size_t fim = original.find("\r\n", p);
    std::string linha = original.substr(p, fim - p);
    p = fim + 2;
    if (!linha.empty() && linha.front() == '[') {
      secao = linha.substr(1, linha.size() - 2);
    } else if (const size_t igual = linha.find('='); igual != std::string::npos) {
      // Looked up by section and key together, since names such as Modelo and Porta occur in many
      // sections.
      auto v = valores.find({secao, linha.substr(0, igual)});
      // Only the text after the first equals sign is replaced. Lines with keys that are not in the
      // table go through as they are.
      if (v != valores.end()) linha = linha.substr(0, igual + 1) + v->second.first;
    }
    editado += linha + "\r\n";
  }
  // If no line had been edited, the rest would pass on defaults alone and prove nothing.
  ASSERT_NE(editado, original);
  GravarTudo(ini, editado);

  TMonitorConfig config(ini);
  config.CarregarArquivo();
  for (const Chave& c : Layout()) {
    if (c.tipo == R) continue;
    // The inner parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_EQ(c.campo(config), (valores[{c.secao, c.chave}].second)) << c.secao << " " << c.chave;
  }
  config.SalvarArquivo();
  // Compares the whole file, so line ends, order, unlisted keys and the secret enciphered anew
  // must all match.
  EXPECT_EQ(LerTudo(ini), editado);
}

}  // namespace
}  // namespace vero::monitor
