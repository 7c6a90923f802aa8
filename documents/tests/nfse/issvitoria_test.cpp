// The ISSVitoria provider through the factory against the stand-in's row on
// Vitória's description (element, action and the qualified "mensagemXML"
// from the WSDL, the messages judged by the city's 2.01 schema, the
// signatures by xmlsec1), and its "A31" alert.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "documents/nfse/providers/ISSVitoria/ISSVitoriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Exercises the provider in two ways: whole service calls, whose recorded requests are read back
// through Pedidos(), and direct calls on a subclass that opens the message classifiers and one
// response reader to hand-made input. Both tests start with Preparar(), which configures the
// component and fills the schema folder it points to. The service test keeps one component for all
// its calls, so the list from Pedidos() grows and back() is the request just sent.
const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/VITORIA_ES/";

// The using-declarations make these members public here whatever their access in the base, and the
// inherited constructors let Criar build this type.
class VitoriaAberto : public TVozuNFSeProviderISSVitoria200 {
 public:
  using TVozuNFSeProviderISSVitoria200::TVozuNFSeProviderISSVitoria200;
  using TVozuNFSeProviderISSVitoria200::MensagemEhAlerta;
  using TVozuNFSeProviderISSVitoria200::MensagemEhErro;
  using TVozuNFSeProviderISSVitoria200::TratarRetornoConsultaNFSeporRps;
};

class ProvedorISSVitoria : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "ISSVitoria", .Versao = "2.00", .Rota = "issvitoria"});
    // The city's 2.01 schema goes in the folder of the configured version, 2.00, and is renamed to
    // nfse.xsd; the signature schema keeps its name.
    const std::string destino = pasta.Path("Schemas/ISSVitoria/2.00");
    std::filesystem::create_directories(destino);
    // Without this option copy_file fails when the target already exists.
    const auto sobrescrever = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(kEsquemas + "nfse v2 01.xsd", destino + "/nfse.xsd", sobrescrever);
    std::filesystem::copy_file(kEsquemas + "xmldsig-core-schema20020212.xsd", destino + "/xmldsig-core-schema20020212.xsd",
                               sobrescrever);
    // The path stops at "Schemas/", two levels above the provider and version folders that hold
    // the files.
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
};

TEST_F(ProvedorISSVitoria, ServicosPelaDescricaoDaCidade) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSVitoria200*>(provedor), nullptr);
  // The data version is 2.01 although the configured version, and the header checked next, say
  // 2.00.
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.01");
  // The family's header, never sent.
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<versaoDados>2.00</versaoDados>"), std::string::npos);
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    // The single-note mode gets one note, both batch modes two.
    if (modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    // Set after Notas() so that the text lands on this pass's first note. The quotes must arrive
    // as they are, while &, < and > arrive as entities.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    // Exactly one part means that no header travels beside the message; the assertion also guards
    // the [0] reads below.
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["nome"], "mensagemXML");
    EXPECT_EQ(p["partes"][0]["valido"], true);
    EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  }
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(Pedidos().back()["partes"][0]["assinado"], true);
  // The range query: its own element, in the schema namespace by default.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "340";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  provedor->ConsultaNFSe();
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfseFaixa");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // The action is the schema namespace, a slash and the operation name.
  EXPECT_EQ(p["soapaction"], "http://www.abrasf.org.br/nfse.xsd/ConsultarNfseFaixa");
  // With no prefix, mensagemXML inherits the default namespace declared on its parent, which is
  // what makes it qualified.
  EXPECT_NE(std::string(p["corpo"]).find("<ConsultarNfseFaixa xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                         "<mensagemXML>"),
            std::string::npos);
  // Covers every request so far, from the three emissions to the range query.
  for (const auto& q : Pedidos()) EXPECT_EQ(std::string(q["corpo"]).find("cabecalho"), std::string::npos);
  ConferirSegredosMascarados();
}

TEST_F(ProvedorISSVitoria, A31ExatoEAlerta) {
  Preparar();
  auto v = TVozuNFSeXProvider::Criar<VitoriaAberto>(&nfse);
  // A310 shows that the code is compared whole: it begins with A31 yet counts as an error. The two
  // A31 rows show that the text, empty or not, makes no difference.
  const struct {
    const char *codigo, *texto;
    bool alerta, erro;
  } casos[] = {
      {"A31", "", true, false},
      {"A31", "aviso", true, false},
      {"A310", "aviso", false, true},
      {"L000", "aviso", true, false},
      {"E1", "erro", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "/" + c.texto);
    EXPECT_EQ(v->MensagemEhAlerta(c.codigo, c.texto, ""), c.alerta);
    // The erro column is compared only for rows that are not alerts.
    if (!c.alerta) {
      EXPECT_EQ(v->MensagemEhErro(c.codigo, c.texto, ""), c.erro);
    }
  }
  // Through the family's reader: the bare A31 is no error.
  TNFSeConsultaNFSeporRpsResponse r;
  // Only Codigo is present, so the reader must keep a message that has no text.
  r.SetXmlRetorno("<ConsultarNfseRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>A31</Codigo>"
                  "</MensagemRetorno></ListaMensagemRetorno></ConsultarNfseRpsResposta>");
  v->TratarRetornoConsultaNFSeporRps(r);
  ASSERT_EQ(r.Alertas().Count(), 1);
  EXPECT_EQ(r.Alertas()[0]->Codigo, "A31");
  // Other errors may be listed; only A31 must not be among them.
  for (int i = 0; i < r.Erros().Count(); ++i) EXPECT_NE(r.Erros()[i]->Codigo, "A31");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
