// The provider layouts' readers on texts that are no document of theirs:
// an empty text gets the frame's "Arquivo xml não carregado.", a text
// without a root or malformed the parser's error, and a document of
// another shape reads as a note with nothing in it; never a crash (the
// sanitizers watch these runs). Their seeds are the documents the writers
// make.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

struct TLeitorNomeado {
  const char* classe;
  std::function<std::unique_ptr<TNFSeRClass>(IVozuNFSeXProvider&)> criar;
};

std::vector<TLeitorNomeado> Leitores() {
  auto v1 = [](const char* c) {
    return TLeitorNomeado{c, [c](IVozuNFSeXProvider& p) -> std::unique_ptr<TNFSeRClass> {
                            return CriarLeitorABRASFv1(p, c);
                          }};
  };
  auto v2 = [](const char* c) {
    return TLeitorNomeado{c, [c](IVozuNFSeXProvider& p) -> std::unique_ptr<TNFSeRClass> {
                            return CriarLeitorABRASFv2(p, c);
                          }};
  };
  auto proprio = [](const char* c) {
    return TLeitorNomeado{
        c, [c](IVozuNFSeXProvider& p) -> std::unique_ptr<TNFSeRClass> { return CriarLeitorProprio(p, c); }};
  };
  return {v1("TNFSeR_Thema"),         v2("TNFSeR_Fisco203"),     v2("TNFSeR_Futurize202"),
          v2("TNFSeR_fintelISS202"),  v2("TNFSeR_EloTech203"),   v2("TNFSeR_Giss204"),
          proprio("TNFSeR_Centi202"), proprio("TNFSeR_RLZ"),     proprio("TNFSeR_Tinus203"),
          proprio("TNFSeR_EL"),       proprio("TNFSeR_Infisc"),
          proprio("TNFSeR_CTA200"),   proprio("TNFSeR_CTAConsult"), proprio("TNFSeR_eGoverneISS"),
          proprio("TNFSeR_Equiplano")};
}

TEST(LeiautesEntradaRuim, EveryReaderIsMadeAsItselfAndRefusesAnEmptyText) {
  for (const TLeitorNomeado& l : Leitores()) {
    SCOPED_TRACE(l.classe);
    TProvedorV2 p;
    auto r = l.criar(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ClassName(), l.classe);
    TNFSe n;
    r->NFSe = &n;
    r->SetArquivo("");
    try {
      r->LerXml();
      ADD_FAILURE() << "sem erro";
    } catch (const std::exception& e) {
      // Tinus 2.03 reads as the national reader does, which leaves the empty
      // text to the parser.
      if (std::string(l.classe) != "TNFSeR_Tinus203") {
        EXPECT_EQ(std::string(e.what()), "Arquivo xml não carregado.");
      }
    }
  }
}

TEST(LeiautesEntradaRuim, MalformedTextsRaiseAndOtherShapesReadAsNothing) {
  const char* ruins[] = {"<?xml version=\"1.0\"?>", "<Rps><InfDeclaracaoPrestacaoServico>", "lixo", "<a></b>",
                         "<nota><servicos><servico>"};
  const char* alheios[] = {"<Rps/>", "<CompNfse><Nfse/></CompNfse>", "<nota/>",
                           "<x><InfNfse><Numero>a</Numero></InfNfse></x>",
                           "<Rps><InfDeclaracaoPrestacaoServico><Servico><Valores><ValorServicos>abc</ValorServicos>"
                           "</Valores><ListaItensServico><ItemServico/></ListaItensServico></Servico>"
                           "</InfDeclaracaoPrestacaoServico></Rps>"};
  for (const TLeitorNomeado& l : Leitores()) {
    SCOPED_TRACE(l.classe);
    TProvedorV2 p;
    for (const char* texto : ruins) {
      SCOPED_TRACE(texto);
      TNFSe n;
      auto r = l.criar(p);
      r->NFSe = &n;
      r->SetArquivo(texto);
      EXPECT_ANY_THROW(r->LerXml());
    }
    for (const char* texto : alheios) {
      SCOPED_TRACE(texto);
      TNFSe n;
      auto r = l.criar(p);
      r->NFSe = &n;
      r->SetArquivo(texto);
      // A number that is none may be refused; anything else reads.
      try {
        r->LerXml();
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos) << e.what();
      }
    }
  }
}

TEST(LeiautesEntradaRuim, TheirIniReadingRefusesATextThatIsNoIni) {
  for (const TLeitorNomeado& l : Leitores()) {
    SCOPED_TRACE(l.classe);
    TProvedorV2 p;
    TNFSe n;
    auto r = l.criar(p);
    r->NFSe = &n;
    r->SetArquivo("isto nao e um INI");
    EXPECT_ANY_THROW(r->LerIni());
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// The readers behind a component's own provider, as the fuzz target makes
// them, on the fixtures and on their damaged copies.
TEST(LeiautesEntradaRuim, ThroughTheComponentsBaseProvider) {
  TVozuNFSeX nfse;
  auto provedor = TVozuNFSeXProvider::Criar<TVozuNFSeXProvider>(&nfse);
  const std::string fixture = vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/centi-nfse.xml");
  for (const TLeitorNomeado& l : Leitores()) {
    SCOPED_TRACE(l.classe);
    // Whole, another layout's note reads (Fisco refuses its year-first
    // dates); cut short, the parser refuses it.
    const bool fisco = std::string(l.classe) == "TNFSeR_Fisco203";
    for (size_t corte : {fixture.size(), fixture.size() / 2, size_t{40}}) {
      SCOPED_TRACE(corte);
      TNFSe n;
      auto r = l.criar(*provedor);
      ASSERT_NE(r, nullptr);
      r->NFSe = &n;
      r->SetArquivo(fixture.substr(0, corte));
      if (corte == fixture.size() && !fisco) {
        EXPECT_NO_THROW(r->LerXml());
      } else {
        EXPECT_ANY_THROW(r->LerXml());
      }
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
