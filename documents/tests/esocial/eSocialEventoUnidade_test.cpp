// The frame of the written events, through a small event of each
// identification variant: the event section and the generated Id, the
// identification keys and what each variant writes, the employer's
// public-body flag, the Id in front of a failure, the list-limit alert and
// numbered sections.

#include "documents/esocial/eSocialEventoUnidade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "foundation/runtime/IniFile.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

using teste::Entre;

struct TItemTeste {
  std::string nome;
};

// A small event: a list of "item" groups read from numbered sections
// "item" + Largura digits, with a maximum of 3 in the layout.
template <typename TIde>
class TEvtTeste : public TeSocialEventoUnidade<TIde> {
 public:
  using TeSocialEventoUnidade<TIde>::TeSocialEventoUnidade;
  using TeSocialEventoUnidade<TIde>::LerIni;

  // Quadro() hands this frame back whenever the base asks for it, so a test changes it on the
  // object before reading or generating. With SecaoIni left empty, the section read from the INI
  // is the one named after Raiz.
  TQuadroUnidade QuadroTeste{.Raiz = "evtTeste"};
  // Number of digits in the section names: 2 looks for "item01", 3 for "item001".
  int Largura = 2;
  // Makes GerarDados throw before it writes a group, to stand for a failure in the middle of
  // generation.
  bool Falhar = false;
  TListaeSocial<TItemTeste> itens;

 protected:
  // Returned by value, so the base works on a copy and later changes to QuadroTeste show only at
  // the next call.
  TQuadroUnidade Quadro() const override { return QuadroTeste; }
  void GerarDados(TGruposeSocial& AGrupos) override {
    if (Falhar) throw std::runtime_error("falha do grupo");
    TGerador& g = AGrupos.Gerador();
    for (const TItemTeste& i : itens) {
      g.GerarGrupo("item");
      g.GerarCampo(TFormatoCampo::fcTexto, "", "nome", 1, 10, 1, i.nome);
      g.GerarGrupo("/item");
    }
    // Called after the loop, so the alert does not shorten the list: items past the third are
    // already written.
    AGrupos.AlertaLimite(itens.Count(), 3, "item", "Lista de Itens");
  }
  // "nome" serves both as the value to store and as the stop key: a section where it is missing,
  // empty or FIM ends the list, and the callback does not run for it.
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override {
    LerSecoesNumeradasIni(AIni, "item", Largura, "nome",
                          [this](const std::string&, const std::string& nome) { itens.New().nome = nome; });
  }
};

// GoogleTest builds a new fixture for each test, so a change to dono.conf in one test does not
// reach the next. Events take the address of dono, which outlives them as a member.
struct eSocialEventoUnidade : ::testing::Test {
  teste::TDonoEventoDeTeste dono;

  template <typename E>
  void Ler(E& e, const std::string& texto) {
    const auto ini = CarregarIniEvento(texto);
    e.LerIni(*ini);
  }
};

