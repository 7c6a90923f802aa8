// The NFS-e reader base: NFS-e or RPS, code and rate normalisation, the
// item lists read back from the service description (bracket and JSON
// forms, also as the writer base writes them) and the note's link.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/tests/nfse/BasesNFSeTeste.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

std::unique_ptr<TLeitorTeste> Novo(TProvedorFalso& p, TNFSe& n) {
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &n;
  return r;
}

TEST(LeitorBaseNFSe, CriarRodaAConfiguracaoDerivadaEADaBase) {
  TProvedorFalso p;
  p.Geral.QuebradeLinha = "|";
  p.Geral.ImprimirLocalPrestServ = false;
  TNFSe n;
  auto r = Novo(p, n);
  EXPECT_TRUE(r->ConfiguracaoDerivadaRodou);
  EXPECT_EQ(r->QuebradeLinha, "|");
  EXPECT_TRUE(p.Geral.ImprimirLocalPrestServ);
  EXPECT_FALSE(r->TabServicosCarregada());

  p.Geral.Params.SetParams("NaoImprimirLocalPrestServ:");
  auto r2 = Novo(p, n);
  EXPECT_FALSE(p.Geral.ImprimirLocalPrestServ);
}

TEST(LeitorBaseNFSe, LerXmlDaBaseRecusaComONomeDaClasse) {
  TProvedorFalso p;
  TNFSe n;
  auto r = Novo(p, n);
  try {
    r->LerXml();
    FAIL() << "sem exceção";
  } catch (const EVozuDFeException& e) {
    EXPECT_STREQ(e.what(), "TLeitorTeste.LerXml, não implementado");
  }
}

TEST(LeitorBaseNFSe, NFSeOuRPS) {
  struct Caso {
    const char* texto;
    bool nfse;
  } casos[] = {
      {"<CompNfse><Nfse><InfNfse Id=\"1\"><Numero>1</Numero></InfNfse></Nfse></CompNfse>", true},
      {"<ns2:Nfse><ns2:InfNfse><ns2:Numero>1</ns2:Numero></ns2:InfNfse></ns2:Nfse>", true},
      {"<NFSe><infNFSe Id=\"NFS1\"><nNFSe>1</nNFSe></infNFSe></NFSe>", true},
      {"<CancelarNfseEnvio><IdentificacaoNfse><Numero>1</Numero></IdentificacaoNfse></CancelarNfseEnvio>", true},
      {"<Rps><InfDeclaracaoPrestacaoServico><Rps/></InfDeclaracaoPrestacaoServico></Rps>", false},
      {"<DPS><infDPS Id=\"DPS1\"/></DPS>", false},
      {"<InfNfse/>", false},  // no closing tag of the element
      {"<INFNFSE>1</INFNFSE>", true},
      {"<Rps><nfse:IdentificacaoNfse>1</nfse:IdentificacaoNfse></Rps>", true},
      // A prefix outside the known ones is kept, and so is the match missed.
      {"<x:Nfse><x:InfNfse>1</x:InfNfse></x:Nfse>", false},
      {"<Rps><ValorLiquidoNfse>1</ValorLiquidoNfse></Rps>", false},
      {"<Rps><Discriminacao>InfNfse</Discriminacao></Rps>", false},
  };
  TProvedorFalso p;
  TNFSe n;
  auto r = Novo(p, n);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(r->VerificarSeNFSe(c.texto), c.nfse);
  }
  EXPECT_EQ(r->NormatizarXml("<a> x </a>"), "<a> x </a>");
}

