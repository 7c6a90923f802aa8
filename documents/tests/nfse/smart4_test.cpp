// The Smart4 layout: the upper-case "NOTA" of the INI fixture checked
// element by element in its order, the place of service outside the city,
// the service count alert, the issued note read nested or as the root with
// its cancellation, an RPS without "NOTA", and bad input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiauteProprioTeste.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Linhas = std::vector<std::string>;

const TFixturasPasta Arquivo{"nfse-layouts-proprios3"};

class Smart4 : public TLeiauteProprioTeste<TProvedorABRASF> {
 protected:
  Smart4() : TLeiauteProprioTeste("Smart4", "") {}

  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    n.NumeroLote = "55";
    n.Situacao = 1;
    n.Tomador.Endereco.TipoLogradouro = "Rua";
    n.Tomador.Endereco.Complemento = "Casa";
    n.Servico.Valores.ValorDeducoes = 10;
    n.Servico.Valores.valorOutrasRetencoes = 1.25;
    n.Servico.Valores.ValorIssRetido = 2.8;
  }
};

TEST_F(Smart4, FixtureWritesTheNotaInItsOrder) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const Linhas l = Contorno(Escrever(n, &alertas));
  const Linhas esperado = {
      "NOTA=",
      "NOTA/RPS=17",
      "NOTA/LOTE=55",
      "NOTA/DATAEMISSAO=06/05/2024",
      "NOTA/HORAEMISSAO=10:20:30",
      "NOTA/LOCAL=D",
      "NOTA/SITUACAO=1",
      "NOTA/RETIDO=N",
      "NOTA/ATIVIDADE=6201501",
      "NOTA/ALIQUOTAAPLICADA=2.00",
      "NOTA/DEDUCAO=10.00",
      "NOTA/IMPOSTO=1.25",
      "NOTA/RETENCAO=2.80",
      "NOTA/OBSERVACAO=Desenvolvimento;Suporte",
      "NOTA/DEDMATERIAIS=S",
      "NOTA/TOMADOR=",
      "NOTA/TOMADOR/NATUREZA=F",
      "NOTA/TOMADOR/CPFCNPJ=12345678909",
      "NOTA/TOMADOR/NOMERAZAO=Cliente de Teste",
      "NOTA/TOMADOR/NOMEFANTASIA=Cliente",
      "NOTA/TOMADOR/MUNICIPIO=4205407",
      "NOTA/TOMADOR/BAIRRO=Centro",
      "NOTA/TOMADOR/CEP=88010-000",
      "NOTA/TOMADOR/PREFIXO=Rua",
      "NOTA/TOMADOR/LOGRADOURO=Rua das Flores",
      "NOTA/TOMADOR/COMPLEMENTO=Casa",
      "NOTA/TOMADOR/NUMERO=100",
      "NOTA/TOMADOR/DENTROPAIS=S",
      "NOTA/IMPOSTOS=",
      "NOTA/IMPOSTOS/RESPONSAVELIMPOSTO=P",
      "NOTA/IMPOSTOS/PIS=1.50",
      "NOTA/IMPOSTOS/COFINS=0.00",
      "NOTA/IMPOSTOS/INSS=0.00",
      "NOTA/IMPOSTOS/IR=0.00",
      "NOTA/IMPOSTOS/CSLL=0.00",
      "NOTA/IMPOSTOS/OUTRASRETENCOES=1.25",
      "NOTA/SERVICOS=",
      "NOTA/SERVICOS/SERVICO=",
      "NOTA/SERVICOS/SERVICO/SERVDESCRICAO=Desenvolvimento",
      "NOTA/SERVICOS/SERVICO/SERVVALORUNIT=100.00",
      "NOTA/SERVICOS/SERVICO/SERVQUANTIDADE=1.00",
      "NOTA/SERVICOS/SERVICO=",
      "NOTA/SERVICOS/SERVICO/SERVDESCRICAO=Suporte",
      "NOTA/SERVICOS/SERVICO/SERVVALORUNIT=25.00",
      "NOTA/SERVICOS/SERVICO/SERVQUANTIDADE=2.00",
  };
  EXPECT_EQ(l, esperado);
  EXPECT_EQ(alertas, "") << alertas;
}