TEST_F(eSocialEventoUnidade, EachVariantReadsAndWritesItsIdentificationKeys) {
  struct {
    const char* caso;
    // The identification type is a template argument and cannot sit in a table, so this number
    // picks the instantiation in the branches below.
    int variante;  // 1 basic, 2 rectifiable, 3 periodic, 4 periodic without rectification
    bool indGuia;
    const char* ini;
    const char* esperado;
  } casos[] = {
      {"basic, no section", 1, false, "[outra]\nx=1\n",
       "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc/></ideEvento>"},
      {"basic, unknown procEmi gives the first code", 1, false, "[ideEvento]\nprocEmi=7\nverProc=V1\n",
       "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>V1</verProc></ideEvento>"},
      {"rectifiable original drops the receipt", 2, false,
       "[ideEvento]\nindRetif=1\nnrRecibo=1.2.0000000000000000001\nindGuia=1\nprocEmi=2\nverProc=V1\n",
       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>2</procEmi><verProc>V1</verProc></ideEvento>"},
      {"rectifying writes the receipt, indGuia not allowed", 2, false,
       "[ideEvento]\nindRetif=2\nnrRecibo=1.2.0000000000000000001\nindGuia=1\nverProc=V1\n",
       "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000001</nrRecibo><tpAmb>2</tpAmb>"
       "<procEmi>1</procEmi><verProc>V1</verProc></ideEvento>"},
      {"rectifiable with indGuia allowed", 2, true, "[ideEvento]\nindGuia=1\nverProc=V1\n",
       "<ideEvento><indRetif>1</indRetif><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi>"
       "<verProc>V1</verProc></ideEvento>"},
      {"rectifiable defaults", 2, false, "[ideEvento]\nverProc=V1\n",
       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>V1</verProc></ideEvento>"},
      {"periodic", 3, true,
       "[ideEvento]\nindRetif=2\nnrRecibo=1.2.0000000000000000009\nindApuracao=2\nperApur=2024\nindGuia=1\n"
       "verProc=V1\n",
       "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000009</nrRecibo><indApuracao>2</indApuracao>"
       "<perApur>2024</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>V1</verProc>"
       "</ideEvento>"},
      {"periodic without rectification", 4, false,
       "[ideEvento]\nindRetif=2\nnrRecibo=1.2.0000000000000000009\nperApur=2024-05\nindGuia=1\nverProc=V1\n",
       "<ideEvento><indApuracao>1</indApuracao><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
       "<verProc>V1</verProc></ideEvento>"},
  };
  for (const auto& c : casos) {
    std::string xml;
    std::string indGuiaLido;
    // Generic because the four events are unrelated types to the compiler. A failed ASSERT_TRUE
    // leaves only the lambda: xml then stays empty and the comparison after the branches fails as
    // well.
    const auto gerar = [&](auto& e) {
      // Must come before Ler, because the flag already decides whether indGuia is read, not only
      // whether it is written.
      e.QuadroTeste.PermiteIndGuia = c.indGuia;
      Ler(e, c.ini);
      ASSERT_TRUE(e.GerarXML()) << c.caso;
      xml = e.XML();
    };
    if (c.variante == 1) {
      TEvtTeste<TIdeEvento> e(&dono);
      gerar(e);
    } else if (c.variante == 2) {
      TEvtTeste<TIdeEvento2> e(&dono);
      gerar(e);
      // Copied out here because the event is destroyed at the end of its branch.
      indGuiaLido = e.ideEvento.indGuia;
    } else if (c.variante == 3) {
      TEvtTeste<TIdeEvento3> e(&dono);
      gerar(e);
      indGuiaLido = e.ideEvento.indGuia;
    } else {
      TEvtTeste<TIdeEvento4> e(&dono);
      gerar(e);
      indGuiaLido = e.ideEvento.indGuia;
    }
    EXPECT_EQ(Entre(xml, "<ideEvento>", "</ideEvento>"), c.esperado) << c.caso;
    // A key the event does not have is not even read.
    if (c.variante != 1) {
      // Expecting "1" works because each case that allows indGuia also has indGuia=1 in its INI. A
      // case that allows it without giving the key would need an expectation of its own.
      EXPECT_EQ(indGuiaLido, c.indGuia ? "1" : "") << c.caso;
    }
  }
}

TEST_F(eSocialEventoUnidade, EventSectionGivesIdAndSequence) {
  struct {
    const char* caso;
    const char* secaoQuadro;
    const char* ini;
    // A generated Id starts with "ID", the registration type 1, the first eight digits of the CNPJ
    // and six zeros: 06157250000116 gives ID1 + 06157250 + 000000, 17 characters.
    const char* id;  // the whole Id, or its first 17 characters and the sequence
    const char* sequencia;
  } casos[] = {
      {"36 characters stay", "", "[evtTeste]\nId=ID1999999990000002020010100000000042\nSequencial=7\n",
       "ID1999999990000002020010100000000042", ""},
      {"35 characters are replaced", "", "[EVTTESTE]\nId=ID199999999000000202001010000000004\nSequencial=7\n",
       "ID106157250000000", "00007"},
      {"section named apart from the tag", "evtCdBenefln", "[evtCdBenefln]\nSequencial=12\n[evtTeste]\nSequencial=99\n",
       "ID106157250000000", "00012"},
  };
  for (const auto& c : casos) {
    TEvtTeste<TIdeEvento2> e(&dono);
    // A name here takes the place of the tag for reading only: the third case takes 12 from
    // [evtCdBenefln] and ignores the 99 under [evtTeste], yet the XML still opens with evtTeste.
    e.QuadroTeste.SecaoIni = c.secaoQuadro;
    // The employer's number is added to each case because the generated Id is built from it.
    Ler(e, std::string(c.ini) + "[ideEmpregador]\nnrInsc=06157250000116\n");
    ASSERT_TRUE(e.GerarXML());
    // Fatal on purpose: substr(31) below throws on a shorter Id.
    ASSERT_EQ(e.Id.size(), 36u) << c.caso;
    // An empty sequence marks the case whose Id is kept whole. Its Sequencial=7 has no effect, and
    // the Id still ends in 00042.
    if (*c.sequencia == '\0') {
      EXPECT_EQ(e.Id, c.id) << c.caso;
    } else {
      EXPECT_EQ(e.Id.substr(0, 17), c.id) << c.caso;
      // The sequence fills the last five characters, padded with zeros, so 7 becomes 00007.
      // Characters 17 to 30 are not compared.
      EXPECT_EQ(e.Id.substr(31), c.sequencia) << c.caso;
    }
    EXPECT_NE(e.XML().find("<evtTeste Id=\"" + e.Id + "\">"), std::string::npos) << c.caso;
  }
}

TEST_F(eSocialEventoUnidade, EmployerReadsThePublicBodyFlagOnlyWhereTheEventAsks) {
  struct {
    bool leFlag;
    TEmpregador tipo;
    // Value of the flag before reading. In the first two cases it is the opposite of the expected
    // one, which proves that reading overwrites it; in the last two it has to survive.
    bool antes;
    bool esperado;
  } casos[] = {
      {true, TEmpregador::teOrgaoPublico, false, true},
      {true, TEmpregador::tePessoaJuridica, true, false},
      {true, TEmpregador::teOrgaoPublicoExecutivoFederal, false, false},
      {false, TEmpregador::teOrgaoPublico, false, false},
      {false, TEmpregador::tePessoaJuridica, true, true},
  };
  for (const auto& c : casos) {
    // The flag comes from the owner's configuration and not from the INI, so the type is set
    // before the event reads.
    dono.conf.TipoEmpregador = c.tipo;
    TEvtTeste<TIdeEvento2> e(&dono);
    e.QuadroTeste.LeOrgaoPublico = c.leFlag;
    e.ideEmpregador.OrgaoPublico = c.antes;
    Ler(e, "[ideEmpregador]\ntpInsc=9\nnrInsc=12345678901\n");
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, c.esperado) << static_cast<int>(c.tipo) << c.leFlag;
    // An unknown registration type is the first, CNPJ.
    EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::tiCNPJ);
    // The number is kept as read, even though its 11 digits do not have the length of a CNPJ.
    EXPECT_EQ(e.ideEmpregador.nrInsc, "12345678901");
  }
}

