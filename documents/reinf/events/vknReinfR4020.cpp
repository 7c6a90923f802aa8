/*
 * Writes the retention event for a company beneficiary as nested XML groups and reads the same
 * tree from INI sections. Both directions use the same constexpr field tables, so tags, lengths
 * and version limits are set in one place. Writing goes from GerarideEstab down to the payment,
 * where withheld taxes, processes, judicial information and payment abroad follow in turn. Reading
 * is one method with nested callbacks, each handing its index suffix to the sections below.
 */
#include "documents/reinf/events/vknReinfR4020.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r4020 {

namespace {

using namespace campos;
using serie4000::LerCamposIniNaVersao;
using serie4000::LerItensIni;

inline constexpr TDescricaoCampo<TideEstab> kIdeEstab[] = {
    Linha<TideEstab>("tpInscEstab", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscEstab>()),
};

// isenImun's first value has the empty code, so an optional row leaves it
// out.
inline constexpr TDescricaoCampo<TideBenef> kIdeBenef[] = {
    Linha<TideBenef>("cnpjBenef", F::fcTexto, 14, 14, O, Membro<&TideBenef::cnpjBenef>()),
    Linha<TideBenef>("nmBenef", F::fcTexto, 1, 70, O, Membro<&TideBenef::nmBenef>()),
    Linha<TideBenef>("isenImun", F::fcTexto, 1, 1, O,
                     Codigo<&TideBenef::isenImun, IsenImunReinfToStr, StrToIsenImunReinf>(), I::Codigo),
    Desde(TVersaoReinf::v2_01_02, Linha<TideBenef>("ideEvtAdic", F::fcTexto, 1, 8, O, Membro<&TideBenef::ideEvtAdic>())),
};

using TPgto = TidePgtoCollectionItem;
// natRend is also the key handed to LerItensIni for this list, so the tag and the reader have to
// agree.
inline constexpr TDescricaoCampo<TPgto> kIdePgto[] = {
    Linha<TPgto>("natRend", F::fcTexto, 5, 5, M, Membro<&TPgto::natRend>()),
    Linha<TPgto>("observ", F::fcTexto, 1, 30, O, Membro<&TPgto::observ>()),
};

using TInfo = TinfoPgtoCollectionItem;
// The last two rows begin with v2_01_02, so this table has to be used with a version on both
// sides: Contexto() on writing and versao on reading.
inline constexpr TDescricaoCampo<TInfo> kInfoPgto[] = {
    Linha<TInfo>("dtFG", F::fcData, 10, 10, M, Data<&TInfo::dtFG>(), I::Data, "0"),
    Linha<TInfo>("vlrBruto", F::fcDecimal2, 1, 14, O, Membro<&TInfo::vlrBruto>(), I::Numero),
    Linha<TInfo>("indFciScp", F::fcTexto, 1, 1, O, Membro<&TInfo::indFciScp>()),
    Linha<TInfo>("nrInscFciScp", F::fcTexto, 14, 14, O, Membro<&TInfo::nrInscFciScp>()),
    Linha<TInfo>("percSCP", F::fcDecimal1, 1, 4, O, Membro<&TInfo::percSCP>(), I::Numero),
    Linha<TInfo>("indJud", F::fcTexto, 1, 1, O, Membro<&TInfo::indJud>()),
    Linha<TInfo>("paisResidExt", F::fcTexto, 1, 3, O, Membro<&TInfo::paisResidExt>()),
    Desde(TVersaoReinf::v2_01_02,
          Linha<TInfo>("dtEscrCont", F::fcData, 1, 10, O, Data<&TInfo::dtEscrCont>(), I::Data, "0")),
    Desde(TVersaoReinf::v2_01_02, Linha<TInfo>("observ", F::fcTexto, 1, 200, O, Membro<&TInfo::observ>())),
};

using TRet = Tretencoes;
// Five pairs of a base and an amount, all optional. Gerarretencoes names the five amounts in its
// test, so a new amount needs a row here and a condition there.
inline constexpr TDescricaoCampo<TRet> kRetencoes[] = {
    Linha<TRet>("vlrBaseIR", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrBaseIR>(), I::Numero),
    Linha<TRet>("vlrIR", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrIR>(), I::Numero),
    Linha<TRet>("vlrBaseAgreg", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrBaseAgreg>(), I::Numero),
    Linha<TRet>("vlrAgreg", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrAgreg>(), I::Numero),
    Linha<TRet>("vlrBaseCSLL", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrBaseCSLL>(), I::Numero),
    Linha<TRet>("vlrCSLL", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrCSLL>(), I::Numero),
    Linha<TRet>("vlrBaseCofins", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrBaseCofins>(), I::Numero),
    Linha<TRet>("vlrCofins", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrCofins>(), I::Numero),
    Linha<TRet>("vlrBasePP", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrBasePP>(), I::Numero),
    Linha<TRet>("vlrPP", F::fcDecimal2, 1, 14, O, Membro<&TRet::vlrPP>(), I::Numero),
};

using TProc = TinfoProcRetCollectionItem;
// Four groups of three amounts, for IR, CSLL, Cofins and PP. Unlike its R-4010 namesake, a process
// here has no nested list of suspended deductions.
inline constexpr TDescricaoCampo<TProc> kInfoProcRet[] = {
    Linha<TProc>("tpProcRet", F::fcTexto, 1, 1, M, Codigo<&TProc::tpProcRet, TpProcReinfToStr, StrToTpProcReinf>(),
                 I::Codigo),
    Linha<TProc>("nrProcRet", F::fcTexto, 1, 21, M, Membro<&TProc::nrProcRet>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrBaseSuspIR", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrBaseSuspIR>(), I::Numero),
    Linha<TProc>("vlrNIR", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrNIR>(), I::Numero),
    Linha<TProc>("vlrDepIR", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrDepIR>(), I::Numero),
    Linha<TProc>("vlrBaseSuspCSLL", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrBaseSuspCSLL>(), I::Numero),
    Linha<TProc>("vlrNCSLL", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrNCSLL>(), I::Numero),
    Linha<TProc>("vlrDepCSLL", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrDepCSLL>(), I::Numero),
    Linha<TProc>("vlrBaseSuspCofins", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrBaseSuspCofins>(), I::Numero),
    Linha<TProc>("vlrNCofins", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrNCofins>(), I::Numero),
    Linha<TProc>("vlrDepCofins", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrDepCofins>(), I::Numero),
    Linha<TProc>("vlrBaseSuspPP", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrBaseSuspPP>(), I::Numero),
    Linha<TProc>("vlrNPP", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrNPP>(), I::Numero),
    Linha<TProc>("vlrDepPP", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrDepPP>(), I::Numero),
};

// Has a required relFontPg that the R-4010 table lacks. frmTribut again decides whether the group
// is written.
inline constexpr TDescricaoCampo<TinfoPgtoExt> kInfoPgtoExt[] = {
    Linha<TinfoPgtoExt>("indNIF", F::fcTexto, 1, 1, M, Codigo<&TinfoPgtoExt::indNIF, IndNIFReinfToStr, StrToIndNIFReinf>(),
                        I::Codigo),
    Linha<TinfoPgtoExt>("nifBenef", F::fcTexto, 1, 30, O, Membro<&TinfoPgtoExt::nifBenef>()),
    Linha<TinfoPgtoExt>("relFontPg", F::fcTexto, 3, 3, M, Membro<&TinfoPgtoExt::relFontPg>()),
    Linha<TinfoPgtoExt>("frmTribut", F::fcTexto, 2, 2, M, Membro<&TinfoPgtoExt::frmTribut>()),
};

constexpr int cLimiteIdePgto = 100;
// Counts per idePgto item, not for the whole event. The limit for infoProcRet comes from
// serie4000.
constexpr int cLimiteInfoPgto = 999;

}  // namespace

// The beneficiary's group is nested in this one, so the closing tag comes after GerarideBenef.
void TevtRetPJ::GerarideEstab() {
  TGerador& g = Gerador();
  g.GerarGrupo("ideEstab");
  GerarCampos(g, ideEstab, kIdeEstab);
  GerarideBenef();
  g.GerarGrupo("/ideEstab");
}

void TevtRetPJ::GerarideBenef() {
  TGerador& g = Gerador();
  g.GerarGrupo("ideBenef");
  // One call covers the whole table, since no row depends on cnpjBenef. The context is needed to
  // leave ideEvtAdic out of layouts before v2_01_02.
  GerarCampos(g, ideEstab.ideBenef, kIdeBenef, Contexto());
  GeraridePgto(ideEstab.ideBenef.idePgto);
  g.GerarGrupo("/ideBenef");
}

void TevtRetPJ::GeraridePgto(const TidePgtoCollection& ALista) {
  GerarListaReinf(*this, "idePgto", ALista.Count(), cLimiteIdePgto, "Identificação do rendimento", [&](int i) {
    GerarCampos(Gerador(), *ALista.GetItem(i), kIdePgto);
    // Called inside the lambda, so the payments nest in their own idePgto item.
    GerarinfoPgto(ALista.GetItem(i)->infoPgto);
  });
}

void TevtRetPJ::GerarinfoPgto(const TinfoPgtoCollection& ALista) {
  GerarListaReinf(*this, "infoPgto", ALista.Count(), cLimiteInfoPgto,
                  "Informações relativas ao rendimento pago/creditado", [&](int i) {
                    const TInfo& info = *ALista.GetItem(i);
                    // The table goes out in one piece, because there is no compFP here whose
                    // length would change with the item.
                    GerarCampos(Gerador(), info, kInfoPgto, Contexto());
                    Gerarretencoes(info.retencoes);
                    GerarinfoProcRet(info.infoProcRet);
                    serie4000::GerarInfoProcJud(*this, info.infoProcJud);
                    GerarinfoPgtoExt(info.infoPgtoExt);
                  });
}

// Bases alone make no group: one retained amount must be there.
void TevtRetPJ::Gerarretencoes(const Tretencoes& r) {
  // With vlrBaseIR at 1000 and the five amounts at 0 nothing is written; with vlrIR at 15 the
  // group appears and the base goes with it. The test is for a difference from 0, so a negative
  // amount opens the group too.
  if (r.vlrIR == 0 && r.vlrAgreg == 0 && r.vlrCSLL == 0 && r.vlrCofins == 0 && r.vlrPP == 0) return;
  Gerador().GerarGrupo("retencoes");
  GerarCampos(Gerador(), r, kRetencoes);
  Gerador().GerarGrupo("/retencoes");
}

void TevtRetPJ::GerarinfoProcRet(const TinfoProcRetCollection& ALista) {
  GerarListaReinf(*this, "infoProcRet", ALista.Count(), serie4000::cLimiteInfoProcRet,
                  serie4000::cDescricaoInfoProcRet,
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kInfoProcRet); });
}

