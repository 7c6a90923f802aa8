// The training event: INI text in, signed XML out (no layout has a schema
// of this event: xmlsec1 judges the signature and the groups are compared
// with their texts); the complement's rules, the professionals' numbered
// sections and the INI failures as case tables.

#include "documents/esocial/vkesS2245.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2245;

using teste::Entre;

// nisTrab is given to show that it is read but not written. The duration uses a decimal comma.
// Both professionals have names of two characters, since a third one already raises a length
// alert, and the second has no cpfProf so that its absence can be seen in the XML.
const char* const kIniCompleto = R"([evtTreiCap]
Id=ID1061572500000002024010112000000003
Sequencial=3

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=EMP-9
codCateg=101

[treiCap]
codTreiCap=1006
obsTreiCap=Treinamento de NR-35 em altura

[infoComplem]
dtTreiCap=20/05/2024
durTreiCap=8,5
modTreiCap=3
tpTreiCap=4
indTreinAnt=S

[ideProfResp01]
nmProf=Jo
cpfProf=98765432100
tpProf=1
formProf=Engenheiro de seguranca
codCBO=214915
nacProf=1

[ideProfResp02]
nmProf=Al
tpProf=2
formProf=Tecnico
codCBO=351605
nacProf=2
)";

// No [evtTreiCap] section, so the Id has to be generated, and no complement, so treiCap ends after
// its code.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909

[treiCap]
codTreiCap=3701
)";

using TEvtTreiCapLido = teste::TLidoDoIni<TEvtTreiCap>;

// A callable made once with the group name and handed to ConferirAssinado by the tests that check
// a signature.
const teste::TJuiz Julgar{"evtTreiCap"};

// The sections every case shares; the cases go on inside [treiCap].
std::string Comum(const std::string& vinculo = "", const std::string& codigo = "1006") {
  return "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[ideVinculo]\ncpfTrab=12345678909\n" +
         vinculo + "[treiCap]\ncodTreiCap=" + codigo + "\n";
}
const std::string kComum = Comum();

// The owner is a parameter because it decides how alerts read. With the default one they are the
// tag and the message, and with TDonoComDescricao the description of the field stands between
// them.
template <typename Dono = teste::TDonoEventoDeTeste>
using TTeste2245 = teste::TTesteNaoPeriodico<TS2245Collection, Dono>;
using teste::Gerado;
using eSocialS2245 = TTeste2245<>;