TEST_F(eSocialEventoUnidade, FailureInsideTheGroupsCarriesTheId) {
  TEvtTeste<TIdeEvento> e(&dono);
  e.Id = "ID1061572500000002024010112000000001";
  e.Falhar = true;
  // A plain try block instead of EXPECT_THROW, because the exact message matters: "ID: ", the Id,
  // a CRLF, one space and the original text.
  try {
    e.GerarXML();
    FAIL() << "no exception";
  } catch (const std::exception& x) {
    EXPECT_EQ(std::string(x.what()), "ID: ID1061572500000002024010112000000001\r\n falha do grupo");
  }
}

TEST_F(eSocialEventoUnidade, ListOverItsMaximumIsWrittenWholeWithOneAlert) {
  // 3 is the last count without an alert, 4 the first with one, and 6 shows that three extra items
  // still raise a single alert.
  for (int n : {3, 4, 6}) {
    TEvtTeste<TIdeEvento> e(&dono);
    for (int i = 1; i <= n; ++i) e.itens.New().nome = "n" + std::to_string(i);
    ASSERT_TRUE(e.GerarXML());
    size_t itens = 0;
    // Counts opening tags only; starting again at p + 1 keeps find from returning the same match.
    for (size_t p = e.XML().find("<item>"); p != std::string::npos; p = e.XML().find("<item>", p + 1)) ++itens;
    EXPECT_EQ(itens, static_cast<size_t>(n));
    const vero::rtl::TStringList& alertas = e.Gerador().ListaDeAlertas();
    // verProc is empty in every case: one alert of its own.
    int limite = 0;
    for (int i = 0; i < alertas.Count(); ++i)
      if (alertas.Strings(i).find("Número de ocorrências maior que o máximo permitido - Máximo 3") != std::string::npos)
        ++limite;
    EXPECT_EQ(limite, n > 3 ? 1 : 0) << n << alertas.Text();
  }
}

