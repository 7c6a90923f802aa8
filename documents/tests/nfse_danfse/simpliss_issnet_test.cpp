// The SimplISS and ISSnet DANFSe: chosen by the configured provider, each
// judged by pdftotext for its own captions and rules.

#include <string>

#include "documents/tests/nfse_danfse/DANFSeDeTeste.h"

namespace vero::documents::nfse::danfse::testes {
namespace {

class SimplISS : public TDANFSeTeste {
 protected:
  void SetUp() override {
    TDANFSeTeste::SetUp();
    UsarProvedor(TnfseProvedor::proSimplISS);
  }
};

TEST_F(SimplISS, PrintsItsOwnHeaderGridAndStub) {
  danfse.ImprimeCanhoto = true;
  danfse.Atividade = "Reparos";
  danfse.SetUsuario("maria");
  danfse.SetSistema("Sistema X");
  danfse.SetSite("www.x.example");
  Nota().ConstrucaoCivil.CodigoObra = "OB-9";
  const TJuizo j = Julgar(Pdf(), true);
  EXPECT_TRUE(j.Integro);
  EXPECT_TRUE(NaOrdem(j.Texto, {"NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-E", "Certificação:", "DADOS DO PRESTADOR",
                                "Nome/Razão Social: Oficina Exemplo Servicos Ltda", "Nome Fantasia:", "Oficina Exemplo",
                                "Município:", "Campinas", "DADOS DO TOMADOR", "Insc. Municipal: 5544",
                                "DISCRIMINAÇÃO DO SERVIÇO", "Manutencao preventiva do equipamento",
                                "Valor Tributável", "Valor não Tributável", "VALOR BRUTO DA NOTA", "1.500,00", "0,00",
                                "1.500,00", "VALOR LÍQUIDO DA NOTA", "1.445,25", "ENQUADRAMENTO DO SERVIÇO",
                                "Recolhimento:", "Sem Retenção", "OUTRAS INFORMAÇÕES", "Atividade: Reparos",
                                "14.01 - Lubrificacao, limpeza e revisao", "CNAE:", "3314710",
                                "USUÁRIO: maria", "Desenvolvido por Sistema X www.x.example",
                                "DETALHAMENTO ESPECIFICO DA CONSTRUÇÃO CIVIL", "OB-9", "Observações:",
                                "Pedido 42", "Recebi(emos) de Oficina Exemplo Servicos Ltda",
                                "NÚMERO DA NOTA FISCAL",
                                "os serviços constantes da Nota Fiscal de Serviço Eletrônica.", "00000001234", "Certificação", "AB12-CD34",
                                "Assinatura do Recebedor"}));
  for (const char* valor : {"00000001234", "10/03/2025 14:30", "Série:", "03/2025", "Local Recolhimento:"})
    EXPECT_NE(j.Texto.find(valor), std::string::npos) << valor;
  EXPECT_EQ(j.QR, Nota().Link + "\n");
}

TEST_F(SimplISS, ItsOwnDetailFlagPrintsItemsAndKeepsTheDescriptionAndTheTotalItComputed) {
  provedor->Geral.DetalharItens = false;
  danfse.DetalharServico = true;
  TItemServicoCollectionItem& it = *Nota().Servico.ItemServico.New();
  it.Descricao = "Troca de oleo";
  it.Quantidade = 2;
  it.ValorUnitario = 10;
  it.Tributavel = TnfseSimNao::snSim;
  const std::string t = Julgar(Pdf()).Texto;
  EXPECT_TRUE(NaOrdem(t, {"DISCRIMINAÇÃO DO SERVIÇO", "Manutencao preventiva do equipamento", "Item", "Tributável",
                          "Qtde", "Vl.Unitário R$", "Total R$", "Troca de oleo", "Sim", "2,00", "10,00", "20,00"}));
  EXPECT_EQ(it.ValorTotal, 20);
}

class ISSnet : public TDANFSeTeste {
 protected:
  void SetUp() override {
    TDANFSeTeste::SetUp();
    UsarProvedor(TnfseProvedor::proISSNet);
  }
};

TEST_F(ISSnet, PrintsItsBandsWithCurrencyValuesAndTheQRBesideTheDates) {
  danfse.Prefeitura = "PREFEITURA DE CAMPINAS;SECRETARIA DE FINANCAS";
  danfse.SetSite("www.campinas.example");
  danfse.ImprimeCanhoto = true;
  Nota().DescricaoCodigoTributacaoMunicipio = "Manutencao de maquinas";
  Nota().Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
  const TJuizo j = Julgar(Pdf(), true);
  EXPECT_TRUE(j.Integro);
  EXPECT_TRUE(NaOrdem(j.Texto, {"PREFEITURA DE CAMPINAS", "SECRETARIA DE FINANCAS", "Número do Documento", "1234",
                                "Dados do Prestador de Serviço", "Data de Geração da NFS-e", "10/03/2025 14:30:05",
                                "Responsável pela Retenção", "Tomador", "Identificação da Nota Fiscal Eletrônica",
                                "Natureza da Operação", "Exigível", "RPS - Recibo Provisórios de Serviço",
                                "09/03/2025", "Dados do Tomador de Serviço", "CEP:", "01310-100",
                                "Descrição dos Serviços", "Manutencao preventiva", "Detalhamento dos Tributos",
                                "Manutencao de maquinas", "14.01", "3314710", "R$ 1.500,00", "R$ 75,00",
                                "R$ 9,75", "R$ 45,00", "R$ 1.445,25", "Informações Adicionais", "Pedido 42",
                                "www.campinas.example", "Recebi(emos) de"}));
  // The number stands unfilled; no city hall third line; in production and
  // without construction data no construction band.
  EXPECT_EQ(j.Texto.find("00000001234 "), j.Texto.rfind("00000001234 "));
  EXPECT_EQ(j.Texto.find("Construção Civil"), std::string::npos);
  EXPECT_EQ(j.QR, Nota().Link + "\n");
}

TEST_F(ISSnet, ConstructionBandPrintsWithConstructionDataOrTheMark) {
  const struct {
    const char* obra;
    TnfseSimNao producao;
    bool banda;
  } casos[] = {{"", TnfseSimNao::snSim, false}, {"OB-1", TnfseSimNao::snSim, true}, {"", TnfseSimNao::snNao, true}};
  for (const auto& c : casos) {
    Nota().ConstrucaoCivil.CodigoObra = c.obra;
    danfse.Producao = c.producao;
    const std::string t = Julgar(Pdf()).Texto;
    EXPECT_EQ(t.find("Código da Obra:") != std::string::npos, *c.obra != '\0') << c.obra;
    EXPECT_EQ(t.find("Construção Civil") != std::string::npos || t.find("HOMOLOGAÇÃO") != std::string::npos,
              c.banda);
  }
}

TEST_F(ISSnet, ALogoGivenAsImageDataHidesTheProviderLogoAndTheNameMovesLeft) {
  // A PNG of one pixel, as bytes rather than a file name.
  danfse.Prestador().Logo = std::string("\x89PNG\r\n\x1a\n", 8);
  Nota().Prestador.RazaoSocial = std::string(70, 'N');
  const std::string t = Julgar(Pdf()).Texto;
  // Without a logo file the name is cut at 58 characters instead of 44.
  EXPECT_NE(t.find(std::string(58, 'N')), std::string::npos);
  EXPECT_EQ(t.find(std::string(59, 'N')), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::danfse::testes

namespace vero::documents::nfse::danfse::testes {
namespace {

TEST_F(SimplISS, TheDescriptionInTheColumnHeaderRepeatsOnEveryPageOfItems) {
  danfse.DetalharServico = true;
  for (int i = 0; i < 80; ++i) {
    TItemServicoCollectionItem& it = *Nota().Servico.ItemServico.New();
    it.Descricao = "Item " + std::to_string(i);
    it.Quantidade = 1;
    it.ValorUnitario = 1;
  }
  const TJuizo j = Julgar(Pdf());
  ASSERT_GE(j.Paginas, 2);
  EXPECT_EQ(Ocorrencias(j.Texto, "Manutencao preventiva do equipamento"), j.Paginas);
  EXPECT_NE(j.Texto.find("Item 79"), std::string::npos);
}

// The logo expansion hides the city-hall text of each general form; a size
// of its own given to the logo keeps it.
TEST_F(ISSnet, LogoExpansionHidesTheCityHallTextUnlessTheLogoHasASize) {
  const struct {
    TnfseProvedor provedor;
    bool expande;
    int largura;
    bool prefeitura;
  } casos[] = {{TnfseProvedor::proNenhum, false, 0, true},    {TnfseProvedor::proNenhum, true, 0, false},
               {TnfseProvedor::proNenhum, true, 120, true},   {TnfseProvedor::proSimplISS, true, 0, false},
               {TnfseProvedor::proISSNet, true, 0, false},    {TnfseProvedor::proISSNet, false, 0, true}};
  danfse.Prefeitura = "PREFEITURA DE CAMPINAS";
  for (const auto& c : casos) {
    UsarProvedor(c.provedor);
    danfse.SetExpandeLogoMarca(c.expande);
    danfse.TamanhoLogoWidth = c.largura;
    EXPECT_EQ(Julgar(Pdf()).Texto.find("PREFEITURA DE CAMPINAS") != std::string::npos, c.prefeitura)
        << static_cast<int>(c.provedor) << " " << c.expande << " " << c.largura;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::danfse::testes
