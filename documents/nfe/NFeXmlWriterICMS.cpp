// The ICMS groups: monophasic (02, 15, 53, 61), normal regime (CST) and
// Simples Nacional (CSOSN).

#include "documents/nfe/NFeXmlWriterICMS.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriterComum.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
using C = TCSTIcms;
using S = TCSOSNIcms;
namespace dfeConv = VozuDFeConversao;

using campos::kICMS;

// The text after "ICMS" in a normal-regime group name; empty leaves the
// group named ICMS itself.
std::string SufixoGrupoICMS(TCSTIcms cst, double versao) {
  // Codes that share a layout share a suffix: cst40, cst41 and cst50 all give "40", so an item
  // with cst41 lands in ICMS40. The partition codes split: cstPart20 stays in ICMS20, while
  // cstPart10 and cstPart90 go to ICMSPart. Only cstRep60 depends on the version, giving ICMS60
  // before 4.00 and ICMSST from it.
  switch (cst) {
    case C::cst00: return "00";
    case C::cst10: return "10";
    case C::cst20:
    case C::cstPart20: return "20";
    case C::cst30: return "30";
    case C::cst40:
    case C::cst41:
    case C::cst50: return "40";
    case C::cst51: return "51";
    case C::cst60: return "60";
    case C::cst70: return "70";
    case C::cst80: return "80";
    case C::cst81: return "81";
    case C::cst90: return "90";
    case C::cstPart10:
    case C::cstPart90: return "Part";
    case C::cstRep41: return "ST";
    case C::cstRep60: return versao < 4.00 ? "60" : "ST";
    case C::cst02: return "02";
    case C::cst15: return "15";
    case C::cst53: return "53";
    case C::cst61: return "61";
    default: return "";
  }
}

bool Positivo(Currency v) { return v > Currency(); }
bool AlgumPositivo(std::initializer_list<Currency> valores) {
  // Zero and negative amounts both count as not given, so a group guarded by this test needs at
  // least one amount above zero.
  return std::any_of(valores.begin(), valores.end(), Positivo);
}

// Changes a group makes to a catalogue field.
struct TAjuste {
  // Two independent overrides. temFormato switches formato, min and max together, since fcTexto is
  // also the default and could not by itself tell "unchanged" from "text". An empty descricao
  // keeps the catalogue's description.
  F formato = F::fcTexto;
  bool temFormato = false;
  int16_t min = 0;
  int16_t max = 0;
  std::string_view descricao;
};

// These two builders fill the struct by position, so they must follow any change in the order of
// its members.
TAjuste Formato(F formato, int16_t min, int16_t max) { return {formato, true, min, max, {}}; }
TAjuste Descricao(std::string_view d) { return {F::fcTexto, false, 0, 0, d}; }

// Builds the ICMS element of one item. Gerar picks the route, NovoGrupo creates the inner group
// and points grupo_ at it, and each later Add appends there, so the order of the Add calls is the
// order of the XML elements. It keeps references to the writer and to the item's ICMS data, which
// must both outlive it.
class TGeradorICMS {
 public:
  TGeradorICMS(TNFeXmlWriter& w, const TICMS& icms)
      : w_(w), icms_(icms), nfe_(w.NFe()), versao_(nfe_.infNFe.versao), contexto_(escrita::Contexto(w)) {}

  std::unique_ptr<TVozuXmlNode> Gerar() {
    std::unique_ptr<TVozuXmlNode> no = w_.CreateElement("ICMS");
    // The monophasic codes are tested before the issuer's regime and return at once, so a Simples
    // Nacional issuer whose item has cst61 gets ICMS61 and no CSOSN group.
    switch (icms_.CST) {
      case C::cst02:
      case C::cst15:
      case C::cst53:
      case C::cst61:
        GerarMonofasico(*no);
        return no;
      default: break;
    }
    // An issuer above the Simples revenue limit (crtSimplesExcessoReceita) is written by CST, like
    // the normal regime. A CRT outside these four leaves the ICMS element without a group.
    switch (nfe_.emit.CRT) {
      case TvknCRT::crtSimplesExcessoReceita:
      case TvknCRT::crtRegimeNormal: GerarCST(*no); break;
      case TvknCRT::crtSimplesNacional:
      case TvknCRT::crtMEI: GerarCSOSN(*no); break;
      default: break;
    }
    return no;
  }

 private:
  // ---- field writers ----

