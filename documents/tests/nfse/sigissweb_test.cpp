// The SigISSWeb layout: the flat "notafiscal" of the INI fixture checked
// element by element in its order, its choices (foreign taker, withheld
// value, bases, optional groups), the issued note read with its implied
// decimals, our own RPS written, read and written again, and bad input.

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
using Linhas = std::vector<std::string>;

const TFixturasPasta Arquivo{"nfse-layouts-proprios3"};

class SigISSWeb : public TLeiauteProprioTeste<TProvedorABRASF> {
 protected:
  SigISSWeb() : TLeiauteProprioTeste("SigISSWeb", "") {}

  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
    n.Tomador.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
    n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "7788";
    n.Tomador.Endereco.Complemento = "Casa";
    n.Tomador.Endereco.xPais = "Brasil";
    n.Servico.xFormaPagamento = "A vista";
    n.Servico.CodigoNBS = "115013000";
    n.Servico.CodigoPais = 1058;
    n.Servico.xPais = "Brasil";
    n.Servico.MunicipioPrestacaoServico = "Florianopolis";
    n.Servico.UFPrestacao = "SC";
    n.Servico.Valores.ValorDeducoes = 10;
    n.verAplic = "Gerador 1.0";
  }
};

TEST_F(SigISSWeb, FixtureWritesTheFlatDocumentInItsOrder) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const Linhas l = Contorno(Escrever(n, &alertas));
  const Linhas esperado = {
      "notafiscal=",
      "notafiscal/cnpj_cpf_prestador=11222333000181",
      "notafiscal/exterior_dest=0",
      "notafiscal/cnpj_cpf_destinatario=12345678909",
      "notafiscal/pessoa_destinatario=F",
      "notafiscal/ie_destinatario=ISENTO",
      "notafiscal/im_destinatario=7788",
      "notafiscal/razao_social_destinatario=Cliente de Teste",
      "notafiscal/endereco_destinatario=Rua das Flores",
      "notafiscal/numero_ende_destinatario=100",
      "notafiscal/complemento_ende_destinatario=Casa",
      "notafiscal/bairro_destinatario=Centro",
      "notafiscal/cep_destinatario=88010-000",
      "notafiscal/cidade_destinatario=Florianopolis",
      "notafiscal/uf_destinatario=SC",
      "notafiscal/pais_destinatario=Brasil",
      "notafiscal/fone_destinatario=33334444",
      "notafiscal/email_destinatario=cliente@example.com",
      "notafiscal/valor_nf=150,00",
      "notafiscal/deducao=10,00",
      "notafiscal/valor_servico=148,50",
      "notafiscal/data_emissao=06/05/2024",
      "notafiscal/forma_de_pagamento=A vista",
      "notafiscal/descricao=Desenvolvimento;Suporte",
      "notafiscal/id_codigo_servico=01.07",
      "notafiscal/cancelada=N",
      "notafiscal/iss_retido=N",
      "notafiscal/aliq_iss=2,00",
      "notafiscal/valor_iss=3,00",
      "notafiscal/bc_pis=150,00",
      "notafiscal/aliq_pis=0,00",
      "notafiscal/valor_pis=1,50",
      "notafiscal/bc_cofins=0,00",
      "notafiscal/aliq_cofins=0,00",
      "notafiscal/valor_cofins=0,00",
      "notafiscal/bc_csll=0,00",
      "notafiscal/aliq_csll=0,00",
      "notafiscal/valor_csll=0,00",
      "notafiscal/bc_irrf=0,00",
      "notafiscal/aliq_irrf=0,00",
      "notafiscal/valor_irrf=0,00",
      "notafiscal/bc_inss=0,00",
      "notafiscal/aliq_inss=0,00",
      "notafiscal/valor_inss=0,00",
      "notafiscal/sistema_gerador=Gerador 1.0",
      "notafiscal/serie_rps=1",
      "notafiscal/rps=17",
      "notafiscal/codigo_nbs=115013000",
      "notafiscal/exterior_prestacao_servico=0",
      "notafiscal/pais_local_prest=Brasil",
      "notafiscal/cidade_local_prest=Florianopolis",
      "notafiscal/uf_local_prest=SC",
  };
  EXPECT_EQ(l, esperado);
  // The CEP with its hyphen is one character over and is written whole.
  EXPECT_EQ(alertas, "TAG:%TAGNIVEL% ID:#1/cep_destinatario() - Tamanho maior que o máximo permitido [88010-000].\n");
}

