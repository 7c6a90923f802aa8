// The current sale written as INI text, in the sections and keys the CF-e
// INI reader understands.

#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using vero::rtl::TMemIniFile;

std::string NNN(int n) { return vero::foundation::IntToStrZero(n, 3); }

// The value forms: integer, money (up to four decimals), real, text as is.
std::string I(int64_t v) { return std::to_string(v); }
std::string V(Money v) { return vero::rtl::CurrToStr(v); }
std::string R(Money v) { return vero::rtl::FloatToStr(v.ToDouble()); }
std::string R(double v) { return vero::rtl::FloatToStr(v); }

// One key: its section (for the per-item groups, the prefix of the item's
// section), its name and how its value is taken from the model.
template <typename Modelo>
struct TChave {
  const char* Secao;
  const char* Chave;
  std::string (*Valor)(const Modelo&);
};

template <typename Modelo, size_t N>
void Escrever(TMemIniFile& AIni, const TChave<Modelo> (&ATabela)[N], const Modelo& AModelo,
              const std::string& ASufixo = "") {
  for (const auto& k : ATabela) AIni.WriteString(k.Secao + ASufixo, k.Chave, k.Valor(AModelo));
}

using C = TCFe;
constexpr TChave<TCFe> kCabecalho[] = {
    {"infCFe", "ID", [](const C& c) { return c.infCFe.ID; }},
    {"infCFe", "VersaoDadosEnt", [](const C& c) { return V(c.infCFe.versaoDadosEnt); }},
    {"infCFe", "versao", [](const C& c) { return V(c.infCFe.versao); }},
    {"infCFe", "versaoSB", [](const C& c) { return I(c.infCFe.versaoSB); }},
    {"Identificacao", "cUF", [](const C& c) { return I(c.ide.cUF); }},
    {"Identificacao", "cNF", [](const C& c) { return I(c.ide.cNF); }},
    {"Identificacao", "mod", [](const C& c) { return I(c.ide.mod); }},
    {"Identificacao", "nserieSAT", [](const C& c) { return I(c.ide.nserieSAT); }},
    {"Identificacao", "nCFe", [](const C& c) { return I(c.ide.nCFe); }},
    {"Identificacao", "dhEmi", [](const C& c) { return vero::rtl::DateTimeToStr(c.ide.DataHora); }},
    {"Identificacao", "cDV", [](const C& c) { return I(c.ide.cDV); }},
    {"Identificacao", "tpAmb", [](const C& c) { return cnv::TpAmbToStr(c.ide.tpAmb); }},
    {"Identificacao", "CNPJ", [](const C& c) { return c.ide.CNPJ; }},
    {"Identificacao", "signAC", [](const C& c) { return c.ide.signAC; }},
    {"Identificacao", "assinaturaQRCODE", [](const C& c) { return c.ide.assinaturaQRCODE; }},
    {"Identificacao", "numeroCaixa", [](const C& c) { return I(c.ide.numeroCaixa); }},
    {"Emitente", "CNPJ", [](const C& c) { return c.Emit.CNPJ; }},
    {"Emitente", "xNome", [](const C& c) { return c.Emit.xNome; }},
    {"Emitente", "xFant", [](const C& c) { return c.Emit.xFant; }},
    {"Emitente", "xLgr", [](const C& c) { return c.Emit.EnderEmit.xLgr; }},
    {"Emitente", "nro", [](const C& c) { return c.Emit.EnderEmit.nro; }},
    {"Emitente", "xCpl", [](const C& c) { return c.Emit.EnderEmit.xCpl; }},
    {"Emitente", "xBairro", [](const C& c) { return c.Emit.EnderEmit.xBairro; }},
    {"Emitente", "xMun", [](const C& c) { return c.Emit.EnderEmit.xMun; }},
    {"Emitente", "CEP", [](const C& c) { return I(c.Emit.EnderEmit.CEP); }},
    {"Emitente", "IE", [](const C& c) { return c.Emit.IE; }},
    {"Emitente", "IM", [](const C& c) { return c.Emit.IM; }},
    {"Emitente", "cRegTrib", [](const C& c) { return cnv::RegTribToStr(c.Emit.cRegTrib); }},
    {"Emitente", "cRegTribISSQN", [](const C& c) { return cnv::RegTribISSQNToStr(c.Emit.cRegTribISSQN); }},
    {"Emitente", "indRatISSQN", [](const C& c) { return cnv::indRatISSQNToStr(c.Emit.indRatISSQN); }},
    {"Destinatario", "CNPJCPF", [](const C& c) { return c.Dest.CNPJCPF; }},
    {"Destinatario", "xNome", [](const C& c) { return c.Dest.xNome; }},
    {"Entrega", "xLgr", [](const C& c) { return c.Entrega.xLgr; }},
    {"Entrega", "nro", [](const C& c) { return c.Entrega.nro; }},
    {"Entrega", "xCpl", [](const C& c) { return c.Entrega.xCpl; }},
    {"Entrega", "xBairro", [](const C& c) { return c.Entrega.xBairro; }},
    {"Entrega", "xMun", [](const C& c) { return c.Entrega.xMun; }},
    {"Entrega", "UF", [](const C& c) { return c.Entrega.UF; }},
};