  // The catalogue's field with the group's ID and occurrences; the value
  // comes through the field's member.
  void Add(std::string_view id, const TDescricaoCampo<TICMS>& campo, int16_t ocorrencias, const TAjuste& ajuste = {}) {
    // The field is copied because the catalogue entry is shared: the same "vBC" entry serves
    // several groups, each with its own ID and its own number of occurrences.
    TDescricaoCampo<TICMS> c = campo;
    c.ID = id;
    c.Ocorrencias = ocorrencias;
    // The format and the length limits are replaced as a set. An adjustment made by Descricao
    // leaves temFormato false, so its zero min and max never reach the field.
    if (ajuste.temFormato) {
      c.Formato = ajuste.formato;
      c.Decimais = TDecimaisCampo::Formato;
      c.Min = ajuste.min;
      c.Max = ajuste.max;
    }
    if (!ajuste.descricao.empty()) c.Descricao = ajuste.descricao;
    grupo_->AppendChild(GerarCampo(w_, c, icms_, contexto_));
  }

  TVozuXmlNode& NovoGrupo(TVozuXmlNode& icms, const std::string& nome) {
    // The icms node owns the new group; grupo_ only points into it. This must run before the first
    // Add, because grupo_ starts as null and Add dereferences it.
    grupo_ = icms.AppendChild(w_.CreateElement(nome));
    return *grupo_;
  }

  // An occurrence count of 1 makes the field required and 0 makes it optional; GerarCSOSN relies
  // on this to relax the origin for some codes.
  void Orig(int16_t ocorrencias) { Add("N11", CampoDe(kICMS, "orig"), ocorrencias); }
  void CST() { Add("N12", CampoDe(kICMS, "CST"), 1); }
  void ModBC(int16_t ocorrencias = 1) { Add("N13", CampoDe(kICMS, "modBC"), ocorrencias); }
  void MotDesICMS(std::string_view id, int16_t ocorrencias, const TAjuste& ajuste = {}) {
    Add(id, CampoDe(kICMS, "motDesICMS"), ocorrencias, ajuste);
  }
  void IndDeduzDeson(std::string_view id) {
    Add(id, CampoDe(kICMS, "indDeduzDeson"), 0);
  }

  // ---- tag-forcing rules ----

  bool Aplica(TForcarGeracaoTag opcao) const {
    // The environment options compare with the note's own tpAmb, so the same settings can force a
    // tag in production and not in homologation, or the reverse. fgtNunca breaks out to the final
    // false.
    switch (opcao) {
      case TForcarGeracaoTag::fgtSempre: return true;
      case TForcarGeracaoTag::fgtSomenteProducao: return nfe_.ide.tpAmb == TVozuTipoAmbiente::taProducao;
      case TForcarGeracaoTag::fgtSomenteHomologacao: return nfe_.ide.tpAmb == TVozuTipoAmbiente::taHomologacao;
      case TForcarGeracaoTag::fgtNunca: break;
    }
    return false;
  }
  bool ForcarTagRejeicao938() const { return Aplica(w_.Opcoes().ForcarGerarTagRejeicao938); }
  // Unlike the 938 rule, the option alone is not enough here: the note must also be addressed to a
  // final consumer.
  bool ForcarTagRejeicao906() const {
    return nfe_.ide.indFinal == TvknConsumidorFinal::cfConsumidorFinal &&
           Aplica(w_.Opcoes().ForcarGerarTagRejeicao906);
  }

  // ---- shared blocks ----

  void BlocoST(const TAjuste& ajustePMVAST = {}) {
    // Holds no test of its own, so the caller decides whether the block belongs. The margin and
    // the base reduction are optional; the other four fields are required and are requested even
    // when zero.
    Add("N18", CampoDe(kICMS, "modBCST"), 1);
    Add("N19", CampoDe(kICMS, "pMVAST"), 0, ajustePMVAST);
    Add("N20", CampoDe(kICMS, "pRedBCST"), 0);
    Add("N21", CampoDe(kICMS, "vBCST"), 1);
    Add("N22", CampoDe(kICMS, "pICMSST"), 1);
    Add("N23", CampoDe(kICMS, "vICMSST"), 1);
  }

