// The contract change: INI text in, signed XML out, judged by xmllint
// against both layouts' schemas and by xmlsec1; the CLT or statutory
// groups, the temporary contract, the apprentice, the union sections and
// the trainings as case tables.

#include "documents/esocial/vkesS2206.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2206;

using teste::Entre;

const std::string kCabecalho = teste::CabecalhoIni("evtAltContratual") + teste::kS2206Vinculo;

// A CLT employee with every group of the contract.
const std::string kCeletista = std::string(teste::kS2206Celetista) + teste::kS2206CeletistaContrato;

// A statutory servant: no union CNPJ, so no pay, term or hours.
const char* const kEstatutario = R"(
[infoEstatutario]
tpPlanRP=1
indTetoRGPS=S
indAbonoPerm=N

[infoContrato]
codCateg=301
nmCargo=Auditor

[remuneracao]
vrSalFx=9000
undSalFixo=5

[duracao]
tpContr=1

[horContratual]
qtdHrsSem=40
)";

using TEvtAltContratualLida = teste::TLidoDoIni<TEvtAltContratual>;

struct eSocialS2206 : teste::TTesteNaoPeriodico<TS2206Collection> {
  // The event read from the header and the given sections, generated
  // without signing.
  std::string Gerado(const std::string& secoes) {
    TEvtAltContratualLida e(&dono);
    return teste::Gerado(e, std::string(kCabecalho) + secoes);
  }
};

TEST_F(eSocialS2206, CltEmployeeIsValidAgainstBothLayouts) {
  const teste::TLayoutSchema versoes[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtAltContratual-v_S_01_03_00.xsd"},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtAltContratual-v_S_01_02_00.xsd"},
  };
  for (const auto& v : versoes) {
    dono.conf.VersaoDF = v.versao;
    TS2206CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2206);
    TEvtAltContratual& e = item.EvtAltContratual();
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kCeletista)) << v.schema;
    EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</evtAltContratual>"),
              "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-001</matricula></ideVinculo>"
              "<altContratual><dtAlteracao>2024-06-01</dtAlteracao><dtEf>2024-07-01</dtEf><dscAlt>Promocao</dscAlt>"
              "<vinculo><tpRegPrev>1</tpRegPrev><infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor>"
              "<natAtividade>1</natAtividade><dtBase>03</dtBase><cnpjSindCategProf>06157250000116</cnpjSindCategProf>"
              "<trabTemporario><justProrr>Demanda sazonal</justProrr></trabTemporario><aprend><indAprend>1</indAprend>"
              "<cnpjEntQual>06157250000116</cnpjEntQual><cnpjPrat>06157250000116</cnpjPrat></aprend></infoCeletista>"
              "</infoRegimeTrab><infoContrato><nmCargo>Analista</nmCargo><CBOCargo>252105</CBOCargo>"
              "<nmFuncao>Analista fiscal</nmFuncao><CBOFuncao>252105</CBOFuncao><acumCargo>N</acumCargo>"
              "<codCateg>101</codCateg><remuneracao><vrSalFx>3500.50</vrSalFx><undSalFixo>5</undSalFixo>"
              "<dscSalVar>Comissao</dscSalVar></remuneracao><duracao><tpContr>2</tpContr><dtTerm>2024-12-31</dtTerm>"
              "</duracao><localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
              "<descComp>Matriz</descComp></localTrabGeral></localTrabalho><horContratual><qtdHrsSem>44.00</qtdHrsSem>"
              "<tpJornada>2</tpJornada><tmpParc>0</tmpParc><horNoturno>N</horNoturno>"
              "<dscJorn>Segunda a sexta, 8h as 17h</dscJorn></horContratual><alvaraJudicial>"
              "<nrProcJud>00012345620245020001</nrProcJud></alvaraJudicial><observacoes><observacao>Primeira"
              "</observacao></observacoes><observacoes><observacao>Segunda</observacao></observacoes><treiCap>"
              "<codTreiCap>1006</codTreiCap></treiCap></infoContrato></vinculo></altContratual></evtAltContratual>")
        << v.schema;
    // Read into the model only.
    const TInfoContrato& ct = e.GetAltContratual().vinculo.infoContrato;
    EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
    EXPECT_EQ(ct.codCargo, "C1");
    ASSERT_EQ(ct.horContratual.horario.Count(), 1);
    EXPECT_EQ(ct.horContratual.horario.Items(0).codHorContrat, "H1");
    ASSERT_EQ(ct.filiacaoSindical.Count(), 1);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAltContratual", v.schema), "") << v.schema;
  }
}

