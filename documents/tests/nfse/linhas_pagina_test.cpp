// The row vocabulary's page steps on their own: an error page in place of
// a reply becomes one message of the ABRASF list form and ends the
// clean-up chain; without its marker the chain goes on unchanged.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"

namespace vero::documents::nfse::testes {
namespace {

// The message of the one-message list, read back as XML; "(nenhuma)"
// when the text is no such list.
std::string Mensagem(const std::string& lista) {
  TVozuXmlDocument doc;
  try {
    doc.LoadFromXml(lista);
  } catch (const std::exception&) {
    return "(nenhuma)";
  }
  if (doc.Root() == nullptr || doc.Root()->Name() != "a") return "(nenhuma)";
  const TVozuXmlNode* l = doc.Root()->ChildNodes().FindLocal("ListaMensagemRetorno");
  const TVozuXmlNode* m = l == nullptr ? nullptr : l->ChildNodes().FindLocal("MensagemRetorno");
  if (m == nullptr) return "(nenhuma)";
  EXPECT_EQ(m->ChildNodes().FindLocal("Codigo")->Content(), "");
  return m->ChildNodes().FindLocal("Mensagem")->Content();
}

// After the page step, a marker of whether the chain went on.
constexpr TLimpeza kDivisao[] = {
    {TPassoLimpeza::PaginaParaMensagem, "<div class=\"error\">", "</div>", "<!DOCTYPE html>"},
    {TPassoLimpeza::Substituir, "<", "[seguiu]<"},
};
constexpr TLimpeza kElemento[] = {
    {TPassoLimpeza::PaginaParaMensagemDoElemento, "h1", {}, "center"},
    {TPassoLimpeza::Substituir, "<", "[seguiu]<"},
};

TEST(LinhasPagina, APageBecomesOneMessageAndEndsTheChain) {
  const auto nada = [](const std::string& s) { return s; };
  const struct {
    const char* caso;
    std::span<const TLimpeza> passos;
    std::string pagina;
    std::string mensagem;  // "(nenhuma)": the chain went on
  } casos[] = {
      {"divisão", kDivisao, "<!DOCTYPE html><html><body><div class=\"error\">Lote &amp; RPS &lt;1&gt;</div></body></html>",
       "Lote & RPS <1>"},
      {"divisão com quebras", kDivisao, "<!DOCTYPE html><div class=\"error\">linha 1\r\nlinha 2<br>fim</div>",
       "linha 1linha 2;fim"},
      {"sem a divisão", kDivisao, "<!DOCTYPE html><p>nada</p>", ""},
      {"sem o marcador", kDivisao, "<html><div class=\"error\">x</div></html>", "(nenhuma)"},
      {"elemento", kElemento, "<html><center><h1>Erro &amp; falha</h1></center></html>", "Erro & falha"},
      {"elemento com prefixo e atributo", kElemento,
       "<x:html><center><x:h1 class=\"t\">Fora</x:h1></center><h1>outro</h1></x:html>", "Fora"},
      {"sem o elemento", kElemento, "<html><center>nada</center></html>", ""},
      {"marcador fora de uma página", kElemento, "<r><m>concentered</m></r>", ""},
      {"nenhum marcador", kElemento, "<r><h1>titulo</h1></r>", "(nenhuma)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string r = LimparRetorno(c.passos, c.pagina, nada);
    EXPECT_EQ(Mensagem(r), c.mensagem) << r;
    // The chain ends at a page; otherwise the next step ran.
    EXPECT_EQ(r.find("[seguiu]") != std::string::npos, c.mensagem == "(nenhuma)") << r;
  }
}

TEST(LinhasPagina, OneMessageListIsReturnedWholeByTheReplyWalk) {
  // The walk returns a root named "a" whole, whatever its path says.
  TVozuXmlDocument doc;
  doc.LoadFromXml(ListaDeUmaMensagem("Falha"));
  ASSERT_NE(doc.Root(), nullptr);
  EXPECT_EQ(doc.Root()->Name(), "a");
  EXPECT_EQ(Mensagem(ListaDeUmaMensagem("Falha")), "Falha");
}

// A JSON service's text that is neither JSON nor a PDF becomes one JSON
// error with the step's code and the whole text, quotes and breaks kept;
// JSON and PDF replies end the chain untouched.
constexpr TLimpeza kJson[] = {
    {TPassoLimpeza::TextoParaErroJSON, "E9999"},
    {TPassoLimpeza::Substituir, "{", "[seguiu]{"},
};

TEST(LinhasPagina, TextThatIsNoJsonBecomesOneJsonError) {
  const auto base = [](const std::string& s) { return s; };
  for (const std::string& intacto : {std::string("{\"a\":1}"), std::string("  [1,2] "), std::string("%PDF-1.4 ...")})
    EXPECT_EQ(LimparRetorno(kJson, intacto, base), intacto);
  const struct {
    const char* texto;
  } casos[] = {{"Internal Server Error"}, {"<html><body>Erro \"502\" & <b>x</b></body></html>"}, {"linha 1\r\nlinha 2"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::string r = LimparRetorno(kJson, c.texto, base);
    ASSERT_FALSE(r.starts_with("[seguiu]"));
    const auto j = nlohmann::json::parse(r);
    ASSERT_EQ(j.at("erros").size(), 1u);
    EXPECT_EQ(j["erros"][0].at("codigo"), "E9999");
    EXPECT_EQ(j["erros"][0].at("descricao"), c.texto);
  }
}

// A reply that is no XML becomes one message with the whole text and ends
// the chain; an XML reply, with or without declaration, goes on; so does
// an empty one.
constexpr TLimpeza kTexto[] = {
    {TPassoLimpeza::TextoParaMensagem},
    {TPassoLimpeza::Substituir, "<", "[seguiu]<"},
};

TEST(LinhasPagina, TextThatIsNoXmlBecomesOneMessage) {
  const auto base = [](const std::string& s) { return s; };
  EXPECT_EQ(Mensagem(LimparRetorno(kTexto, "Servico fora do ar & \"tente\" depois", base)),
            "Servico fora do ar & \"tente\" depois");
  EXPECT_EQ(LimparRetorno(kTexto, "<?xml version=\"1.0\"?><r/>", base), "[seguiu]<?xml version=\"1.0\"?>[seguiu]<r/>");
  EXPECT_EQ(LimparRetorno(kTexto, "", base), "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
