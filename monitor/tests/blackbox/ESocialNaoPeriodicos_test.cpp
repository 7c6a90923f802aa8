// Worker events over TCP on the real program against the authority's
// stand-in: admission, dismissal and exclusion built from INI files and
// sent, the published admission loaded by path and sent signed, and INI
// codes outside their lists answering "ERRO: " with nothing sent.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ESocialCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

const char* const kIniS2200 = R"([evtAdmissao]
Id=ID1061572500000002026123010000000101
Sequencial=1

[ideEvento]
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

[dependente01]
tpDep=01
nmDep=Joao da Silva
dtNascto=01/02/1988
cpfDep=11144477735
depIRRF=S
depSF=N
incTrab=N

[vinculo]
matricula=1

[infoCeletista]
dtAdm=02/01/2024
cnpjSindCategProf=11222333000181

[infoContrato]
codCateg=101

[remuneracao]
vrSalFx=1500

[horContratual]
tpJornada=2
dscJorn=Comercial
)";

const char* const kIniS2299 = R"([evtDeslig]
Id=ID1061572500000002026123010000000102
Sequencial=1

[ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
matricula=1

[infoDeslig]
mtvDeslig=02
dtDeslig=31/01/2024
pensAlim=0

[dmDev01]
ideDmDev=DM1

[ideEstabLot0101]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT01

[detVerbas0101001]
codRubr=R001
ideTabRubr=TAB1
vrRubr=1500,25

[descFolha0101001]
tpDesc=1
nrDoc=DOC01
instFinanc=001
)";

const char* const kIniS3000 = R"([evtExclusao]
Id=ID1061572500000002026123010000000103
Sequencial=1

[ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[infoExclusao]
tpEvento=S-2200
nrRecEvt=1.2.0000000000000000001

[ideTrabalhador]
cpfTrab=12345678909
)";

const char* const kAmostraS2200 =
    "/xsd-esocial/Unimake+DFe/source/Unimake.DFe.Test/ESocial/Resources/S_01_03_00/2200_evtAdmissao-esocial-evt.xml";

// A death-pension benefit start, small: its pension code is one of the
// conversions that raise.
const char* const kIniS2410 = R"([evtCdBenIn]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[beneficiario]
cpfBenef=12345678909
matricula=BEN-01

[infoBenInicio]
cadIni=N
indSitBenef=1
nrBeneficio=20240000000000000001
dtIniBeneficio=01/03/2024

[dadosBeneficio]
tpBeneficio=601
tpPlanRP=1
dsc=Pensao por morte
indDecJud=N

[infoPenMorte]
tpPenMorte=1
)";

class ESocialNaoPeriodicos : public ESocialS13 {};

// Each INI file builds its event and sends it: the file, the added line
// and the sending record on their own lines; the stand-in found the batch
// valid, the event signed and inside its layout; the list is empty after.
TEST_F(ESocialNaoPeriodicos, BuildAndSendEachWorkerEvent) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const struct {
    const char* ini;
    const char* codigo;
    const char* elemento;
    const char* id;
    const char* namespaceEvento;
  } casos[] = {
      {kIniS2200, "S-2200", "evtAdmissao", "ID1061572500000002026123010000000101",
       "xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\""},
      {kIniS2299, "S-2299", "evtDeslig", "ID1061572500000002026123010000000102",
       "xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_03_00\""},
      {kIniS3000, "S-3000", "evtExclusao", "ID1061572500000002026123010000000103",
       "xmlns=\"http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_03_00\""},
  };
  for (const auto& e : casos) {
    SCOPED_TRACE(e.codigo);
    CriarEnviar(*c, Ini(e.ini, "evento.ini"), e.codigo, e.elemento, e.id, {e.namespaceEvento});
  }
}

// The published admission loads by path as it stands and goes out signed
// when sending signs first.
TEST_F(ESocialNaoPeriodicos, PublishedAdmissionLoadsByPathAndGoesOutSigned) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string amostra = std::string(VERO_TESTDATA_DIR) + kAmostraS2200;
  ASSERT_TRUE(std::filesystem::is_regular_file(amostra)) << amostra;
  EXPECT_EQ(Pedir(*c, "ESOCIAL.CarregarXMLEventoeSocial(" + amostra + ")"), Ok("Evento Adicionado: " + amostra));
  const std::string r = Pedir(*c, "ESOCIAL.EnviareSocial(1,true)");
  EXPECT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
  EXPECT_EQ(p["eventos"], nlohmann::json::array({"ID1000000000000002017102608080800001"}));
  EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true})) << p.value("erro", "");
  EXPECT_EQ(p["esquemasEventos"], nlohmann::json::array({true})) << p["errosEventos"];
  // The sample's own values went out, not defaults of a rebuilt event.
  const std::string xml = p.value("xml", "");
  EXPECT_NE(xml.find("<verProc>str1234</verProc>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<cpfTrab>12345678901</cpfTrab>"), std::string::npos) << xml;
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
}

// A code outside its list fails the whole command with the conversion's
// text: nothing reaches the stand-in and the monitor keeps serving.
TEST_F(ESocialNaoPeriodicos, CodeOutsideItsListAnswersTheConversionText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const struct {
    const char* de;
    const char* por;
    const char* texto;
  } casos[] = {
      {"pensAlim=0\n", "pensAlim=4\n", "Valor string inválido para tpPensaoAlim: 4"},
      {"tpDesc=1\n", "tpDesc=2\n", "Valor string inválido para TtpDesc: 2"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.por);
    const std::string ini = Trocar(kIniS2299, k.de, k.por);
    ASSERT_NE(ini, kIniS2299);
    for (const char* comando : {"ESOCIAL.CriarEnviareSocial(", "ESOCIAL.CriarEventoeSocial("}) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando + Ini(ini, "ruim.ini") + ")");
      EXPECT_EQ(r, Erro(k.texto));
      EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
      EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
    }
  }
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  // The same file with a listed code goes out at once.
  const std::string r = Pedir(*c, "ESOCIAL.CriarEnviareSocial(" + Ini(kIniS2299, "bom.ini") + ")");
  EXPECT_NE(r.find("\r\nEvento Adicionado: S-2299\r\n[Envio]\r\nCodigo=201\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedidos("wsenviarloteeventos.svc").size(), 1u);
}

// The benefit start's pension type outside its list: the command fails with
// the conversion's text and keeps nothing; with a listed code the same file
// makes its event.
TEST_F(ESocialNaoPeriodicos, PensionTypeOutsideItsListAnswersTheConversionText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string ruim = Trocar(kIniS2410, "tpPenMorte=1\n", "tpPenMorte=3\n");
  ASSERT_NE(ruim, kIniS2410);
  EXPECT_EQ(Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + Ini(ruim, "pensao-ruim.ini") + ")"),
            Erro("Valor string inválido para tpTpPenMorte: 3"));
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  const std::string r = Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + Ini(kIniS2410, "pensao.ini") + ")");
  EXPECT_NE(r.find("\r\nEvento Adicionado: S-2410"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