TEST_F(SigISSWeb, TakerWithheldValueAndBasesDecideTheirElements) {
  struct TCaso {
    const char* nif;
    TnfseIssRetido retido;
    double cofins;
    const char* exterior;
    const char* destinatario;
    const char* valorServico;
    const char* issRetido;
    const char* bcCofins;
  };
  for (const TCaso& c : {TCaso{"", TnfseIssRetido::stNormal, 0, "0", "12345678909", "148,50", "N", "0,00"},
                         TCaso{"NIF-77", TnfseIssRetido::stRetencao, 4.5, "1", "NIF-77", "140,00", "S", "150,00"},
                         TCaso{"", TnfseIssRetido::stSubstituicao, 4.5, "0", "12345678909", "148,50", "N", "150,00"},
                         TCaso{"", TnfseIssRetido::stNenhum, 0, "0", "12345678909", "148,50", "N", "0,00"},
                         TCaso{"", TnfseIssRetido::stRetidoForaMunicipio, 0, "0", "12345678909", "148,50", "F", "0,00"},
                         TCaso{"", TnfseIssRetido::stDevidoForaNaoRetido, 0, "0", "12345678909", "148,50", "D",
                               "0,00"}}) {
    SCOPED_TRACE(c.destinatario);
    TNFSe n;
    Nota(n);
    n.Tomador.IdentificacaoTomador.NIF = c.nif;
    n.Servico.Valores.IssRetido = c.retido;
    n.Servico.Valores.ValorCofins = c.cofins;
    const std::string xml = Escrever(n);
    EXPECT_EQ(Texto(xml, "notafiscal/exterior_dest"), c.exterior);
    EXPECT_EQ(Texto(xml, "notafiscal/cnpj_cpf_destinatario"), c.destinatario);
    EXPECT_EQ(Texto(xml, "notafiscal/valor_servico"), c.valorServico);
    EXPECT_EQ(Texto(xml, "notafiscal/iss_retido"), c.issRetido);
    EXPECT_EQ(Texto(xml, "notafiscal/bc_cofins"), c.bcCofins);
    EXPECT_EQ(Texto(xml, "notafiscal/bc_pis"), "150,00");
  }
}

