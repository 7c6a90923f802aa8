// The Ginfes layout: its RPS inside a Ginfes batch judged by xmllint
// against the Ginfes batch schema, the reform-era groups (which that schema
// predates) written, read and written again unchanged, their edge cases,
// the note's INI form through the same layout, and the BHISS reader's
// clean-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/Ginfes/GinfesReader.h"
#include "documents/nfse/layouts/Ginfes/GinfesWriter.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// VERO_TESTDATA_DIR is a macro the build has to define; without it nothing here compiles.
const std::string kDados = std::string(VERO_TESTDATA_DIR);
// Built from kDados, so it has to stay below it: constants of one source file are initialised from
// top to bottom.
const std::string kXsdGinfes =
    kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/GINFES_V03/servico_enviar_lote_rps_envio_v03.xsd";
// One URI serves both the provider and the batch envelope. The RPS binds it to the prefix ns4 and
// the envelope to tipos; a schema check compares URIs, not prefixes, so the two halves fit
// together.
const std::string kNameSpaceTipos = "http://www.ginfes.com.br/tipos_v03.xsd";

class TProvedorGinfes : public TProvedorABRASF {
 public:
  TProvedorGinfes() : TProvedorABRASF(kNameSpaceTipos) { Geral.NomeAtributoId = "Id"; }
};

// Baseline note without any reform group. The amounts agree with each other: a rate of 2 percent
// on a base of 500 gives the ISS of 10. Aliquota holds the percentage, and the writer turns it
// into a fraction. Tests change single fields after this call, so a new value here also alters the
// texts they expect.
void PreencherNota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "15";
  n.IdentificacaoRps.Serie = "1";
  n.DataEmissao = vero::rtl::EncodeDate(2025, 4, 2) + vero::rtl::EncodeTime(9, 0, 0, 0);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "1401";
  s.Discriminacao = "Manutencao de equipamento";
  s.CodigoMunicipio = "3518800";
  s.Valores.ValorServicos = 500;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.Valores.ValorIss = 10;
  s.Valores.BaseCalculo = 500;
  s.Valores.Aliquota = 2;
  s.Valores.ValorLiquidoNfse = 500;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "778899";
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Fulano de Tal";
  t.Endereco.Endereco = "Rua Um";
  t.Endereco.Numero = "5";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3518800";
  t.Endereco.UF = "SP";
  t.Endereco.CEP = "07000000";
  // A country of 0 would send the address out as EnderecoExterior instead, which the "tomador sem
  // país" case relies on.
  t.Endereco.CodigoPais = 1058;
  t.Contato.Email = "fulano@exemplo.com.br";
}

// The reform-era groups on top.
void PreencherReforma(TNFSe& n) {
  // Punctuated on purpose of the check: the XML carries the digits alone, 101011000, and that is
  // also what comes back when it is read.
  n.Servico.CodigoNBS = "1.0101.10.00";
  TComExterior& c = n.Servico.ComExterior;
  c.mdPrestacao = TmdPrestacao::mpTransfronteirico;
  c.vincPrest = TvincPrest::vpSemVinculo;
  c.tpMoeda = 220;
  // Decides whether comExt is written at all; at zero the whole group is dropped, whatever its
  // other fields hold.
  c.vServMoeda = 150.25;
  c.mecAFComexP = TmecAFComexP::mapsNenhum;
  c.mecAFComexT = TmecAFComexT::matsNenhum;
  c.movTempBens = TMovTempBens::mtNao;
  c.nDI = "DI123";
  c.mdic = 1;
  TValores& v = n.Servico.Valores;
  // The CST is the key of the federal group: with cstVazio no tribFed is written, even with the
  // amounts below filled in.
  v.tribFed.CST = TCST::cst01;
  v.tribFed.vBCPisCofins = 500;
  v.tribFed.pAliqPis = 0.65;
  v.tribFed.pAliqCofins = 3;
  v.tribFed.vPis = 3.25;
  v.tribFed.vCofins = 15;
  v.totTrib.pTotTribFed = 4.5;
  v.totTrib.pTotTribEst = 1;
  v.totTrib.pTotTribMun = 2;
  n.IBSCBS.dest.RazaoSocial = "Destinatario Final";
  n.IBSCBS.dest.CNPJCPF = "44555666000199";
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  // These belong to infNFSe.IBSCBS, a different record from n.IBSCBS above, yet the XML places
  // them inside the same IBSCBS element. There vBC follows pRedutor directly, although in the
  // record it sits one level deeper, under valores.
  n.infNFSe.IBSCBS.cLocalidadeIncid = 3518800;
  n.infNFSe.IBSCBS.pRedutor = 10;
  n.infNFSe.IBSCBS.valores.vBC = 450;
}

