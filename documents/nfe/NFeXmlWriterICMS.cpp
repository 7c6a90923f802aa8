// The ICMS groups: monophasic (02, 15, 53, 61), normal regime (CST) and
// Simples Nacional (CSOSN).

#include "documents/nfe/NFeXmlWriterICMS.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
using C = TCSTIcms;
using S = TCSOSNIcms;
namespace nfeConv = vknConversaoNFe;
namespace dfeConv = VozuDFeConversao;

// How a catalogue field is formatted; Taxa follows the note's rate format.
enum class TTipoICMS : uint8_t { Texto, Dec2, Dec4, Taxa };

struct TCampoICMS {
  std::string_view tag;
  TTipoICMS tipo;
  int16_t min;
  int16_t max;  // ignored for Taxa
  std::string_view descricao;
};

using T = TTipoICMS;
constexpr TCampoICMS kCampos[] = {
    {"orig", T::Texto, 1, 1, "Origem da mercadoria"},
    {"CST", T::Texto, 2, 2, "Código da situação tributária "},
    {"CSOSN", T::Texto, 3, 3, "Código de Situação da Operação – Simples Nacional"},
    {"modBC", T::Texto, 1, 1, "Modalidade de determinação da BC do ICMS"},
    {"vBC", T::Dec2, 1, 15, "Valor da BC do ICMS"},
    {"pRedBC", T::Taxa, 0, 0, "Percentual da Redução de BC"},
    {"cBenefRBC", T::Texto, 8, 10, "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC."},
    {"pICMS", T::Taxa, 0, 0, "Alíquota do imposto"},
    {"vICMSOp", T::Dec2, 1, 15, "Valor do ICMS"},
    {"pDif", T::Taxa, 0, 0, "Percentual do diferimento"},
    {"vICMSDif", T::Dec2, 1, 15, "Valor do ICMS"},
    {"vICMS", T::Dec2, 1, 15, "Valor do ICMS"},
    {"vBCFCP", T::Dec2, 1, 15, "Valor da Base de Cálculo do FCP"},
    {"pFCP", T::Taxa, 0, 0, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCP", T::Dec2, 1, 15, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"pFCPDif", T::Taxa, 0, 0, "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCPDif", T::Dec2, 1, 15, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"},
    {"vFCPEfet", T::Dec2, 1, 15, "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"modBCST", T::Texto, 1, 1, "Modalidade de determinação da BC do ICMS ST"},
    {"pMVAST", T::Taxa, 0, 0, "Percentual da margem de valor Adicionado do ICMS ST"},
    {"pRedBCST", T::Taxa, 0, 0, "Percentual da Redução de BC do ICMS ST"},
    {"vBCST", T::Dec2, 1, 15, "Valor da BC do ICMS ST"},
    {"pICMSST", T::Taxa, 0, 0, "Alíquota do imposto do ICMS ST"},
    {"vICMSST", T::Dec2, 1, 15, "Valor do ICMS Substituição Tributaria"},
    {"vBCFCPST", T::Dec2, 1, 15, "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPST", T::Taxa, 0, 0, "Percentual do FCP retido por Substituição Tributária"},
    {"vFCPST", T::Dec2, 1, 15, "Valor do FCP retido por Substituição Tributária"},
    {"pBCOp", T::Taxa, 0, 0, "Percentual da BC operação própria"},
    {"UFST", T::Texto, 2, 2, "UF para qual é devido o ICMS ST"},
    {"vICMSDeson", T::Dec2, 1, 15, "Valor do ICMS Desoneração"},
    {"motDesICMS", T::Texto, 1, 2, "Motivo da desoneração do ICMS"},
    {"indDeduzDeson", T::Texto, 1, 1, ""},
    {"vICMSSTDeson", T::Dec2, 1, 15, "Valor do ICMS- ST desonerado"},
    {"motDesICMSST", T::Texto, 1, 2, "Motivo da desoneração do ICMS- ST"},
    {"vBCSTRet", T::Dec2, 1, 15, "Valor da BC do ICMS ST Retido"},
    {"pST", T::Taxa, 0, 0, "Alíquota suportada pelo Consumidor Final"},
    {"vICMSSubstituto", T::Dec2, 1, 15, "Valor do ICMS Substituto"},
    {"vICMSSTRet", T::Dec2, 1, 15, "Valor do ICMS Substituição Tributaria Retido"},
    {"vBCFCPSTRet", T::Dec2, 1, 15, "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPSTRet", T::Taxa, 0, 0, "Percentual do FCP retido anteriormente por Substituição Tributária"},
    {"vFCPSTRet", T::Dec2, 1, 15, "Valor do FCP retido por Substituição Tributária"},
    {"vBCSTDest", T::Dec2, 1, 15, "BC do ICMS ST da UF de destino"},
    {"vICMSSTDest", T::Dec2, 1, 15, "BC do ICMS ST da UF de destino"},
    {"pRedBCEfet", T::Taxa, 0, 0, "Percentual de redução da base de cálculo efetiva"},
    {"vBCEfet", T::Dec2, 1, 15, "Valor da base de cálculo efetiva"},
    {"pICMSEfet", T::Taxa, 0, 0, "Alíquota do ICMS efetiva"},
    {"vICMSEfet", T::Dec2, 1, 15, "Valor do ICMS efetivo"},
    {"pCredSN", T::Taxa, 0, 0, "Alíquota aplicável de cálculo do crédito (Simples Nacional)."},
    {"vCredICMSSN", T::Dec2, 1, 15,
     "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)"},
    {"qBCMono", T::Dec4, 1, 15, "Quantidade tributada"},
    {"adRemICMS", T::Dec4, 1, 5, "Alíquota ad rem do imposto"},
    {"vICMSMono", T::Dec2, 1, 15, "Valor do ICMS próprio"},
    {"qBCMonoReten", T::Dec4, 1, 15, "Quantidade tributada sujeita a retenção"},
    {"adRemICMSReten", T::Dec4, 1, 5, "Alíquota ad rem do imposto com retenção "},
    {"vICMSMonoReten", T::Dec2, 1, 15, "Valor do ICMS com retenção"},
    {"pRedAdRem", T::Dec2, 1, 5, "Percentual de redução do valor da alíquota adrem do ICMS"},
    {"motRedAdRem", T::Texto, 1, 1, "Motivo da redução do adrem"},
    {"vICMSMonoOp", T::Dec2, 1, 15, "Valor do ICMS da operação"},
    {"vICMSMonoDif", T::Dec2, 1, 15, "Valor do ICMS diferido"},
    {"qBCMonoRet", T::Dec4, 1, 15, "Quantidade tributada retida anteriormente"},
    {"adRemICMSRet", T::Dec4, 1, 5, "Alíquota ad rem do imposto retido anteriormente"},
    {"vICMSMonoRet", T::Dec2, 1, 15, "Valor do ICMS retido anteriormente"},
};

const TCampoICMS& Campo(std::string_view tag) {
  for (const TCampoICMS& c : kCampos)
    if (c.tag == tag) return c;
  throw std::logic_error("campo ICMS fora do catálogo: " + std::string(tag));
}

// The text after "ICMS" in a normal-regime group name; empty leaves the
// group named ICMS itself.
std::string SufixoGrupoICMS(TCSTIcms cst, double versao) {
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
  return std::any_of(valores.begin(), valores.end(), Positivo);
}

// Changes a group makes to a catalogue field.
struct TAjuste {
  F formato = F::fcTexto;
  bool temFormato = false;
  int16_t min = 0;
  int16_t max = 0;
  std::string_view descricao;
};

TAjuste Formato(F formato, int16_t min, int16_t max) { return {formato, true, min, max, {}}; }
TAjuste Descricao(std::string_view d) { return {F::fcTexto, false, 0, 0, d}; }

class TGeradorICMS {
 public:
  TGeradorICMS(TNFeXmlWriter& w, const TICMS& icms)
      : w_(w), icms_(icms), nfe_(w.NFe()), versao_(nfe_.infNFe.versao) {}

  std::unique_ptr<TVozuXmlNode> Gerar() {
    std::unique_ptr<TVozuXmlNode> no = w_.CreateElement("ICMS");
    switch (icms_.CST) {
      case C::cst02:
      case C::cst15:
      case C::cst53:
      case C::cst61:
        GerarMonofasico(*no);
        return no;
      default: break;
    }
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

  void Add(std::string_view id, std::string_view tag, int16_t ocorrencias, const TVariant& valor,
           const TAjuste& ajuste = {}) {
    const TCampoICMS& c = Campo(tag);
    F formato = F::fcTexto;
    int16_t min = c.min;
    int16_t max = c.max;
    switch (c.tipo) {
      case T::Texto: formato = F::fcTexto; break;
      case T::Dec2: formato = F::fcDecimal2; break;
      case T::Dec4: formato = F::fcDecimal4; break;
      case T::Taxa:
        formato = w_.TipoCampoPercentual;
        min = 1;
        max = formato == F::fcDecimal4 ? 7 : 5;
        break;
    }
    if (ajuste.temFormato) {
      formato = ajuste.formato;
      min = ajuste.min;
      max = ajuste.max;
    }
    const std::string_view descricao = ajuste.descricao.empty() ? c.descricao : ajuste.descricao;
    grupo_->AppendChild(w_.AddCampo(formato, id, tag, min, max, ocorrencias, valor, descricao));
  }
  void Num(std::string_view id, std::string_view tag, int16_t ocorrencias, Currency valor,
           const TAjuste& ajuste = {}) {
    Add(id, tag, ocorrencias, valor.ToDouble(), ajuste);
  }

  TVozuXmlNode& NovoGrupo(TVozuXmlNode& icms, const std::string& nome) {
    grupo_ = icms.AppendChild(w_.CreateElement(nome));
    return *grupo_;
  }

  void Orig(int16_t ocorrencias) { Add("N11", "orig", ocorrencias, dfeConv::OrigemMercadoriaToStr(icms_.orig)); }
  void CST() { Add("N12", "CST", 1, dfeConv::CSTICMSToStr(icms_.CST)); }
  void ModBC(int16_t ocorrencias = 1) { Add("N13", "modBC", ocorrencias, nfeConv::ModBCToStr(icms_.modBC)); }
  void MotDesICMS(std::string_view id, int16_t ocorrencias, const TAjuste& ajuste = {}) {
    Add(id, "motDesICMS", ocorrencias, nfeConv::MotDesICMSToStr(icms_.motDesICMS), ajuste);
  }
  void IndDeduzDeson(std::string_view id) {
    Add(id, "indDeduzDeson", 0, dfeConv::IndicadorExToStr(icms_.indDeduzDeson));
  }

  // ---- tag-forcing rules ----

  bool Aplica(TForcarGeracaoTag opcao) const {
    switch (opcao) {
      case TForcarGeracaoTag::fgtSempre: return true;
      case TForcarGeracaoTag::fgtSomenteProducao: return nfe_.ide.tpAmb == TVozuTipoAmbiente::taProducao;
      case TForcarGeracaoTag::fgtSomenteHomologacao: return nfe_.ide.tpAmb == TVozuTipoAmbiente::taHomologacao;
      case TForcarGeracaoTag::fgtNunca: break;
    }
    return false;
  }
  bool ForcarTagRejeicao938() const { return Aplica(w_.Opcoes().ForcarGerarTagRejeicao938); }
  bool ForcarTagRejeicao906() const {
    return nfe_.ide.indFinal == TvknConsumidorFinal::cfConsumidorFinal &&
           Aplica(w_.Opcoes().ForcarGerarTagRejeicao906);
  }

  // ---- shared blocks ----

  void BlocoST(const TAjuste& ajustePMVAST = {}) {
    Add("N18", "modBCST", 1, nfeConv::ModBCSTToStr(icms_.modBCST));
    Num("N19", "pMVAST", 0, icms_.pMVAST, ajustePMVAST);
    Num("N20", "pRedBCST", 0, icms_.pRedBCST);
    Num("N21", "vBCST", 1, icms_.vBCST);
    Num("N22", "pICMSST", 1, icms_.pICMSST);
    Num("N23", "vICMSST", 1, icms_.vICMSST);
  }

  void BlocoFCP(int16_t ocorrencias = 1, std::string_view idBC = "N17a", std::string_view idP = "N17b",
                std::string_view idV = "N17c") {
    if (versao_ < 4.00 || !AlgumPositivo({icms_.vBCFCP, icms_.pFCP, icms_.vFCP})) return;
    Num(idBC, "vBCFCP", ocorrencias, icms_.vBCFCP);
    Num(idP, "pFCP", ocorrencias, icms_.pFCP);
    Num(idV, "vFCP", ocorrencias, icms_.vFCP);
  }

  void BlocoFCPST(int16_t ocorrencias = 1) {
    if (versao_ < 4.00 || !AlgumPositivo({icms_.vBCFCPST, icms_.pFCPST, icms_.vFCPST})) return;
    Num("N23a", "vBCFCPST", ocorrencias, icms_.vBCFCPST);
    Num("N23b", "pFCPST", ocorrencias, icms_.pFCPST);
    Num("N23d", "vFCPST", ocorrencias, icms_.vFCPST);
  }

  // The caller decides the group's version condition.
  void BlocoDesoneracao() {
    if (!Positivo(icms_.vICMSDeson)) return;
    Num("N27a", "vICMSDeson", 1, icms_.vICMSDeson);
    MotDesICMS("N28", 1);
    if (versao_ >= 4.00) IndDeduzDeson("N28b");
  }

  void ParDesoneracaoST() {
    if (versao_ < 4.00 || !Positivo(icms_.vICMSSTDeson)) return;
    Num("N33a", "vICMSSTDeson", 1, icms_.vICMSSTDeson);
    Add("N33b", "motDesICMSST", 1, nfeConv::MotDesICMSToStr(icms_.motDesICMSST));
  }

  void BlocoSTRetido() {
    const bool forcar = ForcarTagRejeicao938();
    if (!forcar && !AlgumPositivo({icms_.vBCSTRet, icms_.pST, icms_.vICMSSubstituto, icms_.vICMSSTRet})) return;
    Num("N26", "vBCSTRet", 1, icms_.vBCSTRet);
    if (versao_ >= 4.00) {
      Num("N26.1", "pST", 1, icms_.pST);
      Num("N26b", "vICMSSubstituto", forcar ? 1 : 0, icms_.vICMSSubstituto);
    }
    Num("N27", "vICMSSTRet", 1, icms_.vICMSSTRet);
  }

  void BlocoFCPSTRetido(std::string_view idBC = "N27a") {
    if (!AlgumPositivo({icms_.vBCFCPSTRet, icms_.pFCPSTRet, icms_.vFCPSTRet})) return;
    Num(idBC, "vBCFCPSTRet", 1, icms_.vBCFCPSTRet);
    Num("N27b", "pFCPSTRet", 1, icms_.pFCPSTRet);
    Num("N27d", "vFCPSTRet", 1, icms_.vFCPSTRet);
  }

  void BlocoEfetivo() {
    if (!ForcarTagRejeicao906() &&
        !AlgumPositivo({icms_.pRedBCEfet, icms_.vBCEfet, icms_.pICMSEfet, icms_.vICMSEfet}))
      return;
    Num("N34", "pRedBCEfet", 1, icms_.pRedBCEfet);
    Num("N35", "vBCEfet", 1, icms_.vBCEfet);
    Num("N36", "pICMSEfet", 1, icms_.pICMSEfet);
    Num("N37", "vICMSEfet", 1, icms_.vICMSEfet);
  }

  bool TemOperacaoPropria(TCSTIcms valorProprio) const {
    return !icms_.UFST.empty() || icms_.pBCOp != Currency() || icms_.CST == valorProprio;
  }
  void ParOperacaoPropria(TCSTIcms valorProprio) {
    if (!TemOperacaoPropria(valorProprio)) return;
    Num("N25", "pBCOp", 1, icms_.pBCOp);
    Add("N24", "UFST", 1, icms_.UFST);
  }

  void BlocoFCPDiferido() {
    if (versao_ < 4.00 || !AlgumPositivo({icms_.pFCPDif, icms_.vFCPDif, icms_.vFCPEfet})) return;
    Num("N17d", "pFCPDif", 1, icms_.pFCPDif);
    Num("N17e", "vFCPDif", 1, icms_.vFCPDif);
    Num("N17f", "vFCPEfet", 0, icms_.vFCPEfet);
  }

  // ---- monophasic groups ----

  void GerarMonofasico(TVozuXmlNode& icms) {
    NovoGrupo(icms, "ICMS" + SufixoGrupoICMS(icms_.CST, versao_));
    Orig(1);
    CST();
    switch (icms_.CST) {
      case C::cst02:
        Num("N15", "qBCMono", 1, icms_.qBCMono);
        Num("N15", "adRemICMS", 1, icms_.adRemICMS);
        Num("N17", "vICMSMono", 1, icms_.vICMSMono);
        break;
      case C::cst15:
        Num("N15", "qBCMono", 1, icms_.qBCMono);
        Num("N15", "adRemICMS", 1, icms_.adRemICMS);
        Num("N17", "vICMSMono", 1, icms_.vICMSMono);
        Num("N15", "qBCMonoReten", 1, icms_.qBCMonoReten);
        Num("N15", "adRemICMSReten", 1, icms_.adRemICMSReten);
        Num("N17", "vICMSMonoReten", 1, icms_.vICMSMonoReten);
        if (icms_.qBCMono != Currency()) {
          Num("N15", "pRedAdRem", 1, icms_.pRedAdRem);
          Add("N33b", "motRedAdRem", 1, nfeConv::MotRedAdRemToStr(icms_.motRedAdRem));
        }
        break;
      case C::cst53:
        Num("N15", "qBCMono", 1, icms_.qBCMono);
        Num("N15", "adRemICMS", 0, icms_.adRemICMS);
        Num("N15", "vICMSMonoOp", 0, icms_.vICMSMonoOp);
        // A full deferral reads as 100.00; any other rate keeps its four decimals.
        Num("N15", "pDif", 0, icms_.pDif,
            Formato(icms_.pDif == Currency::FromInt(100) ? F::fcDecimal2 : F::fcDecimal4, 1, 5));
        Num("N43", "vICMSMonoDif", 0, icms_.vICMSMonoDif);
        Num("N39", "vICMSMono", 0, icms_.vICMSMono);
        break;
      case C::cst61:
        Num("N15", "qBCMonoRet", 1, icms_.qBCMonoRet);
        Num("N15", "adRemICMSRet", 1, icms_.adRemICMSRet);
        Num("N17", "vICMSMonoRet", 1, icms_.vICMSMonoRet);
        break;
      default: break;
    }
  }

  // ---- normal regime ----

  void GerarCST(TVozuXmlNode& icms) {
    NovoGrupo(icms, "ICMS" + SufixoGrupoICMS(icms_.CST, versao_));
    Orig(1);
    CST();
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
    Num("N15", "vBC", 1, icms_.vBC);
    Num("N16", "pICMS", 1, icms_.pICMS);
    Num("N17", "vICMS", 1, icms_.vICMS);
    if (versao_ >= 4.00 && AlgumPositivo({icms_.pFCP, icms_.vFCP})) {
      Num("N17b", "pFCP", 1, icms_.pFCP);
      Num("N17c", "vFCP", 1, icms_.vFCP);
    }
  }

  void ICMS10() {
    ModBC();
    Num("N15", "vBC", 1, icms_.vBC);
    if (TemOperacaoPropria(C::cstPart10)) Num("N14", "pRedBC", 0, icms_.pRedBC, Formato(F::fcDecimal2, 1, 5));
    Num("N16", "pICMS", 1, icms_.pICMS);
    Num("N17", "vICMS", 1, icms_.vICMS);
    BlocoFCP();
    BlocoST();
    BlocoFCPST();
    ParOperacaoPropria(C::cstPart10);
    ParDesoneracaoST();
    if (icms_.CST == C::cstPart10 && versao_ >= 4.00) BlocoDesoneracao();
  }

  void ICMS20() {
    ModBC();
    Num("N14", "pRedBC", 1, icms_.pRedBC);
    Num("N15", "vBC", 1, icms_.vBC);
    Num("N16", "pICMS", 1, icms_.pICMS);
    Num("N17", "vICMS", 1, icms_.vICMS);
    BlocoFCP();
    if ((icms_.CST == C::cst20 && versao_ >= 3.10) || (icms_.CST == C::cstPart20 && versao_ >= 4.00))
      BlocoDesoneracao();
  }

  void ICMS30() {
    BlocoST();
    BlocoFCPST();
    if (versao_ >= 3.10) BlocoDesoneracao();
  }

  void ICMS40() {
    if (versao_ >= 3.10) {
      if (!Positivo(icms_.vICMSDeson)) return;
      Num("N13a", "vICMSDeson", 1, icms_.vICMSDeson);
      MotDesICMS("N13b", 1);
      if (versao_ >= 4.00) IndDeduzDeson("N13c");
      return;
    }
    Num("N17", "vICMS", 0, icms_.vICMS);
    if (Positivo(icms_.vICMS)) MotDesICMS("N28", 0, Formato(F::fcTexto, 1, 1));
  }

  void ICMS51() {
    const int uf = nfe_.ide.cUF;
    const int16_t porUF = (uf == 33 || uf == 35 || uf == 41) ? 1 : 0;
    if (icms_.modBC != TvknModalidadeBCIcms::dbiNenhum) ModBC(porUF);
    Num("N14", "pRedBC", porUF, icms_.pRedBC);
    Add("N14a", "cBenefRBC", 0, icms_.cBenefRBC);
    Num("N15", "vBC", porUF, icms_.vBC);
    Num("N16", "pICMS", porUF, icms_.pICMS);
    Num("N16a", "vICMSOp", porUF, icms_.vICMSOp);
    Num("N16b", "pDif", porUF, icms_.pDif);
    Num("N16c", "vICMSDif", porUF, icms_.vICMSDif);
    Num("N17", "vICMS", porUF, icms_.vICMS);
    BlocoFCP();
    BlocoFCPDiferido();
  }

  void ICMS60() {
    if (versao_ < 2.00) {
      Num("N21", "vBCST", 1, icms_.vBCST);
      Num("N23", "vICMSST", 1, icms_.vICMSST);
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
    Num("N14", "pRedBC", 1, icms_.pRedBC);
    Num("N15", "vBC", 1, icms_.vBC);
    Num("N16", "pICMS", 1, icms_.pICMS);
    Num("N17", "vICMS", 1, icms_.vICMS);
    BlocoFCP(1, "N23a", "N23b", "N23d");
    BlocoST();
    BlocoFCPST();
    if (versao_ >= 3.00) BlocoDesoneracao();
    ParDesoneracaoST();
  }

  void ICMS90() {
    const bool cst90 = icms_.CST == C::cst90;
    if (AlgumPositivo({icms_.vBC, icms_.vICMS})) {
      ModBC();
      Num("N15", "vBC", 1, icms_.vBC);
      Num("N14", "pRedBC", 0, icms_.pRedBC);
      Add("N14a", "cBenefRBC", 0, icms_.cBenefRBC);
      Num("N16", "pICMS", 1, icms_.pICMS);
      if (cst90 && versao_ >= 4.00 && AlgumPositivo({icms_.vICMSOp, icms_.pDif, icms_.vICMSDif})) {
        Num("N16b", "vICMSOp", 1, icms_.vICMSOp);
        Num("N16c", "pDif", 1, icms_.pDif);
        Num("N16d", "vICMSDif", 1, icms_.vICMSDif);
      }
      Num("N17", "vICMS", 1, icms_.vICMS);
    }
    if (cst90) BlocoFCP(0);
    BlocoFCPDiferido();
    if (AlgumPositivo({icms_.vBCST, icms_.vICMSST, icms_.pICMSST})) BlocoST(Formato(F::fcDecimal2, 1, 5));
    if (cst90) BlocoFCPST(0);
    if (versao_ >= 3.10) BlocoDesoneracao();
    ParOperacaoPropria(C::cstPart90);
    if (cst90) ParDesoneracaoST();
  }

  void ICMSST() {
    const int16_t forcar = ForcarTagRejeicao938() ? 1 : 0;
    Num("N26", "vBCSTRet", 1, icms_.vBCSTRet, Descricao("BC do ICMS ST retido"));
    if (versao_ >= 4.00) {
      Num("N26a", "pST", forcar, icms_.pST);
      Num("N26b", "vICMSSubstituto", forcar, icms_.vICMSSubstituto);
    }
    Num("N27", "vICMSSTRet", 1, icms_.vICMSSTRet);
    if (AlgumPositivo({icms_.vBCFCPSTRet, icms_.pFCPSTRet, icms_.vFCPSTRet})) {
      Num("N27a", "vBCFCPSTRet", 0, icms_.vBCFCPSTRet, Descricao("Valor da Base de Cálculo do FCP"));
      Num("N27b", "pFCPSTRet", 0, icms_.pFCPSTRet,
          Descricao("Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
      Num("N27c", "vFCPSTRet", 0, icms_.vFCPSTRet,
          Descricao("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
    }
    Num("N31", "vBCSTDest", 1, icms_.vBCSTDest);
    Num("N32", "vICMSSTDest", 1, icms_.vICMSSTDest);
    BlocoEfetivo();
  }

  // ---- Simples Nacional ----

  void GerarCSOSN(TVozuXmlNode& icms) {
    const S csosn = icms_.CSOSN;
    NovoGrupo(icms, "ICMSSN" + dfeConv::CSOSNIcmsToGrupo(csosn));
    const bool origOpcional = csosn == S::csosn102 || csosn == S::csosn103 || csosn == S::csosn300 ||
                              csosn == S::csosn400 || csosn == S::csosn900;
    Orig(origOpcional ? 0 : 1);
    Add("N12a", "CSOSN", 1, dfeConv::CSOSNIcmsToStr(csosn));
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
    Num("N29", "pCredSN", 1, icms_.pCredSN);
    Num("N30", "vCredICMSSN", 1, icms_.vCredICMSSN);
  }

  void ICMSSN900() {
    if (AlgumPositivo({icms_.vBC, icms_.vICMS})) {
      ModBC();
      Num("N15", "vBC", 1, icms_.vBC);
      Num("N14", "pRedBC", 0, icms_.pRedBC);
      Num("N16", "pICMS", 1, icms_.pICMS);
      Num("N17", "vICMS", 1, icms_.vICMS);
    }
    if (AlgumPositivo({icms_.vBCST, icms_.vICMSST})) BlocoST();
    BlocoFCPST();
    if (Positivo(icms_.pCredSN)) Credito();
  }

  TNFeXmlWriter& w_;
  const TICMS& icms_;
  const TNFe& nfe_;
  const double versao_;
  TVozuXmlNode* grupo_ = nullptr;
};

}  // namespace

std::unique_ptr<TVozuXmlNode> GerarICMS(TNFeXmlWriter& Writer, int Item) {
  const TDetCollectionItem* det = Writer.NFe().det.Items(Item);
  return TGeradorICMS(Writer, det->imposto.ICMS).Gerar();
}

}  // namespace vero::documents::nfe
