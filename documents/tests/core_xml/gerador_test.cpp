// The older text generator: its rules and alerts per format code, groups
// and the path of open groups, indentation, empty tags, cleaning, the TXT
// layout and CNPJ/CPF; xmllint judges a whole document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TesteXml.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::teste {
namespace {

using F = TFormatoCampo;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

// Builds an alert as the generator words it, so the tables hold only the message without its full
// stop. Linha("<ide>", "B04", "natOp", "Nenhum valor informado") gives "TAG:<ide> ID:B04/natOp() -
// Nenhum valor informado."; an empty description still leaves the parentheses.
std::string Linha(const std::string& nivel, const std::string& id, const std::string& tag, const std::string& msg,
                  const std::string& descricao = "") {
  return "TAG:" + nivel + " ID:" + id + "/" + tag + "(" + descricao + ") - " + msg + ".";
}

// Copies the alerts into a vector so that one comparison checks their number, order and text.
std::vector<std::string> Alertas(const TGerador& g) {
  std::vector<std::string> r;
  for (int i = 0; i < g.ListaDeAlertas().Count(); ++i) r.push_back(g.ListaDeAlertas()[i]);
  return r;
}

// One GerarCampo call with its expected outcome. An empty Alerta demands that no alert is raised;
// it does not mean the alert goes unchecked.
struct TCaso {
  F Tipo;
  TVariant Valor;
  // Ocorrencias decides what an empty value does: with 0 an empty text or a zero number leaves no
  // tag, with 1 the tag is written empty. A false fcLogico is a value, not an empty one, and is
  // written even with 0.
  int16_t Min, Max, Ocorrencias;
  std::string Xml;
  std::string Alerta;
};


// An alert does not hold back the field: a text outside its limits is still written whole. Min
// also works as a width for fcInteiro and fcTextoNumerico, so 7 with Min 3 becomes 007, while a
// short fcTexto is not padded but reported. A date of 0.0 counts as empty. Row positions enter the
// test names, so a row inserted in the middle renames those after it.
const TCaso kCasos[] = {
    {F::fcTexto, " abc ", 1, 10, 1, "<c>abc</c>", ""},
    {F::fcTexto, "", 1, 10, 1, "<c/>", "Nenhum valor informado"},
    {F::fcTexto, "", 2, 10, 0, "", ""},
    {F::fcTexto, "x", 2, 10, 1, "<c>x</c>", "Tamanho menor que o mínimo permitido [x]"},
    {F::fcTexto, "abcdef", 1, 5, 1, "<c>abcdef</c>", "Tamanho maior que o máximo permitido [abcdef]"},
    {F::fcInteiro, 7, 3, 5, 1, "<c>007</c>", ""},
    {F::fcInteiro, 0, 1, 5, 0, "", ""},
    {F::fcInteiro64, int64_t{12345678901}, 1, 11, 1, "<c>12345678901</c>", ""},
    {F::fcData, EncodeDate(2024, 3, 5), 10, 10, 1, "<c>2024-03-05</c>", ""},
    {F::fcData, 0.0, 10, 10, 1, "<c/>", "Nenhum valor informado"},
    {F::fcDataHora, EncodeDateTime(2024, 3, 5, 7, 8, 9, 0), 19, 19, 1, "<c>2024-03-05T07:08:09</c>", ""},
    {F::fcEspecial, "12a", 3, 3, 1, "<c>12a</c>", "Conteúdo inválido"},
    {F::fcDecimal1, 1.5, 1, 5, 1, "<c>1.5</c>", ""},
    {F::fcDecimal2, 12.5, 1, 13, 1, "<c>12.50</c>", ""},
    {F::fcDecimal2, 0.0, 1, 13, 0, "", ""},
    {F::fcDecimal6, 0.5, 1, 13, 1, "<c>0.500000</c>", ""},
    {F::fcDecimal7, 0.5, 1, 13, 1, "<c></c>", ""},
    {F::fcDecimal8, 0.5, 1, 13, 1, "<c>0.50000000</c>", ""},
    {F::fcDecimal10, 0.5, 1, 13, 1, "<c>0.5000000000</c>", ""},
    {F::fcHora, EncodeTime(7, 8, 9, 0), 8, 8, 1, "<c>07:08:09</c>", ""},
    {F::fcDataCompacta, EncodeDate(2024, 3, 5), 8, 8, 1, "<c>20240305</c>", ""},
    {F::fcHoraCompacta, EncodeTime(7, 8, 9, 0), 6, 6, 1, "<c>070809</c>", ""},
    {F::fcDataBr, EncodeDate(2024, 3, 5), 10, 10, 1, "<c>05/03/2024</c>", ""},
    {F::fcDataHoraCompacta, EncodeDateTime(2024, 3, 5, 7, 8, 9, 0), 14, 14, 1, "<c>20240305070809</c>", ""},
    {F::fcDataHoraCompacta, 0.0, 14, 14, 1, "<c/>", "Nenhum valor informado"},
    {F::fcBooleano, true, 0, 5, 0, "<c></c>", ""},
    {F::fcLogico, true, 4, 5, 1, "<c>true</c>", ""},
    {F::fcLogico, false, 4, 5, 0, "<c>false</c>", ""},
    {F::fcTextoOriginal, "", 1, 10, 1, "<c/>", "Nenhum valor informado"},
    {F::fcTextoNumerico, "12", 5, 5, 1, "<c>00012</c>", ""},
    {F::fcDataEUA, EncodeDate(2024, 3, 5), 0, 10, 0, "<c></c>", ""},
    {F::fcDataBrCompacta, EncodeDate(2024, 3, 5), 0, 8, 0, "<c></c>", ""},
};

// Short and free of control characters: it becomes part of the test names.
void PrintTo(const TCaso& c, std::ostream* os) { *os << "code" << static_cast<int>(c.Tipo); }

// Has no state of its own; each row builds fresh generators, so alerts and text cannot carry over
// from one row to the next.
class GerarCampoPorCodigo : public testing::TestWithParam<TCaso> {};

TEST_P(GerarCampoPorCodigo, WritesAndAlerts) {
  const TCaso& c = GetParam();
  TGerador g;
  g.GerarCampo(c.Tipo, "X01", "c", c.Min, c.Max, c.Ocorrencias, c.Valor);
  EXPECT_EQ(g.ArquivoFormatoXML(), c.Xml);
  if (c.Alerta.empty())
    EXPECT_EQ(g.ListaDeAlertas().Count(), 0);
  else
    EXPECT_EQ(Alertas(g), std::vector<std::string>{Linha("", "X01", "c", c.Alerta)});

  // The same call in validate-only mode must write nothing yet raise exactly the alerts of the
  // writing run.
  TGerador v;
  v.Opcoes().SomenteValidar = true;
  v.GerarCampo(c.Tipo, "X01", "c", c.Min, c.Max, c.Ocorrencias, c.Valor);
  EXPECT_EQ(v.ArquivoFormatoXML(), "");
  EXPECT_EQ(Alertas(v), Alertas(g));
}

// googletest needs unique names made of letters, digits and underscores. Several rows share a
// format code, so the row index comes first to keep the names apart.
INSTANTIATE_TEST_SUITE_P(TodosOsCodigos, GerarCampoPorCodigo, testing::ValuesIn(kCasos), [](const auto& i) {
  return "caso" + std::to_string(i.index) + "_code" + std::to_string(static_cast<int>(i.param.Tipo));
});

TEST(TGerador, IndentedFieldInsideTwoGroups) {
  TGerador g;
  g.Opcoes().IdentarXML = true;
  g.GerarGrupo("infNFe");
  g.GerarGrupo("ide");
  g.GerarCampo(F::fcInteiro, "B02", "cUF", 2, 2, 1, 35);
  g.GerarGrupo("/ide");
  g.GerarGrupo("/infNFe");
  // Each level indents by three spaces: cUF sits two groups deep and gets six. A closing tag
  // returns to the indentation of its opening tag, and line ends are CR LF.
  EXPECT_EQ(g.ArquivoFormatoXML(), "<infNFe>\r\n   <ide>\r\n      <cUF>35</cUF>\r\n   </ide>\r\n</infNFe>\r\n");
  // Balanced groups bring the level back to where it began.
  EXPECT_EQ(g.Opcoes().NivelIdentacao, 0);
}

TEST(TGerador, RequiredEmptyFieldWithAttribute) {
  TGerador g;
  // The attribute survives although the value is empty. Min is 0 here, but Ocorrencias 1 still
  // forces the tag out.
  g.GerarCampo(F::fcTexto, "X", "vProd", 0, 15, 1, "", "", true, "moeda=\"BRL\"");
  EXPECT_EQ(g.ArquivoFormatoXML(), "<vProd moeda=\"BRL\"/>");
  TGerador longo;
  // The short form "<vProd .../>" is the default; turning this option off gives an opening and a
  // closing tag.
  longo.Opcoes().TagVaziaNoFormatoResumido = false;
  longo.GerarCampo(F::fcTexto, "X", "vProd", 0, 15, 1, "", "", true, "moeda=\"BRL\"");
  EXPECT_EQ(longo.ArquivoFormatoXML(), "<vProd moeda=\"BRL\"></vProd>");
  TGerador identado;
  identado.Opcoes().IdentarXML = true;
  identado.GerarGrupo("prod");
  identado.GerarCampo(F::fcTexto, "X", "vProd", 0, 15, 1, "", "", true, "moeda=\"BRL\"");
  // The prod group is left open on purpose, so the expected text has no closing tag.
  EXPECT_EQ(identado.ArquivoFormatoXML(), "<prod>\r\n   <vProd moeda=\"BRL\"/>\r\n");
}

TEST(TGerador, PathOfOpenGroupsInAlerts) {
  TGerador g;
  g.GerarGrupo("infNFe");
  g.GerarGrupo("ide");
  g.GerarCampo(F::fcTexto, "B04", "natOp", 1, 60, 1, "");
  // Checked while both groups are open, since the alert carries the path as it stood when the
  // field was written.
  EXPECT_EQ(Alertas(g), std::vector<std::string>{Linha("<infNFe><ide>", "B04", "natOp", "Nenhum valor informado")});
  g.GerarGrupo("/ide");
  EXPECT_EQ(g.TagNivel(), "<infNFe>");
  g.GerarGrupo("det nItem=\"1\"");
  g.GerarGrupo("prod");
  g.GerarGrupo("imposto");
  EXPECT_EQ(g.TagNivel(), "<infNFe><det nItem=\"1\"><prod><imposto>");
  // Closing det also removes prod and imposto, still open inside it: the path is cut at the group
  // being closed, not by one entry.
  g.GerarGrupo("/det");
  EXPECT_EQ(g.TagNivel(), "<infNFe>");
  g.GerarGrupo("/infNFe");
  EXPECT_EQ(g.TagNivel(), "");
}

// A group opened with attributes leaves the path when it closes, so a
// later alert names only the groups still open.
TEST(TGerador, GroupWithAttributesLeavesThePathWhenClosed) {
  TGerador g;
  g.GerarGrupo("evtContProc");
  g.GerarGrupo("infoIR tpInfoIR=\"1\" valor=\"2\"");
  EXPECT_EQ(g.TagNivel(), "<evtContProc><infoIR tpInfoIR=\"1\" valor=\"2\">");
  // The closing name carries no attributes, so it has to match the opening entry by element name
  // alone.
  g.GerarGrupo("/infoIR");
  EXPECT_EQ(g.TagNivel(), "<evtContProc>");
  g.GerarGrupo("ideTrab");
  g.GerarCampo(F::fcTexto, "X", "cpfTrab", 11, 11, 1, "");
  EXPECT_EQ(Alertas(g), std::vector<std::string>{Linha("<evtContProc><ideTrab>", "X", "cpfTrab", "Nenhum valor informado")});

  // Nested groups of one name: the inner closes first, whichever carries
  // the attributes.
  TGerador n;
  n.GerarGrupo("a");
  n.GerarGrupo("a x=\"1\"");
  // A match on the exact text "<a>" would pick the outer group here and leave the inner one, with
  // its attribute, in the path.
  n.GerarGrupo("/a");
  EXPECT_EQ(n.TagNivel(), "<a>");
  n.GerarGrupo("/a");
  EXPECT_EQ(n.TagNivel(), "");
  EXPECT_EQ(n.ArquivoFormatoXML(), "<a><a x=\"1\"></a></a>");
}

TEST(TGerador, UntrackedAndLevelLoweringGroups) {
  TGerador g;
  // The names are separated by "|" and compared without attributes, so Signature with an xmlns is
  // still kept out of the path.
  g.SetTagsForaDoNivel("Signature|KeyInfo");
  g.Opcoes().IdentarXML = true;
  g.GerarGrupo("Signature xmlns=\"x\"");
  EXPECT_EQ(g.TagNivel(), "");
  g.GerarGrupo("/Signature");
  EXPECT_EQ(g.Opcoes().NivelIdentacao, 0);

  TGerador r;
  r.SetTagsQueRecuam("grupo");
  r.GerarGrupo("a");
  r.GerarGrupo("grupo");
  // Two ordinary groups would stand at level 2; the listed one adds nothing when opened. Closing
  // it then lowers the level by two, to -1, while a is still open.
  EXPECT_EQ(r.Opcoes().NivelIdentacao, 1);
  r.GerarGrupo("/grupo");
  EXPECT_EQ(r.Opcoes().NivelIdentacao, -1);
}

TEST(TGerador, CleaningFlag) {
  TGerador g;
  g.GerarCampo(F::fcTexto, "X", "xNome", 1, 60, 1, "Pão   & <Cia>");
  // The last argument turns cleaning off. By default accents are dropped, runs of spaces shrink to
  // one and markup characters are escaped; without it the text goes in untouched, so escaping is
  // up to the caller.
  g.GerarCampo(F::fcTexto, "X", "xNome", 1, 60, 1, "Pão   & <Cia>", "", false);
  EXPECT_EQ(g.ArquivoFormatoXML(), "<xNome>Pao &amp; &lt;Cia&gt;</xNome><xNome>Pão   & <Cia></xNome>");
}

TEST(TGerador, PrefixOnGroupsAndFields) {
  TGerador g;
  g.SetPrefixo("nfe:");
  g.GerarGrupo("ide");
  g.GerarCampo(F::fcInteiro, "B02", "cUF", 2, 2, 1, 35);
  g.GerarGrupo("/ide");
  EXPECT_EQ(g.ArquivoFormatoXML(), "<nfe:ide><nfe:cUF>35</nfe:cUF></nfe:ide>");
  // The prefix is put on opening and closing tags alike and does not stop the group from leaving
  // the path.
  EXPECT_EQ(g.TagNivel(), "");
}

TEST(TGerador, TxtLayoutFilledFromTheTemplate) {
  TGerador g;
  // Each template line is chosen by the identifier passed as the second argument of GerarGrupo,
  // and a field fills the placeholder made of its upper-case name followed by "¨".
  g.LayoutArquivoTXT().Add("<A>A|ID¨|");
  g.LayoutArquivoTXT().Add("<B>B|CUF¨|NATOP¨|");
  g.LayoutArquivoTXT().Add("<C>C|XNOME¨|");
  // The Id attribute of the group fills ID¨. The template has no place for versao, so that value
  // does not appear in the TXT text.
  g.GerarGrupo("infNFe Id=\"NFe35\" versao=\"4.00\"", "a");
  g.GerarGrupo("ide", "b");
  g.GerarCampo(F::fcInteiro, "B02", "cUF", 2, 2, 1, 35);
  g.GerarCampo(F::fcTexto, "B04", "natOp", 1, 60, 1, "VENDA");
  g.GerarGrupo("/ide");
  g.GerarGrupo("emit", "c");
  // An empty field still clears its placeholder, which leaves "C||" instead of the raw XNOME¨.
  g.GerarCampo(F::fcTexto, "C03", "xNome", 1, 60, 1, "");
  EXPECT_EQ(g.IDNivel(), "C");
  EXPECT_EQ(g.ArquivoFormatoTXT(), "<A>A|NFe35|\r\n<B>B|35|VENDA|\r\n<C>C||\r\n");
}

TEST(TGerador, ValidateOnlyFillsNoField) {
  TGerador g;
  g.Opcoes().SomenteValidar = true;
  g.LayoutArquivoTXT().Add("<B>B|CUF¨|");
  g.GerarGrupo("ide", "b");
  g.GerarCampo(F::fcInteiro, "B02", "cUF", 2, 2, 1, 35);
  // The template line of the group is still taken over, but its placeholder remains because the
  // field's value is not filled in.
  EXPECT_EQ(g.ArquivoFormatoTXT(), "<B>B|CUF¨|\r");
}

TEST(TGerador, GerarCampoCNPJCPF) {
  TGerador g;
  g.GerarGrupo("emit");
  // Punctuation is stripped first, and the 11 digits that remain select the CPF tag.
  g.GerarCampoCNPJCPF("C02", "C02a", "111.444.777-35", true, true);
  // The check digits should end in 81, so this is reported, yet the element is still written.
  g.GerarCampoCNPJCPF("C02", "C02a", "11.222.333/0001-80", true, true);
  // Twelve digits fit neither document; the value goes out as a CNPJ with an alert.
  g.GerarCampoCNPJCPF("C02", "C02a", "112223330001", true, false);
  // The empty value writes no element but does raise an alert, under both identifiers joined,
  // because it cannot be told which document was meant.
  g.GerarCampoCNPJCPF("C02", "C02a", "", false, true);
  EXPECT_EQ(g.ArquivoFormatoXML(), "<emit><CPF>11144477735</CPF><CNPJ>11222333000180</CNPJ><CNPJ>112223330001</CNPJ>");
  const std::string cnpj = Linha("<emit>", "C02", "CNPJ", "Conteúdo inválido", "CNPJ");
  EXPECT_EQ(Alertas(g), (std::vector<std::string>{
                            cnpj, cnpj, Linha("<emit>", "C02-C02a", "CNPJ-CPF", "Conteúdo inválido", "CNPJ/CPF")}));
}

TEST(TGerador, TextAppendedUnchangedAndDocumentJudgedByXmllint) {
  TPastaTemporaria pasta;
  TGerador g;
  g.Opcoes().IdentarXML = true;
  // The declaration has to be added before any group, as XML allows it only at the very start of a
  // document.
  g.GerarTexto("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  g.GerarGrupo("CFe");
  g.GerarGrupo("infCFe versao=\"0.08\"");
  g.GerarCampo(F::fcTexto, "B01", "xNome", 1, 60, 1, "Café & Cia <ltda>");
  g.GerarCampo(F::fcDecimal2, "B02", "vCFe", 1, 15, 1, 10.5);
  // Min 0 lets this required field be empty without an alert, which the empty alert list below
  // depends on.
  g.GerarCampo(F::fcTexto, "B03", "obs", 0, 60, 1, "");
  g.GerarGrupo("/infCFe");
  g.GerarGrupo("/CFe");
  EXPECT_EQ(XmllintNoout(pasta, g.ArquivoFormatoXML()), "");
  EXPECT_EQ(g.ListaDeAlertas().Count(), 0);
}

}  // namespace
}  // namespace vero::documents::teste
