#pragma once
// For the tests of the provider layouts: writers and readers made by class
// name through the family makers, as the providers make them, the written
// document without its declaration, and an unsigned signature block for
// the batch schemas that require one.

#include "documents/tests/nfse/SemDeclaracao.h"
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/ProvedorABRASF.h"

namespace vero::documents::nfse::testes {

enum class TFamiliaLeiaute { ABRASFv1, ABRASFv2, Proprio };

inline std::unique_ptr<TNFSeWClass> EscritorPorNome(IVozuNFSeXProvider& p, TFamiliaLeiaute f, std::string_view classe) {
  switch (f) {
    case TFamiliaLeiaute::ABRASFv1: return CriarEscritorABRASFv1(p, classe);
    case TFamiliaLeiaute::ABRASFv2: return CriarEscritorABRASFv2(p, classe);
    default: return CriarEscritorProprio(p, classe);
  }
}

inline std::unique_ptr<TNFSeRClass> LeitorPorNome(IVozuNFSeXProvider& p, TFamiliaLeiaute f, std::string_view classe) {
  switch (f) {
    case TFamiliaLeiaute::ABRASFv1: return CriarLeitorABRASFv1(p, classe);
    case TFamiliaLeiaute::ABRASFv2: return CriarLeitorABRASFv2(p, classe);
    default: return CriarLeitorProprio(p, classe);
  }
}

// The document the writer of that class makes of the note.
inline std::string EscreverPorNome(IVozuNFSeXProvider& p, TFamiliaLeiaute f, std::string_view classe, TNFSe& n,
                                   std::string* alertas = nullptr, TVersaoNFSe versao = TVersaoNFSe::ve100,
                                   const std::function<void(TNFSeWClass&)>& preparar = nullptr) {
  auto w = EscritorPorNome(p, f, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (w == nullptr) return {};
  w->NFSe = &n;
  w->VersaoNFSe = versao;
  if (preparar) preparar(*w);
  EXPECT_TRUE(w->GerarXml());
  if (alertas != nullptr) *alertas = Alertas(*w);
  return SemDeclaracao(w->Document().SaveToXml());
}

inline std::string IniPorNome(IVozuNFSeXProvider& p, TFamiliaLeiaute f, std::string_view classe, TNFSe& n) {
  auto w = EscritorPorNome(p, f, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (w == nullptr) return {};
  w->NFSe = &n;
  return w->GerarIni();
}

// The reader of that class over the text (XML, or INI when ini).
inline bool LerPorNome(IVozuNFSeXProvider& p, TFamiliaLeiaute f, std::string_view classe, const std::string& texto,
                       TNFSe& n, bool ini = false) {
  auto r = LeitorPorNome(p, f, classe);
  EXPECT_NE(r, nullptr) << classe;
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->SetArquivo(texto);
  return ini ? r->LerIni() : r->LerXml();
}

// A text a reader must refuse, and the message it must give (null: any).
struct TEntradaRuim {
  const char* Texto;
  const char* Mensagem;
};

// Each text through the reader of that class (of the own layouts unless
// told): refused, with its message where one is given, never read as a
// note nor a crash.
inline void ConfereEntradasRuins(std::string_view classe, std::initializer_list<TEntradaRuim> casos,
                                 TFamiliaLeiaute familia = TFamiliaLeiaute::Proprio) {
  for (const TEntradaRuim& c : casos) {
    SCOPED_TRACE(c.Texto);
    TProvedorABRASF p;
    TNFSe n;
    try {
      LerPorNome(p, familia, classe, c.Texto, n);
      ADD_FAILURE() << "lido sem erro";
    } catch (const std::exception& e) {
      if (c.Mensagem != nullptr) {
        EXPECT_STREQ(e.what(), c.Mensagem);
      }
    }
  }
}

// A signature block the xmldsig schema takes (not a valid signature).
inline std::string AssinaturaVazia() {
  return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
         "<Reference URI=\"\"><Transforms>"
         "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/></Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
         "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue>"
         "<KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature>";
}

inline std::string LerArquivoTeste(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace vero::documents::nfse::testes
