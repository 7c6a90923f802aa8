#include "documents/nfe/NFeIniReader.h"

#include "documents/core/xml/QuebrasIni.h"
#include "documents/nfe/NFeIniCampos.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

using vero::rtl::TCustomIniFile;
using namespace ini;

namespace {

// The descriptive name when that section exists, else the layout's.
std::string Nome(const TCustomIniFile& i, const std::string& a, const std::string& b) {
  return i.SectionExists(a) ? a : b;
}

bool Preenchido(const std::string& v) { return v != "FIM" && !v.empty(); }

// The key (or the first present of "a|b") read with the default "FIM" is
// neither "FIM" nor empty.
bool Informado(const TCustomIniFile& i, const std::string& secao, std::string_view chaves) {
  std::string v;
  return LerChavesIni(i, secao, chaves, v) && Preenchido(v);
}

bool NaoVazio(const TCustomIniFile& i, const std::string& secao, std::string_view chave) {
  return !i.ReadString(secao, chave, "").empty();
}

std::string Z(int n, int largura) { return vero::foundation::IntToStrZero(n, largura); }

// The most sections a width can number: a series ends there.
int Limite(int largura) { return largura == 1 ? 9 : largura == 2 ? 99 : 999; }

template <typename G>
bool SeExiste(const TCustomIniFile& i, const std::string& secao, G& grupo, Tabela<G> campos) {
  if (!i.SectionExists(secao)) return false;
  LerCamposIni(i, secao, grupo, campos);
  return true;
}

// A row of a table read with a default known only while reading.
template <typename G>
void LerComPadrao(const TCustomIniFile& i, const std::string& secao, G& grupo, Tabela<G> campos,
                  std::string_view chave, const std::string& padrao) {
  for (const TDescricaoCampo<G>& c : campos) {
    if (c.Ini.Chaves != chave) continue;
    TDescricaoCampo<G> linha = c;
    linha.Ini.Padrao = padrao;
    linha.Ini.Marcas = 0;
    LerCamposIni(i, secao, grupo, Tabela<G>(&linha, 1));
    return;
  }
}

}  // namespace

bool TNFeIniReader::LerIni(const std::string& AIniString) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  DesfazerQuebrasIni(ini);

  std::string versao;
  if (!LerChavesIni(ini, "infNFe", "versao", versao)) versao = vknConversaoNFe::VersaoDFToStr(VersaoDF);
  FNFe->infNFe.versao = vero::foundation::TextoParaFloatDef(versao, 0);

  LerIdentificacao(ini);
  LerReferencias(ini);
  LerEmitente(ini);
  LerPartes(ini);
  LerItens(ini);
  LerTotais(ini);
  LerTransporteEPagamento(ini);
  LerFechamento(ini);
  return true;
}

void TNFeIniReader::LerIdentificacao(const TCustomIniFile& i) {
  TIde& ide = FNFe->ide;
  const std::string sec = Nome(i, "Identificacao", "ide");
  LerCamposIni(i, sec, ide, kIde);
  LerComPadrao(i, sec, ide, kIde, "tpAmb", vero::rtl::IntToStr(Ambiente));
  LerComPadrao(i, sec, ide, kIde, "tpemis", vero::rtl::IntToStr(tpEmis));
  LerCamposIni(i, sec, ide.gCompraGov, kGCompraGov);

  for (int n = 1; n <= Limite(2); ++n) {
    const std::string s = "gPagAntecipado" + Z(n, 2);
    if (!Informado(i, s, "refNFe")) break;
    LerCamposIni(i, s, *ide.gPagAntecipado.New(), kGPagAntecipado);
  }
}

