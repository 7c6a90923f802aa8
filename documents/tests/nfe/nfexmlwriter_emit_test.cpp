// Parties, places and authorised parties of the NF-e writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/dfe/TabelaIBGE.h"
#include "foundation/base/VozuException.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Alertas;

using vero::rtl::EncodeDateTime;

// Checks how the NF-e writer turns the parties, places, authorised parties and farm data of a note
// into XML, and which alerts it raises for them. PreencherNota supplies parties that raise no
// alert, a test bends a few fields, and Gerar runs a fresh writer and returns one group as text
// with the alerts of the run. Tests that need several groups or a closer look build the writer
// themselves. The city table test registers a global factory and has to clear it again. The last
// two tests pass the output to a schema validator, so they need python3 and xmllint on the
// machine.
void PreencherNota(TNFe& nfe, double versao, int modelo = 55) {
  nfe.infNFe.versao = versao;
  TIde& ide = nfe.ide;
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = "VENDA";
  ide.mod = modelo;
  ide.serie = 1;
  ide.nNF = 1234;
  ide.dEmi = EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  ide.cMunFG = 3550308;
  ide.tpAmb = TVozuTipoAmbiente::taProducao;
  ide.procEmi = TVozuProcessoEmissao::peAplicativoContribuinte;
  ide.verProc = "VozuNFe";
  TEmit& emit = nfe.emit;
  emit.CNPJCPF = "11222333000181";
  emit.xNome = "EMPRESA DE TESTE LTDA";
  emit.IE = "ISENTO";
  // Written as CRT 1. The product schema test further down gives its item a CSOSN code to go with
  // this regime.
  emit.CRT = TvknCRT::crtSimplesNacional;
  // The postal code is a number, so its leading zero exists only in the output: 1001000 is written
  // as 01001000. The country code is left at 0 here and still comes out as 1058 for the issuer.
  emit.enderEmit = {"RUA DAS FLORES", "100", "", "CENTRO", 3550308, "SAO PAULO", "SP", 1001000, 0, "BRASIL",
                    "(11) 3333-4444"};
  TDest& dest = nfe.dest;
  dest.CNPJCPF = "12345678909";
  dest.xNome = "CLIENTE DE TESTE";
  // Here the country has to be given: a recipient with cPais 0 raises an alert, as one of the
  // tests below shows.
  dest.enderDest = {"AV PAULISTA", "1000", "", "BELA VISTA", 3550308, "SAO PAULO", "SP", 1310100, 1058, "BRASIL", ""};
  dest.indIEDest = TindIEDest::inNaoContribuinte;
}

// Passes null through, so lookups can be chained and a missing parent ends as a missing child
// instead of a crash.
TVozuXmlNode* Filho(const TVozuXmlNode* no, std::string_view nome) {
  return no == nullptr ? nullptr : no->ChildNodes().Find(nome);
}

// The node belongs to the writer's document and must not be used after the writer is gone.
TVozuXmlNode* InfNFe(const TNFeXmlWriter& w) { return Filho(w.Document().Root(), "infNFe"); }

// The group as text, without its namespace declaration.
std::string Xml(const TVozuXmlNode* no) { return no == nullptr ? "(ausente)" : no->OuterXml(); }

// Holds plain copies, because the writer and its nodes are destroyed when Gerar returns.
struct Gerado {
  std::string xml;
  std::string alertas;
};

// opcoes is a plain function pointer, so tests pass lambdas without captures. It runs after the
// alert format is set and before GerarXml, which means it can change options for this run alone.
Gerado Gerar(TNFe& nfe, std::string_view grupo, void (*opcoes)(TNFeXmlWriterOptions&) = nullptr) {
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  if (opcoes != nullptr) opcoes(w.Opcoes());
  w.GerarXml();
  // A group that was not written gives the text (ausente), so a test can check for absence with
  // the same string comparison.
  Gerado g{Xml(Filho(InfNFe(w), grupo)), ""};
  g.alertas += Alertas(w);
  return g;
}

// ---- emit ----

TEST(GerarEmitTest, GrupoCompletoNaOrdemDoLeiaute) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.emit.xFant = "TESTE";
  nfe.emit.IEST = "123456";
  nfe.emit.IM = "98765";
  nfe.emit.CNAE = "4751201";
  const Gerado g = Gerar(nfe, "emit");
  EXPECT_EQ(g.alertas, "");
  // Shows the formatting rules together: the phone keeps its digits alone, the empty complement
  // leaves no element, and IE keeps the word ISENTO.
  EXPECT_EQ(g.xml,
            "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA DE TESTE LTDA</xNome><xFant>TESTE</xFant>"
            "<enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
            "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
            "<fone>1133334444</fone></enderEmit><IE>ISENTO</IE><IEST>123456</IEST><IM>98765</IM>"
            "<CNAE>4751201</CNAE><CRT>1</CRT></emit>");
}