TEST_F(SigISSWeb, EmptyPhoneIsTheOnlyMainElementLeftOutAndEmptyRequiredOnesAlert) {
  TNFSe n;
  Nota(n);
  n.Tomador.Contato.Telefone.clear();
  n.Tomador.Contato.Email.clear();
  n.Servico.CodigoPais = 0;
  std::string alertas;
  const std::string xml = Escrever(n, &alertas);
  EXPECT_EQ(Quantos(xml, "fone_destinatario"), 0);
  EXPECT_EQ(Quantos(xml, "email_destinatario"), 1);
  EXPECT_EQ(Texto(xml, "notafiscal/exterior_prestacao_servico"), "1");
  EXPECT_EQ(std::stoi(XPath(xml, "count(/notafiscal/*)")), 50);
  EXPECT_NE(alertas.find("email_destinatario"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
}

TEST_F(SigISSWeb, OptionalGroupsFollowTheirConditions) {
  TNFSe n;
  Nota(n);
  n.ConstrucaoCivil.Endereco.CEP = "88010000";
  n.ConstrucaoCivil.CodigoObra = "CNO1";
  std::string xml = Escrever(n);
  // A site without a street writes none of its elements.
  for (const char* tag : {"cep_obra", "cno_obra", "cidade_exterior_obra", "cnpj_cpf_intermediario", "c_classtrib",
                          "pessoa_destinatario_cbsibs"})
    EXPECT_EQ(Quantos(xml, tag), 0) << tag;
  n.ConstrucaoCivil.Endereco.Endereco = "Rua da Obra";
  n.ConstrucaoCivil.Endereco.CodigoPais = 1058;
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "12345678909";
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  xml = Escrever(n);
  const Linhas l = Contorno(xml);
  EXPECT_EQ(l[52], "notafiscal/cep_obra=88010000");
  EXPECT_EQ(l[60], "notafiscal/exterior_obra=0");
  EXPECT_EQ(l[61], "notafiscal/cidade_exterior_obra=");
  EXPECT_EQ(l[62], "notafiscal/estado_regiao_exterior_obra=");
  EXPECT_EQ(l[63], "notafiscal/cnpj_cpf_intermediario=12345678909");
  EXPECT_EQ(Texto(xml, "notafiscal/pessoa_intermediario"), "F");
  EXPECT_EQ(Texto(xml, "notafiscal/exterior_intermediario"), "1");
  EXPECT_EQ(Texto(xml, "notafiscal/c_classtrib"), "000001");
  EXPECT_EQ(Texto(xml, "notafiscal/n_retencao_piscofins"), "1");
  // Tax class alone: no recipient of the operation.
  EXPECT_EQ(Quantos(xml, "razao_social_destinatario_cbsibs"), 0);
  n.IBSCBS.dest.RazaoSocial = "Destino SA";
  n.IBSCBS.dest.CNPJCPF = "11222333000181";
  n.Servico.Valores.tribFed.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
  xml = Escrever(n);
  EXPECT_EQ(Texto(xml, "notafiscal/pessoa_destinatario_cbsibs"), "J");
  EXPECT_EQ(Texto(xml, "notafiscal/razao_social_destinatario_cbsibs"), "Destino SA");
  EXPECT_EQ(Texto(xml, "notafiscal/n_retencao_piscofins"), "0");
  EXPECT_EQ(Contorno(xml).back(), "notafiscal/email_destinatario_cbsibs=");
}

TEST_F(SigISSWeb, IssuedNoteIsReadWithImpliedDecimals) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("sigissweb-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "987");
  EXPECT_EQ(n.SeriePrestacao, "U");
  EXPECT_EQ(n.DataEmissao, EncodeDate(2024, 5, 6));
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.TipoPessoa, TTipoPessoa::tpPJdoMunicipio);
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Marilia");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJdoMunicipio);
  EXPECT_EQ(n.Tomador.Endereco.Complemento, "Sala 3");
  EXPECT_EQ(n.Servico.Discriminacao, "Consultoria\r\nSuporte");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1234.56);
  EXPECT_DOUBLE_EQ(v.ValorDeducoes, 10);
  EXPECT_DOUBLE_EQ(v.ValorIss, 30.86);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 30.86);
  EXPECT_DOUBLE_EQ(v.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(v.AliquotaPis, 0.65);
  EXPECT_DOUBLE_EQ(v.ValorCofins, 36.74);
  // The five bases share the member: "bc_inss", read last, stays (zero
  // here, though the PIS and COFINS bases are not).
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 0);
  EXPECT_NEAR(v.RetencoesFederais, 44.70, 1e-9);
  EXPECT_NEAR(v.ValorLiquidoNfse, 1234.56 - 44.70 - 30.86, 1e-9);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1234.56);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 1234.56);
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.CodigoVerificacao, "ABC123XYZ");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
}

