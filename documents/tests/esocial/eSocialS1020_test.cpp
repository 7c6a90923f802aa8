// The tax-unit event: INI text in, signed XML out, judged by xmllint
// against the layout's schema and by xmlsec1; the operations, the unit
// type's registration and the optional groups as case tables; a unit type
// or suspension code that is no number stops the generation.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1020.h"
#include "documents/tests/esocial/eSocialFixturasTabela.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1020;

using teste::Entre;

// The event's own section, then the registration the schema judge also uses.
const std::string kIniCompleto = std::string(R"([evtTabLotacao]
Id=ID1061572500000002024010112000000001
Sequencial=1
ModoLancamento=inclusao
)") + teste::kS1020Maximo;

// The smallest INI text with the given keys of "dadosLotacao".
std::string IniMinimo(const std::string& ADadosLotacao = "tpLotacao=01\n") {
  // The text leaves out the operation, the emitter and the employer's registration type, so these
  // come from defaults. It ends inside [fpasLotacao], so callers append whole sections. An
  // argument replaces the default keys, tpLotacao included, and must bring its own when one is
  // needed.
  return "[ideEvento]\nverProc=1\n\n[ideEmpregador]\nnrInsc=06157250000116\n\n[ideLotacao]\ncodLotacao=L1\n"
         "iniValid=2024-01\n\n[dadosLotacao]\n" +
         ADadosLotacao + "\n[fpasLotacao]\nfpas=507\ncodTercs=0079\n";
}

// What the [fpasLotacao] section of IniMinimo turns into. codTercs is text and keeps its leading
// zeros, unlike the suspension codes.
const char* const kFpasMinimo = "<fpasLotacao><fpas>507</fpas><codTercs>0079</codTercs></fpasLotacao>";

// Bound to the S-1.3 schema, so it suits events generated with the version the fixture starts
// with.
const teste::TJuiz Julgar{"evtTabLotacao", "v_S_01_03_00/evtTabLotacao-v_S_01_03_00.xsd"};

using eSocialS1020 = teste::TTesteTabela<TS1020Collection>;

TEST_F(eSocialS1020, FullIniGivesSignedEventValidAgainstItsSchema) {
  // The accessor's reference return type keeps the test working on the event inside the list, and
  // not on a copy.
  TevtTabLotacao& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1020, [](auto& i) -> auto& { return i.EvtTabLotacao(); });
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));

  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  // The search runs from the event's opening tag to the start of infoLotacao, so an extra or
  // misplaced element between them fails it. The employer's registration is cut to 06157250 here,
  // while the unit's own nrInsc further down keeps its 14 digits.
  EXPECT_NE(e.XML().find("<evtTabLotacao Id=\"ID1061572500000002024010112000000001\"><ideEvento><tpAmb>2</tpAmb>"
                         "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1"
                         "</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><infoLotacao>"),
            std::string::npos)
      << e.XML();
  // The suspension codes are numbers: leading zeros go, 14 digits stay.
  EXPECT_EQ(Entre(e.XML(), "<infoLotacao>", "</infoLotacao>"),
            "<infoLotacao><inclusao><ideLotacao><codLotacao>LOT-01</codLotacao><iniValid>2024-01</iniValid>"
            "<fimValid>2024-12</fimValid></ideLotacao><dadosLotacao><tpLotacao>03</tpLotacao><tpInsc>1</tpInsc>"
            "<nrInsc>06157250000116</nrInsc><fpasLotacao><fpas>507</fpas><codTercs>0079</codTercs>"
            "<codTercsSusp>0064</codTercsSusp><infoProcJudTerceiros><procJudTerceiro><codTerc>0064</codTerc>"
            "<nrProcJud>12345678901234567890</nrProcJud><codSusp>12345</codSusp></procJudTerceiro>"
            "<procJudTerceiro><codTerc>0002</codTerc><nrProcJud>09876543210987654321</nrProcJud>"
            "<codSusp>98765432109876</codSusp></procJudTerceiro></infoProcJudTerceiros></fpasLotacao>"
            "<infoEmprParcial><tpInscContrat>2</tpInscContrat><nrInscContrat>12345678909</nrInscContrat>"
            "<tpInscProp>1</tpInscProp><nrInscProp>11222333000181</nrInscProp></infoEmprParcial><dadosOpPort>"
            "<aliqRat>3</aliqRat><fap>1.5000</fap></dadosOpPort></dadosLotacao></inclusao></infoLotacao>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1020, MinimalIniFileTakesTheDefaults) {
  // Covers reading from a path; the other tests pass the INI text directly to the same method.
  const teste::TArquivoIni arquivo("s1020", IniMinimo());
  TevtTabLotacao& e = lista.New().EvtTabLotacao();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // "ID", registration type 1 and the eight-digit registration filled with zeros to 14 places make
  // 17 characters. The generated remainder is not compared.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<infoLotacao>", "</infoLotacao>"),
            std::string("<infoLotacao><inclusao><ideLotacao><codLotacao>L1</codLotacao><iniValid>2024-01</iniValid>"
                        "</ideLotacao><dadosLotacao><tpLotacao>01</tpLotacao>") +
                kFpasMinimo + "</dadosLotacao></inclusao></infoLotacao>");
  // The writer reaches the processes through their getter, so they exist
  // afterwards, empty.
  EXPECT_TRUE(e.infoLotacao.dadosLotacao().fpasLotacao.infoProcJudTerceirosInst());
  EXPECT_EQ(e.infoLotacao.dadosLotacao().fpasLotacao.infoProcJudTerceiros().procJudTerceiro.Count(), 0);
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

