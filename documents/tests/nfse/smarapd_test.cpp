// The SmarAPD layouts: the "nfd" document of the INI fixture judged by
// xmllint against the provider's schema with the listed differences, its
// number, taker-kind, list and withheld cases; the 2.03 and 2.04 rows in
// their provider's batches; the reader over the provider's data-set answer
// and over our own RPS, written, read and written again.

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
using Fam = TFamiliaLeiaute;
using Linhas = std::vector<std::string>;

// Called with a file name. What it gives for the XML fixture goes straight into Ler, which the
// tests below also feed with literal XML.
const TFixturasPasta Arquivo{"nfse-ipm-smarapd-agili"};

// Text put after the first end tag of an element.
std::string Apos(std::string xml, const std::string& tag, const std::string& texto) {
  // The 3 counts the "</" and ">" around the name: for "tipofrete" the insertion point is 9 + 3 =
  // 12 characters past the start of "</tipofrete>". When the end tag is absent the text comes back
  // unchanged, so nothing is inserted.
  const size_t b = xml.find("</" + tag + ">");
  if (b != std::string::npos) xml.insert(b + tag.size() + 3, texto);
  return xml;
}

class SmarAPD : public TLeiauteProprioTeste<TProvedorABRASF> {
 protected:
  SmarAPD() : TLeiauteProprioTeste("SmarAPD", "") {}

  // Common starting note of the writer tests: the INI fixture plus the fields set here. It must go
  // on returning void, because ASSERT_TRUE leaves through a plain return. A failed read ends only
  // this helper, not the test that called it.
  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    n.Transportadora.xNomeTrans = "Transportes Ltda";
    // Punctuated on purpose: the nfd test expects it back as the bare digits 44555666000199.
    n.Transportadora.xCpfCnpjTrans = "44.555.666/0001-99";
    n.Transportadora.xEndTrans = "Rodovia 1";
    n.Servico.Valores.ValorDeducoes = 10;
    n.Servico.Valores.JustificativaDeducao = "Material";
    n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "7788";
  }
};

// Keeps two texts: nfd stays as written and serves the value checks, while doc is the copy adapted
// to the schema. An element removed from doc, such as tppessoa, can therefore still be checked in
// nfd.
TEST_F(SmarAPD, NfdPassesTheProvidersSchemaWithTheListedDifferences) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const std::string nfd = Escrever(n, &alertas);
  // The outline's first line is the root with nothing after the equals sign, so nfd carries no
  // text of its own.
  EXPECT_EQ(Contorno(nfd).front(), "nfd=");
  // The differences between our layout and the shipped schema.
  std::string doc = nfd;
  // Written by our layout but not accepted by the schema, so they are taken out before validation.
  for (const char* nosso : {"tppessoa", "numeroendereco", "fatorgerador"}) doc = Sem(doc, nosso);
  doc = Apos(doc, "fonetomador", "<faxtomador></faxtomador>");         // the schema's only
  doc = Trocar(doc, "<servico>", "<servico><unidade>UN</unidade>");    // the schema's only
  // The trailing "<" ties the match to the whole value "false". These services are not withheld,
  // which is why "false" is the text to look for.
  doc = Trocar(doc, "<impostoretido>false<", "<impostoretido>N<");     // one character there
  doc = Apos(doc, "tipofrete", "<quantidade>0</quantidade><especie></especie>");
  // The document is validated inside a tbnfd element, which the writer does not produce. An empty
  // result means that no schema error was reported.
  EXPECT_EQ(EsquemaNFSe("<tbnfd>" + doc + "</tbnfd>", "SMARAPD/WSEntradaNfd.xsd"), "");
  // Written with a decimal comma, four places for the unit value.
  EXPECT_EQ(Texto(nfd, "nfd/pis"), "1,50");
  EXPECT_EQ(Texto(nfd, "nfd/tbservico/servico/valorunitario"), "100,0000");
  EXPECT_EQ(Texto(nfd, "nfd/tbservico/servico/quantidade"), "1,00");
  EXPECT_EQ(Texto(nfd, "nfd/totaldeducoesconstrucao"), "10,00");
  EXPECT_EQ(Texto(nfd, "nfd/cpfcnpjtransportadora"), "44555666000199");
  // Month and year of the competence, March 2024, without a separator. The number test finds
  // 06/05/2024 in dataemissaort for the same note, so the two dates must not be confused.
  EXPECT_EQ(Texto(nfd, "nfd/fatorgerador"), "032024");
  EXPECT_EQ(Texto(nfd, "nfd/ceptomador"), "88010000");
  EXPECT_EQ(Texto(nfd, "nfd/tppessoa"), "F");
}

