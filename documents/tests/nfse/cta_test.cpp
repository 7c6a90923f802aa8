// The CTA and CTAConsult records: CTA's RPS from the INI fixture element by
// element against a document written from the layout's tables, CTAConsult's
// inside the "nfseLote" its schema describes (the test adds the batch's own
// fields) judged by xmllint; the writers' rules as tables of cases; the
// shared reader, which only tells a note from an RPS.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {
namespace {

// Judges what NoLote builds. The build has to define VERO_SOURCE_DIR, from which the path starts.
const std::string kXsdCTAConsult = std::string(VERO_SOURCE_DIR) +
                                   "/testdata/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/D2TI/"
                                   "RecepcaoNFSe_v1.00.xsd";

// Writers and readers are made by class name through the Registro helpers, with the provider below
// supplying the code tables and settings. A fresh fixture per test keeps a changed setting from
// reaching the next one.
class CTA : public ::testing::Test {
 protected:
  // Comes back with the record already written: callers go straight to its document and its
  // alerts.
  std::unique_ptr<TNFSeWClass> Escritor(const std::string& classe, TNFSe& n) { return RegistroEscrito(prov, classe, n); }
  // For tests that need only the text. Without a writer it gives an empty string, so the test
  // fails on a comparison instead of on a null pointer.
  std::string Escrever(const std::string& classe, TNFSe& n) {
    auto w = Escritor(classe, n);
    return w ? w->Document().SaveToXml() : std::string();
  }
  // Appends items worth 10, 20, 30 and so on, each with quantity 1. The first five add up to 150
  // and seven would reach 280, which tells a sum over five lines from a sum over all.
  static void Itens(TNFSe& n, int quantos) {
    for (int k = 1; k <= quantos; ++k) {
      auto* i = n.Servico.ItemServico.New();
      i->Descricao = "Item " + std::to_string(k);
      i->Quantidade = 1;
      i->ValorUnitario = 10 * k;
      i->ValorTotal = 10 * k;
    }
  }
  // CTAConsult's groups inside the batch its schema describes.
  static std::string NoLote(const TNFSeWClass& w) {
    return "<nfseLote xmlns=\"http://www.ctaconsult.com/nfse\"><codigoMunicipio>6291</codigoMunicipio>"
           "<dtEmissao>2024-03-04T10:20:30</dtEmissao><notaIntermediada>2</notaIntermediada>"
           "<autenticacao><token>0123456789abcdef0123456789abcdef</token></autenticacao>" +
           w.Document().Root()->InnerXml() + "</nfseLote>";
  }
  // Tests may change its Geral settings; a writer created afterwards works with the changed
  // values.
  TProvedorProprios prov;
};

// ======== CTA writer ========

TEST_F(CTA, FixturaIniEscritaElementoAElementoPelasTabelas) {
  TNFSe n;
  // Stops here if the INI cannot be read, since an empty note would only fill the comparison below
  // with noise.
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), n, prov));
  auto w = Escritor("TNFSeW_CTA200", n);
  const std::string xml = w->Document().SaveToXml();
  EXPECT_EQ(xml.rfind("<Rps>", 0), 0u) << "no declaration, no namespace: " << xml;
  // Comparing with an empty list makes a failure print each difference found, not just that there
  // was one.
  EXPECT_EQ(Diferencas(RegistroFixtura("cta-rps.xml"), xml), std::vector<std::string>{});
  // The three empty lines' descriptions, and nothing else.
  EXPECT_EQ(w->ListaDeAlertas().Count(), 3) << Alertas(*w);
  EXPECT_EQ(RegistroOcorrencias(Alertas(*w), "DescritivoDoItem"), 3) << Alertas(*w);
}