TEST_F(eSocialS2245, FullIniGivesSignedEvent) {
  // The lambda returns a reference, so e is the event inside the collection item and not a copy.
  // The expected kind goes in along with it.
  TEvtTreiCap& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS2245, [](auto& i) -> auto& { return i.EvtTreiCap(); });
  teste::LerIniSemSchema(e, kIniCompleto);

  // The Id of the INI is kept as given. Its last digits, 00003, agree with Sequencial=3.
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000003");
  // Checked in the model because the bond group below goes from cpfTrab straight to matricula.
  EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
  ASSERT_EQ(e.treiCap.infoComplem.ideProfResp.Count(), 2);
  EXPECT_EQ(e.treiCap.infoComplem.ideProfResp.GetItem(1).nmProf, "Al");
  // The text ends at the first closing bracket, so this is the root tag alone, with the namespace
  // of the event and its version.
  EXPECT_EQ(Entre(e.XML(), "<eSocial ", ">"),
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTreiCap/v_S_01_03_00\">");
  // Several values change on the way: the fourteen digits of nrInsc become the eight of 06157250,
  // 8,5 becomes 8.50 and 20/05/2024 becomes 2024-05-20. The order is the writer's own, so cpfProf
  // comes before nmProf although the INI has them the other way round. The second professional
  // gets no cpfProf tag at all instead of an empty one.
  EXPECT_EQ(Entre(e.XML(), "<evtTreiCap ", "</evtTreiCap>"),
            "<evtTreiCap Id=\"ID1061572500000002024010112000000003\"><ideEvento><indRetif>1</indRetif>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
            "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab>"
            "<matricula>EMP-9</matricula><codCateg>101</codCateg></ideVinculo><treiCap><codTreiCap>1006</codTreiCap>"
            "<obsTreiCap>Treinamento de NR-35 em altura</obsTreiCap><infoComplem><dtTreiCap>2024-05-20</dtTreiCap>"
            "<durTreiCap>8.50</durTreiCap><modTreiCap>3</modTreiCap><tpTreiCap>4</tpTreiCap>"
            "<indTreinAnt>S</indTreinAnt><ideProfResp><cpfProf>98765432100</cpfProf><nmProf>Jo</nmProf>"
            "<tpProf>1</tpProf><formProf>Engenheiro de seguranca</formProf><codCBO>214915</codCBO>"
            "<nacProf>1</nacProf></ideProfResp><ideProfResp><nmProf>Al</nmProf><tpProf>2</tpProf>"
            "<formProf>Tecnico</formProf><codCBO>351605</codCBO><nacProf>2</nacProf></ideProfResp></infoComplem>"
            "</treiCap></evtTreiCap>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS2245, MinimalIniFileWritesTheCodeAlone) {
  const teste::TArquivoIni arquivo("s2245", kIniMinimo);
  TEvtTreiCap& e = lista.New().EvtTreiCap();
  teste::LerIniSemSchema(e, arquivo.caminho);
  ASSERT_EQ(e.Id.size(), 36u);
  // The fixed part is ID, the kind 1 and the eight digits 06157250 filled with zeros to fourteen,
  // 17 characters in all. The other 19 are generated at reading and are held only to the total
  // length of 36.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // The closing tags follow the code directly, so the missing complement leaves no empty group
  // behind.
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</evtTreiCap>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><treiCap><codTreiCap>3701</codTreiCap>"
            "</treiCap></evtTreiCap>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS2245, ComplementRules) {
  // tpProf and nacProf are left out here and appear as 1 in the expected text. The same expected
  // text serves the row with tpProf=9 and an empty nacProf, since unknown and empty codes give the
  // first value too.
  const std::string prof = "[ideProfResp01]\nnmProf=Jo\nformProf=F\ncodCBO=214915\n";
  const std::string profXml =
      "<ideProfResp><nmProf>Jo</nmProf><tpProf>1</tpProf><formProf>F</formProf><codCBO>214915</codCBO>"
      "<nacProf>1</nacProf></ideProfResp>";
  struct {
    const char* caso;
    std::string ini;
    // Starting after the code keeps these texts independent of which code the case used. The date
    // decides whether infoComplem exists: without one even a professional that was read stays out
    // of the XML.
    std::string treiCap;  // from codTreiCap's end to treiCap's end
    const char* alertas;  // trimmed alert text
  } casos[] = {
      {"professional without a date: not written", "obsTreiCap=O\n" + prof,
       "<obsTreiCap>O</obsTreiCap></treiCap>", ""},
      {"empty date: the section is not read", "[infoComplem]\ndtTreiCap=\ndurTreiCap=2\n", "</treiCap>", ""},
      {"date alone: the keys' defaults", "[infoComplem]\ndtTreiCap=01/02/2024\n",
       "<infoComplem><dtTreiCap>2024-02-01</dtTreiCap><durTreiCap>0.00</durTreiCap><modTreiCap>1</modTreiCap>"
       "<tpTreiCap>1</tpTreiCap><indTreinAnt>N</indTreinAnt></infoComplem></treiCap>",
       ""},
      // Codes that are not in their tables give the first value; "N" is
      // only the default of a missing key.
      {"empty and unknown codes",
       "[infoComplem]\ndtTreiCap=01/02/2024\ndurTreiCap=2.25\nmodTreiCap=\ntpTreiCap=6\nindTreinAnt=X\n"
       "[ideProfResp01]\nnmProf=Jo\ntpProf=9\nformProf=F\ncodCBO=214915\nnacProf=\n",
       "<infoComplem><dtTreiCap>2024-02-01</dtTreiCap><durTreiCap>2.25</durTreiCap><modTreiCap>1</modTreiCap>"
       "<tpTreiCap>1</tpTreiCap><indTreinAnt>S</indTreinAnt>" + profXml + "</infoComplem></treiCap>",
       ""},
      {"long name written whole with one alert",
       "[infoComplem]\ndtTreiCap=01/02/2024\ndurTreiCap=1\n[ideProfResp01]\nnmProf=Ana\nformProf=F\ncodCBO=1\n",
       "<infoComplem><dtTreiCap>2024-02-01</dtTreiCap><durTreiCap>1.00</durTreiCap><modTreiCap>1</modTreiCap>"
       "<tpTreiCap>1</tpTreiCap><indTreinAnt>N</indTreinAnt><ideProfResp><nmProf>Ana</nmProf><tpProf>1</tpProf>"
       "<formProf>F</formProf><codCBO>1</codCBO><nacProf>1</nacProf></ideProfResp></infoComplem></treiCap>",
       "nmProf: Tamanho maior que o máximo permitido [Ana]"},
      {"long code and remark", "obsTreiCap=" + std::string(1000, 'b') + "\n",
       "<obsTreiCap>" + std::string(1000, 'b') + "</obsTreiCap></treiCap>",
       ""},
  };
  for (const auto& c : casos) {
    TEvtTreiCapLido e(&dono);
    // This case needs a code of five characters, one over the limit of four, and the code is set
    // before the text of the case begins. It is recognised by its name, so both have to be changed
    // together.
    const bool longos = std::string(c.caso) == "long code and remark";
    const std::string xml = Gerado(e, Comum("", longos ? "10060" : "1006") + c.ini);
    EXPECT_EQ(Entre(xml, "</codTreiCap>", "</treiCap>"), "</codTreiCap>" + c.treiCap) << c.caso;
    if (longos) {
      // A value over its length is not cut: 10060 is written whole and only the alert speaks of
      // it.
      EXPECT_NE(xml.find("<codTreiCap>10060</codTreiCap>"), std::string::npos);
      const auto& alertas = e.Gerador().ListaDeAlertas();
      // The count is fatal because the next lines read the alerts at positions 0 and 1. They come
      // in the order the tags are written, the code before the remark.
      ASSERT_EQ(alertas.Count(), 2) << alertas.Text();
      EXPECT_EQ(alertas.Strings(0), "codTreiCap: Tamanho maior que o máximo permitido [10060]");
      // rfind with position 0 asks whether the alert starts with this text. It avoids repeating
      // the thousand characters of the remark.
      EXPECT_EQ(alertas.Strings(1).rfind("obsTreiCap: Tamanho maior que o máximo permitido [", 0), 0u);
    } else {
      // The text of a list ends with a line break, which Trim removes. Comparing the whole
      // remainder also shows that no second alert was raised.
      EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.caso;
    }
  }
}

