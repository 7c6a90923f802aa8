// The Etherium providers through the factory on the stand-in's echo route
// (no WSDL of theirs is in testdata/): what each sends, and how each reads
// the reply it gets.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Inserts corpo as it is, with no escaping. A reply whose result element carries XML as text must
// therefore arrive here already written with &lt; and &gt;.
std::string Envelope(const std::string& corpo) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + corpo +
         "</soap:Body></soap:Envelope>";
}

// Preparar builds the component and points it at the local server, Emitir sends one RPS, and
// UltimoPedido and Cabecalho read back what the server recorded. Preparar has to come first, since
// nfse and provedor are null until it runs.
class EtheriumProvedor : public ::testing::Test {
 protected:
  // May be called again within a test: it replaces the component, restarts the server and rewrites
  // the ini. References taken earlier from nfse, such as its Emite response, belong to the
  // destroyed component and must be taken again.
  void Preparar(const std::string& versao, const std::string& nameSpace = "") {
    nfse = std::make_unique<TVozuNFSeX>();
    servidor.Reiniciar();
    pasta.Write("servicos.ini", "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=Etherium\nVersao=" + versao +
                                    "\nProRecepcionar=" + servidor.URLNFSe("eco-etherium") + "\nProNameSpace=" +
                                    nameSpace + "\n");
    PrepararComponenteNFSe(*nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    // Has to equal the section name written to the ini above. The provider is fetched after this,
    // once both the city table and the code are set.
    nfse->Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse->Provider());
    ASSERT_NE(provedor, nullptr);
    // This fixture supplies no schema files, so messages go out without schema validation.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Clearing first keeps a repeated call at one RPS per batch. Emite doubles as input and output:
  // the mode and batch number are set on it before the call, and the result is read from it
  // afterwards.
  void Emitir(TmodoEnvio modo) {
    nfse->NotasFiscais().Clear();
    PreencherRpsComponente(nfse->NotasFiscais().New().NFSe(), "701");
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
    e.ModoEnvio = modo;
    e.Lote = "12";
    provedor->Emite();
  }
  // Uses EXPECT because a gtest ASSERT cannot return from a function with a value. The empty
  // object then avoids calling back() on an empty list.
  nlohmann::json UltimoPedido() {
    const auto pedidos = servidor.Pedidos();
    EXPECT_FALSE(pedidos.empty());
    return pedidos.empty() ? nlohmann::json::object() : pedidos.back();
  }
  // Headers are stored as "Name: value" lines and matched with exact case from position 0. For
  // "SOAPAction" (10 characters) the value starts at 12, past the colon and space. "(ausente)"
  // tells a missing header from one sent empty.
  static std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
    for (const auto& c : p.at("cabecalhos")) {
      const std::string linha = c;
      if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
    }
    return "(ausente)";
  }

  // One instance shared by the whole test program, which is why Preparar restarts it.
  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-etherium"};
  // Declared after pasta, so it is destroyed first, while the folder its ini came from still
  // exists.
  std::unique_ptr<TVozuNFSeX> nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(EtheriumProvedor, AFabricaPorVersao) {
  Preparar("2.03");
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderEtherium203*>(provedor), nullptr);
  Preparar("2.04");
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderEtherium204*>(provedor), nullptr);
}