struct IEEmitCaso {
  const char* ie;
  const char* im;
  const char* esperado;  // IE ... end of emit
};

// Punctuation is removed from a numeric registration, while the word ISENTO survives. The expected
// texts run up to the closing tag, so a stray IM or CNAE between IE and CRT would break the match.
const IEEmitCaso kIEEmit[] = {
    {"ISENTO", "", "<IE>ISENTO</IE><CRT>1</CRT></emit>"},
    {"123.456.789.110", "", "<IE>123456789110</IE><CRT>1</CRT></emit>"},
    // CNAE only beside a municipal registration.
    {"123456789110", "", "<IE>123456789110</IE><CRT>1</CRT></emit>"},
    {"123456789110", "555", "<IE>123456789110</IE><IM>555</IM><CNAE>4751201</CNAE><CRT>1</CRT></emit>"},
};

TEST(GerarEmitTest, InscricaoECNAE) {
  for (const IEEmitCaso& c : kIEEmit) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.emit.IE = c.ie;
    nfe.emit.IM = c.im;
    // Set for all the rows, so whether it appears depends on IM alone.
    nfe.emit.CNAE = "4751201";
    const Gerado g = Gerar(nfe, "emit");
    EXPECT_NE(g.xml.find(c.esperado), std::string::npos) << c.ie << " " << g.xml;
  }
}

// A case crosses the registration with the validation option and the issuing process, since both
// of these decide whether the check digits are looked at.
struct ValidacaoIECaso {
  const char* ie;
  bool validar;
  TVozuProcessoEmissao procEmi;
  const char* alertas;
};

// The number 110042490114 satisfies the São Paulo check digits. 123456789111 does not: its first
// eight digits give a weighted sum of 247, 247 mod 11 is 5, and the ninth digit is 9. That number
// passes silently when the option is off or the process is peAvulsaFisco, while an empty
// registration raises an alert of its own kind.
const ValidacaoIECaso kValidacaoIE[] = {
    {"110.042.490.114", true, TVozuProcessoEmissao::peAplicativoContribuinte, ""},
    {"123456789111", false, TVozuProcessoEmissao::peAplicativoContribuinte, ""},
    {"123456789111", true, TVozuProcessoEmissao::peAplicativoContribuinte,
     "C17|IE|Inscrição Estadual|Conteúdo inválido\n"},
    {"123456789111", true, TVozuProcessoEmissao::peAvulsaFisco, ""},
    {"", true, TVozuProcessoEmissao::peAplicativoContribuinte, "C17|IE|Inscrição Estadual|Nenhum valor informado\n"},
};

TEST(GerarEmitTest, InscricaoConferidaSoQuandoPedido) {
  for (const ValidacaoIECaso& c : kValidacaoIE) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.emit.IE = c.ie;
    nfe.ide.procEmi = c.procEmi;
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
    w.Opcoes().ValidarInscricoes = c.validar;
    w.GerarXml();
    // Keeps the alerts of the issuer's registration and ignores the others, so the table does not
    // depend on the rest of the note.
    std::string alertas;
    for (int i = 0; i < w.ListaDeAlertas().Count(); ++i)
      if (w.ListaDeAlertas()[i].rfind("C17|", 0) == 0) alertas += w.ListaDeAlertas()[i] + "\n";
    EXPECT_EQ(alertas, c.alertas) << c.ie << " " << c.validar;
  }
}

TEST(GerarEmitTest, EnderecoRuimViraAlertas) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // One off the valid 3550308. The last digit is a check digit: 355030 with weights 1 and 2
  // alternating, and the digits of each product added, gives 12, and 20 - 12 is 8.
  nfe.emit.enderEmit.cMun = 3550307;
  nfe.emit.enderEmit.UF = "XX";
  nfe.emit.enderEmit.xBairro = "";
  // The issuer is never abroad, whatever country the model holds.
  nfe.emit.enderEmit.cPais = 1600;
  // The wrong city and state are reported and still written as they are, and the alerts come in
  // the order of the fields.
  const Gerado g = Gerar(nfe, "emit");
  EXPECT_EQ(g.alertas,
            "C09|xBairro|Bairro|Nenhum valor informado\n"
            "C10|cMun|Código IBGE do município|Conteúdo inválido\n"
            "C12|UF|Sigla da UF|Conteúdo inválido\n");
  EXPECT_NE(g.xml.find("<cMun>3550307</cMun><xMun>SAO PAULO</xMun><UF>XX</UF><CEP>01001000</CEP><cPais>1058</cPais>"),
            std::string::npos)
      << g.xml;
}

