#pragma once
// The test's side of the fake SAT library: its control exports, reached
// through the same loaded image the component uses.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"

namespace vero::documents::sat::teste {

// The message of the SAT error the action raises, "<nada>" when none.
inline std::string Mensagem(const std::function<void()>& AAcao) {
  try {
    AAcao();
  } catch (const EVozuSATErro& e) {
    return e.Message();
  }
  return "<nada>";
}

enum ModoFalso { mNormal = 0, mOutraSessao = 1, mErro = 2, mVazio = 3, mAtraso = 4 };

class SATFalso {
 public:
  explicit SATFalso(const char* ACaminho = SATFALSO_SO) {
    fHandle = ::dlopen(ACaminho, RTLD_NOW | RTLD_LOCAL);
    if (!fHandle) return;
    Reiniciar = reinterpret_cast<void (*)()>(::dlsym(fHandle, "SATFalso_Reiniciar"));
    Modo = reinterpret_cast<void (*)(int, int, int)>(::dlsym(fHandle, "SATFalso_Modo"));
    CamposStatus = reinterpret_cast<void (*)(int)>(::dlsym(fHandle, "SATFalso_CamposStatus"));
    fUltima = reinterpret_cast<const char* (*)()>(::dlsym(fHandle, "SATFalso_UltimaChamada"));
    fChave = reinterpret_cast<const char* (*)()>(::dlsym(fHandle, "SATFalso_Chave"));
    Reiniciar();
  }
  ~SATFalso() {
    if (fHandle) ::dlclose(fHandle);
  }
  bool Pronto() const { return fHandle != nullptr; }
  std::string UltimaChamada() const { return fUltima(); }
  std::string Chave() const { return fChave(); }

  void (*Reiniciar)() = nullptr;
  void (*Modo)(int, int, int) = nullptr;
  void (*CamposStatus)(int) = nullptr;

 private:
  void* fHandle = nullptr;
  const char* (*fUltima)() = nullptr;
  const char* (*fChave)() = nullptr;
};

// A component on the fake library with the right activation code and its
// log lines kept.
class ComponenteSAT : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(falso.Pronto());
    sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
    sat.SetNomeDLL(SATFALSO_SO);
    sat.OnGetcodigoDeAtivacao = [this](std::string& chave) { chave = codigo; };
    sat.OnGravarLog = [this](const std::string& linha, bool&) { log.push_back(linha); };
  }

  bool Logou(const std::string& ALinha) const {
    for (const auto& l : log)
      if (l == ALinha) return true;
    return false;
  }

  SATFalso falso;
  TVozuSAT sat;
  std::string codigo = "12345678";
  std::vector<std::string> log;
};

}  // namespace vero::documents::sat::teste