TEST_F(eSocialS1020, OperationsShapeTheInformationGroup) {
  const std::string ide =
      "<ideLotacao><codLotacao>L1</codLotacao><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid>"
      "</ideLotacao>";
  const std::string dados = std::string("<dadosLotacao><tpLotacao>01</tpLotacao>") + kFpasMinimo + "</dadosLotacao>";
  // Leaves out [dadosLotacao], so that each row brings its own. The exclusion row needs that, as
  // its unit type XX would make the generation fail if it were read.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideLotacao]\ncodLotacao=L1\niniValid=2024-01\nfimValid=2024-12\n"
      "[fpasLotacao]\nfpas=507\ncodTercs=0079\n";
  // The inclusion row has no new validity to read; the second alteration gives just an end month,
  // which is not enough for the group to be written.
  const teste::TCasoOperacao casos[] = {
      {"inclusao", "[dadosLotacao]\ntpLotacao=01\n", "<inclusao>" + ide + dados + "</inclusao>"},
      {"alteracao", "[dadosLotacao]\ntpLotacao=01\n[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>"},
      {"alteracao", "[dadosLotacao]\ntpLotacao=01\n[novaValidade]\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados + "</alteracao>"},
      // An exclusion reads no data, so not even a unit type that is no number.
      {"exclusao", "[novaValidade]\niniValid=2025-01\n[dadosLotacao]\ntpLotacao=XX\n",
       "<exclusao>" + ide + "</exclusao>"},
  };
  teste::ConferirOperacoes(
      casos, {"evtTabLotacao", comum, "infoLotacao"}, [&]() -> auto& { return lista.New().EvtTabLotacao(); },
      teste::LerIni, Julgar, [](const TevtTabLotacao& e, const auto& c) {
        const bool exclusao = std::string(c.modo) == "exclusao";
        EXPECT_EQ(e.infoLotacao.dadosLotacaoInst(), !exclusao) << c.modo;
        // Holds for both alterations: without a start month the group is still created in the
        // model, and the writer leaves it out.
        EXPECT_EQ(e.infoLotacao.novaValidadeInst(), std::string(c.modo) == "alteracao") << c.modo;
      });
}

TEST_F(eSocialS1020, UnitTypeDecidesTheRegistrationType) {
  // Type 01 drops the tpInsc given in the INI. Type 02 writes a registration type even though none
  // is given, taking 1. Types 05 and 09 keep the given one, and type 10 writes the number without
  // its type.
  struct {
    const char* dados;
    const char* esperado;
  } casos[] = {
      {"tpLotacao=01\ntpInsc=4\n", "<dadosLotacao><tpLotacao>01</tpLotacao><fpasLotacao>"},
      {"tpLotacao=02\n", "<dadosLotacao><tpLotacao>02</tpLotacao><tpInsc>1</tpInsc><fpasLotacao>"},
      {"tpLotacao=05\ntpInsc=4\nnrInsc=12345678901234\n",
       "<dadosLotacao><tpLotacao>05</tpLotacao><tpInsc>4</tpInsc><nrInsc>12345678901234</nrInsc><fpasLotacao>"},
      {"tpLotacao=09\ntpInsc=2\nnrInsc=12345678909\n",
       "<dadosLotacao><tpLotacao>09</tpLotacao><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc><fpasLotacao>"},
      {"tpLotacao=10\ntpInsc=2\nnrInsc=12345678909\n",
       "<dadosLotacao><tpLotacao>10</tpLotacao><nrInsc>12345678909</nrInsc><fpasLotacao>"},
  };
  for (const auto& c : casos) {
    TevtTabLotacao& e = lista.New().EvtTabLotacao();
    ASSERT_TRUE(e.LerArqIni(IniMinimo(c.dados))) << c.dados;
    // The cut ends at the opening of fpasLotacao, so the strings cover exactly what stands between
    // the unit type and that group.
    EXPECT_EQ(Entre(e.XML(), "<dadosLotacao>", "<fpasLotacao>"), c.esperado) << c.dados;
    EXPECT_EQ(Julgar(e.XMLAssinado), "") << c.dados;
  }
}

TEST_F(eSocialS1020, IniSectionsDecideTheOptionalGroups) {
  // An empty expected text means the section is present in the INI but its group is not written.
  // The port rates need both the aliqRat key and a FAP other than zero, and the partial works need
  // the contractor's number. A rate of 9 falls back to 1, and a FAP of "0,75" is accepted with its
  // comma and written as 0.7500. The owner's type defaults to 1, but is written only when the
  // owner's number is there.
  struct {
    const char* caso;
    const char* extra;
    std::string esperado;
  } casos[] = {
      {"port rates without FAP", "[dadosOpPort]\naliqRat=2\nfap=0\n", ""},
      {"port rates without their key", "[dadosOpPort]\nfap=1.1\n", ""},
      {"port rates, default rate", "[dadosOpPort]\naliqRat=9\nfap=0,75\n",
       "<dadosOpPort><aliqRat>1</aliqRat><fap>0.7500</fap></dadosOpPort>"},
      {"partial works without contractor", "[infoEmprParcial]\ntpInscContrat=2\ntpInscProp=2\nnrInscProp=12345678909\n",
       ""},
      {"partial works without owner", "[infoEmprParcial]\ntpInscContrat=2\nnrInscContrat=12345678909\n",
       "<infoEmprParcial><tpInscContrat>2</tpInscContrat><nrInscContrat>12345678909</nrInscContrat>"
       "</infoEmprParcial>"},
      {"partial works, default owner type",
       "[infoEmprParcial]\ntpInscContrat=1\nnrInscContrat=11222333000181\nnrInscProp=44555666000172\n",
       "<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>"
       "<tpInscProp>1</tpInscProp><nrInscProp>44555666000172</nrInscProp></infoEmprParcial>"},
  };
  for (const auto& c : casos) {
    TevtTabLotacao& e = lista.New().EvtTabLotacao();
    ASSERT_TRUE(e.LerArqIni(IniMinimo() + c.extra)) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<dadosLotacao>", "</dadosLotacao>"),
              std::string("<dadosLotacao><tpLotacao>01</tpLotacao>") + kFpasMinimo + c.esperado + "</dadosLotacao>")
        << c.caso;
    // The judge also accepts the rows whose group was dropped, so leaving the group out gives a
    // valid event.
    EXPECT_EQ(Julgar(e.XMLAssinado), "") << c.caso;
  }
}