void TNFeIniReader::LerReferencias(const TCustomIniFile& i) {
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "NFref" + Z(n, 3);
    std::string tipo;
    if (Informado(i, s, "Tipo")) tipo = vero::rtl::UpperCase(i.ReadString(s, "Tipo", "NFe"));
    else if (NaoVazio(i, s, "refNFe") || NaoVazio(i, s, "refNFeSig")) tipo = "NFE";
    else if (NaoVazio(i, s, "refCTe")) tipo = "CTE";
    else if (NaoVazio(i, s, "nECF")) tipo = "ECF";
    else if (NaoVazio(i, s, "IE")) tipo = "NFP";
    else if (NaoVazio(i, s, "CNPJ")) tipo = "NF";
    else break;

    TNFrefCollectionItem& ref = *FNFe->ide.NFref.New();
    if (tipo == "NFE" || tipo == "SAT") {
      LerCamposIni(i, s, ref, kRefNFe);
      LerCamposIni(i, s, ref, kRefNFeSig);
    } else if (tipo == "NF") {
      LerCamposIni(i, s, ref.refNF, kRefNF);
    } else if (tipo == "NFP") {
      LerCamposIni(i, s, ref.refNFP, kRefNFP);
    } else if (tipo == "CTE") {
      LerCamposIni(i, s, ref, kRefCTe);
    } else if (tipo == "ECF") {
      LerCamposIni(i, s, ref.refECF, kRefECF);
    }
  }
}

void TNFeIniReader::LerEmitente(const TCustomIniFile& i) {
  TEmit& emit = FNFe->emit;
  const std::string sec = Nome(i, "Emitente", "emit");
  LerCamposIni(i, sec, emit, kEmit);
  LerCamposIni(i, sec, emit.enderEmit, kEndereco<TenderEmit>);

  // The issuer completes the identification's state and, when it has none,
  // its city.
  FNFe->ide.cUF = i.ReadInteger(sec, "cUF", vero::foundation::UFparaCodigoUF(emit.enderEmit.UF));
  if (FNFe->ide.cMunFG == 0) {
    std::string v;
    FNFe->ide.cMunFG = LerChavesIni(i, sec, "cMunFG|CidadeCod", v) ? vero::rtl::StrToIntDef(v, emit.enderEmit.cMun)
                                                                : emit.enderEmit.cMun;
  }
}

void TNFeIniReader::LerPartes(const TCustomIniFile& i) {
  if (NaoVazio(i, "Avulsa", "CNPJ")) LerCamposIni(i, "Avulsa", FNFe->avulsa, kAvulsa);

  const std::string dest = Nome(i, "Destinatario", "dest");
  LerCamposIni(i, dest, FNFe->dest, kDest);
  LerCamposIni(i, dest, FNFe->dest.enderDest, kEndereco<TEnderDest>);

  if (NaoVazio(i, "Retirada", "xLgr")) LerCamposIni(i, "Retirada", FNFe->retirada, kLocal<TRetirada>);
  if (NaoVazio(i, "Entrega", "xLgr")) LerCamposIni(i, "Entrega", FNFe->entrega, kLocal<TEntrega>);

  for (int n = 1; n <= Limite(3); ++n) {
    auto valor = [&](const std::string& s) {
      std::string v = "FIM";
      LerChavesIni(i, s, "CNPJ|CPF|CNPJCPF", v);
      return vero::foundation::OnlyCPFCNPJAlphaNum(v);
    };
    std::string v = valor("autXML" + Z(n, 3));
    // The two-digit name exists only up to 99: past it the name would be
    // cut back to an earlier one.
    if (!Preenchido(v) && n <= Limite(2)) v = valor("autXML" + Z(n, 2));
    if (!Preenchido(v)) break;
    FNFe->autXML.New()->CNPJCPF = v;
  }
}

void TNFeIniReader::LerItens(const TCustomIniFile& i) {
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string item = Z(n, 3);
    const std::string sec = Nome(i, "Produto" + item, "det" + item);
    std::string codigo = "FIM";
    LerChavesIni(i, sec, "Codigo|cProd", codigo);
    if (codigo == "FIM") break;

    TDetCollectionItem& det = *FNFe->det.New();
    det.prod.nItem = n;
    LerCamposIni(i, sec, det.prod, kProd);
    LerCamposIni(i, sec, det, kDetProduto);
    // The taxable unit, quantity and unit value default to the commercial
    // ones.
    if (!i.ValueExists(sec, "uTrib")) det.prod.uTrib = det.prod.uCom;
    if (!i.ValueExists(sec, "qTrib")) det.prod.qTrib = det.prod.qCom;
    if (!i.ValueExists(sec, "vUnTrib")) det.prod.vUnTrib = det.prod.vUnCom;

    LerDetalhesProduto(i, det, item);
    LerImpostos(i, det, item);
    LerReforma(i, det, item);

    LerCamposIni(i, "obsContItem" + item, det.obsCont, kObsItem);
    LerCamposIni(i, "obsFiscoItem" + item, det.obsFisco, kObsItem);
    SeExiste(i, "DFeReferenciado" + item, det.DFeReferenciado, kDFeReferenciado);
  }
}

