// The admission: INI text in, signed XML out, judged by xmllint against
// the S-1.2 and S-1.3 schemas and by xmlsec1; the INI guards, defaults and
// numbered sections as case tables; the XML reader over a published
// sample and over the event's own output, each written again and compared
// after canonicalisation.

#include "documents/esocial/vkesS2200.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2200;

using teste::Entre;

const std::string kIniCompleto = teste::CabecalhoIni("evtAdmissao") + teste::kS2200Parte1 +
    teste::kS2200Parte2 +
    teste::kS2200Parte3 +
    teste::kS2200Parte4 +
    teste::kS2200Parte5;

// The salary section is put between the two halves of the minimal text. It has vrSalFx and no
// undSalFixo, which is what lets the test of the defaults see usfPorHora. Other tests append
// sections to this text, so it has to end with a line break.
const std::string kIniMinimo =
    std::string(teste::kS2200MinimoInicio) + "[remuneracao]\nvrSalFx=1500\n" + teste::kS2200MinimoFim;

const char* const kSchema13 = "v_S_01_03_00/evtAdmissao-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtAdmissao-v_S_01_02_00.xsd";

// The INI read and generated without signing, for the cases the schema
// refuses.
struct TEvtAdmissaoLida : TEvtAdmissao {
  using TEvtAdmissao::LerIni;
  using TEvtAdmissao::TEvtAdmissao;
  // A text for the reader alone, kept as it is.
  void SetXMLSemAssinar(const std::string& AXml) { DefinirXML(AXml); }
};

// Read in binary so that line ends stay as they are. A file that cannot be opened gives an empty
// string and no error, which is why the caller tests for that before going on.
std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The text without blanks between elements, in canonical form.
std::string Canonico(vero::testsupport::TToolSandbox& pasta, const std::string& nome, const std::string& xml) {
  // The blanks are removed in a first xmllint run, because canonical form keeps text between
  // elements and would leave the indentation in. The second run evens out what does not change the
  // meaning, such as the way empty elements and attributes are written, so that two texts can be
  // compared as strings. Its error output is joined to the result and shows up in the message on
  // failure.
  pasta.Write(nome, xml);
  const auto r = pasta.Run("xmllint --noblanks '" + nome + "' | xmllint --c14n - 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

using eSocialS2200 = teste::TTesteNaoPeriodico<TS2200Collection>;

TEST_F(eSocialS2200, FullIniGivesSignedEventValidUnderBothLayouts) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    const bool s13 = versao == TVersaoeSocial::veS01_03_00;
    // Set before LerArqIni, which validates against the schema of the configured version. The INI
    // and the expected extracts are the same in both rounds; s13 just picks the schema to judge by
    // and marks the round in a failure message.
    dono.conf.VersaoDF = versao;
    TS2200CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2200);
    TEvtAdmissao& e = item.EvtAdmissao();
    ASSERT_TRUE(e.LerArqIni(kIniCompleto));
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAdmissao", s13 ? kSchema13 : kSchema12), "") << s13;
    // The event is long, so it is compared in extracts, from one opening tag to a later closing
    // tag, which checks the order of the elements within each stretch. What lies between the
    // extracts is left to the schema.
    EXPECT_EQ(Entre(e.XML(), "<trabalhador>", "</nascimento>"),
              "<trabalhador><cpfTrab>12345678909</cpfTrab><nmTrab>Maria da Silva</nmTrab><sexo>F</sexo>"
              "<racaCor>2</racaCor><estCiv>2</estCiv><grauInstr>09</grauInstr><nmSoc>Maria</nmSoc><nascimento>"
              "<dtNascto>1990-03-15</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>");
    EXPECT_EQ(Entre(e.XML(), "<dependente>", "</dependente>"),
              "<dependente><tpDep>01</tpDep><nmDep>Joao da Silva</nmDep><dtNascto>1988-02-01</dtNascto>"
              "<cpfDep>11144477735</cpfDep><sexoDep>M</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF>"
              "<incTrab>N</incTrab></dependente>");
    EXPECT_EQ(Entre(e.XML(), "<infoCeletista>", "</FGTS>"),
              "<infoCeletista><dtAdm>2024-01-02</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao>"
              "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase>"
              "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><matAnotJud>MJ-77</matAnotJud>"
              "<FGTS><dtOpcFGTS>2024-01-02</dtOpcFGTS></FGTS>");
    EXPECT_EQ(Entre(e.XML(), "<trabTemporario>", "</aprend>"),
              "<trabTemporario><hipLeg>1</hipLeg><justContr>Substituicao de pessoal em ferias</justContr>"
              "<ideEstabVinc><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></ideEstabVinc>"
              "<ideTrabSubstituido><cpfTrabSubst>11144477735</cpfTrabSubst></ideTrabSubstituido>"
              "<ideTrabSubstituido><cpfTrabSubst>52998224725</cpfTrabSubst></ideTrabSubstituido></trabTemporario>"
              "<aprend><indAprend>1</indAprend><cnpjEntQual>11222333000181</cnpjEntQual>"
              "<cnpjPrat>06157250000116</cnpjPrat></aprend>");
    EXPECT_EQ(Entre(e.XML(), "<remuneracao>", "</duracao>"),
              "<remuneracao><vrSalFx>3500.50</vrSalFx><undSalFixo>5</undSalFixo><dscSalVar>Comissoes</dscSalVar>"
              "</remuneracao><duracao><tpContr>2</tpContr><dtTerm>2024-06-30</dtTerm><clauAssec>S</clauAssec>"
              "</duracao>");
    EXPECT_EQ(Entre(e.XML(), "<treiCap>", "</afastamento>"),
              "<treiCap><codTreiCap>1006</codTreiCap></treiCap></infoContrato><sucessaoVinc><tpInsc>1</tpInsc>"
              "<nrInsc>11222333000181</nrInsc><matricAnt>ANT-9</matricAnt><dtTransf>2024-01-01</dtTransf>"
              "<observacao>Sucessao</observacao></sucessaoVinc><afastamento><dtIniAfast>2024-01-05</dtIniAfast>"
              "<codMotAfast>01</codMotAfast></afastamento>");
    // Kept in the model, written nowhere.
    EXPECT_EQ(e.trabalhador.nisTrab, "12345678901");
    EXPECT_EQ(e.trabalhador.indPriEmpr, tpSimNao::tpNao);
    EXPECT_EQ(e.trabalhador.documentos.CTPS.ufCtps, "RJ");
    EXPECT_EQ(e.XML().find("nrCtps"), std::string::npos);
  }
}

