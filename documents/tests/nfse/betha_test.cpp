// The Betha layouts: the 1.00 RPS with its payment condition and
// instalments inside the Betha batch (judged by xmllint against the
// provider's schema), the 2.02 declaration Id and switches inside the
// provider's GerarNfseEnvio, the instalments read back, and the INI form.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/Betha/BethaCodigos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Fam = TFamiliaLeiaute;

const std::string kDados = std::string(VERO_TESTDATA_DIR);
// Built from kDados, so it has to stay below it: objects at namespace scope in one source file are
// initialised in the order of their definitions.
const std::string kXsdBetha = kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BETHA/";
// Lote binds this namespace to a prefix and GerarNfse declares it as the default one, because the
// two layouts differ in whether the inner elements are qualified.
const std::string kNameSpaceBetha = "http://www.betha.com.br/e-nota-contribuinte-ws";

// The provider's payment-condition names; its 1.00 RPS has no namespace of
// its own (the batch schema leaves its local elements unqualified).
class TProvedorBetha : public TProvedorABRASF {
 public:
  // The empty default suits the 1.00 RPS. The 2.02 tests pass kNameSpaceBetha, and the comparison
  // with the ABRASF schema passes kNameSpaceABRASF.
  explicit TProvedorBetha(const std::string& NameSpace = "") : TProvedorABRASF(NameSpace) {
    // XML attribute names are case-sensitive, so "Id" and "id" are two different attributes. The
    // ABRASF comparison sets this to "id" again after construction.
    Geral.NomeAtributoId = "Id";
  }
  // Hands the enumerator's integer value to the common converter with the provider's code and name
  // tables. StrToCondicaoPagamento passes the same pair of tables, and that shared pair is what
  // lets a written name read back as the same condition.
  std::string CondicaoPagamentoToStr(TnfseCondicaoPagamento t) override {
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), betha::kCodigosCondicaoPagamento,
                                                  betha::kValoresCondicaoPagamento);
  }
  // Ok reports whether the name was found. The cast back to the enum relies on the code table
  // holding integer values of TnfseCondicaoPagamento.
  TnfseCondicaoPagamento StrToCondicaoPagamento(bool& Ok, const std::string& s) override {
    return static_cast<TnfseCondicaoPagamento>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, betha::kCodigosCondicaoPagamento, betha::kValoresCondicaoPagamento));
  }
};

// Fills the base note that the tests start from; each test then changes just the fields it
// examines. The payment condition is left untouched here, so tests that need instalments call
// Parcelas afterwards. It assigns fields without regard to what they held, so a change made before
// this call can be overwritten.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "21";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissao = EncodeDateTime(2024, 7, 1, 8, 30, 0, 0);
  n.Competencia = EncodeDate(2024, 7, 1);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "4455";
  TDadosServico& s = n.Servico;
  // Four digits with no dot; the writer test expects this same text in ItemListaServico.
  s.ItemListaServico = "0107";
  s.Discriminacao = "Suporte tecnico";
  s.CodigoMunicipio = "4205407";
  s.Valores.ValorServicos = 300;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  // The amounts agree with each other: 300 at a rate of 2 percent gives an ISS of 6, and with
  // nothing withheld the net value stays 300. Changing one of them means changing the others.
  s.Valores.ValorIss = 6;
  s.Valores.BaseCalculo = 300;
  s.Valores.Aliquota = 2;
  s.Valores.ValorLiquidoNfse = 300;
  TDadosTomador& t = n.Tomador;
  // Eleven digits make this a CPF, while the service provider's fourteen above are a CNPJ. The
  // same field carries either.
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Cliente Betha";
  t.Endereco.Endereco = "Rua Sete";
  t.Endereco.Numero = "7";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "4205407";
  t.Endereco.UF = "SC";
  t.Endereco.CEP = "88000000";
}