// Runs the Ginfes writer over the note and returns the XML without its declaration, because Lote
// pastes the result into a document that already has one, and XML allows it only at the very
// start. Text without "?>" comes back whole. A false GerarXml is reported but does not stop the
// function, so callers still get a string to print.
std::string Escrever(TProvedorGinfes& p, TNFSe& n, std::string* alertas = nullptr) {
  auto w = TNFSeWClass::Criar<TNFSeW_Ginfes>(p);
  w->NFSe = &n;
  EXPECT_TRUE(w->GerarXml());
  if (alertas != nullptr) *alertas = Alertas(*w);
  const std::string xml = w->Document().SaveToXml();
  const auto fim = xml.find("?>");
  return fim == std::string::npos ? xml : xml.substr(fim + 2);
}

// ASSERT_TRUE needs a function returning void, which is why the note comes back through a
// parameter. A failed read leaves this helper only; the calling test carries on with whatever n
// then holds.
void Ler(TProvedorGinfes& p, const std::string& xml, TNFSe& n) {
  auto r = TNFSeRClass::Criar<TNFSeR_Ginfes>(p);
  r->NFSe = &n;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
}

// Wraps exactly one RPS, since QuantidadeRps is fixed at 1. The CNPJ and municipal registration
// repeat those PreencherNota gives the provider. The fragment must declare its own ns4 prefix and
// carry no XML declaration, or the batch would not be well-formed.
std::string Lote(const std::string& rps) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<EnviarLoteRpsEnvio xmlns=\"http://www.ginfes.com.br/servico_enviar_lote_rps_envio_v03.xsd\" "
         "xmlns:tipos=\"" +
         kNameSpaceTipos +
         "\"><LoteRps Id=\"Lote_3\"><tipos:NumeroLote>3</tipos:NumeroLote><tipos:Cnpj>11222333000181</tipos:Cnpj>"
         "<tipos:InscricaoMunicipal>778899</tipos:InscricaoMunicipal><tipos:QuantidadeRps>1</tipos:QuantidadeRps>"
         "<tipos:ListaRps>" +
         rps + "</tipos:ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

TEST(Ginfes, RpsInsideTheBatchPassesTheGinfesSchema) {
  TProvedorGinfes p;
  TNFSe n;
  PreencherNota(n);
  const std::string rps = Escrever(p, n);
  // The declaration of ns4 has to be on the Rps element itself, so that the fragment can be parsed
  // both inside the batch and alone.
  EXPECT_NE(rps.find("<ns4:Rps xmlns:ns4=\"" + kNameSpaceTipos + "\">"), std::string::npos) << rps;
  // Fraction of the rate, retentions always.
  EXPECT_NE(rps.find("<ns4:Aliquota>0.0200</ns4:Aliquota>"), std::string::npos) << rps;
  // PreencherNota never sets ValorPis, so this is the zero of an untouched field being written
  // out.
  EXPECT_NE(rps.find("<ns4:ValorPis>0.00</ns4:ValorPis>"), std::string::npos) << rps;
  // Esquema reports problems as text; an empty string is a pass.
  EXPECT_EQ(Esquema(Lote(rps), kXsdGinfes), "");
}