TEST_F(Smart4, PlaceOfServiceOutsideTheCity) {
  struct TCaso {
    const char* municipio;
    int incidencia;
    const char* local;
  };
  for (const TCaso& c : {TCaso{"4205407", 4205407, "D"}, TCaso{"4205407", 4106902, "F"}, TCaso{"", 0, "F"},
                         TCaso{"04205407", 4205407, "F"}}) {
    SCOPED_TRACE(c.municipio);
    TNFSe n;
    Nota(n);
    n.Servico.CodigoMunicipio = c.municipio;
    n.Servico.MunicipioIncidencia = c.incidencia;
    n.Servico.UFPrestacao = "PR";
    std::string alertas;
    const std::string xml = Escrever(n, &alertas);
    EXPECT_EQ(Texto(xml, "NOTA/LOCAL"), c.local);
    const bool fora = std::string(c.local) == "F";
    EXPECT_EQ(Quantos(xml, "UFFORA"), fora ? 1 : 0);
    EXPECT_EQ(Quantos(xml, "MUNICIPIOFORA"), fora ? 1 : 0);
    if (fora) {
      // Written in full, after LOCAL, each with its length alert.
      const Linhas l = Contorno(xml);
      EXPECT_EQ(l[6], "NOTA/UFFORA=PR");
      EXPECT_EQ(l[7], "NOTA/MUNICIPIOFORA=" + std::to_string(c.incidencia));
      EXPECT_NE(alertas.find("#1/UFFORA() - Tamanho maior que o máximo permitido"), std::string::npos) << alertas;
      if (c.incidencia != 0) {
        EXPECT_NE(alertas.find("#1/MUNICIPIOFORA() - Tamanho maior que o máximo permitido"), std::string::npos)
            << alertas;
      }
    }
  }
}

TEST_F(Smart4, ServiceCountTakerKindAndEmptyObservation) {
  TNFSe n;
  Nota(n);
  n.Servico.Discriminacao.clear();
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44555666000199";
  n.Tomador.NomeFantasia.clear();
  for (int total : {10, 11}) {
    n.Servico.ItemServico.Clear();
    for (int i = 0; i < total; ++i) n.Servico.ItemServico.New()->Descricao = "S" + std::to_string(i);
    std::string alertas;
    const std::string xml = Escrever(n, &alertas);
    EXPECT_EQ(Quantos(xml, "SERVICO"), total);
    EXPECT_EQ(alertas.find("#54/SERVICO") != std::string::npos, total > 10) << alertas;
    EXPECT_EQ(alertas.find("Máximo 10") != std::string::npos, total > 10) << alertas;
    EXPECT_EQ(Quantos(xml, "OBSERVACAO"), 0);
    EXPECT_EQ(Quantos(xml, "NOMEFANTASIA"), 0);
    EXPECT_EQ(Texto(xml, "NOTA/TOMADOR/NATUREZA"), "J");
  }
}

