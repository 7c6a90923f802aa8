#include "documents/nfe/NFeIniWriter.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/QuebrasIni.h"
#include "documents/nfe/NFeIniCampos.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

using vero::rtl::Currency;
using vero::rtl::TCustomIniFile;
using namespace ini;
using vero::foundation::ConferirContador;
using vero::foundation::SecaoContada;

namespace {

// Counted sections are named through SecaoContada: a list longer than the
// counter can number is refused, never cut onto an earlier section.
std::string Z(int n, int largura) { return vero::foundation::IntToStrZero(n, largura); }

bool Positivo(Currency v) { return v > Currency(); }

template <typename G>
void Gravar(TCustomIniFile& i, const std::string& secao, const G& grupo, Tabela<G> campos, double versao = 0) {
  GravarCamposIni(i, secao, grupo, campos, versao);
}

bool TemTexto(const std::string& s) { return !vero::rtl::Trim(s).empty(); }

}  // namespace

std::string TNFeIniWriter::GravarIni() const {
  if (!ValidarChaveAcesso(FNFe.infNFe.Id))
    throw EVozuNFeException("NFe Inconsistente para gerar INI. Chave Inválida.");

  vero::rtl::TMemIniFile i;
  i.WriteString("infNFe", "ID", FNFe.infNFe.Id);
  i.WriteString("infNFe", "Versao", vero::rtl::FloatToStr(FNFe.infNFe.versao));

  GravarIdentificacao(i);
  GravarPartes(i);
  for (int p = 0; p < FNFe.det.Count(); ++p) GravarItem(i, *FNFe.det[p], p + 1);
  GravarTotais(i);
  for (int p = 0; p < FNFe.autXML.Count(); ++p)
    i.WriteString(SecaoContada("autXML", p + 1, 2), "CNPJCPF", FNFe.autXML[p]->CNPJCPF);
  GravarTransporteEPagamento(i);
  GravarFechamento(i);
  EscaparQuebrasIni(i);

  vero::rtl::TStringList linhas;
  i.GetStrings(linhas);
  std::string texto;
  for (int n = 0; n < linhas.Count(); ++n) texto += linhas[n] + "\r\n";
  std::string r;
  r.reserve(texto.size());
  for (size_t p = 0; p < texto.size();) {
    if (texto.compare(p, 4, "\r\n\r\n") == 0) {
      r += "\r\n";
      p += 4;
    } else {
      r += texto[p++];
    }
  }
  return r;
}

void TNFeIniWriter::GravarIdentificacao(TCustomIniFile& i) const {
  const TIde& ide = FNFe.ide;
  Gravar(i, "Identificacao", ide, kIde);
  if (EnteGovInformado(ide)) Gravar(i, "Identificacao", ide.gCompraGov, kGCompraGov);
  for (int p = 0; p < ide.gPagAntecipado.Count(); ++p)
    Gravar(i, SecaoContada("gPagAntecipado", p + 1, 2), *ide.gPagAntecipado[p], kGPagAntecipado);

  // Sections are numbered over the references written, so that a blank
  // reference leaves no gap where the reader would stop.
  int n = 0;
  for (int p = 0; p < ide.NFref.Count(); ++p) {
    const TNFrefCollectionItem& ref = *ide.NFref[p];
    const std::string s = SecaoContada("NFRef", n + 1, 3);
    if (TemTexto(ref.refNFe)) {
      i.WriteString(s, "Tipo", "NFe");
      Gravar(i, s, ref, kRefNFe);
    } else if (TemTexto(ref.refNFeSig)) {
      i.WriteString(s, "Tipo", "NFe");
      Gravar(i, s, ref, kRefNFeSig);
    } else if (TemTexto(ref.refNF.CNPJ)) {
      i.WriteString(s, "Tipo", "NF");
      Gravar(i, s, ref.refNF, kRefNF);
    } else if (TemTexto(ref.refNFP.CNPJCPF)) {
      i.WriteString(s, "Tipo", "NFP");
      Gravar(i, s, ref.refNFP, kRefNFP);
    } else if (TemTexto(ref.refCTe)) {
      i.WriteString(s, "Tipo", "CTe");
      Gravar(i, s, ref, kRefCTe);
    } else if (TemTexto(ref.refECF.nCOO)) {
      i.WriteString(s, "Tipo", "ECF");
      Gravar(i, s, ref.refECF, kRefECF);
    } else {
      continue;
    }
    ++n;
  }
}