TEST(Ginfes, ReformGroupsWrittenReadAndWrittenAgainUnchanged) {
  TProvedorGinfes p;
  TNFSe n;
  PreencherNota(n);
  PreencherReforma(n);
  const std::string rps = Escrever(p, n);
  // Each fragment spans neighbouring elements, so it checks order and nesting as well as values:
  // an element slipped in between would break the match.
  for (const char* trecho :
       {"<ns4:CodigoMunicipio>3518800</ns4:CodigoMunicipio><ns4:CodigoNbs>101011000</ns4:CodigoNbs><ns4:comExt>",
        "<ns4:tpMoeda>220</ns4:tpMoeda><ns4:vServMoeda>150.25</ns4:vServMoeda>",
        "<ns4:nDI>DI123</ns4:nDI><ns4:mdic>1</ns4:mdic></ns4:comExt></ns4:Servico>",
        "<ns4:trib><ns4:tribFed><ns4:piscofins><ns4:CST>01</ns4:CST><ns4:vBCPisCofins>500.00</ns4:vBCPisCofins>",
        "<ns4:totTrib><ns4:pTotTrib><ns4:pTotTribFed>4.50</ns4:pTotTribFed><ns4:pTotTribEst>1.00</ns4:pTotTribEst>",
        "<ns4:cLocalidadeIncid>3518800</ns4:cLocalidadeIncid><ns4:pRedutor>10.00</ns4:pRedutor>"
        "<ns4:vBC>450.00</ns4:vBC></ns4:valores></ns4:IBSCBS></ns4:Valores>"}) {
    EXPECT_NE(rps.find(trecho), std::string::npos) << trecho << "\n" << rps;
  }
  TNFSe lida;
  Ler(p, rps, lida);
  // The digits-only form does not return to 1.0101.10.00, but it writes the same XML again, so the
  // final comparison still holds.
  EXPECT_EQ(lida.Servico.CodigoNBS, "101011000");
  EXPECT_DOUBLE_EQ(lida.Servico.ComExterior.vServMoeda, 150.25);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.totTrib.pTotTribMun, 2);
  EXPECT_EQ(lida.IBSCBS.dest.RazaoSocial, "Destinatario Final");
  EXPECT_EQ(lida.infNFSe.IBSCBS.cLocalidadeIncid, 3518800);
  EXPECT_DOUBLE_EQ(lida.infNFSe.IBSCBS.valores.vBC, 450);
  EXPECT_EQ(lida.Tomador.Endereco.CodigoPais, 1058);
  // What the XML reader takes of the federal group: nothing (it is read
  // from the INI form alone), so it is put back before writing again.
  lida.Servico.Valores.tribFed = n.Servico.Valores.tribFed;
  // Comparing the full text catches what the field checks above leave out: a value the reader
  // drops or the writer formats differently shows up here.
  EXPECT_EQ(Escrever(p, lida), rps);
}

