/*
 * Writes the groups of the benefit-start event as XML and reads them from INI sections, both
 * driven by the same row tables. A row joins a tag, its format and its length limits to the
 * accessors of one member and to the way its INI value is read. Reading makes every optional part,
 * whether its section exists or not, so existence alone proves nothing afterwards; the writer
 * therefore tests a key field of each optional part before it opens the group. A group is closed
 * by its own name with a slash in front, so the calls must pair and nest.
 */
#include "documents/esocial/vkesS2410.h"

#include <cstdlib>
#include <utility>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2410 {

using namespace grupos;

namespace {

// The dates of this event are read as the INI document reads dates.
constexpr TTipoIni kDat = TTipoIni::DataOuZero;

using BE = TBeneficiario;
inline constexpr TDescricaoCampo<BE> kBeneficiario[] = {
    ComIni(Linha<BE>("cpfBenef", F::fcTexto, 11, 11, M, Membro<&BE::cpfBenef>()), TTipoIni::Texto),
    ComIni(Linha<BE>("matricula", F::fcTexto, 0, 30, O, Membro<&BE::matricula>()), TTipoIni::Texto),
    ComIni(Linha<BE>("cnpjOrigem", F::fcTexto, 14, 14, O, Membro<&BE::cnpjOrigem>()), TTipoIni::Texto),
};

using IB = TInfoBenInicio;
// The situation has no code of its own: its number, 0 meaning none.
constexpr TMembroCampo<IB> kIndSitBenef = {
    [](const IB &i) { return TVariant(std::to_string(static_cast<int>(i.indSitBenef))); },
    [](IB &i, const TVariant &v) {
      // The getter writes the enumerator's number, so one with the value 1 goes out as "1";
      // reading goes through the converter and not through a cast of the text.
      bool ok = false;
      i.indSitBenef = StrToIndSitBenef(ok, v.AsString());
    }};
// GerarInfoBenInicio finds indSitBenef by its place, element 1, when it leaves the row out. A row
// put before it would move that test to another field.
inline constexpr TDescricaoCampo<IB> kInfoBenInicio[] = {
    ComIni(Linha<IB>("cadIni", F::fcTexto, 1, 1, M, Cod<&IB::cadIni, SimNaoToStr, StrToSimNao>()), TTipoIni::Codigo),
    ComIni(Linha<IB>("indSitBenef", F::fcTexto, 1, 1, M, kIndSitBenef), TTipoIni::Codigo),
    ComIni(Linha<IB>("nrBeneficio", F::fcTexto, 1, 20, M, Membro<&IB::nrBeneficio>()), TTipoIni::Texto),
    ComIni(Linha<IB>("dtIniBeneficio", F::fcData, 10, 10, M, Data<&IB::dtIniBeneficio>()), kDat),
    ComIni(Linha<IB>("dtPublic", F::fcData, 0, 10, O, Data<&IB::dtPublic>()), kDat),
};

using DB = TDadosBeneficio;
// indDecJud may be not given: it starts as snfNada and its row accepts a length of 0.
inline constexpr TDescricaoCampo<DB> kDadosBeneficio[] = {
    ComIni(Linha<DB>("tpBeneficio", F::fcInteiro, 4, 4, M, Membro<&DB::tpBeneficio>()), TTipoIni::Inteiro),
    ComIni(Linha<DB>("tpPlanRP", F::fcTexto, 1, 1, M, Cod<&DB::tpPlanRP, TpPlanRPToStr, StrToTpPlanRP>()),
           TTipoIni::Codigo),
    ComIni(Linha<DB>("dsc", F::fcTexto, 0, 255, O, Membro<&DB::dsc>()), TTipoIni::Texto),
    ComIni(Linha<DB>("indDecJud", F::fcTexto, 0, 1, O,
                     Cod<&DB::indDecJud, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           TTipoIni::Codigo),
};

using PM = TInfoPenMorte;
inline constexpr TDescricaoCampo<PM> kInfoPenMorte[] = {
    ComIni(Linha<PM>("tpPenMorte", F::fcTexto, 1, 1, M, Cod<&PM::tpPenMorte, TpPenMorteToStr, StrToTpPenMorte>()),
           TTipoIni::Codigo),
};

using IP = TInstPenMorte;
inline constexpr TDescricaoCampo<IP> kInstPenMorte[] = {
    ComIni(Linha<IP>("cpfInst", F::fcTexto, 11, 11, M, Membro<&IP::cpfInst>()), TTipoIni::Texto),
    ComIni(Linha<IP>("dtInst", F::fcData, 10, 10, M, Data<&IP::dtInst>()), kDat),
    ComIni(Linha<IP>("tpDepInst", F::fcTexto, 2, 2, O, Cod<&IP::tpDepInst, TpDepInstToStr, StrToTpDepInst>()),
           TTipoIni::Codigo),
    ComIni(Linha<IP>("descrDepInst", F::fcTexto, 1, 100, O, Membro<&IP::descrDepInst>()), TTipoIni::Texto),
};

using IH = TInfoHomolog;
inline constexpr TDescricaoCampo<IH> kInfoHomolog[] = {
    ComIni(Linha<IH>("sitHomolog", F::fcTexto, 1, 1, M, Cod<&IH::sitHomolog, SitHomologToStr, StrToSitHomolog>()),
           TTipoIni::Codigo),
    ComIni(Linha<IH>("dtHomolog", F::fcData, 10, 10, O, Data<&IH::dtHomolog>()), kDat),
};
// Names the date's row by its place in the table and as a reference, not a copy, because the
// writer's filter compares addresses. dtHomolog must stay second.
constexpr const TDescricaoCampo<IH> &kDtHomolog = kInfoHomolog[1];

using SB = TSucessaoBenef;
// nrBeneficioAnt takes exactly 20 characters here and in kMudancaCPF, whereas the current
// nrBeneficio takes 1 to 20.
inline constexpr TDescricaoCampo<SB> kSucessaoBenef[] = {
    ComIni(Linha<SB>("cnpjOrgaoAnt", F::fcTexto, 14, 14, M, Membro<&SB::cnpjOrgaoAnt>()), TTipoIni::Texto),
    ComIni(Linha<SB>("nrBeneficioAnt", F::fcTexto, 20, 20, M, Membro<&SB::nrBeneficioAnt>()), TTipoIni::Texto),
    ComIni(Linha<SB>("dtTransf", F::fcData, 10, 10, M, Data<&SB::dtTransf>()), kDat),
    ComIni(Linha<SB>("observacao", F::fcTexto, 0, 255, O, Membro<&SB::observacao>()), TTipoIni::Texto),
};

using MC = TMudancaCPF2410;
inline constexpr TDescricaoCampo<MC> kMudancaCPF[] = {
    ComIni(Linha<MC>("cpfAnt", F::fcTexto, 11, 11, M, Membro<&MC::cpfAnt>()), TTipoIni::Texto),
    ComIni(Linha<MC>("nrBeneficioAnt", F::fcTexto, 20, 20, M, Membro<&MC::nrBeneficioAnt>()), TTipoIni::Texto),
    ComIni(Linha<MC>("dtAltCPF", F::fcData, 10, 10, M, Data<&MC::dtAltCPF>()), kDat),
    ComIni(Linha<MC>("observacao", F::fcTexto, 0, 255, O, Membro<&MC::observacao>()), TTipoIni::Texto),
};

using BT = TInfoBenTermino;
// The reason's code written as a number of two digits.
constexpr TMembroCampo<BT> kMtvTerminoNumero = {
    [](const BT &t) { return TVariant(std::atoi(MotCessBenefToStr(t.mtvTermino).c_str())); },
    [](BT &t, const TVariant &v) { t.mtvTermino = StrToMotCessBenef(v.AsString()); }};
// The getter passes the code's text through atoi, so a text of "03" reaches the row as 3, and one
// that starts with no digit as 0. The limits 2 and 2 are what ask for two digits.
inline constexpr TDescricaoCampo<BT> kInfoBenTermino[] = {
    ComIni(Linha<BT>("dtTermBeneficio", F::fcData, 10, 10, M, Data<&BT::dtTermBeneficio>()), kDat),
    ComIni(Linha<BT>("mtvTermino", F::fcInteiro, 2, 2, M, kMtvTerminoNumero), TTipoIni::Codigo),
};

using enum tpMotCessBenef;

}  // namespace

void TEvtCdBenIn::GerarDados(TGruposeSocial &AGrupos) {
  GerarBeneficiario(AGrupos);
  GerarInfoBenInicio(AGrupos);
}

void TEvtCdBenIn::GerarBeneficiario(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("beneficiario");
  GerarCampos(g, beneficiario, kBeneficiario);
  g.GerarGrupo("/beneficiario");
}

// Writes the plain fields, then the benefit's data, then the optional groups, all inside
// infoBenInicio. Each existence test stands before the getter because the getter makes a part that
// is not there yet.
void TEvtCdBenIn::GerarInfoBenInicio(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  TInfoBenInicio &ib = infoBenInicio;
  g.GerarGrupo("infoBenInicio");
  // The filter compares the row's address, so it works only on the table's own elements. With isb0
  // the situation is left out and the other rows still pass.
  GerarCampos(g, std::as_const(ib), kInfoBenInicio, {}, [&ib](const TDescricaoCampo<IB> &c) {
    return &c != &kInfoBenInicio[1] || ib.indSitBenef != tpIndSitBenef::isb0;
  });
  GerarDadosBeneficio(g);
  // An empty cnpjOrgaoAnt means no succession, even if the other fields are filled. The change of
  // CPF below follows the same rule with cpfAnt.
  if (ib.sucessaoBenefInst() && !ib.sucessaoBenef().cnpjOrgaoAnt.empty()) {
    g.GerarGrupo("sucessaoBenef");
    GerarCampos(g, std::as_const(ib).sucessaoBenef(), kSucessaoBenef);
    g.GerarGrupo("/sucessaoBenef");
  }
  if (ib.mudancaCPFInst() && !ib.mudancaCPF().cpfAnt.empty()) {
    g.GerarGrupo("mudancaCPF");
    GerarCampos(g, std::as_const(ib).mudancaCPF(), kMudancaCPF);
    g.GerarGrupo("/mudancaCPF");
  }
  // A transfer or a change of CPF ends nothing here: each has its own group.
  if (ib.infoBenTerminoInst()) {
    // Three values keep the group out: none, the transfer and the change of CPF. With any of them
    // the end date is not written either, even when it is filled.
    const tpMotCessBenef mtv = ib.infoBenTermino().mtvTermino;
    if (mtv != tmcbNenhum && mtv != tmcbTransferenciaDeOrgaoAdministrador && mtv != tmcbMudancaDeCPFDoBeneficiario) {
      g.GerarGrupo("infoBenTermino");
      GerarCampos(g, std::as_const(ib).infoBenTermino(), kInfoBenTermino);
      g.GerarGrupo("/infoBenTermino");
    }
  }
  g.GerarGrupo("/infoBenInicio");
}

// Writes into infoBenInicio, which the caller has already opened. The institutor nests in the
// pension, so under pmNada it is not written even with a CPF.
void TEvtCdBenIn::GerarDadosBeneficio(TGerador &g) {
  TDadosBeneficio &db = infoBenInicio.dadosBeneficio;
  g.GerarGrupo("dadosBeneficio");
  GerarCampos(g, std::as_const(db), kDadosBeneficio);
  if (db.infoPenMorteInst() && db.infoPenMorte().tpPenMorte != tpTpPenMorte::pmNada) {
    TInfoPenMorte &pm = db.infoPenMorte();
    g.GerarGrupo("infoPenMorte");
    GerarCampos(g, std::as_const(pm), kInfoPenMorte);
    // The getter makes the record if it is missing, so the CPF decides here without an existence
    // test.
    if (!pm.instPenMorte().cpfInst.empty()) {
      g.GerarGrupo("instPenMorte");
      GerarCampos(g, std::as_const(pm).instPenMorte(), kInstPenMorte);
      g.GerarGrupo("/instPenMorte");
    }
    g.GerarGrupo("/infoPenMorte");
  }
  if (db.infoHomologInst() && db.infoHomolog().sitHomolog != tpSitHomolog::tshNenhum) {
    const TInfoHomolog &ih = std::as_const(db).infoHomolog();
    g.GerarGrupo("infoHomolog");
    // The date only of a homologation that took place.
    GerarCampos(g, ih, kInfoHomolog, {}, [&ih](const TDescricaoCampo<IH> &c) {
      return &c != &kDtHomolog || ih.sitHomolog == tpSitHomolog::tshHomologado;
    });
    g.GerarGrupo("/infoHomolog");
  }
  g.GerarGrupo("/dadosBeneficio");
}

// The INI sections are flat: dadosBeneficio is a child of infoBenInicio in the XML, but here it is
// a section of its own whose name does not mention the parent.
void TEvtCdBenIn::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "beneficiario", beneficiario, kBeneficiario);
  TInfoBenInicio &ib = infoBenInicio;
  LerCamposIni(AIni, "infoBenInicio", ib, kInfoBenInicio);
  TDadosBeneficio &db = ib.dadosBeneficio;
  LerCamposIni(AIni, "dadosBeneficio", db, kDadosBeneficio);
  // No section decides: every part is made and read, and the writer's tests
  // choose what is written.
  LerCamposIni(AIni, "infoPenMorte", db.infoPenMorte(), kInfoPenMorte);
  // Stored under the pension although its section stands beside infoPenMorte. While tpPenMorte is
  // pmNada, what is read here does not reach the XML.
  LerCamposIni(AIni, "instPenMorte", db.infoPenMorte().instPenMorte(), kInstPenMorte);
  LerCamposIni(AIni, "infoHomolog", db.infoHomolog(), kInfoHomolog);
  LerCamposIni(AIni, "sucessaoBenef", ib.sucessaoBenef(), kSucessaoBenef);
  LerCamposIni(AIni, "mudancaCPF", ib.mudancaCPF(), kMudancaCPF);
  // The section keeps the spelling callers already write.
  LerCamposIni(AIni, "infoBemTermino", ib.infoBenTermino(), kInfoBenTermino);
}

}  // namespace vero::documents::esocial::s2410