TEST_F(eSocialS2200, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2200", kIniMinimo);
  TEvtAdmissao& e = lista.New().EvtAdmissao();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.Id.size(), 36u);
  // racaCor and estCiv default to 1, grauInstr to "01"; the bond's codes
  // to their "1", cadIni to "S".
  EXPECT_EQ(Entre(e.XML(), "<racaCor>", "</grauInstr>"), "<racaCor>1</racaCor><estCiv>1</estCiv><grauInstr>01</grauInstr>");
  EXPECT_EQ(Entre(e.XML(), "<vinculo>", "</natAtividade>"),
            "<vinculo><matricula>1</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>S</cadIni>"
            "<infoRegimeTrab><infoCeletista><dtAdm>2024-01-02</dtAdm><tpAdmissao>1</tpAdmissao>"
            "<indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>");
  EXPECT_EQ(e.XML().find("<duracao>"), std::string::npos);
  EXPECT_EQ(e.vinculo.infoContrato.remuneracao.undSalFixo, tpUndSalFixo::usfPorHora);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAdmissao", kSchema13), "");
}

TEST_F(eSocialS2200, StatutoryBondFromIniIsValid) {
  // tpRegTrab=2 goes with [infoEstatutario] in place of [infoCeletista], and the expected
  // infoRegimeTrab holds that group alone. Dates are day first, which shows in dtExercicio:
  // 03/02/2024 is written as 2024-02-03. nrProcJud stands in the same section but lands in
  // infoDecJud of the model.
  const char* const ini = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[trabalhador]
cpfTrab=12345678909
nmTrab=Jose
sexo=M
[nascimento]
dtNascto=15/03/1990
paisNascto=105
paisNac=105
[enderecoBrasil]
tpLograd=R
dscLograd=Rua A
nrLograd=1
cep=01001000
codMunic=3550308
[vinculo]
matricula=E-1
tpRegTrab=2
tpRegPrev=2
[infoEstatutario]
tpProv=2
dtExercicio=03/02/2024
tpPlanRP=1
indTetoRGPS=N
indAbonoPerm=S
dtIniAbono=01/03/2024
nrProcJud=12345678901234567890
[infoContrato]
nmCargo=Professor
CBOCargo=231105
codCateg=301
acumCargo=N
[remuneracao]
vrSalFx=5000
undSalFixo=5
)";
  TEvtAdmissao& e = lista.New().EvtAdmissao();
  ASSERT_TRUE(e.LerArqIni(ini));
  EXPECT_EQ(Entre(e.XML(), "<infoRegimeTrab>", "</infoRegimeTrab>"),
            "<infoRegimeTrab><infoEstatutario><tpProv>2</tpProv><dtExercicio>2024-02-03</dtExercicio>"
            "<tpPlanRP>1</tpPlanRP><indTetoRGPS>N</indTetoRGPS><indAbonoPerm>S</indAbonoPerm>"
            "<dtIniAbono>2024-03-01</dtIniAbono></infoEstatutario></infoRegimeTrab>");
  // Read, not written by the shared writer.
  EXPECT_EQ(e.vinculo.infoRegimeTrab.infoEstatutario.infoDecJud.nrProcJud, "12345678901234567890");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAdmissao", kSchema13), "");
}