TEST_F(eSocialS2206, StatutoryServantFromAnIniFile) {
  const teste::TArquivoIni arquivo("s2206", std::string(kCabecalho) + kEstatutario);
  TEvtAltContratual& e = lista.New().EvtAltContratual();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(Entre(e.XML(), "<vinculo>", "</vinculo>"),
            "<vinculo><tpRegPrev>1</tpRegPrev><infoRegimeTrab><infoEstatutario><tpPlanRP>1</tpPlanRP>"
            "<indTetoRGPS>S</indTetoRGPS><indAbonoPerm>N</indAbonoPerm></infoEstatutario></infoRegimeTrab><infoContrato><nmCargo>Auditor</nmCargo>"
            "<codCateg>301</codCateg><localTrabalho></localTrabalho></infoContrato></vinculo>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAltContratual", "v_S_01_03_00/evtAltContratual-v_S_01_03_00.xsd"),
            "");
}

TEST_F(eSocialS2206, IniSectionsChooseTheGroups) {
  struct {
    const char* caso;
    std::string secoes;
    const char* de;
    const char* ate;
    const char* esperado;
  } casos[] = {
      {"union CNPJ absent: statutory, no pay nor term", "[infoCeletista]\ntpRegJor=1\n[remuneracao]\nvrSalFx=1\n",
       "<infoRegimeTrab>", "</infoContrato>",
       "<infoRegimeTrab><infoEstatutario><tpPlanRP>0</tpPlanRP></infoEstatutario></infoRegimeTrab><infoContrato>"
       "<codCateg>0</codCateg><localTrabalho></localTrabalho></infoContrato>"},
      {"hours only under the regime code 1",
       "[infoCeletista]\ntpRegJor=2\ncnpjSindCategProf=06157250000116\n[horContratual]\nqtdHrsSem=44\n",
       "<localTrabalho", "</infoContrato>", "<localTrabalho></localTrabalho></infoContrato>"},
      {"empty extension reason falls back to trabTemp",
       "[infoCeletista]\ntpRegJor=3\ncnpjSindCategProf=06157250000116\n[trabTemporario]\njustProrr=\n"
       "[trabTemp]\njustProrr=Antiga\n",
       "<trabTemporario>", "</trabTemporario>", "<trabTemporario><justProrr>Antiga</justProrr></trabTemporario>"},
      {"indirect apprentice needs tpInsc",
       "[infoCeletista]\ntpRegJor=3\ncnpjSindCategProf=06157250000116\n[aprend]\nindAprend=2\ntpInsc=1\n"
       "nrInsc=06157250000116\n",
       "<aprend>", "</aprend>",
       "<aprend><indAprend>2</indAprend><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></aprend>"},
      {"direct apprentice without cnpjEntQual is not read",
       "[infoCeletista]\ntpRegJor=3\ncnpjSindCategProf=06157250000116\n[aprend]\nindAprend=1\ntpInsc=1\n"
       "nrInsc=06157250000116\n",
       "<cnpjSindCategProf>", "</infoCeletista>",
       "<cnpjSindCategProf>06157250000116</cnpjSindCategProf></infoCeletista>"},
      {"base month 12 as it stands", "[infoCeletista]\ntpRegJor=3\ndtBase=12\ncnpjSindCategProf=06157250000116\n",
       "<natAtividade>", "</cnpjSindCategProf>",
       "<natAtividade>1</natAtividade><dtBase>12</dtBase><cnpjSindCategProf>06157250000116</cnpjSindCategProf>"},
      {"base month 0 is left out", "[infoCeletista]\ntpRegJor=3\ncnpjSindCategProf=06157250000116\n",
       "<natAtividade>", "</cnpjSindCategProf>",
       "<natAtividade>1</natAtividade><cnpjSindCategProf>06157250000116</cnpjSindCategProf>"},
      {"training codes outside the table are left out",
       "[treiCap01]\ncodTreiCap=1006\n[treiCap02]\ncodTreiCap=2000\n[treiCap03]\ncodTreiCap=3719\n", "<localTrabalho",
       "</infoContrato>",
       "<localTrabalho></localTrabalho><treiCap><codTreiCap>1006</codTreiCap></treiCap><treiCap><codTreiCap>3719</codTreiCap>"
       "</treiCap></infoContrato>"},
      {"the temporary domestic place with its capital-C city key and SP by default",
       "[localTempDom]\ntpLograd=R\ndscLograd=Rua A\nnrLograd=1\ncep=01001000\nCodMunic=3550308\n", "<localTrabalho>",
       "</localTrabalho>",
       "<localTrabalho><localTempDom><tpLograd>R</tpLograd><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd>"
       "<cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></localTempDom></localTrabalho>"},
      {"the general place needs its tpInsc", "[localTrabGeral]\nnrInsc=06157250000116\n", "<localTrabalho",
       "</localTrabalho>", "<localTrabalho></localTrabalho>"},
      {"weekly hours that are no number read as 0",
       "[infoCeletista]\ntpRegJor=1\ncnpjSindCategProf=06157250000116\n[horContratual]\nqtdHrsSem=abc\ntpJornada=2\n",
       "<horContratual>", "</horContratual>",
       "<horContratual><tpJornada>2</tpJornada><tmpParc>0</tmpParc><horNoturno>S</horNoturno></horContratual>"},
      {"admission date of the post is written though the layout lacks it", "[infoContrato]\ndtIngrCargo=05/01/2024\n",
       "<infoContrato>", "</codCateg>", "<infoContrato><dtIngrCargo>2024-01-05</dtIngrCargo><codCateg>0</codCateg>"},
  };
  for (const auto& c : casos) EXPECT_EQ(Entre(Gerado(c.secoes), c.de, c.ate), c.esperado) << c.caso;
}

