// The registry query end to end against the stand-in.

#include <gtest/gtest.h>

#include <string>

#include "ComponenteNFeTeste.h"

namespace vero::documents::nfe::testes {
namespace {

using Cadastro = ComponenteNFe;

TEST(ConsultaCadastroCampos, IdentifiersExcludeEachOther) {
  TVozuNFe nfe;
  TNFeConsultaCadastro& c = nfe.WebServices().ConsultaCadastro();
  c.SetIE("123");
  c.SetCPF("12345678909");
  EXPECT_EQ(c.IE(), "");
  c.SetIE("123");
  c.SetCNPJ("");
  EXPECT_EQ(c.IE(), "123");
  c.SetCNPJ("06157250000116");
  EXPECT_EQ(c.IE(), "");
  EXPECT_EQ(c.CPF(), "");
  EXPECT_EQ(c.CNPJ(), "06157250000116");
}

TEST_F(Cadastro, OneRegistrationFound) {
  TNFeConsultaCadastro& c = nfe.WebServices().ConsultaCadastro();
  c.UF.clear();
  c.SetCNPJ("06157250000116");
  ASSERT_TRUE(c.Executar()) << c.Msg;
  EXPECT_EQ(c.UF, "SP");
  EXPECT_EQ(c.cStat, 111);
  EXPECT_EQ(c.Msg, "Consulta cadastro com uma ocorrencia");
  ASSERT_EQ(c.RetConsCad().InfCad.Count(), 1);
  EXPECT_EQ(c.RetConsCad().InfCad.Items(0).xNome, "EMPRESA TESTE LTDA");
  EXPECT_EQ(c.RetConsCad().InfCad.Items(0).cMun, 3550308);
  EXPECT_EQ(c.RetConsCad().CNPJ, "06157250000116");
  EXPECT_NE(c.dhCons, 0);

  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["elemento"], "nfeDadosMsg");
  EXPECT_EQ(pedidos[0]["namespace"], "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4");
  EXPECT_EQ(Salvo("ped-cad.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"2.00\"><infCons><xServ>CONS-CAD</xServ><UF>SP</UF><CNPJ>06157250000116</CNPJ></infCons>"
            "</ConsCad>");
  EXPECT_NE(Salvo("cad.xml").find("<cStat>111</cStat>"), std::string::npos);
}

TEST_F(Cadastro, SeveralOrNoneFound) {
  TNFeConsultaCadastro& c = nfe.WebServices().ConsultaCadastro();
  c.UF = "SP";
  c.SetCNPJ("11222333000181");
  ASSERT_TRUE(c.Executar());
  EXPECT_EQ(c.cStat, 112);
  ASSERT_EQ(c.RetConsCad().InfCad.Count(), 2);
  EXPECT_EQ(c.RetConsCad().InfCad.Items(1).xNome, "FILIAL TESTE SA");
  EXPECT_EQ(c.RetConsCad().InfCad.Items(1).nro, "2");

  c.SetIE("999");
  EXPECT_FALSE(c.Executar());
  EXPECT_EQ(c.cStat, 259);
  EXPECT_EQ(c.Msg, "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF");
  EXPECT_EQ(c.RetConsCad().InfCad.Count(), 0);
}

TEST_F(Cadastro, MatoGrossoWrapsTheMessage) {
  TNFeConsultaCadastro& c = nfe.WebServices().ConsultaCadastro();
  c.UF = "mt";
  c.SetIE("123456789012");
  ASSERT_TRUE(c.Executar()) << c.Msg;
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["elemento"], "consultaCadastro");
  EXPECT_EQ(pedidos[0]["embrulho"], "nfeDadosMsg");
  // The schema takes the State in upper case only.
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<UF>MT</UF>"), std::string::npos);
  // The body element is the usual one again for the next call.
  EXPECT_EQ(c.BodyElement, "nfeDadosMsg");
}

}  // namespace
}  // namespace vero::documents::nfe::testes

namespace vero::documents::nfe::testes {
namespace {

TEST_F(Cadastro, ARequestTheSchemaRefusesGetsTheAuthoritysRejection) {
  TNFeConsultaCadastro& c = nfe.WebServices().ConsultaCadastro();
  c.UF = "SP";
  c.SetCPF("1");
  EXPECT_FALSE(c.Executar());
  EXPECT_EQ(c.cStat, 215);
  EXPECT_EQ(c.Msg, "Rejeicao: Falha no schema XML");
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_FALSE(servidor.Pedidos()[0]["valido"].get<bool>());
}

}  // namespace
}  // namespace vero::documents::nfe::testes
