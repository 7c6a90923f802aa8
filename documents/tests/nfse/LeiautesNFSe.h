#pragma once
// For the provider layout tests: writers and readers made by class name
// through the family makers, as a provider makes them, and the document
// text without its declaration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/ProvedorABRASF.h"

namespace vero::documents::nfse::testes {

struct TEscrito {
  std::string Xml;
  std::string Alertas;
};

inline std::string SemDeclaracao(const std::string& xml) {
  const auto fim = xml.rfind("?>", 200);
  return xml.rfind("<?xml", 0) == 0 && fim != std::string::npos ? xml.substr(fim + 2) : xml;
}

inline TEscrito Escrito(TNFSeWClass& w, TNFSe& n, TVersaoNFSe versao) {
  w.NFSe = &n;
  w.VersaoNFSe = versao;
  EXPECT_TRUE(w.GerarXml());
  return {SemDeclaracao(w.Document().SaveToXml()), Alertas(w)};
}

// The writer of that class of the family (1: ABRASF 1.00, 2: 2.0x, 0: own).
inline std::unique_ptr<TNFSeWClass> Escritor(int familia, IVozuNFSeXProvider& p, std::string_view classe) {
  std::unique_ptr<TNFSeWClass> w;
  if (familia == 1) w = CriarEscritorABRASFv1(p, classe);
  if (familia == 2) w = CriarEscritorABRASFv2(p, classe);
  if (familia == 0) w = CriarEscritorProprio(p, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (w) EXPECT_EQ(w->ClassName(), classe);
  return w;
}

inline std::unique_ptr<TNFSeRClass> Leitor(int familia, IVozuNFSeXProvider& p, std::string_view classe) {
  std::unique_ptr<TNFSeRClass> r;
  if (familia == 1) r = CriarLeitorABRASFv1(p, classe);
  if (familia == 2) r = CriarLeitorABRASFv2(p, classe);
  if (familia == 0) r = CriarLeitorProprio(p, classe);
  EXPECT_NE(r, nullptr) << classe;
  if (r) EXPECT_EQ(r->ClassName(), classe);
  return r;
}

inline TEscrito Escrever(int familia, std::string_view classe, IVozuNFSeXProvider& p, TNFSe& n,
                         TVersaoNFSe versao = TVersaoNFSe::ve100) {
  auto w = Escritor(familia, p, classe);
  if (!w) return {};
  return Escrito(*w, n, versao);
}

inline void Ler(int familia, std::string_view classe, IVozuNFSeXProvider& p, const std::string& xml, TNFSe& n) {
  auto r = Leitor(familia, p, classe);
  ASSERT_NE(r, nullptr);
  r->NFSe = &n;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
}

inline std::string Ini(int familia, std::string_view classe, IVozuNFSeXProvider& p, TNFSe& n) {
  auto w = Escritor(familia, p, classe);
  if (!w) return {};
  w->NFSe = &n;
  return w->GerarIni();
}

inline void LerIni(int familia, std::string_view classe, IVozuNFSeXProvider& p, const std::string& ini, TNFSe& n) {
  auto r = Leitor(familia, p, classe);
  ASSERT_NE(r, nullptr);
  r->NFSe = &n;
  r->SetArquivo(ini);
  ASSERT_TRUE(r->LerIni());
}

// The message of what reading the text raises ("" when it reads).
inline std::string ErroAoLer(int familia, std::string_view classe, IVozuNFSeXProvider& p, const std::string& xml) {
  auto r = Leitor(familia, p, classe);
  if (!r) return "sem leitor";
  TNFSe n;
  r->NFSe = &n;
  r->SetArquivo(xml);
  try {
    r->LerXml();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// One section of an INI text, its lines up to the blank line.
inline std::string SecaoIni(const std::string& ini, const std::string& nome) {
  const auto i = ini.find("[" + nome + "]\r\n");
  if (i == std::string::npos) return "(ausente)";
  const auto fim = ini.find("\r\n\r\n", i);
  return ini.substr(i, fim == std::string::npos ? std::string::npos : fim + 2 - i);
}

}  // namespace vero::documents::nfse::testes
