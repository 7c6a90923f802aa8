/*
 * Writes a tax unit to XML and loads it from INI, using one constant field table per group.
 * GerarDadosLotacao leads the writing: it emits its own fields, then the FPAS group with the court
 * processes nested in it, the partial-works contractor and the port-operator rates. Optional
 * groups are decided by their content, such as an empty number or a zero rate, not by a separate
 * flag. LerDadosIni fills the same members, testing a key first for the two last groups.
 */
#include "documents/esocial/eSocialS1020.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s1020 {

using namespace grupos;
using namespace tabela;

namespace {

using IL = TIdeLotacao;
inline constexpr TDescricaoCampo<IL> kIdeLotacao[] = {
    ComIni(Linha<IL>("codLotacao", F::fcTexto, 1, 30, M, Membro<&IL::codLotacao>()), kTxt),
    ComIni(Linha<IL>("iniValid", F::fcTexto, 7, 7, M, Membro<&IL::iniValid>()), kTxt),
    ComIni(Linha<IL>("fimValid", F::fcTexto, 7, 7, O, Membro<&IL::fimValid>()), kTxt),
};

using DL = TDadosLotacao;
// tpInsc is written only for some unit types, as decided in GerarDadosLotacao; nrInsc is not part
// of that test. From INI, tpInsc falls back to code 1.
inline constexpr TDescricaoCampo<DL> kDadosLotacao[] = {
    ComIni(Linha<DL>("tpLotacao", F::fcTexto, 2, 2, M, Membro<&DL::tpLotacao>()), kTxt),
    ComIni(Linha<DL>("tpInsc", F::fcTexto, 1, 1, O, Cod<&DL::tpInsc, TpInscToStr, StrToTpInsc>()), kCod, "1"),
    ComIni(Linha<DL>("nrInsc", F::fcTexto, 1, 15, O, Membro<&DL::nrInsc>()), kTxt),
};

using FP = TFPasLotacao;
inline constexpr TDescricaoCampo<FP> kFPasLotacao[] = {
    ComIni(Linha<FP>("fpas", F::fcTexto, 1, 3, M, Membro<&FP::fpas>()), kTxt),
    ComIni(Linha<FP>("codTercs", F::fcTexto, 1, 4, M, Membro<&FP::codTercs>()), kTxt),
    ComIni(Linha<FP>("codTercsSusp", F::fcTexto, 1, 4, O, Membro<&FP::codTercsSusp>()), kTxt),
};

// The suspension code is written as a number; a text that is not one
// raises, and the event is not generated.
using PT = TProcJudTerceiroCollectionItem;
// Converts in one direction only: writing turns the text into a 64-bit number, so "00123" becomes
// 123, while reading stores the value as text. Fourteen digits do not fit in 32 bits, hence the
// wide type.
constexpr TMembroCampo<PT> CodSuspNumerico() {
  return {[](const PT& p) { return TVariant(vero::rtl::StrToInt64(p.codSusp)); },
          [](PT& p, const TVariant& v) { p.codSusp = v.AsString(); }};
}
// The codSusp row has no INI side, which is why the table below exists and LerDadosIni reads each
// section with both.
inline constexpr TDescricaoCampo<PT> kProcJudTerceiro[] = {
    ComIni(Linha<PT>("codTerc", F::fcTexto, 1, 4, M, Membro<&PT::codTerc>()), kTxt),
    ComIni(Linha<PT>("nrProcJud", F::fcTexto, 1, 20, M, DaBase<PT, &TProcesso::nrProc>()), kTxt),
    Linha<PT>("codSusp", F::fcInteiro64, 1, 14, M, CodSuspNumerico()),
};
// The INI key holds the code as text.
inline constexpr TDescricaoCampo<PT> kProcJudTerceiroCodSuspIni[] = {
    CampoIni<PT>("codSusp", kTxt, DaBase<PT, &TProcesso::codSusp>()),
};

using EP = TInfoEmprParcial;
inline constexpr TDescricaoCampo<EP> kInfoEmprParcial[] = {
    ComIni(Linha<EP>("tpInscContrat", F::fcTexto, 1, 1, M,
                     Cod<&EP::tpInscContrat, TpInscContratToStr, StrToTpInscContrat>()),
           kCod, "1"),
    ComIni(Linha<EP>("nrInscContrat", F::fcTexto, 1, 14, M, Membro<&EP::nrInscContrat>()), kTxt),
    ComIni(Linha<EP>("tpInscProp", F::fcTexto, 1, 1, M, Cod<&EP::tpInscProp, TpInscPropToStr, StrToTpInscProp>()),
           kCod, "1"),
    ComIni(Linha<EP>("nrInscProp", F::fcTexto, 1, 14, M, Membro<&EP::nrInscProp>()), kTxt),
};

using OP = TdadosOpPort;
// The factor is written with the four-decimal format. A missing INI value becomes 0, which
// GerarDadosOpPort takes as no group at all.
inline constexpr TDescricaoCampo<OP> kDadosOpPort[] = {
    ComIni(Linha<OP>("aliqRat", F::fcTexto, 1, 1, M, Cod<&OP::aliqRat, AliqRatToStr, StrToAliqRat>()), kCod),
    ComIni(Linha<OP>("fap", F::fcDecimal4, 1, 5, M, Membro<&OP::fap>()), TTipoIni::Numero, "0"),
};

}  // namespace

void TevtTabLotacao::GerarIdeLotacao(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "ideLotacao", infoLotacao.ideLotacao, kIdeLotacao);
}