// Each party's elements are named by field and role; the provider's carry
// no complement nor country, which the note keeps as it had them.
TEST_F(SigISSWeb, IssuedNoteReadsEachPartyByItsRole) {
  TNFSe n;
  n.Prestador.Endereco.Complemento = "antes";
  n.Prestador.Endereco.xPais = "antes";
  ASSERT_TRUE(Ler(Arquivo("sigissweb-nfse.xml"), n));
  const TDadosPrestador& p = n.Prestador;
  const TDadosTomador& t = n.Tomador;
  const struct {
    const char* campo;
    const std::string& lido;
    const char* esperado;
  } casos[] = {
      {"cnpj_cpf_prestador", p.IdentificacaoPrestador.CNPJCPF, "11222333000181"},
      {"ie_prestador", p.IdentificacaoPrestador.InscricaoEstadual, "ISENTO"},
      {"im_prestador", p.IdentificacaoPrestador.InscricaoMunicipal, "12345"},
      {"razao_social_prestador", p.RazaoSocial, "Prestadora de Teste"},
      {"endereco_prestador", p.Endereco.Endereco, "Rua A"},
      {"numero_ende_prestador", p.Endereco.Numero, "10"},
      {"complemento do prestador", p.Endereco.Complemento, "antes"},
      {"bairro_prestador", p.Endereco.Bairro, "Centro"},
      {"cep_prestador", p.Endereco.CEP, "17500000"},
      {"uf_prestador", p.Endereco.UF, "SP"},
      {"pais do prestador", p.Endereco.xPais, "antes"},
      {"fone_prestador", p.Contato.Telefone, "1433334444"},
      {"email_prestador", p.Contato.Email, "prestador@example.com"},
      {"cnpj_cpf_destinatario", t.IdentificacaoTomador.CNPJCPF, "44555666000199"},
      {"ie_destinatario", t.IdentificacaoTomador.InscricaoEstadual, "123"},
      {"im_destinatario", t.IdentificacaoTomador.InscricaoMunicipal, "456"},
      {"razao_social_destinatario", t.RazaoSocial, "Tomadora Ltda"},
      {"endereco_destinatario", t.Endereco.Endereco, "Av. B"},
      {"numero_ende_destinatario", t.Endereco.Numero, "200"},
      {"bairro_destinatario", t.Endereco.Bairro, "Jardim"},
      {"cep_destinatario", t.Endereco.CEP, "17501000"},
      {"cidade_destinatario", t.Endereco.xMunicipio, "Marilia"},
      {"uf_destinatario", t.Endereco.UF, "SP"},
      {"pais_destinatario", t.Endereco.xPais, "Brasil"},
      {"fone_destinatario", t.Contato.Telefone, "1499990000"},
      {"email_destinatario", t.Contato.Email, "tomador@example.com"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.lido, c.esperado) << c.campo;
}

TEST_F(SigISSWeb, NoteCodesForWithholdingBasesAndTakerKind) {
  const std::string nota = Arquivo("sigissweb-nfse.xml");
  struct TCaso {
    const char* de;
    const char* para;
    TnfseIssRetido retido;
    TnfseNaturezaOperacao natureza;
    double base;
    TTipoPessoa tomador;
  };
  const TCaso casos[] = {
      {"<iss_retido>S<", "<iss_retido>F<", TnfseIssRetido::stRetidoForaMunicipio, TnfseNaturezaOperacao::no2, 0,
       TTipoPessoa::tpPJdoMunicipio},
      {"<iss_retido>S<", "<iss_retido>D<", TnfseIssRetido::stDevidoForaNaoRetido, TnfseNaturezaOperacao::no2, 0,
       TTipoPessoa::tpPJdoMunicipio},
      {"<iss_retido>S<", "<iss_retido>X<", TnfseIssRetido::stNormal, TnfseNaturezaOperacao::no1, 0,
       TTipoPessoa::tpPJdoMunicipio},
      {"<bc_inss>0,00<", "<bc_inss>50,00<", TnfseIssRetido::stRetencao, TnfseNaturezaOperacao::no1, 50,
       TTipoPessoa::tpPJdoMunicipio},
      // Absent, the INSS base leaves the member at zero: the PIS base read
      // before it does not stay.
      {"<bc_inss>0,00</bc_inss>", "", TnfseIssRetido::stRetencao, TnfseNaturezaOperacao::no1, 0,
       TTipoPessoa::tpPJdoMunicipio},
      {"<exterior_dest>0<", "<exterior_dest>1<", TnfseIssRetido::stRetencao, TnfseNaturezaOperacao::no1, 0,
       TTipoPessoa::tpPJforaPais},
      {"44555666000199", "12345678909", TnfseIssRetido::stRetencao, TnfseNaturezaOperacao::no1, 0,
       TTipoPessoa::tpPF},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.para);
    const std::string texto = Trocar(nota, c.de, c.para);
    ASSERT_NE(texto, nota);
    TNFSe n;
    ASSERT_TRUE(Ler(texto, n));
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.retido);
    EXPECT_EQ(n.NaturezaOperacao, c.natureza);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.BaseCalculo, c.base);
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, c.tomador);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, c.retido == TnfseIssRetido::stRetencao ? 30.86 : 0);
  }
  TNFSe semBases;
  std::string texto = nota;
  for (const char* b : {"<bc_pis>1.224,56</bc_pis>", "<bc_cofins>1.224,56</bc_cofins>"}) texto = Trocar(texto, b, "");
  ASSERT_TRUE(Ler(texto, semBases));
  EXPECT_DOUBLE_EQ(semBases.Servico.Valores.BaseCalculo, 0);
}

