// The AssessorPublico layout: the "NOTA" record node by node against the
// layout's table (the provider publishes no schema), its returned record
// and the RPS read back, and the provider's own INI form judged by the npm
// INI parser.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "documents/tests/nfse/IniNFSeTeste.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

// The source root is fixed when the tests are built, so the fixtures are found from whatever
// directory the binary is started. The slash at the end is part of the constant: callers append a
// bare file name.
const std::string kDados = std::string(VERO_SOURCE_DIR) + "/testdata/nfse-layouts/";

// Looks the writer up by its name and gives it a fresh provider on each call, so nothing a
// provider holds passes from one write to the next. A test that leaves the alerts null judges the
// XML alone.
std::string Escrever(TNFSe& n, std::string* alertas = nullptr) {
  TProvedorABRASF p;
  return EscreverPorNome(p, Fam::Proprio, "TNFSeW_AssessorPublico", n, alertas);
}

// Reads into the caller's note and never replaces it, so the tests can fill a note first and see
// which fields the reader leaves alone. The flag chooses between the INI form and the XML record.
bool Ler(const std::string& texto, TNFSe& n, bool ini = false) {
  TProvedorABRASF p;
  return LerPorNome(p, Fam::Proprio, "TNFSeR_AssessorPublico", texto, n, ini);
}

// A note with the minimum the record always carries.
void Preencher(TNFSe& n) {
  n.NumeroLote = "3";
  n.IdentificacaoRps.Numero = "44";
  n.DataEmissao = EncodeDateTime(2024, 3, 9, 8, 5, 7, 0);
  // The two city codes agree, one as text and one as a number, which makes the service local:
  // LOCAL comes out as "D". Tests about the place of service must override the pair.
  n.Servico.CodigoMunicipio = "3550308";
  n.Servico.MunicipioIncidencia = 3550308;
  n.Servico.Discriminacao = "Consultoria";
  n.Servico.Valores.ValorServicos = 100;
}

// Runs the whole way from INI to record: the fixture is read, the note is taken as an RPS, and
// what is written must show no difference from the literal below.
TEST(AssessorPublico, IniFixtureWritesTheRecordOfTheTable) {
  const std::string ini = LerArquivoTeste(kDados + "assessorpublico-rps.ini");
  TNFSe n;
  ASSERT_TRUE(Ler(ini, n, true));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  std::string alertas;
  const std::string xml = Escrever(n, &alertas);
  // The description sits in the note with a CR LF and goes out with ";" in its place, as
  // OBSERVACAO shows. PIS, COFINS, IR and CSLL are above zero and each has its "S" flag behind it,
  // while INSS stands at 0.00 with none.
  const std::string esperado =
      "<NOTA><LOTE>15</LOTE><SEQUENCIA>321</SEQUENCIA><DATAEMISSAO>06/05/2024</DATAEMISSAO>"
      "<HORAEMISSAO>10:20:30</HORAEMISSAO><LOCAL>F</LOCAL><UFFORA>RJ</UFFORA><MUNICIPIOFORA>3304557</MUNICIPIOFORA>"
      "<SITUACAO>1</SITUACAO><RETIDO>S</RETIDO><ATIVIDADE>6201501</ATIVIDADE>"
      "<ALIQUOTAAPLICADA>5.00</ALIQUOTAAPLICADA><DEDUCAO>10.50</DEDUCAO><IMPOSTO>2.00</IMPOSTO>"
      "<RETENCAO>7.50</RETENCAO><OBSERVACAO>Desenvolvimento;Suporte mensal</OBSERVACAO>"
      "<CPFCNPJ>12345678909</CPFCNPJ><RGIE>ISENTO</RGIE><NOMERAZAO>Cliente de Teste</NOMERAZAO>"
      "<NOMEFANTASIA>Cliente</NOMEFANTASIA><MUNICIPIO>3550308</MUNICIPIO><BAIRRO>Centro</BAIRRO>"
      "<CEP>01001000</CEP><PREFIXO>Rua</PREFIXO><LOGRADOURO>das Flores</LOGRADOURO>"
      "<COMPLEMENTO>Sala 2</COMPLEMENTO><NUMERO>100</NUMERO><EMAIL>cliente@example.com</EMAIL>"
      "<DENTROPAIS>S</DENTROPAIS><DATAVENCIMENTO>20/05/2024</DATAVENCIMENTO>"
      "<PIS>0.65</PIS><RETPIS>S</RETPIS><COFINS>3.00</COFINS><RETCOFINS>S</RETCOFINS><INSS>0.00</INSS>"
      "<IR>1.50</IR><RETIR>S</RETIR><CSLL>1.00</CSLL><RETCSLL>S</RETCSLL><SERVICOS>"
      "<SERVICO><DESCRICAO>Desenvolvimento</DESCRICAO><VALORUNIT>100.00</VALORUNIT><QUANTIDADE>1.00</QUANTIDADE>"
      "<DESCONTO>0.00</DESCONTO></SERVICO>"
      "<SERVICO><DESCRICAO>Suporte</DESCRICAO><VALORUNIT>25.00</VALORUNIT><QUANTIDADE>2.00</QUANTIDADE>"
      "<DESCONTO>5.00</DESCONTO></SERVICO></SERVICOS></NOTA>";
  EXPECT_EQ(Diferencas(esperado, xml), std::vector<std::string>{}) << xml;
  // The fixture fills what the writer demands, so an alert here means that a value was lost on
  // reading or that a rule became stricter.
  EXPECT_EQ(alertas, "");
}