// Each snippet is added to a base that has every required group; the
// result is the model after LerIni.
TEST_F(eSocialS2200, IniGuardsAndDefaults) {
  using E = TEvtAdmissaoLida;
  // Many cases turn on a guard key, the one whose absence makes the reader pass over the section.
  // enderecoBrasil needs tpLograd, and uf falls back to SP just when the section is read; trabImig
  // is read with condIng 1 and not with 0; duracao stays unread without tpContr or with 4. The
  // checks are plain function pointers, so the lambdas cannot capture anything and work from the
  // event alone.
  struct {
    const char* nome;
    const char* ini;
    bool (*confere)(const E&);
  } casos[] = {
      {"infoCeletista without dtAdm reads neither it nor FGTS, but trabTemporario by its own guard",
       "[infoCeletista]\ntpAdmissao=3\ncnpjSindCategProf=11222333000181\n[FGTS]\ndtOpcFGTS=01/01/2024\n"
       "[trabTemporario]\nhipLeg=2\n",
       [](const E& e) {
         // dtAdm guards infoCeletista and, with it, the separate FGTS section, so tpAdmissao=3 and
         // the union's CNPJ stay unread. trabTemporario has hipLeg as its own guard and is read
         // regardless. Comparing an enum with its type and empty braces tests for the zero value.
         const TInfoCeletista& c = e.vinculo.infoRegimeTrab.infoCeletista;
         return c.cnpjSindCategProf.empty() && c.tpAdmissao == tpTpAdmissao{} && c.FGTS.dtOpcFGTS == 0 &&
                c.trabTemporario.hipLeg == 2;
       }},
      {"tpContr 4 leaves duracao unread", "[duracao]\ntpContr=4\ndtTerm=01/01/2025\nobjDet=X\n",
       [](const E& e) { return e.vinculo.infoContrato.duracao.dtTerm == 0 && e.vinculo.infoContrato.duracao.objDet.empty(); }},
      {"tpContr absent leaves duracao unread", "[duracao]\nobjDet=X\n",
       [](const E& e) { return e.vinculo.infoContrato.duracao.objDet.empty(); }},
      {"enderecoBrasil without tpLograd is not read", "[enderecoBrasil]\ndscLograd=Rua\ncep=01001000\n",
       [](const E& e) { return e.trabalhador.endereco.brasil.dscLograd.empty() && e.trabalhador.endereco.brasil.uf.empty(); }},
      {"enderecoBrasil uf defaults to SP", "[enderecoBrasil]\ntpLograd=R\n",
       [](const E& e) { return e.trabalhador.endereco.brasil.uf == "SP"; }},
      {"trabImig with condIng 0 is not read", "[trabImig]\ntmpResid=2\ncondIng=0\n",
       [](const E& e) { return e.trabalhador.trabImig.tmpResid == tpTmpResid{}; }},
      {"trabImig with condIng 1 reads both", "[trabImig]\ntmpResid=2\ncondIng=1\n",
       [](const E& e) { return TmpResidToStr(e.trabalhador.trabImig.tmpResid) == "2" && CondIngToStr(e.trabalhador.trabImig.condIng) == "1"; }},
      {"aprend with indAprend 1 needs only cnpjEntQual", "[aprend]\nindAprend=1\ncnpjEntQual=11222333000181\n",
       [](const E& e) { return e.vinculo.infoRegimeTrab.infoCeletista.aprend.cnpjEntQual == "11222333000181"; }},
      {"aprend without indAprend needs tpInsc", "[aprend]\ncnpjEntQual=11222333000181\nnrInsc=1\n",
       [](const E& e) { return e.vinculo.infoRegimeTrab.infoCeletista.aprend.cnpjEntQual.empty(); }},
      {"dtBase 0 keeps the value", "[infoCeletista]\ndtAdm=02/01/2024\ndtBase=0\n",
       [](const E& e) { return e.vinculo.infoRegimeTrab.infoCeletista.dtBase == 7; }},
      {"dtBase 3 is stored", "[infoCeletista]\ndtAdm=02/01/2024\ndtBase=3\n",
       [](const E& e) { return e.vinculo.infoRegimeTrab.infoCeletista.dtBase == 3; }},
      {"both successor layouts: the newer names decide",
       "[sucessaoVinc]\ntpInscAnt=2\ncnpjEmpregAnt=99888777000166\nmatricAnt=OLD\ntpInsc=1\nnrInsc=11222333000181\n",
       [](const E& e) {
         // The newer key wins where both are present: nrInsc 11222333000181 over cnpjEmpregAnt,
         // and tpInsc 1 over tpInscAnt 2. matricAnt is taken all the same. The next case has the
         // older keys alone and gets its values from them.
         return e.vinculo.sucessaoVinc.nrInsc == "11222333000181" && e.vinculo.sucessaoVinc.tpInsc == tpTpInsc::tiCNPJ &&
                e.vinculo.sucessaoVinc.matricAnt == "OLD";
       }},
      {"older successor names alone", "[sucessaoVinc]\ntpInscAnt=2\ncnpjEmpregAnt=12345678909\n",
       [](const E& e) { return e.vinculo.sucessaoVinc.nrInsc == "12345678909" && TpInscToStr(e.vinculo.sucessaoVinc.tpInsc) == "2"; }},
      {"CNH without categoriaCnh gives A", "[CNH]\nnrRegCnh=1\ndtPriHab=10/10/2010\n",
       [](const E& e) { return e.trabalhador.documentos.CNH.categoriaCnh == tpCategoriaCnh::ccA && e.trabalhador.documentos.CNH.ufCnh == "SP"; }},
      {"CNH category AE", "[CNH]\nnrRegCnh=1\ncategoriaCnh=AE\n",
       [](const E& e) { return e.trabalhador.documentos.CNH.categoriaCnh == tpCategoriaCnh::ccAE; }},
      {"classTrabEstrang defaults to the first value", "[trabEstrangeiro]\ndtChegada=01/01/2020\n",
       [](const E& e) {
         return e.trabalhador.trabEstrangeiro.classTrabEstrang == tpClassTrabEstrang::cte01 &&
                e.trabalhador.trabEstrangeiro.casadoBr == "S";
       }},
      {"afastamento codMotAfast default gives the first value", "[afastamento]\ndtIniAfast=01/01/2024\n",
       [](const E& e) { return CodMotAfastToStr(e.vinculo.afastamento.codMotAfast) == "01"; }},
      {"tpPlanRP default gives code 0", "[infoEstatutario]\ntpProv=2\ndtExercicio=01/01/2024\n",
       [](const E& e) {
         // tpPlanRP falls back to code 0, unlike racaCor, whose fallback is 1. The codes are
         // compared as text, so the check does not hang on an enumerator's name.
         return TpPlanRPToStr(e.vinculo.infoRegimeTrab.infoEstatutario.tpPlanRP) == "0" &&
                TpProvToStr(e.vinculo.infoRegimeTrab.infoEstatutario.tpProv) == "2";
       }},
      {"an unknown tpRegTrab gives the first value", "[vinculo]\nmatricula=1\ntpRegTrab=9\n",
       [](const E& e) { return e.vinculo.tpRegTrab == tpTpRegTrab{}; }},
      {"a racaCor that is no number gives 1", "[trabalhador]\nracaCor=x\n", [](const E& e) { return e.trabalhador.racaCor == 1; }},
      {"ExtrangeiroSN true", "[trabalhador]\nExtrangeiroSN=True\n", [](const E& e) { return e.trabalhador.ExtrangeiroSN; }},
      {"ExtrangeiroSN that is no boolean keeps the flag", "[trabalhador]\nExtrangeiroSN=talvez\n",
       [](const E& e) { return !e.trabalhador.ExtrangeiroSN; }},
      {"ExtrangeiroSN as a number", "[trabalhador]\nExtrangeiroSN=2\n", [](const E& e) { return e.trabalhador.ExtrangeiroSN; }},
      {"a dependant without tpDep has none", "[dependente01]\nnmDep=A\n",
       [](const E& e) { return e.trabalhador.dependente.Count() == 1 && e.trabalhador.dependente.Items(0).tpDep == tpTpDep::tdepNenhum; }},
  };
  for (const auto& c : casos) {
    E e(&dono);
    // Set in advance so that keeping and overwriting can be told apart: dtBase=0 has to leave the
    // 7, and dtBase=3 has to replace it.
    e.vinculo.infoRegimeTrab.infoCeletista.dtBase = 7;
    // The INI is the snippet alone. Nothing is generated, so the groups it lacks do not matter;
    // what is checked is the model that LerIni leaves behind.
    const auto ini = CarregarIniEvento(c.ini);
    e.LerIni(*ini);
    EXPECT_TRUE(c.confere(e)) << c.nome;
  }
}