TEST_F(SmarAPD, NumberDecidesTheRpsElements) {
  struct TCaso {
    const char* numero;
    const char* numeronfd;
    bool rps;
  };
  // Only "123" counts as a number already given. Empty, non-numeric and zero texts are all written
  // as "0" and bring in the three RPS elements, which are absent otherwise.
  for (const TCaso& c : {TCaso{"123", "123", false}, TCaso{"", "0", true}, TCaso{"abc", "0", true},
                         TCaso{"0", "0", true}}) {
    SCOPED_TRACE(c.numero);
    TNFSe n;
    Nota(n);
    n.Numero = c.numero;
    const std::string xml = Escrever(n);
    EXPECT_EQ(Texto(xml, "nfd/numeronfd"), c.numeronfd);
    EXPECT_EQ(Quantos(xml, "numerort"), c.rps ? 1 : 0);
    EXPECT_EQ(Quantos(xml, "codigoseriert"), c.rps ? 1 : 0);
    EXPECT_EQ(Quantos(xml, "dataemissaort"), c.rps ? 1 : 0);
    if (c.rps) {
      // Near the end: after tributadonomunicipio, before fatorgerador.
      const Linhas l = ContornoDe(Contorno(xml), "nfd/");
      const auto fim = l.end();
      // Positions are counted back from the end, so a new element written after numerort shifts
      // all three checks. The outline needs at least five lines for this arithmetic; the lines at
      // -3 and -1 are not compared.
      EXPECT_EQ(*(fim - 4), "numerort=17");
      EXPECT_EQ(*(fim - 5), "tributadonomunicipio=true");
      EXPECT_EQ(*(fim - 2), "dataemissaort=06/05/2024");
    }
  }
}

TEST_F(SmarAPD, CompetenceTakerKindAndWithheldTexts) {
  TNFSe n;
  Nota(n);
  // A zero date means no competence, and the element is then left out altogether instead of being
  // written empty.
  n.Competencia = 0;
  EXPECT_EQ(Quantos(Escrever(n), "fatorgerador"), 0);
  struct TPessoa {
    const char* municipio;
    const char* documento;
    const char* tipo;
  };
  // The municipality is decided first: 9999999 gives "O" even with an 11-digit document. Otherwise
  // the digits are counted after the punctuation is dropped, so 123.456.789-09 has 11 and gives
  // "F". Twelve digits give "J" just as fourteen do, so "J" does not depend on a full-length CNPJ.
  for (const TPessoa& c : {TPessoa{"9999999", "12345678909", "O"}, TPessoa{"4205407", "123.456.789-09", "F"},
                           TPessoa{"4205407", "11222333000181", "J"}, TPessoa{"4205407", "123456789012", "J"}}) {
    n.Tomador.Endereco.CodigoMunicipio = c.municipio;
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.documento;
    EXPECT_EQ(Texto(Escrever(n), "nfd/tppessoa"), c.tipo) << c.documento;
  }
  struct TRetido {
    TnfseNaturezaOperacao natureza;
    TnfseIssRetido retido;
    const char* texto;
  };
  using NO = TnfseNaturezaOperacao;
  using IR = TnfseIssRetido;
  // The nature no400 overrides the withheld setting and gives "i" even for stRetencao. Under no1,
  // stNormal and stSubstituicao give "false", while stNenhum falls on the same side as stRetencao
  // and gives "true".
  for (const TRetido& c : {TRetido{NO::no400, IR::stNormal, "i"}, TRetido{NO::no400, IR::stRetencao, "i"},
                           TRetido{NO::no1, IR::stNormal, "false"}, TRetido{NO::no1, IR::stSubstituicao, "false"},
                           TRetido{NO::no1, IR::stRetencao, "true"}, TRetido{NO::no1, IR::stNenhum, "true"}}) {
    n.NaturezaOperacao = c.natureza;
    n.Servico.Valores.IssRetido = c.retido;
    const std::string xml = Escrever(n);
    // Both services of the fixture must carry the text, as the setting belongs to the note and is
    // repeated in each one. The unprefixed names match only because the nfd elements are in no
    // namespace.
    EXPECT_EQ(XPath(xml, "count(//servico[impostoretido='" + std::string(c.texto) + "'])"), "2") << c.texto;
  }
}