void TNFeIniReader::LerDetalhesProduto(const TCustomIniFile& i, TDetCollectionItem& det, const std::string& item) {
  TProd& prod = det.prod;
  for (int j = 1; j <= Limite(1); ++j) {
    const std::string s = "gCred" + item + Z(j, 1);
    if (!NaoVazio(i, s, "cCredPresumido")) break;
    LerCamposIni(i, s, *prod.gCred.New(), kGCred);
  }
  for (int j = 1; j <= Limite(3); ++j) {
    const std::string s = "NVE" + item + Z(j, 3);
    if (!NaoVazio(i, s, "NVE")) break;
    LerCamposIni(i, s, *prod.NVE.New(), kNVE);
  }
  for (int j = 1; j <= Limite(3); ++j) {
    const std::string s = "rastro" + item + Z(j, 3);
    if (!NaoVazio(i, s, "nLote")) break;
    LerCamposIni(i, s, *prod.rastro.New(), kRastro);
  }
  for (int j = 1; j <= Limite(3); ++j) {
    const std::string di = item + Z(j, 3);
    const std::string s = "DI" + di;
    std::string numero;
    if (!LerChavesIni(i, s, "NumeroDI|nDi", numero) || numero.empty()) break;
    TDICollectionItem& d = *prod.DI.New();
    LerCamposIni(i, s, d, kDI);
    for (int a = 1; a <= Limite(3); ++a) {
      const std::string sa = Nome(i, "LADI" + di + Z(a, 3), "adi" + di + Z(a, 3));
      if (!Informado(i, sa, "nAdicao|NumeroAdicao")) break;
      TAdiCollectionItem& adi = *d.adi.New();
      LerCamposIni(i, sa, adi, kAdi);
      adi.nSeqAdic = i.ReadInteger(sa, "nSeqAdi", a);
    }
  }
  for (int j = 1; j <= Limite(3); ++j) {
    const std::string s = "detExport" + item + Z(j, 3);
    if (!Informado(i, s, "nRE") && !Informado(i, s, "chNFe") && !Informado(i, s, "nDraw")) break;
    LerCamposIni(i, s, *prod.detExport.New(), kDetExport);
  }

  if (Informado(i, "impostoDevol" + item, "pDevol")) LerCamposIni(i, "impostoDevol" + item, det, kImpostoDevol);

  const std::string veiculo = Nome(i, "Veiculo" + item, "veicProd" + item);
  if (Informado(i, veiculo, "Chassi")) LerCamposIni(i, veiculo, prod.veicProd, kVeicProd);

  for (int j = 1; j <= Limite(3); ++j) {
    const std::string s = Nome(i, "Medicamento" + item + Z(j, 3), "med" + item + Z(j, 3));
    // Layouts before 4.00 have no ANVISA code: their medicines are known
    // by the batch, as the writer gives them.
    if (!Informado(i, s, "cProdANVISA") && !Informado(i, s, "nLote")) break;
    LerCamposIni(i, s, *prod.med.New(), kMed);
  }
  for (int j = 1; j <= Limite(3); ++j) {
    const std::string s = "Arma" + item + Z(j, 3);
    if (!Informado(i, s, "nSerie")) break;
    LerCamposIni(i, s, *prod.arma.New(), kArma);
  }

  const std::string comb = Nome(i, "Combustivel" + item, "comb" + item);
  if (!Informado(i, comb, "cProdANP")) return;
  LerCamposIni(i, comb, prod.comb, kComb);
  for (int j = 1; j <= Limite(2); ++j) {
    const std::string s = "origComb" + item + Z(j, 2);
    if (!Informado(i, s, "cUFOrig")) break;
    LerCamposIni(i, s, *prod.comb.origComb.New(), kOrigComb);
  }
  LerCamposIni(i, "CIDE" + item, prod.comb.CIDE, kCIDE);
  LerCamposIni(i, "encerrante" + item, prod.comb.encerrante, kEncerrante);
  LerCamposIni(i, "ICMSComb" + item, prod.comb.ICMSComb, kICMSComb);
  if (Informado(i, "ICMSInter" + item, "vBCICMSSTDest")) LerCamposIni(i, "ICMSInter" + item, prod.comb.ICMSInter, kICMSInter);
  if (Informado(i, "ICMSCons" + item, "vBCICMSSTCons")) LerCamposIni(i, "ICMSCons" + item, prod.comb.ICMSCons, kICMSCons);
}

