#pragma once
// For the own XML records (eGoverneISS, CTA, CTAConsult, Equiplano): a
// provider with the base code texts and the CTA and CTAConsult providers'
// own tables (the two replace different conversions), the writers and
// readers made by name, and the fixtures of testdata/nfse-layouts.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/CTA/CTACodigos.h"
#include "documents/nfse/providers/CTAConsult/CTAConsultCodigos.h"
#include "documents/tests/nfse/ProvedorABRASF.h"

namespace vero::documents::nfse::testes {

class TProvedorProprios : public TProvedorABRASF {
 public:
  explicit TProvedorProprios(const std::string& NameSpace = "http://www.equiplano.com.br/esnfs")
      : TProvedorABRASF(NameSpace) {}

  std::string TipoTributacaoRPSToStr(TTipoTributacaoRPS t) override {
    return Texto(cta::kTabelas, TConversaoNFSe::TipoTributacaoRPS, static_cast<int>(t));
  }
  TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& Ok, const std::string& s) override {
    return static_cast<TTipoTributacaoRPS>(Valor(cta::kTabelas, TConversaoNFSe::TipoTributacaoRPS, Ok, s));
  }
  std::string TributacaoToStr(TTributacao t) override {
    return Texto(ctaconsult::kTabelas, TConversaoNFSe::Tributacao, static_cast<int>(t));
  }
  TTributacao StrToTributacao(bool& Ok, const std::string& s) override {
    return static_cast<TTributacao>(Valor(ctaconsult::kTabelas, TConversaoNFSe::Tributacao, Ok, s));
  }

 private:
  static const TTabelaCodigos& Tabela(std::span<const TTabelaDaConversao> tabelas, TConversaoNFSe c) {
    for (const TTabelaDaConversao& t : tabelas)
      if (t.Conversao == c) return t.Tabela;
    return TabelaCodigosPadrao(c);
  }
  static std::string Texto(std::span<const TTabelaDaConversao> tabelas, TConversaoNFSe c, int v) {
    const TTabelaCodigos& tb = Tabela(tabelas, c);
    return VozuNFSeXConversao::EnumeradoToStrNFSe(v, tb.Codigos, tb.Valores);
  }
  static int Valor(std::span<const TTabelaDaConversao> tabelas, TConversaoNFSe c, bool& Ok, const std::string& s) {
    const TTabelaCodigos& tb = Tabela(tabelas, c);
    return VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, tb.Codigos, tb.Valores);
  }
};

inline std::string RegistroFixtura(const std::string& nome) {
  std::ifstream f(std::string(VERO_SOURCE_DIR) + "/testdata/nfse-layouts/" + nome, std::ios::binary);
  EXPECT_TRUE(f.good()) << nome;
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

template <typename Fn>
std::string RegistroMensagem(Fn&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada levantado)";
}

// The writer of that name over the note, run; null when it is unknown.
inline std::unique_ptr<TNFSeWClass> RegistroEscrito(TProvedorProprios& prov, const std::string& classe, TNFSe& n) {
  auto w = CriarEscritorProprio(prov, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (w == nullptr) return w;
  w->NFSe = &n;
  w->WSChaveAcesso = "0123456789abcdef0123456789abcdef";
  EXPECT_TRUE(w->GerarXml());
  return w;
}

// The reader of that name over the text, run.
inline bool RegistroLido(TProvedorProprios& prov, const std::string& classe, TNFSe& n, const std::string& texto,
                       const vero::rtl::TCustomIniFile* municipios = nullptr) {
  auto r = CriarLeitorProprio(prov, classe);
  EXPECT_NE(r, nullptr) << classe;
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->IniParams = municipios;
  r->SetArquivo(texto);
  return r->LerXml();
}

inline bool RegistroAlerta(const TNFSeWClass& w, const std::string& trecho) {
  return Alertas(w).find(trecho) != std::string::npos;
}

}  // namespace vero::documents::nfse::testes