void TNFeIniWriter::GravarPartes(TCustomIniFile& i) const {
  Gravar(i, "Emitente", FNFe.emit, kEmit);
  Gravar(i, "Emitente", FNFe.emit.enderEmit, kEndereco<TenderEmit>);
  if (!FNFe.avulsa.CNPJ.empty()) Gravar(i, "Avulsa", FNFe.avulsa, kAvulsa);
  Gravar(i, "Destinatario", FNFe.dest, kDest);
  Gravar(i, "Destinatario", FNFe.dest.enderDest, kEndereco<TEnderDest>);
  if (!FNFe.retirada.CNPJCPF.empty()) Gravar(i, "Retirada", FNFe.retirada, kLocal<TRetirada>);
  if (!FNFe.entrega.CNPJCPF.empty()) Gravar(i, "Entrega", FNFe.entrega, kLocal<TEntrega>);
}

void TNFeIniWriter::GravarItem(TCustomIniFile& i, const TDetCollectionItem& det, int posicao) const {
  ConferirContador("Produto", posicao, 3);
  const std::string item = Z(posicao, 3);
  const TProd& prod = det.prod;
  Gravar(i, "Produto" + item, prod, kProd);
  Gravar(i, "Produto" + item, det, kDetProduto);

  for (int p = 0; p < prod.NVE.Count() && !prod.NVE[p]->NVE.empty(); ++p)
    Gravar(i, SecaoContada("NVE" + item, p + 1, 3), *prod.NVE[p], kNVE);
  for (int p = 0; p < prod.rastro.Count() && !prod.rastro[p]->nLote.empty(); ++p)
    Gravar(i, SecaoContada("Rastro" + item, p + 1, 3), *prod.rastro[p], kRastro);
  for (int p = 0; p < prod.DI.Count() && !prod.DI[p]->nDI.empty(); ++p) {
    const TDICollectionItem& di = *prod.DI[p];
    ConferirContador("DI" + item, p + 1, 3);
    const std::string d = item + Z(p + 1, 3);
    Gravar(i, "DI" + d, di, kDI);
    for (int a = 0; a < di.adi.Count(); ++a) Gravar(i, SecaoContada("LADI" + d, a + 1, 3), *di.adi[a], kAdi);
  }
  // Every export detail the reader would take, numbered without gaps: an
  // export indication without drawback number is a detail too.
  int n = 0;
  for (int p = 0; p < prod.detExport.Count(); ++p) {
    const TdetExportCollectionItem& e = *prod.detExport[p];
    if (e.nDraw.empty() && e.nRE.empty() && e.chNFe.empty()) continue;
    Gravar(i, SecaoContada("detExport" + item, ++n, 3), e, kDetExport);
  }

  if (Positivo(det.pDevol)) Gravar(i, "impostoDevol" + item, det, kImpostoDevol);
  if (!prod.veicProd.chassi.empty()) Gravar(i, "Veiculo" + item, prod.veicProd, kVeicProd);
  for (int p = 0; p < prod.med.Count(); ++p)
    Gravar(i, SecaoContada("Medicamento" + item, p + 1, 3), *prod.med[p], kMed, FNFe.infNFe.versao);
  for (int p = 0; p < prod.arma.Count(); ++p) Gravar(i, SecaoContada("Arma" + item, p + 1, 3), *prod.arma[p], kArma);

  const TComb& comb = prod.comb;
  if (comb.cProdANP > 0) Gravar(i, "Combustivel" + item, comb, kComb);
  for (int p = 0; p < comb.origComb.Count(); ++p)
    Gravar(i, SecaoContada("origComb" + item, p + 1, 2), *comb.origComb[p], kOrigComb);
  Gravar(i, "CIDE" + item, comb.CIDE, kCIDE);
  Gravar(i, "encerrante" + item, comb.encerrante, kEncerrante);
  Gravar(i, "ICMSComb" + item, comb.ICMSComb, kICMSComb);
  if (Positivo(comb.ICMSInter.vBCICMSSTDest)) Gravar(i, "ICMSInter" + item, comb.ICMSInter, kICMSInter);
  if (Positivo(comb.ICMSCons.vBCICMSSTCons)) Gravar(i, "ICMSCons" + item, comb.ICMSCons, kICMSCons);

  for (int p = 0; p < prod.gCred.Count(); ++p)
    Gravar(i, SecaoContada("gCred" + item, p + 1, 1), *prod.gCred[p], kGCred);

  GravarImpostos(i, det, item);
  GravarReforma(i, det.imposto.IBSCBS, item);

  if (!det.obsCont.xTexto.empty()) Gravar(i, "obsContItem" + item, det.obsCont, kObsItem);
  if (!det.obsFisco.xTexto.empty()) Gravar(i, "obsFiscoItem" + item, det.obsFisco, kObsItem);
  Gravar(i, "DFeReferenciado" + item, det.DFeReferenciado, kDFeReferenciado);
}

