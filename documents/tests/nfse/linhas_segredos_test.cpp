// Two row kinds of the generic client: the masking of secrets a provider
// put into the message itself, and the clean-up step that puts an XML
// declaration first.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"

namespace vero::documents::nfse::testes {
namespace {

TEST(LinhasSegredos, WholeElementContentsAreMaskedPlainAndEscapedOnce) {
  TVozuNFSeX nfse;
  auto& e = nfse.Configuracoes().Geral().Emitente();
  e.WSUser = "usuario";
  e.WSSenha = "s&<1";
  e.WSChaveAcesso = "K";
  e.WSChaveAutoriz = "";
  e.WSFraseSecr = "frase";
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"<Password>s&amp;&lt;1</Password>", "<Password>********</Password>"},
      // Inside an escaped message.
      {"<m>&lt;Password&gt;s&amp;amp;&amp;lt;1&lt;/Password&gt;</m>", "<m>&lt;Password&gt;********&lt;/Password&gt;</m>"},
      // A short secret only as a whole content: "K" elsewhere stays.
      {"<Key>K</Key><Kind>KK</Kind>", "<Key>********</Key><Kind>KK</Kind>"},
      {"<a>frase</a><b>frase</b>", "<a>********</a><b>********</b>"},
      // The user is no secret; an empty secret masks nothing.
      {"<u>usuario</u><v></v>", "<u>usuario</u><v></v>"},
      // A JSON message: a whole text member, JSON-escaped; "K" inside a
      // longer text or as a member name stays.
      {R"({"senha":"s&<1","token":"K","K":"KK","n":"x K"})",
       R"({"senha":"********","token":"********","K":"KK","n":"x K"})"},
      // A whole JSON string value, as JSON writes it, also after a blank;
      // a part of one stays.
      {"{\"login\":\"usuario\",\"senha\":\"s&<1\"}", "{\"login\":\"usuario\",\"senha\":\"********\"}"},
      {"{\"k\":\"K\",\"n\":\"KK\",\"f\": \"frase\"}", "{\"k\":\"********\",\"n\":\"KK\",\"f\": \"********\"}"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(MascararSegredos(&nfse, c.texto), c.esperado);
  }
  EXPECT_EQ(MascararSegredos(nullptr, "<Key>K</Key>"), "<Key>K</Key>");
}

TEST(LinhasSegredos, DeclarationPutFirstOnlyWhenMissing) {
  constexpr TLimpeza passos[] = {{TPassoLimpeza::InserirDeclaracaoXML, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"}};
  const auto nada = [](const std::string& s) { return s; };
  EXPECT_EQ(LimparRetorno(passos, "<a/>", nada), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>");
  EXPECT_EQ(LimparRetorno(passos, "<?xml version=\"1.0\"?><a/>", nada), "<?xml version=\"1.0\"?><a/>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