// A category of 0, a missing one and one that is no number all leave codCateg out, and abc raises
// nothing, unlike a duration that is no number. A category that is written has three digits, so 1
// becomes 001. The registration is kept in each row that gives one.
TEST_F(eSocialS2245, CategoryAndRegistration) {
  struct {
    const char* vinculo;
    const char* esperado;
  } casos[] = {
      {"codCateg=0\nmatricula=M1\n", "<cpfTrab>12345678909</cpfTrab><matricula>M1</matricula>"},
      {"matricula=M1\n", "<cpfTrab>12345678909</cpfTrab><matricula>M1</matricula>"},
      // A category without employment bond keeps its registration.
      {"codCateg=701\nmatricula=M1\n",
       "<cpfTrab>12345678909</cpfTrab><matricula>M1</matricula><codCateg>701</codCateg>"},
      {"codCateg=abc\n", "<cpfTrab>12345678909</cpfTrab>"},
      {"codCateg=1\n", "<cpfTrab>12345678909</cpfTrab><codCateg>001</codCateg>"},
  };
  for (const auto& c : casos) {
    TEvtTreiCapLido e(&dono);
    const std::string xml = Gerado(e, Comum(c.vinculo));
    EXPECT_EQ(Entre(xml, "<ideVinculo>", "</ideVinculo>"),
              std::string("<ideVinculo>") + c.esperado + "</ideVinculo>")
        << c.vinculo;
  }
}

TEST_F(eSocialS2245, ProfessionalSectionsEndAtTheFirstGapOrStop) {
  // Builds a section with its number in two digits and nmProf, the key that ends the list when it
  // is empty or FIM.
  auto secao = [](int n, const std::string& nome) {
    return "[ideProfResp" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "]\nnmProf=" + nome + "\n";
  };
  // The section after a gap or a stop is filled, so a reader that went on would be caught by the
  // count. Sections 1 and 001 are not found because only 01 is asked for; the persons of the
  // S-2240 event do accept the one-digit form.
  struct {
    const char* caso;
    std::string ini;
    int itens;
    const char* ultimo;
  } casos[] = {
      {"gap after the first", secao(1, "A1") + secao(3, "A3"), 1, "A1"},
      {"empty stop key", secao(1, "A1") + secao(2, "") + secao(3, "A3"), 1, "A1"},
      {"FIM", secao(1, "A1") + secao(2, "A2") + secao(3, "FIM") + secao(4, "A4"), 2, "A2"},
      {"one digit is not the width", "[ideProfResp1]\nnmProf=A1\n", 0, ""},
      {"three digits are not the width", "[ideProfResp001]\nnmProf=A1\n", 0, ""},
  };
  for (const auto& c : casos) {
    TEvtTreiCapLido e(&dono);
    // Gerado is called for its reading; the returned text is not needed, since without a date the
    // professionals would not be in it.
    Gerado(e, kComum + c.ini);
    const TIdeProfRespCollection& lista = e.treiCap.infoComplem.ideProfResp;
    // Fatal, because the next check reads the item at the expected last position.
    ASSERT_EQ(lista.Count(), c.itens) << c.caso;
    // The two rows about the width expect an empty list, which has no last item to compare.
    if (c.itens > 0) {
      EXPECT_EQ(lista.Items(c.itens - 1).nmProf, c.ultimo) << c.caso;
    }
  }
  // Every section up to 99 and one more: the two digits end the list.
  std::string todas;
  for (int n = 1; n <= 99; ++n) todas += secao(n, "P" + std::to_string(n));
  // Its number has three digits, so the reader, which builds two, does not reach it: the list ends
  // at P99, in position 98.
  todas += "[ideProfResp100]\nnmProf=P100\n";
  TEvtTreiCapLido e(&dono);
  // The complement needs its date here, as the professionals are also counted in the XML.
  const std::string xml = Gerado(e, kComum + "[infoComplem]\ndtTreiCap=01/02/2024\n" + todas);
  ASSERT_EQ(e.treiCap.infoComplem.ideProfResp.Count(), 99);
  EXPECT_EQ(e.treiCap.infoComplem.ideProfResp.Items(98).nmProf, "P99");
  EXPECT_EQ(teste::Ocorrencias(xml, "<ideProfResp>"), 99u);
  EXPECT_EQ(xml.find("Número de ocorrências"), std::string::npos);
}