void TNFeIniWriter::GravarImpostos(TCustomIniFile& i, const TDetCollectionItem& det, const std::string& item) const {
  const TImposto& imp = det.imposto;
  Gravar(i, "ICMS" + item, imp.ICMS, kICMS);
  Gravar(i, "ICMSUFDEST" + item, imp.ICMSUFDest, kICMSUFDest);
  if (!imp.IPI.cEnq.empty()) Gravar(i, "IPI" + item, imp.IPI, kIPI);
  if (Positivo(imp.II.vBC)) Gravar(i, "II" + item, imp.II, kII);
  Gravar(i, "PIS" + item, imp.PIS, kPIS);
  // A tax by quantity has no base value: its quantity keeps the section.
  if (Positivo(imp.PISST.vBC) || Positivo(imp.PISST.qBCProd)) Gravar(i, "PISST" + item, imp.PISST, kPISST);
  Gravar(i, "COFINS" + item, imp.COFINS, kCOFINS);
  if (Positivo(imp.COFINSST.vBC) || Positivo(imp.COFINSST.qBCProd))
    Gravar(i, "COFINSST" + item, imp.COFINSST, kCOFINSST);
  if (Positivo(imp.ISSQN.vBC)) Gravar(i, "ISSQN" + item, imp.ISSQN, kISSQN);
  if (!imp.IS.CSTIS.empty()) Gravar(i, "IS" + item, imp.IS, kIS);
}

