// The Siam provider through the factory against the stand-in's "siam" row
// (its own description: the escaped message alone in "param" of tempuri
// operations, the ABRASF 2.01 schema over the system's namespace): three
// services, no header sent, no client certificate.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorSiam : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // It presents no client certificate.
    TRotaWsdlTeste::Preparar({.Provedor = "Siam", .Versao = "2.00", .Rota = "siam", .SemCertificado = true});
    // The ABRASF 2.01 schema over the system's namespace judges what the
    // provider validates.
    const std::string destino = pasta.Path("Schemas/Siam/2.00");
    std::filesystem::create_directories(destino);
    std::ifstream f(kEsquemasABRASF + "nfse_v2_01.xsd");
    std::stringstream s;
    s << f.rdbuf();
    std::string xsd = s.str();
    const std::string abrasf = "http://www.abrasf.org.br/nfse.xsd";
    for (size_t p = xsd.find(abrasf); p != std::string::npos; p = xsd.find(abrasf, p + 1))
      xsd.replace(p, abrasf.size(), kNameSpaceSiam);
    std::ofstream(destino + "/nfse.xsd") << xsd;
    std::filesystem::copy_file(kEsquemasABRASF + "xmldsig-core-schema20020212.xsd",
                               destino + "/xmldsig-core-schema20020212.xsd",
                               std::filesystem::copy_options::overwrite_existing);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
};

TEST_F(ProvedorSiam, Configuracao) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSiam200*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteSincrono && s.ConsultarLote && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.EnviarUnitario || s.ConsultarRps || s.ConsultarFaixaNfse ||
               s.ConsultarServicoPrestado || s.ConsultarServicoTomado || s.SubstituirNfse);
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  for (const TDocElement* e : {&md.XmlRps, &md.LoteRpsSincrono, &md.ConsultarLote, &md.CancelarNFSe})
    EXPECT_EQ(e->NameSpace, kNameSpaceSiam);
  // The header was built before the namespace changed.
  EXPECT_NE(md.Cabecalho.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos) << md.Cabecalho;
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
}

TEST_F(ProvedorSiam, LoteSincronoConsultaECancelamento) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteSincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
  auto p = Pedidos().back();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
  ConferirPedido(p, "EnviarLoteRpsSincronoEnvio", false);
  EXPECT_EQ(p["soapaction"], "http://tempuri.org/INfse/EnviarLoteRpsSincronoEnvio");
  const std::string corpo = p["corpo"];
  // One escaped text, no header.
  EXPECT_NE(corpo.find("<tem:EnviarLoteRpsSincronoEnvio><tem:param>&lt;EnviarLoteRpsSincronoEnvio xmlns="),
            std::string::npos)
      << corpo;
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("xmlns:tem=\"http://tempuri.org/\""), std::string::npos) << corpo;
  ASSERT_EQ(p["partes"].size(), 1u);
  const std::string msg = p["partes"][0]["xml"];
  EXPECT_NE(msg.find(std::string("xmlns=\"") + std::string(kNameSpaceSiam) + "\""), std::string::npos) << msg;
  EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
  EXPECT_EQ(ws.Emite.Protocolo, "202612290203");

  ws.ConsultaLoteRps.Protocolo = "202612290203";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  p = Pedidos().back();
  ConferirPedido(p, "ConsultarLoteRpsEnvio", false);
  EXPECT_EQ(p["soapaction"], "http://tempuri.org/INfse/ConsultarLoteRpsEnvio");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  p = Pedidos().back();
  ConferirPedido(p, "CancelarNfseEnvio", false);
  EXPECT_EQ(p["soapaction"], "http://tempuri.org/INfse/CancelarNfseEnvio");
  ConferirSegredosMascarados();
}

// The services it does not offer send nothing.
TEST_F(ProvedorSiam, ServicosFechadosNaoEnviam) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    Notas({"17"});
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    EXPECT_FALSE(ws.Emite.Sucesso);
    EXPECT_GT(ws.Emite.Erros().Count(), 0);
  }
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_FALSE(ws.ConsultaNFSeporRps.Sucesso);
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