TEST_F(SmarAPD, ListsAndTheirAlerts) {
  TNFSe n;
  Nota(n);
  // The two lists behave differently when empty: tbservico is still written, without any servico
  // inside, while tbfatura disappears.
  n.Servico.ItemServico.Clear();
  std::string xml = Escrever(n);
  EXPECT_EQ(Quantos(xml, "tbfatura"), 0);
  EXPECT_EQ(Quantos(xml, "tbservico"), 1);
  EXPECT_EQ(Quantos(xml, "servico"), 0);
  // Eleven entries in each list are enough to raise the alerts checked below. The alert does not
  // cut the list: all eleven are still written.
  for (int i = 0; i < 11; ++i) {
    n.Servico.ItemServico.New()->Descricao = "S" + std::to_string(i);
    TParcelasCollectionItem& p = *n.CondicaoPagamento.Parcelas.New();
    p.Parcela = std::to_string(i + 1);
    p.Valor = 1234.5;
    p.DataVencimento = EncodeDate(2024, 7, 1 + i);
  }
  std::string alertas;
  xml = Escrever(n, &alertas);
  EXPECT_EQ(Quantos(xml, "servico"), 11);
  EXPECT_EQ(Quantos(xml, "fatura"), 11);
  // Of the eleven instalments Texto returns the first, hence 1234,50 and 1 July.
  EXPECT_EQ(Texto(xml, "nfd/tbfatura/fatura/valorfatura"), "1234,50");
  EXPECT_EQ(Texto(xml, "nfd/tbfatura/fatura/vencimentofatura"), "01/07/2024");
  EXPECT_NE(alertas.find("#54/fatura"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("#54/servico"), std::string::npos) << alertas;
}

// ======== 2.03 and 2.04 ========

TEST_F(SmarAPD, AbrasfRowsPassTheProvidersSchemas) {
  TProvedorV2 p;
  for (const char* classe : {"TNFSeW_SmarAPD203", "TNFSeW_SmarAPD204"}) {
    SCOPED_TRACE(classe);
    const bool v204 = std::string(classe).ends_with("204");
    TNFSe n;
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, p));
    // Zero on purpose: at the path checked below, 2.03 must still give "0.00", while 2.04 gives an
    // empty text.
    n.Servico.Valores.Aliquota = 0;
    n.Servico.Valores.ValorTotalTributos = 12.5;
    // Both country codes are filled in so that their absence from the output proves the writer
    // drops them; left unset, the counts of zero below would prove nothing.
    n.Tomador.Endereco.CodigoPais = 1058;
    n.Servico.CodigoPais = 1058;
    const std::string rps =
        EscreverV2(p, classe, n, v204 ? TVersaoNFSe::ve204 : TVersaoNFSe::ve203).Xml;
    // The provider's 2.04 batch keeps the ABRASF namespace and wraps the
    // provider.
    std::string lote = LoteV2(rps, "2.03");
    if (v204) {
      // LoteV2 is asked for a 2.03 batch in both rounds; for 2.04 the version text is changed here
      // and the provider wrapped below.
      lote = Trocar(lote, "versao=\"2.03\"", "versao=\"2.04\"");
      // The closing "<QuantidadeRps>" ties the search to the batch header. Its 15 characters are
      // subtracted below, so the tag itself stays outside the new Prestador element.
      const std::string prestador =
          "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>";
      // If LoteV2 ever writes this header differently, find returns npos and replace throws
      // std::out_of_range, so the test fails before the schema is consulted.
      lote.replace(lote.find(prestador), prestador.size() - 15,
                   "<Prestador>" + prestador.substr(0, prestador.size() - 15) + "</Prestador>");
    }
    EXPECT_EQ(EsquemaNFSe(lote, v204 ? "SMARAPD/nfse_v2-04.xsd" : "SMARAPD/nfse_v2-03.xsd"), "");
    // Always written, with two places, even at zero.
    EXPECT_EQ(Texto(rps, "Rps/InfDeclaracaoPrestacaoServico/Servico/Valores/Aliquota"), v204 ? "" : "0.00");
    EXPECT_EQ(Texto(rps, "Rps/InfDeclaracaoPrestacaoServico/Servico/Valores/ValTotTributos"), "12.50");
    // local-name() matches whatever namespace the elements carry. Only direct children of Servico
    // are counted, so a country code in the taker's address does not disturb this check.
    EXPECT_EQ(XPath(rps, "count(//*[local-name()='Servico']/*[local-name()='CodigoPais'])"), "0");
    // Quantos compares whole names: "Tomador" must count zero in 2.04 although TomadorServico is
    // there.
    EXPECT_EQ(Quantos(rps, "TomadorServico"), v204 ? 1 : 0);
    EXPECT_EQ(Quantos(rps, "Tomador"), v204 ? 0 : 1);
    if (v204) {
      EXPECT_EQ(XPath(rps, "count(//*[local-name()='TomadorServico']//*[local-name()='CodigoPais'])"), "0");
    }
  }
}