TEST_F(eSocialS2206, NumberedSectionsEndAtGapsFimAndTheirWidth) {
  struct {
    const char* caso;
    std::string secoes;
    int observacoes;
    int filiacoes;
  } casos[] = {
      {"gap after the first", "[observacoes01]\nobservacao=a\n[observacoes03]\nobservacao=c\n", 1, 0},
      {"FIM ends", "[observacoes01]\nobservacao=a\n[observacoes02]\nobservacao=FIM\n[observacoes03]\nobservacao=c\n", 1,
       0},
      {"empty ends", "[observacoes01]\nobservacao=\n[observacoes02]\nobservacao=b\n", 0, 0},
      {"one digit is not two", "[filiacaoSindical01]\ncnpjSindTrab=06157250000116\n", 0, 0},
      {"the union counter grows past one digit", "", 0, 10},
      {"the remarks stop at 99", "", 99, 0},
  };
  for (const auto& c : casos) {
    std::string secoes = c.secoes;
    if (c.filiacoes == 10)
      for (int i = 1; i <= 10; ++i) secoes += "[filiacaoSindical" + std::to_string(i) + "]\ncnpjSindTrab=0615725000011" + std::to_string(i % 10) + "\n";
    if (c.observacoes == 99) {
      for (int i = 1; i <= 99; ++i) secoes += "[observacoes" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "]\nobservacao=o\n";
      secoes += "[observacoes100]\nobservacao=o\n";
    }
    TEvtAltContratualLida e(&dono);
    const auto ini = CarregarIniEvento(std::string(kCabecalho) + secoes);
    e.LerIni(*ini);
    const TInfoContrato& ct = e.GetAltContratual().vinculo.infoContrato;
    EXPECT_EQ(ct.observacoes.Count(), c.observacoes) << c.caso;
    EXPECT_EQ(ct.filiacaoSindical.Count(), c.filiacoes) << c.caso;
  }
}