  void BlocoFCP(int16_t ocorrencias = 1, std::string_view idBC = "N17a", std::string_view idP = "N17b",
                std::string_view idV = "N17c") {
    // One positive amount brings in all three fields: with pFCP at 2.00 and the other two at zero,
    // the base and the value are still requested. The ID parameters exist because cst70 numbers
    // the same fields differently.
    if (versao_ < 4.00 || !AlgumPositivo({icms_.vBCFCP, icms_.pFCP, icms_.vFCP})) return;
    Add(idBC, CampoDe(kICMS, "vBCFCP"), ocorrencias);
    Add(idP, CampoDe(kICMS, "pFCP"), ocorrencias);
    Add(idV, CampoDe(kICMS, "vFCP"), ocorrencias);
  }

  void BlocoFCPST(int16_t ocorrencias = 1) {
    // Same rule as BlocoFCP, applied to the ST amounts. It is evaluated apart from BlocoST, so
    // neither block implies the other.
    if (versao_ < 4.00 || !AlgumPositivo({icms_.vBCFCPST, icms_.pFCPST, icms_.vFCPST})) return;
    Add("N23a", CampoDe(kICMS, "vBCFCPST"), ocorrencias);
    Add("N23b", CampoDe(kICMS, "pFCPST"), ocorrencias);
    Add("N23d", CampoDe(kICMS, "vFCPST"), ocorrencias);
  }

  // The caller decides the group's version condition.
  void BlocoDesoneracao() {
    // The amount decides for the whole block: without a positive vICMSDeson the reason is not
    // written, even if the note holds one. The deduction indicator joins only from 4.00.
    if (!Positivo(icms_.vICMSDeson)) return;
    Add("N27a", CampoDe(kICMS, "vICMSDeson"), 1);
    MotDesICMS("N28", 1);
    if (versao_ >= 4.00) IndDeduzDeson("N28b");
  }

  void ParDesoneracaoST() {
    // The ST counterpart of BlocoDesoneracao. It checks the version itself, so callers can invoke
    // it unconditionally.
    if (versao_ < 4.00 || !Positivo(icms_.vICMSSTDeson)) return;
    Add("N33a", CampoDe(kICMS, "vICMSSTDeson"), 1);
    Add("N33b", CampoDe(kICMS, "motDesICMSST"), 1);
  }

  void BlocoSTRetido() {
    // Forcing does two things: it lets the block through when the four amounts are all zero, and
    // it turns vICMSSubstituto from optional into required.
    const bool forcar = ForcarTagRejeicao938();
    if (!forcar && !AlgumPositivo({icms_.vBCSTRet, icms_.pST, icms_.vICMSSubstituto, icms_.vICMSSTRet})) return;
    Add("N26", CampoDe(kICMS, "vBCSTRet"), 1);
    if (versao_ >= 4.00) {
      Add("N26.1", CampoDe(kICMS, "pST"), 1);
      Add("N26b", CampoDe(kICMS, "vICMSSubstituto"), forcar ? 1 : 0);
    }
    Add("N27", CampoDe(kICMS, "vICMSSTRet"), 1);
  }

  void BlocoFCPSTRetido(std::string_view idBC = "N27a") {
    // There is no version test here; both callers already run it under their 4.00 condition. The
    // base's ID varies by caller: N23a for cst60, the default N27a for csosn500.
    if (!AlgumPositivo({icms_.vBCFCPSTRet, icms_.pFCPSTRet, icms_.vFCPSTRet})) return;
    Add(idBC, CampoDe(kICMS, "vBCFCPSTRet"), 1);
    Add("N27b", CampoDe(kICMS, "pFCPSTRet"), 1);
    Add("N27d", CampoDe(kICMS, "vFCPSTRet"), 1);
  }

  void BlocoEfetivo() {
    // When the option applies, the four fields are requested even at zero; otherwise a single
    // positive one, such as pICMSEfet at 18, is enough to bring in all of them.
    if (!ForcarTagRejeicao906() &&
        !AlgumPositivo({icms_.pRedBCEfet, icms_.vBCEfet, icms_.pICMSEfet, icms_.vICMSEfet}))
      return;
    Add("N34", CampoDe(kICMS, "pRedBCEfet"), 1);
    Add("N35", CampoDe(kICMS, "vBCEfet"), 1);
    Add("N36", CampoDe(kICMS, "pICMSEfet"), 1);
    Add("N37", CampoDe(kICMS, "vICMSEfet"), 1);
  }