// Sets the condition and appends the given number of instalments with predictable numbers, dates
// and amounts. QtdParcela is set to match the list; a test that wants the two to disagree must
// overwrite it after this call. Nothing is cleared first, so a second call on the same note would
// add to the list, and a count of zero adds no item.
void Parcelas(TNFSe& n, TnfseCondicaoPagamento condicao, int quantas) {
  TCondicaoPagamento& c = n.CondicaoPagamento;
  c.Condicao = condicao;
  c.QtdParcela = quantas;
  for (int i = 1; i <= quantas; ++i) {
    TParcelasCollectionItem* p = c.Parcelas.New();
    p->Parcela = std::to_string(i);
    // The months cycle from July to December: i = 1 gives 7, i = 6 gives 12 and i = 7 gives 7
    // again. Without the remainder the eleven-instalment test would ask EncodeDate for month 17.
    p->DataVencimento = EncodeDate(2024, 7 + (i - 1) % 6, 10);
    // Multiples of one half are exact in binary floating point, so the second instalment is
    // exactly 201 and prints as 201.00 with no rounding to allow for.
    p->Valor = 100.5 * i;
  }
}

// Wraps one RPS in the batch message. The namespace sits on the prefix e, so LoteRps and what is
// below it stay in no namespace; a default xmlns here would pull them into it and the schema would
// reject them. The quantity is fixed text, so the argument must hold exactly one Rps. The CNPJ and
// municipal registration repeat the values set by Preencher.
std::string Lote(const std::string& rps) {
  return "<e:EnviarLoteRpsEnvio xmlns:e=\"" + kNameSpaceBetha +
         "\"><LoteRps><NumeroLote>1</NumeroLote><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>4455"
         "</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps>" + AssinaturaVazia() + "</e:EnviarLoteRpsEnvio>";
}

// The reverse of Lote: the namespace is declared as the default, so unprefixed children without a
// declaration of their own belong to it too.
std::string GerarNfse(const std::string& rps) {
  return "<GerarNfseEnvio xmlns=\"" + kNameSpaceBetha + "\">" + rps + "</GerarNfseEnvio>";
}

// One row of the payment-condition table, holding what goes into the note and the exact group
// expected in the RPS.
struct CasoCondicao {
  const char* caso;
  TnfseCondicaoPagamento condicao;
  // How many instalments are put in the list. It is kept apart from qtdParcela below so that a row
  // can make the list and the declared count disagree.
  int parcelas;
  int qtdParcela;
  const char* grupo;
};

// The rows show that A_PRAZO needs both the condition cpAPrazo and a non-zero QtdParcela. Two
// listed instalments with a count of 0 come out as A_VISTA, and so do three instalments on a
// credit card; in both cases neither the count nor the list is written.
TEST(Betha, PaymentConditionGroupByConditionAndInstalments) {
  const CasoCondicao casos[] = {
      {"a prazo sem parcelas", TnfseCondicaoPagamento::cpAPrazo, 2, 0,
       "<CondicaoPagamento><Condicao>A_VISTA</Condicao></CondicaoPagamento>"},
      {"cartão com parcelas", TnfseCondicaoPagamento::cpCartaoCredito, 3, 3,
       "<CondicaoPagamento><Condicao>A_VISTA</Condicao></CondicaoPagamento>"},
      {"a prazo em duas", TnfseCondicaoPagamento::cpAPrazo, 2, 2,
       "<CondicaoPagamento><Condicao>A_PRAZO</Condicao><QtdParcela>2</QtdParcela>"
       "<Parcelas><Parcela>1</Parcela><DataVencimento>10/07/2024</DataVencimento><Valor>100.50</Valor></Parcelas>"
       "<Parcelas><Parcela>2</Parcela><DataVencimento>10/08/2024</DataVencimento><Valor>201.00</Valor></Parcelas>"
       "</CondicaoPagamento>"},
      {"sem condição", TnfseCondicaoPagamento::cpAVista, 0, 0,
       "<CondicaoPagamento><Condicao>A_VISTA</Condicao></CondicaoPagamento>"},
  };
  for (const CasoCondicao& c : casos) {
    SCOPED_TRACE(c.caso);
    // Provider and note are made anew for each row; on a shared note the instalments of the
    // earlier rows would pile up, because Parcelas appends.
    TProvedorBetha p;
    TNFSe n;
    Preencher(n);
    Parcelas(n, c.condicao, c.parcelas);
    // Must follow Parcelas, which has just set this field to the length of the list.
    n.CondicaoPagamento.QtdParcela = c.qtdParcela;
    std::string alertas;
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n, &alertas);
    // The whole group is searched for as one unbroken string, so the order of its elements and the
    // absence of extra ones are checked together with the values.
    EXPECT_NE(rps.find(c.grupo), std::string::npos) << rps;
    EXPECT_EQ(alertas, "");
    // Esquema gives back the validator's complaints, so an empty text means that the document is
    // valid.
    EXPECT_EQ(Esquema(Lote(rps), kXsdBetha + "servico_enviar_lote_rps_envio_v01.xsd"), "");
  }
}

