// The fintelISS providers through the factory against the stand-in: 2.00
// and 2.02 on Juiz de Fora's description (rows "fintel", judged by ABRASF
// 2.02, and "fintel202", judged by the FINTEL schema, which has no
// namespace), 2.04 on the stand-in's own ("fintel204", judged by ABRASF
// 2.04); schemas looked up in a folder per city.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kSchemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";
const std::string kServico = "http://www.fintel.com.br/WebService";

class ProvedorFintelISS : public TRotaWsdlTeste {
 protected:
  // The schema the provider reads ("nfseV202.xsd" / "nfseV204.xsd") put
  // where it looks: the version's folder, and for 2.00 and 2.02 the city's
  // code under it.
  void Preparar(const std::string& versao, const std::string& rota, const std::string& origem,
                const std::string& destino, const std::string& linhasCidade = "", bool homologacao = false) {
    TRotaWsdlTeste::Preparar({.Provedor = "fintelISS", .Versao = versao, .Rota = rota, .LinhasCidade = linhasCidade},
                             homologacao);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    const std::string pastaXsd = provedor->GetSchemaPath();
    std::filesystem::create_directories(pastaXsd);
    std::filesystem::copy_file(kSchemas + origem, pastaXsd + destino, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kSchemas + "ABRASF/xmldsig-core-schema20020212.xsd",
                               pastaXsd + "xmldsig-core-schema20020212.xsd",
                               std::filesystem::copy_options::overwrite_existing);
  }
  void Lote() {
    Notas({"701", "702"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    nfse.WebService().Emite.Lote = "12";
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    provedor->Emite();
  }
  static size_t Assinaturas(const std::string& m) {
    size_t n = 0;
    for (size_t i = m.find("<Signature xmlns"); i != std::string::npos; i = m.find("<Signature xmlns", i + 1)) ++n;
    return n;
  }
};

TEST_F(ProvedorFintelISS, FactoryByVersionAndSchemaFolderPerCity) {
  const struct {
    const char* versao;
    TVersaoNFSe v;
    const char* classe;
    bool porCidade;
  } casos[] = {
      {"2.00", TVersaoNFSe::ve200, "TVozuNFSeProviderfintelISS200", true},
      {"2.02", TVersaoNFSe::ve202, "TVozuNFSeProviderfintelISS202", true},
      {"2.04", TVersaoNFSe::ve204, "TVozuNFSeProviderfintelISS204", false},
  };
  TRotaWsdlTeste::Preparar({.Provedor = "fintelISS", .Versao = "2.00", .Rota = "fintel"});
  nfse.Configuracoes().Arquivos().SetPathSchemas("/esquemas/");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, TnfseProvedor::profintelISS, c.v, false);
    auto* prov = dynamic_cast<TVozuNFSeXProvider*>(p.get());
    ASSERT_NE(prov, nullptr);
    // The component stays on the city's version; the folder names the
    // provider's.
    prov->GetConfigGeral().Versao = c.v;
    const std::string familia = "/esquemas/fintelISS/" + std::string(c.versao) + "/";
    EXPECT_EQ(prov->GetSchemaPath(), c.porCidade ? familia + "3000001/" : familia);
    const bool certo = c.v == TVersaoNFSe::ve200   ? dynamic_cast<TVozuNFSeProviderfintelISS200*>(prov) &&
                                                        !dynamic_cast<TVozuNFSeProviderfintelISS202*>(prov)
                       : c.v == TVersaoNFSe::ve202 ? dynamic_cast<TVozuNFSeProviderfintelISS202*>(prov) != nullptr
                                                   : dynamic_cast<TVozuNFSeProviderfintelISS204*>(prov) != nullptr;
    EXPECT_TRUE(certo) << c.classe;
  }
  // No other version.
  for (TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve201, TVersaoNFSe::ve203})
    EXPECT_EQ(TVozuNFSeXProviderManager::GetProvider(nfse, TnfseProvedor::profintelISS, v, false), nullptr);
}

// 2.00: "web:cabecalho" and "web:xml" in the fintelISS service, the batch
// with its version, every RPS and the batch signed; the per-city schema
// judged the message first, the FINTEL schema at the stand-in.
TEST_F(ProvedorFintelISS, Batch200SignsEachRpsAndTheBatch) {
  Preparar("2.00", "fintel", "ABRASF/nfse_v2_02.xsd", "nfseV202.xsd");
  Lote();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "FINTEL20261229");
  const auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  EXPECT_EQ(p["soapaction"], kServico + "/RecepcionarLoteRps");
  EXPECT_EQ(p["elemento"], "{" + kServico + "}RecepcionarLoteRps");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<web:RecepcionarLoteRps><web:cabecalho>&lt;cabecalho versao=\"2.02\""), std::string::npos)
      << corpo;
  EXPECT_NE(corpo.find("<web:xml>&lt;EnviarLoteRpsEnvio"), std::string::npos) << corpo;
  const std::string m = p["partes"][1]["xml"];
  EXPECT_NE(m.find("versao=\"2.02\">"), std::string::npos) << m.substr(0, 200);
  EXPECT_EQ(Assinaturas(m), 3u);
  EXPECT_NE(m.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  ConferirSegredosMascarados();
}