void TevtRetPJ::GerarinfoPgtoExt(const TinfoPgtoExt& AInfo) {
  // Without frmTribut the whole group is left out, including an endExt that has been filled.
  if (AInfo.frmTribut.empty()) return;
  Gerador().GerarGrupo("infoPgtoExt");
  GerarCampos(Gerador(), AInfo, kInfoPgtoExt);
  serie4000::GerarEndExt(*this, AInfo.endExt);
  Gerador().GerarGrupo("/infoPgtoExt");
}

void TevtRetPJ::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  const double versao = VersaoLeitura();
  LerCamposIni(AIni, "ideEstab", ideEstab, kIdeEstab);
  TideBenef& b = ideEstab.ideBenef;
  // Read against the version on account of ideEvtAdic; ideEstab has no such row and needs none.
  LerCamposIniNaVersao(AIni, "ideBenef", b, kIdeBenef, versao);
  LerItensIni(AIni, "idePgto", "", "natRend", [&](const std::string& secao, const std::string& nnn) {
    // The inner callbacks add to pgto.infoPgto, not to idePgto, so the list holding this reference
    // does not grow while it is in use.
    TPgto& pgto = *b.idePgto.New();
    LerCamposIni(AIni, secao, pgto, kIdePgto);
    LerItensIni(AIni, "infoPgto", nnn, "dtFG", [&](const std::string& s, const std::string& mmm) {
      TInfo& info = *pgto.infoPgto.New();
      LerCamposIniNaVersao(AIni, s, info, kInfoPgto, versao);
      // There is one retencoes per payment, so the section name is joined from the name and the
      // payment's suffix, without a loop. Bases are read even when no amount is given;
      // Gerarretencoes sorts that out on writing.
      LerCamposIni(AIni, "retencoes" + mmm, info.retencoes, kRetencoes);
      LerItensIni(AIni, "infoProcRet", mmm, "tpProcRet", [&](const std::string& s2, const std::string&) {
        // The suffix of a process is not needed, as it has no child sections.
        LerCamposIni(AIni, s2, *info.infoProcRet.New(), kInfoProcRet);
      });
      // The prefix is empty here, where R-4010 passes "infoProcJud." to tell this block from the
      // one under infoRRA.
      serie4000::LerInfoProcJudIni(AIni, "", mmm, info.infoProcJud);
      LerCamposIni(AIni, "infoPgtoExt" + mmm, info.infoPgtoExt, kInfoPgtoExt);
      // Found by the payment's suffix, like infoPgtoExt itself, and written later as part of that
      // group.
      serie4000::LerEndExtIni(AIni, mmm, info.infoPgtoExt.endExt);
    });
  });
}

}  // namespace vero::documents::reinf::r4020
