// The change of personal data: INI text in, signed XML out, judged by
// xmllint against the layout's schemas and by xmlsec1; the INI rules of
// the worker's sections as a case table.

#include "documents/esocial/vkesS2205.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2205;

using teste::Entre;

const std::string kCabecalho = teste::CabecalhoIni("evtAltCadastral") + teste::kS2205Alteracao;

const char* const kIniCompleto = teste::kS2205Corpo;

const char* const kAlteracaoCompleta =
    "<alteracao><dtAlteracao>2024-05-15</dtAlteracao><dadosTrabalhador><nmTrab>Maria da Silva</nmTrab>"
    "<sexo>F</sexo><racaCor>3</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr><nmSoc>Mari</nmSoc>"
    "<paisNac>105</paisNac><endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua das Flores</dscLograd>"
    "<nrLograd>100</nrLograd><complemento>Apto 2</complemento><bairro>Centro</bairro><cep>01001000</cep>"
    "<codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
    "<trabImig><tmpResid>1</tmpResid><condIng>1</condIng></trabImig>"
    "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
    "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap><infoCota>S</infoCota>"
    "<observacao>Cadeirante</observacao></infoDeficiencia>"
    "<dependente><tpDep>03</tpDep><nmDep>Pedro da Silva</nmDep><dtNascto>2015-06-01</dtNascto>"
    "<cpfDep>98765432100</cpfDep><sexoDep>M</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab>"
    "</dependente><contato><fonePrinc>11999998888</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc>"
    "</contato></dadosTrabalhador></alteracao>";

// The least the schema takes, as a file.
const char* const kIniMinimo = teste::kS2205Minimo;

const char* const kSchema13 = "v_S_01_03_00/evtAltCadastral-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtAltCadastral-v_S_01_02_00.xsd";

using TEvtAltCadastralLida = teste::TLidoDoIni<TEvtAltCadastral>;

using eSocialS2205 = teste::TTesteNaoPeriodico<TS2205Collection>;

TEST_F(eSocialS2205, FullIniGivesSignedEventValidAgainstBothSchemas) {
  const teste::TLayoutSchema casos[] = {{TVersaoeSocial::veS01_03_00, kSchema13}, {TVersaoeSocial::veS01_02_00, kSchema12}};
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TS2205CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2205);
    TEvtAltCadastral& e = item.EvtAltCadastral();
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kIniCompleto)) << c.schema;
    EXPECT_EQ(Entre(e.XML(), "<evtAltCadastral ", "<alteracao>"),
              "<evtAltCadastral Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><alteracao>");
    EXPECT_EQ(Entre(e.XML(), "<alteracao>", "</alteracao>"), kAlteracaoCompleta) << c.schema;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAltCadastral", c.schema), "") << c.schema;
  }
}

TEST_F(eSocialS2205, ModelOnlySectionsReachTheModel) {
  TEvtAltCadastral& e = lista.New().EvtAltCadastral();
  ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kIniCompleto));
  const TTrabalhador& t = e.trabalhador;
  EXPECT_EQ(t.nisTrab, "12345678901");
  EXPECT_EQ(t.nascimento.codMunic, 3550308);
  EXPECT_EQ(t.nascimento.nmMae, "Joana");
  EXPECT_EQ(t.documentos.CTPS.serieCtps, "00012");
  EXPECT_EQ(t.documentos.CTPS.ufCtps, "RJ");
  EXPECT_EQ(t.documentos.CNH.categoriaCnh, tpCategoriaCnh::ccAB);
  EXPECT_EQ(t.documentos.CNH.ufCnh, "SP");
  EXPECT_EQ(t.documentos.RG.nrRg, "");
  EXPECT_EQ(t.trabEstrangeiro.classTrabEstrang, tpClassTrabEstrang::cte01);
  EXPECT_EQ(t.trabEstrangeiro.casadoBr, "S");
  EXPECT_EQ(t.aposentadoria.trabAposent, tpSimNao::tpNao);
  EXPECT_EQ(t.contato.foneAlternat, "1133334444");
  // None of them is written.
  for (const char* tag : {"nisTrab", "nascimento", "CTPS", "nrCtps", "nrRegCnh", "dtChegada", "trabAposent",
                          "foneAlternat", "nmMae"})
    EXPECT_EQ(e.XML().find(std::string("<") + tag + ">"), std::string::npos) << tag;
}