TEST(GerarEmitTest, NumeroCompletadoComAOpcao) {
  // Numbers made of digits alone are filled with zeros up to three places, so 7 becomes 007 and 45
  // becomes 045. Anything with a letter or a slash is left alone, and so is 7 when the option is
  // off.
  const struct {
    const char* nro;
    bool ajustar;
    const char* esperado;
  } casos[] = {{"7", true, "<nro>007</nro>"}, {"45", true, "<nro>045</nro>"}, {"7", false, "<nro>7</nro>"},
               {"7A", true, "<nro>7A</nro>"}, {"S/N", true, "<nro>S/N</nro>"}};
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.emit.enderEmit.nro = c.nro;
    TNFeXmlWriter w(nfe);
    w.Opcoes().AjustarTagNro = c.ajustar;
    w.GerarXml();
    EXPECT_NE(Xml(Filho(InfNFe(w), "emit")).find(c.esperado), std::string::npos) << c.nro;
  }
}

// A city table with two cities; it refuses an empty name as the real one.
class TabelaDeTeste : public ITabelaIBGE {
 public:
  std::string CacheArquivo() const override { return cache_; }
  // Keeps the name in memory and touches no file.
  void SetCacheArquivo(const std::string& a) override { cache_ = a; }
  // The search leaves its rows in cidades_ and returns their count; callers read them through
  // Cidades(). A new search replaces the rows of the one before, and an unknown code gives 0 and
  // an empty list.
  int BuscarPorCodigo(int codigo) override {
    cidades_.clear();
    if (codigo == 3509502) cidades_.push_back({35, "SP", 3509502, "CAMPINAS", 794.6});
    return static_cast<int>(cidades_.size());
  }
  int BuscarPorNome(const std::string& cidade, const std::string& uf, bool) override {
    // Thrown before the list is cleared. It makes the row without a city name meaningful:
    // generation has to get through that row without the exception reaching the test.
    if (cidade.empty()) throw vero::foundation::EVozuException("Nome do Município deve ser informado");
    cidades_.clear();
    // Needs both name and state to match exactly; the third argument is ignored.
    if (cidade == "CAMPINAS" && uf == "SP") cidades_.push_back({35, "SP", 3509502, "CAMPINAS", 794.6});
    return static_cast<int>(cidades_.size());
  }
  const std::vector<TCidadeIBGE>& Cidades() const override { return cidades_; }
  int UFToCodUF(const std::string& uf) override { return uf == "SP" ? 35 : -1; }

 private:
  std::string cache_;
  std::vector<TCidadeIBGE> cidades_;
};

TEST(AjustarMunicipioUFTest, CidadeDaTabelaSemMudarOModelo) {
  // The factory is global to the process, so it stays in force for later tests until it is cleared
  // at the end of this one.
  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaDeTeste>(); });
  // The table fills in what is missing: the code from name and state, or name and state from the
  // code, even with country 0. With neither code nor name, the fields are written as they stand.
  // Country 1600 gives the fixed foreign city 9999999, EXTERIOR, EX.
  const struct {
    int cMun;
    const char* xMun;
    const char* UF;
    int cPais;
    const char* esperado;
  } casos[] = {
      {0, "CAMPINAS", "SP", 1058, "<cMun>3509502</cMun><xMun>CAMPINAS</xMun><UF>SP</UF>"},
      {3509502, "", "", 0, "<cMun>3509502</cMun><xMun>CAMPINAS</xMun><UF>SP</UF>"},
      {0, "", "SP", 1058, "<cMun>0</cMun><xMun/><UF>SP</UF>"},
      {0, "", "", 1600, "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.dest.enderDest.cMun = c.cMun;
    nfe.dest.enderDest.xMun = c.xMun;
    nfe.dest.enderDest.UF = c.UF;
    nfe.dest.enderDest.cPais = c.cPais;
    const Gerado g = Gerar(nfe, "dest", [](TNFeXmlWriterOptions& o) { o.NormatizarMunicipios = true; });
    EXPECT_NE(g.xml.find(c.esperado), std::string::npos) << c.cMun << c.xMun << " " << g.xml;
    // The resolved city goes to the XML alone; the note must keep the code and name it was given.
    EXPECT_EQ(nfe.dest.enderDest.cMun, c.cMun);
    EXPECT_EQ(nfe.dest.enderDest.xMun, c.xMun);
  }
  // Without the option the model's values are written as they are.
  TNFe nfe;
  // The test table is still registered at this point, which shows that the option, and not the
  // presence of a table, switches the lookup on.
  PreencherNota(nfe, 4);
  nfe.dest.enderDest.cMun = 0;
  nfe.dest.enderDest.xMun = "CAMPINAS";
  EXPECT_NE(Gerar(nfe, "dest").xml.find("<cMun>0</cMun><xMun>CAMPINAS</xMun>"), std::string::npos);
  // Checks above use EXPECT, which lets the test go on after a mismatch, so this line is still
  // reached and the next tests do not inherit the table.
  RegistrarFabricaTabelaIBGE(nullptr);
}