void TNFeIniWriter::GravarReforma(TCustomIniFile& i, const TIBSCBS& ibs, const std::string& item) const {
  const std::string cst = VozuDFeConversao::CSTIBSCBSToStr(ibs.CST);
  if (cst.empty() || ibs.cClassTrib.empty()) return;
  Gravar(i, "IBSCBS" + item, ibs, kIBSCBS);

  auto entre = [&](std::initializer_list<std::string_view> codigos) {
    for (std::string_view c : codigos)
      if (cst == c) return true;
    return false;
  };
  const bool nfe = FNFe.ide.mod == 55;
  if (entre({"000", "200", "220", "510"}) || (nfe && entre({"515", "550", "830"}))) {
    const TgIBSCBS& g = ibs.gIBSCBS;
    Gravar(i, "gIBSCBS" + item, g, kGIBSCBS);
    Gravar(i, "gIBSUF" + item, g.gIBSUF, kGIBSUF);
    Gravar(i, "gIBSMun" + item, g.gIBSMun, kGIBSMun);
    Gravar(i, "gCBS" + item, g.gCBS, kGCBS);
    if (g.gTribRegular.pAliqEfetRegIBSUF > 0) Gravar(i, "gTribRegular" + item, g.gTribRegular, kGTribRegular);
    const TgTribCompraGov& gov = g.gTribCompraGov;
    if (gov.pAliqIBSUF > 0 || gov.pAliqIBSMun > 0 || gov.pAliqCBS > 0)
      Gravar(i, "gTribCompraGov" + item, gov, kGTribCompraGov);
  } else if (cst == "620") {
    const TgIBSCBSMono& m = ibs.gIBSCBSMono;
    Gravar(i, "gIBSCBSMono" + item, m, kGIBSCBSMono);
    Gravar(i, "gMonoPadrao" + item, m.gMonoPadrao, kGMonoPadrao);
    Gravar(i, "gMonoReten" + item, m.gMonoReten, kGMonoReten);
    Gravar(i, "gMonoRet" + item, m.gMonoRet, kGMonoRet);
    Gravar(i, "gMonoDif" + item, m.gMonoDif, kGMonoDif);
  } else if (cst == "800" && nfe) {
    Gravar(i, "gTransfCred" + item, ibs.gTransfCred, kGTransfCred);
  } else if (cst == "811" && nfe) {
    Gravar(i, "gAjusteCompet" + item, ibs.gAjusteCompet, kGAjusteCompet);
  }

  if (ibs.gEstornoCred.vIBSEstCred > 0 || ibs.gEstornoCred.vCBSEstCred > 0)
    Gravar(i, "gEstornoCred" + item, ibs.gEstornoCred, kGEstornoCred);

  const TgCredPresOper& cred = ibs.gCredPresOper;
  if (!VozuDFeConversao::cCredPresToStr(cred.cCredPres).empty()) {
    Gravar(i, "gCredPresOper" + item, cred, kGCredPresOper);
    if (cred.gIBSCredPres.pCredPres > 0) Gravar(i, "gIBSCredPres" + item, cred.gIBSCredPres, kGCredPres);
    if (cred.gCBSCredPres.pCredPres > 0) Gravar(i, "gCBSCredPres" + item, cred.gCBSCredPres, kGCredPres);
  } else {
    Gravar(i, "gCredPresIBSZFM" + item, ibs.gCredPresIBSZFM, kGCredPresIBSZFM);
  }
}

void TNFeIniWriter::GravarTotais(TCustomIniFile& i) const {
  const TTotal& t = FNFe.total;
  Gravar(i, "Total", t.ICMSTot, kICMSTot);
  Gravar(i, "Total", t, kVNFTot);
  if (t.ISTot.vIS > 0) Gravar(i, "ISTot", t.ISTot, kISTot);
  const TIBSCBSTot& ibs = t.IBSCBSTot;
  if (ibs.vBCIBSCBS > 0) {
    Gravar(i, "IBSCBSTot", ibs, kIBSCBSTot);
    if (ibs.gIBS.vIBS > 0 || ibs.gIBS.gIBSUF.vDif > 0 || ibs.gIBS.gIBSMun.vDif > 0) {
      Gravar(i, "gIBS", ibs.gIBS, kGIBSTot);
      Gravar(i, "gIBSUFTot", ibs.gIBS.gIBSUF, kGIBSUFTot);
      Gravar(i, "gIBSMunTot", ibs.gIBS.gIBSMun, kGIBSMunTot);
    }
    if (ibs.gCBS.vCBS > 0 || ibs.gCBS.vDif > 0) Gravar(i, "gCBSTot", ibs.gCBS, kGCBSTot);
    const TgMono& m = ibs.gMono;
    if (m.vIBSMono > 0 || m.vCBSMono > 0 || m.vIBSMonoReten > 0 || m.vCBSMonoReten > 0 || m.vIBSMonoRet > 0 ||
        m.vCBSMonoRet > 0)
      Gravar(i, "gMono", m, kGMonoTot);
    if (ibs.gEstornoCred.vIBSEstCred > 0 || ibs.gEstornoCred.vCBSEstCred > 0)
      Gravar(i, "gEstornoCredTot", ibs.gEstornoCred, kGEstornoCred);
  }
  Gravar(i, "ISSQNtot", t.ISSQNtot, kISSQNtot);
  Gravar(i, "retTrib", t.retTrib, kRetTrib);
}