TEST_F(eSocialS1020, ThirdPartyProcessesList) {
  // The list stops at the first missing number; an empty code leaves the
  // code out (the layout then refuses the event, so only the text is read).
  TevtTabLotacao& e = lista.New().EvtTabLotacao();
  // Section 02 is missing on purpose: reading ends there, and 03 must not appear although its data
  // is complete.
  const std::string ini = IniMinimo() +
                          "[procJudTerceiro01]\ncodTerc=0064\nnrProcJud=12345678901234567890\n"
                          "[procJudTerceiro03]\ncodTerc=0002\nnrProcJud=09876543210987654321\ncodSusp=1\n";
  // The call throws, but the generated text is still available from XML() and can be compared. In
  // the test of non-numeric codes the failure comes earlier, and that text stays empty.
  EXPECT_THROW(e.LerArqIni(ini), std::exception);
  EXPECT_EQ(Entre(e.XML(), "<fpasLotacao>", "</fpasLotacao>"),
            "<fpasLotacao><fpas>507</fpas><codTercs>0079</codTercs><infoProcJudTerceiros><procJudTerceiro>"
            "<codTerc>0064</codTerc><nrProcJud>12345678901234567890</nrProcJud></procJudTerceiro>"
            "</infoProcJudTerceiros></fpasLotacao>");

  // Past the bound every item is written and the alert names the list.
  TevtTabLotacao& m = lista.New().EvtTabLotacao();
  // Built through the model, with no INI, so that GerarXML can be called alone and the refusal of
  // the layout does not get in the way.
  m.ideEvento.verProc = "1";
  m.ideEmpregador.nrInsc = "06157250000116";
  m.infoLotacao.ideLotacao.codLotacao = "L1";
  m.infoLotacao.ideLotacao.iniValid = "2024-01";
  TDadosLotacao& d = m.infoLotacao.dadosLotacao();
  d.tpLotacao = "01";
  d.fpasLotacao.fpas = "507";
  d.fpasLotacao.codTercs = "0079";
  // Both getters create their group when it is missing, so the reference leads straight to the
  // list that the writer will walk.
  TProcJudTerceiroCollection& processos = d.fpasLotacao.infoProcJudTerceiros().procJudTerceiro;
  for (int i = 0; i < 100; ++i) {
    TProcJudTerceiroCollectionItem& p = processos.New();
    p.codTerc = "0064";
    p.nrProc = "12345678901234567890";
    p.codSusp = "7";
  }
  // Compares addresses: both accessors must give the same object and not equal copies. Index 99 is
  // the last of the 100 items.
  EXPECT_EQ(&processos.GetItem(99), &processos.Items(99));
  ASSERT_TRUE(m.GerarXML());
  EXPECT_EQ(teste::Ocorrencias(m.XML(), "<procJudTerceiro>"), 100u);
  // Compared whole, so the count alert must be the only one. It names the group
  // infoProcJudTerceiros, not the repeated element, and ends with a line break of two characters.
  EXPECT_EQ(m.Gerador().ListaDeAlertas().Text(),
            "infoProcJudTerceiros: Número de ocorrências maior que o máximo permitido - Máximo 99\r\n");
}