// Eleven is one above the maximum of 10. The excess is reported through the alert text, but the
// list is not cut.
TEST(Betha, ElevenInstalmentsAreAllWrittenWithOneAlertOfTheMaximum) {
  TProvedorBetha p;
  TNFSe n;
  Preencher(n);
  Parcelas(n, TnfseCondicaoPagamento::cpAPrazo, 11);
  std::string alertas;
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n, &alertas);
  size_t grupos = 0;
  // Counts opening tags by searching again from one character past the last hit. The closing tag
  // has a slash after its bracket, so it is not counted.
  for (size_t i = rps.find("<Parcelas>"); i != std::string::npos; i = rps.find("<Parcelas>", i + 1)) ++grupos;
  EXPECT_EQ(grupos, 11u);
  EXPECT_NE(alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 10"), std::string::npos)
      << alertas;
  // The first line break is also the last character, so the text holds a single line and therefore
  // a single alert. The check above is what proves that the text is not empty.
  EXPECT_EQ(alertas.find('\n'), alertas.size() - 1) << alertas;
}

// Writes the same note twice with a zero rate, changing nothing but the optant flag in between, so
// the difference in the output can only come from that flag: without it the element is left out,
// with it the zero is written with four decimals.
TEST(Betha, RateAlwaysWrittenForASimplesNacionalOptant) {
  TProvedorBetha p;
  TNFSe n;
  Preencher(n);
  n.Servico.Valores.Aliquota = 0;
  EXPECT_EQ(EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n).find("Aliquota"), std::string::npos);
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  // The item code unformatted, the rate a percentage: the row's settings.
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n);
  EXPECT_NE(rps.find("<Aliquota>0.0000</Aliquota>"), std::string::npos) << rps;
  EXPECT_NE(rps.find("<ItemListaServico>0107</ItemListaServico>"), std::string::npos) << rps;
}

// Writes, reads, checks the fields and writes again. The comparison of the two texts covers the
// whole RPS, while the field checks pin down the payment data, which this provider's reader has to
// fill in by itself.
TEST(Betha, RpsWrittenReadAndWrittenAgainUnchanged) {
  TProvedorBetha p;
  TNFSe n;
  Preencher(n);
  Parcelas(n, TnfseCondicaoPagamento::cpAPrazo, 2);
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", rps, lida));
  const TParcelasCollection& ps = lida.CondicaoPagamento.Parcelas;
  // A fatal check, because the lines below index the collection and would reach past its end if
  // the list were shorter.
  ASSERT_EQ(ps.Count(), 2);
  EXPECT_EQ(ps.Items(0)->Parcela, "1");
  EXPECT_EQ(ps.Items(1)->Parcela, "2");
  // The second instalment falls in month 7 + 1, on the 10th, and was written as 10/08/2024.
  // Reading it day first gives 10 August; month first would give 8 October.
  EXPECT_DOUBLE_EQ(ps.Items(1)->DataVencimento, EncodeDate(2024, 8, 10));
  EXPECT_DOUBLE_EQ(ps.Items(1)->Valor, 201);
  EXPECT_EQ(lida.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAPrazo);
  EXPECT_EQ(lida.CondicaoPagamento.QtdParcela, 2);
  EXPECT_EQ(Diferencas(rps, EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", lida)), std::vector<std::string>{});
}

// Neither an unknown condition name nor a count that is no number makes the reading fail: the call
// still returns true and the fields end as cpAVista and 0. With no Parcelas element in the input,
// the list stays empty.
TEST(Betha, UnknownConditionNameReadsAsCash) {
  TProvedorBetha p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha",
                         "<Rps><InfRps><CondicaoPagamento><Condicao>FIADO</Condicao><QtdParcela>x</QtdParcela>"
                         "</CondicaoPagamento></InfRps></Rps>",
                         n));
  EXPECT_EQ(n.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAVista);
  EXPECT_EQ(n.CondicaoPagamento.QtdParcela, 0);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas.Count(), 0);
}