using D = TDetCollectionItem;
constexpr TChave<D> kProduto[] = {
    {"Produto", "cProd", [](const D& d) { return d.Prod.cProd; }},
    {"Produto", "cEAN", [](const D& d) { return d.Prod.cEAN; }},
    {"Produto", "xProd", [](const D& d) { return d.Prod.xProd; }},
    {"Produto", "NCM", [](const D& d) { return d.Prod.NCM; }},
    {"Produto", "CEST", [](const D& d) { return d.Prod.CEST; }},
    {"Produto", "CFOP", [](const D& d) { return d.Prod.CFOP; }},
    {"Produto", "uCom", [](const D& d) { return d.Prod.uCom; }},
    // The money form: at most four decimals, the nearest value.
    {"Produto", "qCom", [](const D& d) { return V(Money::FromDouble(d.Prod.qCom)); }},
    {"Produto", "vUnCom", [](const D& d) { return R(d.Prod.vUnCom); }},
    {"Produto", "vProd", [](const D& d) { return V(d.Prod.vProd); }},
    {"Produto", "indRegra", [](const D& d) { return cnv::indRegraToStr(d.Prod.indRegra); }},
    {"Produto", "vDesc", [](const D& d) { return V(d.Prod.vDesc); }},
    {"Produto", "vOutro", [](const D& d) { return V(d.Prod.vOutro); }},
    {"Produto", "vItem", [](const D& d) { return V(d.Prod.vItem); }},
    {"Produto", "vRatDesc", [](const D& d) { return V(d.Prod.vRatDesc); }},
    {"Produto", "vRatAcr", [](const D& d) { return V(d.Prod.vRatAcr); }},
    {"Produto", "cANP", [](const D& d) { return I(d.Prod.cANP); }},
    {"Produto", "vItem12741", [](const D& d) { return V(d.Imposto.vItem12741); }},
    {"Produto", "infAdProd", [](const D& d) { return d.infAdProd; }},
};