// Section name -> items read, with gaps, empty stop keys, FIM and the
// widths of each list.
TEST_F(eSocialS2200, NumberedSections) {
  // The numbers are not padded here, so from the tenth section on the names are one character
  // longer, and the list must take them in. 10000000000 is too large for a 32-bit int, so the sum
  // is made in a wider type and gives eleven digits, 10000000001 to 10000000012.
  std::string doze;
  for (int i = 1; i <= 12; ++i) doze += "[ideTrabSubstituido" + std::to_string(i) + "]\ncpfTrabSubst=" + std::to_string(10000000000 + i) + "\n";
  std::string todos;
  for (int i = 1; i <= 10; ++i) todos += "[filiacaoSindical" + std::to_string(i) + "]\ncnpjSindTrab=" + std::to_string(i) + "\n";
  std::string cem;
  // Padded to two digits as this list expects: dependente01 to dependente99, then dependente100
  // with three. The reader's numbering has two digits, so the hundredth section is not found and
  // the count stays at 99.
  for (int i = 1; i <= 100; ++i) cem += "[dependente" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "]\nnmDep=D\n";
  // Lists differ in the width of the number: ideTrabSubstituido and filiacaoSindical go by 1, 2
  // and so on, dependente, observacoes, horario and treiCap by 01, 02. A first section of the
  // wrong width counts as missing and leaves the list empty, as two cases show. Reading ends at a
  // missing section, at an empty stop key or at the text FIM, and later sections are not looked
  // at: with observacao=FIM in the second, the third is lost and the count is 1.
  struct {
    const char* nome;
    std::string ini;
    int (*conta)(const TEvtAdmissaoLida&);
    int esperado;
  } casos[] = {
      {"ideTrabSubstituido1 to 12 are all read", doze,
       [](const TEvtAdmissaoLida& e) { return e.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido.Count(); }, 12},
      {"dependente01 to 99: the two digits end the list before dependente100", cem,
       [](const TEvtAdmissaoLida& e) { return e.trabalhador.dependente.Count(); }, 99},
      {"ideTrabSubstituido01 is no name of the list", "[ideTrabSubstituido01]\ncpfTrabSubst=1\n",
       [](const TEvtAdmissaoLida& e) { return e.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido.Count(); }, 0},
      {"dependente01 and 03: a gap ends the list", "[dependente01]\nnmDep=A\n[dependente03]\nnmDep=C\n",
       [](const TEvtAdmissaoLida& e) { return e.trabalhador.dependente.Count(); }, 1},
      {"an empty stop key ends the list", "[dependente01]\nnmDep=A\n[dependente02]\nnmDep=\n[dependente03]\nnmDep=C\n",
       [](const TEvtAdmissaoLida& e) { return e.trabalhador.dependente.Count(); }, 1},
      {"FIM ends the list", "[observacoes01]\nobservacao=A\n[observacoes02]\nobservacao=FIM\n[observacoes03]\nobservacao=C\n",
       [](const TEvtAdmissaoLida& e) { return e.vinculo.infoContrato.observacoes.Count(); }, 1},
      {"dependente1 is no name of the two-digit list", "[dependente1]\nnmDep=A\n",
       [](const TEvtAdmissaoLida& e) { return e.trabalhador.dependente.Count(); }, 0},
      {"horario01 and 02", "[horario01]\ndia=2\ncodHorContrat=H1\n[horario02]\ndia=8\ncodHorContrat=H2\n",
       [](const TEvtAdmissaoLida& e) { return e.vinculo.infoContrato.horContratual.horario.Count(); }, 2},
      {"filiacaoSindical1 to 10", todos,
       [](const TEvtAdmissaoLida& e) { return e.vinculo.infoContrato.filiacaoSindical.Count(); }, 10},
      {"treiCap01 and 02", "[treiCap01]\ncodTreiCap=1006\n[treiCap02]\ncodTreiCap=3701\n",
       [](const TEvtAdmissaoLida& e) { return e.vinculo.infoContrato.treiCap().Count(); }, 2},
  };
  for (const auto& c : casos) {
    TEvtAdmissaoLida e(&dono);
    const auto ini = CarregarIniEvento(c.ini);
    e.LerIni(*ini);
    EXPECT_EQ(c.conta(e), c.esperado) << c.nome;
  }
}

