// The saved copies of a client whose message carries the issuer's secrets:
// each secret goes masked whether it stands raw, escaped once (the message)
// or escaped twice (the message escaped into the envelope).

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"

namespace vero::documents::nfse::testes {
namespace {

TEST(SegredosNaMensagem, EachFormOfEverySecretIsMasked) {
  TVozuNFSeX nfse;
  auto& e = nfse.Configuracoes().Geral().Emitente();
  e.WSUser = "usuario";
  e.WSSenha = "s\"1&<";
  e.WSChaveAcesso = "ac&2";
  e.WSChaveAutoriz = "au<3";
  e.WSFraseSecr = "";
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"<a>s\"1&<</a>", "<a>********</a>"},
      {"<a>s&quot;1&amp;&lt;</a><b>ac&amp;2</b>", "<a>********</a><b>********</b>"},
      {"&lt;c&gt;au&amp;lt;3&lt;/c&gt;", "&lt;c&gt;********&lt;/c&gt;"},
      // A signed element's canonical text keeps quotes bare: in the message
      // and escaped into the envelope.
      {"<a>s\"1&amp;&lt;</a>", "<a>********</a>"},
      {"&lt;a&gt;s\"1&amp;amp;&amp;lt;&lt;/a&gt;", "&lt;a&gt;********&lt;/a&gt;"},
      // The user is no secret, nor an empty phrase.
      {"<u>usuario</u><f></f>", "<u>usuario</u><f></f>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(MascararSegredos(&nfse, c.texto), c.esperado);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
