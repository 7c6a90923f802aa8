// The component's look-ups and its running-operation code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfe/VozuNFe.h"

namespace vero::documents::nfe {
namespace {

TEST(VozuNFe, StatusChangesAreReportedOnlyOnChange) {
  TVozuNFe nfe;
  std::vector<TStatusNFe> vistos;
  nfe.OnStatusChange = [&](vero::rtl::TComponent*) { vistos.push_back(nfe.Status()); };
  nfe.SetStatus(TStatusNFe::snConsulta);
  nfe.SetStatus(TStatusNFe::snConsulta);
  nfe.SetStatus(TStatusNFe::snOcioso);
  EXPECT_EQ(vistos, (std::vector<TStatusNFe>{TStatusNFe::snConsulta, TStatusNFe::snOcioso}));
  EXPECT_EQ(static_cast<int>(TStatusNFe::snAdmCSC), 14);
  EXPECT_EQ(static_cast<int>(TStatusNFe::snDistribuicao), 15);

  // E-mail shows 9 while it runs and 0 after, also when it fails.
  vistos.clear();
  try {
    nfe.EnviarEmail("a@b.c", "assunto");
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Componente VozuMail não associado");
  }
  EXPECT_EQ(vistos, (std::vector<TStatusNFe>{TStatusNFe::snEmail, TStatusNFe::snOcioso}));
}

TEST(VozuNFe, LookUps) {
  TVozuNFe nfe;
  EXPECT_EQ(nfe.ObterNomeSchema("NfeStatusServico"), "consStatServ");
  EXPECT_EQ(nfe.ObterNomeSchema("NfeConsultaCadastro"), "consCad");
  EXPECT_EQ(nfe.ObterNomeSchema("Nenhum"), "");
  EXPECT_EQ(nfe.ObterNameSpaceURI(), "http://www.portalfiscal.inf.br/nfe");
  EXPECT_EQ(nfe.ObterArquivoSchemaEvento(TSchemaNFe::schEnvEPEC, 0), "");
  nfe.Configuracoes().Arquivos().SetPathSchemas("/esquemas");
  EXPECT_EQ(nfe.ObterArquivoSchemaEvento(TSchemaNFe::schEnvEPEC, 1), "/esquemas/e110140NFe_v1.00.xsd");
  EXPECT_EQ(nfe.ObterArquivoSchemaEvento(TSchemaNFe::schcancNFe, 1), "/esquemas/e110111_v1.00.xsd");

  for (int c : {100, 150}) EXPECT_TRUE(TVozuNFe::StatusConfirmado(c) && TVozuNFe::StatusProcessado(c));
  for (int c : {101, 135, 151, 155}) EXPECT_TRUE(TVozuNFe::StatusCancelado(c));
  EXPECT_FALSE(TVozuNFe::StatusConfirmado(101) || TVozuNFe::StatusCancelado(100));

  using V = TvknVersaoDF;
  using M = TvknModeloDF;
  EXPECT_FALSE(TVozuNFe::UsaServicoAutorizacao(V::ve300, M::moNFe, 35));
  EXPECT_TRUE(TVozuNFe::UsaServicoAutorizacao(V::ve310, M::moNFe, 13));
  EXPECT_FALSE(TVozuNFe::UsaServicoAutorizacao(V::ve310, M::moNFCe, 13));
  EXPECT_TRUE(TVozuNFe::UsaServicoAutorizacao(V::ve310, M::moNFCe, 35));
  EXPECT_TRUE(TVozuNFe::UsaServicoAutorizacao(V::ve400, M::moNFCe, 13));
}

}  // namespace
}  // namespace vero::documents::nfe
