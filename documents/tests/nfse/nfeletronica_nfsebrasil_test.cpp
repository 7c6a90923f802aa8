// The NFEletronica and NFSeBrasil layouts: their RPS groups (narrower
// service and values, flat taker, payment condition; no namespace,
// reordered service, e-mail and telephone in the taker), their readers of
// the providers' own NFS-e forms, and bad input.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/tests/nfse/LeiautesNFSe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

std::string Fixture(const std::string& nome) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-leiautes/" + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Caso {
  const char* caso;
  void (*ajuste)(TNFSe&);
  std::vector<const char*> presentes;
  std::vector<const char*> ausentes;
};

void Conferir(std::string_view classe, std::span<const Caso> casos) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorABRASF p;
    TNFSe n;
    PreencherABRASFv1(n);
    if (c.ajuste) c.ajuste(n);
    const TEscrito e = Escrever(1, classe, p, n);
    for (const char* t : c.presentes) EXPECT_TRUE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
    for (const char* t : c.ausentes) EXPECT_FALSE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
  }
}

// ---- NFEletronica ----

TEST(NFEletronica, RpsGroups) {
  const Caso casos[] = {
      {"Id, serviço e valores",
       [](TNFSe& n) {
         n.IdentificacaoRps.Numero = "00123";
         n.IdentificacaoRps.Serie = "A";
         n.Servico.Valores.ValorIssRetido = 7;
       },
       {"<InfRps id=\"00123A\">",
        "<Valores><ValorServicos>1000.00</ValorServicos><IssRetido>7.00</IssRetido><ValorIR>0.00</ValorIR>"
        "<ValorPis>6.50</ValorPis><ValorCofins>0.00</ValorCofins><ValorCsll>0.00</ValorCsll><ValorINSS>0.00"
        "</ValorINSS><ValorIss>50.00</ValorIss><BaseCalculo>1000.00</BaseCalculo><Aliquota>",
        "</Aliquota><ValorLiquidoNfse>993.50</ValorLiquidoNfse></Valores><ItemListaServico>1.07</ItemListaServico>"
        "<CodigoCnae>6201501</CodigoCnae><Discriminacao>Suporte tecnico</Discriminacao>"
        "<CodigoMunicipio>3550308</CodigoMunicipio></Servico>"},
       {"CodigoTributacaoMunicipio", "ValorDeducoes", "ValorIr>"}},
      {"tomador com CPF",
       [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789-09"; },
       {"<IdentificacaoTomador><CpfCnpj><Cnpj>12345678909</Cnpj></CpfCnpj>"},
       {"<Cpf>", "<Nif>"}},
      {"tomador com pagamento",
       [](TNFSe& n) {
         n.CondicaoPagamento.DataVencimento = vero::rtl::EncodeDate(2025, 4, 10);
         n.CondicaoPagamento.InstrucaoPagamento = "Boleto";
         n.CondicaoPagamento.CodigoVencimento = 7;
       },
       {"</Contato><CondicaoPagamento><DataVencimento>2025-04-10</DataVencimento><InstrucaoPagamento>Boleto"
        "</InstrucaoPagamento><CodigoVencimento>007</CodigoVencimento></CondicaoPagamento></Tomador>"},
       {}},
      {"endereço vazio",
       [](TNFSe& n) {
         TEndereco& e = n.Tomador.Endereco;
         e = TEndereco();
       },
       {"</IdentificacaoTomador><RazaoSocial>"},
       {"<Endereco>"}},
      {"só o CEP",
       [](TNFSe& n) {
         TEndereco& e = n.Tomador.Endereco;
         e = TEndereco();
         e.CEP = "01001-000";
       },
       {"<Endereco><Logradouro></Logradouro><Numero></Numero><Bairro></Bairro><CodigoMunicipio></CodigoMunicipio>"
        "<Uf></Uf><Cep>01001000</Cep></Endereco>"},
       {"Complemento", "CodigoPais"}},
      {"sem tomador",
       [](TNFSe& n) {
         n.Tomador = TDadosTomador();
         n.CondicaoPagamento.InstrucaoPagamento = "Boleto";
       },
       {"</Prestador>"},
       {"Tomador", "CondicaoPagamento"}},
  };
  Conferir("TNFSeW_NFEletronica", casos);
  // A description of 3,000 characters gets no length alert.
  TProvedorABRASF p;
  TNFSe n;
  PreencherABRASFv1(n);
  n.Servico.Discriminacao = std::string(3000, 'x');
  const TEscrito e = Escrever(1, "TNFSeW_NFEletronica", p, n);
  EXPECT_FALSE(Tem(e.Alertas, "Discriminacao")) << e.Alertas;
}

TEST(NFEletronica, ReadsTheProvidersOwnNfse) {
  TProvedorABRASF p;
  TNFSe n;
  // What the note held before: the reader does not clear it, but the
  // items are replaced.
  n.Servico.ItemServico.New()->Descricao = "antigo";
  n.OutrasInformacoes = "mantida";
  Ler(1, "TNFSeR_NFEletronica", p, Fixture("nfeletronica_nfse.xml"), n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "321");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "77");
  EXPECT_DOUBLE_EQ(n.DataEmissao, vero::rtl::EncodeDate(2025, 2, 10));
  EXPECT_EQ(n.OutrasInformacoes, "mantida");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1000);
  EXPECT_DOUBLE_EQ(v.ValorDeducoes, 100);
  EXPECT_DOUBLE_EQ(v.ValorIss, 45);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  EXPECT_DOUBLE_EQ(v.AliquotaInss, 11);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.Aliquota, 5);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 900);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1000);
  EXPECT_EQ(n.CondicaoPagamento.QtdParcela, 2);
  EXPECT_DOUBLE_EQ(n.CondicaoPagamento.DataVencimento, vero::rtl::EncodeDate(2025, 3, 10));
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoEstadual, "ISENTO");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Sao Paulo");
  EXPECT_EQ(n.Tomador.Endereco.Numero, "10");
  EXPECT_EQ(n.Tomador.Contato.Email, "cliente@exemplo.com.br");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Suporte\r\nremoto");
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorUnitario, 250);
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->Unidade, "UN");
  EXPECT_EQ(n.Assinatura, "ABC123");
}