// ======== reader ========

TEST_F(SmarAPD, DataSetAnswerIsReadWithItsPrintedHeader) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("smarapd-nfdok.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "77");
  EXPECT_EQ(n.InfID.ID, "77");
  EXPECT_EQ(n.CodigoVerificacao, "K9X8");
  EXPECT_EQ(n.DataEmissao, EncodeDate(2024, 5, 6));
  EXPECT_EQ(n.Competencia, EncodeDate(2024, 5, 6));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.NfseCancelamento.DataHora, EncodeDate(2024, 5, 6));
  // Separate lines of the answer are joined with CR LF, here and in Discriminacao below.
  EXPECT_EQ(n.OutrasInformacoes, "Obs um\r\nObs dois");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "15");
  const TDadosPrestador& p = n.Prestador;
  EXPECT_EQ(p.RazaoSocial, "Prestadora Exemplo Ltda");
  EXPECT_EQ(p.Endereco.Endereco, "Rua A");
  EXPECT_EQ(p.Endereco.Numero, "100");
  EXPECT_EQ(p.Endereco.Bairro, "Centro");
  EXPECT_EQ(p.Endereco.xMunicipio, "Limeira");
  EXPECT_EQ(p.Endereco.UF, "SP");
  EXPECT_EQ(p.Contato.Telefone, "1934567890");
  EXPECT_EQ(p.IdentificacaoPrestador.InscricaoMunicipal, "998877");
  EXPECT_EQ(p.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente Smar");
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "0");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Limeira");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(n.Servico.Discriminacao, "A\r\nB");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 3);
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 3);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 3.5);
  // Services less withheld ISS and federal withholdings: 150 - 3 - 3.5 = 143.5. The calculation
  // base is expected to equal this net value, not the gross 150.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 150 - 3 - 3.5);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.BaseCalculo, n.Servico.Valores.ValorLiquidoNfse);
  EXPECT_EQ(n.Servico.CodigoTributacaoMunicipio, "0107");
}

TEST_F(SmarAPD, ExactTextsDecideCancelledAndWithheld) {
  struct TCaso {
    const char* situacao;
    const char* retido;
    TStatusNFSe status;
    TnfseIssRetido iss;
  };
  // Case matters in both texts. In this data-set answer lowercase "true" means withheld, the
  // reverse of the RPS reader tested further down, where only "True" does. One shared conversion
  // for both would break one of the tests.
  for (const TCaso& c : {TCaso{"Cancelada", "true", TStatusNFSe::snCancelado, TnfseIssRetido::stRetencao},
                         TCaso{"cancelada", "True", TStatusNFSe::snNormal, TnfseIssRetido::stNormal}}) {
    TNFSe n;
    ASSERT_TRUE(Ler(std::string("<nfdok><NewDataSet><NOTA_FISCAL><SituacaoNf>") + c.situacao +
                        "</SituacaoNf><NaturezaOperacao>1</NaturezaOperacao><ImpostoRetido>" + c.retido +
                        "</ImpostoRetido><ISSQNCliente>4</ISSQNCliente></NOTA_FISCAL></NewDataSet></nfdok>",
                    n));
    EXPECT_EQ(n.SituacaoNfse, c.status) << c.situacao;
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.iss) << c.retido;
    // ISSQNCliente is 4 in both cases, but it becomes withheld ISS only when the note reads as
    // withheld.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, c.iss == TnfseIssRetido::stRetencao ? 4 : 0);
  }
  // Without the data set only the situation is set.
  TNFSe n;
  // Both fields start with values a fresh note would not have, which shows what the reader
  // touches: the situation goes back to normal and the number stays. Reading does not clear the
  // note first.
  n.Numero = "mantido";
  n.SituacaoNfse = TStatusNFSe::snCancelado;
  ASSERT_TRUE(Ler("<nfdok><Outro/></nfdok>", n));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(n.Numero, "mantido");
  // An unknown nature raises its conversion's message.
  TNFSe m;
  // Caught by hand because the exact message matters, not just that something is thrown.
  // ADD_FAILURE covers the case where Ler returns normally.
  try {
    Ler("<nfd><codnaturezaoperacao>999</codnaturezaoperacao></nfd>", m);
    ADD_FAILURE() << "nada levantado";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Valor string inválido para TnfseNaturezaOperacao: 999");
  }
}