  // The partition data counts as present when the State or the percentage is filled, or when the
  // code is the partition code passed in. ICMS10 passes cstPart10 and ICMS90 passes cstPart90, so
  // for those codes the pair is written even if both values are blank.
  bool TemOperacaoPropria(TCSTIcms valorProprio) const {
    return !icms_.UFST.empty() || icms_.pBCOp != Currency() || icms_.CST == valorProprio;
  }
  void ParOperacaoPropria(TCSTIcms valorProprio) {
    if (!TemOperacaoPropria(valorProprio)) return;
    // The percentage goes before the State although its ID is the higher one. The sequence of
    // calls sets the XML order, so do not sort these by ID.
    Add("N25", CampoDe(kICMS, "pBCOp"), 1);
    Add("N24", CampoDe(kICMS, "UFST"), 1);
  }

  void BlocoFCPDiferido() {
    // The effective value is optional but still counts for the test: a positive vFCPEfet alone
    // brings in the percentage and the deferred value as required fields.
    if (versao_ < 4.00 || !AlgumPositivo({icms_.pFCPDif, icms_.vFCPDif, icms_.vFCPEfet})) return;
    Add("N17d", CampoDe(kICMS, "pFCPDif"), 1);
    Add("N17e", CampoDe(kICMS, "vFCPDif"), 1);
    Add("N17f", CampoDe(kICMS, "vFCPEfet"), 0);
  }

  // ---- monophasic groups ----

  void GerarMonofasico(TVozuXmlNode& icms) {
    // Gerar comes here only for the four codes handled below, so the suffix is never empty and the
    // name is always one of ICMS02, ICMS15, ICMS53 or ICMS61.
    NovoGrupo(icms, "ICMS" + SufixoGrupoICMS(icms_.CST, versao_));
    Orig(1);
    CST();
    switch (icms_.CST) {
      case C::cst02:
        Add("N15", CampoDe(kICMS, "qBCMono"), 1);
        Add("N15", CampoDe(kICMS, "adRemICMS"), 1);
        Add("N17", CampoDe(kICMS, "vICMSMono"), 1);
        break;
      case C::cst15:
        Add("N15", CampoDe(kICMS, "qBCMono"), 1);
        Add("N15", CampoDe(kICMS, "adRemICMS"), 1);
        Add("N17", CampoDe(kICMS, "vICMSMono"), 1);
        Add("N15", CampoDe(kICMS, "qBCMonoReten"), 1);
        Add("N15", CampoDe(kICMS, "adRemICMSReten"), 1);
        Add("N17", CampoDe(kICMS, "vICMSMonoReten"), 1);
        // The reduction and its reason go together, and what decides is the monophasic quantity,
        // not the reduction's own value.
        if (icms_.qBCMono != Currency()) {
          Add("N15", CampoDe(kICMS, "pRedAdRem"), 1);
          Add("N33b", CampoDe(kICMS, "motRedAdRem"), 1);
        }
        break;
      case C::cst53:
        // Only the quantity is required in this group; the rate, the deferral and the resulting
        // values are all optional.
        Add("N15", CampoDe(kICMS, "qBCMono"), 1);
        Add("N15", CampoDe(kICMS, "adRemICMS"), 0);
        Add("N15", CampoDe(kICMS, "vICMSMonoOp"), 0);
        // A full deferral reads as 100.00; any other rate keeps its four decimals.
        Add("N15", CampoDe(kICMS, "pDif"), 0,
            Formato(icms_.pDif == Currency::FromInt(100) ? F::fcDecimal2 : F::fcDecimal4, 1, 5));
        Add("N43", CampoDe(kICMS, "vICMSMonoDif"), 0);
        Add("N39", CampoDe(kICMS, "vICMSMono"), 0);
        break;
      case C::cst61:
        Add("N15", CampoDe(kICMS, "qBCMonoRet"), 1);
        Add("N15", CampoDe(kICMS, "adRemICMSRet"), 1);
        Add("N17", CampoDe(kICMS, "vICMSMonoRet"), 1);
        break;
      default: break;
    }
  }

  // ---- normal regime ----