TEST_F(eSocialS2206, RegimeGroupByRegimeAndSocialSecurity) {
  // Only a statutory contract outside the own regime leaves the group out;
  // the INI never sets the contract's regime.
  struct {
    tpTpRegTrab regTrab;
    tpTpRegPrev regPrev;
    bool escrito;
  } casos[] = {
      {tpTpRegTrab::trtEstatutario, tpTpRegPrev::rpRGPS, false},
      {tpTpRegTrab::trtEstatutario, tpTpRegPrev::rpExterior, false},
      {tpTpRegTrab::trtEstatutario, tpTpRegPrev::rpRPPS, true},
      {tpTpRegTrab::trtCLT, tpTpRegPrev::rpRGPS, true},
      {tpTpRegTrab::trtNenhum, tpTpRegPrev::rpRGPS, true},
  };
  for (const auto& c : casos) {
    TEvtAltContratual& e = lista.New().EvtAltContratual();
    e.GetAltContratual().vinculo.tpRegTrab = c.regTrab;
    e.GetAltContratual().vinculo.tpRegPrev = c.regPrev;
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML().find("<infoRegimeTrab>") != std::string::npos, c.escrito)
        << static_cast<int>(c.regTrab) << "/" << static_cast<int>(c.regPrev);
  }
  TEvtAltContratualLida e(&dono);
  const auto ini = CarregarIniEvento(std::string(kCabecalho) + "[vinculo]\ntpRegPrev=1\n");
  e.LerIni(*ini);
  EXPECT_EQ(e.GetAltContratual().vinculo.tpRegTrab, tpTpRegTrab::trtNenhum);
}

TEST_F(eSocialS2206, ApprenticeByLayoutVersion) {
  struct {
    TVersaoeSocial versao;
    const char* esperado;
  } casos[] = {
      {TVersaoeSocial::ve02_05_00, "<aprend><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></aprend>"},
      {TVersaoeSocial::veS01_01_00, "<aprend><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></aprend>"},
      {TVersaoeSocial::veS01_02_00,
       "<aprend><indAprend>2</indAprend><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
       "<cnpjPrat>06157250000116</cnpjPrat></aprend>"},
      {TVersaoeSocial::veS01_03_00,
       "<aprend><indAprend>2</indAprend><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
       "<cnpjPrat>06157250000116</cnpjPrat></aprend>"},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    EXPECT_EQ(Entre(Gerado("[infoCeletista]\ntpRegJor=3\ncnpjSindCategProf=06157250000116\n[aprend]\nindAprend=2\n"
                           "tpInsc=1\nnrInsc=06157250000116\ncnpjPrat=06157250000116\n"),
                    "<aprend>", "</aprend>"),
              c.esperado)
        << static_cast<int>(c.versao);
  }
}

TEST_F(eSocialS2206, WhereTheEventAndTheSchemaPartWays) {
  struct {
    const char* caso;
    const char* secoes;
    const char* elemento;
  } casos[] = {
      {"the post's admission date", "[infoEstatutario]\ntpPlanRP=1\nindTetoRGPS=S\nindAbonoPerm=N\n"
                                    "[infoContrato]\ncodCateg=301\ndtIngrCargo=05/01/2024\n",
       "dtIngrCargo"},
      {"a plan without the ceiling and the bonus", "[infoEstatutario]\ntpPlanRP=1\n[infoContrato]\ncodCateg=301\n",
       "infoEstatutario"},
  };
  for (const auto& c : casos) {
    TEvtAltContratualLida e(&dono);
    const std::string xml = Gerado(c.secoes);
    const std::string julgamento = teste::JulgarEvento(e.Assinar(xml, "evtAltContratual"), "evtAltContratual",
                                                       "v_S_01_03_00/evtAltContratual-v_S_01_03_00.xsd");
    // Named as the element refused or as the one the schema expected.
    const std::string nome = std::string("}") + c.elemento;
    EXPECT_TRUE(julgamento.find(nome + "'") != std::string::npos || julgamento.find(nome + " )") != std::string::npos)
        << c.caso << "\n" << julgamento;
  }
}

TEST_F(eSocialS2206, ConversionsThatRaise) {
  struct {
    const char* secoes;
    const char* erro;
  } casos[] = {
      {"[treiCap01]\ncodTreiCap=10a6\n", "\"10a6\" is an invalid integer"},
      {"[remuneracao]\nvrSalFx=abc\n", "\"abc\" is an invalid float"},
  };
  for (const auto& c : casos) {
    TEvtAltContratual& e = lista.New().EvtAltContratual();
    try {
      e.LerArqIni(std::string(kCabecalho) + c.secoes);
      ADD_FAILURE() << "no exception for " << c.secoes;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), c.erro);
    }
  }
}

}  // namespace