void TevtTabLotacao::GerarDadosLotacao(TGruposeSocial& AGrupos) {
  TGerador& g = AGrupos.Gerador();
  const TDadosLotacao& d = infoLotacao.dadosLotacao();
  g.GerarGrupo("dadosLotacao");
  GerarCampos(g, d, kDadosLotacao, {}, [&](const TDescricaoCampo<DL>& c) {
    if (c.Tag != "tpInsc") return true;
    // Only these types of unit carry a registration type.
    const int tipo = vero::rtl::StrToInt(d.tpLotacao);
    // The text is compared as a number, so "02" gives 2 and the tag is written, while "01" and
    // "10" fall outside the range and leave it out. The conversion runs just for the tpInsc row,
    // and it requires tpLotacao to hold a number.
    return tipo >= 2 && tipo <= 9;
  });
  GerarFPasLotacao(AGrupos);
  GerarInfoEmprParcial(AGrupos);
  GerarDadosOpPort(AGrupos);
  g.GerarGrupo("/dadosLotacao");
}

// The court processes are handed over as a callback so that they end up inside fpasLotacao and not
// beside it.
void TevtTabLotacao::GerarFPasLotacao(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "fpasLotacao", infoLotacao.dadosLotacao().fpasLotacao, kFPasLotacao,
                   [&] { GerarInfoProcJudTerceiros(AGrupos); });
}

void TevtTabLotacao::GerarInfoProcJudTerceiros(TGruposeSocial& AGrupos) {
  const TProcJudTerceiroCollection& lista =
      infoLotacao.dadosLotacao().fpasLotacao.infoProcJudTerceiros().procJudTerceiro;
  // Returns before opening the group, so an empty list leaves no empty infoProcJudTerceiros
  // element behind.
  if (lista.Count() == 0) return;
  TGerador& g = AGrupos.Gerador();
  g.GerarGrupo("infoProcJudTerceiros");
  for (const PT& item : lista) {
    g.GerarGrupo("procJudTerceiro");
    // Skipping the tag for an empty codSusp also avoids converting empty text to a number, which
    // would raise and stop the whole event.
    GerarCampos(g, item, kProcJudTerceiro, {},
                [&](const TDescricaoCampo<PT>& c) { return c.Tag != "codSusp" || !item.codSusp.empty(); });
    g.GerarGrupo("/procJudTerceiro");
  }
  AGrupos.AlertaLimite(lista.Count(), 99, "infoProcJudTerceiros", "Lista de Processos Judic. Terceiros");
  g.GerarGrupo("/infoProcJudTerceiros");
}

void TevtTabLotacao::GerarInfoEmprParcial(TGruposeSocial& AGrupos) {
  const TInfoEmprParcial& p = infoLotacao.dadosLotacao().infoEmprParcial;
  // The contractor's number stands for the whole group: without it nothing is written, even if the
  // owner's data is filled in.
  if (p.nrInscContrat.empty()) return;
  TGerador& g = AGrupos.Gerador();
  g.GerarGrupo("infoEmprParcial");
  // The owner's pair only when the owner's number is there.
  GerarCampos(g, p, kInfoEmprParcial, {}, [&](const TDescricaoCampo<EP>& c) {
    // Type and number of the owner go together. tpInscProp has a default value and would otherwise
    // appear alone whenever nrInscProp is empty.
    return (c.Tag != "tpInscProp" && c.Tag != "nrInscProp") || !p.nrInscProp.empty();
  });
  g.GerarGrupo("/infoEmprParcial");
}

void TevtTabLotacao::GerarDadosOpPort(TGruposeSocial& AGrupos) {
  const TdadosOpPort& o = infoLotacao.dadosLotacao().dadosOpPort;
  // Written as a negated comparison so that zero, negative values and NaN all leave the group out.
  if (!(o.fap > 0)) return;
  GerarGrupoCampos(AGrupos, "dadosOpPort", o, kDadosOpPort);
}

void TevtTabLotacao::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideLotacao", infoLotacao.ideLotacao, kIdeLotacao);
}

void TevtTabLotacao::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TDadosLotacao& d = infoLotacao.dadosLotacao();
  LerCamposIni(AIni, "dadosLotacao", d, kDadosLotacao);
  TFPasLotacao& fpas = d.fpasLotacao;
  LerCamposIni(AIni, "fpasLotacao", fpas, kFPasLotacao);
  LerListaIni(AIni, "procJudTerceiro", "codTerc", [&](const std::string& secao, const std::string&) {
    // The item is created once and then filled by two passes over the same section: the first for
    // codTerc and nrProcJud, the second for codSusp as text.
    PT& item = fpas.infoProcJudTerceiros().procJudTerceiro.New();
    LerCamposIni(AIni, secao, item, kProcJudTerceiro);
    LerCamposIni(AIni, secao, item, kProcJudTerceiroCodSuspIni);
  });
  // The section counts as present by its tpInscContrat key, whereas writing depends on
  // nrInscContrat; an INI file needs both for the group to reach the XML.
  if (SecaoIniPresente(AIni, "infoEmprParcial", "tpInscContrat"))
    LerCamposIni(AIni, "infoEmprParcial", d.infoEmprParcial, kInfoEmprParcial);
  // Without aliqRat the section is not read, and fap keeps its earlier value, 0 on a new event, so
  // no port-operator group is written.
  if (SecaoIniPresente(AIni, "dadosOpPort", "aliqRat"))
    LerCamposIni(AIni, "dadosOpPort", d.dadosOpPort, kDadosOpPort);
}

}  // namespace vero::documents::esocial::s1020