TEST_F(eSocialS2205, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2205", kIniMinimo);
  TEvtAltCadastral& e = lista.New().EvtAltCadastral();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // racaCor and estCiv 1, grauInstr 01, the address's state SP.
  EXPECT_EQ(Entre(e.XML(), "<dadosTrabalhador>", "</dadosTrabalhador>"),
            "<dadosTrabalhador><nmTrab>Jose</nmTrab><sexo>M</sexo><racaCor>1</racaCor><estCiv>1</estCiv>"
            "<grauInstr>01</grauInstr><paisNac>105</paisNac><endereco><brasil><tpLograd>R</tpLograd>"
            "<dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic>"
            "<uf>SP</uf></brasil></endereco><contato></contato></dadosTrabalhador>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAltCadastral", kSchema13), "");
  EXPECT_EQ(e.trabalhador.nascimento.uf, "SP");
}

TEST_F(eSocialS2205, IniCasesGiveTheirNodes) {
  const std::string exterior =
      "[enderecoExterior]\npaisResid=063\ndscLograd=Calle 1\nnrLograd=10\nnmCid=Buenos Aires\n"
      "[enderecoBrasil]\ntpLograd=R\ndscLograd=Rua A\nnrLograd=1\ncep=01001000\ncodMunic=3550308\nuf=SP\n";
  const std::string exteriorXml =
      "<endereco><exterior><paisResid>063</paisResid><dscLograd>Calle 1</dscLograd><nrLograd>10</nrLograd>"
      "<nmCid>Buenos Aires</nmCid></exterior></endereco>";
  const std::string brasilXml =
      "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep>"
      "<codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>";
  const std::string dep = [] {
    std::string s;
    for (const char* n : {"01", "03"})
      s += std::string("[dependente") + n + "]\ntpDep=01\nnmDep=Dep" + n + "\ndtNascto=01/01/2010\n";
    return s;
  }();
  struct {
    const char* caso;
    std::string ini;
    std::string esperado;  // a text the event must hold
    bool presente;
  } casos[] = {
      {"foreign flag 1 writes the foreign address", "[dadostrabalhador]\nExtrangeiroSN=1\n" + exterior, exteriorXml,
       true},
      {"foreign flag TRUE", "[dadostrabalhador]\nExtrangeiroSN= TRUE \n" + exterior, exteriorXml, true},
      {"foreign flag 0 writes the Brazilian address", "[dadostrabalhador]\nExtrangeiroSN=0\n" + exterior, brasilXml,
       true},
      {"no foreign flag writes the Brazilian address", exterior, brasilXml, true},
      {"foreign flag that is no boolean keeps false", "[dadostrabalhador]\nExtrangeiroSN=sim\n" + exterior, brasilXml,
       true},
      {"foreign flag with country 105 writes the Brazilian address",
       "[dadostrabalhador]\nExtrangeiroSN=1\n[enderecoExterior]\npaisResid=105\n[enderecoBrasil]\ntpLograd=R\n"
       "dscLograd=Rua A\nnrLograd=1\ncep=01001000\ncodMunic=3550308\nuf=SP\n",
       brasilXml, true},
      {"estCiv 0 left out", "[dadostrabalhador]\nestCiv=0\n", "<estCiv>", false},
      {"estCiv 6 left out", "[dadostrabalhador]\nestCiv=6\n", "<estCiv>", false},
      {"estCiv 5 written", "[dadostrabalhador]\nestCiv=5\n", "<estCiv>5</estCiv>", true},
      {"dependants end at the gap", dep, "<nmDep>Dep01</nmDep>", true},
      {"no second dependant after the gap", dep, "Dep03", false},
      {"FIM ends the dependants", "[dependente01]\nnmDep=FIM\n[dependente02]\nnmDep=X\n", "<dependente>", false},
      {"address section without tpLograd is not read", "[enderecoBrasil]\ndscLograd=Rua B\n", "Rua B", false},
      {"disability section without defFisica is not read", "[infoDeficiencia]\ndefVisual=S\n", "<infoDeficiencia>",
       false},
      {"contact needs fonePrinc", "[contato]\nemailPrinc=a@b.c\n", "a@b.c", false},
      {"no alteracao section writes an empty date", "", "<alteracao><dtAlteracao/><dadosTrabalhador>", true},
  };
  for (const auto& c : casos) {
    TEvtAltCadastralLida e(&dono);
    std::string cabecalho = kCabecalho;
    if (std::string(c.caso) == "no alteracao section writes an empty date")
      cabecalho.erase(cabecalho.find("[alteracao]"));
    const auto ini = CarregarIniEvento(cabecalho + c.ini);
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(e.XML().find(c.esperado) != std::string::npos, c.presente) << c.caso << "\n" << e.XML();
    if (std::string(c.caso) == "no alteracao section writes an empty date") {
      EXPECT_NE(e.Gerador().ListaDeAlertas().Text().find("dtAlteracao: Nenhum valor informado"), std::string::npos)
          << e.Gerador().ListaDeAlertas().Text();
    }
    if (std::string(c.caso) == "dependants end at the gap") {
      EXPECT_EQ(e.trabalhador.dependente.Count(), 1);
    }
  }
}