TEST_F(Smart4, IssuedNoteIsReadNestedOrAsTheRoot) {
  const std::string aninhada = Arquivo("smart4-nfse.xml");
  const size_t a = aninhada.find("<NOTA>");
  const size_t b = aninhada.find("</NOTA>") + 7;
  for (const std::string& texto : {aninhada, aninhada.substr(a, b - a)}) {
    SCOPED_TRACE(texto.substr(0, 40));
    TNFSe n;
    ASSERT_TRUE(Ler(texto, n));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.NumeroLote, "55");
    EXPECT_EQ(n.Numero, "3021");
    EXPECT_EQ(n.InfID.ID, "3021");
    EXPECT_EQ(n.Situacao, 1);
    EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
    EXPECT_EQ(n.CodigoVerificacao, "VER-77A");
    EXPECT_EQ(n.Competencia, EncodeDate(2024, 3, 1));
    EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
    EXPECT_EQ(n.NfseCancelamento.DataHora, EncodeDateTime(2024, 5, 8, 14, 0, 5, 0));
    EXPECT_TRUE(n.NfseCancelamento.Sucesso);
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(n.MotivoCancelamento, "Erro de valor");
    EXPECT_EQ(n.JustificativaCancelamento, "Valor digitado errado");
    EXPECT_EQ(n.Link, "https://nfse.example.com/ver?n=3021&c=VER-77A");
    EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
    EXPECT_EQ(n.OutrasInformacoes, "Linha 1\r\nLinha 2");
    EXPECT_EQ(n.Servico.ItemListaServico, "0107");
    EXPECT_EQ(n.Servico.xItemListaServico, "Suporte tecnico");
    EXPECT_EQ(n.Servico.CodigoMunicipio, "5108402");
    EXPECT_EQ(n.Servico.MunicipioIncidencia, 5108402);
    const TValores& v = n.Servico.Valores;
    EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
    EXPECT_DOUBLE_EQ(v.BaseCalculo, 140);
    EXPECT_DOUBLE_EQ(v.ValorServicos, 150);
    EXPECT_DOUBLE_EQ(v.ValorIss, 2.8);
    EXPECT_DOUBLE_EQ(v.valorOutrasRetencoes, 2.8);
    EXPECT_DOUBLE_EQ(v.ValorIssRetido, 2.8);
    EXPECT_DOUBLE_EQ(v.RetencoesFederais, 15);
    EXPECT_NEAR(v.OutrasRetencoes, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(v.Aliquota, 2);
    EXPECT_NEAR(v.ValorLiquidoNfse, 150 - 10 - 2.8, 1e-9);
    EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 150);
    EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora de Teste");
    EXPECT_EQ(n.Prestador.NomeFantasia, "Prestadora de Teste");
    EXPECT_EQ(n.Prestador.Endereco.Endereco, "Rua A");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345");
    EXPECT_EQ(n.Tomador.Endereco.Endereco, "Avenida B");
    EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Varzea Grande");
    ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
    const TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
    EXPECT_EQ(it.CodServico, "107");
    EXPECT_EQ(it.Descricao, "Suporte\r\nremoto");
    EXPECT_DOUBLE_EQ(it.ValorTotal, 120);
    EXPECT_DOUBLE_EQ(it.DescontoIncondicionado, 1.5);
    EXPECT_EQ(it.Tributavel, TnfseSimNao::snSim);
  }
}