// ---- avulsa ----

TEST(GerarAvulsaTest, SoComCNPJ) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // Blanks count as no CNPJ, and without one the whole group is left out.
  nfe.avulsa.CNPJ = "   ";
  EXPECT_EQ(Gerar(nfe, "avulsa").xml, "(ausente)");

  nfe.avulsa.CNPJ = "11222333000181";
  nfe.avulsa.xOrgao = "SEFAZ";
  nfe.avulsa.matr = "123";
  nfe.avulsa.fone = "(11) 3333-4444";
  nfe.avulsa.UF = "SP";
  nfe.avulsa.dEmi = EncodeDateTime(2024, 5, 10, 0, 0, 0, 0);
  nfe.avulsa.vDAR = Currency::FromDouble(12.5);
  const Gerado g = Gerar(nfe, "avulsa");
  EXPECT_EQ(g.xml,
            "<avulsa><CNPJ>11222333000181</CNPJ><xOrgao>SEFAZ</xOrgao><matr>123</matr><fone>1133334444</fone>"
            "<UF>SP</UF><dEmi>2024-05-10</dEmi><vDAR>12.50</vDAR></avulsa>");
  EXPECT_EQ(g.alertas, "");

  // The same note is changed and generated again with a new writer, so the alerts below come from
  // this run and not from the earlier ones.
  nfe.avulsa.UF = "ZZ";
  nfe.avulsa.matr = "";
  EXPECT_EQ(Gerar(nfe, "avulsa").alertas,
            "D04|matr|Matrícula do agente|Nenhum valor informado\nD07|UF|Sigla da UF|Conteúdo inválido\n");
}

// ---- dest ----

TEST(GerarDestTest, EstrangeiroConformeOLeiaute) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // With no CNPJ or CPF and a foreign country, layout 4 writes an empty idEstrangeiro and raises
  // no alert for it. The city, code and state are replaced by the foreign ones even though the
  // note says São Paulo.
  nfe.dest.CNPJCPF = "";
  nfe.dest.enderDest.cPais = 1600;
  nfe.dest.enderDest.xPais = "CHINA";
  Gerado g = Gerar(nfe, "dest");
  EXPECT_EQ(g.xml,
            "<dest><idEstrangeiro/><xNome>CLIENTE DE TESTE</xNome><enderDest><xLgr>AV PAULISTA</xLgr>"
            "<nro>1000</nro><xBairro>BELA VISTA</xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"
            "<CEP>01310100</CEP><cPais>1600</cPais><xPais>CHINA</xPais></enderDest><indIEDest>9</indIEDest></dest>");
  EXPECT_EQ(g.alertas, "");
  // The model keeps its own city.
  EXPECT_EQ(nfe.dest.enderDest.cMun, 3550308);

  // At layout 2 a foreign country does not displace the document: the CPF is still the first
  // element of the group.
  TNFe antiga;
  PreencherNota(antiga, 2);
  antiga.dest.enderDest.cPais = 1600;
  g = Gerar(antiga, "dest");
  EXPECT_EQ(g.xml.rfind("<dest><CPF>12345678909</CPF>", 0), 0u) << g.xml;
}

TEST(GerarDestTest, HomologacaoTrocaONomeNoModelo) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  const Gerado g = Gerar(nfe, "dest");
  // Unlike the foreign city, this replacement is stored in the note itself, so the recipient's
  // real name is gone from the model after generation.
  EXPECT_EQ(nfe.dest.xNome, "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_NE(g.xml.find("<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"),
            std::string::npos);
}