TEST(NFEletronica, LowerCaseCloseTagReadsAsAnRps) {
  TProvedorABRASF p;
  TNFSe n;
  Ler(1, "TNFSeR_NFEletronica", p,
      "<nfse><Rps><InfRps><IdentificacaoRps><Numero>9</Numero></IdentificacaoRps></InfRps></Rps></nfse>", n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.IdentificacaoRps.Numero, "9");
}

TEST(NFEletronica, PaymentConditionInTheIniOnlyWithInstalments) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherABRASFv1(n);
  n.tpXML = TtpXML::txmlRPS;
  n.Prestador.Endereco.UF = "SP";
  n.CondicaoPagamento.DataVencimento = vero::rtl::EncodeDate(2025, 4, 10);
  n.CondicaoPagamento.InstrucaoPagamento = "Boleto";
  EXPECT_EQ(SecaoIni(Ini(1, "TNFSeW_NFEletronica", p, n), "CondicaoPagamento"), "(ausente)");
  n.CondicaoPagamento.QtdParcela = 2;
  const std::string ini = Ini(1, "TNFSeW_NFEletronica", p, n);
  const std::string secao = SecaoIni(ini, "CondicaoPagamento");
  EXPECT_TRUE(Tem(secao, "DataVencimento=10/04/2025\r\n")) << secao;
  EXPECT_TRUE(Tem(secao, "DataCriacao=")) << secao;
  EXPECT_FALSE(Tem(secao, "DataCriacao=\r\n")) << secao;
  TNFSe lida;
  LerIni(1, "TNFSeR_NFEletronica", p, ini, lida);
  EXPECT_EQ(lida.CondicaoPagamento.InstrucaoPagamento, "Boleto");
  EXPECT_DOUBLE_EQ(lida.CondicaoPagamento.DataVencimento, vero::rtl::EncodeDate(2025, 4, 10));
}

// ---- NFSeBrasil ----

TEST(NFSeBrasil, RpsGroups) {
  const Caso casos[] = {
      {"raiz sem namespace e Id sem prefixo",
       [](TNFSe& n) { n.IdentificacaoRps.Numero = "A-12"; },
       {"<Rps><InfRps id=\"A-12\">"},
       {"xmlns"}},
      {"serviço reordenado",
       [](TNFSe& n) { n.OutrasInformacoes = "Obs;dois"; },
       {"<ItemListaServico>01.07</ItemListaServico><CodigoTributacaoMunicipio>0107</CodigoTributacaoMunicipio>"
        "<CodigoCnae>6201501</CodigoCnae><Discriminacao>Suporte tecnico</Discriminacao><Observacoes>Obs;dois"
        "</Observacoes><CodigoMunicipio>3550308</CodigoMunicipio></Servico>"},
       {"InformacoesComplementares"}},
      {"sem observações", nullptr, {"</Discriminacao><CodigoMunicipio>"}, {"Observacoes"}},
      {"tomador no exterior",
       [](TNFSe& n) {
         n.Tomador.Endereco.UF = "EX";
         n.Tomador.Contato.Telefone = "(11) 3333-4444";
       },
       {"<Tomador><RazaoSocial>Cliente Exemplo Ltda</RazaoSocial><Endereco>",
        "<Uf>EX</Uf><Cep>01001000</Cep></Endereco><Email>contato@cliente.com.br</Email><Telefone>1133334444"
        "</Telefone></Tomador>"},
       {"IdentificacaoTomador", "Contato", "CodigoPais"}},
      {"só o e-mail",
       [](TNFSe& n) {
         n.Tomador = TDadosTomador();
         n.Tomador.Contato.Email = "a@b.com";
       },
       {"<Tomador><Email>a@b.com</Email><Telefone></Telefone></Tomador>"},
       {"<Endereco>"}},
  };
  Conferir("TNFSeW_NFSeBrasil", casos);
}

