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

class TEscritorIni {
 public:
  explicit TEscritorIni(TMemIniFile& AIni) : fIni(AIni) {}
  void Texto(const std::string& S, const std::string& K, const std::string& V) { fIni.WriteString(S, K, V); }
  void Inteiro(const std::string& S, const std::string& K, int64_t V) { fIni.WriteString(S, K, std::to_string(V)); }
  void Valor(const std::string& S, const std::string& K, Money V) { fIni.WriteString(S, K, vero::rtl::CurrToStr(V)); }
  void Real(const std::string& S, const std::string& K, double V) { fIni.WriteString(S, K, vero::rtl::FloatToStr(V)); }

 private:
  TMemIniFile& fIni;
};

void EscreverItem(TEscritorIni& W, const TDetCollectionItem& det, const std::string& n) {
  const std::string s = "Produto" + n;
  const auto& p = det.Prod;
  W.Texto(s, "cProd", p.cProd);
  W.Texto(s, "cEAN", p.cEAN);
  W.Texto(s, "xProd", p.xProd);
  W.Texto(s, "NCM", p.NCM);
  W.Texto(s, "CEST", p.CEST);
  W.Texto(s, "CFOP", p.CFOP);
  W.Texto(s, "uCom", p.uCom);
  W.Valor(s, "qCom", Money::FromDouble(p.qCom));
  W.Real(s, "vUnCom", p.vUnCom);
  W.Valor(s, "vProd", p.vProd);
  W.Texto(s, "indRegra", cnv::indRegraToStr(p.indRegra));
  W.Valor(s, "vDesc", p.vDesc);
  W.Valor(s, "vOutro", p.vOutro);
  W.Valor(s, "vItem", p.vItem);
  W.Valor(s, "vRatDesc", p.vRatDesc);
  W.Valor(s, "vRatAcr", p.vRatAcr);
  W.Inteiro(s, "cANP", p.cANP);
  W.Valor(s, "vItem12741", det.Imposto.vItem12741);
  W.Texto(s, "infAdProd", det.infAdProd);
}

// Named as the INI reader finds them: item and observation numbers.
void EscreverObservacoesItem(TEscritorIni& W, const TDetCollectionItem& det, const std::string& n) {
  for (int j = 0; j < det.Prod.obsFiscoDet.Count(); ++j) {
    const std::string s = "OBSFISCODET" + n + NNN(j + 1);
    W.Texto(s, "xCampoDet", det.Prod.obsFiscoDet.Item(j).xCampoDet);
    W.Texto(s, "xTextoDet", det.Prod.obsFiscoDet.Item(j).xTextoDet);
  }
}

void EscreverImpostos(TEscritorIni& W, const TImposto& imp, const std::string& n) {
  std::string s = "ICMS" + n;
  W.Texto(s, "orig", cnv::OrigToStr(imp.ICMS.orig));
  W.Texto(s, "CST", cnv::ICMSCSTToStr(imp.ICMS.CST));
  W.Texto(s, "CSOSN", cnv::CSOSNToStr(imp.ICMS.CSOSN));
  W.Valor(s, "pICMS", imp.ICMS.pICMS);
  W.Valor(s, "vICMS", imp.ICMS.vICMS);

  s = "PIS" + n;
  W.Texto(s, "CST", cnv::PISCSTToStr(imp.PIS.CST));
  W.Valor(s, "vBC", imp.PIS.vBC);
  W.Valor(s, "pPIS", imp.PIS.pPIS);
  W.Valor(s, "vPIS", imp.PIS.vPIS);
  W.Valor(s, "qBCProd", imp.PIS.qBCProd);
  W.Valor(s, "vAliqProd", imp.PIS.vAliqProd);

  s = "PISST" + n;
  W.Valor(s, "vBc", imp.PISST.vBC);
  W.Valor(s, "pPis", imp.PISST.pPIS);
  W.Valor(s, "qBCProd", imp.PISST.qBCProd);
  W.Valor(s, "vAliqProd", imp.PISST.vAliqProd);
  W.Valor(s, "vPIS", imp.PISST.vPIS);

  s = "COFINS" + n;
  W.Texto(s, "CST", cnv::COFINSCSTToStr(imp.COFINS.CST));
  W.Valor(s, "vBC", imp.COFINS.vBC);
  W.Valor(s, "pCOFINS", imp.COFINS.pCOFINS);
  W.Valor(s, "vCOFINS", imp.COFINS.vCOFINS);
  W.Valor(s, "vAliqProd", imp.COFINS.vAliqProd);
  W.Valor(s, "qBCProd", imp.COFINS.qBCProd);

  s = "COFINSST" + n;
  W.Valor(s, "vBC", imp.COFINSST.vBC);
  W.Valor(s, "pCOFINS", imp.COFINSST.pCOFINS);
  W.Valor(s, "qBCProd", imp.COFINSST.qBCProd);
  W.Valor(s, "vAliqProd", imp.COFINSST.vAliqProd);
  W.Valor(s, "vCOFINS", imp.COFINSST.vCOFINS);

  s = "ISSQN" + n;
  const auto& i = imp.ISSQN;
  W.Valor(s, "vDeducISSQN", i.vDeducISSQN);
  W.Valor(s, "vBC", i.vBC);
  W.Valor(s, "vAliq", i.vAliq);
  W.Valor(s, "vISSQN", i.vISSQN);
  W.Inteiro(s, "cMunFG", i.cMunFG);
  W.Texto(s, "cListServ", i.cListServ);
  W.Texto(s, "cServTribMun", i.cServTribMun);
  W.Inteiro(s, "cNatOp", i.cNatOp);
  W.Texto(s, "indIncFisc", cnv::IndIncentivoToStr(i.indIncFisc));
}

