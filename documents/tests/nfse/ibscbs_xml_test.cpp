// The tax-reform groups of the DPS and of the NFS-e in XML: written by the
// writer base and judged by xmllint against the national types (our
// wrapper schemas in testdata/nfse-ibscbs), read back by the reader base
// from fixtures that pass the same schemas, and the writer's occurrence and
// tag settings.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <regex>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/tests/nfse/BasesNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Default namespace that ConfereEsquema puts on a group before validation, and the one bound to
// the "nfse" prefix in the prefixed reading test. The expected texts of the writer carry no
// namespace declaration.
constexpr const char* kNamespace = "http://www.sped.fazenda.gov.br/nfse";

std::string Fixture(const std::string& nome) {
  return vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/nfse-ibscbs/" + nome);
}

// Without the blanks between tags and without the namespace declaration,
// as the writer serialises a group.
std::string Compacto(const std::string& xml) {
  // Only blanks between a closing and an opening bracket go, so blanks inside a text such as "Sala
  // 2" survive.
  std::string r = std::regex_replace(xml, std::regex(">\\s+<"), "><");
  // Matches the default declaration only; a prefixed one such as xmlns:nfse="..." would stay in
  // the text.
  r = std::regex_replace(r, std::regex(" xmlns=\"[^\"]*\""), "");
  return std::regex_replace(r, std::regex("^\\s+|\\s+$"), "");
}

// xmllint's verdict on a group put in the national namespace.
void ConfereEsquema(const std::string& xml, const std::string& esquema) {
  std::string texto = xml;
  // The search starts at 1 to skip "<" and stops at the end of the root's name: in "<IBSCBS><..."
  // that is index 7, giving "<IBSCBS xmlns=...>". The text must therefore begin with the root
  // element itself, for an XML declaration in front would receive the attribute. An empty text
  // finds no position and the insert throws std::out_of_range.
  const size_t fim = texto.find_first_of(" />", 1);
  texto.insert(fim, std::string(" xmlns=\"") + kNamespace + "\"");
  vero::testsupport::TToolSandbox dir("nfse-ibscbs");
  dir.Write("grupo.xml", texto);
  const std::string xsd = std::string(VERO_TESTDATA_DIR) + "/nfse-ibscbs/" + esquema;
  // xmllint reports its findings on stderr, so the redirection is what brings them into r.output
  // for the failure message. Exit code 0 means the group is valid.
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' grupo.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << texto;
}

// Keeps the parsed document alive beside its root: Raiz() hands out a plain pointer that is good
// only while this object lives. Moving a TLido moves the pointer to the document and not the
// document, so returning one by value from Carregar is fine.
struct TLido {
  std::unique_ptr<TVozuXmlDocument> doc = std::make_unique<TVozuXmlDocument>();
  const TVozuXmlNode* Raiz() const { return doc->Root(); }
};

TLido Carregar(const std::string& xml) {
  TLido l;
  l.doc->LoadFromXml(xml);
  return l;
}

// A null node becomes an empty string, so that a group the writer leaves out can be compared like
// any other result.
std::string Xml(const std::unique_ptr<TVozuXmlNode>& no) { return no ? no->OuterXml() : std::string(); }

// Callers pass the whole opening tag with its brackets, so closing tags and longer names with the
// same beginning are not counted.
int Conta(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// Looks for a fragment anywhere in each alert, since an alert can carry an "ID:..." part and a
// description around the text a test cares about.
bool TemAlerta(const TNFSeWClass& w, const std::string& parte) {
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i)
    if (w.ListaDeAlertas()[i].find(parte) != std::string::npos) return true;
  return false;
}

// A layout that switches groups and elements off and renames tags in its
// own configuration step.
class TLayoutReforma : public TNFSeWClass {
 public:
  using TNFSeWClass::TNFSeWClass;
  void Configuracao() override {
    // The base step runs first so that the values below win over whatever it sets.
    TNFSeWClass::Configuracao();
    // The occurrence values as the layout test shows them: -1 leaves the element out even when it
    // has a value, 0 leaves it out only when it is empty, and 1 writes an empty tag when there is
    // no value. So a filled finNFSe disappears, an empty cIndOp disappears, and an empty tpOper
    // becomes "<tpOper/>".
    OcorrenciasfinNFSe = -1;
    OcorrenciasindFinal = -1;
    OcorrenciascIndOp = 0;
    OcorrenciastpOper = 1;
    OcorrenciasindDest = -1;
    OcorrenciasCST = 0;
    OcorrenciascCredPres = 1;
    OcorrenciasCSTReg = 0;
    // The new names affect writing only; the base reader keeps looking for its own fixed names.
    TagIBSCBS = "IBSCBSDPS";
    TagCST = "CSTIBSCBS";
    TagCSTReg = "CSTRegX";
    // Each of these flags drops a whole group, even though the fixture the test starts from fills
    // all four.
    GerarDest = false;
    GerarImovel = false;
    GerarReeRepRes = false;
    GerarDif = false;
  }
};