using eSocialS2245Descricao = TTeste2245<teste::TDonoComDescricao>;

// The bound is tried from both sides, 99 without an alert and 100 with one. The items are added in
// memory because numbered sections end at 99.
TEST_F(eSocialS2245Descricao, MoreThan99ProfessionalsAreWrittenWithOneAlertNaming999) {
  struct {
    int itens;
    int alertas;
  } casos[] = {{99, 0}, {100, 1}};
  for (const auto& c : casos) {
    TEvtTreiCap& e = lista.New().EvtTreiCap();
    // The fields set here and in the loop leave the event without any other alert, so the count of
    // zero for 99 items can be exact. The names stay at two characters for the same reason.
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideEvento.verProc = "1";
    e.ideVinculo.cpfTrab = "12345678909";
    e.treiCap.codTreiCap = "1006";
    e.treiCap.infoComplem.dtTreiCap = vero::rtl::EncodeDate(2024, 2, 1);
    e.treiCap.infoComplem.durTreiCap = 4;
    for (int i = 0; i < c.itens; ++i) {
      TIdeProfRespCollectionItem& p = e.treiCap.infoComplem.ideProfResp.New();
      p.nmProf = "Jo";
      p.formProf = "F";
      p.codCBO = "214915";
    }
    ASSERT_TRUE(e.GerarXML());
    // The hundredth professional is written like the others; passing the bound costs an alert and
    // no item.
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<ideProfResp>"), static_cast<size_t>(c.itens));
    const auto& alertas = e.Gerador().ListaDeAlertas();
    ASSERT_EQ(alertas.Count(), c.alertas) << alertas.Text();
    if (c.alertas == 1) {
      // The three parts are joined by bars: the tag, the description this owner supplies and the
      // message.
      EXPECT_EQ(alertas.Strings(0),
                "ideProfResp|Lista de Informações relativas ao profissional responsável pelo "
                "treinamento/capacitação/exercício simulado|Número de ocorrências maior que o máximo permitido - "
                "Máximo 999");
    }
  }
}

// A date that cannot be read raises with the key, the section and the content in its message,
// while an empty one only leaves the complement unread. The last row is a path to a file that does
// not exist, and the error names it.
TEST_F(eSocialS2245, UnreadableValuesRaise) {
  struct {
    std::string ini;
    std::string erro;
  } falhas[] = {
      {kComum + "[infoComplem]\ndtTreiCap=01/02/2024\ndurTreiCap=oito\n", "\"oito\" is an invalid float"},
      {kComum + "[infoComplem]\ndtTreiCap=32/13/2024\n",
       "Erro ao ler a chave dtTreiCap da seção infoComplem: esperada uma data. Conteúdo inválido = 32/13/2024"},
      {"/nao/existe/s2245.ini", "Arquivo: /nao/existe/s2245.ini não encontrado."},
  };
  for (const auto& f : falhas) {
    // Taken from the collection before the try block, so the event still exists after the
    // exception and can be examined.
    TEvtTreiCap& e = lista.New().EvtTreiCap();
    try {
      e.LerArqIni(f.ini);
      ADD_FAILURE() << "read " << f.ini;
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()), f.erro);
    }
    // A failed reading must leave no text behind, neither a partial one nor one that could be
    // taken for a generated event.
    EXPECT_EQ(e.XML(), "");
  }
}

}  // namespace