TEST_F(eSocialS2200, NumberedItemsCarryTheirKeys) {
  TEvtAdmissaoLida e(&dono);
  // One section of each of four lists, to check that the keys reach the item and not just that it
  // is counted. The numeric dia 8 turns into the enumerator diVariavel, codTreiCap into the
  // integer 3701. depIRRF has no key here and comes out as tpSim, while depSF=N is taken as given.
  const auto ini = CarregarIniEvento(
      "[horario01]\ndia=8\ncodHorContrat=H1\n[treiCap01]\ncodTreiCap=3701\n[filiacaoSindical1]\ncnpjSindTrab=11222333000181\n"
      "[dependente01]\nnmDep=A\nsexoDep=F\ndescrDep=Enteada\ndepSF=N\n");
  e.LerIni(*ini);
  EXPECT_EQ(e.vinculo.infoContrato.horContratual.horario.Items(0).dia, tpTpDia::diVariavel);
  EXPECT_EQ(e.vinculo.infoContrato.horContratual.horario.Items(0).codHorContrat, "H1");
  EXPECT_EQ(e.vinculo.infoContrato.treiCap().Items(0).codTreiCap, 3701);
  EXPECT_EQ(e.vinculo.infoContrato.filiacaoSindical.Items(0).cnpjSindTrab, "11222333000181");
  const TDependenteCollectionItem& d = e.trabalhador.dependente.Items(0);
  EXPECT_EQ(d.sexoDep, "F");
  EXPECT_EQ(d.descrDep, "Enteada");
  EXPECT_EQ(d.depSF, tpSimNao::tpNao);
  EXPECT_EQ(d.depIRRF, tpSimNao::tpSim);
}