TEST(Betha, IniFixtureThroughTheWriterPassesTheBatchSchema) {
  TProvedorBetha p;
  TNFSe n;
  // The final true tells the reader that the text is in INI form; the XML readings leave this
  // argument out.
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", LerArquivoTeste(kDados + "/nfse-leiautes/betha.ini"), n,
                         true));
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 2);
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n);
  // Two things are shown here: the name A_PRAZO in the INI was understood, and the count reached
  // the writer, since a count of 0 would have turned the group into A_VISTA.
  EXPECT_NE(rps.find("<Condicao>A_PRAZO</Condicao><QtdParcela>2</QtdParcela>"), std::string::npos) << rps;
  EXPECT_EQ(Esquema(Lote(rps), kXsdBetha + "servico_enviar_lote_rps_envio_v01.xsd"), "");
}

TEST(Betha, IniSectionsHoldOnlyTheLayoutKeysAndRoundTrip) {
  TProvedorBetha p;
  TNFSe n;
  Preencher(n);
  // Taken before Parcelas is called: a note without a payment condition produces no such section
  // at all.
  EXPECT_EQ(IniPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n).find("[CondicaoPagamento]"), std::string::npos);
  Parcelas(n, TnfseCondicaoPagamento::cpAPrazo, 2);
  const std::string ini = IniPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n);
  const auto parcela = ini.find("[Parcelas02]");
  ASSERT_NE(parcela, std::string::npos) << ini;
  // The match includes the CRLF line ends and the order of the keys, count before condition.
  EXPECT_NE(ini.find("[CondicaoPagamento]\r\nQtdParcela=2\r\nCondicao=A_PRAZO\r\n"), std::string::npos) << ini;
  // The search starts at the second instalment's section, so it skips the legitimate key in
  // [CondicaoPagamento] and shows that the condition is not repeated from there on.
  EXPECT_EQ(ini.find("Condicao=", parcela), std::string::npos) << ini;
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", ini, lida, true));
  ASSERT_EQ(lida.CondicaoPagamento.Parcelas.Count(), 2);
  EXPECT_DOUBLE_EQ(lida.CondicaoPagamento.Parcelas.Items(0)->DataVencimento, EncodeDate(2024, 7, 10));
  EXPECT_DOUBLE_EQ(lida.CondicaoPagamento.Parcelas.Items(1)->Valor, 201);
  EXPECT_EQ(lida.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAPrazo);
  // A list without its first section is empty.
  TNFSe semPrimeira;
  std::string semParcelas01 = ini;
  // The section name is 12 characters long, brackets included, and its replacement has the same
  // length, so the rest of the text is unchanged. [Parcelas02] stays in place, which makes the
  // empty result below proof that the reader starts at 01 and does not look further.
  semParcelas01.replace(semParcelas01.find("[Parcelas01]"), 12, "[Parcelas00]");
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", semParcelas01, semPrimeira, true));
  EXPECT_EQ(semPrimeira.CondicaoPagamento.Parcelas.Count(), 0);
}

// The provider's clock stopped at a known moment with a time of day.
class TProvedorBethaRelogio : public TProvedorBetha {
 public:
  // The time of day is deliberately not midnight: a reader that kept just the date would give a
  // different value and fail the due-date test.
  vero::rtl::TDateTime Agora() override { return EncodeDateTime(2025, 3, 4, 15, 16, 17, 0); }
};

// Builds an INI with one instalment whose number is fixed and whose other keys come from the
// caller. The instalment's section is last and the text ends in a line break, so a caller can pass
// several keys joined by CRLF or append further sections to the result.
std::string IniParcela(const std::string& chaves) {
  return "[CondicaoPagamento]\r\nQtdParcela=1\r\nCondicao=A_PRAZO\r\n[Parcelas01]\r\nParcela=1\r\n" + chaves +
         "\r\n";
}