  void GerarCST(TVozuXmlNode& icms) {
    NovoGrupo(icms, "ICMS" + SufixoGrupoICMS(icms_.CST, versao_));
    Orig(1);
    CST();
    // Where two codes share a method, the method tests icms_.CST again for the fields that only
    // one of them takes. cst80 and cst81 have a group name but no case here, so their group holds
    // only the origin and the CST.
    switch (icms_.CST) {
      case C::cst00: ICMS00(); break;
      case C::cst10:
      case C::cstPart10: ICMS10(); break;
      case C::cst20:
      case C::cstPart20: ICMS20(); break;
      case C::cst30: ICMS30(); break;
      case C::cst40:
      case C::cst41:
      case C::cst50: ICMS40(); break;
      case C::cst51: ICMS51(); break;
      case C::cst60: ICMS60(); break;
      case C::cst70: ICMS70(); break;
      case C::cst90:
      case C::cstPart90: ICMS90(); break;
      case C::cstRep41:
      case C::cstRep60: ICMSST(); break;
      default: break;
    }
  }

  void ICMS00() {
    ModBC();
    Add("N15", CampoDe(kICMS, "vBC"), 1);
    Add("N16", CampoDe(kICMS, "pICMS"), 1);
    Add("N17", CampoDe(kICMS, "vICMS"), 1);
    // BlocoFCP is not used because this group has no field for the FCP base. For the same reason a
    // positive vBCFCP on its own does not bring in the rate and the value.
    if (versao_ >= 4.00 && AlgumPositivo({icms_.pFCP, icms_.vFCP})) {
      Add("N17b", CampoDe(kICMS, "pFCP"), 1);
      Add("N17c", CampoDe(kICMS, "vFCP"), 1);
    }
  }

  void ICMS10() {
    ModBC();
    Add("N15", CampoDe(kICMS, "vBC"), 1);
    // The base reduction appears only with partition data, and it sits between the base and the
    // rate, which is why this test runs here and again in ParOperacaoPropria further down.
    if (TemOperacaoPropria(C::cstPart10)) Add("N14", CampoDe(kICMS, "pRedBC"), 0, Formato(F::fcDecimal2, 1, 5));
    Add("N16", CampoDe(kICMS, "pICMS"), 1);
    Add("N17", CampoDe(kICMS, "vICMS"), 1);
    BlocoFCP();
    BlocoST();
    BlocoFCPST();
    ParOperacaoPropria(C::cstPart10);
    ParDesoneracaoST();
    // BlocoDesoneracao leaves the version to its caller. Here only the partition code takes it,
    // and only from 4.00.
    if (icms_.CST == C::cstPart10 && versao_ >= 4.00) BlocoDesoneracao();
  }

  void ICMS20() {
    ModBC();
    Add("N14", CampoDe(kICMS, "pRedBC"), 1);
    Add("N15", CampoDe(kICMS, "vBC"), 1);
    Add("N16", CampoDe(kICMS, "pICMS"), 1);
    Add("N17", CampoDe(kICMS, "vICMS"), 1);
    BlocoFCP();
    // The two codes gain the exemption fields at different versions. At 3.10 a cst20 item can
    // carry them and a cstPart20 item cannot; from 4.00 both can.
    if ((icms_.CST == C::cst20 && versao_ >= 3.10) || (icms_.CST == C::cstPart20 && versao_ >= 4.00))
      BlocoDesoneracao();
  }

  void ICMS30() {
    BlocoST();
    BlocoFCPST();
    if (versao_ >= 3.10) BlocoDesoneracao();
  }

  void ICMS40() {
    // From 3.10 the group is about the exempted amount: without a positive vICMSDeson it ends with
    // just the origin and the CST. Earlier versions carry the plain vICMS instead, with the reason
    // as a one-character text.
    if (versao_ >= 3.10) {
      if (!Positivo(icms_.vICMSDeson)) return;
      Add("N13a", CampoDe(kICMS, "vICMSDeson"), 1);
      MotDesICMS("N13b", 1);
      if (versao_ >= 4.00) IndDeduzDeson("N13c");
      return;
    }
    Add("N17", CampoDe(kICMS, "vICMS"), 0);
    if (Positivo(icms_.vICMS)) MotDesICMS("N28", 0, Formato(F::fcTexto, 1, 1));
  }