TEST_F(CTA, CincoLinhasDeServicoETotal) {
  // Itens is how many the note holds, Total the sum written, Alerta whether the limit of five is
  // reported. With seven, 10 + 20 + 30 + 40 + 50 gives 150.00, and items six and seven are left
  // out of both the lines and the sum.
  struct Caso {
    const char* Nome;
    int Itens;
    std::string Total;
    bool Alerta;
  } casos[] = {
      {"sem itens", 0, "0.00", false},
      {"cinco", 5, "150.00", false},
      // Only the first five, and only they sum.
      {"sete", 7, "150.00", true},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    Itens(n, c.Itens);
    auto w = Escritor("TNFSeW_CTA200", n);
    const std::string xml = w->Document().SaveToXml();
    // The five lines are written whatever the number of items, so an unused line still appears
    // with its fields.
    for (int k = 1; k <= 5; ++k) EXPECT_NE(xml.find("<Servico" + std::to_string(k) + ">"), std::string::npos) << c.Nome;
    EXPECT_EQ(xml.find("<Servico6>"), std::string::npos) << c.Nome;
    EXPECT_EQ(RegistroValor(xml, "ValorTotalDosServicos"), c.Total) << c.Nome;
    EXPECT_EQ(RegistroAlerta(*w, "Número de ocorrências maior que o máximo permitido - Máximo 5"), c.Alerta)
        << c.Nome << "\n" << Alertas(*w);
    // In an unused line the numbers are written as zeros and the description as an empty element.
    // The first line is the one read here.
    if (c.Itens == 0) {
      EXPECT_EQ(RegistroValor(xml, "QuantidadeDoItem"), "0");
      EXPECT_EQ(RegistroValor(xml, "DescritivoDoItem"), "");
      EXPECT_EQ(RegistroValor(xml, "ValorUnitarioDoItem"), "0.00");
      EXPECT_EQ(RegistroValor(xml, "ValorTotalDoItem"), "0.00");
    }
  }
}