TEST(GerarDestTest, NomeEEnderecoConformeOModelo) {
  TNFe nfce;
  // In model 65 the name and address are optional: clearing xLgr is enough to drop the whole
  // enderDest, although its other fields are still filled, and no alert follows.
  PreencherNota(nfce, 4, 65);
  nfce.dest.xNome = "";
  nfce.dest.enderDest.xLgr = "";
  Gerado g = Gerar(nfce, "dest");
  EXPECT_EQ(g.xml, "<dest><CPF>12345678909</CPF><indIEDest>9</indIEDest></dest>");
  EXPECT_EQ(g.alertas, "");

  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.dest.xNome = "";
  g = Gerar(nfe, "dest");
  // In model 55 the element stays, empty, and the missing name is reported.
  EXPECT_NE(g.xml.find("<xNome/>"), std::string::npos) << g.xml;
  EXPECT_EQ(g.alertas, "E04|xNome|Razão social ou Nome|Nenhum valor informado\n");
}

// The closing part of the group depends on four inputs at once: layout, model, indicator and the
// raw registration text.
struct IEDestCaso {
  double versao;
  int modelo;
  TindIEDest ind;
  const char* ie;
  const char* esperado;  // from indIEDest (or enderDest's end) to the end of dest
};

// An exempt recipient loses the registration even when one is filled in. For a non-contributor, an
// empty text leaves IE out, but two blanks still produce an empty IE in model 55 and none in model
// 65. With no registration, layout 2 writes an empty IE and layout 3 writes nothing.
const IEDestCaso kIEDest[] = {
    {4, 55, TindIEDest::inIsento, "123456789110", "<indIEDest>2</indIEDest></dest>"},
    {4, 55, TindIEDest::inContribuinte, "123.456.789.110", "<indIEDest>1</indIEDest><IE>123456789110</IE></dest>"},
    {4, 55, TindIEDest::inContribuinte, "ISENTO", "<indIEDest>1</indIEDest><IE>ISENTO</IE></dest>"},
    {3.1, 55, TindIEDest::inNaoContribuinte, "", "<indIEDest>9</indIEDest></dest>"},
    {4, 55, TindIEDest::inNaoContribuinte, "  ", "<indIEDest>9</indIEDest><IE/></dest>"},
    {4, 65, TindIEDest::inNaoContribuinte, "  ", "<indIEDest>9</indIEDest></dest>"},
    // Before 3.10 no indicator: the model becomes a contributor.
    {2, 55, TindIEDest::inIsento, "", "</enderDest><IE/></dest>"},
    {3, 55, TindIEDest::inIsento, "", "</enderDest></dest>"},
};

TEST(GerarDestTest, IndicadorEInscricao) {
  for (const IEDestCaso& c : kIEDest) {
    TNFe nfe;
    PreencherNota(nfe, c.versao, c.modelo);
    nfe.dest.indIEDest = c.ind;
    nfe.dest.IE = c.ie;
    const Gerado g = Gerar(nfe, "dest");
    const std::string esperado = c.esperado;
    // Guards the subtraction below: with a shorter text the unsigned result would wrap round and
    // substr would throw.
    ASSERT_GE(g.xml.size(), esperado.size());
    EXPECT_EQ(g.xml.substr(g.xml.size() - esperado.size()), esperado) << c.versao << " '" << c.ie << "' " << g.xml;
    // Holds for the rows with layouts 2 and 3, which start as inIsento; generation changes the
    // indicator in the caller's note.
    if (c.versao < 3.10) {
      EXPECT_EQ(nfe.dest.indIEDest, TindIEDest::inContribuinte);
    }
  }
}

TEST(GerarDestTest, InscricoesConferidasComAOpcao) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.dest.indIEDest = TindIEDest::inContribuinte;
  nfe.dest.IE = "123456789111";
  nfe.dest.ISUF = "12345678X";
  // Both registrations are wrong, yet nothing is reported, because the check is off unless the
  // option is set.
  EXPECT_EQ(Gerar(nfe, "dest").alertas, "");
  const Gerado g = Gerar(nfe, "dest", [](TNFeXmlWriterOptions& o) { o.ValidarInscricoes = true; });
  EXPECT_EQ(g.alertas,
            "E17|IE|Inscrição Estadual|Conteúdo inválido\nE18|ISUF|Inscrição na SUFRAMA|Conteúdo inválido\n");
  nfe.dest.IE = "110042490114";
  // An empty ISUF is accepted even with the check on, in contrast to the malformed one before.
  nfe.dest.ISUF = "";
  EXPECT_EQ(Gerar(nfe, "dest", [](TNFeXmlWriterOptions& o) { o.ValidarInscricoes = true; }).alertas, "");
}