// Every tax group of every item, whether it is taxed by ICMS or by ISSQN.
using T = TImposto;
constexpr TChave<T> kImpostos[] = {
    {"ICMS", "orig", [](const T& t) { return cnv::OrigToStr(t.ICMS.orig); }},
    {"ICMS", "CST", [](const T& t) { return cnv::ICMSCSTToStr(t.ICMS.CST); }},
    {"ICMS", "CSOSN", [](const T& t) { return cnv::CSOSNToStr(t.ICMS.CSOSN); }},
    {"ICMS", "pICMS", [](const T& t) { return V(t.ICMS.pICMS); }},
    {"ICMS", "vICMS", [](const T& t) { return V(t.ICMS.vICMS); }},
    {"PIS", "CST", [](const T& t) { return cnv::PISCSTToStr(t.PIS.CST); }},
    {"PIS", "vBC", [](const T& t) { return V(t.PIS.vBC); }},
    {"PIS", "pPIS", [](const T& t) { return V(t.PIS.pPIS); }},
    {"PIS", "vPIS", [](const T& t) { return V(t.PIS.vPIS); }},
    {"PIS", "qBCProd", [](const T& t) { return V(t.PIS.qBCProd); }},
    {"PIS", "vAliqProd", [](const T& t) { return V(t.PIS.vAliqProd); }},
    {"PISST", "vBc", [](const T& t) { return V(t.PISST.vBC); }},
    {"PISST", "pPis", [](const T& t) { return V(t.PISST.pPIS); }},
    {"PISST", "qBCProd", [](const T& t) { return V(t.PISST.qBCProd); }},
    {"PISST", "vAliqProd", [](const T& t) { return V(t.PISST.vAliqProd); }},
    {"PISST", "vPIS", [](const T& t) { return V(t.PISST.vPIS); }},
    {"COFINS", "CST", [](const T& t) { return cnv::COFINSCSTToStr(t.COFINS.CST); }},
    {"COFINS", "vBC", [](const T& t) { return V(t.COFINS.vBC); }},
    {"COFINS", "pCOFINS", [](const T& t) { return V(t.COFINS.pCOFINS); }},
    {"COFINS", "vCOFINS", [](const T& t) { return V(t.COFINS.vCOFINS); }},
    {"COFINS", "vAliqProd", [](const T& t) { return V(t.COFINS.vAliqProd); }},
    {"COFINS", "qBCProd", [](const T& t) { return V(t.COFINS.qBCProd); }},
    {"COFINSST", "vBC", [](const T& t) { return V(t.COFINSST.vBC); }},
    {"COFINSST", "pCOFINS", [](const T& t) { return V(t.COFINSST.pCOFINS); }},
    {"COFINSST", "qBCProd", [](const T& t) { return V(t.COFINSST.qBCProd); }},
    {"COFINSST", "vAliqProd", [](const T& t) { return V(t.COFINSST.vAliqProd); }},
    {"COFINSST", "vCOFINS", [](const T& t) { return V(t.COFINSST.vCOFINS); }},
    {"ISSQN", "vDeducISSQN", [](const T& t) { return V(t.ISSQN.vDeducISSQN); }},
    {"ISSQN", "vBC", [](const T& t) { return V(t.ISSQN.vBC); }},
    {"ISSQN", "vAliq", [](const T& t) { return V(t.ISSQN.vAliq); }},
    {"ISSQN", "vISSQN", [](const T& t) { return V(t.ISSQN.vISSQN); }},
    {"ISSQN", "cMunFG", [](const T& t) { return I(t.ISSQN.cMunFG); }},
    {"ISSQN", "cListServ", [](const T& t) { return t.ISSQN.cListServ; }},
    {"ISSQN", "cServTribMun", [](const T& t) { return t.ISSQN.cServTribMun; }},
    {"ISSQN", "cNatOp", [](const T& t) { return I(t.ISSQN.cNatOp); }},
    {"ISSQN", "indIncFisc", [](const T& t) { return cnv::IndIncentivoToStr(t.ISSQN.indIncFisc); }},
};

constexpr TChave<TCFe> kTotais[] = {
    {"Total", "vICMS", [](const C& c) { return R(c.Total.ICMSTot.vICMS); }},
    {"Total", "vProd", [](const C& c) { return R(c.Total.ICMSTot.vProd); }},
    {"Total", "vDesc", [](const C& c) { return R(c.Total.ICMSTot.vDesc); }},
    {"Total", "vPIS", [](const C& c) { return R(c.Total.ICMSTot.vPIS); }},
    {"Total", "vCOFINS", [](const C& c) { return R(c.Total.ICMSTot.vCOFINS); }},
    {"Total", "vPISST", [](const C& c) { return R(c.Total.ICMSTot.vPISST); }},
    {"Total", "vCOFINSST", [](const C& c) { return R(c.Total.ICMSTot.vCOFINSST); }},
    {"Total", "vOutro", [](const C& c) { return R(c.Total.ICMSTot.vOutro); }},
    {"Total", "vCFe", [](const C& c) { return V(c.Total.vCFe); }},
    {"DescAcrEntr", "vDescSubtot", [](const C& c) { return V(c.Total.DescAcrEntr.vDescSubtot); }},
    {"DescAcrEntr", "vAcresSubtot", [](const C& c) { return V(c.Total.DescAcrEntr.vAcresSubtot); }},
    {"DescAcrEntr", "vCFeLei12741", [](const C& c) { return V(c.Total.vCFeLei12741); }},
    {"ISSQNtot", "vBC", [](const C& c) { return V(c.Total.ISSQNtot.vBC); }},
    {"ISSQNtot", "vISS", [](const C& c) { return V(c.Total.ISSQNtot.vISS); }},
    {"ISSQNtot", "vPIS", [](const C& c) { return V(c.Total.ISSQNtot.vPIS); }},
    {"ISSQNtot", "vCOFINS", [](const C& c) { return V(c.Total.ISSQNtot.vCOFINS); }},
    {"ISSQNtot", "vPISST", [](const C& c) { return V(c.Total.ISSQNtot.vPISST); }},
    {"ISSQNtot", "vCOFINSST", [](const C& c) { return V(c.Total.ISSQNtot.vCOFINSST); }},
};