// LOCAL is "D" as soon as one sign points inside: equal city codes win over lpForaMunicipio (first
// row), and lpMunicipio wins over different codes (second row). Both signs must fail for "F". An
// empty code with an incidence of 0 does not count as a match, so the last row is "F" too.
TEST(AssessorPublico, PlaceOfServiceDecidesLocalAndTheTwoOutsideElements) {
  struct Caso {
    const char* codigo;
    int incidencia;
    TLocalPrestacao local;
    const char* esperado;
  } casos[] = {
      {"3550308", 3550308, TLocalPrestacao::lpForaMunicipio, "D"},
      {"3550308", 3304557, TLocalPrestacao::lpMunicipio, "D"},
      {"3550308", 3304557, TLocalPrestacao::lpForaMunicipio, "F"},
      {"", 0, TLocalPrestacao::lpForaMunicipio, "F"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "/" + std::to_string(c.incidencia));
    TNFSe n;
    Preencher(n);
    n.Servico.CodigoMunicipio = c.codigo;
    n.Servico.MunicipioIncidencia = c.incidencia;
    n.Servico.LocalPrestacao = c.local;
    // Set in every case, so that a missing UFFORA under "D" shows the writer holding it back and
    // not a note with nothing to write.
    n.Servico.UFPrestacao = "RJ";
    const std::string xml = Escrever(n);
    EXPECT_EQ(RegistroValor(xml, "LOCAL"), c.esperado);
    const bool fora = std::string(c.esperado) == "F";
    EXPECT_EQ(xml.find("<UFFORA>RJ</UFFORA>") != std::string::npos, fora) << xml;
    // The last row has an incidence of 0 and still expects the element, as
    // <MUNICIPIOFORA>0</MUNICIPIOFORA>: under "F" the number is not checked before it is written.
    EXPECT_EQ(xml.find("<MUNICIPIOFORA>" + std::to_string(c.incidencia) + "</MUNICIPIOFORA>") != std::string::npos,
              fora)
        << xml;
    // They stand right after LOCAL.
    if (fora) {
      EXPECT_NE(xml.find("</LOCAL><UFFORA>"), std::string::npos) << xml;
    }
  }
}

// The row with 0.01 is the smallest amount two decimals can show; together with the zero row it
// fixes the flag's condition at strictly above zero.
TEST(AssessorPublico, FederalValuesAlwaysWrittenTheirFlagsOnlyAboveZero) {
  struct Caso {
    double valor;
    const char* texto;
    bool flag;
  } casos[] = {{0, "0.00", false}, {0.01, "0.01", true}, {12.5, "12.50", true}};
  for (const Caso& c : casos) {
    TNFSe n;
    Preencher(n);
    n.Servico.Valores.ValorPis = c.valor;
    n.Servico.Valores.ValorCsll = c.valor;
    const std::string xml = Escrever(n);
    EXPECT_EQ(RegistroValor(xml, "PIS"), c.texto);
    EXPECT_EQ(xml.find("<RETPIS>S</RETPIS>") != std::string::npos, c.flag) << xml;
    // Checks the place as well as the presence: RETCSLL closes the federal values and the item
    // group follows at once.
    EXPECT_EQ(xml.find("</CSLL><RETCSLL>S</RETCSLL><SERVICOS") != std::string::npos, c.flag) << xml;
    // ValorCofins is never set here, so its flag must stay away even when PIS and CSLL have
    // theirs: each flag follows its own value, not a neighbour's.
    EXPECT_EQ(xml.find("RETCOFINS"), std::string::npos);
  }
}