TEST_F(eSocialS1020, NonNumericUnitTypeOrSuspensionCodeRaises) {
  // A fixed Id makes the start of the error message predictable, so it can be compared in full.
  const std::string id = "[evtTabLotacao]\nId=ID1061572500000002024010112000000001\n";
  // The empty and the absent unit type must behave alike, both reported as an empty value. The
  // last row has a valid unit type, so its error can come only from the suspension code.
  struct {
    const char* caso;
    std::string ini;
    const char* valor;
  } casos[] = {
      {"letters", IniMinimo("tpLotacao=AB\n"), "AB"},
      {"empty", IniMinimo("tpLotacao=\n"), ""},
      {"absent", IniMinimo(""), ""},
      {"suspension code",
       IniMinimo() + "[procJudTerceiro01]\ncodTerc=0064\nnrProcJud=12345678901234567890\ncodSusp=12A\n", "12A"},
  };
  for (const auto& c : casos) {
    TevtTabLotacao& e = lista.New().EvtTabLotacao();
    try {
      e.LerArqIni(id + c.ini);
      // Reached when the expected exception is missing. It leaves the test function at once, so
      // the rows after it do not run.
      FAIL() << c.caso;
    } catch (const std::exception& x) {
      const std::string texto = x.what();
      // The 43 characters are "ID: " (4), the Id (36), the line break (2) and one space (1).
      EXPECT_EQ(texto.substr(0, 43), "ID: ID1061572500000002024010112000000001\r\n ") << c.caso;
      // The rejected value must stand between quotes in the message; for the empty and absent rows
      // that means a bare pair of quotes.
      EXPECT_NE(texto.find("\"" + std::string(c.valor) + "\""), std::string::npos) << texto;
    }
    // The error comes while the text is being generated, and no partial XML may be left behind in
    // the event, signed or unsigned.
    EXPECT_EQ(e.XML(), "") << c.caso;
    EXPECT_EQ(e.XMLAssinado, "") << c.caso;
  }
}

TEST_F(eSocialS1020, IniErrorsPassThrough) {
  TevtTabLotacao& e = lista.New().EvtTabLotacao();
  // The path ends in .ini but does not exist, and the message must repeat it in full, without the
  // Id prefix that generation errors carry.
  teste::ConferirIniAusente(e, "/nao/existe/s1020.ini", "Arquivo: /nao/existe/s1020.ini não encontrado.");
}

}  // namespace