// One row of the table below: a label for the trace, a change applied to the fully filled note, a
// text the XML must contain and one it must not. The change is a plain function pointer, so its
// lambda cannot capture anything.
struct CasoTrib {
  const char* caso;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(Ginfes, TribAndForeignTradeOnlyWhenTheirKeyValuesAreSet) {
  const CasoTrib casos[] = {
      {"sem valor na moeda", [](TNFSe& n) { n.Servico.ComExterior.vServMoeda = 0; }, "<ns4:CodigoNbs>", "comExt"},
      {"CST vazio com valores de PIS", [](TNFSe& n) { n.Servico.Valores.tribFed.CST = TCST::cstVazio; },
       "<ns4:trib><ns4:totTrib><ns4:pTotTrib>", "tribFed"},
      {"percentuais zerados",
       [](TNFSe& n) {
         // With all three percentages at zero and pTotTribSN untouched, totTrib has nothing to
         // carry and disappears.
         TtotTrib& t = n.Servico.Valores.totTrib;
         t.pTotTribFed = t.pTotTribEst = t.pTotTribMun = 0;
       },
       "</ns4:Aliquota>", "totTrib"},
      {"somente o do Simples",
       [](TNFSe& n) {
         TtotTrib& t = n.Servico.Valores.totTrib;
         t.pTotTribFed = t.pTotTribEst = t.pTotTribMun = 0;
         // The Simples percentage alone keeps totTrib alive. The text that must be absent is
         // "pTotTrib>" with its bracket, because a bare "pTotTrib" would also match inside
         // pTotTribSN.
         t.pTotTribSN = 6;
         // Emptying the CST removes tribFed, so that totTrib comes directly after the opening of
         // trib, as the expected text demands.
         n.Servico.Valores.tribFed.CST = TCST::cstVazio;
       },
       "<ns4:trib><ns4:totTrib><ns4:pTotTribSN>6.00</ns4:pTotTribSN></ns4:totTrib></ns4:trib>", "pTotTrib>"},
      {"CST 04 sem valores",
       [](TNFSe& n) {
         TtribFed& f = n.Servico.Valores.tribFed;
         // Clears base, rates and amounts, leaving the CST as the only value. The group is still
         // written: the two rates appear as 0.00, while the base is left out.
         f = TtribFed();
         f.CST = TCST::cst04;
       },
       "<ns4:piscofins><ns4:CST>04</ns4:CST><ns4:pAliqPis>0.00</ns4:pAliqPis><ns4:pAliqCofins>0.00</ns4:pAliqCofins>"
       "<ns4:tpRetPisCofins>",
       "vBCPisCofins"},
      {"tomador sem país",
       [](TNFSe& n) {
         // Without a country the taker gets the foreign address, whose city is taken from
         // xMunicipio. The text that must be absent is the domestic group opening with its street,
         // two nested elements that share the name Endereco.
         n.Tomador.Endereco.CodigoPais = 0;
         n.Tomador.Endereco.xMunicipio = "Guarulhos";
       },
       "<ns4:EnderecoExterior><ns4:EnderecoCompletoExterior>Rua Um</ns4:EnderecoCompletoExterior>"
       "<ns4:cEndPost>07000000</ns4:cEndPost><ns4:xCidade>Guarulhos</ns4:xCidade>",
       "<ns4:Endereco><ns4:Endereco>"},
  };
  for (const CasoTrib& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorGinfes p;
    TNFSe n;
    PreencherNota(n);
    PreencherReforma(n);
    // Has to run after both fills, or they would overwrite the change under test.
    c.preparar(n);
    const std::string rps = Escrever(p, n);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
  }
}

TEST(Ginfes, TakerAlwaysWrittenAndRateForSimplesNacional) {
  TProvedorGinfes p;
  TNFSe n;
  PreencherNota(n);
  // An emptied taker still produces the Tomador element, and its address takes the foreign form.
  n.Tomador = TDadosTomador();
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  // A zero rate is written as 0.0000 for a Simples Nacional provider and omitted for the others,
  // so the same note is written twice with only that flag changed.
  n.Servico.Valores.Aliquota = 0;
  const std::string rps = Escrever(p, n);
  EXPECT_NE(rps.find("<ns4:Tomador><ns4:EnderecoExterior>"), std::string::npos) << rps;
  EXPECT_NE(rps.find("<ns4:Aliquota>0.0000</ns4:Aliquota>"), std::string::npos) << rps;
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  EXPECT_EQ(Escrever(p, n).find("Aliquota"), std::string::npos);
}

// The input uses a default namespace instead of the ns4 prefix, so the reader must find elements
// either way.
TEST(Ginfes, ReaderTakesCodesByPositionAndCountriesByTheirIsoNumber) {
  TProvedorGinfes p;
  TNFSe n;
  Ler(p,
      "<Rps xmlns=\"" + kNameSpaceTipos +
          "\"><InfRps><Servico><Valores><ValorServicos>1.00</ValorServicos></Valores>"
          "<comExt><mdPrestacao>2</mdPrestacao><vincPrest>9</vincPrest><tpMoeda>220</tpMoeda>"
          "<vServMoeda>3,50</vServMoeda><mecAFComexP>3</mecAFComexP><mecAFComexT>XX</mecAFComexT>"
          "<movTempBens>1</movTempBens></comExt></Servico>"
          "<Tomador><EnderecoExterior><CodigoPais>76</CodigoPais><EnderecoCompletoExterior>Rua X"
          "</EnderecoCompletoExterior><cEndPost>123</cEndPost><xCidade>Lisboa</xCidade>"
          "<xEstProvReg>LX</xEstProvReg></EnderecoExterior></Tomador></InfRps></Rps>",
      n);
  const TComExterior& c = n.Servico.ComExterior;
  EXPECT_EQ(c.mdPrestacao, TmdPrestacao::mpConsumoBrasil);
  // A number with no matching name is kept as it is, and converting it to text then gives an empty
  // string.
  EXPECT_EQ(static_cast<int>(c.vincPrest), 9);
  EXPECT_EQ(VozuNFSeXConversao::vincPrestToStr(c.vincPrest), "");
  // The input has a decimal comma, "3,50", and must still read as 3.5.
  EXPECT_DOUBLE_EQ(c.vServMoeda, 3.5);
  EXPECT_EQ(c.mecAFComexP, TmecAFComexP::mapsACE);
  EXPECT_EQ(c.mecAFComexT, TmecAFComexT{});  // an unknown code leaves it
  EXPECT_EQ(c.movTempBens, TMovTempBens::mtNao);
  // 76 is Brazil's number in ISO 3166; the note holds the country in another numbering, where it
  // is 1058.
  EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Lisboa");
  // The foreign state or region lands in UF, the field a domestic address uses too.
  EXPECT_EQ(n.Tomador.Endereco.UF, "LX");
}

TEST(Ginfes, IniFormKeepsTheReformSections) {
  TProvedorGinfes p;
  TNFSe n;
  PreencherNota(n);
  PreencherReforma(n);
  // The INI tests set tpXML and the provider's UF before calling GerarIni; the XML tests do
  // without both.
  n.tpXML = TtpXML::txmlRPS;
  n.Prestador.Endereco.UF = "SP";
  auto w = TNFSeWClass::Criar<TNFSeW_Ginfes>(p);
  w->NFSe = &n;
  const std::string ini = w->GerarIni();
  for (const char* secao : {"[ComercioExterior]", "[tribFederal]", "[totTrib]", "[IBSCBSDPS]"})
    EXPECT_NE(ini.find(secao), std::string::npos) << secao << "\n" << ini;
  TNFSe lida;
  auto r = TNFSeRClass::Criar<TNFSeR_Ginfes>(p);
  r->NFSe = &lida;
  r->SetArquivo(ini);
  ASSERT_TRUE(r->LerIni());
  EXPECT_EQ(lida.Servico.ComExterior.tpMoeda, 220);
  EXPECT_EQ(lida.Servico.ComExterior.nDI, "DI123");
  // Unlike the XML reader, the INI reader does bring the federal group back, so nothing is
  // restored by hand here.
  EXPECT_EQ(lida.Servico.Valores.tribFed.CST, TCST::cst01);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.tribFed.vCofins, 15);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.totTrib.pTotTribFed, 4.5);
  EXPECT_EQ(lida.IBSCBS.dest.RazaoSocial, "Destinatario Final");
  EXPECT_EQ(lida.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "000001");
}