TEST(AssessorPublico, DueDateLeftOutWhenZeroAndRetainedFlagByTheWithheldKind) {
  TNFSe n;
  Preencher(n);
  std::string xml = Escrever(n);
  EXPECT_EQ(xml.find("DATAVENCIMENTO"), std::string::npos) << xml;
  // The same note is written again, so only the date can explain the new element. With the first
  // of December, a swap of day and month would show as 12/01/2024.
  n.Vencimento = EncodeDate(2024, 12, 1);
  xml = Escrever(n);
  EXPECT_NE(xml.find("<DENTROPAIS>S</DENTROPAIS><DATAVENCIMENTO>01/12/2024</DATAVENCIMENTO><PIS>"),
            std::string::npos)
      << xml;
  const struct {
    TnfseIssRetido kind;
    const char* texto;
  } retidos[] = {{TnfseIssRetido::stRetencao, "S"},
                 {TnfseIssRetido::stNormal, "N"},
                 {TnfseIssRetido::stSubstituicao, "N"},
                 {TnfseIssRetido::stNenhum, "N"}};
  // Only stRetencao gives "S". A substitution is written as "N", just like a normal note, so the
  // kind cannot be recovered from the record; the round-trip test further down shows that loss.
  for (const auto& r : retidos) {
    n.Servico.Valores.IssRetido = r.kind;
    EXPECT_EQ(RegistroValor(Escrever(n), "RETIDO"), r.texto);
  }
}

