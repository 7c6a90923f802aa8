// The EL provider on ABRASF 2.04 through the factory, against the stand-in's
// "el204" row (the Request element inside the operation element, header and
// message in CDATA, the ABRASF 2.04 schema and xmlsec1 judging them).

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorEL204 : public TRotaWsdlTeste {
 protected:
  void PrepararRota() {
    Preparar({.Provedor = "EL", .Versao = "2.04", .Rota = "el204"});
    // The ABRASF 2.04 schema declares no namespace: given the ABRASF one,
    // as the provider's "nfse.xsd".
    std::string xsd = vero::testsupport::ReadWholeFile(kEsquemasABRASF + "nfse_v2_04.xsd");
    const std::string ns = "http://www.abrasf.org.br/nfse.xsd";
    xsd.insert(xsd.find("<xsd:schema ") + 12, "targetNamespace=\"" + ns + "\" xmlns=\"" + ns + "\" ");
    std::filesystem::create_directories(pasta.Path("Schemas/EL/2.04"));
    pasta.Write("Schemas/EL/2.04/nfse.xsd", xsd);
    std::filesystem::copy_file(kEsquemasABRASF + "xmldsig-core-schema20020212.xsd",
                               pasta.Path("Schemas/EL/2.04/xmldsig-core-schema20020212.xsd"),
                               std::filesystem::copy_options::overwrite_existing);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
  // The message of the last request as sent, out of its CDATA.
  std::string Mensagem() const {
    const std::string corpo = Pedidos().back()["corpo"];
    const std::string de = "<nfseDadosMsg><![CDATA[";
    const size_t ini = corpo.find(de);
    if (ini == std::string::npos) return {};
    return corpo.substr(ini + de.size(), corpo.find("]]></nfseDadosMsg>") - ini - de.size());
  }
};

TEST_F(ProvedorEL204, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderEL204*>(provedor), nullptr);
  EXPECT_TRUE(provedor->GetConfigGeral().FaixaComNumeroFinal);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteSincrono);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
  EXPECT_TRUE(provedor->GetConfigMsgDados().LoteComPrestador);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.04\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.04</versaoDados>"
            "</cabecalho>");
}

// The synchronous lot (each RPS and the lot signed), the queries and the
// cancellation, each in its wrapper and judged by the route.
TEST_F(ProvedorEL204, LoteConsultasECancelamento) {
  PrepararRota();
  Notas({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  e.Lote = "12";
  provedor->Emite();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarLoteRpsSincrono", true);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(p["soapaction"], "http://nfse.abrasf.org.br/RecepcionarLoteRpsSincrono");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<nfse:RecepcionarLoteRpsSincrono><nfse:RecepcionarLoteRpsSincronoRequest><nfseCabecMsg>"
                       "<![CDATA[<cabecalho versao=\"2.04\""),
            std::string::npos)
      << corpo.substr(0, 600);
  EXPECT_NE(corpo.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos);
  EXPECT_NE(Mensagem().find("<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"), std::string::npos)
      << Mensagem();
  EXPECT_EQ(e.Protocolo, "202612290203");
  // The answer's note is the one of RPS 17.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "17";
  r.Serie = "A1";
  r.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);

  // The range writes its last number even when it is the first.
  TNFSeConsultaNFSeResponse& f = nfse.WebService().ConsultaNFSe;
  f.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  f.InfConsultaNFSe().NumeroIniNFSe = "345";
  f.InfConsultaNFSe().NumeroFinNFSe = "345";
  f.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(f.Sucesso) << ErrosDaRespostaNFSe(f);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorFaixa", false);
  EXPECT_NE(Mensagem().find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos) << Mensagem();

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "345";
  k.InfCancelamento().CodCancelamento = "1";
  k.InfCancelamento().MotCancelamento = "Erro \"na\" nota & <valor>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  ConferirPedido(Pedidos().back(), "CancelarNfse", false);
  EXPECT_EQ(Pedidos().back()["soapaction"], "http://nfse.abrasf.org.br/CancelarNfse");
  ConferirSegredosMascarados();
}

// The situation query is no operation of this generation.
TEST_F(ProvedorEL204, ConsultaSituacaoNaoImplementada) {
  PrepararRota();
  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  s.Protocolo = "1";
  try {
    provedor->ConsultaSituacao();
    FAIL() << ErrosDaRespostaNFSe(s);
  } catch (const std::exception& ex) {
    EXPECT_NE(std::string(ex.what()).find("não implementado para este provedor"), std::string::npos) << ex.what();
  }
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