void EscreverCFe(TMemIniFile& ini, const TCFe& cfe) {
  // NNN would cut a longer list onto earlier sections.
  vero::foundation::ConferirContador("Produto", cfe.Det.Count(), 3);
  for (int i = 0; i < cfe.Det.Count(); ++i)
    vero::foundation::ConferirContador("OBSFISCODET" + NNN(i + 1), cfe.Det.Item(i).Prod.obsFiscoDet.Count(), 3);
  vero::foundation::ConferirContador("pag", cfe.Pagto.Count(), 3);
  vero::foundation::ConferirContador("ObsFisco", cfe.InfAdic.obsFisco.Count(), 3);
  Escrever(ini, kCabecalho, cfe);
  for (int i = 0; i < cfe.Det.Count(); ++i) Escrever(ini, kProduto, cfe.Det.Item(i), NNN(i + 1));
  // Named as the INI reader finds them: item and observation numbers.
  for (int i = 0; i < cfe.Det.Count(); ++i) {
    const auto& obs = cfe.Det.Item(i).Prod.obsFiscoDet;
    for (int j = 0; j < obs.Count(); ++j) {
      const std::string s = "OBSFISCODET" + NNN(i + 1) + NNN(j + 1);
      ini.WriteString(s, "xCampoDet", obs.Item(j).xCampoDet);
      ini.WriteString(s, "xTextoDet", obs.Item(j).xTextoDet);
    }
  }
  for (int i = 0; i < cfe.Det.Count(); ++i) Escrever(ini, kImpostos, cfe.Det.Item(i).Imposto, NNN(i + 1));
  Escrever(ini, kTotais, cfe);

  for (int i = 0; i < cfe.Pagto.Count(); ++i) {
    const std::string s = "pag" + NNN(i + 1);
    const auto& mp = cfe.Pagto.Item(i);
    ini.WriteString(s, "cMP", cnv::CodigoMPToStr(mp.cMP));
    ini.WriteString(s, "vMP", V(mp.vMP));
    ini.WriteString(s, "cAdmC", I(mp.cAdmC));
    ini.WriteString(s, "cAut", mp.cAut);
    ini.WriteString(s, "vTroco", V(cfe.Pagto.vTroco));
  }

  ini.WriteString("DadosAdicionais", "infCpl", cfe.InfAdic.infCpl);

  // Those of infAdic only: the document-level list of the later layouts
  // is not part of the export.
  const auto& obs = cfe.InfAdic.obsFisco;
  for (int i = 0; i < obs.Count(); ++i) {
    const std::string s = "ObsFisco" + NNN(i + 1);
    ini.WriteString(s, "xCampo", obs.Item(i).xCampo);
    ini.WriteString(s, "xTexto", obs.Item(i).xTexto);
  }
}

}  // namespace

std::string TVozuSAT::GerarCFeIni() {
  TMemIniFile ini;
  EscreverCFe(ini, *fCFe);
  vero::rtl::TStringList linhas;
  ini.GetStrings(linhas);
  // No blank lines between sections.
  vero::rtl::TStringList resultado;
  for (int i = 0; i < linhas.Count(); ++i)
    if (!linhas[i].empty()) resultado.Add(linhas[i]);
  return resultado.Text();
}

}  // namespace vero::documents::sat