TEST_F(CTA, TotalDaLinhaRecalculadoEQuantidadeInteira) {
  // Quantity, unit, stored total; the line's quantity text and total.
  struct Caso {
    double Quantidade, Unitario, Guardado;
    std::string Quantia, Total, TotalServicos;
  } casos[] = {
      {3, 10, 99, "3", "30.00", "30.00"},
      // A fraction rounds in the integer field (half to even), the totals keep it.
      {2.6, 10, 0, "3", "26.00", "26.00"},
      {2.5, 10, 0, "2", "25.00", "25.00"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    auto* i = n.Servico.ItemServico.New();
    i->Quantidade = c.Quantidade;
    i->ValorUnitario = c.Unitario;
    i->ValorTotal = c.Guardado;
    const std::string xml = Escrever("TNFSeW_CTA200", n);
    EXPECT_EQ(RegistroValor(xml, "QuantidadeDoItem"), c.Quantia) << c.Quantidade;
    EXPECT_EQ(RegistroValor(xml, "ValorTotalDoItem"), c.Total) << c.Quantidade;
    EXPECT_EQ(RegistroValor(xml, "ValorTotalDosServicos"), c.TotalServicos) << c.Quantidade;
  }
}

TEST_F(CTA, CargaTributariaCompetenciaETipos) {
  // The burden is the taxes as a percentage of the net value: 30 over 200 gives 15.00. A net value
  // of zero or less gives 0.00, which also keeps the division from being done by zero.
  struct Carga {
    double Liquido, Tributos;
    std::string Texto;
  } cargas[] = {{0, 30, "0.00"}, {200, 30, "15.00"}, {-5, 30, "0.00"}};
  for (const Carga& c : cargas) {
    TNFSe n;
    n.Servico.Valores.ValorLiquidoNfse = c.Liquido;
    n.Servico.Valores.ValorTotalTributos = c.Tributos;
    EXPECT_EQ(RegistroValor(Escrever("TNFSeW_CTA200", n), "CargaTributariaTotal"), c.Texto) << c.Liquido;
  }
  // Month and year only. A date of zero is 30 December 1899, hence "12-1899", and the 0.75 of a
  // day added to 31 December, 18:00, must not carry the month into January.
  struct Competencia {
    vero::rtl::TDateTime Data;
    std::string Texto;
  } competencias[] = {{vero::rtl::EncodeDate(2024, 3, 15), "03-2024"}, {0, "12-1899"},
                      {vero::rtl::EncodeDate(2023, 12, 31) + 0.75, "12-2023"}};
  for (const Competencia& c : competencias) {
    TNFSe n;
    n.Competencia = c.Data;
    EXPECT_EQ(RegistroValor(Escrever("TNFSeW_CTA200", n), "Competencia"), c.Texto);
  }
  using TT = TTipoTributacaoRPS;
  // The in-town and out-of-town forms of exempt, immune and suspended share a code. Export of
  // services has none, so its element is written empty.
  struct Tributacao {
    TT Tipo;
    std::string Codigo;
  } tributacoes[] = {
      {TT::ttTribnoMun, "0"},          {TT::ttTribforaMun, "1"},         {TT::ttTribnoMunIsento, "2"},
      {TT::ttTribforaMunIsento, "2"},  {TT::ttTribnoMunImune, "2"},      {TT::ttTribforaMunImune, "2"},
      {TT::ttTribnoMunSuspensa, "3"},  {TT::ttTribforaMunSuspensa, "3"}, {TT::ttSimplesNacional, "4"},
      {TT::ttRetidonoMun, "5"},        {TT::ttExpServicos, ""},
  };
  for (const Tributacao& t : tributacoes) {
    TNFSe n;
    n.TipoTributacaoRPS = t.Tipo;
    auto w = Escritor("TNFSeW_CTA200", n);
    EXPECT_EQ(RegistroValor(w->Document().SaveToXml(), "TipoDeTributacao"), t.Codigo) << static_cast<int>(t.Tipo);
    // The alert must appear for the kind without a code and for no other.
    const bool alerta = Alertas(*w).find("ID:#3/TipoDeTributacao") != std::string::npos;
    EXPECT_EQ(alerta, t.Codigo.empty()) << Alertas(*w);
  }
  // The taker's type is the writer's own code, not the provider's.
  struct Pessoa {
    // A person is "2" and a company "1", wherever the company is. CTAConsult's tipoPessoa uses the
    // same digits the other way round, so the two must not be merged.
    TTipoPessoa Tipo;
    std::string Codigo;
  } pessoas[] = {{TTipoPessoa::tpPFNaoIdentificada, ""}, {TTipoPessoa::tpPF, "2"}, {TTipoPessoa::tpPJdoMunicipio, "1"},
                 {TTipoPessoa::tpPJforaMunicipio, "1"}, {TTipoPessoa::tpPJforaPais, "1"}};
  for (const Pessoa& p : pessoas) {
    TNFSe n;
    n.Tomador.IdentificacaoTomador.TipoPessoa = p.Tipo;
    EXPECT_EQ(RegistroValor(Escrever("TNFSeW_CTA200", n), "Tipo"), p.Codigo) << static_cast<int>(p.Tipo);
  }
}

TEST_F(CTA, VaziosObrigatoriosEscritosNomeDoTomadorOpcional) {
  TNFSe n;
  auto w = Escritor("TNFSeW_CTA200", n);
  const std::string xml = w->Document().SaveToXml();
  // "(nenhum)" is what RegistroValor gives for an element that is absent, as opposed to the empty
  // string of one written without content. The taker's name is left out; the fields in the loop
  // below are present but empty.
  EXPECT_EQ(RegistroValor(xml, "RazaoSocial"), "(nenhum)");
  for (const char* tag : {"CpfCnpj", "InscricaoMunicipal", "InscricaoEstadual", "Logradouro", "Cep", "EmailTomador",
                          "Observacoes", "CodigoDaObra", "LocalDaPrestacao"})
    EXPECT_EQ(RegistroValor(xml, tag), "") << tag;
  // An integer field is zero-filled to its minimum.
  EXPECT_EQ(RegistroValor(xml, "LocalDoRecolhimento"), "0000000");
  EXPECT_EQ(RegistroValor(xml, "CodigoPais"), "0000");
  // Each alert under its identifier.
  for (const char* a : {"ID:#2/CodigoDaObra", "ID:#2/LocalDaPrestacao", "ID:#31/CodigoTributacaoMunicipio",
                        "ID:#1/CpfCnpj"})
    EXPECT_TRUE(RegistroAlerta(*w, a)) << a << "\n" << Alertas(*w);
  // The address is a child of the record, not of the taker.
  EXPECT_NE(xml.find("</Tomador><Endereco>"), std::string::npos) << xml;
}

// ======== CTAConsult writer ========

TEST_F(CTA, CTAConsultFixturaIniNoLotePassaOEsquema) {
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), n, prov));
  // Set after the load, so that this value stands whatever the fixture holds.
  n.Servico.Valores.TipoDeducao = TTipoDeducao::tdMateriais;
  auto w = Escritor("TNFSeW_CTAConsult", n);
  EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << Alertas(*w);
  const std::string xml = w->Document().SaveToXml();
  EXPECT_EQ(xml.rfind("<nfse>", 0), 0u) << xml;
  // Esquema returns the validator's complaints; an empty string means the document was accepted.
  EXPECT_EQ(Esquema(NoLote(*w), kXsdCTAConsult), "");
  // The values the schema does not pin.
  EXPECT_EQ(RegistroValor(xml, "logradouro"), "Avenida Paulista, 1000");
  EXPECT_EQ(RegistroValor(xml, "codigoMunipio"), "7107");
  // The tag occurs in more than one group and RegistroValor reads the first from the given
  // position. Starting at the taker's group gives its town, 6291, and not the 7107 found from the
  // start.
  const size_t tomador = xml.find("<tomador>");
  EXPECT_EQ(RegistroValor(xml, "codigoMunipio", tomador), "6291");
  EXPECT_EQ(RegistroValor(xml, "apelido"), "Tres Irmaos");
  EXPECT_EQ(RegistroValor(xml, "tipoTributacao"), "4");
  EXPECT_EQ(RegistroValor(xml, "tipo"), "1");
  // Rates carry four decimals, while amounts such as the totals below carry two.
  EXPECT_EQ(RegistroValor(xml, "aliquota"), "2.5000");
  EXPECT_EQ(RegistroValor(xml, "descricaoNota"), "Reforma;pintura");
  EXPECT_EQ(RegistroValor(xml, "valotTotalNota"), "1008.25");
  EXPECT_EQ(RegistroValor(xml, "valorReducaoBC"), "50.00");
  // Items and taxes are numbered from 1 by the nItem attribute, in the order of the note's lists.
  EXPECT_NE(xml.find("<item nItem=\"2\"><tributavel>2</tributavel><descricao>Pintura</descricao>"), std::string::npos);
  EXPECT_NE(xml.find("<imposto nItem=\"1\"><codigoImposto>1</codigoImposto><descricaoImposto>PIS</descricaoImposto>"
                     "<aliquota>0.6500</aliquota><valorImposto>7.15</valorImposto></imposto>"),
            std::string::npos)
      << xml;
}

