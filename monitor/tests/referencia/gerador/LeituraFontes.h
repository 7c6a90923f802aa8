#pragma once
// What a command class reads of its command, found in the monitor's
// sources: the positions its code passes to the parameter accessors, and
// the name of the variable a position is put in. The accessors are not
// listed anywhere: a function is one when it hands an integer parameter of
// its own to one already known, starting from TVozuCmd::Params. The code of
// a class is its Execute (defined out of the class, inside it, or as the
// body argument of a VERO_… macro), or that of the class it derives from;
// unqualified calls to functions and function-like macros of the same
// folders (and of the command framework's) are followed.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vero::monitor::referencia {

struct TLeitura {
  // Whether the class's Execute was found.
  bool Encontrada = false;
  // Position (from 0) → the variable it is put in, or empty.
  std::map<int, std::string> Parametros;
  // An accessor called with a position computed at run time.
  bool PosicaoCalculada = false;
};

class TFontes {
 public:
  // Every .h and .cpp under raiz/monitor but its tests and the window layer.
  static TFontes DaArvore(const std::string& raiz);
  // Files given as (path from the root, text).
  explicit TFontes(const std::vector<std::pair<std::string, std::string>>& arquivos);
  ~TFontes();
  TFontes(TFontes&&) noexcept;
  TFontes& operator=(TFontes&&) noexcept;

  // The folder ("monitor/nfe") that defines the class's constructor, or the
  // class; empty when none does.
  std::string PastaDaClasse(std::string_view classe) const;
  // What the class reads; its code is looked for in the folder first, then
  // in the command framework's, then anywhere it is defined once.
  TLeitura Leitura(std::string_view classe, std::string_view pasta) const;
  // How many files were read.
  size_t Arquivos() const;

 private:
  struct TDados;
  std::unique_ptr<TDados> fDados;
};

// The text with comments, preprocessor lines and the contents of string and
// character literals blanked (line breaks kept).
std::string TextoLimpo(std::string_view texto);

}  // namespace vero::monitor::referencia