void TNFeIniReader::LerImpostos(const TCustomIniFile& i, TDetCollectionItem& det, const std::string& item) {
  TImposto& imp = det.imposto;
  std::string s = "ICMS" + item;
  if (Informado(i, s, "CST") || Informado(i, s, "CSOSN")) LerCamposIni(i, s, imp.ICMS, kICMS);

  s = "ICMSUFDest" + item;
  if (Informado(i, s, "vBCUFDest")) LerCamposIni(i, s, imp.ICMSUFDest, kICMSUFDest);

  // IPI, PIS and COFINS: an unknown situation keeps the rest of the group.
  bool ok = false;
  s = "IPI" + item;
  if (Informado(i, s, "CST")) {
    imp.IPI.CST = vknConversaoNFe::StrToCSTIPI(ok, i.ReadString(s, "CST", ""));
    if (ok) LerCamposIni(i, s, imp.IPI, kIPI);
  }

  s = "II" + item;
  if (Informado(i, s, "vBC|ValorBase")) LerCamposIni(i, s, imp.II, kII);

  s = "PIS" + item;
  if (Informado(i, s, "CST")) {
    imp.PIS.CST = vknConversao::StrToPISCST(ok, i.ReadString(s, "CST", ""));
    if (ok) LerCamposIni(i, s, imp.PIS, kPIS);
  }

  // PIS-ST and COFINS-ST: the presence text joins two keys' values, so
  // that one present key makes it differ from "FIM".
  auto presencaST = [&](const std::string& sec) {
    std::string t = i.ReadString(sec, "ValorBase", "F") + i.ReadString(sec, "Quantidade", "IM");
    if (t == "FIM") t = i.ReadString(sec, "vBC", "F") + i.ReadString(sec, "qBCProd", "IM");
    return Preenchido(t);
  };
  s = "PISST" + item;
  if (presencaST(s)) LerCamposIni(i, s, imp.PISST, kPISST);

  s = "COFINS" + item;
  if (Informado(i, s, "CST")) {
    imp.COFINS.CST = vknConversao::StrToCOFINSCST(ok, i.ReadString(s, "CST", ""));
    if (ok) LerCamposIni(i, s, imp.COFINS, kCOFINS);
  }

  s = "COFINSST" + item;
  if (presencaST(s)) LerCamposIni(i, s, imp.COFINSST, kCOFINSST);

  s = "ISSQN" + item;
  std::string base = "FIM";
  LerChavesIni(i, s, "ValorBase|vBC", base);
  if (Preenchido(base) && vero::foundation::TextoParaFloat(base) > 0) LerCamposIni(i, s, imp.ISSQN, kISSQN);
}