TEST_F(eSocialS2200, TrainingCodeThatIsNoNumberRaisesAndNothingIsGenerated) {
  TEvtAdmissao& e = lista.New().EvtAdmissao();
  // The bad code is added to a text that is otherwise accepted, so the failure comes from it. 12a
  // must not be cut down to 12: the conversion raises during the read, before generation, which is
  // why the XML is still empty at the end.
  const std::string ini = std::string(kIniMinimo) + "[treiCap01]\ncodTreiCap=12a\n";
  EXPECT_THROW(
      {
        try {
          e.LerArqIni(ini);
        } catch (const std::exception& x) {
          EXPECT_STREQ(x.what(), "\"12a\" is an invalid integer");
          throw;
        }
      },
      std::exception);
  EXPECT_TRUE(e.XML().empty());
}

// The layout version decides some nodes; the event itself tests none.
TEST_F(eSocialS2200, VersionRules) {
  std::string ini = kIniMinimo;
  const std::string sindicato = "cnpjSindCategProf=11222333000181\n";
  // matAnotJud belongs to [infoCeletista], so it is put right behind a key that stands in that
  // section; added at the end of the text it could fall into another one. The minimal text must
  // hold that line exactly, since the position found is used as it is.
  ini.insert(ini.find(sindicato) + sindicato.size(), "matAnotJud=MJ-1\n");
  ini += "[dependente01]\ntpDep=01\nnmDep=A\ndtNascto=01/01/2000\n"
                          "sexoDep=F\ndescrDep=Conjuge\n[aprend]\nindAprend=1\ncnpjEntQual=11222333000181\n"
                          "[treiCap01]\ncodTreiCap=1006\n";
  // Both columns are lists of texts, each closed by a bar. The INI gives the same data to the four
  // versions: 2.5 writes none of the listed elements, S-1.0 writes sexoDep and treiCap but not
  // descrDep, matAnotJud or indAprend, and S-1.2 writes those three as well.
  struct {
    TVersaoeSocial versao;
    const char* presentes;
    const char* ausentes;
  } casos[] = {
      {TVersaoeSocial::ve02_05_00, "", "<sexoDep>|<descrDep>|<matAnotJud>|<indAprend>|<cnpjEntQual>|<treiCap>|"},
      {TVersaoeSocial::veS01_00_00, "<sexoDep>F</sexoDep>|<treiCap>|", "<descrDep>|<matAnotJud>|<indAprend>|"},
      {TVersaoeSocial::veS01_02_00, "<descrDep>Conjuge</descrDep>|<matAnotJud>MJ-1</matAnotJud>|<indAprend>1</indAprend>|<treiCap>|", ""},
      {TVersaoeSocial::veS01_03_00, "<descrDep>Conjuge</descrDep>|<matAnotJud>MJ-1</matAnotJud>|<cnpjEntQual>11222333000181</cnpjEntQual>|<treiCap>|", ""},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtAdmissaoLida e(&dono);
    const auto carregado = CarregarIniEvento(ini);
    e.LerIni(*carregado);
    ASSERT_TRUE(e.GerarXML());
    // Walks the list from bar to bar. Text after the last bar is not looked at, so a new entry
    // needs its own closing bar or it goes unchecked; an empty list runs no round. presente turns
    // the same search into a test for presence or for absence.
    auto cada = [&](const std::string& lista, bool presente) {
      for (size_t i = 0, f; (f = lista.find('|', i)) != std::string::npos; i = f + 1) {
        const std::string no = lista.substr(i, f - i);
        EXPECT_EQ(e.XML().find(no) != std::string::npos, presente) << VersaoeSocialToStr(c.versao) << " " << no;
      }
    };
    cada(c.presentes, true);
    cada(c.ausentes, false);
  }
}

const std::string kAmostra = std::string(VERO_TESTDATA_DIR) +
                             "/xsd-esocial/Unimake+DFe/source/Unimake.DFe.Test/ESocial/Resources/S_01_03_00/"
                             "2200_evtAdmissao-esocial-evt.xml";