// 2.02 without the city's namespace: the messages and the header carry
// none (the FINTEL schema's form), the batch no version, the RPS no
// signature.
TEST_F(ProvedorFintelISS, Batch202NamespaceFromTheCitysProductionEntry) {
  Preparar("2.02", "fintel202", "FINTEL/nfse.xsd", "nfseV202.xsd");
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.02\" xmlns=\"\"><versaoDados>2.02</versaoDados></cabecalho>");
  // The 2.02 RPS (its service list) is not the FINTEL schema's.
  provedor->GetConfigSchemas().Validar = false;
  Lote();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  const std::string m = p["partes"][1]["xml"];
  EXPECT_EQ(m.rfind("<EnviarLoteRpsEnvio><LoteRps Id=", 0), 0u) << m.substr(0, 200);
  EXPECT_EQ(m.substr(0, m.find("<NumeroLote>")).find("versao"), std::string::npos) << m.substr(0, 200);
  EXPECT_EQ(Assinaturas(m), 1u);
  EXPECT_GT(m.find("<Signature xmlns"), m.find("</ListaRps>"));
}

TEST_F(ProvedorFintelISS, Namespace202FromTheCitysProductionEntryInHomologationToo) {
  Preparar("2.02", "fintel", "ABRASF/nfse_v2_02.xsd", "nfseV202.xsd",
           "ProXMLNameSpace=http://www.abrasf.org.br/nfse.xsd\nHomXMLNameSpace=urn:outro\n", true);
  // (The FINTEL schema at the stand-in reads the message without it.)
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.XmlRps.NameSpace, "http://www.abrasf.org.br/nfse.xsd");
  EXPECT_EQ(md.LoteRps.NameSpace, "http://www.abrasf.org.br/nfse.xsd");
  EXPECT_EQ(md.CancelarNFSe.NameSpace, "http://www.abrasf.org.br/nfse.xsd");
  EXPECT_EQ(md.Cabecalho, "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.02"
                          "</versaoDados></cabecalho>");
  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  ConferirPedido(Pedidos().back(), "CancelarNfse", true);
}

// The answer's self-closing xsi:nil elements come back plain and empty.
TEST_F(ProvedorFintelISS, NilElementsComeBackPlain) {
  Preparar("2.00", "fintel", "ABRASF/nfse_v2_02.xsd", "nfseV202.xsd");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "701";
  r.Serie = "A1";
  r.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);
  EXPECT_EQ(r.XmlRetorno().find("xsi:nil"), std::string::npos) << r.XmlRetorno();
  EXPECT_NE(r.XmlRetorno().find("<OutrasInformacoes/>"), std::string::npos) << r.XmlRetorno();
  ASSERT_EQ(r.Resumos().Count(), 1);
  EXPECT_EQ(r.Resumos()[0]->NumeroNota, "345");
}

// 2.04: the ABRASF service's operation elements without "Request", the
// asynchronous answer read under "RecepcionarLoteRpsResposta"; the RPS not
// signed, the batch wrapping the issuer in "Prestador" and signed.
TEST_F(ProvedorFintelISS, Batch204WithoutRequestSuffix) {
  Preparar("2.04", "fintel204", "ABRASF/nfse_v2_04.xsd", "nfseV204.xsd");
  // The ABRASF 2.04 schema here has no namespace: the route judges the
  // messages without theirs.
  provedor->GetConfigSchemas().Validar = false;
  Lote();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "FINTEL20261230");
  auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  EXPECT_EQ(p["soapaction"], "http://nfse.abrasf.org.br/RecepcionarLoteRps");
  EXPECT_EQ(p["elemento"], "{http://nfse.abrasf.org.br}RecepcionarLoteRps");
  const std::string m = p["partes"][1]["xml"];
  EXPECT_EQ(Assinaturas(m), 1u);
  EXPECT_NE(m.find("versao=\"2.04\"><NumeroLote>12</NumeroLote><Prestador><CpfCnpj>"), std::string::npos)
      << m.substr(0, 300);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "701";
  r.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);

  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  ConferirPedido(Pedidos().back(), "CancelarNfse", true);
}

// A missing schema file in the city's folder stops the message unsent.
TEST_F(ProvedorFintelISS, MissingSchemaInTheCitysFolderIsX800) {
  Preparar("2.00", "fintel", "ABRASF/nfse_v2_02.xsd", "outro.xsd");
  Lote();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  EXPECT_FALSE(e.Sucesso);
  ASSERT_GE(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X800");
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