// A known difference: the schema's "intermediador" wants both "cpf" and
// "cnpj", the layout writes the one the document is.
TEST_F(CTA, CTAConsultIntermediadorDifereDoEsquema) {
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), n, prov));
  n.Servico.Valores.TipoDeducao = TTipoDeducao::tdMateriais;
  // Eleven digits, so the layout writes "cpf" alone and the "cnpj" the schema asks for is missing.
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "12345678909";
  n.Intermediario.IdentificacaoIntermediario.InscricaoMunicipal = "4455";
  n.Intermediario.RazaoSocial = "Corretor";
  // Address and contact are copied from the taker so that the group is filled in and the missing
  // document stands out in the verdict.
  n.Intermediario.Endereco = n.Tomador.Endereco;
  n.Intermediario.Contato = n.Tomador.Contato;
  auto w = Escritor("TNFSeW_CTAConsult", n);
  const std::string veredito = Esquema(NoLote(*w), kXsdCTAConsult);
  // Both names must be in the verdict; otherwise an unrelated error in the document could make
  // this test pass. Should the layout or the schema change so that they agree, it fails.
  EXPECT_NE(veredito.find("intermediador"), std::string::npos) << veredito;
  EXPECT_NE(veredito.find("cnpj"), std::string::npos) << veredito;
}

