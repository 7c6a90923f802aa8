// The Mitra provider through the factory against the stand-in's "mitra"
// row (the standard pair in ns2 elements, no action, no client
// certificate), its answers walked through "return" and "outputXML".

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Ends in a slash because the schema's file name is appended to it directly.
const std::string kAbrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";

// Binds the shared route fixture to the Mitra provider, on the server port where a client
// certificate is optional. The port is read while the arguments are built, so the server must have
// it before the base Preparar runs; provedor is touched only after that call.
class ProvedorMitra : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // It presents no client certificate.
    TRotaWsdlTeste::Preparar({.Provedor = "Mitra", .Versao = "2.00", .Rota = "mitra",
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/mitra"});
    // Its schema is not at hand; the message is judged below.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorMitra, ParPadraoEmNs2SemAcao) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderMitra200*>(provedor), nullptr);
  // Goes with the address chosen in Preparar: no certificate is presented, so the port must be one
  // that accepts that.
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "rps_importacao_manual.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "rps_importacao_manual.xsd");
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    // The unit mode is given one note and the two batch modes two each, so the same checks run on
    // both message shapes.
    if (modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    // The list grows with each pass, so the last entry is the request of the current mode.
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];  // no action: the quoted empty string
    ASSERT_EQ(p["partes"].size(), 2u);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:ns2=\"" + std::string(kNameSpaceMitra) + "\""), std::string::npos) << corpo;
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.00</versaoDados>"), std::string::npos);
    // The message in the ABRASF 2.02 schema once in its namespace.
    std::string msg = p["partes"][1]["xml"];
    EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
    // Each search starts again from the beginning, so the loop ends only because the text put in
    // does not itself contain the Mitra namespace. A new replacement text must keep to that, or
    // the test never finishes.
    for (size_t i = msg.find(kNameSpaceMitra); i != std::string::npos; i = msg.find(kNameSpaceMitra))
      msg.replace(i, kNameSpaceMitra.size(), "http://www.abrasf.org.br/nfse.xsd");
    pasta.Write("mitra.xml", msg);
    // The exit code gives the verdict: xmllint returns 0 only when the message fits the schema.
    // Its error output is joined to the normal output so that the reason can be printed on
    // failure.
    const auto r = pasta.Run("xmllint --noout --schema '" + kAbrasf + "nfse_v2_02.xsd' mitra.xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-out.bin");
  }
  // The answer object is reused by the three passes, so this is the number from the last one, the
  // unit emission.
  EXPECT_EQ(ws.Emite.NumeroNota, "345");
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  // Goes over the whole history, including the queries and the cancellation. In the loop above a
  // refusal text was only printed on failure; here it must be empty for each request.
  for (const auto& q : Pedidos()) {
    EXPECT_EQ(q["recusa"], "") << q["operacao"] << q["recusa"];
    EXPECT_EQ(q["soapaction"], "\"\"") << q["operacao"];
  }
  ConferirSegredosMascarados();
}

}  // namespace
}  // namespace vero::documents::nfse::testes