void TNFeIniWriter::GravarTransporteEPagamento(TCustomIniFile& i) const {
  const TTransp& t = FNFe.transp;
  Gravar(i, "Transportador", t, kModFrete);
  Gravar(i, "Transportador", t.transporta, kTransporta);
  Gravar(i, "Transportador", t.retTransp, kRetTransp);
  Gravar(i, "Transportador", t.veicTransp, kVeicTransp);
  Gravar(i, "Transportador", t, kVagaoBalsa);
  for (int p = 0; p < t.reboque.Count(); ++p) Gravar(i, SecaoContada("Reboque", p + 1, 3), *t.reboque[p], kReboque);
  for (int p = 0; p < t.vol.Count(); ++p) {
    const TVolCollectionItem& v = *t.vol[p];
    Gravar(i, SecaoContada("Volume", p + 1, 3), v, kVol);
    for (int l = 0; l < v.lacres.Count(); ++l)
      Gravar(i, SecaoContada("Lacre" + Z(p + 1, 3), l + 1, 3), *v.lacres[l], kLacres);
  }

  Gravar(i, "Fatura", FNFe.cobr.fat, kFat);
  for (int p = 0; p < FNFe.cobr.dup.Count(); ++p)
    Gravar(i, SecaoContada("Duplicata", p + 1, 3), *FNFe.cobr.dup[p], kDup);

  std::string ultimo;
  for (int p = 0; p < FNFe.pag.Count(); ++p) {
    ultimo = SecaoContada("pag", p + 1, 3);
    Gravar(i, ultimo, *FNFe.pag[p], kPag);
  }
  // With no payment the empty section name writes nothing.
  i.WriteString(ultimo, "vTroco", TextoIni(TTipoIni::Numero, TVariant(FNFe.pag.vTroco.ToDouble())));
}

void TNFeIniWriter::GravarFechamento(TCustomIniFile& i) const {
  Gravar(i, "infIntermed", FNFe.infIntermed, kInfIntermed);
  const TInfAdic& adic = FNFe.infAdic;
  Gravar(i, "DadosAdicionais", adic, kInfAdic);
  for (int p = 0; p < adic.obsCont.Count(); ++p)
    Gravar(i, SecaoContada("InfAdic", p + 1, 3), *adic.obsCont[p], kObservacao<TobsContCollectionItem>);
  for (int p = 0; p < adic.obsFisco.Count(); ++p)
    Gravar(i, SecaoContada("ObsFisco", p + 1, 3), *adic.obsFisco[p], kObservacao<TobsFiscoCollectionItem>);
  for (int p = 0; p < adic.procRef.Count(); ++p)
    Gravar(i, SecaoContada("procRef", p + 1, 3), *adic.procRef[p], kProcRef);

  const TExporta& e = FNFe.exporta;
  if (!e.UFEmbarq.empty() || !e.UFSaidaPais.empty()) Gravar(i, "Exporta", e, kExporta);
  // Any of the three purchase texts, as the reader takes them: a purchase
  // with an order but no commitment note is not dropped.
  const TCompra& c = FNFe.compra;
  if (!c.xNEmp.empty() || !c.xPed.empty() || !c.xCont.empty()) Gravar(i, "Compra", c, kCompra);

  Gravar(i, "cana", FNFe.cana, kCana);
  for (int p = 0; p < FNFe.cana.forDia.Count(); ++p)
    Gravar(i, SecaoContada("forDia", p + 1, 3), *FNFe.cana.forDia[p], kForDia);
  for (int p = 0; p < FNFe.cana.deduc.Count(); ++p)
    Gravar(i, SecaoContada("deduc", p + 1, 3), *FNFe.cana.deduc[p], kDeduc);

  Gravar(i, "infNFeSupl", FNFe.infNFeSupl, kInfNFeSupl);
  Gravar(i, "infRespTec", FNFe.infRespTec, kInfRespTec);
  const Tagropecuario& agro = FNFe.agropecuario;
  for (int p = 0; p < agro.defensivo.Count(); ++p)
    Gravar(i, SecaoContada("defensivo", p + 1, 2), *agro.defensivo[p], kDefensivo);
  if (agro.guiaTransito.tpGuia != TtpGuia::tpgNenhum) Gravar(i, "guiaTransito", agro.guiaTransito, kGuiaTransito);

  if (!FNFe.procNFe.nProt.empty()) Gravar(i, "procNFe", FNFe.procNFe, kProcNFe);
}

}  // namespace vero::documents::nfe