void Escrever(TEscritorIni& W, const TCFe& cfe) {
  std::string s = "infCFe";
  W.Texto(s, "ID", cfe.infCFe.ID);
  W.Valor(s, "VersaoDadosEnt", cfe.infCFe.versaoDadosEnt);
  W.Valor(s, "versao", cfe.infCFe.versao);
  W.Inteiro(s, "versaoSB", cfe.infCFe.versaoSB);

  s = "Identificacao";
  const auto& ide = cfe.ide;
  W.Inteiro(s, "cUF", ide.cUF);
  W.Inteiro(s, "cNF", ide.cNF);
  W.Inteiro(s, "mod", ide.mod);
  W.Inteiro(s, "nserieSAT", ide.nserieSAT);
  W.Inteiro(s, "nCFe", ide.nCFe);
  W.Texto(s, "dhEmi", vero::rtl::DateTimeToStr(ide.DataHora));
  W.Inteiro(s, "cDV", ide.cDV);
  W.Texto(s, "tpAmb", cnv::TpAmbToStr(ide.tpAmb));
  W.Texto(s, "CNPJ", ide.CNPJ);
  W.Texto(s, "signAC", ide.signAC);
  W.Texto(s, "assinaturaQRCODE", ide.assinaturaQRCODE);
  W.Inteiro(s, "numeroCaixa", ide.numeroCaixa);

  s = "Emitente";
  const auto& e = cfe.Emit;
  W.Texto(s, "CNPJ", e.CNPJ);
  W.Texto(s, "xNome", e.xNome);
  W.Texto(s, "xFant", e.xFant);
  W.Texto(s, "xLgr", e.EnderEmit.xLgr);
  W.Texto(s, "nro", e.EnderEmit.nro);
  W.Texto(s, "xCpl", e.EnderEmit.xCpl);
  W.Texto(s, "xBairro", e.EnderEmit.xBairro);
  W.Texto(s, "xMun", e.EnderEmit.xMun);
  W.Inteiro(s, "CEP", e.EnderEmit.CEP);
  W.Texto(s, "IE", e.IE);
  W.Texto(s, "IM", e.IM);
  W.Texto(s, "cRegTrib", cnv::RegTribToStr(e.cRegTrib));
  W.Texto(s, "cRegTribISSQN", cnv::RegTribISSQNToStr(e.cRegTribISSQN));
  W.Texto(s, "indRatISSQN", cnv::indRatISSQNToStr(e.indRatISSQN));

  W.Texto("Destinatario", "CNPJCPF", cfe.Dest.CNPJCPF);
  W.Texto("Destinatario", "xNome", cfe.Dest.xNome);

  s = "Entrega";
  W.Texto(s, "xLgr", cfe.Entrega.xLgr);
  W.Texto(s, "nro", cfe.Entrega.nro);
  W.Texto(s, "xCpl", cfe.Entrega.xCpl);
  W.Texto(s, "xBairro", cfe.Entrega.xBairro);
  W.Texto(s, "xMun", cfe.Entrega.xMun);
  W.Texto(s, "UF", cfe.Entrega.UF);

  for (int i = 0; i < cfe.Det.Count(); ++i) EscreverItem(W, cfe.Det.Item(i), NNN(i + 1));
  for (int i = 0; i < cfe.Det.Count(); ++i) EscreverObservacoesItem(W, cfe.Det.Item(i), NNN(i + 1));
  for (int i = 0; i < cfe.Det.Count(); ++i) EscreverImpostos(W, cfe.Det.Item(i).Imposto, NNN(i + 1));

  s = "Total";
  const auto& t = cfe.Total;
  W.Real(s, "vICMS", t.ICMSTot.vICMS.ToDouble());
  W.Real(s, "vProd", t.ICMSTot.vProd.ToDouble());
  W.Real(s, "vDesc", t.ICMSTot.vDesc.ToDouble());
  W.Real(s, "vPIS", t.ICMSTot.vPIS.ToDouble());
  W.Real(s, "vCOFINS", t.ICMSTot.vCOFINS.ToDouble());
  W.Real(s, "vPISST", t.ICMSTot.vPISST.ToDouble());
  W.Real(s, "vCOFINSST", t.ICMSTot.vCOFINSST.ToDouble());
  W.Real(s, "vOutro", t.ICMSTot.vOutro.ToDouble());
  W.Valor(s, "vCFe", t.vCFe);
  // Also where the INI reader looks for them, so a read-back keeps them.
  W.Valor(s, "vCFeLei12741", t.vCFeLei12741);
  W.Valor(s, "vTroco", cfe.Pagto.vTroco);

  s = "DescAcrEntr";
  W.Valor(s, "vDescSubtot", t.DescAcrEntr.vDescSubtot);
  W.Valor(s, "vAcresSubtot", t.DescAcrEntr.vAcresSubtot);
  W.Valor(s, "vCFeLei12741", t.vCFeLei12741);

  s = "ISSQNtot";
  W.Valor(s, "vBC", t.ISSQNtot.vBC);
  W.Valor(s, "vISS", t.ISSQNtot.vISS);
  W.Valor(s, "vPIS", t.ISSQNtot.vPIS);
  W.Valor(s, "vCOFINS", t.ISSQNtot.vCOFINS);
  W.Valor(s, "vPISST", t.ISSQNtot.vPISST);
  W.Valor(s, "vCOFINSST", t.ISSQNtot.vCOFINSST);

  for (int i = 0; i < cfe.Pagto.Count(); ++i) {
    s = "pag" + NNN(i + 1);
    const auto& mp = cfe.Pagto.Item(i);
    W.Texto(s, "cMP", cnv::CodigoMPToStr(mp.cMP));
    W.Valor(s, "vMP", mp.vMP);
    W.Inteiro(s, "cAdmC", mp.cAdmC);
    W.Texto(s, "cAut", mp.cAut);
    W.Valor(s, "vTroco", cfe.Pagto.vTroco);
  }

  W.Texto("DadosAdicionais", "infCpl", cfe.InfAdic.infCpl);

  // The list the document's layout keeps its observations in, the one the
  // INI reader fills back for that layout.
  const auto& obs = cfe.infCFe.versaoDadosEnt > Money::FromRaw(700) ? cfe.obsFisco : cfe.InfAdic.obsFisco;
  for (int i = 0; i < obs.Count(); ++i) {
    s = "ObsFisco" + NNN(i + 1);
    W.Texto(s, "xCampo", obs.Item(i).xCampo);
    W.Texto(s, "xTexto", obs.Item(i).xTexto);
  }
}

}  // namespace

std::string TVozuSAT::GerarCFeIni() {
  TMemIniFile ini;
  TEscritorIni escritor(ini);
  Escrever(escritor, *fCFe);
  vero::rtl::TStringList linhas;
  ini.GetStrings(linhas);
  // No blank lines between sections.
  vero::rtl::TStringList resultado;
  for (int i = 0; i < linhas.Count(); ++i)
    if (!linhas[i].empty()) resultado.Add(linhas[i]);
  return resultado.Text();
}

}  // namespace vero::documents::sat