TEST_F(SigISSWeb, NumberMarkerAnywhereMakesANote) {
  // Our own RPS with the marker in a comment reads as a note, whose
  // amounts are digits with two implied decimals.
  TNFSe n;
  Nota(n);
  const std::string rps = Escrever(n);
  TNFSe lido;
  const std::string inteiro = Trocar(rps, "<valor_nf>150,00<", "<valor_nf>15000<");
  ASSERT_TRUE(Ler("<!-- <numero_nf> -->" + inteiro, lido));
  EXPECT_EQ(lido.tpXML, TtpXML::txmlNFSe);
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorServicos, 150);
  TNFSe comoRps;
  ASSERT_TRUE(Ler(inteiro, comoRps));
  EXPECT_EQ(comoRps.tpXML, TtpXML::txmlRPS);
  EXPECT_DOUBLE_EQ(comoRps.Servico.Valores.ValorServicos, 15000);
}

TEST_F(SigISSWeb, OwnRpsWrittenReadAndWrittenAgain) {
  TNFSe n;
  Nota(n);
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44555666000199";
  n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPJdoMunicipio;
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  n.Servico.Valores.ValorLiquidoNfse = 140;
  n.ConstrucaoCivil.Endereco.Endereco = "Rua da Obra";
  n.ConstrucaoCivil.Endereco.CEP = "88010-000";
  n.ConstrucaoCivil.Endereco.CodigoPais = 1058;
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "11222333000181";
  n.Intermediario.Endereco.CodigoPais = 1058;
  n.Intermediario.RazaoSocial = "Intermediaria";
  const std::string primeiro = Escrever(n);
  TNFSe lido;
  ASSERT_TRUE(Ler(primeiro, lido));
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorLiquidoNfse, 140);
  // The base comes back from "bc_inss" alone, zero for a note without INSS.
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.BaseCalculo, 0);
  EXPECT_EQ(lido.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_EQ(lido.Intermediario.RazaoSocial, "Intermediaria");
  // What the reader does not take back: payment form, the base (from
  // "bc_inss" alone), the countries' codes behind the "exterior" flags,
  // and the site's and intermediary's country codes.
  lido.Servico.xFormaPagamento = n.Servico.xFormaPagamento;
  lido.Servico.Valores.BaseCalculo = n.Servico.Valores.BaseCalculo;
  lido.Servico.CodigoPais = n.Servico.CodigoPais;
  lido.ConstrucaoCivil.Endereco.CodigoPais = 1058;
  lido.Intermediario.Endereco.CodigoPais = 1058;
  const std::string segundo = Escrever(lido);
  EXPECT_EQ(Diferencas(primeiro, segundo), Linhas{}) << segundo;
}

TEST(LeitorSigISSWeb, BadInputGetsTheErrorsNeverACrash) {
  ConfereEntradasRuins("TNFSeR_SigISSWeb", {
                                               {"", "Arquivo xml não carregado."},
                                               {"<?xml version=\"1.0\"?>", "Arquivo xml vazio."},
                                               {"<notafiscal><numero_nf>1</notafiscal>", nullptr},
                                               {"<numero_nf> sem elemento", nullptr},
                                           });
}

}  // namespace
}  // namespace vero::documents::nfse::testes