TEST(NFSeBrasil, ReadsTheProvidersAnswer) {
  const std::string comDeclaracao = Fixture("nfsebrasil_nfse.xml");
  const std::string semDeclaracao = SemDeclaracao(comDeclaracao);
  ASSERT_NE(semDeclaracao, comDeclaracao);
  for (const std::string* texto : {&comDeclaracao, &semDeclaracao}) {
    TProvedorABRASF p;
    TNFSe n;
    Ler(1, "TNFSeR_NFSeBrasil", p, *texto, n);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, "2024000015");
    EXPECT_DOUBLE_EQ(n.DataEmissao, vero::rtl::EncodeDate(2024, 3, 5));
    EXPECT_EQ(n.IdentificacaoRps.Numero, "88");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "1");
    EXPECT_DOUBLE_EQ(n.Competencia, vero::rtl::EncodeDate(2024, 3, 1));
    EXPECT_EQ(n.OutrasInformacoes, "Obs");
    const TValores& v = n.Servico.Valores;
    EXPECT_DOUBLE_EQ(v.ValorServicos, 10500);
    EXPECT_DOUBLE_EQ(v.ValorPis, 68.25);
    EXPECT_DOUBLE_EQ(v.Aliquota, 5);
    EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 9854.25);
    EXPECT_DOUBLE_EQ(v.RetencoesFederais, 68.25 + 315 + 157.5 + 105);
    EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 10400);
    EXPECT_DOUBLE_EQ(n.ValorCredito, 1234.56);
    EXPECT_EQ(n.Servico.Discriminacao, "Servico\r\nprestado");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
    EXPECT_EQ(n.Prestador.NomeFantasia, "Exemplo");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "44555666000199");
    EXPECT_EQ(n.Tomador.Endereco.Endereco, "Rua A");
  }
  // A text without a declaration is taken as UTF-8 once the declaration
  // is put in front: one in the Windows code page is refused by the
  // parser, not read wrong.
  TProvedorABRASF p;
  EXPECT_TRUE(Tem(ErroAoLer(1, "TNFSeR_NFSeBrasil", p, Fixture("nfsebrasil_nfse_1252.xml")), "UTF-8"));
}

TEST(NFSeBrasil, CompetenceAndNetValueEdgeCases) {
  const std::string base = Fixture("nfsebrasil_nfse.xml");
  auto trocar = [&](const std::string& de, const std::string& para) {
    std::string t = base;
    t.replace(t.find(de), de.size(), para);
    return t;
  };
  TProvedorABRASF p;
  // No competence, or none of the form yyyymm, is no note: the reading
  // fails with the date-building error.
  const struct {
    const char *de, *para, *erro;
  } casos[] = {
      {"<Competencia>202403</Competencia>", "", "Invalid argument to date encode"},
      {"<Competencia>202403</Competencia>", "<Competencia></Competencia>", "Invalid argument to date encode"},
      {"<Competencia>202403</Competencia>", "<Competencia/>", "Invalid argument to date encode"},
      {"202403", "202413", "Invalid argument to date encode"},
      {"202403", "202400", "Invalid argument to date encode"},
      {"202403", "2024", "Invalid argument to date encode"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.para);
    EXPECT_EQ(ErroAoLer(1, "TNFSeR_NFSeBrasil", p, trocar(c.de, c.para)), c.erro);
  }
  // A net value that rounds to nothing in four places reads as nothing.
  TNFSe n;
  Ler(1, "TNFSeR_NFSeBrasil", p, trocar("9.854,25", "0,00004"), n);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 0);
}

TEST(NFEletronicaNFSeBrasil, BadInputGetsTheReadersErrors) {
  TProvedorABRASF p;
  for (const char* classe : {"TNFSeR_NFEletronica", "TNFSeR_NFSeBrasil"}) {
    SCOPED_TRACE(classe);
    EXPECT_EQ(ErroAoLer(1, classe, p, ""), "Arquivo xml não carregado.");
    EXPECT_NE(ErroAoLer(1, classe, p, "<NFSE><NF></NFSE>"), "");
    EXPECT_NE(ErroAoLer(1, classe, p, "sem raiz"), "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
