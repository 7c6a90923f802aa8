// The portrait DANFSe judged by pdftotext, pdfinfo, qpdf and zbarimg: the
// bands in their order with the note's values, the item switch, the
// service-code lines, the taker's address cases, the marks and footers.

#include <string>

#include "documents/tests/nfse_danfse/DANFSeDeTeste.h"

namespace vero::documents::nfse::danfse::testes {
namespace {

class Retrato : public TDANFSeTeste {};

TEST_F(Retrato, PrintsTheBandsInOrderWithTheNotesValues) {
  danfse.Prefeitura = "PREFEITURA MUNICIPAL DE CAMPINAS;Secretaria de Financas";
  danfse.ImprimeCanhoto = true;
  const TJuizo j = Julgar(Pdf(), true);
  EXPECT_TRUE(j.Integro);
  EXPECT_EQ(j.Paginas, 1);
  // Bands top to bottom; the header's right-hand box shares their lines.
  EXPECT_TRUE(NaOrdem(j.Texto, {"PREFEITURA MUNICIPAL DE CAMPINAS", "Secretaria de Financas",
                                "Nota Fiscal de Serviço Eletrônica - NFS-e", "Código de Verificação:",
                                "PRESTADOR DE SERVIÇOS", "Nome/Razão Social: Oficina Exemplo Servicos Ltda",
                                "CPF/CNPJ: 12.345.678/0001-95", "IM: 998877", "Rua das Flores, 100",
                                "Centro - Campinas - SP CEP: 13010-000",
                                "Fone: (19)3234-5678 e-mail: contato@oficina.example", "TOMADOR DE SERVIÇOS",
                                "Nome/Razão Social: Cliente Tomador SA", "CPF/CNPJ: 11.222.333/0001-81",
                                "Inscrição Municipal: 5544",
                                "Endereço: Avenida Brasil, 2000 - Jardim - CEP: 01310-100", "Município: Sao Paulo",
                                "e-mail: fiscal@cliente.example", "DISCRIMINAÇÃO DOS SERVIÇOS",
                                "Manutencao preventiva do equipamento", "Código Serviço:",
                                "14.01 - Lubrificacao, limpeza e revisao", "Código CNAE: 3314710", "TRIBUTOS FEDERAIS",
                                "PIS (R$)", "9,75", "45,00", "(=) Valor Líquido", "1.445,25", "(=) Valor ISS",
                                "75,00", "VALOR TOTAL DA NOTA = R$ 1.500,00", "OUTRAS INFORMAÇÕES",
                                "Cod/Municipio da incidencia do ISSQN: 3509502 / Campinas", "Pedido 42",
                                "Entrega em 10 dias", "Recebi(emos) de Oficina Exemplo Servicos Ltda",
                                "Emissão:10/03/25-Tomador:Cliente Tomador SA-Total:1.445,25",
                                "Identificação e Assinatura do Recebedor"}));
  for (const char* valor : {"00000001234", "10/03/2025 14:30:05", "1200", "1/1", "03/2025", "77/A1", "AB12-CD34"})
    EXPECT_NE(j.Texto.find(valor), std::string::npos) << valor;
  // The stub repeats the zero-filled number.
  EXPECT_EQ(Ocorrencias(j.Texto, "00000001234"), 2);
  // The QR code reads back as the note's link, without a byte-order mark.
  EXPECT_EQ(j.QR, Nota().Link + "\n");
  // Not asked for: the municipality of the service, the homologation mark.
  EXPECT_EQ(j.Texto.find("Município de Prestação do Serviço:"), std::string::npos);
  EXPECT_EQ(j.Texto.find("HOMOLOGAÇÃO"), std::string::npos);
}

TEST_F(Retrato, WithTheProvidersDetailFlagPrintsTheItemTableInsteadOfTheDescription) {
  provedor->Geral.DetalharItens = true;
  const struct {
    const char *descricao, *codigo, *xcodigo;
    double quantidade, unitario;
  } itens[] = {{"Troca de oleo", "1.01", "Analise de sistemas", 2, 10},
               {"Filtro novo", "1.01", "Analise de sistemas", 1, 35.5},
               {"Regulagem", "1.0", "Codigo curto", 3, 1000}};
  for (const auto& i : itens) {
    TItemServicoCollectionItem& it = *Nota().Servico.ItemServico.New();
    it.Descricao = i.descricao;
    it.ItemListaServico = i.codigo;
    it.xItemListaServico = i.xcodigo;
    it.Quantidade = i.quantidade;
    it.ValorUnitario = i.unitario;
    it.ValorTotal = i.quantidade * i.unitario;
  }
  const TJuizo j = Julgar(Pdf());
  EXPECT_TRUE(NaOrdem(j.Texto, {"Descrição", "Valor Unitário", "Qtde", "Valor do Serviço", "Base Cálc. (%)",
                                "Valor ISS", "Troca de oleo", "10,00", "2,00", "20,00", "Filtro novo", "35,50",
                                "Regulagem", "1.000,00", "3.000,00"}));
  EXPECT_EQ(j.Texto.find("Manutencao preventiva"), std::string::npos);
  // One line for code 1.01; 1.0 counts as written once "1.01/" is.
  EXPECT_EQ(Ocorrencias(j.Texto, "1.01 - Analise de sistemas"), 1);
  EXPECT_EQ(j.Texto.find("Codigo curto"), std::string::npos);
}

TEST_F(Retrato, TakerAddressCases) {
  const struct {
    const char *rua, *uf, *pais, *esperado;
  } casos[] = {{"Avenida Brasil", "SP", "", "Avenida Brasil, 2000 - Jardim - CEP: 01310-100"},
               {"5th Avenue", "EX", "Estados Unidos", "5th Avenue, Pais: Estados Unidos"},
               {"", "SP", "", "Rua do Cadastro - CEP: 01310-100"}};
  danfse.Tomador().SetEndereco("Rua do Cadastro");
  for (const auto& c : casos) {
    Nota().Tomador.Endereco.Endereco = c.rua;
    Nota().Tomador.Endereco.UF = c.uf;
    Nota().Tomador.Endereco.xPais = c.pais;
    EXPECT_NE(Julgar(Pdf()).Texto.find(c.esperado), std::string::npos) << c.esperado;
  }
}

TEST_F(Retrato, MarksFootersAndTheTourismTaxLine) {
  const struct {
    TnfseSimNao producao;
    bool cancelada;
    std::string usuario, sistema;
    double taxa;
    const char *marca, *total;
  } casos[] = {
      {TnfseSimNao::snSim, false, "", "", 0, nullptr, "VALOR TOTAL DA NOTA = R$ 1.500,00"},
      {TnfseSimNao::snNao, false, "maria", "Sistema X", 0, "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
       "VALOR TOTAL DA NOTA = R$ 1.500,00"},
      {TnfseSimNao::snSim, true, "", "", 12.5, "NFS-e CANCELADA",
       "VALOR TOTAL DA NOTA + (Taxa Turismo 12,50) = R$ 1.500,00"},
  };
  for (const auto& c : casos) {
    danfse.Producao = c.producao;
    danfse.Cancelada = c.cancelada;
    danfse.SetUsuario(c.usuario);
    danfse.SetSistema(c.sistema);
    Nota().Servico.Valores.ValorTaxaTurismo = c.taxa;
    const std::string t = Julgar(Pdf()).Texto;
    EXPECT_NE(t.find(c.total), std::string::npos) << t;
    EXPECT_EQ(t.find("HOMOLOGAÇÃO") != std::string::npos || t.find("CANCELADA") != std::string::npos,
              c.marca != nullptr);
    if (c.marca != nullptr) {
      EXPECT_NE(t.find(c.marca), std::string::npos);
    }
    EXPECT_EQ(t.find("DATA / HORA DA IMPRESSÃO: ") != std::string::npos, !c.usuario.empty());
    EXPECT_EQ(t.find("Desenvolvido por Sistema X") != std::string::npos, !c.sistema.empty());
  }
}

TEST_F(Retrato, WithoutLinkNoQRCodeAndANonNumericNumberPrintsElevenZeros) {
  Nota().Link.clear();
  Nota().Numero = "A-12";
  const TJuizo j = Julgar(Pdf(), true);
  EXPECT_EQ(j.QR, "");
  EXPECT_NE(j.Texto.find("00000000000"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::danfse::testes