TEST_F(SmarAPD, OwnRpsWrittenReadAndWrittenAgain) {
  TNFSe n;
  Nota(n);
  // The code that makes the writer mark the taker "O"; it has to survive the round trip.
  n.Tomador.Endereco.CodigoMunicipio = "9999999";
  // Forces "true" into the first text, so that the one known loss shows up in the comparison.
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  const std::string primeiro = Escrever(n);
  TNFSe lido;
  ASSERT_TRUE(Ler(primeiro, lido));
  // The nfd document reads as an RPS, while the nfdok answer above reads as an NFSe.
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lido.Tomador.Endereco.CodigoMunicipio, "9999999");
  // The written "mmyyyy" reads as that month's first day.
  EXPECT_EQ(lido.Competencia, EncodeDate(2024, 3, 1));
  ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
  EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorTotal, 50);
  const std::string segundo = Escrever(lido);
  // The one loss: withheld ISS is written "true" but only "True" reads as
  // withheld.
  const Linhas perdas = {"-<impostoretido>true</impostoretido>", "+<impostoretido>false</impostoretido>",
                         "-<impostoretido>true</impostoretido>", "+<impostoretido>false</impostoretido>"};
  // Two removed and added pairs, one for each service. The whole list is compared, so any further
  // difference between the two texts fails the test.
  EXPECT_EQ(Diferencas(primeiro, segundo), perdas) << segundo;
}

TEST_F(SmarAPD, RpsWithheldOnlyForCapitalTrue) {
  for (const char* texto : {"True", "true"}) {
    TNFSe n;
    // Also covers the decimal comma, with 2 x 1,5 giving a total of 3, and a full date in
    // fatorgerador, which keeps its day instead of falling back to the first of the month. Day 13
    // cannot be a month, so the order is surely day first.
    ASSERT_TRUE(Ler(std::string("<nfd><tbservico><servico><quantidade>2</quantidade><valorunitario>1,5</valorunitario>"
                                "<impostoretido>") +
                        texto + "</impostoretido></servico></tbservico><fatorgerador>13/05/2024</fatorgerador></nfd>",
                    n));
    EXPECT_EQ(n.Servico.Valores.IssRetido,
              std::string(texto) == "True" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal);
    EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 3);
    EXPECT_EQ(n.Competencia, EncodeDate(2024, 5, 13));
  }
}

// Every reader of these layouts on bad input: the frame's or the parser's
// error, never a crash.
TEST(LeitoresIPMSmarAPD, BadInputGetsTheErrorsNeverACrash) {
  // Each reader is listed with its layout family, since both are handed to the check; a new reader
  // of these layouts needs its own row here.
  const struct {
    Fam familia;
    const char* classe;
  } leitores[] = {{Fam::Proprio, "TNFSeR_SmarAPD"}, {Fam::ABRASFv2, "TNFSeR_SmarAPD203"},
                  {Fam::ABRASFv2, "TNFSeR_SmarAPD204"}, {Fam::Proprio, "TNFSeR_IPM"},
                  {Fam::Proprio, "TNFSeR_IPM101"}, {Fam::ABRASFv2, "TNFSeR_IPM204"}, {Fam::Proprio, "TNFSeR_Agili"}};
  for (const auto& l : leitores) {
    SCOPED_TRACE(l.classe);
    // Only the empty input has a fixed message; the others pass nullptr because no text is set for
    // them. They cover a lone XML declaration, mismatched end tags, plain text that merely
    // contains root names, and a tag never closed.
    ConfereEntradasRuins(l.classe,
                         {
                             {"", "Arquivo xml não carregado."},
                             {"<?xml version=\"1.0\"?>", nullptr},
                             {"<nfd><tbservico><servico></nfd>", nullptr},
                             {"nfdok nfse Nfse sem elemento", nullptr},
                             {"<codigo_html>", nullptr},
                         },
                         l.familia);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