TEST(IBSCBSXml, DPSDaFixtureVoltaIgualEPassaNoEsquema) {
  const std::string fixture = Fixture("dps_ibscbs.xml");
  // The fixture is validated before it is used as the expected text, so a failure here points at
  // the fixture and not at the reader or the writer.
  ConfereEsquema(Compacto(fixture), "IBSCBS_DPS.xsd");

  TProvedorFalso p;
  TNFSe n;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  // The reader and the writer hold a plain pointer to the note, which is declared before them and
  // so outlives them. The provider is declared first for the same reason.
  r->NFSe = &n;
  TLido l = Carregar(fixture);
  r->LerXMLIBSCBS(l.Raiz(), n.IBSCBS);
  EXPECT_TRUE(GrupoIBSCBSPreenchido(n.IBSCBS));

  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  const std::string escrito = Xml(w->GerarXMLIBSCBS(n.IBSCBS));
  // Text equality is stricter than the schema: element order, number format and omitted elements
  // must all match, so the fixture has to be written the way the writer formats its values.
  EXPECT_EQ(escrito, Compacto(fixture));
  EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << w->ListaDeAlertas().Text();
  ConfereEsquema(escrito, "IBSCBS_DPS.xsd");
}

// Checks the fields one by one because the round trip cannot: a reader and a writer that exchanged
// the same two fields would still give back the same text.
TEST(IBSCBSXml, LeituraDoDPS) {
  TProvedorFalso p;
  TNFSe n;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &n;
  TLido l = Carregar(Fixture("dps_ibscbs.xml"));
  r->LerXMLIBSCBS(l.Raiz(), n.IBSCBS);
  const TIBSCBSDPS& g = n.IBSCBS;
  EXPECT_EQ(g.finNFSe, TfinNFSe::fnfsRegular);
  EXPECT_EQ(g.indFinal, TindFinal::ifSim);
  EXPECT_EQ(g.cIndOp, "020101");
  EXPECT_EQ(g.tpOper, TtpOperGovNFSe::togRecebimentoPag);
  ASSERT_EQ(g.gRefNFSe.Count(), 2);
  EXPECT_EQ(g.gRefNFSe.Items(1)->refNFSe, "35503082211222333000181000000000000000000000000002");
  EXPECT_EQ(g.tpEnteGov, TtpEnteGov::tcgDistritoFederal);
  EXPECT_EQ(g.indDest, TindDest::idTomadorAdquirenteIguais);
  EXPECT_EQ(g.dest.CNPJCPF, "11222333000181");
  EXPECT_EQ(g.dest.RazaoSocial, "Destino Ltda");
  EXPECT_EQ(g.dest.Endereco.endNac.CodigoMunicipio, 3550308);
  // The postal code is text, which keeps its leading zero, while the city code beside it is a
  // number.
  EXPECT_EQ(g.dest.Endereco.endNac.CEP, "01001000");
  EXPECT_EQ(g.dest.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(g.dest.Telefone, "11999998888");
  EXPECT_EQ(g.imovel.inscImobFisc, "IMOB-77");
  EXPECT_EQ(g.imovel.Endereco.endExt.cEndPost, "1000-001");
  EXPECT_EQ(g.imovel.Endereco.Logradouro, "Rua Augusta");
  // The three documents cover the three kinds in turn, national, other fiscal and other, and their
  // suppliers are identified in three ways: by an 11-digit CPF in the shared CNPJCPF field, by a
  // foreign NIF, and by the reason for having no NIF.
  const TdocumentosCollection& docs = g.valores.gReeRepRes.documentos;
  ASSERT_EQ(docs.Count(), 3);
  EXPECT_EQ(docs.Items(0)->dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFe);
  EXPECT_EQ(docs.Items(0)->fornec.CNPJCPF, "12345678909");
  EXPECT_EQ(docs.Items(0)->dtEmiDoc, vero::rtl::EncodeDate(2025, 1, 31));
  EXPECT_EQ(docs.Items(0)->tpReeRepRes, TtpReeRepRes::trrr02);
  EXPECT_DOUBLE_EQ(docs.Items(0)->vlrReeRepRes, 150.25);
  EXPECT_EQ(docs.Items(1)->docFiscalOutro.cMunDocFiscal, 4106902);
  EXPECT_EQ(docs.Items(1)->fornec.NIF, "PT123456789");
  EXPECT_EQ(docs.Items(1)->tpReeRepRes, TtpReeRepRes::trrr99);
  EXPECT_EQ(docs.Items(2)->docOutro.nDoc, "REC-1");
  EXPECT_EQ(docs.Items(2)->fornec.cNaoNIF, TNaoNIF::tnnNaoExigencia);
  const TgIBSCBS& t = g.valores.trib.gIBSCBS;
  EXPECT_EQ(t.CST, TCSTIBSCBS::cst200);
  EXPECT_EQ(t.cClassTrib, "200001");
  EXPECT_EQ(t.cCredPres, TcCredPres::cp05);
  EXPECT_EQ(t.gTribRegular.CSTReg, TCSTIBSCBS::cst000);
  EXPECT_DOUBLE_EQ(t.gDif.pDifMun, 20.5);
}

TEST(IBSCBSXml, NFSeLidoComTudoEEscritoSemOQueSoSeLe) {
  const std::string fixture = Fixture("nfse_ibscbs.xml");
  ConfereEsquema(Compacto(fixture), "IBSCBS_NFSe.xsd");
  TProvedorFalso p;
  TNFSe n;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &n;
  // The section name is the city code that cLocalidadeIncid carries, and the UF comes from that
  // section. The city's name does not: it stays "Sao Paulo" as in the XML, not the table's
  // accented "São Paulo". The table must be set before the read.
  vero::rtl::TMemIniFile servicos;
  servicos.LoadFromText("[3550308]\nNome=São Paulo\nUF=SP\n");
  r->IniParams = &servicos;
  TLido l = Carregar(fixture);
  r->LerXMLIBSCBSNFSe(l.Raiz(), n.infNFSe.IBSCBS);
  const TIBSCBSNfse& g = n.infNFSe.IBSCBS;
  EXPECT_EQ(g.cLocalidadeIncid, 3550308);
  EXPECT_EQ(g.xLocalidadeIncid, "Sao Paulo");
  EXPECT_EQ(g.UFLocalidadeIncid, "SP");
  EXPECT_DOUBLE_EQ(g.pRedutor, 5);
  // Among the values checked from here on, vCalcReeRepRes, the gTribRegular, gTribCompraGov and
  // credit groups and the deferral amounts are read into the model but do not appear in the text
  // written below.
  EXPECT_DOUBLE_EQ(g.valores.vCalcReeRepRes, 50);
  EXPECT_DOUBLE_EQ(g.valores.fed.pAliqEfetCBS, 0.87);
  EXPECT_DOUBLE_EQ(g.totCIBS.gTribRegular.vTribRegCBS, 8.8);
  EXPECT_DOUBLE_EQ(g.totCIBS.gTribCompraGov.pIBSMun, 0.07);
  EXPECT_DOUBLE_EQ(g.totCIBS.gIBS.gIBSCredPres.vCredPresIBS, 0.15);
  EXPECT_DOUBLE_EQ(g.totCIBS.gIBS.gIBSUFTot.vDifUF, 0.01);
  EXPECT_DOUBLE_EQ(g.totCIBS.gIBS.gIBSMunTot.vIBSMun, 0.4);
  EXPECT_DOUBLE_EQ(g.totCIBS.gCBS.gCBSCredPres.pCredPresCBS, 2.5);
  EXPECT_DOUBLE_EQ(g.totCIBS.gCBS.vDifCBS, 0.03);
  EXPECT_DOUBLE_EQ(g.totCIBS.gCBS.vCBS, 8.7);

  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  // Unlike GerarXMLIBSCBS this takes no group as argument and works from the note set in w->NFSe,
  // which must be assigned first.
  const std::string escrito = Xml(w->GerarXMLIBSCBSNFSe());
  // The amounts are consistent with each other: vIBSTot 1.30 is 0.90 + 0.40, and vTotNF 1010.00 is
  // the base 1000.00 plus 1.30 of IBS and 8.70 of CBS.
  EXPECT_EQ(escrito,
            "<IBSCBS><cLocalidadeIncid>3550308</cLocalidadeIncid><xLocalidadeIncid>Sao Paulo</xLocalidadeIncid>"
            "<pRedutor>5.00</pRedutor><valores><vBC>1000.00</vBC>"
            "<uf><pIBSUF>0.10</pIBSUF><pRedAliqUF>1.00</pRedAliqUF><pAliqEfetUF>0.09</pAliqEfetUF></uf>"
            "<mun><pIBSMun>0.05</pIBSMun><pRedAliqMun>2.00</pRedAliqMun><pAliqEfetMun>0.04</pAliqEfetMun></mun>"
            "<fed><pCBS>0.90</pCBS><pRedAliqCBS>3.00</pRedAliqCBS><pAliqEfetCBS>0.87</pAliqEfetCBS></fed></valores>"
            "<totCIBS><vTotNF>1010.00</vTotNF><gIBS><vIBSTot>1.30</vIBSTot><gIBSUFTot><vIBSUF>0.90</vIBSUF>"
            "</gIBSUFTot><gIBSMunTot><vIBSMun>0.40</vIBSMun></gIBSMunTot></gIBS><gCBS><vCBS>8.70</vCBS></gCBS>"
            "</totCIBS></IBSCBS>");
  EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << w->ListaDeAlertas().Text();
  // The shorter text must still pass, which shows that the schema treats the groups left out as
  // optional.
  ConfereEsquema(escrito, "IBSCBS_NFSe.xsd");
}

TEST(IBSCBSXml, NFSeComLocalidadeZeroENomeLongo) {
  TProvedorFalso p;
  TNFSe n;
  // These 19 characters exceed the writer's limit, while the 9 of "Sao Paulo" in the previous test
  // raise no alert. The name is still written whole: the alert neither cuts the text nor stops the
  // writer.
  n.infNFSe.IBSCBS.xLocalidadeIncid = "Sao Jose dos Campos";
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  const std::string escrito = Xml(w->GerarXMLIBSCBSNFSe());
  // A city code of 0 is not treated as absent but padded to seven digits, whereas a zero pRedutor
  // is left out.
  EXPECT_NE(escrito.find("<cLocalidadeIncid>0000000</cLocalidadeIncid>"), std::string::npos) << escrito;
  EXPECT_NE(escrito.find("<xLocalidadeIncid>Sao Jose dos Campos</xLocalidadeIncid>"), std::string::npos);
  EXPECT_EQ(escrito.find("pRedutor"), std::string::npos);
  EXPECT_TRUE(TemAlerta(*w, "xLocalidadeIncid() - Tamanho maior que o máximo permitido"))
      << w->ListaDeAlertas().Text();
}

TEST(IBSCBSXml, DPSComOModeloEmBranco) {
  TProvedorFalso p;
  TNFSe n;
  // The writer does not consult this check: the blank group is written all the same below, so a
  // caller that wants to omit an unused group has to ask first.
  EXPECT_FALSE(GrupoIBSCBSPreenchido(n.IBSCBS));
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  // An untouched model already yields codes for finNFSe, indFinal and indDest. The required
  // cIndOp, CST and cClassTrib come out as empty tags with an alert recorded for the first two,
  // and the optional parts are absent.
  EXPECT_EQ(Xml(w->GerarXMLIBSCBS(n.IBSCBS)),
            "<IBSCBS><finNFSe>0</finNFSe><indFinal>1</indFinal><cIndOp/><indDest>0</indDest>"
            "<valores><trib><gIBSCBS><CST/><cClassTrib/></gIBSCBS></trib></valores></IBSCBS>");
  // Recorded, not raised.
  EXPECT_TRUE(TemAlerta(*w, "cIndOp() - Nenhum valor informado"));
  EXPECT_TRUE(TemAlerta(*w, "CST() - Nenhum valor informado"));
}

// Every case sets a single field on a fresh note, so each result belongs to that field alone. The
// property's address counts through its postal code and not its street, and a recipient counts
// through the name: one with only a CNPJ leaves the group unfilled.
TEST(IBSCBSXml, QuandoOGrupoDoDPSContaComoPreenchido) {
  struct Caso {
    const char* nome;
    void (*preencher)(TIBSCBSDPS&);
    bool preenchido;
  } casos[] = {
      {"destinatário", [](TIBSCBSDPS& g) { g.dest.RazaoSocial = "X"; }, true},
      {"CIB", [](TIBSCBSDPS& g) { g.imovel.cCIB = "12345678"; }, true},
      {"CEP do imóvel", [](TIBSCBSDPS& g) { g.imovel.Endereco.CEP = "01001000"; }, true},
      {"código postal exterior", [](TIBSCBSDPS& g) { g.imovel.Endereco.endExt.cEndPost = "1000"; }, true},
      {"CST", [](TIBSCBSDPS& g) { g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000; }, true},
      {"só a rua do imóvel", [](TIBSCBSDPS& g) { g.imovel.Endereco.Logradouro = "Rua"; }, false},
      {"só o CNPJ do destinatário", [](TIBSCBSDPS& g) { g.dest.CNPJCPF = "11222333000181"; }, false},
      {"só a classificação", [](TIBSCBSDPS& g) { g.valores.trib.gIBSCBS.cClassTrib = "000001"; }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    c.preencher(n.IBSCBS);
    EXPECT_EQ(GrupoIBSCBSPreenchido(n.IBSCBS), c.preenchido);
  }
}

TEST(IBSCBSXml, MaisReferenciasEDocumentosQueOMaximoGeramAlertaEVaoTodos) {
  TProvedorFalso p;
  TNFSe n;
  // One reference above the limit of 99. The remainder keeps the last part to one digit, so every
  // key has 49 + 1 = 50 characters; a plain i would make it 51 from 10 on.
  for (int i = 0; i < 100; ++i) n.IBSCBS.gRefNFSe.New()->refNFSe = std::string(49, '1') + std::to_string(i % 10);
  // Likewise one document above the limit of 1000.
  for (int i = 0; i < 1001; ++i) {
    TdocumentosCollectionItem& d = *n.IBSCBS.valores.gReeRepRes.documentos.New();
    d.docOutro.nDoc = "D" + std::to_string(i);
    d.docOutro.xDoc = "Doc";
    d.dtEmiDoc = d.dtCompDoc = vero::rtl::EncodeDate(2025, 1, 2);
  }
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  const std::string escrito = Xml(w->GerarXMLIBSCBS(n.IBSCBS));
  // Going over the limit truncates nothing: all entries are written, and the alerts are the only
  // sign.
  EXPECT_EQ(Conta(escrito, "<refNFSe>"), 100);
  EXPECT_EQ(Conta(escrito, "<documentos>"), 1001);
  EXPECT_TRUE(TemAlerta(*w, "ID:BB02/gRefNFSe(Chave da NFS-e referenciada) - Número de ocorrências maior que o "
                            "máximo permitido - Máximo 99."))
      << w->ListaDeAlertas().Text();
  EXPECT_TRUE(
      TemAlerta(*w, "ID:#1/documentos() - Número de ocorrências maior que o máximo permitido - Máximo 1000."))
      << w->ListaDeAlertas().Text();

  TNFSe m;
  // Exactly 99 is still allowed, which fixes the limit as inclusive. The returned XML is dropped
  // because only the alerts matter here.
  for (int i = 0; i < 99; ++i) m.IBSCBS.gRefNFSe.New()->refNFSe = std::string(50, '2');
  auto w2 = TNFSeWClass::Criar<TEscritorTeste>(p);
  w2->NFSe = &m;
  w2->GerarXMLIBSCBS(m.IBSCBS);
  EXPECT_FALSE(TemAlerta(*w2, "Número de ocorrências"));
}

// The kinds are tried in a fixed order, dFeNacional, docFiscalOutro, then docOutro, and the first
// one filled is the only one written. The first document has all three and keeps dFeNacional; the
// second has the last two and keeps docFiscalOutro, so docOutro appears nowhere.
TEST(IBSCBSXml, UmDocumentoSoComOPrimeiroGrupoPreenchido) {
  TProvedorFalso p;
  TNFSe n;
  TdocumentosCollectionItem& d = *n.IBSCBS.valores.gReeRepRes.documentos.New();
  d.dFeNacional.chaveDFe = "123";
  d.docFiscalOutro.cMunDocFiscal = 3550308;
  d.docOutro.nDoc = "X";
  TdocumentosCollectionItem& e = *n.IBSCBS.valores.gReeRepRes.documentos.New();
  e.docFiscalOutro.cMunDocFiscal = 3550308;
  e.docOutro.nDoc = "X";
  n.IBSCBS.valores.gReeRepRes.documentos.New();  // none of them
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  const std::string escrito = Xml(w->GerarXMLValores(n.IBSCBS.valores));
  EXPECT_EQ(Conta(escrito, "<dFeNacional>"), 1);
  EXPECT_EQ(Conta(escrito, "<docFiscalOutro>"), 1);
  EXPECT_EQ(Conta(escrito, "<docOutro>"), 0);
  // A document of no kind is not skipped: its zero dates become empty tags, the type falls to 01
  // and the amount to 0.00.
  EXPECT_NE(escrito.find("<documentos><dtEmiDoc/><dtCompDoc/><tpReeRepRes>01</tpReeRepRes><vlrReeRepRes>0.00"
                         "</vlrReeRepRes></documentos>"),
            std::string::npos)
      << escrito;
}

TEST(IBSCBSXml, EnderecoDoDestinatario) {
  TProvedorFalso p;
  // No note is assigned to this writer, since the address method needs only its argument.
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  Tender e;
  EXPECT_EQ(Xml(w->GerarXMLEnderecoDestinatario(e)), "");
  e.endNac.CodigoMunicipio = 3550308;
  // The city code alone is enough to open "end", but endNac waits for the postal code too. Street,
  // number and district are required and appear as empty tags.
  EXPECT_EQ(Xml(w->GerarXMLEnderecoDestinatario(e)), "<end><xLgr/><nro/><xBairro/></end>");
  e.endNac.CEP = "01001000";
  e.Logradouro = "Rua A";
  EXPECT_EQ(Xml(w->GerarXMLEnderecoDestinatario(e)),
            "<end><endNac><cMun>3550308</cMun><CEP>01001000</CEP></endNac><xLgr>Rua A</xLgr><nro/><xBairro/></end>");

  Tender x;
  x.endExt.CodigoPais = 6076;
  // With a foreign postal code the address goes out as endExt, and the country code 6076 is
  // written as "PT".
  x.endExt.cEndPost = "1000";
  x.endExt.xCidade = "Lisboa";
  x.endExt.xEstProvReg = "Lisboa";
  x.Logradouro = "Rua B";
  x.Numero = "1";
  x.Bairro = "Centro";
  const std::string exterior = Xml(w->GerarXMLEnderecoDestinatario(x));
  EXPECT_EQ(exterior,
            "<end><endExt><cPais>PT</cPais><cEndPost>1000</cEndPost><xCidade>Lisboa</xCidade><xEstProvReg>Lisboa"
            "</xEstProvReg></endExt><xLgr>Rua B</xLgr><nro>1</nro><xBairro>Centro</xBairro></end>");

  // Back through the reader: the country from its ISO code; an unknown code is 0.
  TNFSe n;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &n;
  TLido l = Carregar(exterior);
  Tender lido;
  r->LerXMLEnderecoDestinatario(l.Raiz(), lido);
  EXPECT_EQ(lido.endExt.CodigoPais, 6076);
  EXPECT_EQ(lido.endExt.xCidade, "Lisboa");
  EXPECT_EQ(lido.Bairro, "Centro");
  TLido z = Carregar("<end><endExt><cPais>ZZ</cPais></endExt></end>");
  // The same Tender is read into a second time on purpose, so that values left from Lisbon would
  // show.
  r->LerXMLEnderecoDestinatario(z.Raiz(), lido);
  EXPECT_EQ(lido.endExt.CodigoPais, 0);
  EXPECT_EQ(lido.Bairro, "");  // absent: overwritten
}

TEST(IBSCBSXml, Imovel) {
  TProvedorFalso p;
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  TNFSe n;
  w->NFSe = &n;
  // A street alone does not produce the group, in line with GrupoIBSCBSPreenchido.
  n.IBSCBS.imovel.Endereco.Logradouro = "Rua C";
  EXPECT_EQ(Xml(w->GerarXMLIBSCBS(n.IBSCBS)).find("imovel"), std::string::npos);
  n.IBSCBS.imovel.cCIB = "12345678";
  n.IBSCBS.imovel.Endereco.CEP = "01001000";
  // The CIB takes precedence: once it is filled the address is left out, although its postal code
  // is filled too. Clearing the CIB below brings the address back, with CEP directly under "end"
  // and not inside endNac as for a recipient.
  EXPECT_NE(Xml(w->GerarXMLIBSCBS(n.IBSCBS)).find("<imovel><cCIB>12345678</cCIB></imovel>"), std::string::npos);
  n.IBSCBS.imovel.cCIB.clear();
  EXPECT_NE(Xml(w->GerarXMLIBSCBS(n.IBSCBS))
                .find("<imovel><end><CEP>01001000</CEP><xLgr>Rua C</xLgr><nro/><xBairro/></end></imovel>"),
            std::string::npos);
}

TEST(IBSCBSXml, OcorrenciasENomesDaConfiguracaoDoLeiaute) {
  TProvedorFalso p;
  TNFSe n;
  {
    // Filled from the fixture, so every group has something to write.
    auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
    r->NFSe = &n;
    TLido l = Carregar(Fixture("dps_ibscbs.xml"));
    r->LerXMLIBSCBS(l.Raiz(), n.IBSCBS);
  }
  // Emptied so that the occurrence settings of 0 and 1 have something to decide; CST and CSTReg
  // stay filled and are written in spite of their 0.
  n.IBSCBS.cIndOp.clear();
  n.IBSCBS.tpOper = TtpOperGovNFSe::togNenhum;
  n.IBSCBS.valores.trib.gIBSCBS.cCredPres = TcCredPres::cpNenhum;
  auto w = TNFSeWClass::Criar<TLayoutReforma>(p);
  w->NFSe = &n;
  const std::string escrito = Xml(w->GerarXMLIBSCBS(n.IBSCBS));
  EXPECT_EQ(escrito,
            "<IBSCBSDPS><tpOper/><gRefNFSe><refNFSe>35503082211222333000181000000000000000000000000001</refNFSe>"
            "<refNFSe>35503082211222333000181000000000000000000000000002</refNFSe></gRefNFSe>"
            "<tpEnteGov>3</tpEnteGov><valores><trib><gIBSCBS><CSTIBSCBS>200</CSTIBSCBS>"
            "<cClassTrib>200001</cClassTrib><cCredPres/><gTribRegular><CSTRegX>000</CSTRegX>"
            "<cClassTribReg>000001</cClassTribReg></gTribRegular></gIBSCBS></trib></valores></IBSCBSDPS>");

  // The base reader looks for "CST" and "CSTReg" whatever the layout wrote.
  TNFSe m;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &m;
  TLido l = Carregar(escrito);
  // The renamed root does no harm because the reader receives the node itself. The two renamed
  // codes are not found and read as absent, without an error.
  r->LerXMLIBSCBS(l.Raiz(), m.IBSCBS);
  EXPECT_EQ(m.IBSCBS.valores.trib.gIBSCBS.CST, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(m.IBSCBS.valores.trib.gIBSCBS.gTribRegular.CSTReg, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(m.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "200001");
  EXPECT_EQ(m.IBSCBS.gRefNFSe.Count(), 2);
}

TEST(IBSCBSXml, GRefNFSeSempreSemPrefixo) {
  TProvedorFalso p;
  TNFSe n;
  n.IBSCBS.gRefNFSe.New()->refNFSe = std::string(50, '3');
  n.IBSCBS.cIndOp = "020101";
  auto w = TNFSeWClass::Criar<TEscritorTeste>(p);
  w->NFSe = &n;
  w->SetPrefixo("nfse");
  const std::string escrito = Xml(w->GerarXMLIBSCBS(n.IBSCBS));
  // rfind with position 0 tests only the start of the text, so this checks that the root and its
  // first child both carry the prefix.
  EXPECT_EQ(escrito.rfind("<nfse:IBSCBS><nfse:finNFSe>0</nfse:finNFSe>", 0), 0u) << escrito;
  EXPECT_NE(escrito.find("<gRefNFSe><nfse:refNFSe>"), std::string::npos) << escrito;

  // Prefixed elements are read by local name, the references only under
  // their plain names.
  TNFSe m;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &m;
  // Built by hand because a prefixed document needs its prefix declared, and the text written
  // above opens with a bare "<nfse:IBSCBS>".
  TLido l = Carregar(std::string("<nfse:IBSCBS xmlns:nfse=\"") + kNamespace +
                     "\"><nfse:cIndOp>020101</nfse:cIndOp><nfse:gRefNFSe><nfse:refNFSe>" + std::string(50, '4') +
                     "</nfse:refNFSe></nfse:gRefNFSe><nfse:indDest>1</nfse:indDest></nfse:IBSCBS>");
  r->LerXMLIBSCBS(l.Raiz(), m.IBSCBS);
  EXPECT_EQ(m.IBSCBS.cIndOp, "020101");
  EXPECT_EQ(m.IBSCBS.indDest, TindDest::idTomadorAdquirenteIguais);
  EXPECT_EQ(m.IBSCBS.gRefNFSe.Count(), 0);
}

TEST(IBSCBSXml, LeituraDeCodigosAusentes) {
  TProvedorFalso p;
  TNFSe n;
  // Values other than the defaults are set beforehand to tell apart the codes an absent element
  // leaves alone from those it resets.
  n.IBSCBS.finNFSe = TfinNFSe::fnfsDebito;
  n.IBSCBS.indFinal = TindFinal::ifSim;
  n.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais;
  n.IBSCBS.tpOper = TtpOperGovNFSe::togFornecimento;
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
  r->NFSe = &n;
  TLido l = Carregar(
      "<IBSCBS><cIndOp>1</cIndOp><dest><cNaoNIF>x</cNaoNIF></dest><valores><gReeRepRes><documentos>"
      "<vlrReeRepRes>1.5</vlrReeRepRes></documentos></gReeRepRes><trib><gIBSCBS/></trib></valores></IBSCBS>");
  r->LerXMLIBSCBS(l.Raiz(), n.IBSCBS);
  // Only finNFSe and indDest survive a missing element; the other codes checked fall back to a
  // default. Reading into a used note can therefore leave old values behind, and a clean result
  // needs a fresh one.
  EXPECT_EQ(n.IBSCBS.finNFSe, TfinNFSe::fnfsDebito);  // kept
  EXPECT_EQ(n.IBSCBS.indFinal, TindFinal::ifNao);
  EXPECT_EQ(n.IBSCBS.indDest, TindDest::idTomadorAdquirenteIguais);  // kept
  EXPECT_EQ(n.IBSCBS.tpOper, TtpOperGovNFSe::togNenhum);
  EXPECT_EQ(n.IBSCBS.tpEnteGov, TtpEnteGov::tcgNenhum);
  // The content "x" is no valid code, yet this field falls back quietly, whereas the codes in the
  // next test raise an exception.
  EXPECT_EQ(n.IBSCBS.dest.cNaoNIF, TNaoNIF::tnnNaoInformado);
  EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.CST, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.cCredPres, TcCredPres::cpNenhum);
  const TdocumentosCollectionItem& d = *n.IBSCBS.valores.gReeRepRes.documentos.Items(0);
  EXPECT_EQ(d.tpReeRepRes, TtpReeRepRes::trrr01);
  EXPECT_EQ(d.dtEmiDoc, 0);
  EXPECT_DOUBLE_EQ(d.vlrReeRepRes, 1.5);

  // Reading again appends.
  r->LerXMLIBSCBS(l.Raiz(), n.IBSCBS);
  // Single fields are overwritten but the list is not emptied, so the same document read twice
  // gives 1 + 1 entries.
  EXPECT_EQ(n.IBSCBS.valores.gReeRepRes.documentos.Count(), 2);
}

// A code must match exactly: "1" is refused for CSTReg because nothing pads it to three digits. An
// absent code is normally accepted, but a dFeNacional without its tipoChaveDFe is an error, and
// the message then ends in an empty value.
TEST(IBSCBSXml, CodigoInvalidoNaLeituraFalha) {
  struct Caso {
    const char* xml;
    const char* mensagem;
  } casos[] = {
      {"<IBSCBS><finNFSe>9</finNFSe></IBSCBS>", "Valor string inválido para TfinNFSe: 9"},
      {"<IBSCBS><indFinal>2</indFinal></IBSCBS>", "Valor string inválido para TindFinal: 2"},
      {"<IBSCBS><tpOper>9</tpOper></IBSCBS>", "Valor string inválido para TtpOperGovNFSe: 9"},
      {"<IBSCBS><tpEnteGov>7</tpEnteGov></IBSCBS>", "Valor string inválido para TtpEnteGov: 7"},
      {"<IBSCBS><indDest>5</indDest></IBSCBS>", "Valor string inválido para TindDest: 5"},
      {"<IBSCBS><valores><gReeRepRes><documentos><dFeNacional><tipoChaveDFe>5</tipoChaveDFe></dFeNacional>"
       "</documentos></gReeRepRes></valores></IBSCBS>",
       "Valor string inválido para TtipoChaveDFe: 5"},
      {"<IBSCBS><valores><gReeRepRes><documentos><dFeNacional/></documentos></gReeRepRes></valores></IBSCBS>",
       "Valor string inválido para TtipoChaveDFe: "},
      {"<IBSCBS><valores><gReeRepRes><documentos><tpReeRepRes>05</tpReeRepRes></documentos></gReeRepRes>"
       "</valores></IBSCBS>",
       "Valor string inválido para TtpReeRepRes: 05"},
      {"<IBSCBS><valores><trib><gIBSCBS><CST>999</CST></gIBSCBS></trib></valores></IBSCBS>",
       "Valor string inválido para TCSTIBSCBS: 999"},
      {"<IBSCBS><valores><trib><gIBSCBS><cCredPres>99</cCredPres></gIBSCBS></trib></valores></IBSCBS>",
       "Valor string inválido para TcCredPres: 99"},
      {"<IBSCBS><valores><trib><gIBSCBS><gTribRegular><CSTReg>1</CSTReg></gTribRegular></gIBSCBS></trib>"
       "</valores></IBSCBS>",
       "Valor string inválido para TCSTIBSCBS: 1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.xml);
    TProvedorFalso p;
    TNFSe n;
    auto r = TNFSeRClass::Criar<TLeitorTeste>(p);
    r->NFSe = &n;
    // Parsing stays outside the try, so a malformed text cannot pass for the expected exception.
    TLido l = Carregar(c.xml);
    try {
      r->LerXMLIBSCBS(l.Raiz(), n.IBSCBS);
      // Reached only when the read did not throw. The failure is recorded and the loop goes on to
      // the remaining cases.
      ADD_FAILURE() << "sem exceção";
    } catch (const std::exception& e) {
      // The whole message is compared, so the type's name and the refused value are both part of
      // what callers can rely on.
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