void TNFeIniReader::LerReforma(const TCustomIniFile& i, TDetCollectionItem& det, const std::string& item) {
  TImposto& imp = det.imposto;
  SeExiste(i, "IS" + item, imp.IS, kIS);

  TIBSCBS& ibs = imp.IBSCBS;
  if (!SeExiste(i, "IBSCBS" + item, ibs, kIBSCBS)) return;
  if (SeExiste(i, "gIBSCBS" + item, ibs.gIBSCBS, kGIBSCBS)) {
    SeExiste(i, "gIBSUF" + item, ibs.gIBSCBS.gIBSUF, kGIBSUF);
    SeExiste(i, "gIBSMun" + item, ibs.gIBSCBS.gIBSMun, kGIBSMun);
    SeExiste(i, "gCBS" + item, ibs.gIBSCBS.gCBS, kGCBS);
    SeExiste(i, "gTribRegular" + item, ibs.gIBSCBS.gTribRegular, kGTribRegular);
    SeExiste(i, "gTribCompraGov" + item, ibs.gIBSCBS.gTribCompraGov, kGTribCompraGov);
  }
  if (SeExiste(i, "gIBSCBSMono" + item, ibs.gIBSCBSMono, kGIBSCBSMono)) {
    SeExiste(i, "gMonoPadrao" + item, ibs.gIBSCBSMono.gMonoPadrao, kGMonoPadrao);
    SeExiste(i, "gMonoReten" + item, ibs.gIBSCBSMono.gMonoReten, kGMonoReten);
    SeExiste(i, "gMonoRet" + item, ibs.gIBSCBSMono.gMonoRet, kGMonoRet);
    SeExiste(i, "gMonoDif" + item, ibs.gIBSCBSMono.gMonoDif, kGMonoDif);
  }
  SeExiste(i, "gTransfCred" + item, ibs.gTransfCred, kGTransfCred);
  SeExiste(i, "gAjusteCompet" + item, ibs.gAjusteCompet, kGAjusteCompet);
  SeExiste(i, "gEstornoCred" + item, ibs.gEstornoCred, kGEstornoCred);
  if (SeExiste(i, "gCredPresOper" + item, ibs.gCredPresOper, kGCredPresOper)) {
    SeExiste(i, "gIBSCredPres" + item, ibs.gCredPresOper.gIBSCredPres, kGCredPres);
    SeExiste(i, "gCBSCredPres" + item, ibs.gCredPresOper.gCBSCredPres, kGCredPres);
  }
  SeExiste(i, "gCredPresIBSZFM" + item, ibs.gCredPresIBSZFM, kGCredPresIBSZFM);
}

void TNFeIniReader::LerTotais(const TCustomIniFile& i) {
  TTotal& total = FNFe->total;
  LerCamposIni(i, "Total", total.ICMSTot, kICMSTot);
  LerCamposIni(i, "Total", total, kVNFTot);
  SeExiste(i, "ISTot", total.ISTot, kISTot);
  if (SeExiste(i, "IBSCBSTot", total.IBSCBSTot, kIBSCBSTot)) {
    TIBSCBSTot& t = total.IBSCBSTot;
    if (SeExiste(i, "gIBS", t.gIBS, kGIBSTot)) {
      SeExiste(i, "gIBSUFTot", t.gIBS.gIBSUF, kGIBSUFTot);
      SeExiste(i, "gIBSMunTot", t.gIBS.gIBSMun, kGIBSMunTot);
    }
    SeExiste(i, "gCBSTot", t.gCBS, kGCBSTot);
    SeExiste(i, "gMono", t.gMono, kGMonoTot);
    SeExiste(i, "gEstornoCredTot", t.gEstornoCred, kGEstornoCred);
  }
  LerCamposIni(i, "ISSQNtot", total.ISSQNtot, kISSQNtot);
  LerCamposIni(i, "retTrib", total.retTrib, kRetTrib);
}