TEST_F(eSocialEventoUnidade, NumberedSectionsEndAtFimEmptyGapOrTheLastNumber) {
  std::string nove;
  // Builds [item1] to [item9] with the names i1 to i9, the full range one digit can number.
  for (int i = 1; i <= 9; ++i) nove += "[item" + std::to_string(i) + "]\nnome=i" + std::to_string(i) + "\n";
  struct {
    const char* caso;
    int largura;
    // A std::string, unlike in the other tables, because the last case is built at run time.
    std::string ini;
    int esperados;
  } casos[] = {
      {"gap after 01", 2, "[item01]\nnome=a\n[item03]\nnome=c\n", 1},
      {"empty stop key", 2, "[item01]\nnome=a\n[item02]\nnome=\n[item03]\nnome=c\n", 1},
      {"FIM", 2, "[item01]\nnome=a\n[item02]\nnome=FIM\n[item03]\nnome=c\n", 1},
      {"missing key", 2, "[item01]\nnome=a\n[item02]\noutra=b\n", 1},
      {"three digits", 3, "[item001]\nnome=a\n[item002]\nnome=b\n[item01]\nnome=x\n", 2},
      // 10 in one digit would name "item1" again: the list ends at 9.
      {"last number of one digit", 1, nove, 9},
  };
  for (const auto& c : casos) {
    TEvtTeste<TIdeEvento> e(&dono);
    e.Largura = c.largura;
    Ler(e, c.ini);
    EXPECT_EQ(e.itens.Count(), c.esperados) << c.caso;
    // Keeps Items(0) from being asked of an empty list when the count above has already failed.
    if (e.itens.Count() > 0) {
      EXPECT_EQ(e.itens.Items(0).nome, c.largura == 1 ? "i1" : "a") << c.caso;
    }
  }
}

TEST_F(eSocialEventoUnidade, ItemKeepsItsTypeAndGivesTheEventBothWays) {
  struct TItem : TeSocialItemUnidade<TEvtTeste<TIdeEvento>, TTipoEvento::teS2190> {
    using TeSocialItemUnidade::TeSocialItemUnidade;
    // Opens EventoTipado() to the test, which compares it with the untyped Evento().
    TEvtTeste<TIdeEvento>& Tipado() { return EventoTipado(); }
  };
  TeSocialColecaoUnidade<TItem> lista(&dono);
  TItem& a = lista.New();
  // The reference a is still in use after this second New(), so the collection must not move its
  // items when it grows; the address checks below depend on that.
  TItem& b = lista.New();
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_EQ(&lista.GetItem(0), &a);
  EXPECT_EQ(&lista.GetItem(1), &b);
  EXPECT_EQ(a.TipoEvento, TTipoEvento::teS2190);
  // Both accessors must lead to one object; the cast brings the typed pointer to the base type for
  // the comparison.
  EXPECT_EQ(&a.Evento(), static_cast<TeSocialEvento*>(&a.Tipado()));
  // Index 2 equals Count(), the first position past the end.
  EXPECT_THROW(lista.GetItem(2), std::out_of_range);
}

}  // namespace
