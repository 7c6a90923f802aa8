// The port-operator table event: INI text in, signed XML out, its groups
// compared with the layout's texts and its signature judged by xmlsec1;
// the operations and the defaults of the data group as case tables.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1080.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/Exceptions.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1080;

using teste::Entre;

// The two factors use different decimal marks on purpose of the reading: 1,2345 with a comma and
// 3.7035 with a point must both convert. The figures agree with each other, as 3 x 1.2345 =
// 3.7035.
const char* const kIniCompleto = R"([evtTabOperPort]
Id=ID1061572500000002024010112000000007
Sequencial=7
ModoLancamento=inclusao

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideOperPortuario]
cnpjOpPortuario=11222333000181
iniValid=2024-01
fimValid=2024-12

[dadosOperPortuario]
aliqRat=3
fap=1,2345
aliqRatAjust=3.7035
)";

// Has no event section, operation or data section, so those come from defaults. The final line
// break matters, because the tests append sections directly to it.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideOperPortuario]
cnpjOpPortuario=11222333000181
iniValid=2024-01
)";

// The layout has no schema of this event: LerArqIni signs it and then
// fails on the schema lookup. The signed text stays with the event.
void LerSemSchema(TEvtTabOperPort& e, const std::string& ini) { teste::LerIniSemSchema(e, ini); }

// Built without a schema path, unlike the judge of an event that has a schema, so a verdict here
// says nothing about the layout's rules.
const teste::TJuiz Julgar{"evtTabOperPort"};

using eSocialS1080 = teste::TTesteTabela<TS1080Collection>;