void TNFeIniReader::LerTransporteEPagamento(const TCustomIniFile& i) {
  TTransp& transp = FNFe->transp;
  const std::string sec = Nome(i, "Transportador", "transp");
  LerCamposIni(i, sec, transp, kModFrete);
  LerCamposIni(i, sec, transp.transporta, kTransporta);
  LerCamposIni(i, sec, transp.retTransp, kRetTransp);
  LerCamposIni(i, sec, transp.veicTransp, kVeicTransp);
  LerCamposIni(i, sec, transp, kVagaoBalsa);

  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "Reboque" + Z(n, 3);
    if (!Informado(i, s, "placa")) break;
    LerCamposIni(i, s, *transp.reboque.New(), kReboque);
  }
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string vol = Z(n, 3);
    const std::string s = Nome(i, "Volume" + vol, "vol" + vol);
    bool algum = false;
    for (std::string_view chaves : kChavesVolume) {
      std::string v;
      if (LerChavesIni(i, s, chaves, v) && !v.empty()) algum = true;
    }
    if (!algum) break;
    TVolCollectionItem& volume = *transp.vol.New();
    LerCamposIni(i, s, volume, kVol);
    for (int j = 1; j <= Limite(3); ++j) {
      const std::string sl = Nome(i, "lacres" + vol + Z(j, 3), "Lacre" + vol + Z(j, 3));
      if (!Informado(i, sl, "nLacre")) break;
      LerCamposIni(i, sl, *volume.lacres.New(), kLacres);
    }
  }

  LerCamposIni(i, Nome(i, "Fatura", "fat"), FNFe->cobr.fat, kFat);
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = Nome(i, "Duplicata" + Z(n, 3), "dup" + Z(n, 3));
    if (!Informado(i, s, "nDup|Numero")) break;
    LerCamposIni(i, s, *FNFe->cobr.dup.New(), kDup);
  }

  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "pag" + Z(n, 3);
    if (!Informado(i, s, "tpag")) break;
    LerCamposIni(i, s, *FNFe->pag.New(), kPag);
    // One change for the whole payment group: a later positive one wins.
    const vero::rtl::Currency troco =
        vero::rtl::Currency::FromDouble(vero::foundation::TextoParaFloatDef(i.ReadString(s, "vTroco", ""), 0));
    if (troco > vero::rtl::Currency()) FNFe->pag.vTroco = troco;
  }
}

void TNFeIniReader::LerFechamento(const TCustomIniFile& i) {
  LerCamposIni(i, "infIntermed", FNFe->infIntermed, kInfIntermed);
  TInfAdic& adic = FNFe->infAdic;
  LerCamposIni(i, Nome(i, "DadosAdicionais", "infAdic"), adic, kInfAdic);
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = Nome(i, "obsCont" + Z(n, 3), "InfAdic" + Z(n, 3));
    if (!Informado(i, s, "xCampo|Campo")) break;
    LerCamposIni(i, s, *adic.obsCont.New(), kObservacao<TobsContCollectionItem>);
  }
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "obsFisco" + Z(n, 3);
    if (!Informado(i, s, "xCampo|Campo")) break;
    LerCamposIni(i, s, *adic.obsFisco.New(), kObservacao<TobsFiscoCollectionItem>);
  }
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "procRef" + Z(n, 3);
    if (!Informado(i, s, "nProc")) break;
    LerCamposIni(i, s, *adic.procRef.New(), kProcRef);
  }

  // Either State, not the first key present: the writer gives the older
  // layout's key empty beside a filled exit State.
  std::string uf;
  if (LerChavesIni(i, "exporta", "UFembarq|UFSaidaPais", uf, true) && Preenchido(uf))
    LerCamposIni(i, "exporta", FNFe->exporta, kExporta);
  if (NaoVazio(i, "compra", "xNEmp") || NaoVazio(i, "compra", "xPed") || NaoVazio(i, "compra", "xCont"))
    LerCamposIni(i, "compra", FNFe->compra, kCompra);

  LerCamposIni(i, "cana", FNFe->cana, kCana);
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "forDia" + Z(n, 3);
    if (!Informado(i, s, "dia")) break;
    LerCamposIni(i, s, *FNFe->cana.forDia.New(), kForDia);
  }
  for (int n = 1; n <= Limite(3); ++n) {
    const std::string s = "deduc" + Z(n, 3);
    if (!Informado(i, s, "xDed")) break;
    LerCamposIni(i, s, *FNFe->cana.deduc.New(), kDeduc);
  }

  SeExiste(i, "infNFeSupl", FNFe->infNFeSupl, kInfNFeSupl);
  SeExiste(i, "infRespTec", FNFe->infRespTec, kInfRespTec);
  for (int n = 1; n <= Limite(2); ++n) {
    const std::string s = "defensivo" + Z(n, 2);
    if (!Informado(i, s, "nReceituario")) break;
    LerCamposIni(i, s, *FNFe->agropecuario.defensivo.New(), kDefensivo);
  }
  SeExiste(i, "guiaTransito", FNFe->agropecuario.guiaTransito, kGuiaTransito);
}

}  // namespace vero::documents::nfe