  void ICMS51() {
    const int uf = nfe_.ide.cUF;
    // For these three State codes the count is 1, making the calculation fields required; for the
    // others it is 0 and they may be left out. cBenefRBC stays optional for all States.
    const int16_t porUF = (uf == 33 || uf == 35 || uf == 41) ? 1 : 0;
    // An unset base mode is skipped even where porUF is 1.
    if (icms_.modBC != TvknModalidadeBCIcms::dbiNenhum) ModBC(porUF);
    Add("N14", CampoDe(kICMS, "pRedBC"), porUF);
    Add("N14a", CampoDe(kICMS, "cBenefRBC"), 0);
    Add("N15", CampoDe(kICMS, "vBC"), porUF);
    Add("N16", CampoDe(kICMS, "pICMS"), porUF);
    Add("N16a", CampoDe(kICMS, "vICMSOp"), porUF);
    Add("N16b", CampoDe(kICMS, "pDif"), porUF);
    Add("N16c", CampoDe(kICMS, "vICMSDif"), porUF);
    Add("N17", CampoDe(kICMS, "vICMS"), porUF);
    BlocoFCP();
    BlocoFCPDiferido();
  }

  void ICMS60() {
    // Before 2.00 the retained tax travels in the ordinary ST fields, vBCST and vICMSST. From 2.00
    // the note's separate retained amounts are used.
    if (versao_ < 2.00) {
      Add("N21", CampoDe(kICMS, "vBCST"), 1);
      Add("N23", CampoDe(kICMS, "vICMSST"), 1);
      return;
    }
    BlocoSTRetido();
    if (versao_ >= 4.00) {
      BlocoFCPSTRetido("N23a");
      BlocoEfetivo();
    }
  }

  void ICMS70() {
    ModBC();
    Add("N14", CampoDe(kICMS, "pRedBC"), 1);
    Add("N15", CampoDe(kICMS, "vBC"), 1);
    Add("N16", CampoDe(kICMS, "pICMS"), 1);
    Add("N17", CampoDe(kICMS, "vICMS"), 1);
    // This group numbers the FCP fields N23a, N23b and N23d, the same IDs BlocoFCPST uses below.
    // Only the IDs change: the tags and the values remain those of the item's own FCP.
    BlocoFCP(1, "N23a", "N23b", "N23d");
    BlocoST();
    BlocoFCPST();
    if (versao_ >= 3.00) BlocoDesoneracao();
    ParDesoneracaoST();
  }

  void ICMS90() {
    // cst90 and cstPart90 share this method. The deferral fields of the ICMS and the FCP, FCP-ST
    // and ST exemption blocks are tied to cst90, while the partition pair is meant for cstPart90
    // or for an item with partition data.
    const bool cst90 = icms_.CST == C::cst90;
    // The own-operation fields open on the base or the value. A rate alone, say pICMS at 18 with
    // both of those at zero, writes none of them.
    if (AlgumPositivo({icms_.vBC, icms_.vICMS})) {
      ModBC();
      Add("N15", CampoDe(kICMS, "vBC"), 1);
      Add("N14", CampoDe(kICMS, "pRedBC"), 0);
      Add("N14a", CampoDe(kICMS, "cBenefRBC"), 0);
      Add("N16", CampoDe(kICMS, "pICMS"), 1);
      if (cst90 && versao_ >= 4.00 && AlgumPositivo({icms_.vICMSOp, icms_.pDif, icms_.vICMSDif})) {
        Add("N16b", CampoDe(kICMS, "vICMSOp"), 1);
        Add("N16c", CampoDe(kICMS, "pDif"), 1);
        Add("N16d", CampoDe(kICMS, "vICMSDif"), 1);
      }
      Add("N17", CampoDe(kICMS, "vICMS"), 1);
    }
    // Zero occurrences make the three FCP fields optional in this group, where the other callers
    // require them. BlocoFCPST below is called the same way.
    if (cst90) BlocoFCP(0);
    BlocoFCPDiferido();
    // A positive ST rate is enough to open the block here, whereas ICMSSN900 looks only at the
    // base and the value. The adjustment changes the format of the margin field alone.
    if (AlgumPositivo({icms_.vBCST, icms_.vICMSST, icms_.pICMSST})) BlocoST(Formato(F::fcDecimal2, 1, 5));
    if (cst90) BlocoFCPST(0);
    if (versao_ >= 3.10) BlocoDesoneracao();
    ParOperacaoPropria(C::cstPart90);
    if (cst90) ParDesoneracaoST();
  }

