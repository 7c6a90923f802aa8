/*
 * Writes the benefit-change event and reads it from INI sections, with one row table per group for
 * both directions. The identification stands beside infoBenAlteracao, while the benefit's data,
 * the death pension and the suspension nest inside it. Reading touches every optional part, so the
 * writer decides by their codes: pmNada, tdiNenhum and ms00 each leave their group out.
 */
#include "documents/esocial/vkesS2416.h"

#include <utility>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2416 {

using namespace grupos;

namespace {

using IB = TIdeBeneficio;
// An empty number is written as an empty element: the minimum is 0.
inline constexpr TDescricaoCampo<IB> kIdeBeneficio[] = {
    ComIni(Linha<IB>("cpfBenef", F::fcTexto, 11, 11, M, Membro<&IB::cpfBenef>()), TTipoIni::Texto),
    ComIni(Linha<IB>("nrBeneficio", F::fcTexto, 0, 30, M, Membro<&IB::nrBeneficio>()), TTipoIni::Texto),
};

using BA = TInfoBenAlteracao;
// The "0" is the default text for a missing INI key.
inline constexpr TDescricaoCampo<BA> kInfoBenAlteracao[] = {
    ComIni(Linha<BA>("dtAltBeneficio", F::fcData, 10, 10, M, Data<&BA::dtAltBeneficio>()), TTipoIni::Data, "0"),
};

using DB = TDadosBeneficio;
// indSuspensao is written on its own, while the suspensao group depends on mtvSuspensao only. A
// caller that reports a suspension has to set both.
inline constexpr TDescricaoCampo<DB> kDadosBeneficio[] = {
    ComIni(Linha<DB>("tpBeneficio", F::fcInteiro, 4, 4, M, Membro<&DB::tpBeneficio>()), TTipoIni::Inteiro),
    ComIni(Linha<DB>("tpPlanRP", F::fcTexto, 1, 1, M, Cod<&DB::tpPlanRP, TpPlanRPToStr, StrToTpPlanRP>()),
           TTipoIni::Codigo),
    ComIni(Linha<DB>("dsc", F::fcTexto, 0, 255, O, Membro<&DB::dsc>()), TTipoIni::Texto),
    ComIni(Linha<DB>("indSuspensao", F::fcTexto, 1, 1, M, Cod<&DB::indSuspensao, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo),
};

using PM = TInfoPenMorte;
inline constexpr TDescricaoCampo<PM> kInfoPenMorte[] = {
    ComIni(Linha<PM>("tpPenMorte", F::fcTexto, 1, 1, M, Cod<&PM::tpPenMorte, TpPenMorteToStr, StrToTpPenMorte>()),
           TTipoIni::Codigo),
};

using IP = TInstPenMorte;
// The description must stay second, because kDescrDepInst takes it as element 1. Its minimum of 1
// fits the writer, which keeps the row for a single kind of dependant.
inline constexpr TDescricaoCampo<IP> kInstPenMorte[] = {
    ComIni(Linha<IP>("tpDepInst", F::fcTexto, 2, 2, M, Cod<&IP::tpDepInst, TpDepInstToStr, StrToTpDepInst>()),
           TTipoIni::Codigo),
    ComIni(Linha<IP>("descrDepInst", F::fcTexto, 1, 100, M, Membro<&IP::descrDepInst>()), TTipoIni::Texto),
};
// A reference to the table's own element, since the writer's filter compares addresses and a copy
// would never match.
constexpr const TDescricaoCampo<IP> &kDescrDepInst = kInstPenMorte[1];

using SU = TSuspensao;
inline constexpr TDescricaoCampo<SU> kSuspensao[] = {
    ComIni(Linha<SU>("mtvSuspensao", F::fcTexto, 2, 2, M,
                     Cod<&SU::mtvSuspensao, MtvSuspensaoToStr, StrToMtvSuspensao>()),
           TTipoIni::Codigo),
    ComIni(Linha<SU>("dscSuspensao", F::fcTexto, 0, 255, O, Membro<&SU::dscSuspensao>()), TTipoIni::Texto),
};

}  // namespace

void TEvtCdBenAlt::GerarDados(TGruposeSocial &AGrupos) {
  GerarIdeBeneficio(AGrupos);
  GerarInfoBenAlteracao(AGrupos);
}

void TEvtCdBenAlt::GerarIdeBeneficio(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBeneficio");
  GerarCampos(g, ideBeneficio, kIdeBeneficio);
  g.GerarGrupo("/ideBeneficio");
}

// Writes the date of the change first and then opens dadosBeneficio for the fields and the
// optional groups. The existence tests come before the getters, which would otherwise make the
// parts.
void TEvtCdBenAlt::GerarInfoBenAlteracao(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  TDadosBeneficio &db = infoBenAlteracao.dadosBeneficio;
  g.GerarGrupo("infoBenAlteracao");
  GerarCampos(g, std::as_const(infoBenAlteracao), kInfoBenAlteracao);
  g.GerarGrupo("dadosBeneficio");
  GerarCampos(g, std::as_const(db), kDadosBeneficio);
  if (db.infoPenMorteInst() && db.infoPenMorte().tpPenMorte != tpTpPenMorte::pmNada) {
    TInfoPenMorte &pm = db.infoPenMorte();
    g.GerarGrupo("infoPenMorte");
    GerarCampos(g, std::as_const(pm), kInfoPenMorte);
    // The getter makes the record when needed, so the kind of dependant decides: at tdiNenhum no
    // instPenMorte is written, even if a description is filled.
    const TInstPenMorte &ip = pm.instPenMorte();
    if (ip.tpDepInst != tpTPDepInst::tdiNenhum) {
      g.GerarGrupo("instPenMorte");
      // The description belongs to "other dependants" only.
      GerarCampos(g, ip, kInstPenMorte, {}, [&ip](const TDescricaoCampo<IP> &c) {
        return &c != &kDescrDepInst || ip.tpDepInst == tpTPDepInst::tdiAgregadoEOutros;
      });
      g.GerarGrupo("/instPenMorte");
    }
    g.GerarGrupo("/infoPenMorte");
  }
  // ms00 is the starting value, so a part that was made but not filled writes nothing.
  if (db.suspensaoInst() && db.suspensao().mtvSuspensao != tpMtvSuspensao::ms00) {
    g.GerarGrupo("suspensao");
    GerarCampos(g, std::as_const(db).suspensao(), kSuspensao);
    g.GerarGrupo("/suspensao");
  }
  // Closed only now because the pension and the suspension are its children; an earlier close
  // would put them directly under infoBenAlteracao.
  g.GerarGrupo("/dadosBeneficio");
  g.GerarGrupo("/infoBenAlteracao");
}

void TEvtCdBenAlt::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideBeneficio", ideBeneficio, kIdeBeneficio);
  LerCamposIni(AIni, "infoBenAlteracao", infoBenAlteracao, kInfoBenAlteracao);
  TDadosBeneficio &db = infoBenAlteracao.dadosBeneficio;
  LerCamposIni(AIni, "dadosBeneficio", db, kDadosBeneficio);
  // No section decides: the writer's tests choose what is written.
  LerCamposIni(AIni, "infoPenMorte", db.infoPenMorte(), kInfoPenMorte);
  // Has a section of its own but is stored under the pension, so it reaches the XML only when
  // tpPenMorte is given too.
  LerCamposIni(AIni, "instPenMorte", db.infoPenMorte().instPenMorte(), kInstPenMorte);
  LerCamposIni(AIni, "suspensao", db.suspensao(), kSuspensao);
}

}  // namespace vero::documents::esocial::s2416