TEST(LeitorBaseNFSe, CodigosNormalizados) {
  TProvedorFalso p;
  TNFSe n;
  auto r = Novo(p, n);
  EXPECT_EQ(r->NormatizarCodigoServico("1401"), "1400001");
  EXPECT_EQ(r->NormatizarCodigoServico("010107"), "0100107");
  EXPECT_EQ(r->NormatizarCodigoServico("01.07"), "0100000");
  EXPECT_EQ(r->NormatizarCodigoServico("1234567"), "1234567");

  struct Caso {
    const char* codigo;
    const char* esperado;
  } casos[] = {{"14", "14.01"},    {"7", "07.01"},    {"1401", "14.01"},        {"14.01", "14.01"},
               {"", "00.01"},      {"140101", "140101"}, {"37.01.01", "37.01.01"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(r->NormatizarItemListaServico(c.codigo), c.esperado);
  }

  EXPECT_DOUBLE_EQ(r->NormatizarAliquota(0.05), 5);
  EXPECT_DOUBLE_EQ(r->NormatizarAliquota(1), 1);
  EXPECT_DOUBLE_EQ(r->NormatizarAliquota(2.5), 2.5);
}

TEST(LeitorBaseNFSe, ItemDaListaNaFormaLongaQuandoATabelaATem) {
  vero::testsupport::TToolSandbox dir("nfse-tab");
  TProvedorFalso p;
  p.Geral.IniTabServicos = dir.Write("Tab.ini", "[001401]\nDescricao=Longo\n[1401]\nDescricao=Curto\n");
  TNFSe n;
  auto r = Novo(p, n);
  r->CarregarTabServicos(true);
  EXPECT_EQ(r->NormatizarItemListaServico("1401"), "00.14.01");
  EXPECT_EQ(r->NormatizarItemListaServico("7"), "07.01");
  EXPECT_EQ(r->ObterDescricaoServico("14.01"), "Curto");
}

TEST(LeitorBaseNFSe, DescricaoSemListaNaoLeItens) {
  TProvedorFalso p;
  p.Geral.DetalharServico = true;
  TNFSe n;
  auto r = Novo(p, n);
  r->LerItensDiscriminacao("Serviço de manutenção (mensal)");
  EXPECT_EQ(n.Servico.ItemServico.Count(), 0);
  EXPECT_FALSE(p.Geral.DetalharServico);
  r->LerItensDiscriminacao("");
  EXPECT_EQ(n.Servico.ItemServico.Count(), 0);
}

TEST(LeitorBaseNFSe, ListaEmChavesDepoisDeTextoLivre) {
  TProvedorFalso p;
  TNFSe n;
  n.Servico.ItemServico.New()->Descricao = "já estava";
  auto r = Novo(p, n);
  r->LerItensDiscriminacao(
      "Texto livre {[[Descricao=A][ItemServico=14.01][Quantidade=2][ValorUnitario=5][ValorServico=0]"
      "[ValorBaseCalculo=0][Aliquota=2][DescontoIncondicionado=7]]} fim");
  EXPECT_TRUE(p.Geral.DetalharServico);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& i = *n.Servico.ItemServico.Items(1);
  EXPECT_EQ(i.Descricao, "A");
  EXPECT_EQ(i.ItemListaServico, "14.01");
  EXPECT_DOUBLE_EQ(i.Quantidade, 2);
  EXPECT_DOUBLE_EQ(i.ValorUnitario, 5);
  EXPECT_DOUBLE_EQ(i.ValorTotal, 10);
  EXPECT_DOUBLE_EQ(i.BaseCalculo, 10);
  EXPECT_DOUBLE_EQ(i.ValorBCINSS, 10);
  EXPECT_DOUBLE_EQ(i.ValorISS, 0.2);
  EXPECT_DOUBLE_EQ(i.DescontoIncondicionado, 0);  // not read back
}

TEST(LeitorBaseNFSe, ListaEmChavesTolerante) {
  struct Caso {
    const char* texto;
    int itens;
    double quantidade;
  } casos[] = {
      {"{[[Descricao=][ItemServico=14.01][Quantidade=2]][[Descricao=B][Quantidade=3]]}", 0, 0},
      {"{[[Descricao=A][Quantidade=2,5]]}", 1, 2.5},
      {"{[[Descricao=A][Quantidade=2.5]]}", 1, 2.5},
      {"{[[Descricao=A][Quantidade=1.234,5]]}", 1, 1234.5},
      // Fields are looked for in order from where the last one was found: a
      // field missing in one item is taken from the next, which is then lost.
      {"{[[Descricao=A][ValorServico=4]][[Descricao=B][Quantidade=3]]}", 1, 3},
      {"{[[Descricao=A][Aliquota=4]][[Descricao=B][Aliquota=3]]}", 2, 0},
      // A field without its "]" ends the list.
      {"{[[Descricao=A][Quantidade=2]][Aliquota=5}", 1, 2},
      {"{[[Descricao=A", 0, 0},
      // Doubled openings and a list glued to another are cut to the first.
      {"{[[Descricao={[[Descricao=A][Quantidade=1]]}][[Descricao=B]]}", 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TProvedorFalso p;
    TNFSe n;
    n.Servico.ItemListaServico = "0107";
    auto r = Novo(p, n);
    r->LerItensDiscriminacao(c.texto);
    ASSERT_EQ(n.Servico.ItemServico.Count(), c.itens);
    if (c.itens > 0) {
      EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->Quantidade, c.quantidade);
      EXPECT_EQ(n.Servico.ItemServico.Items(0)->ItemListaServico, "01.07");  // the service's code
    }
  }
}

TEST(LeitorBaseNFSe, ListaEmChavesComNumeroInvalidoFalha) {
  TProvedorFalso p;
  TNFSe n;
  auto r = Novo(p, n);
  EXPECT_THROW(r->LerItensDiscriminacao("{[[Descricao=A][Quantidade=dois]]}"), vero::rtl::EConvertError);
}

TEST(LeitorBaseNFSe, ListaEmJSON) {
  TProvedorFalso p;
  TNFSe n;
  n.Servico.ItemListaServico = "7";
  auto r = Novo(p, n);
  r->LerItensDiscriminacao(
      "Itens: [{\"Descricao\":\"A\",\"Quantidade\":1.23456,\"ValorUnitario\":10},"
      "{\"Descricao\":\"B\",\"ItemServico\":\"1401\",\"ValorServico\":8,\"ValorBaseCalculo\":4,\"Aliquota\":5,"
      "\"ValorISS\":null}]");
  EXPECT_TRUE(p.Geral.DetalharServico);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& a = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(a.ItemListaServico, "07.01");
  EXPECT_DOUBLE_EQ(a.Quantidade, 1.2346);
  EXPECT_DOUBLE_EQ(a.ValorTotal, 12.346);
  EXPECT_DOUBLE_EQ(a.BaseCalculo, 12.346);
  const TItemServicoCollectionItem& b = *n.Servico.ItemServico.Items(1);
  EXPECT_EQ(b.ItemListaServico, "14.01");
  EXPECT_DOUBLE_EQ(b.ValorTotal, 8);
  EXPECT_DOUBLE_EQ(b.BaseCalculo, 4);
  EXPECT_DOUBLE_EQ(b.ValorBCINSS, 4);
  EXPECT_DOUBLE_EQ(b.ValorISS, 0.2);

  TNFSe m;
  auto r2 = Novo(p, m);
  EXPECT_ANY_THROW(r2->LerItensDiscriminacao("[{\"Descricao\":\"A\",}]"));
}

TEST(LeitorBaseNFSe, OQueOEscritorEscreveVoltaInteiro) {
  for (auto formato : {TFormatoDiscriminacao::fdJson, TFormatoDiscriminacao::fdTabulado}) {
    TProvedorFalso p;
    auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
    TNFSe origem;
    w->NFSe = &origem;
    w->FormatoDiscriminacao = formato;
    TItemServicoCollectionItem& a = *origem.Servico.ItemServico.New();
    a.Descricao = formato == TFormatoDiscriminacao::fdJson ? "Cabo \"flex\" 2,5mm" : "Cabo flex";
    a.ItemListaServico = "14.01";
    a.Quantidade = 2.5;
    a.ValorUnitario = 4;
    a.ValorTotal = 10;
    a.BaseCalculo = 10;
    a.Aliquota = 3;
    TItemServicoCollectionItem& b = *origem.Servico.ItemServico.New();
    b.Descricao = "Mão de obra";
    b.ItemListaServico = "07.02";
    b.Quantidade = 1;
    b.ValorUnitario = 90;
    w->TotalizarItensServico();

    TNFSe destino;
    auto r = Novo(p, destino);
    r->LerItensDiscriminacao(origem.Servico.Discriminacao);
    SCOPED_TRACE(origem.Servico.Discriminacao);
    ASSERT_EQ(destino.Servico.ItemServico.Count(), 2);
    const TItemServicoCollectionItem& x = *destino.Servico.ItemServico.Items(0);
    EXPECT_EQ(x.Descricao, a.Descricao);
    EXPECT_EQ(x.ItemListaServico, "14.01");
    EXPECT_DOUBLE_EQ(x.Quantidade, 2.5);
    EXPECT_DOUBLE_EQ(x.ValorTotal, 10);
    EXPECT_DOUBLE_EQ(x.ValorISS, 0.3);
    const TItemServicoCollectionItem& y = *destino.Servico.ItemServico.Items(1);
    EXPECT_EQ(y.Descricao, "Mão de obra");
    EXPECT_EQ(y.ItemListaServico, "07.02");
    EXPECT_DOUBLE_EQ(y.ValorTotal, 90);
  }
}

TEST(LeitorBaseNFSe, LinkDasOutrasInformacoesOuDoModelo) {
  TProvedorFalso p;
  p.WebServices.Producao.LinkURL = "https://pro.example/%NumeroNFSe%/%xMunicipio%";
  p.WebServices.Homologacao.LinkURL = "https://hom.example/%NumeroNFSe%";
  p.Geral.xMunicipio = "Sao Paulo";
  {
    TNFSe n;
    n.OutrasInformacoes = "Consulte em HTTPS://Nota.Example/Ver?n=1 ou ligue";
    auto r = Novo(p, n);
    r->DefinirLinkNFSe();
    EXPECT_EQ(n.Link, "HTTPS://Nota.Example/Ver?n=1");
  }
  {
    TNFSe n;
    n.OutrasInformacoes = "veja http://a.example/x";
    auto r = Novo(p, n);
    r->DefinirLinkNFSe();
    EXPECT_EQ(n.Link, "http://a.example/x");
  }
  {
    TNFSe n;
    n.Numero = "77";
    n.OutrasInformacoes = "sem endereço";
    auto r = Novo(p, n);
    r->DefinirLinkNFSe();
    EXPECT_EQ(n.Link, "https://pro.example/77/saopaulo");
    p.Geral.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    n.Link.clear();
    r->DefinirLinkNFSe();
    EXPECT_EQ(n.Link, "https://hom.example/77");
  }
  {
    TNFSe n;
    n.Link = "já tem";
    n.OutrasInformacoes = "http://outro.example";
    auto r = Novo(p, n);
    r->DefinirLinkNFSe();
    EXPECT_EQ(n.Link, "já tem");
  }
}

TEST(LeitorBaseNFSe, OLeitorDeINIAchaOQuePrecisaNosCamposPublicos) {
  TProvedorFalso p;
  TNFSe n;
  vero::rtl::TMemIniFile ini;
  auto r = Novo(p, n);
  r->SetArquivo("[IdentificacaoNFSe]\nNumero=1\n");
  r->Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  r->Provedor = TnfseProvedor::proBetha;
  r->IniParams = &ini;
  TNFSeRClass& base = *r;
  EXPECT_EQ(base.Arquivo(), "[IdentificacaoNFSe]\nNumero=1\n");
  EXPECT_EQ(base.NFSe, &n);
  EXPECT_EQ(&base.Provider, &p);
  EXPECT_EQ(base.IniParams, &ini);
  EXPECT_EQ(base.Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(base.Provedor, TnfseProvedor::proBetha);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
