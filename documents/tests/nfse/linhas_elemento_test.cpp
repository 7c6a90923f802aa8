// The row vocabulary's default-namespace operation element, its message
// exchange and the message set directly in the operation element, on
// their own: the request body a row builds around a message, judged by
// reading it back as XML.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

TEST(LinhasElemento, DefaultNamespaceOnTheOperationElementAndTheExchangedMessage) {
  const struct {
    const char* caso;
    TOperacaoSoap op;
    const char* ns;          // of the body element, read back
    const char* mensagem;    // the message's root as the wrapper child carries it
  } casos[] = {
      {"padrão no elemento",
       {.Metodo = TMetodo::tmGerar, .Operacao = "GerarNfse", .Sufixo = "Request",
        .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgMensagem = "inputXML"},
       "urn:servico", "<M xmlns=\"urn:a\">"},
      {"com a troca",
       {.Metodo = TMetodo::tmGerar, .Operacao = "GerarNfse", .Sufixo = "Request",
        .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgMensagem = "inputXML", .TrocaDe = "xmlns=\"urn:a\"",
        .TrocaPara = "xmlns:a=\"urn:a\" xmlns=\"urn:b\""},
       "urn:servico", "<M xmlns:a=\"urn:a\" xmlns=\"urn:b\">"},
      // Without it and without a prefix the element declares nothing.
      {"sem prefixo nem padrão",
       {.Metodo = TMetodo::tmGerar, .Operacao = "GerarNfse", .Sufixo = "Request", .ArgMensagem = "inputXML"}, "",
       "<M xmlns=\"urn:a\">"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string msg = TrocarNaMensagem(c.op, "<M xmlns=\"urn:a\"><x>1 &amp; 2</x></M>");
    const std::string corpo = CorpoOperacao(c.op, "urn:servico", "", msg);
    TVozuXmlDocument doc;
    doc.LoadFromXml(corpo);
    ASSERT_NE(doc.Root(), nullptr) << corpo;
    EXPECT_EQ(doc.Root()->Name(), "GerarNfseRequest");
    EXPECT_EQ(doc.Root()->NamespaceURI(), c.ns) << corpo;
    const TVozuXmlNode* arg = doc.Root()->ChildNodes().FindLocal("inputXML");
    ASSERT_NE(arg, nullptr) << corpo;
    // The wrapper child is in the element's namespace and carries the
    // message escaped, its own escapes kept.
    EXPECT_EQ(arg->NamespaceURI(), c.ns);
    EXPECT_EQ(arg->Content().rfind(c.mensagem, 0), 0u) << arg->Content();
    EXPECT_NE(arg->Content().find("<x>1 &amp; 2</x>"), std::string::npos) << arg->Content();
  }
}

TEST(LinhasElemento, MessageItselfInTheOperationElement) {
  const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "RecepcionarLoteRps", .Prefixo = "urn",
                         .NameSpace = TLocalNameSpace::NoElemento, .ArgMensagem = "ignorado",
                         .Forma = TFormaMensagem::Direta};
  const std::string corpo = CorpoOperacao(op, "urn:servico", "", "<M xmlns=\"urn:a\"><x>1 &amp; 2</x></M>");
  TVozuXmlDocument doc;
  doc.LoadFromXml(corpo);
  ASSERT_NE(doc.Root(), nullptr) << corpo;
  EXPECT_EQ(doc.Root()->NamespaceURI(), "urn:servico");
  // The message's root is the operation element's one child, its text kept.
  ASSERT_EQ(doc.Root()->ChildNodes().Count(), 1) << corpo;
  const TVozuXmlNode* m = doc.Root()->ChildNodes().FindLocal("M");
  ASSERT_NE(m, nullptr) << corpo;
  EXPECT_EQ(m->NamespaceURI(), "urn:a");
  EXPECT_EQ(m->ChildNodes().FindLocal("x")->Content(), "1 & 2");
}

// A provider only to hold the city's parameters.
class TProvedorDeParametros : public TVozuNFSeProviderABRASFv1 {
 public:
  using TVozuNFSeProviderABRASFv1::TVozuNFSeProviderABRASFv1;
};

TEST(LinhasElemento, CityParameterInAPattern) {
  TVozuNFSeX nfse;
  nfse.FabricaProvedor = [](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
    return TVozuNFSeXProvider::Criar<TProvedorDeParametros>(&c);
  };
  nfse.CriarProvedor();
  ASSERT_NE(nfse.Provider(), nullptr);
  nfse.Provider()->GetConfigGeral().Params.SetParams("AliasCidade:sao paulo|Outro:x");
  const auto valor = [&](std::string_view nome) { return ValorDoComponente(&nfse, nome, false); };
  const struct {
    const char* modelo;
    TEscapeModelo escape;
    const char* esperado;
  } casos[] = {
      {"http://{Param.AliasCidade}.exemplo/s", TEscapeModelo::URL, "http://sao%20paulo.exemplo/s"},
      {"{Param.Outro}-{Param.Ausente}", TEscapeModelo::Nenhum, "x-"},
  };
  for (const auto& c : casos) EXPECT_EQ(ExpandirModelo(c.modelo, valor, c.escape), c.esperado) << c.modelo;
  // Without a provider there is no parameter, and no value at all.
  TVozuNFSeX sem;
  EXPECT_EQ(ValorDoComponente(&sem, "Param.AliasCidade", false), std::optional<std::string>(""));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