TEST_F(CTA, CTAConsultTipoDePessoaEGrupos) {
  // The type follows the document: "1" with "cpf", "2" with "cnpj". The punctuated CNPJ has 18
  // characters and is copied unchanged, and an empty document falls to the person's side with an
  // empty "cpf".
  struct Caso {
    std::string Documento, Tipo, Tag;
  } casos[] = {
      {"12345678909", "1", "cpf"},
      {"11222333000181", "2", "cnpj"},
      // Stored with punctuation: a CNPJ by its length, written as it stands.
      {"11.222.333/0001-81", "2", "cnpj"},
      {"", "1", "cpf"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    n.Prestador.IdentificacaoPrestador.CNPJCPF = c.Documento;
    const std::string xml = Escrever("TNFSeW_CTAConsult", n);
    EXPECT_EQ(RegistroValor(xml, "tipoPessoa"), c.Tipo) << c.Documento;
    EXPECT_EQ(RegistroValor(xml, c.Tag), c.Documento) << c.Documento;
    // Exactly one of the two elements is written; the other must be absent, not empty.
    EXPECT_EQ(RegistroValor(xml, c.Tag == "cpf" ? "cnpj" : "cpf"), "(nenhum)") << c.Documento;
  }
  // A taker without a document: the group holds only that it is not identified.
  TNFSe n;
  n.Tomador.RazaoSocial = "Sem documento";
  std::string xml = Escrever("TNFSeW_CTAConsult", n);
  EXPECT_NE(xml.find("<tomador><tomadorIdentificado>2</tomadorIdentificado></tomador>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<intermediador>"), std::string::npos);
  // Until now the note had no intermediary and no group was written. With a document it appears
  // between the taker and "atividadeExecutada".
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "12345678909";
  n.Intermediario.RazaoSocial = "Corretor";
  n.Intermediario.Contato.DDD = "11";
  xml = Escrever("TNFSeW_CTAConsult", n);
  // Keeps the position, since "razaoSocial" and the telephone fields can also occur in the groups
  // before it. The searches below start from here.
  const size_t i = xml.find("</tomador><intermediador><tipoPessoa>1</tipoPessoa><cpf>12345678909</cpf>");
  ASSERT_NE(i, std::string::npos) << xml;
  EXPECT_EQ(RegistroValor(xml, "razaoSocial", i), "Corretor");
  EXPECT_EQ(RegistroValor(xml, "telefoneDdd", i), "11");
  EXPECT_NE(xml.find("</intermediador><atividadeExecutada>"), std::string::npos) << xml;
}

TEST_F(CTA, CTAConsultCodigosTOMEnderecoEListas) {
  TNFSe n;
  n.Prestador.Endereco.Endereco = "Rua A";
  n.Prestador.Endereco.Numero = "10";
  // Municipality codes go through a conversion to TOM codes. This one has no match, which leaves
  // the element empty with an alert, whereas 3550308 below becomes 7107.
  n.Prestador.Endereco.CodigoMunicipio = "9999999";
  n.Servico.CodigoMunicipio = "3550308";
  auto w = Escritor("TNFSeW_CTAConsult", n);
  std::string xml = w->Document().SaveToXml();
  // Street and number share one element, joined by a comma and a space.
  EXPECT_EQ(RegistroValor(xml, "logradouro"), "Rua A, 10");
  EXPECT_EQ(RegistroValor(xml, "codigoMunipio"), "") << "no TOM code";
  EXPECT_TRUE(RegistroAlerta(*w, "codigoMunipio") && RegistroAlerta(*w, "Nenhum valor informado")) << Alertas(*w);
  EXPECT_EQ(RegistroValor(xml, "codigoMunipio", xml.find("<localPrestacao>")), "7107");
  // No items: the list is still there; no taxes: none.
  EXPECT_NE(xml.find("<itensServico></itensServico>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("impostosFederais"), std::string::npos);
  // Both lists go over the limit of 99, the taxes by just one. Unlike CTA's five lines, nothing is
  // cut: all 120 items and 100 taxes are written, and each list adds a single alert.
  Itens(n, 120);
  for (int k = 0; k < 100; ++k) n.Servico.Imposto.New()->Codigo = 1;
  // The earlier writer holds the record as it was before the lists grew, so a new one is needed,
  // which also starts with its own alerts.
  w = Escritor("TNFSeW_CTAConsult", n);
  xml = w->Document().SaveToXml();
  EXPECT_EQ(RegistroOcorrencias(xml, "<item nItem="), 120);
  EXPECT_NE(xml.find("<item nItem=\"120\">"), std::string::npos);
  EXPECT_EQ(RegistroOcorrencias(xml, "<imposto nItem="), 100);
  EXPECT_EQ(RegistroOcorrencias(Alertas(*w), "Máximo 99"), 2) << Alertas(*w);
  EXPECT_TRUE(RegistroAlerta(*w, "ID:#/item") && RegistroAlerta(*w, "ID:#/imposto")) << Alertas(*w);
}

TEST_F(CTA, CTAConsultTributacaoQuantidadeEQuebras) {
  using TR = TTributacao;
  // Codes 1 to 9 in the layout's order, one kind for each, so unlike CTA's table this one can be
  // read back without ambiguity.
  struct Caso {
    TR Tributacao;
    std::string Codigo;
  } casos[] = {{TR::ttIsentaISS, "1"},          {TR::ttImune, "2"},           {TR::ttExigibilidadeSusp, "3"},
               {TR::ttTributavel, "4"},         {TR::ttNaoIncidencianoMunic, "5"}, {TR::ttTributavelSN, "6"},
               {TR::ttTributavelFixo, "7"},     {TR::ttNaoTributavel, "8"},  {TR::ttMEI, "9"}};
  for (const Caso& c : casos) {
    TNFSe n;
    n.Servico.Tributacao = c.Tributacao;
    EXPECT_EQ(RegistroValor(Escrever("TNFSeW_CTAConsult", n), "tipoTributacao"), c.Codigo);
  }
  TNFSe n;
  auto* i = n.Servico.ItemServico.New();
  // The quantity is rounded to a whole number, 2, but the total stays at the 16.00 stored; it is
  // not worked out again from the rounded quantity, which would give 20.00.
  i->Quantidade = 1.6;
  i->ValorUnitario = 10;
  i->ValorTotal = 16;
  // Holds both a real line break and the writer's marker ";". The marker has to be replaced first:
  // done the other way round, the ";" made from the line break would turn into "|" as well and the
  // result would be "linha 1|linha 2|fim".
  n.Servico.Discriminacao = "linha 1\r\nlinha 2;fim";
  prov.Geral.QuebradeLinha = "|";
  const std::string xml = Escrever("TNFSeW_CTAConsult", n);
  // Put back once the text has been written; the checks below read only that text.
  prov.Geral.QuebradeLinha = ";";
  EXPECT_EQ(RegistroValor(xml, "quantidade"), "2");
  EXPECT_EQ(RegistroValor(xml, "valorTotal"), "16.00") << "as stored";
  // The writer's marker becomes the provider's; a line break the writer's marker.
  EXPECT_EQ(RegistroValor(xml, "descricaoNota"), "linha 1;linha 2|fim");
  EXPECT_EQ(RegistroValor(xml, "descricaoServico"), "linha 1;linha 2|fim");
}

// Every field empty: each writer still makes its record, the required
// fields as empty elements with their alerts (Equiplano, whose service code
// must split, is in its own tests).
TEST_F(CTA, NotaVaziaAindaEscreveORegistro) {
  // Raiz must open the document, so a declaration before it would fail. Vazio is one required
  // field that has to be written as an empty element, not left out.
  struct Caso {
    const char* Classe;
    const char* Raiz;
    const char* Vazio;
  } casos[] = {{"TNFSeW_CTA200", "<Rps>", "<CpfCnpj></CpfCnpj>"},
               {"TNFSeW_CTAConsult", "<nfse>", "<razaoSocial></razaoSocial>"},
               {"TNFSeW_eGoverneISS", "<eis:NotaFiscal>", "<eis1:IndOperacao></eis1:IndOperacao>"}};
  for (const Caso& c : casos) {
    TNFSe n;
    auto w = Escritor(c.Classe, n);
    const std::string xml = w->Document().SaveToXml();
    EXPECT_EQ(xml.rfind(c.Raiz, 0), 0u) << c.Classe << " " << xml;
    EXPECT_NE(xml.find(c.Vazio), std::string::npos) << c.Classe << " " << xml;
    EXPECT_TRUE(RegistroAlerta(*w, "Nenhum valor informado")) << c.Classe;
  }
}

// The providers' tables read back: a code several kinds share reads as the
// last of them; a code of no kind as the first kind, not found.
TEST_F(CTA, TabelasDosProvedoresLidasDeVolta) {
  // These are the tables of this fixture's provider. The CTA provider's own table, tested apart,
  // reads "2" as ttTribnoMunIsento, the first kind, so the two expectations differ on purpose of
  // the tables and not by mistake.
  struct Caso {
    std::string Codigo;
    TTipoTributacaoRPS Tipo;
    bool Ok;
  } casos[] = {{"0", TTipoTributacaoRPS::ttTribnoMun, true},
               {"2", TTipoTributacaoRPS::ttTribforaMunImune, true},
               {"3", TTipoTributacaoRPS::ttTribforaMunSuspensa, true},
               {"5", TTipoTributacaoRPS::ttRetidonoMun, true},
               {"9", TTipoTributacaoRPS::ttTribnoMun, false}};
  for (const Caso& c : casos) {
    // Begins as the wrong answer, so the reader has to set the flag for the check to pass.
    bool ok = !c.Ok;
    EXPECT_EQ(prov.StrToTipoTributacaoRPS(ok, c.Codigo), c.Tipo) << c.Codigo;
    EXPECT_EQ(ok, c.Ok) << c.Codigo;
  }
  bool ok = false;
  // The same pair the CTAConsult writer uses, read in the other direction.
  EXPECT_EQ(prov.StrToTributacao(ok, "8"), TTributacao::ttNaoTributavel);
  EXPECT_TRUE(ok);
}

// ======== the reader of both ========

TEST_F(CTA, LeitorSoDizSeEhNotaOuRps) {
  // The kind depends on whether the upper-case text "NOTA" occurs in the document, not on its root
  // element. An RPS whose remarks mention "NOTA 12" is therefore taken for a note.
  struct Caso {
    std::string Texto;
    TtpXML Tipo;
  } casos[] = {
      {"<Rps><Numero>5</Numero></Rps>", TtpXML::txmlRPS},
      {"<NOTA><Numero>5</Numero></NOTA>", TtpXML::txmlNFSe},
      // "NOTA" anywhere, a value too; the test is case-sensitive.
      {"<Rps><Observacoes>VER NOTA 12</Observacoes></Rps>", TtpXML::txmlNFSe},
      {"<nota><Numero>5</Numero></nota>", TtpXML::txmlRPS},
  };
  for (const char* classe : {"TNFSeR_CTA200", "TNFSeR_CTAConsult"}) {
    for (const Caso& c : casos) {
      TNFSe n;
      // Filled before the read: if the reader took the document's "5", or cleared the fields,
      // "antes" would be gone.
      n.Numero = "antes";
      n.IdentificacaoRps.Numero = "antes";
      // The link comes from the note's remarks, not from the document, and is taken only when the
      // text was judged a note.
      n.OutrasInformacoes = "http://nota.example/x";
      ASSERT_TRUE(RegistroLido(prov, classe, n, c.Texto)) << classe;
      EXPECT_EQ(n.tpXML, c.Tipo) << classe << " " << c.Texto;
      EXPECT_EQ(n.Numero, "antes");
      EXPECT_EQ(n.IdentificacaoRps.Numero, "antes");
      EXPECT_EQ(n.Link, c.Tipo == TtpXML::txmlNFSe ? "http://nota.example/x" : "") << c.Texto;
    }
    TNFSe n;
    // Three ways to fail, in this order: no text, text without any element, and markup that does
    // not close. For the last one the message is left open and the test asks only that something
    // was thrown.
    EXPECT_EQ(RegistroMensagem([&] { RegistroLido(prov, classe, n, ""); }), "Arquivo xml não carregado.");
    EXPECT_EQ(RegistroMensagem([&] { RegistroLido(prov, classe, n, "NOTA"); }), "Arquivo xml vazio.");
    EXPECT_NE(RegistroMensagem([&] { RegistroLido(prov, classe, n, "<NOTA><a></NOTA>"); }), "(nada levantado)");
  }
}

// Our RPS read back: nothing of it is read, so the note stays empty and a
// second writing is the empty record.
TEST_F(CTA, RpsEscritoLidoNadaVolta) {
  // Ties each writer to the reader of the same suffix, so a pair that gains a real reader shows up
  // here.
  for (const char* par : {"CTA200", "CTAConsult"}) {
    TNFSe escrita;
    ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), escrita, prov));
    const std::string xml = Escrever(std::string("TNFSeW_") + par, escrita);
    TNFSe lida, vazia;
    ASSERT_TRUE(RegistroLido(prov, std::string("TNFSeR_") + par, lida, xml));
    EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
    // Compares two writings instead of two notes: any field the reader had filled and the writer
    // uses would make the texts differ.
    EXPECT_EQ(Escrever(std::string("TNFSeW_") + par, lida), Escrever(std::string("TNFSeW_") + par, vazia)) << par;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
