// Bloco X operations at their edges against the authorities' stand-in: an
// empty result, CDATA asked of the sending, a zip the host made itself, and
// an accented answer.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/tests/blocox/OperacoesBlocoXDeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::blocox {
namespace {

class OperacoesBlocoXBordas : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    ConfigurarParaStandIn(componente, servidor);
  }

  nlohmann::json Ultimo() const { return UltimoPedidoBlocoX(servidor); }

  void Responder(const std::string& ATexto) {
    servidor.DefinirFalhas({{"blocox", {{"modo", "resposta"}, {"texto", ATexto}}}});
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-blocox-ws-bordas"};
  TComponenteBlocoX componente;
  TRivaVivudE_WebServices ws{componente};
};

// A result element with nothing in it, or blanks only, is no answer:
// refused naming the element, and the fields of the call before are gone.
TEST_F(OperacoesBlocoXBordas, AnEmptyResultIsNoAnswer) {
  TCancelarArquivoBlocoX& op = ws.CancelarArquivo();
  op.SetXML("<Manutencao Versao=\"1.0\"><Mensagem><Recibo>R</Recibo><Motivo>M</Motivo></Mensagem></Manutencao>");
  for (const char* texto : {"", "  \r\n "}) {
    SCOPED_TRACE(std::string("[") + texto + "]");
    servidor.Reiniciar();
    ASSERT_TRUE(op.Executar());
    ASSERT_EQ(op.SituacaoProcCod, 4);
    Responder(texto);
    try {
      op.Executar();
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento "
                                            "CancelarArquivoResult (HTTP 200): <?xml",
                                            0),
                0u)
          << e.what();
    }
    EXPECT_EQ(op.SituacaoOperCod, 0);
    EXPECT_EQ(op.SituacaoOperStr, "");
    EXPECT_EQ(op.Recibo, "");
    EXPECT_EQ(op.SituacaoProcCod, 0);
    EXPECT_EQ(op.SituacaoProcStr, "");
    // The request stays for the next call.
    EXPECT_EQ(op.XML(),
              "<Manutencao Versao=\"1.0\"><Mensagem><Recibo>R</Recibo><Motivo>M</Motivo></Mensagem></Manutencao>");
  }
}

// CDATA is for the "pXml" operations only: the sending still carries the
// Base64 zip as it is.
TEST_F(OperacoesBlocoXBordas, CDataPlaysNoPartInTheSending) {
  TTransmitirArquivoBlocoX& op = ws.TransmitirArquivo();
  op.UsarCData = true;
  op.SetXML("<Estoque Versao=\"1.0\"><Mensagem/></Estoque>");
  ASSERT_TRUE(op.Executar());
  const nlohmann::json p = Ultimo();
  ASSERT_FALSE(p.contains("falha")) << p.value("falha", "");
  EXPECT_EQ(p["parametro"], "pXmlCompactado");
  EXPECT_EQ(p["unzip"], 0);
  EXPECT_EQ(p["xml"], "<Estoque Versao=\"1.0\"><Mensagem/></Estoque>");
  EXPECT_EQ(op.Recibo, "ARQ2024000123");
}

// A zip the host made and encoded itself (here by python's zipfile and
// openssl) is sent unchanged, entry name and all, with no XML set.
TEST_F(OperacoesBlocoXBordas, AZipTheHostMadeIsSentAsItIs) {
  pasta.Must("python3 -c \"import zipfile; z = zipfile.ZipFile('h.zip', 'w', zipfile.ZIP_DEFLATED); "
             "z.writestr('reducao-0007.xml', '<ReducaoZ Versao=\\\"1.0\\\"><Mensagem/></ReducaoZ>'); z.close()\"");
  pasta.Must("openssl base64 -A -in h.zip -out h.b64");
  const std::string b64 = pasta.Read("h.b64");
  TTransmitirArquivoBlocoX& op = ws.TransmitirArquivo();
  op.SetXMLZipado(b64);
  EXPECT_EQ(op.XMLZipado(), b64);
  ASSERT_TRUE(op.Executar());
  const nlohmann::json p = Ultimo();
  ASSERT_FALSE(p.contains("falha")) << p.value("falha", "");
  EXPECT_EQ(p["unzip"], 0);
  EXPECT_EQ(p["entrada"], "reducao-0007.xml");
  EXPECT_EQ(p["xml"], "<ReducaoZ Versao=\"1.0\"><Mensagem/></ReducaoZ>");
  // Setting an XML of its own replaces the host's zip at the next call.
  op.SetXML("<Estoque Versao=\"1.0\"><Mensagem/></Estoque>");
  ASSERT_TRUE(op.Executar());
  EXPECT_EQ(Ultimo()["entrada"], "TransmitirArquivo.xml");
  EXPECT_EQ(Ultimo()["xml"], "<Estoque Versao=\"1.0\"><Mensagem/></Estoque>");
}

// Accents and escaped ampersands in the answer reach the fields once
// decoded, neither mangled nor left escaped.
TEST_F(OperacoesBlocoXBordas, AccentedAndEscapedAnswerText) {
  Responder("<RespostaListarArquivos><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
            "<SituacaoOperacaoDescricao>Não há arquivos &amp; nada a fazer</SituacaoOperacaoDescricao>"
            "<IE>254123456</IE></RespostaListarArquivos>");
  TListarArquivosBlocoX& op = ws.ListarArquivos();
  op.SetXML("<ListarArquivos Versao=\"1.0\"><Mensagem><IE>254123456</IE></Mensagem></ListarArquivos>");
  ASSERT_TRUE(op.Executar());
  EXPECT_EQ(op.SituacaoOperCod, 1);
  EXPECT_EQ(op.SituacaoOperStr, "Não há arquivos & nada a fazer");
  EXPECT_EQ(op.IE, "254123456");
  EXPECT_EQ(op.Resposta().Arquivos.Count(), 0);
}

}  // namespace
}  // namespace vero::documents::blocox