TEST(GerarDestTest, EnderecoRuimViraAlertas) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // The state is compared with its case, so sp is invalid. Country 0 is reported here but does not
  // count as abroad, or the city would have been replaced and not reported. The empty xPais raises
  // nothing.
  nfe.dest.enderDest.cMun = 1;
  nfe.dest.enderDest.UF = "sp";
  nfe.dest.enderDest.cPais = 0;
  nfe.dest.enderDest.xPais = "";
  nfe.dest.enderDest.nro = "";
  EXPECT_EQ(Gerar(nfe, "dest").alertas,
            "E07|nro|Número do Logradouro|Nenhum valor informado\n"
            "E10|cMun|Código IBGE do município|Conteúdo inválido\n"
            "E12|UF|Sigla da UF|Conteúdo inválido\n"
            "E14|cPais|Código do País|Conteúdo inválido\n");
}

// ---- retirada and entrega ----

TEST(GerarLocalTest, RetiradaEEntregaComSuasLetras) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  EXPECT_EQ(Gerar(nfe, "retirada").xml, "(ausente)");
  // Filled by position, so these lists depend on the order of the members in the struct; inserting
  // a member there would shift the values silently where the types allow it.
  nfe.retirada = {"11222333000181", "DEPOSITO", "RUA A", "5", "", "CENTRO", 3550308, "SAO PAULO", "SP",
                  1001000, 1058, "BRASIL", "", "", "123.456.789.110"};
  // A document of ten digits is treated as a CPF. Code, city and state are empty and the country
  // is foreign, and the postal code 0 leaves no CEP element.
  nfe.entrega = {"1234567890", "", "RUA B", "8", "", "CENTRO", 0, "", "", 0, 1600, "", "", "a@b.com", ""};
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  // The padding of house numbers applies to these places too: 5 becomes 005 and 8 becomes 008.
  w.Opcoes().AjustarTagNro = true;
  w.GerarXml();
  EXPECT_EQ(Xml(Filho(InfNFe(w), "retirada")),
            "<retirada><CNPJ>11222333000181</CNPJ><xNome>DEPOSITO</xNome><xLgr>RUA A</xLgr><nro>005</nro>"
            "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP>"
            "<cPais>1058</cPais><xPais>BRASIL</xPais><IE>123456789110</IE></retirada>");
  // A CPF without zero-padding stays short; abroad writes the foreign city.
  EXPECT_EQ(Xml(Filho(InfNFe(w), "entrega")),
            "<entrega><CPF>1234567890</CPF><xLgr>RUA B</xLgr><nro>008</nro><xBairro>CENTRO</xBairro>"
            "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><cPais>1600</cPais><email>a@b.com</email>"
            "</entrega>");
  std::string alertas;
  alertas += Alertas(w);
  EXPECT_NE(alertas.find("G02a|CPF|"), std::string::npos) << alertas;
}

// ---- autXML and agropecuario ----

TEST(GerarAutXMLTest, OnzeTodosEscritosComUmAlerta) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // Even positions get a CNPJ and odd ones a CPF, so the first two nodes show both forms. Eleven
  // entries are one more than the limit of ten.
  for (int i = 0; i < 11; ++i) nfe.autXML.New()->CNPJCPF = i % 2 ? "12345678909" : "11222333000181";
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  const auto aut = InfNFe(w)->ChildNodes().FindAll("autXML");
  // Stops the test before the list is indexed if nodes are missing.
  ASSERT_EQ(aut.size(), 11u);
  EXPECT_EQ(aut[0]->OuterXml(), "<autXML><CNPJ>11222333000181</CNPJ></autXML>");
  EXPECT_EQ(aut[1]->OuterXml(), "<autXML><CPF>12345678909</CPF></autXML>");
  std::string alertas;
  alertas += Alertas(w);
  EXPECT_EQ(alertas, "G50|autXML||Número de ocorrências maior que o máximo permitido - Máximo 10\n");
}