TEST_F(eSocialS2205, LayoutVersionDecidesTheDependantFields) {
  const std::string ini = std::string(kCabecalho) +
                          "[dependente01]\ntpDep=01\nnmDep=Ana\ndtNascto=01/01/2010\nsexoDep=F\ndescrDep=Enteada\n";
  struct {
    TVersaoeSocial versao;
    bool sexoDep, descrDep;
  } casos[] = {
      {TVersaoeSocial::ve02_05_00, false, false}, {TVersaoeSocial::veS01_00_00, true, false},
      {TVersaoeSocial::veS01_01_00, true, false}, {TVersaoeSocial::veS01_02_00, true, true},
      {TVersaoeSocial::veS01_03_00, true, true},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtAltCadastralLida e(&dono);
    const auto texto = CarregarIniEvento(ini);
    e.LerIni(*texto);
    ASSERT_TRUE(e.GerarXML());
    const std::string dep = Entre(e.XML(), "<dependente>", "</dependente>");
    EXPECT_EQ(dep.find("<sexoDep>F</sexoDep>") != std::string::npos, c.sexoDep) << static_cast<int>(c.versao) << dep;
    EXPECT_EQ(dep.find("<descrDep>Enteada</descrDep>") != std::string::npos, c.descrDep)
        << static_cast<int>(c.versao) << dep;
  }
}

TEST_F(eSocialS2205, SkippedDocumentSectionLeavesTheModelAlone) {
  TEvtAltCadastralLida e(&dono);
  e.trabalhador.documentos.CTPS.serieCtps = "antes";
  e.trabalhador.endereco.brasil.bairro = "antes";
  const auto ini = CarregarIniEvento(std::string(kCabecalho) +
                                     "[CTPS]\nnrCtps=\nserieCtps=999\n[enderecoBrasil]\ntpLograd=\nbairro=X\n");
  e.LerIni(*ini);
  EXPECT_EQ(e.trabalhador.documentos.CTPS.serieCtps, "antes");
  EXPECT_EQ(e.trabalhador.endereco.brasil.bairro, "antes");
}

TEST_F(eSocialS2205, LoadFailuresReachTheCaller) {
  struct {
    std::string texto;
    std::string erro;
  } falhas[] = {
      {"", "String INI informada não é válida."},
      {"/nao/existe/s2205.ini", "Arquivo: /nao/existe/s2205.ini não encontrado."},
  };
  for (const auto& f : falhas) {
    TEvtAltCadastral& x = lista.New().EvtAltCadastral();
    x.trabalhador.nmTrab = "antes";
    try {
      x.LerArqIni(f.texto);
      ADD_FAILURE() << "no exception for " << f.texto;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), f.erro);
    }
    EXPECT_EQ(x.trabalhador.nmTrab, "antes");
  }
}

}  // namespace