// Follows one complete INI through the model, the generated XML and the signed text.
TEST_F(eSocialS1080, FullIniGivesSignedEvent) {
  TEvtTabOperPort& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1080, [](auto& i) -> auto& { return i.EvtTabOperPort(); });
  // Called through the wrapper because a bare LerArqIni would end this test with the failed schema
  // lookup; the checks below use what the event holds by then.
  LerSemSchema(e, kIniCompleto);

  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000007");
  EXPECT_EQ(e.Sequencial, 7);
  EXPECT_EQ(Entre(e.XML(), "<eSocial ", ">"),
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabOperPort/v_S_01_03_00\">");
  // The INI gives the fourteen digits 06157250000116, but only the root 06157250 is written. The
  // environment tpAmb is not in the INI at all and still appears.
  EXPECT_EQ(Entre(e.XML(), "<evtTabOperPort ", "</ideEmpregador>"),
            "<evtTabOperPort Id=\"ID1061572500000002024010112000000007\"><ideEvento><tpAmb>2</tpAmb>"
            "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // Both factors come out with a point and four decimals, whichever mark the INI used.
  EXPECT_EQ(Entre(e.XML(), "<infoOperPortuario>", "</evtTabOperPort>"),
            "<infoOperPortuario><inclusao><ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario>"
            "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideOperPortuario><dadosOperPortuario>"
            "<aliqRat>3</aliqRat><fap>1.2345</fap><aliqRatAjust>3.7035</aliqRatAjust></dadosOperPortuario>"
            "</inclusao></infoOperPortuario></evtTabOperPort>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_EQ(e.infoOperPortuario.dadosOperPortuario().aliqRat, tpAliqRat::arat3);
  // The values were parsed from decimal text, so the comparison allows for floating-point
  // rounding.
  EXPECT_DOUBLE_EQ(e.infoOperPortuario.dadosOperPortuario().fap, 1.2345);
  EXPECT_DOUBLE_EQ(e.infoOperPortuario.dadosOperPortuario().aliqRatAjust, 3.7035);
  // Stops here if nothing was signed, since the judge below would have no signature to examine.
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

// Reading creates the data group even when its section is missing, so the XML carries the
// defaults: rate 1 and both factors 0.0000.
TEST_F(eSocialS1080, MinimalIniFileWritesTheDataGroupWithItsDefaults) {
  const teste::TArquivoIni arquivo("s1080", kIniMinimo);
  TEvtTabOperPort& e = lista.New().EvtTabOperPort();
  // Checked before the reading, to show that a new event starts with neither group and that the
  // data group seen later comes from LerArqIni.
  EXPECT_FALSE(e.infoOperPortuario.dadosOperPortuarioInst());
  EXPECT_FALSE(e.infoOperPortuario.novaValidadeInst());
  LerSemSchema(e, arquivo.caminho);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // The built Id has the fixed eSocial length: "ID", 1 digit of type, 14 of registration, 14 of
  // time stamp and 5 of counter, 2 + 1 + 14 + 14 + 5 = 36.
  EXPECT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<infoOperPortuario>", "</infoOperPortuario>"),
            "<infoOperPortuario><inclusao><ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario>"
            "<iniValid>2024-01</iniValid></ideOperPortuario><dadosOperPortuario><aliqRat>1</aliqRat>"
            "<fap>0.0000</fap><aliqRatAjust>0.0000</aliqRatAjust></dadosOperPortuario></inclusao>"
            "</infoOperPortuario>");
  teste::ConferirAssinado(e, Julgar);
}

// Runs each operation over the same common sections, so the differences in the XML come from the
// operation and its new validity alone.
TEST_F(eSocialS1080, OperationsShapeTheInformationGroup) {
  // The data values all differ from the defaults, so a section that was not read would show: 0,5
  // must become 0.5000 and not 0.0000.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideOperPortuario]\ncnpjOpPortuario=11222333000181\niniValid=2024-01\nfimValid=2024-12\n"
      "[dadosOperPortuario]\naliqRat=2\nfap=0,5\naliqRatAjust=1\n";
  const std::string ide =
      "<ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario><iniValid>2024-01</iniValid>"
      "<fimValid>2024-12</fimValid></ideOperPortuario>";
  const std::string dados =
      "<dadosOperPortuario><aliqRat>2</aliqRat><fap>0.5000</fap><aliqRatAjust>1.0000</aliqRatAjust>"
      "</dadosOperPortuario>";
  // The upper-case NOVAVALIDADE shows that section names match in any case. A change with fimValid
  // alone still writes the group, with iniValid empty and an alert.
  const teste::TCasoOperacaoAlerta casos[] = {
      {"inclusao", "[novaValidade]\niniValid=2025-01\n",
       "<infoOperPortuario><inclusao>" + ide + dados + "</inclusao></infoOperPortuario>", ""},
      // An unknown operation is an inclusion.
      {"reinclusao", "", "<infoOperPortuario><inclusao>" + ide + dados + "</inclusao></infoOperPortuario>", ""},
      {"alteracao", "[NOVAVALIDADE]\niniValid=2025-01\nfimValid=2025-06\n",
       "<infoOperPortuario><alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>"
           "</infoOperPortuario>",
       ""},
      // Without the section the new validity still exists and is written,
      // its required start empty.
      {"alteracao", "",
       "<infoOperPortuario><alteracao>" + ide + dados +
           "<novaValidade><iniValid></iniValid></novaValidade></alteracao></infoOperPortuario>",
       "iniValid: Nenhum valor informado"},
      {"alteracao", "[novaValidade]\nfimValid=2025-06\n",
       "<infoOperPortuario><alteracao>" + ide + dados +
           "<novaValidade><iniValid></iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>"
           "</infoOperPortuario>",
       "iniValid: Nenhum valor informado"},
      // An exclusion holds the identification alone and reads no other section.
      {"exclusao", "[novaValidade]\niniValid=2025-01\n",
       "<infoOperPortuario><exclusao>" + ide + "</exclusao></infoOperPortuario>", ""},
  };
  // The lambda returns a reference to a new event in the list for each case, so no case inherits
  // groups from the one before.
  teste::ConferirOperacoes(
      casos, {"evtTabOperPort", comum, "infoOperPortuario", true},
      [&]() -> auto& { return lista.New().EvtTabOperPort(); }, LerSemSchema, Julgar,
      [](const TEvtTabOperPort& e, const auto& c) {
        // Held as a std::string so that the comparisons below are between texts and not between
        // pointers.
        const std::string modo = c.modo;
        // The unknown "reinclusao" must pass here as an inclusion does: data group present, new
        // validity absent.
        EXPECT_EQ(e.infoOperPortuario.dadosOperPortuarioInst(), modo != "exclusao") << c.modo;
        EXPECT_EQ(e.infoOperPortuario.novaValidadeInst(), modo == "alteracao") << c.modo;
      });
}

// Conversion rules of the three data keys: an empty value acts like a missing one, and comma and
// point are both decimal marks. A factor such as 1.2345 fills the five digits exactly, while 12,5
// grows to 12.5000 and passes them.
TEST_F(eSocialS1080, DataKeysConvertAndOverflowsBecomeAlerts) {
  struct {
    // Lines placed under a dadosOperPortuario header that the loop adds, so they hold keys only.
    const char* chaves;
    const char* esperado;
    const char* alerta;  // empty: none
  } casos[] = {
      // A code outside the table takes the first value.
      {"aliqRat=9\n", "<aliqRat>1</aliqRat><fap>0.0000</fap><aliqRatAjust>0.0000</aliqRatAjust>", ""},
      {"aliqRat=\nfap=\naliqRatAjust=\n", "<aliqRat>1</aliqRat><fap>0.0000</fap><aliqRatAjust>0.0000</aliqRatAjust>",
       ""},
      {"aliqRat=2\nfap=0.75\naliqRatAjust=1,5\n",
       "<aliqRat>2</aliqRat><fap>0.7500</fap><aliqRatAjust>1.5000</aliqRatAjust>", ""},
      // Six digits pass the five allowed: written whole, with an alert.
      {"fap=12,5\n", "<aliqRat>1</aliqRat><fap>12.5000</fap><aliqRatAjust>0.0000</aliqRatAjust>",
       "fap: Tamanho maior que o máximo permitido"},
  };
  for (const auto& c : casos) {
    TEvtTabOperPort& e = lista.New().EvtTabOperPort();
    // The header is added here because kIniMinimo has no data section of its own.
    LerSemSchema(e, std::string(kIniMinimo) + "[dadosOperPortuario]\n" + c.chaves);
    // Runs from the first data element to the end of the last, so the three values and their order
    // are compared together.
    EXPECT_EQ(Entre(e.XML(), "<aliqRat>", "</aliqRatAjust>"), c.esperado) << c.chaves;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // An empty alerta demands an empty list; otherwise finding the fragment is enough, and other
    // alerts would not fail the case.
    if (*c.alerta == '\0')
      EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.chaves << alertas;
    else
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.chaves << alertas;
  }
}

// Sets the model directly, with values one character short: 13 digits where the CNPJ has 14, and
// 2024-1 where a month takes 7 characters.
TEST_F(eSocialS1080, IdentificationLimitsAreAlertsOnly) {
  TEvtTabOperPort& e = lista.New().EvtTabOperPort();
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  e.infoOperPortuario.ideOperPortuario.cnpjOpPortuario = "1122233300018";
  e.infoOperPortuario.ideOperPortuario.iniValid = "2024-1";
  // Returns true although both fields break their limits, and the short values are written
  // unchanged, neither padded nor dropped.
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideOperPortuario>", "</ideOperPortuario>"),
            "<ideOperPortuario><cnpjOpPortuario>1122233300018</cnpjOpPortuario><iniValid>2024-1</iniValid>"
            "</ideOperPortuario>");
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  // Each alert is looked for on its own, so the test does not depend on their order.
  EXPECT_NE(alertas.find("cnpjOpPortuario: Tamanho menor que o mínimo permitido"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("iniValid: Tamanho menor que o mínimo permitido"), std::string::npos) << alertas;
  // Generated only: nothing signed yet.
  EXPECT_EQ(e.XMLAssinado, "");
}

// Covers two failures of the reading, a missing file and a value that does not convert, and checks
// that both leave XML() empty.
TEST_F(eSocialS1080, IniErrorsPassThrough) {
  TEvtTabOperPort& e = lista.New().EvtTabOperPort();
  // The same event is used again below, so the empty XML checked next also shows that the failed
  // opening left nothing behind for the second attempt.
  teste::ConferirIniAusente(e, "/nao/existe/s1080.ini", "Arquivo: /nao/existe/s1080.ini não encontrado.");
  EXPECT_EQ(e.XML(), "");
  // A factor that is not a number fails its conversion; nothing is generated.
  try {
    // The other tests show that a comma, a point or an empty value is accepted; letters are not,
    // and the error reaches the caller instead of becoming 0 or an alert.
    e.LerArqIni(std::string(kIniMinimo) + "[dadosOperPortuario]\nfap=abc\n");
    // Reached only if the reading raised nothing; without it a silent success would skip the catch
    // and look like a pass.
    FAIL() << "lido";
  } catch (const vero::rtl::EConvertError& x) {
    // The message quotes the offending text, which lets a user find the value in the INI.
    EXPECT_EQ(std::string(x.what()), "\"abc\" is an invalid float");
  }
  // The conversion fails while the sections are being read, before generation starts, so no
  // partial XML is left in the event.
  EXPECT_EQ(e.XML(), "");
}

}  // namespace