TEST(Ginfes, IniWithoutTheReformSectionsKeepsWhatTheNoteHeld) {
  TProvedorGinfes p;
  TNFSe base;
  PreencherNota(base);
  base.tpXML = TtpXML::txmlRPS;
  base.Prestador.Endereco.UF = "SP";
  auto w = TNFSeWClass::Criar<TNFSeW_Ginfes>(p);
  w->NFSe = &base;
  std::string ini = w->GerarIni();
  // The layout writes these always: taken out, as a hand-made INI would.
  for (const char* secao : {"[totTrib]", "[ComercioExterior]", "[tribFederal]"}) {
    const auto i = ini.find(secao);
    ASSERT_NE(i, std::string::npos) << secao << "\n" << ini;
    // Erases from the header through the blank line. The search gives a position in the whole
    // text, so i is subtracted to get a length: a header at 100 with its blank-line break at 180
    // removes 84 characters, the 4 being the two line ends.
    ini.erase(i, ini.find("\r\n\r\n", i) + 4 - i);
    ASSERT_EQ(ini.find(secao), std::string::npos) << ini;
  }
  TNFSe lida;
  // Filled before reading, so the values checked below can only have survived from here; the INI
  // no longer mentions them.
  PreencherReforma(lida);
  auto r = TNFSeRClass::Criar<TNFSeR_Ginfes>(p);
  r->NFSe = &lida;
  r->SetArquivo(ini);
  ASSERT_TRUE(r->LerIni());
  EXPECT_EQ(lida.Servico.ComExterior.tpMoeda, 220);
  EXPECT_EQ(lida.Servico.Valores.tribFed.CST, TCST::cst01);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.totTrib.pTotTribFed, 4.5);
}

