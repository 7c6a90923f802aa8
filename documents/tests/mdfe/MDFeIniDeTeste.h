#pragma once
// What the MDF-e INI tests share: INI text from lines, a valid key, and
// looking at a written text through an INI object of its own.

#include <string>
#include <string_view>
#include <vector>

#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeIniReader.h"
#include "documents/mdfe/MDFeIniWriter.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::mdfe::testes {

inline std::string IniDe(std::initializer_list<std::string_view> linhas) {
  std::string r;
  for (std::string_view l : linhas) r += std::string(l) + "\r\n";
  return r;
}

// "MDFe" and a 44-digit key of model 58 whose check digit is right.
inline std::string ChaveMDFe() {
  const std::string c43 = "3524011122233300018158001000000123112345678";
  int soma = 0, peso = 2;
  for (auto it = c43.rbegin(); it != c43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return "MDFe" + c43 + std::to_string(resto < 2 ? 0 : 11 - resto);
}

inline void Ler(TMDFe& m, const std::string& texto, TVersaoMDFe versao = TVersaoMDFe::ve300, int tpEmis = 1) {
  TMDFeIniReader r(&m);
  r.VersaoDF = versao;
  r.tpEmis = tpEmis;
  r.LerIni(texto);
}

inline std::string Gravar(TMDFe& m) {
  if (m.infMDFe.Id.empty()) m.infMDFe.Id = ChaveMDFe();
  return TMDFeIniWriter(&m).GravarIni();
}

class TIniLido {
 public:
  explicit TIniLido(const std::string& texto) { ini_.LoadFromText(texto); }
  std::string Valor(const std::string& secao, const std::string& chave) const {
    return ini_.ReadString(secao, chave, "(ausente)");
  }
  bool Tem(const std::string& secao) const { return ini_.SectionExists(secao); }
  std::vector<std::string> Chaves(const std::string& secao) const {
    vero::rtl::TStringList l;
    ini_.ReadSection(secao, l);
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
    return r;
  }
  std::vector<std::string> Secoes() const {
    vero::rtl::TStringList l;
    ini_.ReadSections(l);
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
    return r;
  }

 private:
  vero::rtl::TMemIniFile ini_;
};

}  // namespace vero::documents::mdfe::testes