// The published sample loaded as the container loads it (signed, validated,
// then read), written again and compared after canonicalisation. The
// differences are what the reader and the writers dictate.
TEST_F(eSocialS2200, PublishedSampleReadBackAndWrittenAgain) {
  const std::string amostra = LerArquivo(kAmostra);
  ASSERT_FALSE(amostra.empty());
  // The environment has to be set before GerarXML: tpAmb is not among the differences allowed
  // below, so the text written again must carry the sample's value.
  dono.conf.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  TS2200CollectionItem& item = lista.New();
  // The text goes in through the base class, while the checks use the concrete event of the same
  // item; both names refer to one object, so what LerXML reads shows up in e.
  TeSocialEvento& evento = item.Evento();
  evento.SetXML(amostra);
  ASSERT_TRUE(evento.LerXML());
  TEvtAdmissao& e = item.EvtAdmissao();
  EXPECT_EQ(e.Id, "ID1000000000000002017102608080800001");
  EXPECT_EQ(e.trabalhador.dependente.Count(), 1);
  EXPECT_EQ(e.vinculo.infoRegimeTrab.infoCeletista.dtBase, 6);
  EXPECT_EQ(e.vinculo.infoContrato.remuneracao.vrSalFx, 123.45);
  ASSERT_TRUE(e.GerarXML());

  vero::testsupport::TToolSandbox pasta("esocial-s2200-amostra");
  std::string esperado = Canonico(pasta, "amostra.xml", amostra);
  // Taken while the event holds the plain text of GerarXML. SetXML below signs the text, and the
  // signature would then stand in the comparison as one more difference.
  const std::string regerado = Canonico(pasta, "regerado.xml", e.XML());
  // The text written again is a valid, signed event.
  e.SetXML(std::string(e.XML()));
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAdmissao", kSchema13), "");
  // What the writers dictate: a private employer is named by the root of
  // its CNPJ, and an open-ended contract has no clauAssec.
  const struct {
    std::string de, para;
  } diferencas[] = {
      {"<nrInsc>00000000000000</nrInsc></ideEmpregador>", "<nrInsc>00000000</nrInsc></ideEmpregador>"},
      {"<clauAssec>S</clauAssec></duracao>", "</duracao>"},
  };
  // The pairs run from one tag into the next, which works because Canonico has removed the blanks
  // between them. The first turns the 14-digit number into its first eight digits, the second
  // drops clauAssec from duracao. The ASSERT fails the test when a listed difference no longer
  // occurs, before replace is given the position of a failed search and throws.
  for (const auto& d : diferencas) {
    ASSERT_NE(esperado.find(d.de), std::string::npos) << d.de;
    esperado.replace(esperado.find(d.de), d.de.size(), d.para);
  }
  EXPECT_EQ(regerado, esperado);
}

// The event's own output read into a fresh event and written again: the
// same text, but for what the reader does not take back.
TEST_F(eSocialS2200, OwnOutputReadBackGivesTheSameEvent) {
  // origem stays in use after the second New, so the list must not move its items when it grows;
  // the reference would otherwise dangle.
  TEvtAdmissao& origem = lista.New().EvtAdmissao();
  ASSERT_TRUE(origem.LerArqIni(kIniCompleto));
  TS2200CollectionItem& item = lista.New();
  item.Evento().SetXML(origem.XMLAssinado);
  ASSERT_TRUE(item.Evento().LerXML());
  TEvtAdmissao& e = item.EvtAdmissao();
  EXPECT_EQ(e.Id, origem.Id);
  EXPECT_EQ(e.trabalhador.dependente.Count(), 2);
  EXPECT_EQ(e.vinculo.infoContrato.observacoes.Count(), 2);
  EXPECT_EQ(e.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido.Count(), 2);
  EXPECT_EQ(e.vinculo.infoContrato.treiCap().Items(0).codTreiCap, 1006);
  ASSERT_TRUE(e.GerarXML());
  vero::testsupport::TToolSandbox pasta("esocial-s2200-volta");
  const std::string& assinado = origem.XML();
  ASSERT_NE(assinado.find("<Signature"), std::string::npos);
  // GerarXML gives e a text without signature, so the original's has to go before the two are
  // compared. Signature is the last child of the root: cutting the text where it begins and
  // closing eSocial again leaves a well-formed document.
  std::string esperado = Canonico(pasta, "origem.xml", assinado.substr(0, assinado.find("<Signature")) + "</eSocial>");
  // sexoDep is not read back.
  const std::string sexo = "<sexoDep>M</sexoDep>";
  // If the first event stopped writing sexoDep, the test would say so here, before erase is given
  // a position that does not exist.
  ASSERT_NE(esperado.find(sexo), std::string::npos);
  esperado.erase(esperado.find(sexo), sexo.size());
  EXPECT_EQ(Canonico(pasta, "regerado.xml", e.XML()), esperado);
}