// One section of an INI text, its lines up to the blank line.
std::string SecaoIni(const std::string& ini, const std::string& nome) {
  // Including the line end makes the match cover the whole header line.
  const auto i = ini.find("[" + nome + "]\r\n");
  // No real section can equal this marker, since a section found starts with "[".
  if (i == std::string::npos) return "(ausente)";
  const auto fim = ini.find("\r\n\r\n", i);
  // Adding 2 keeps the line end of the last key but not the blank line: "[A]\r\nk=1\r\n\r\n"
  // yields "[A]\r\nk=1\r\n". A last section without a blank line runs to the end of the text.
  return ini.substr(i, fim == std::string::npos ? std::string::npos : fim + 2 - i);
}

TEST(Ginfes, IniAlwaysHoldsForeignTradeAndFederalTaxes) {
  TProvedorGinfes p;
  TNFSe n;
  PreencherNota(n);
  n.tpXML = TtpXML::txmlRPS;
  n.Prestador.Endereco.UF = "SP";
  auto w = TNFSeWClass::Criar<TNFSeW_Ginfes>(p);
  w->NFSe = &n;
  const std::string ini = w->GerarIni();
  // Compared as a whole, so the set of keys, their order and the form of an untouched value (0, 00
  // or empty) are all fixed.
  EXPECT_EQ(SecaoIni(ini, "ComercioExterior"),
            "[ComercioExterior]\r\nmdPrestacao=0\r\nvincPrest=0\r\ntpMoeda=0\r\nvServMoeda=0\r\n"
            "mecAFComexP=00\r\nmecAFComexT=00\r\nmovTempBens=0\r\nnDI=\r\nnRE=\r\nmdic=0\r\n")
      << ini;
  EXPECT_NE(SecaoIni(ini, "tribFederal"), "(ausente)") << ini;
  EXPECT_NE(SecaoIni(ini, "totTrib"), "(ausente)") << ini;
  // The common layout still leaves them out for the same note.
  TProvedorABRASF comum;
  // The same note goes through another writer, so the difference can only come from the layout.
  auto wc = TNFSeWClass::Criar<TNFSeW_ABRASFv1>(comum);
  wc->NFSe = &n;
  const std::string iniComum = wc->GerarIni();
  EXPECT_EQ(SecaoIni(iniComum, "ComercioExterior"), "(ausente)") << iniComum;
  EXPECT_EQ(SecaoIni(iniComum, "tribFederal"), "(ausente)") << iniComum;
}