  void ICMSST() {
    // The forcing rule is used as an occurrence count instead of a gate: the substitution fields
    // are requested from 4.00 in either case, optional by default and required when forced.
    const int16_t forcar = ForcarTagRejeicao938() ? 1 : 0;
    Add("N26", CampoDe(kICMS, "vBCSTRet"), 1, Descricao("BC do ICMS ST retido"));
    if (versao_ >= 4.00) {
      Add("N26a", CampoDe(kICMS, "pST"), forcar);
      Add("N26b", CampoDe(kICMS, "vICMSSubstituto"), forcar);
    }
    Add("N27", CampoDe(kICMS, "vICMSSTRet"), 1);
    // The same amounts as in BlocoFCPSTRetido, but optional here, with another ID for the value
    // and with descriptions of their own.
    if (AlgumPositivo({icms_.vBCFCPSTRet, icms_.pFCPSTRet, icms_.vFCPSTRet})) {
      Add("N27a", CampoDe(kICMS, "vBCFCPSTRet"), 0, Descricao("Valor da Base de Cálculo do FCP"));
      Add("N27b", CampoDe(kICMS, "pFCPSTRet"), 0,
          Descricao("Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
      Add("N27c", CampoDe(kICMS, "vFCPSTRet"), 0,
          Descricao("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
    }
    // The destination State's base and value are required, so they are requested even when zero.
    Add("N31", CampoDe(kICMS, "vBCSTDest"), 1);
    Add("N32", CampoDe(kICMS, "vICMSSTDest"), 1);
    BlocoEfetivo();
  }

  // ---- Simples Nacional ----

  void GerarCSOSN(TVozuXmlNode& icms) {
    const S csosn = icms_.CSOSN;
    // The group name comes from the conversion table, not from SufixoGrupoICMS, so a new CSOSN
    // needs both an entry there and, if it has fields of its own, a case below.
    NovoGrupo(icms, "ICMSSN" + dfeConv::CSOSNIcmsToGrupo(csosn));
    const bool origOpcional = csosn == S::csosn102 || csosn == S::csosn103 || csosn == S::csosn300 ||
                              csosn == S::csosn400 || csosn == S::csosn900;
    Orig(origOpcional ? 0 : 1);
    Add("N12a", CampoDe(kICMS, "CSOSN"), 1);
    // Codes 102, 103, 300 and 400 have no case, so their group ends after the origin and the
    // CSOSN. 201 differs from 202 and 203 only by the credit pair at its end.
    switch (csosn) {
      case S::csosn101: Credito(); break;
      case S::csosn201:
        BlocoST();
        BlocoFCPST();
        Credito();
        break;
      case S::csosn202:
      case S::csosn203:
        BlocoST();
        BlocoFCPST();
        break;
      case S::csosn500:
        BlocoSTRetido();
        if (versao_ >= 4.00) {
          BlocoFCPSTRetido();
          BlocoEfetivo();
        }
        break;
      case S::csosn900: ICMSSN900(); break;
      default: break;
    }
  }

  void Credito() {
    Add("N29", CampoDe(kICMS, "pCredSN"), 1);
    Add("N30", CampoDe(kICMS, "vCredICMSSN"), 1);
  }

  void ICMSSN900() {
    // The three parts of this group are decided separately, so an item may have the ST block with
    // no own-operation fields, or only the credit.
    if (AlgumPositivo({icms_.vBC, icms_.vICMS})) {
      ModBC();
      Add("N15", CampoDe(kICMS, "vBC"), 1);
      Add("N14", CampoDe(kICMS, "pRedBC"), 0);
      Add("N16", CampoDe(kICMS, "pICMS"), 1);
      Add("N17", CampoDe(kICMS, "vICMS"), 1);
    }
    if (AlgumPositivo({icms_.vBCST, icms_.vICMSST})) BlocoST();
    BlocoFCPST();
    // The credit rate decides; a credit value without a positive rate is not written.
    if (Positivo(icms_.pCredSN)) Credito();
  }

  // Members are initialized in this order, and versao_ is read through nfe_, so nfe_ must stay
  // declared before it.
  TNFeXmlWriter& w_;
  const TICMS& icms_;
  const TNFe& nfe_;
  const double versao_;
  const TContextoCampos contexto_;
  TVozuXmlNode* grupo_ = nullptr;
};

}  // namespace

std::unique_ptr<TVozuXmlNode> GerarICMS(TNFeXmlWriter& Writer, int Item) {
  // Item must be a valid index, since the returned pointer is dereferenced without a test. The
  // generator lasts only for this statement; the caller receives ownership of the finished
  // element.
  const TDetCollectionItem* det = Writer.NFe().det.Items(Item);
  return TGeradorICMS(Writer, det->imposto.ICMS).Gerar();
}

}  // namespace vero::documents::nfe