// The maximum of 10 is a matter for the alerts and not a cut: the eleventh item must still reach
// the record.
TEST(AssessorPublico, ElevenItemsAllWrittenWithOneAlert) {
  TNFSe n;
  Preencher(n);
  for (int i = 0; i < 11; ++i) {
    TItemServicoCollectionItem* it = n.Servico.ItemServico.New();
    it->Descricao = "Item " + std::to_string(i + 1);
    it->Quantidade = 1;
    it->ValorUnitario = 10;
  }
  std::string alertas;
  const std::string xml = Escrever(n, &alertas);
  size_t servicos = 0;
  // The closing ">" belongs to the search text: without it "<SERVICOS>" would match as well and
  // the count would be 12. Starting again at i + 1 steps past the last hit.
  for (size_t i = xml.find("<SERVICO>"); i != std::string::npos; i = xml.find("<SERVICO>", i + 1)) ++servicos;
  EXPECT_EQ(servicos, 11u);
  EXPECT_NE(xml.find("<DESCRICAO>Item 11</DESCRICAO>"), std::string::npos);
  EXPECT_NE(alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 10"), std::string::npos)
      << alertas;
  // One hit means that the excess is reported once for the list and not once for each of its
  // eleven items.
  size_t contagens = 0;
  for (size_t i = alertas.find("#54"); i != std::string::npos; i = alertas.find("#54", i + 1)) ++contagens;
  EXPECT_EQ(contagens, 1u) << alertas;
  // No items: an empty group, still there.
  TNFSe vazio;
  Preencher(vazio);
  EXPECT_NE(Escrever(vazio).find("<SERVICOS></SERVICOS></NOTA>"), std::string::npos);
}

// Required fields without a value are written as empty elements and reported, not dropped. A
// caller therefore learns of the gap from the alerts, since a record is returned either way.
TEST(AssessorPublico, EmptyNoteStillWrittenWithAlertsForTheRequiredFields) {
  TNFSe n;
  std::string alertas;
  const std::string xml = Escrever(n, &alertas);
  EXPECT_NE(xml.find("<LOTE></LOTE>"), std::string::npos) << xml;
  // An unset DataEmissao gives an empty time, not 00:00:00, which would pass for a real midnight.
  EXPECT_NE(xml.find("<HORAEMISSAO></HORAEMISSAO>"), std::string::npos) << xml;
  EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
}

TEST(AssessorPublico, ReturnedRecordFixture) {
  TNFSe n;
  // Preset to the opposite of what is expected, so that stNormal below can only come from the
  // record.
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  ASSERT_TRUE(Ler(LerArquivoTeste(kDados + "assessorpublico-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "2024000123");
  // The note has no separate identifier: its number serves as the ID too.
  EXPECT_EQ(n.InfID.ID, "2024000123");
  EXPECT_EQ(n.NumeroLote, "15");
  EXPECT_EQ(n.Situacao, 1);
  EXPECT_EQ(n.IdentificacaoRps.Numero, "321");
  EXPECT_EQ(n.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(n.Link, "https://nfse.example.com/nota?cod=2024000123&ver=AB12CD");
  // The record gives the period as a month and a year (MESCOMP and ANOCOMP), so the day is set to
  // 1. DataEmissao, in contrast, joins the date element with the time element.
  EXPECT_DOUBLE_EQ(n.Competencia, EncodeDate(2023, 5, 1));
  EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDateTime(2023, 5, 10, 14, 30, 0, 0));
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(n.OutrasInformacoes, "Linha um\r\nLinha dois");
  EXPECT_EQ(n.Servico.ItemListaServico, "0107");
  EXPECT_EQ(n.Servico.xItemListaServico, "Suporte tecnico");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_DOUBLE_EQ(v.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 150);
  // The amounts agree with each other: 5 percent of 150 is 7.50.
  EXPECT_DOUBLE_EQ(v.ValorIss, 7.5);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  // The sum of the federal amounts, 0.98 + 4.50 + 2.25 + 1.50 = 9.23. The other retentions are
  // kept apart in OutrasRetencoes and do not enter it.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 0.98 + 4.5 + 2.25 + 1.5);
  EXPECT_DOUBLE_EQ(v.OutrasRetencoes, 1.5);
  // The net equals the value of the services: neither the 9.23 of federal retentions nor the ISS
  // of 7.50 is taken off here. The INI note form differs, as it subtracts a withheld ISS.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 150);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 150);
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora Exemplo Ltda");
  EXPECT_EQ(n.Prestador.NomeFantasia, "Prestadora Exemplo Ltda");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "Avenida Paulista");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
  // No prefix: the joining blank stays.
  EXPECT_EQ(n.Tomador.Endereco.Endereco, " das Flores");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoMunicipal, "998877");
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "3550308");
  // The assertion has to come before Items(0): it leaves the test on a wrong count, so an empty
  // list is never indexed.
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& i = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(i.CodServico, "0107");
  EXPECT_EQ(i.Descricao, "Suporte\r\nremoto");
  EXPECT_DOUBLE_EQ(i.ValorTotal, 100);
  EXPECT_EQ(i.Tributavel, TnfseSimNao::snSim);
  EXPECT_FALSE(n.NfseCancelamento.Sucesso);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
}

// Each body is read into a note that already holds values, so a field left alone can be told from
// one set to a default. The empty PRESTCPFCNPJ in the bodies is needed: it marks the text as a
// returned note, and without it the RPS reader would run.
TEST(AssessorPublico, ReturnedRecordEdgeCases) {
  struct Caso {
    const char* nome;
    std::string corpo;
    // A plain function pointer, so the checks must be lambdas without captures; whatever they need
    // has to come from the note.
    void (*confere)(const TNFSe&);
  } casos[] = {
      {"mes zero deixa a competencia", "<MESCOMP>0</MESCOMP><ANOCOMP>2023</ANOCOMP><PRESTCPFCNPJ/>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.Competencia, EncodeDate(2020, 1, 1)); }},
      {"hora sem digitos", "<DATA>10/05/2023</DATA><HORA>--</HORA><PRESTCPFCNPJ/>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDate(2023, 5, 10)); }},
      {"sem data nem hora", "<PRESTCPFCNPJ/>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDate(2020, 1, 1)); }},
      {"retido desconhecido", "<RETIDO>X</RETIDO><PRESTCPFCNPJ/>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stSubstituicao); }},
      {"so o motivo cancela", "<MOTIVOCANCEL>Erro</MOTIVOCANCEL><PRESTCPFCNPJ/>",
       [](const TNFSe& n) {
         EXPECT_TRUE(n.NfseCancelamento.Sucesso);
         EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
         // A reason alone is enough to cancel, and the moment of the cancellation then stays 0.
         // The next case is the reverse: a date and time cancel without any reason.
         EXPECT_DOUBLE_EQ(n.NfseCancelamento.DataHora, 0);
       }},
      {"data e hora do cancelamento", "<DATACANCEL>11/05/2023</DATACANCEL><HORACANCEL>09:00:00</HORACANCEL><PRESTCPFCNPJ/>",
       [](const TNFSe& n) {
         EXPECT_DOUBLE_EQ(n.NfseCancelamento.DataHora, EncodeDateTime(2023, 5, 11, 9, 0, 0, 0));
         EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
       }},
      {"motivo em branco nao cancela", "<MOTIVOCANCEL>   </MOTIVOCANCEL><PRESTCPFCNPJ/>",
       [](const TNFSe& n) {
         // The reason is three blanks, which counts as no reason: presence of the element does not
         // cancel.
         EXPECT_FALSE(n.NfseCancelamento.Sucesso);
         EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
       }},
      {"sem SERVICOS os itens ficam", "<PRESTCPFCNPJ/>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.ItemServico.Count(), 1); }},
      // The root itself is the record when it holds no NOTA.
      {"raiz sem NOTA", "<COD>9</COD><PRESTCPFCNPJ/>", [](const TNFSe& n) { EXPECT_EQ(n.Numero, "9"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    // The values the cases are judged against. Month 0 leaves 1 January 2020 in place, as does a
    // record without date and time. An hour without digits gives the bare date, 10 May 2023 at
    // midnight. An unknown RETIDO keeps stSubstituicao, and without SERVICOS the item "antes"
    // stays the only one.
    n.Competencia = EncodeDate(2020, 1, 1);
    n.DataEmissao = EncodeDate(2020, 1, 1);
    n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
    n.Servico.ItemServico.New()->Descricao = "antes";
    // This case is recognised by its name. If the name changes in the table and not here, the body
    // is wrapped in NOTAS and the root is no longer tested.
    const bool raiz = std::string(c.nome) == "raiz sem NOTA";
    ASSERT_TRUE(Ler(raiz ? "<NOTA>" + c.corpo + "</NOTA>" : "<NOTAS><NOTA>" + c.corpo + "</NOTA></NOTAS>", n));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    c.confere(n);
  }
}

// Either "RPS" in capitals or PRESTCPFCNPJ makes the text a returned note; all else is an RPS
// record. The search is case sensitive, so "rps" in the last row changes nothing. A test that
// wants the RPS reader must keep both strings out of its values as well as its tags.
TEST(AssessorPublico, KindTestIsASubstringAnywhere) {
  struct Caso {
    const char* texto;
    TtpXML tipo;
  } casos[] = {
      {"<NOTA><SEQUENCIA>1</SEQUENCIA></NOTA>", TtpXML::txmlRPS},
      // "RPS" inside a value of an RPS record still sends it to the note.
      {"<NOTA><OBSERVACAO>Ref. RPS 12</OBSERVACAO></NOTA>", TtpXML::txmlNFSe},
      {"<NOTA><PRESTCPFCNPJ>1</PRESTCPFCNPJ></NOTA>", TtpXML::txmlNFSe},
      {"<NOTA><OBSERVACAO>rps</OBSERVACAO></NOTA>", TtpXML::txmlRPS},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    ASSERT_TRUE(Ler(c.texto, n));
    EXPECT_EQ(n.tpXML, c.tipo) << c.texto;
  }
}

// Only an exact "S" means withheld and only an exact "D" means inside the city. Lower case, other
// text and a missing element all fall to stNormal and lpForaMunicipio.
TEST(AssessorPublico, RpsRecordRetidoAndLocalReadStrictly) {
  struct Caso {
    const char* retido;
    const char* local;
    TnfseIssRetido kind;
    TLocalPrestacao lugar;
  } casos[] = {
      {"S", "D", TnfseIssRetido::stRetencao, TLocalPrestacao::lpMunicipio},
      {"X", "F", TnfseIssRetido::stNormal, TLocalPrestacao::lpForaMunicipio},
      {"s", "d", TnfseIssRetido::stNormal, TLocalPrestacao::lpForaMunicipio},
      {nullptr, nullptr, TnfseIssRetido::stNormal, TLocalPrestacao::lpForaMunicipio},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    // No row expects this kind, so stNormal must have been assigned by the reader, even with no
    // RETIDO at all. The returned record behaves differently and keeps the earlier kind on an
    // unknown text.
    n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
    std::string xml = "<NOTA>";
    // A null pointer leaves the element out altogether, which is another case than an element with
    // no text.
    if (c.retido != nullptr) xml += std::string("<RETIDO>") + c.retido + "</RETIDO>";
    if (c.local != nullptr) xml += std::string("<LOCAL>") + c.local + "</LOCAL>";
    xml += "</NOTA>";
    ASSERT_TRUE(Ler(xml, n));
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.kind) << xml;
    EXPECT_EQ(n.Servico.LocalPrestacao, c.lugar) << xml;
  }
}

TEST(AssessorPublico, OwnRpsWriteReadWriteGivesTheSameRecord) {
  TNFSe n;
  ASSERT_TRUE(Ler(LerArquivoTeste(kDados + "assessorpublico-rps.ini"), n, true));
  // Two lines on purpose: the break is written as ";" and has to come back as CR LF, or the second
  // record would differ from the first.
  n.Servico.Discriminacao = "Linha 1\r\nLinha 2";
  const std::string primeiro = Escrever(n);
  TNFSe lida;
  ASSERT_TRUE(Ler(primeiro, lida));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.Servico.Discriminacao, "Linha 1\r\nLinha 2");
  EXPECT_DOUBLE_EQ(lida.DataEmissao, n.DataEmissao);
  EXPECT_DOUBLE_EQ(lida.Vencimento, n.Vencimento);
  // The records agree although the city code is lost on the way: an empty code still differs from
  // the incidence, so LOCAL remains "F" and the outside elements are written again.
  EXPECT_EQ(Diferencas(primeiro, Escrever(lida)), std::vector<std::string>{});
  // Losses: the service's city code is not in the record, and a
  // substitution comes back as not withheld.
  EXPECT_EQ(lida.Servico.CodigoMunicipio, "");
  n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
  TNFSe sub;
  ASSERT_TRUE(Ler(Escrever(n), sub));
  EXPECT_EQ(sub.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
}

// The NOTA is found below a root of another name and inside NOTAS. The thirty-first of February
// cannot be read, so the whole moment is 0: the valid time is not kept by itself.
TEST(AssessorPublico, RpsRecordInsideNotasAndAnUnreadableDate) {
  TNFSe n;
  ASSERT_TRUE(Ler("<X><NOTAS><NOTA><LOTE>7</LOTE><DATAEMISSAO>31/02/2024</DATAEMISSAO>"
                  "<HORAEMISSAO>10:00:00</HORAEMISSAO></NOTA></NOTAS></X>",
                  n));
  EXPECT_EQ(n.NumeroLote, "7");
  EXPECT_DOUBLE_EQ(n.DataEmissao, 0);
}

// ---- INI form ----

TEST(AssessorPublico, IniFixtureKeysReadAsTheNpmParserReadsThem) {
  const std::string ini = LerArquivoTeste(kDados + "assessorpublico-rps.ini");
  ConfereComNpm(ini);
  TNFSe n;
  ASSERT_TRUE(Ler(ini, n, true));
  const TValores& v = n.Servico.Valores;
  // Each row ties a section and key to the field it should have reached. A key read into the wrong
  // field then differs from what the npm parser finds under that name.
  const TChaveNpm textos[] = {
      {"IdentificacaoNFSe", "NumeroLote", n.NumeroLote},
      {"IdentificacaoRps", "Numero", n.IdentificacaoRps.Numero},
      {"Servico", "CodigoMunicipio", n.Servico.CodigoMunicipio},
      {"Servico", "UFPrestacao", n.Servico.UFPrestacao},
      {"Servico", "CodigoCnae", n.Servico.CodigoCnae},
      {"Tomador", "CNPJCPF", n.Tomador.IdentificacaoTomador.CNPJCPF},
      {"Tomador", "InscricaoEstadual", n.Tomador.IdentificacaoTomador.InscricaoEstadual},
      {"Tomador", "RazaoSocial", n.Tomador.RazaoSocial},
      {"Tomador", "NomeFantasia", n.Tomador.NomeFantasia},
      {"Tomador", "CodigoMunicipio", n.Tomador.Endereco.CodigoMunicipio},
      {"Tomador", "Bairro", n.Tomador.Endereco.Bairro},
      {"Tomador", "CEP", n.Tomador.Endereco.CEP},
      {"Tomador", "TipoLogradouro", n.Tomador.Endereco.TipoLogradouro},
      {"Tomador", "Logradouro", n.Tomador.Endereco.Endereco},
      {"Tomador", "Complemento", n.Tomador.Endereco.Complemento},
      {"Tomador", "Numero", n.Tomador.Endereco.Numero},
      {"Tomador", "Email", n.Tomador.Contato.Email},
      {"Itens002", "Descricao", n.Servico.ItemServico.Items(1)->Descricao},
  };
  // Integer fields are widened to double so that one table serves them and the amounts alike.
  // Sections count from 1 and the list from 0, so "Itens002" is Items(1).
  const TNumeroNpm numeros[] = {
      {"Valores", "Aliquota", v.Aliquota},           {"Valores", "ValorDeducoes", v.ValorDeducoes},
      {"Valores", "valorOutrasRetencoes", v.valorOutrasRetencoes}, {"Valores", "ValorIssRetido", v.ValorIssRetido},
      {"Valores", "ValorPis", v.ValorPis},           {"Valores", "ValorCofins", v.ValorCofins},
      {"Valores", "ValorIr", v.ValorIr},             {"Valores", "ValorCsll", v.ValorCsll},
      {"Servico", "MunicipioIncidencia", static_cast<double>(n.Servico.MunicipioIncidencia)},
      {"IdentificacaoRps", "Situacao", static_cast<double>(n.Situacao)},
      {"Itens002", "ValorUnitario", n.Servico.ItemServico.Items(1)->ValorUnitario},
      {"Itens002", "Quantidade", n.Servico.ItemServico.Items(1)->Quantidade},
      {"Itens002", "DescontoIncondicionado", n.Servico.ItemServico.Items(1)->DescontoIncondicionado},
  };
  ConfereChavesComNpm(ini, textos, numeros);
  // The first item's description holds no marker; the service's does.
  EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento\r\nSuporte mensal");
  EXPECT_EQ(n.Servico.LocalPrestacao, TLocalPrestacao::lpForaMunicipio);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
  EXPECT_DOUBLE_EQ(n.Vencimento, EncodeDate(2024, 5, 20));
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  // RPS form: no item total, and no note-only keys.
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->ValorTotal, 0);
}

// The reader goes through Itens001, Itens002 and so on, and a section that is missing ends the
// walk like one without Descricao. In the first case nothing is read although Itens002 is
// complete; in the second the gap at 003 hides Itens004, which leaves two items.
TEST(AssessorPublico, IniItemSectionsStopAtTheFirstWithoutDescription) {
  struct Caso {
    const char* nome;
    std::string secoes;
    int itens;
  } casos[] = {
      {"primeira sem Descricao", "[Itens001]\nValorUnitario=1\n[Itens002]\nDescricao=b\n", 0},
      {"terceira ausente", "[Itens001]\nDescricao=a\n[Itens002]\nDescricao=b\n[Itens004]\nDescricao=d\n", 2},
      {"FIM encerra", "[Itens001]\nDescricao=a\n[Itens002]\nDescricao=FIM\n[Itens003]\nDescricao=c\n", 1},
      // An empty description is an item: only "FIM" or a missing key ends the list.
      {"vazia continua", "[Itens001]\nDescricao=\n[Itens002]\nDescricao=b\n", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    // Already in the list before reading, so a gap at the third section gives 1 + 2 = 3 entries.
    // Reading twice into one note would add the items twice.
    n.Servico.ItemServico.New()->Descricao = "antes";
    ASSERT_TRUE(Ler("[IdentificacaoNFSe]\nTipoXML=RPS\n" + c.secoes, n, true));
    // The list is not cleared first.
    EXPECT_EQ(n.Servico.ItemServico.Count(), 1 + c.itens);
  }
}

TEST(AssessorPublico, IniItemListEndsAtTheCountersLastNumber) {
  // A thousandth section would be named as an earlier one: the list stops
  // at 999 instead of reading on for ever.
  std::string ini = "[IdentificacaoNFSe]\nTipoXML=NFSE\n";
  for (int i = 1; i <= 999; ++i) {
    char nome[16];
    // The number is padded to three digits, so 7 becomes "007" and the section "Itens007"; an
    // unpadded name would not be found.
    std::snprintf(nome, sizeof nome, "%03d", i);
    ini += std::string("[Itens") + nome + "]\nDescricao=i" + nome + "\n";
  }
  TNFSe n;
  ASSERT_TRUE(Ler(ini, n, true));
  EXPECT_EQ(n.Servico.ItemServico.Count(), 999);
  // Index 998 is section 999: the last one was read and the order kept.
  EXPECT_EQ(n.Servico.ItemServico.Items(998)->Descricao, "i999");
}

// The kind decides what becomes of ValorIssRetido. Withheld replaces the given 3 with the ISS of
// 50, not withheld clears it to 0, and a substitution keeps the 3.
TEST(AssessorPublico, IniNoteFormTotalsAndWithheldDefault) {
  struct Caso {
    const char* nome;
    std::string valores;
    TnfseIssRetido kind;
    double retido;
  } casos[] = {
      {"retido toma o ISS", "ISSRetido=1\nValorIss=50\nValorIssRetido=3\nValorServicos=1000\n",
       TnfseIssRetido::stRetencao, 50},
      {"nao retido zera", "ISSRetido=2\nValorIss=50\nValorIssRetido=3\nValorServicos=1000\n", TnfseIssRetido::stNormal,
       0},
      {"substituicao fica", "ISSRetido=3\nValorIss=50\nValorIssRetido=3\nValorServicos=1000\n",
       TnfseIssRetido::stSubstituicao, 3},
      // The default "0" is no known code: withheld.
      {"sem ISSRetido", "ValorIss=50\nValorServicos=1000\n", TnfseIssRetido::stRetencao, 50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    ASSERT_TRUE(Ler("[IdentificacaoNFSe]\nTipoXML=NFSE\nNumero=88\n[Valores]\n" + c.valores, n, true));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.InfID.ID, "88");
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.kind);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, c.retido);
    // The net is the value of the services less what was withheld: 950, 1000, 997 and 950 for the
    // four cases. The total of the note stays at 1000 throughout.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 1000 - c.retido);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 1000);
  }
}

// One body is read under both forms, so each difference between the two notes comes from TipoXML
// alone.
TEST(AssessorPublico, IniNoteOnlyKeysAndSectionsByForm) {
  const std::string corpo =
      "[NFSeCancelamento]\nMotivoCancelamento=Duplicada\n"
      "[IdentificacaoNFSe]\nTipoXML=%s\nNumeroLote=4\nNumero=77\nLink=http://x/y\n"
      "[IdentificacaoRps]\nOutrasInformacoes=a;b\nCompetencia=01/04/2024\n"
      "[DadosPrestador]\nRazaoSocial=Prestadora\nOptanteSN=2\nBairro=Sé\n"
      "[Tomador]\nUF=SP\nRazaoSocial=Cliente\n"
      "[Servico]\nItemListaServico=01.07\n"
      "[Itens001]\nDescricao=x\nCodServico=77\nQuantidade=2\nValorUnitario=3\n";
  // Works on a copy, so the marker is still in the body for the second form.
  auto com = [&](const std::string& tipo) {
    std::string t = corpo;
    return t.replace(t.find("%s"), 2, tipo);
  };
  TNFSe rps;
  // Only the exact "NFSE" selects the note form. The lower-case "nfse" is taken as an RPS, so the
  // number, the link, the provider's section and the other note keys are passed over without an
  // error.
  ASSERT_TRUE(Ler(com("nfse"), rps, true));
  EXPECT_EQ(rps.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(rps.NumeroLote, "4");
  EXPECT_EQ(rps.Numero, "");
  EXPECT_EQ(rps.Link, "");
  EXPECT_EQ(rps.MotivoCancelamento, "");
  EXPECT_EQ(rps.OutrasInformacoes, "");
  EXPECT_EQ(rps.Prestador.RazaoSocial, "");
  EXPECT_EQ(rps.Tomador.Endereco.UF, "");
  // The section itself is read in both forms; only some of its keys, such as UF just above, belong
  // to the note alone.
  EXPECT_EQ(rps.Tomador.RazaoSocial, "Cliente");
  EXPECT_EQ(rps.Servico.ItemListaServico, "");
  ASSERT_EQ(rps.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(rps.Servico.ItemServico.Items(0)->CodServico, "");
  TNFSe nota;
  ASSERT_TRUE(Ler(com("NFSE"), nota, true));
  EXPECT_EQ(nota.Numero, "77");
  EXPECT_EQ(nota.InfID.ID, "77");
  EXPECT_EQ(nota.Link, "http://x/y");
  EXPECT_TRUE(nota.NfseCancelamento.Sucesso);
  // The cancellation comes first: the identification's missing StatusNFSe
  // then reads as its default.
  EXPECT_EQ(nota.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(nota.OutrasInformacoes, "a\r\nb");
  EXPECT_DOUBLE_EQ(nota.Competencia, EncodeDate(2024, 4, 1));
  EXPECT_EQ(nota.Prestador.RazaoSocial, "Prestadora");
  EXPECT_EQ(nota.Prestador.Endereco.Bairro, "Sé");
  EXPECT_EQ(nota.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(nota.Tomador.Endereco.UF, "SP");
  EXPECT_EQ(nota.Servico.ItemListaServico, "01.07");
  ASSERT_EQ(nota.Servico.ItemServico.Count(), 1);
  const TItemServicoCollectionItem& i = *nota.Servico.ItemServico.Items(0);
  EXPECT_EQ(i.CodServico, "77");
  // Computed from the keys, 2 x 3 = 6, since the section gives no total.
  EXPECT_DOUBLE_EQ(i.ValorTotal, 6);
  // The body has no key for this: it is the value an item gets in the note form.
  EXPECT_EQ(i.Tributavel, TnfseSimNao::snSim);
}

// A missing section leaves its fields untouched, so a partial INI can be laid over a filled note.
// A section that is present but short is another matter: its missing keys overwrite.
TEST(AssessorPublico, IniMissingSectionKeepsTheNoteAndBadTextRaises) {
  TNFSe n;
  n.Tomador.RazaoSocial = "antes";
  n.IdentificacaoRps.Numero = "5";
  ASSERT_TRUE(Ler("[IdentificacaoNFSe]\nTipoXML=RPS\n[Servico]\nCodigoCnae=1\n", n, true));
  EXPECT_EQ(n.Tomador.RazaoSocial, "antes");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "5");
  // A present section with a missing key gives the key's default.
  ASSERT_TRUE(Ler("[IdentificacaoRps]\nSituacao=2\n", n, true));
  // The second reading goes into the same note, so the "5" that survived the first is now
  // replaced.
  EXPECT_EQ(n.IdentificacaoRps.Numero, "0");
  TNFSe m;
  // A text that is no INI is taken for the name of a file.
  EXPECT_EQ(ErroDe([&] { Ler("/nao/existe.ini", m, true); }), "Arquivo: /nao/existe.ini não encontrado.");
}

// Handing the reader over as a function loses its default argument, so the shared checks state the
// form on each call.
TEST(AssessorPublico, BadInputGetsTheFramesErrorsNeverACrash) { RegistroConfereEntradaRuim(Ler); }

TEST(AssessorPublico, CutFixturesNeverCrash) {
  // The INI one as XML and the XML one as INI too.
  RegistroConfereCortes(Ler, {"assessorpublico-nfse.xml", "assessorpublico-rps.ini"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
