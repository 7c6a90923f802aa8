#pragma once
// A main window over a temporary program folder (VERO_HOME) and a host that
// records what a person would have seen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/runtime/StringList.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::teste {

struct TCaixa {
  std::string Texto;
  std::string Titulo;
};

class THostGravador : public TUiHost {
 public:
  std::vector<TCaixa> Caixas;
  int Minimizacoes = 0;

  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType, TMsgDlgButtons,
                          TModalResult padrao) override {
    Caixas.push_back({texto, titulo});
    return padrao;
  }
  bool InputQuery(const std::string&, const std::string&, bool, std::string&) override { return false; }
  void MostrarJanela(TWindowState) override {}
  void OcultarJanela() override {}
  void MinimizarAplicacao() override { ++Minimizacoes; }
  void RestaurarAplicacao() override {}
  void TrazerParaFrente() override {}
  void AtualizarTitulo(const std::string&) override {}
  void TamanhoTela(int& largura, int& altura) override { largura = altura = 0; }
  void AtualizarBandeja(const std::string&, const std::string&, const std::string&) override {}

  // Dialogs: each shown is recorded; the answers are taken in order (an
  // empty queue or an empty optional cancels).
  std::vector<TDialogoArquivo> Dialogos;
  std::vector<std::string> Pastas;  // titles of the folder dialogs shown
  std::deque<std::optional<std::string>> Respostas;
  // Plays the person in front of a form; without it the form is cancelled.
  std::function<TModalResult(TFormulario&)> AoMostrarFormulario;

  bool AbrirArquivo(const TDialogoArquivo& d, std::string& nome) override {
    Dialogos.push_back(d);
    return Responder(nome);
  }
  bool SalvarArquivo(const TDialogoArquivo& d, std::string& nome) override {
    Dialogos.push_back(d);
    return Responder(nome);
  }
  bool SelecionarPasta(const std::string& titulo, const std::string& inicial, std::string& pasta) override {
    Dialogos.push_back({titulo, "", "", inicial, ""});
    return Responder(pasta);
  }
  TModalResult MostrarFormulario(TFormulario& f) override {
    f.AoMostrar();
    TModalResult r = AoMostrarFormulario ? AoMostrarFormulario(f) : TModalResult::mrCancel;
    f.AoFechar(r);
    return r;
  }

  // The print and font dialogs: what each was shown with, and the answers
  // taken in order (an empty queue or an empty optional cancels).
  struct TPedidoImpressora {
    std::vector<std::string> Impressoras;
    std::string Inicial;
  };
  std::vector<TPedidoImpressora> PedidosImpressora;
  std::deque<std::optional<std::string>> RespostasImpressora;
  std::vector<TFonteDialogo> PedidosFonte;
  std::deque<std::optional<TFonteDialogo>> RespostasFonte;

  bool EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) override {
    PedidosImpressora.push_back({impressoras, impressora});
    return Tirar(RespostasImpressora, impressora);
  }
  bool EscolherFonte(TFonteDialogo& fonte) override {
    PedidosFonte.push_back(fonte);
    return Tirar(RespostasFonte, fonte);
  }

 private:
  bool Responder(std::string& valor) {
    if (Respostas.empty()) return false;
    std::optional<std::string> r = std::move(Respostas.front());
    Respostas.pop_front();
    if (!r) return false;
    valor = *r;
    return true;
  }
  template <class T>
  static bool Tirar(std::deque<std::optional<T>>& respostas, T& valor) {
    if (respostas.empty()) return false;
    std::optional<T> r = std::move(respostas.front());
    respostas.pop_front();
    if (!r) return false;
    valor = std::move(*r);
    return true;
  }
};

// The running test's name, fit for a folder name (parameterised tests
// carry a '/').
inline std::string NomeDoTeste() {
  std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : nome) {
    if (c == '/') c = '_';
  }
  return nome;
}

inline constexpr const char* kArquivosServicosPrograma[] = {
    "VozuNFeServicos.ini",  "DazoDAvOrezoziv.ini",     "VozuMDFeServicos.ini",  "ZizaRArEvivezez.ini",
    "VozuGNREServicos.ini", "ZarpeSocialServicos.ini", "VozuReinfServicos.ini", "VozuNFSeXServicos.ini"};

// A program folder of its own for each test; the window is made on demand
// so that a test can write its INI first.
class JanelaTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* antigo = std::getenv("VERO_HOME");
    if (antigo) fHomeAntigo = antigo;
    fTinhaHome = antigo != nullptr;
    fSandbox = std::make_unique<vero::testsupport::TToolSandbox>("vero-app-" + NomeDoTeste());
    fPasta = fSandbox->Dir();
    ::setenv("VERO_HOME", fPasta.c_str(), 1);
    // The address files an installed program has beside it: the load
    // logs each one it misses. Empty, so the families keep their own.
    for (const char* arquivo : kArquivosServicosPrograma) std::ofstream(Pasta() + arquivo);
  }

  void TearDown() override {
    fJanela.reset();
    fSandbox.reset();
    if (fTinhaHome) {
      ::setenv("VERO_HOME", fHomeAntigo.c_str(), 1);
    } else {
      ::unsetenv("VERO_HOME");
    }
  }

  // The program folder with its trailing '/'.
  std::string Pasta() const { return fPasta.string() + "/"; }

  void EscreverIni(const std::string& texto) {
    std::ofstream(Pasta() + "VeroRevaruz.ini", std::ios::binary) << texto;
  }

  // The window, its start timer stopped so that nothing runs on its own.
  TFrmVeroRevaruz& Janela() {
    if (!fJanela) {
      fJanela = std::make_unique<TFrmVeroRevaruz>(fHost);
      fJanela->Timer1().SetEnabled(false);
    }
    return *fJanela;
  }

  template <class T>
  T& Controle(const char* nome) {
    return Janela().Controles().Obter<T>(nome);
  }

  static std::string Ler(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static std::vector<std::string> Linhas(const std::string& arquivo) {
    vero::rtl::TStringList l;
    l.SetText(Ler(arquivo));
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    return v;
  }

  // The log lines without their time stamps ("dd/mm/yyyy hh:nn:ss - ").
  std::vector<std::string> LinhasLog() {
    std::vector<std::string> v;
    for (const std::string& l : Linhas(Janela().ArqLog())) {
      const bool carimbo = l.size() >= 22 && l[2] == '/' && l[5] == '/' && l.compare(19, 3, " - ") == 0;
      v.push_back(carimbo ? l.substr(22) : l);
    }
    return v;
  }

  THostGravador fHost;
  std::unique_ptr<vero::testsupport::TToolSandbox> fSandbox;
  std::filesystem::path fPasta;
  std::unique_ptr<TFrmVeroRevaruz> fJanela;

 private:
  std::string fHomeAntigo;
  bool fTinhaHome = false;
};

}  // namespace vero::monitor::teste