// An amount that is no number is 0, and "." and "," both separate decimals;
// nothing stops the reading.
TEST(Betha, IniInstalmentAmountThatIsNoNumberReadsAsZero) {
  // When both separators occur, the last one marks the decimals and the other is dropped, so
  // 1.234,56 and 1,234.56 both give 1234.56. Surrounding spaces are ignored, but a currency sign
  // makes the whole value 0. The empty row leaves the key out altogether.
  const struct {
    const char* linha;
    double valor;
  } casos[] = {
      {"Valor=abc", 0},          {"Valor=", 0},           {"", 0},
      {"Valor=12,5", 12.5},      {"Valor=12.5", 12.5},    {"Valor=1.234,56", 1234.56},
      {"Valor=1,234.56", 1234.56}, {"Valor= 7 ", 7},      {"Valor=R$ 10", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    TProvedorBethaRelogio p;
    TNFSe n;
    // The due date is given in every row so that the clock plays no part here.
    ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", IniParcela(std::string("DataVencimento=10/07/2024\r\n") + c.linha), n, true));
    ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 1);
    EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(0)->Valor, c.valor);
    // The neighbouring fields are checked too, to show that a bad amount spoils nothing but
    // itself.
    EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(0)->DataVencimento, EncodeDate(2024, 7, 10));
    EXPECT_EQ(n.CondicaoPagamento.QtdParcela, 1);
  }
}

// A due date missing or unreadable is the provider's present moment with
// its time, not the day alone.
TEST(Betha, IniInstalmentWithoutADueDateReadsAsTheCurrentDateAndTime) {
  // The same moment that TProvedorBethaRelogio returns; the two have to be changed together.
  const vero::rtl::TDateTime agora = EncodeDateTime(2025, 3, 4, 15, 16, 17, 0);
  // 31/02/2024 has the right shape but is no real day, so it falls back to the clock and is not
  // carried over into March. The last row shows that spaces are trimmed and that the day comes
  // first: 05/06 is 5 June.
  const struct {
    const char* linha;
    vero::rtl::TDateTime data;
  } casos[] = {
      {"", agora},
      {"DataVencimento=", agora},
      {"DataVencimento=amanha", agora},
      {"DataVencimento=31/02/2024", agora},
      {"DataVencimento= 05/06/2024 ", EncodeDate(2024, 6, 5)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    TProvedorBethaRelogio p;
    TNFSe n;
    ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", IniParcela(std::string("Valor=5\r\n") + c.linha), n, true));
    ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 1);
    // The value compared carries the date and the time together, so a fallback to midnight of the
    // same day would not pass.
    EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(0)->DataVencimento, c.data);
  }
}

// The instalments' reading still ends at the first section without one, and
// keys of other sections keep the common reader's rules.
TEST(Betha, IniInstalmentsEndAtTheFirstMissingParcela) {
  TProvedorBethaRelogio p;
  TNFSe n;
  // Section 03 is absent, so 04 is not reached. QtdParcela says 1 while two instalments are read,
  // which shows that the sections present decide the length of the list, not the declared count.
  const std::string ini = IniParcela("Valor=x") + "[Parcelas02]\r\nParcela=2\r\nValor=3,5\r\n" +
                          "[Parcelas04]\r\nParcela=4\r\nValor=9\r\n[Servico]\r\nItemListaServico=0107\r\n";
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_Betha", ini, n, true));
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 2);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas.Items(1)->Parcela, "2");
  EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(1)->Valor, 3.5);
  EXPECT_EQ(n.Servico.ItemListaServico, "0107");
}