TEST(GerarAgropecuarioTest, ReceituariosOuGuia) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  EXPECT_EQ(Gerar(nfe, "agropecuario").xml, "(ausente)");
  // The four values are not in output order: the state comes first here, but tpGuia is written
  // before UFGuia.
  nfe.agropecuario.guiaTransito = {"SP", TtpGuia::tpgGTA, "1", "123"};
  EXPECT_EQ(Gerar(nfe, "agropecuario").xml,
            "<agropecuario><guiaTransito><tpGuia>1</tpGuia><UFGuia>SP</UFGuia><serieGuia>1</serieGuia>"
            "<nGuia>123</nGuia></guiaTransito></agropecuario>");
  // The transit guide stays filled in the note. As soon as one defensivo exists, that list is
  // written and the guide is left out.
  TdefensivoCollectionItem* d = nfe.agropecuario.defensivo.New();
  d->nReceituario = "R1";
  d->CPFRespTec = "12345678909";
  const Gerado g = Gerar(nfe, "agropecuario");
  EXPECT_EQ(g.xml,
            "<agropecuario><defensivo><nReceituario>R1</nReceituario><CPFRespTec>12345678909</CPFRespTec>"
            "</defensivo></agropecuario>");
  EXPECT_EQ(g.alertas, "");
  // Twenty copies plus the first entry make 21, one above the limit. Copying from d while the list
  // grows relies on New leaving earlier items where they are.
  for (int i = 0; i < 20; ++i) *nfe.agropecuario.defensivo.New() = *d;
  EXPECT_EQ(Gerar(nfe, "agropecuario").alertas,
            "ZF02|defensivo||Número de ocorrências maior que o máximo permitido - Máximo 20\n");
}

// ---- the groups judged by the published schema ----

// A schema that includes the layout and declares the layout's own element
// of that name (found under infNFe) at top level, so one group can be
// validated alone.
constexpr const char* kMontarEsquema = R"(
import sys, copy, xml.etree.ElementTree as ET
XS = '{http://www.w3.org/2001/XMLSchema}'
leiaute, grupo = sys.argv[1], sys.argv[2]
arvore = ET.parse(leiaute)
achado = None
for el in arvore.iter(XS + 'element'):
    if el.get('name') == 'infNFe':
        for filho in el.iter(XS + 'element'):
            if filho.get('name') == grupo:
                achado = copy.deepcopy(filho)
                break
        break
for a in ('minOccurs', 'maxOccurs'):
    achado.attrib.pop(a, None)
ET.register_namespace('xs', XS[1:-1])
raiz = ET.Element(XS + 'schema', {'targetNamespace': 'http://www.portalfiscal.inf.br/nfe',
                                  'elementFormDefault': 'qualified'})
ET.SubElement(raiz, XS + 'include', {'schemaLocation': leiaute})
raiz.append(achado)
texto = ET.tostring(raiz, encoding='unicode')
texto = texto.replace('<xs:schema ', '<xs:schema xmlns="http://www.portalfiscal.inf.br/nfe" xmlns:ds="http://www.w3.org/2000/09/xmldsig#" ', 1)
open(grupo + '.xsd', 'w').write(texto)
)";