TEST_F(Smart4, CancellationAndWithheldTexts) {
  const std::string nota = Arquivo("smart4-nfse.xml");
  std::string semCancel = nota;
  for (const char* tag : {"DATACANCEL", "HORACANCEL", "MOTIVOCANCEL", "JUSTCANCEL"}) semCancel = Sem(semCancel, tag);
  struct TCaso {
    std::string texto;
    bool sucesso;
    TDateTime data;
  };
  const TCaso casos[] = {
      // A time without digits is left out: the date alone is read.
      {Trocar(nota, "<HORACANCEL>14:00:05<", "<HORACANCEL>--<"), true, EncodeDate(2024, 5, 8)},
      {Sem(Sem(Sem(nota, "HORACANCEL"), "MOTIVOCANCEL"), "JUSTCANCEL"), true, EncodeDate(2024, 5, 8)},
      {Sem(Sem(Sem(semCancel, "X"), "X"), "X"), false, 0},
      {Sem(Sem(Sem(nota, "DATACANCEL"), "HORACANCEL"), "MOTIVOCANCEL"), true, 0},
  };
  for (const TCaso& c : casos) {
    TNFSe n;
    n.SituacaoNfse = TStatusNFSe::snSubstituido;
    ASSERT_TRUE(Ler(c.texto, n));
    EXPECT_EQ(n.NfseCancelamento.Sucesso, c.sucesso);
    EXPECT_EQ(n.NfseCancelamento.DataHora, c.data);
    EXPECT_EQ(n.SituacaoNfse, c.sucesso ? TStatusNFSe::snCancelado : TStatusNFSe::snSubstituido);
  }
  for (const auto& [texto, retido] :
       {std::pair{"N", TnfseIssRetido::stNormal}, std::pair{"S", TnfseIssRetido::stRetencao},
        std::pair{"X", TnfseIssRetido::stNenhum}, std::pair{"", TnfseIssRetido::stNenhum}}) {
    TNFSe n;
    n.Servico.Valores.IssRetido = TnfseIssRetido::stNenhum;
    ASSERT_TRUE(Ler(Trocar(nota, "<RETIDO>S<", std::string("<RETIDO>") + texto + "<"), n));
    EXPECT_EQ(n.Servico.Valores.IssRetido, retido) << texto;
  }
  // Competence only with both month and year.
  TNFSe semAno;
  ASSERT_TRUE(Ler(Sem(nota, "ANOCOMP"), semAno));
  EXPECT_EQ(semAno.Competencia, 0);
}

TEST_F(Smart4, RpsIsReadFromTheRootsOwnChildren) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("smart4-rps.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.NumeroLote, "55");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
  EXPECT_EQ(n.Situacao, 1);
  EXPECT_EQ(n.Servico.ItemListaServico, "0107");
  EXPECT_EQ(n.Servico.Discriminacao, "Linha 1\r\nLinha 2");
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.valorOutrasRetencoes, 1.25);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 2.8);
  EXPECT_DOUBLE_EQ(v.ValorCsll, 5);
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoEstadual, "4433");
  EXPECT_EQ(n.Tomador.Endereco.TipoLogradouro, "Rua");
  EXPECT_EQ(n.Tomador.Endereco.Endereco, "das Flores");
  EXPECT_EQ(n.Tomador.Contato.Email, "cliente@example.com");
  EXPECT_EQ(n.Vencimento, EncodeDate(2024, 5, 20));
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 31.25);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Desenvolvimento\r\nfase 1");
  TNFSe semHora;
  ASSERT_TRUE(Ler(Trocar(Arquivo("smart4-rps.xml"), "10:20:30", "xx"), semHora));
  EXPECT_EQ(semHora.DataEmissao, 0);
}

TEST_F(Smart4, OwnRpsReadsAsANote) {
  // The writer's own document holds "NOTA": read as a note, its taker and
  // the services' values under other names are not found.
  TNFSe n;
  Nota(n);
  TNFSe lido;
  ASSERT_TRUE(Ler(Escrever(n), lido));
  EXPECT_EQ(lido.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(lido.NumeroLote, "55");
  EXPECT_EQ(lido.CodigoVerificacao, "17");
  EXPECT_EQ(lido.Tomador.RazaoSocial, "");
  ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(lido.Servico.ItemServico.Items(1)->Descricao, "");
  EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorTotal, 0);
}

TEST(LeitorSmart4, BadInputGetsTheErrorsNeverACrash) {
  ConfereEntradasRuins("TNFSeR_Smart4", {
                                            {"", "Arquivo xml não carregado."},
                                            {"<?xml version=\"1.0\"?>", "Arquivo xml vazio."},
                                            {"<NOTA><SERVICOS><SERVICO></NOTA>", nullptr},
                                            // Digits that are no date: the date conversion's error.
                                            {"<NOTA><DATA>ab/cd/2024</DATA><HORA>10:00:00</HORA></NOTA>", nullptr},
                                            {"NOTA sem elemento", nullptr},
                                        });
}

}  // namespace
}  // namespace vero::documents::nfse::testes
