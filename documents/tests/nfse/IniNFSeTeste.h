#pragma once
// What the INI layout tests share: the fake provider, writing and reading
// a note, the text's lines, an error's text and the npm INI parser as a
// judge of the text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {

struct TIniTeste {
  TProvedorFalso Provedor;
  TIniTeste() { Provedor.Geral.QuebradeLinha = ";"; }

  std::string Gerar(const TNFSe& nota, bool todas = false, bool documentar = false) {
    TNFSeIniWriter w(nota, Provedor);
    w.GerarTodasSecoes = todas;
    w.Documentar = documentar;
    return w.GerarIni();
  }
  void Ler(const std::string& texto, TNFSe& nota) { EXPECT_TRUE(LerIniNFSe(texto, nota, Provedor)); }
  // Written, read into a new note, written again.
  std::string IdaEVolta(const TNFSe& nota) {
    TNFSe lida;
    Ler(Gerar(nota), lida);
    return Gerar(lida);
  }
};

// The lines of a CR LF text (the last CR LF ends the last line).
inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < texto.size()) {
    size_t f = texto.find("\r\n", i);
    if (f == std::string::npos) f = texto.size();
    r.push_back(texto.substr(i, f - i));
    i = f + 2;
  }
  return r;
}

// The lines of one section: from its header up to the next header.
inline std::vector<std::string> LinhasDaSecao(const std::string& texto, const std::string& secao) {
  std::vector<std::string> r;
  bool dentro = false;
  for (const std::string& l : Linhas(texto)) {
    if (!l.empty() && l[0] == '[') {
      if (dentro) break;
      dentro = l == "[" + secao + "]";
    }
    if (dentro) r.push_back(l);
  }
  return r;
}

template <typename F>
std::string ErroDe(F&& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

inline const std::string kJuizIni = std::string(VERO_SOURCE_DIR) + "/documents/tests/nfse/ini";

// (section, key, value) as the npm parser reads the text; the section of a
// key is "" outside any section.
using TLidos = std::vector<std::tuple<std::string, std::string, std::string>>;
inline bool JuizIniInstalado() { return std::filesystem::exists(kJuizIni + "/node_modules/ini"); }
inline TLidos LidosPeloNpm(const std::string& texto) {
  const std::filesystem::path arq =
      std::filesystem::path(testing::TempDir()) / ("nfse_ini_" + std::to_string(::getpid()) + ".ini");
  std::ofstream(arq, std::ios::binary) << texto;
  const std::string cmd = "node '" + kJuizIni + "/ler_ini.js' '" + arq.string() + "'";
  std::string saida;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    EXPECT_EQ(::pclose(p), 0);
  }
  std::filesystem::remove(arq);
  TLidos r;
  std::string secao;
  size_t i = 0;
  while (i < saida.size()) {
    size_t f = saida.find('\n', i);
    if (f == std::string::npos) f = saida.size();
    const std::string l = saida.substr(i, f - i);
    i = f + 1;
    if (l.rfind("S\t", 0) == 0) {
      secao = l.substr(2);
    } else if (l.rfind("K\t", 0) == 0) {
      const size_t t = l.find('\t', 2);
      r.emplace_back(secao, l.substr(2, t - 2), t == std::string::npos ? "" : l.substr(t + 1));
    }
  }
  return r;
}

// The same triples as our INI facility reads them.
inline TLidos LidosPorNos(const std::string& texto) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(texto);
  vero::rtl::TStringList secoes;
  ini.ReadSections(secoes);
  TLidos r;
  for (int i = 0; i < secoes.Count(); ++i) {
    vero::rtl::TStringList chaves;
    ini.ReadSection(secoes[i], chaves);
    for (int k = 0; k < chaves.Count(); ++k)
      r.emplace_back(secoes[i], chaves[k], ini.ReadString(secoes[i], chaves[k], ""));
  }
  return r;
}

// The npm parser cuts a value at an unescaped ";" or "#" (a comment to it)
// and takes "\" as an escape: such values are compared up to that point.
inline void ConfereComNpm(const std::string& texto) {
  if (!JuizIniInstalado()) GTEST_SKIP() << "run scripts/install-test-deps.sh (npm ini in " << kJuizIni << ")";
  const TLidos npm = LidosPeloNpm(texto);
  TLidos nos = LidosPorNos(texto);
  ASSERT_EQ(npm.size(), nos.size());
  for (size_t i = 0; i < nos.size(); ++i) {
    SCOPED_TRACE(std::get<0>(nos[i]) + "/" + std::get<1>(nos[i]));
    EXPECT_EQ(std::get<0>(npm[i]), std::get<0>(nos[i]));
    EXPECT_EQ(std::get<1>(npm[i]), std::get<1>(nos[i]));
    std::string v = std::get<2>(nos[i]);
    const size_t corte = v.find_first_of(";#\\");
    if (corte != std::string::npos) v = vero::rtl::Trim(v.substr(0, corte));
    EXPECT_EQ(std::get<2>(npm[i]), v);
  }
}

// A key of the note's INI and what our reader put in the note from it.
struct TChaveNpm {
  const char* secao;
  const char* chave;
  std::string lido;
};
struct TNumeroNpm {
  const char* secao;
  const char* chave;
  double lido;
};

// Each key's value as the npm parser read it against ours: texts as they
// stand, numbers with either decimal separator.
inline void ConfereChavesComNpm(const std::string& texto, std::span<const TChaveNpm> textos,
                                std::span<const TNumeroNpm> numeros) {
  if (!JuizIniInstalado()) GTEST_SKIP() << "run scripts/install-test-deps.sh (npm ini in " << kJuizIni << ")";
  const TLidos npm = LidosPeloNpm(texto);
  auto valor = [&](const std::string& s, const std::string& k) {
    for (const auto& [secao, chave, v] : npm)
      if (secao == s && chave == k) return v;
    return std::string("(ausente)");
  };
  for (const auto& t : textos) EXPECT_EQ(t.lido, valor(t.secao, t.chave)) << t.secao << "/" << t.chave;
  for (const auto& t : numeros) {
    std::string lido = valor(t.secao, t.chave);
    for (char& c : lido)
      if (c == ',') c = '.';
    EXPECT_DOUBLE_EQ(t.lido, std::stod(lido)) << t.secao << "/" << t.chave;
  }
}

}  // namespace vero::documents::nfse::testes