// 2.03: the unprefixed wrapper in the envelope's default namespace, the
// action the namespace and the element; the synchronous answer renamed and
// read, its receipt date month first.
TEST_F(EtheriumProvedor, Lote203SincronoRenomeadoEDataMesPrimeiro) {
  Preparar("2.03");
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("xmlns=\"" + std::string(kNameSpaceEtherium) + "\""),
            std::string::npos);
  // Set after Preparar, which restarts the server. The answer sits in the result element as
  // escaped text, so reading it takes two steps: unwrap the envelope, then unescape the inner XML.
  servidor.DefinirRespostaNFSe(
      200, Envelope("<RecepcionarLoteRpsSincronoResponse xmlns=\"http://www.etherium.com.br/\">"
                    "<RecepcionarLoteRpsSincronoResult>&lt;EnviarLoteRpsResposta&gt;&lt;NumeroLote&gt;12"
                    "&lt;/NumeroLote&gt;&lt;DataRecebimento&gt;03/04/2024&lt;/DataRecebimento&gt;&lt;Protocolo&gt;"
                    "55&lt;/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;</RecepcionarLoteRpsSincronoResult>"
                    "</RecepcionarLoteRpsSincronoResponse>"));
  Emitir(TmodoEnvio::meLoteSincrono);
  TNFSeEmiteResponse& e = nfse->WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "55");
  // "03/04/2024" must come out as 4 March; a day-first reading would give 2024-04-03.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", e.Data), "2024-03-04");
  const auto p = UltimoPedido();
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("xmlns=\"http://www.etherium.com.br/\""), std::string::npos) << corpo;
  // The operation element has no prefix, so its namespace comes from the default xmlns checked
  // above.
  EXPECT_NE(corpo.find("<soapenv:Body><RecepcionarLoteRpsSincrono><nfseCabecMsg>&lt;cabecalho versao=\"2.03\""),
            std::string::npos)
      << corpo;
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "http://www.etherium.com.br/RecepcionarLoteRpsSincrono");
}

// The asynchronous answer keeps its names; the clean-up renames only with
// the synchronous result element.
TEST_F(EtheriumProvedor, LimpezaRenomeiaSoOSincrono) {
  Preparar("2.03");
  // Calls the clean-up directly on a client, without sending a request.
  auto ws = provedor->CriarServiceClient(TMetodo::tmRecepcionar);
  // Both expected texts start at <R>: the envelope and Body are dropped and the inner text is
  // unescaped, whether or not the renaming applies.
  EXPECT_EQ(ws->TratarXmlRetornado(Envelope("<R><RecepcionarLoteRpsResult>&lt;EnviarLoteRpsResposta/&gt;"
                                            "</RecepcionarLoteRpsResult></R>")),
            "<R><RecepcionarLoteRpsResult><EnviarLoteRpsResposta/></RecepcionarLoteRpsResult></R>");
  EXPECT_EQ(ws->TratarXmlRetornado(Envelope("<R><RecepcionarLoteRpsSincronoResult>&lt;EnviarLoteRpsResposta/&gt;"
                                            "</RecepcionarLoteRpsSincronoResult></R>")),
            "<R><RecepcionarLoteRpsSincronoResult><RecepcionarLoteRpsSincrono/></RecepcionarLoteRpsSincronoResult>"
            "</R>");
}

// 2.04: only the message, in "<xml>", in the city's namespace; the action
// that namespace, "#" and the operation; an empty one gives "#" alone. The
// batch wraps the provider data in "Prestador".
TEST_F(EtheriumProvedor, Lote204NoXmlComONameSpaceDaCidade) {
  const struct {
    std::string ns, acao;
  } casos[] = {{"urn:etherium:ws", "urn:etherium:ws#RecepcionarLoteRps"}, {"", "#RecepcionarLoteRps"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ns);
    // Prepared inside the loop so that the namespace of one case cannot carry over to the next.
    Preparar("2.04", c.ns);
    Emitir(TmodoEnvio::meLoteAssincrono);
    const auto p = UltimoPedido();
    const std::string corpo = p["corpo"];
    // A prefix cannot be bound to no namespace: without one it is not declared.
    if (c.ns.empty()) {
      EXPECT_EQ(corpo.find("xmlns:ws="), std::string::npos) << corpo;
    } else {
      EXPECT_NE(corpo.find("xmlns:ws=\"" + c.ns + "\""), std::string::npos) << corpo;
    }
    EXPECT_NE(corpo.find("<ws:RecepcionarLoteRps><xml>&lt;EnviarLoteRpsEnvio"), std::string::npos) << corpo;
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("&lt;Prestador&gt;&lt;CpfCnpj&gt;"), std::string::npos) << corpo;
    EXPECT_EQ(Cabecalho(p, "SOAPAction"), c.acao);
  }
  // These read the provider left by the last case, the one with an empty namespace.
  EXPECT_TRUE(provedor->GetConfigGeral().CancelamentoComMotivo);
  EXPECT_TRUE(provedor->GetConfigAssinar().SubstituirNFSe);
  EXPECT_FALSE(provedor->GetConfigAssinar().RpsSubstituirNFSe);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