TEST_F(eSocialS2200, ReaderEdgeCases) {
  const std::string ns = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\">";
  // Sets the text as it stands, without signing or validation, so that fragments far from complete
  // can reach the reader. Elements need not follow the writer's order either: below, nmDep comes
  // before tpDep and both are read.
  auto ler = [&](TEvtAdmissaoLida& e, const std::string& corpo) {
    e.SetXMLSemAssinar(ns + corpo + "</eSocial>");
    return e.LerXML();
  };
  {
    // No evtAdmissao: nothing changes.
    TEvtAdmissaoLida e(&dono);
    // Values set in advance show that a document with another event leaves them alone. LerXML
    // still returns true, so its result does not tell whether an evtAdmissao was found.
    e.Id = "antes";
    e.trabalhador.nmTrab = "Fulano";
    EXPECT_TRUE(ler(e, "<evtOutro Id=\"X\"><trabalhador><nmTrab>Outro</nmTrab></trabalhador></evtOutro>"));
    EXPECT_EQ(e.Id, "antes");
    EXPECT_EQ(e.trabalhador.nmTrab, "Fulano");
  }
  {
    // Three dependants are appended to the one there; an empty dtBase
    // keeps its value; older successor names; localTempDom's municipality.
    TEvtAdmissaoLida e(&dono);
    // The reader does not empty the list first: one item there and three in the text make four,
    // and the first one read, D1, is at index 1. Reading a second text into the same event
    // therefore adds to the dependants of the first.
    e.trabalhador.dependente.New().nmDep = "Ja estava";
    e.vinculo.infoRegimeTrab.infoCeletista.dtBase = 7;
    EXPECT_TRUE(ler(e,
                    "<evtAdmissao Id=\"ID1\"><trabalhador><nmTrab>A</nmTrab>"
                    "<dependente><nmDep>D1</nmDep><tpDep>03</tpDep></dependente><dependente><nmDep>D2</nmDep></dependente>"
                    "<dependente><nmDep>D3</nmDep></dependente><contato><fonePrinc>11</fonePrinc></contato></trabalhador>"
                    "<vinculo><matricula>M</matricula><infoRegimeTrab><infoCeletista><dtBase></dtBase>"
                    "<cnpjSindCategProf>1</cnpjSindCategProf></infoCeletista></infoRegimeTrab><infoContrato>"
                    "<localTrabalho><localTempDom><tpLograd>R</tpLograd><codMunic>3550308</codMunic></localTempDom>"
                    "</localTrabalho></infoContrato><sucessaoVinc><tpInscAnt>2</tpInscAnt>"
                    "<cnpjEmpregAnt>12345678909</cnpjEmpregAnt><matricAnt>X</matricAnt></sucessaoVinc></vinculo>"
                    "</evtAdmissao>"));
    EXPECT_EQ(e.Id, "ID1");
    ASSERT_EQ(e.trabalhador.dependente.Count(), 4);
    EXPECT_EQ(e.trabalhador.dependente.Items(0).nmDep, "Ja estava");
    EXPECT_EQ(e.trabalhador.dependente.Items(1).tpDep, tpTpDep::tdep03);
    EXPECT_EQ(e.trabalhador.dependente.Items(3).nmDep, "D3");
    EXPECT_EQ(e.trabalhador.contato.fonePrinc, "11");
    EXPECT_EQ(e.vinculo.infoRegimeTrab.infoCeletista.dtBase, 7);
    EXPECT_EQ(e.vinculo.infoRegimeTrab.infoCeletista.cnpjSindCategProf, "1");
    EXPECT_EQ(e.vinculo.infoContrato.localTrabalho.localTempDom.codMunic, 3550308);
    EXPECT_EQ(e.vinculo.sucessaoVinc.nrInsc, "12345678909");
    EXPECT_EQ(TpInscToStr(e.vinculo.sucessaoVinc.tpInsc), "2");
    EXPECT_EQ(e.vinculo.sucessaoVinc.matricAnt, "X");
  }
  {
    TEvtAdmissaoLida e(&dono);
    // The message equals the one the INI test expects, so both ways into the model treat a bad
    // codTreiCap alike: neither falls back to a default.
    EXPECT_THROW(
        {
          try {
            ler(e, "<evtAdmissao Id=\"ID1\"><vinculo><infoContrato><treiCap><codTreiCap>12a</codTreiCap></treiCap>"
                   "</infoContrato></vinculo></evtAdmissao>");
          } catch (const std::exception& x) {
            EXPECT_STREQ(x.what(), "\"12a\" is an invalid integer");
            throw;
          }
        },
        std::exception);
  }
}

}  // namespace