// Against the ABRASF 1.00 schema the group of its own is the one fault.
TEST(Betha, AgainstTheAbrasfSchemaItsPaymentGroupIsTheOneDifference) {
  TProvedorBetha p(kNameSpaceABRASF);
  // Must come after construction, because the TProvedorBetha constructor sets "Id".
  p.Geral.NomeAtributoId = "id";
  // Parcelas is not called in this test; the payment group is written even for a note that was
  // given no condition.
  TNFSe n;
  Preencher(n);
  // ABRASF's natures run from 50.
  n.NaturezaOperacao = TnfseNaturezaOperacao::no50;
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Betha", n);
  const std::string lote = "<EnviarLoteRpsEnvio xmlns=\"" + kNameSpaceABRASF +
                           "\"><LoteRps id=\"Lote_1\"><NumeroLote>1</NumeroLote><Cnpj>11222333000181</Cnpj>"
                           "<InscricaoMunicipal>4455</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
                           rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
  const std::string erro = Esquema(lote, kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse.xsd");
  EXPECT_NE(erro.find("Element '{" + kNameSpaceABRASF + "}CondicaoPagamento': This element is not expected."),
            std::string::npos)
      << erro;
  // The first and the last occurrence are at the same place, so the validator reported one error
  // and no more. A second difference from the ABRASF layout would fail here.
  EXPECT_EQ(erro.find("Schemas validity error"), erro.rfind("Schemas validity error")) << erro;
}

// One row of the 2.02 table: a change to the base note, a text that the RPS must then contain and
// one that it must not.
struct Caso202 {
  const char* caso;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
  // the note passed to them.
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(Betha202, DeclarationIdAndSwitchesDecidedByTheNote) {
  // The declaration Id is "rps" plus the digits of the RPS number, so A12B3 gives rps123. The
  // country code is written for the customer abroad but dropped when the city is a domestic one.
  // Who withholds the tax is written just when it is withheld: the fourth row sets that field on a
  // note without withholding and the element still stays out.
  const Caso202 casos[] = {
      {"número com letras", [](TNFSe& n) { n.IdentificacaoRps.Numero = "A12B3"; },
       "<InfDeclaracaoPrestacaoServico Id=\"rps123\">", "Dec_"},
      {"tomador no exterior",
       [](TNFSe& n) {
         n.Tomador.Endereco.CodigoMunicipio = "9999999";
         n.Tomador.Endereco.CodigoPais = 1600;
       },
       "<CodigoPais>1600</CodigoPais>", "ResponsavelRetencao"},
      {"tomador no país com país informado", [](TNFSe& n) { n.Tomador.Endereco.CodigoPais = 1058; },
       "<CodigoMunicipio>4205407</CodigoMunicipio><Uf>SC</Uf>", "CodigoPais"},
      {"ISS não retido", [](TNFSe& n) { n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtPrestador; },
       "<IssRetido>2</IssRetido><ItemListaServico>", "ResponsavelRetencao"},
      {"ISS retido",
       [](TNFSe& n) {
         n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
         n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
       },
       "<IssRetido>1</IssRetido><ResponsavelRetencao>1</ResponsavelRetencao>", "Dec_"},
  };
  for (const Caso202& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorBetha p(kNameSpaceBetha);
    TNFSe n;
    Preencher(n);
    // Must run after Preencher, which would otherwise overwrite the RPS number, the city and the
    // withholding flag set by the rows.
    c.preparar(n);
    // The null pointer stands where other tests pass a text to collect alerts; it is spelled out
    // here because the layout version comes after it.
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_Betha202", n, nullptr, TVersaoNFSe::ve202);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
    EXPECT_EQ(Esquema(GerarNfse(rps), kXsdBetha + "nfse_v202.xsd"), "");
  }
}

// No single fields are compared: anything the reader missed or changed would show as a difference
// between the first text and the second.
TEST(Betha202, ReadBackByTheProviderReaderAndWrittenAgainUnchanged) {
  TProvedorBetha p(kNameSpaceBetha);
  TNFSe n;
  Preencher(n);
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_Betha202", n, nullptr, TVersaoNFSe::ve202);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_Betha202", rps, lida));
  EXPECT_EQ(Diferencas(rps, EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_Betha202", lida, nullptr, TVersaoNFSe::ve202)),
            std::vector<std::string>{});
}

TEST(BethaAPIPropria, NationalDpsUnderThePrefixOfItsRow) {
  TProvedorBetha p;
  TNFSe n;
  Preencher(n);
  const std::string dps = EscreverPorNome(p, Fam::Proprio, "TNFSeW_BethaAPIPropria", n, nullptr, TVersaoNFSe::ve100);
  // Position 0 means that the text begins with this tag, with no XML declaration before it. The
  // space after DPS shows that attributes follow.
  EXPECT_EQ(dps.find("<dps:DPS "), 0u) << dps;
  auto r = LeitorPorNome(p, Fam::Proprio, "TNFSeR_BethaAPIPropria");
  // Fatal, because the next line dereferences the reader.
  ASSERT_NE(r, nullptr);
  // The name looked up and the class obtained differ: this layout has no reader of its own and is
  // served by the national standard's.
  EXPECT_EQ(r->ClassName(), "TNFSeR_PadraoNacional");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