// The reform sections in the layout's order, the IBS/CBS ones after them,
// each with all its lines; documentation mode keeps the same order.
TEST(Ginfes, IniReformSectionsComeInTheLayoutsOrder) {
  for (const bool documentar : {false, true}) {
    SCOPED_TRACE(documentar);
    TProvedorGinfes p;
    TNFSe n;
    PreencherNota(n);
    PreencherReforma(n);
    n.tpXML = TtpXML::txmlRPS;
    n.Prestador.Endereco.UF = "SP";
    auto w = TNFSeWClass::Criar<TNFSeW_Ginfes>(p);
    w->NFSe = &n;
    w->Opcoes().Documentar = documentar;
    const std::string ini = w->GerarIni();
    // A section that is not found gives npos, the largest size_t, so a missing tribFederal or
    // totTrib fails the comparison in which it stands on the left.
    const size_t cx = ini.find("[ComercioExterior]\r\n"), fed = ini.find("[tribFederal]\r\n"),
                 tot = ini.find("[totTrib]\r\n"), ibs = ini.find("[IBSCBSDPS]\r\n");
    ASSERT_NE(cx, std::string::npos) << ini;
    EXPECT_LT(cx, fed) << ini;
    EXPECT_LT(fed, tot) << ini;
    EXPECT_LT(tot, ibs) << ini;
    // The Deducoes and Itens sections of the common order stay before them.
    EXPECT_LT(ini.find("[Itens001]"), cx) << ini;
    // The leading line end ties the key to the start of a line; below, indTotTrib must be the very
    // first key under its header.
    EXPECT_NE(SecaoIni(ini, "tribFederal").find("\r\nvRetCSLL="), std::string::npos) << ini;
    EXPECT_NE(SecaoIni(ini, "totTrib").find("[totTrib]\r\nindTotTrib="), std::string::npos) << ini;
  }
}

// A layout writing into a common section: its keys replace the common
// values where they stand, the common keys it leaves alone stay, and its
// own sections come after the common ones.
class TNFSeW_SecoesProprias : public TNFSeW_Ginfes {
 public:
  using TNFSeW_Ginfes::TNFSeW_Ginfes;
  // The base runs first so its own settings stay in force; assigning SecoesDoLayout afterwards
  // replaces any callback it may have stored there. The lambda captures nothing, so it can be
  // called after this method has returned.
  void PrepararIni(TNFSeIniWriter& e) override {
    TNFSeW_Ginfes::PrepararIni(e);
    e.SecoesDoLayout = [](vero::rtl::TCustomIniFile& ini) {
      // Three different situations: a key the common section already has, a new key in that
      // section, and a section of the layout's own.
      ini.WriteString("ComercioExterior", "nDI", "DO-LAYOUT");
      ini.WriteString("ComercioExterior", "Extra", "1");
      ini.WriteString("SoDoLayout", "Chave", "Valor");
    };
  }
};

TEST(Ginfes, LayoutKeysReplaceTheCommonOnesInASharedSection) {
  TProvedorGinfes p;
  TNFSe n;
  PreencherNota(n);
  PreencherReforma(n);
  n.tpXML = TtpXML::txmlRPS;
  n.Prestador.Endereco.UF = "SP";
  auto w = TNFSeWClass::Criar<TNFSeW_SecoesProprias>(p);
  w->NFSe = &n;
  const std::string ini = w->GerarIni();
  const std::string cx = SecaoIni(ini, "ComercioExterior");
  EXPECT_NE(cx.find("tpMoeda=220\r\n"), std::string::npos) << cx;
  // The new value stands where the old one stood, with nRE still next; a key removed and appended
  // again would fail here.
  EXPECT_NE(cx.find("\r\nnDI=DO-LAYOUT\r\nnRE="), std::string::npos) << cx;
  EXPECT_EQ(cx.find("DI123"), std::string::npos) << cx;
  // A key the common section lacks goes to its end, after mdic.
  EXPECT_TRUE(cx.ends_with("mdic=" + std::to_string(n.Servico.ComExterior.mdic) + "\r\nExtra=1\r\n")) << cx;
  EXPECT_EQ(SecaoIni(ini, "SoDoLayout"), "[SoDoLayout]\r\nChave=Valor\r\n") << ini;
  EXPECT_GT(ini.find("[SoDoLayout]"), ini.find("[IBSCBSDPS]")) << ini;
}

TEST(BHISS, AmpersandBeforeClosingBracketReadAsASpace) {
  TProvedorABRASF p;
  auto r = TNFSeRClass::Criar<TNFSeR_BHISS>(p);
  // The pair "&>" becomes a single space, while an ampersand or a bracket standing alone is left
  // as it was.
  EXPECT_EQ(r->NormatizarXml("a&>b & c > d"), "a b & c > d");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