TEST(GruposNoEsquemaTest, GruposValidosNoLeiaute400) {
  const std::string leiaute = std::string(VERO_TESTDATA_DIR) +
                              "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/leiauteNFe_v4.00.xsd";
  // Gives the commands below a working directory of their own, where the script, the schemas and
  // the XML are written and found by plain file names.
  vero::testsupport::TToolSandbox caixa("nfe-grupos");
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.emit.IM = "98765";
  nfe.emit.CNAE = "4751201";
  nfe.dest.indIEDest = TindIEDest::inContribuinte;
  nfe.dest.IE = "123456789110";
  nfe.dest.email = "cliente@teste.com";
  nfe.avulsa = {"11222333000181", "SEFAZ", "123", "AGENTE", "1133334444", "SP", "77",
                EncodeDateTime(2024, 5, 10, 0, 0, 0, 0), Currency::FromInt(10), "CENTRO", 0};
  nfe.retirada = {"11222333000181", "DEPOSITO", "RUA A", "5", "", "CENTRO", 3550308, "SAO PAULO", "SP",
                  1001000, 1058, "BRASIL", "", "", ""};
  nfe.entrega = {"12345678909", "", "RUA B", "8", "", "CENTRO", 0, "", "", 0, 1600, "CHINA", "", "a@b.com", ""};
  nfe.autXML.New()->CNPJCPF = "12345678909";
  nfe.agropecuario.guiaTransito = {"SP", TtpGuia::tpgGTA, "1", "123"};
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
  w.GerarXml();
  std::string alertas;
  alertas += Alertas(w);
  // Checked before the schema, so the groups being validated are ones that the writer itself had
  // no complaint about.
  ASSERT_EQ(alertas, "");
  for (const char* grupo : {"emit", "avulsa", "dest", "retirada", "entrega", "autXML", "agropecuario"}) {
    const TVozuXmlNode* no = Filho(InfNFe(w), grupo);
    ASSERT_NE(no, nullptr) << grupo;
    caixa.Write("esquema.py", kMontarEsquema);
    // Writes a schema named after the group into the sandbox, with that group's element declared
    // at top level; the validator could not start from a nested element.
    caixa.Must("python3 esquema.py '" + leiaute + "' " + grupo);
    std::string xml = no->OuterXml();
    // The extracted text carries no namespace, but the schema expects qualified names. The offset
    // is one for the opening bracket plus the length of the name, so for emit the attribute goes
    // in at position 5, right after the tag name.
    xml.insert(1 + std::string(grupo).size(), " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    caixa.Write(std::string(grupo) + ".xml", xml);
    // No network access is allowed for the validator, and its error output is merged into the
    // result so that a failure shows the reason beside the XML. Exit code 0 means that the group
    // is valid.
    const auto r = caixa.Run(std::string("xmllint --nonet --noout --schema ") + grupo + ".xsd " + grupo + ".xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << grupo << ": " << r.output << xml;
  }
}

// The product group of an item, with its lists and specific groups.
TEST(GruposNoEsquemaTest, ProdutoValidoNoLeiaute400) {
  const std::string leiaute = std::string(VERO_TESTDATA_DIR) +
                              "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/leiauteNFe_v4.00.xsd";
  vero::testsupport::TToolSandbox caixa("nfe-prod");
  TNFe nfe;
  PreencherNota(nfe, 4);
  // No barcode is set. For a note of 2024 at layout 4 the writer fills in SEM GTIN by itself, so
  // this also puts the replacement before the schema.
  TProd& p = nfe.det.New()->prod;
  p.nItem = 1;
  // The item's tax groups are written too and must raise no alert either.
  nfe.det[0]->imposto.ICMS.CSOSN = TCSOSNIcms::csosn102;
  p.cProd = "P1";
  p.xProd = "GASOLINA";
  p.NCM = "27101259";
  p.CEST = "06.001.00";
  p.CFOP = "5102";
  p.uCom = "L";
  p.qCom = Currency::FromInt(2);
  p.vUnCom = 5.5;
  // Matches the 2 litres at 5.5, and the later fuel figures use the same quantity.
  p.vProd = Currency::FromInt(11);
  p.uTrib = "L";
  p.qTrib = Currency::FromInt(2);
  p.vUnTrib = 5.5;
  p.NVE.New()->NVE = "AA0001";
  TDICollectionItem* di = p.DI.New();
  di->nDI = "123";
  di->dDI = EncodeDateTime(2024, 5, 1, 0, 0, 0, 0);
  di->xLocDesemb = "SANTOS";
  di->UFDesemb = "SP";
  di->dDesemb = EncodeDateTime(2024, 5, 2, 0, 0, 0, 0);
  di->vAFRMM = Currency::FromInt(1);
  di->cExportador = "EXP";
  TAdiCollectionItem* adi = di->adi.New();
  adi->nAdicao = 1;
  adi->nSeqAdic = 1;
  adi->cFabricante = "FAB";
  TRastroCollectionItem* r = p.rastro.New();
  r->nLote = "L1";
  r->qLote = Currency::FromInt(1);
  r->dFab = EncodeDateTime(2024, 1, 1, 0, 0, 0, 0);
  r->dVal = EncodeDateTime(2025, 1, 1, 0, 0, 0, 0);
  TComb& c = p.comb;
  c.cProdANP = 320102001;
  c.descANP = "GASOLINA C COMUM";
  c.UFCons = "SP";
  c.CIDE.qBCProd = Currency::FromInt(2);
  // The two readings, 100 and 102, differ by the 2 litres sold.
  c.encerrante = {3, 1, 1, Currency::FromInt(100), Currency::FromInt(102)};
  TorigCombCollectionItem* o = c.origComb.New();
  o->cUFOrig = 35;
  // A single origin, so it carries the full 100 percent.
  o->pOrig = Currency::FromInt(100);
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
  w.GerarXml();
  std::string alertas;
  alertas += Alertas(w);
  // No filter by group here: an alert from the tax groups or the parties would fail the test as
  // well.
  ASSERT_EQ(alertas, "");
  const TVozuXmlNode* no = Filho(Filho(InfNFe(w), "det"), "prod");
  ASSERT_NE(no, nullptr);
  caixa.Write("esquema.py", kMontarEsquema);
  caixa.Must("python3 esquema.py '" + leiaute + "' prod");
  std::string xml = no->OuterXml();
  // Position 5 is just after the opening tag name of prod, so the namespace becomes its first
  // attribute.
  xml.insert(5, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
  caixa.Write("prod.xml", xml);
  const auto res = caixa.Run("xmllint --nonet --noout --schema prod.xsd prod.xml 2>&1");
  EXPECT_EQ(res.exitCode, 0) << res.output << xml;
}

}  // namespace
}  // namespace vero::documents::nfe
