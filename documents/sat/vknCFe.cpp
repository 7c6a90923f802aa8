#include "documents/sat/vknCFe.h"

#include <cmath>

#include "documents/sat/vknCFeR.h"
#include "documents/sat/vknCFeW.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::sat {

namespace {

using vero::rtl::TDateTime;
using vero::rtl::TMemIniFile;

std::string NNN(int n) { return vero::foundation::IntToStrZero(n, 3); }
// The last number NNN can show: a series ends there.
const int kUltimo = static_cast<int>(vero::foundation::MaiorContador(3));

// Reads a section of the INI text: "A else B" takes key A when it is
// there, B otherwise.
class TLeitorIni {
 public:
  explicit TLeitorIni(const TMemIniFile& AIni) : fIni(AIni) {}

  bool Existe(const std::string& S, const std::string& K) const { return fIni.ValueExists(S, K); }
  std::string Texto(const std::string& S, const std::string& K, const std::string& Def = "") const {
    return fIni.ReadString(S, K, Def);
  }
  std::string Texto(const std::string& S, const std::string& K1, const std::string& K2, const std::string& Def) const {
    return Existe(S, K1) ? Texto(S, K1) : Texto(S, K2, Def);
  }
  int32_t Inteiro(const std::string& S, const std::string& K, int32_t Def) const { return fIni.ReadInteger(S, K, Def); }
  int32_t Inteiro(const std::string& S, const std::string& K1, const std::string& K2, int32_t Def) const {
    return Inteiro(S, K1, Inteiro(S, K2, Def));
  }
  double Real(const std::string& S, const std::string& K1, const std::string& K2 = "", double Def = 0) const {
    const std::string t = K2.empty() ? Texto(S, K1) : Texto(S, K1, K2, "");
    return vero::foundation::TextoParaFloatDef(t, Def);
  }
  Money Valor(const std::string& S, const std::string& K1, const std::string& K2 = "", Money Def = Money()) const {
    return Money::FromDouble(Real(S, K1, K2, Def.ToDouble()));
  }
  // The key of another section when the first is absent.
  Money Valor2(const std::string& S1, const std::string& K1, const std::string& S2, const std::string& K2) const {
    const std::string t = Existe(S1, K1) ? Texto(S1, K1) : Texto(S2, K2);
    return Money::FromDouble(vero::foundation::TextoParaFloatDef(t, 0));
  }

 private:
  const TMemIniFile& fIni;
};

// The converters of these units never fail: an unknown code gives the
// table's first value.
template <typename T, typename F>
T Codigo(F AConversor, const std::string& ATexto) {
  bool ok = true;
  return AConversor(ok, ATexto);
}

void LerEmissao(const TLeitorIni& L, Tide& ide) {
  const std::string s = "Identificacao";
  TDateTime v = 0;
  if (L.Existe(s, "dhEmi")) {
    if (vero::rtl::TryStrToDateTime(L.Texto(s, "dhEmi"), v)) {
      ide.SetdEmi(v);
      ide.SethEmi(v);
    }
    return;
  }
  if (vero::rtl::TryStrToDate(L.Texto(s, "dEmi", "Emissao", ""), v)) ide.SetdEmi(v);
  if (vero::rtl::TryStrToTime(L.Texto(s, "hEmi"), v)) ide.SethEmi(v);
}

// An amount key of a group, with the key read when it is absent.
template <typename Grupo>
struct TValorIni {
  const char* Chave;
  const char* Alternativa;
  Money Grupo::*Campo;
};

template <typename Grupo, size_t N>
void LerValores(const TLeitorIni& L, const std::string& S, const TValorIni<Grupo> (&ATabela)[N], Grupo& AGrupo) {
  for (const auto& k : ATabela) AGrupo.*(k.Campo) = L.Valor(S, k.Chave, k.Alternativa);
}

constexpr TValorIni<TICMS> kICMS[] = {{"pICMS", "Aliquota", &TICMS::pICMS}, {"vICMS", "Valor", &TICMS::vICMS}};
constexpr TValorIni<TPIS> kPIS[] = {{"vBC", "ValorBase", &TPIS::vBC},
                                    {"pPIS", "Aliquota", &TPIS::pPIS},
                                    {"qBCProd", "Quantidade", &TPIS::qBCProd},
                                    {"vAliqProd", "ValorAliquota", &TPIS::vAliqProd},
                                    {"vPIS", "Valor", &TPIS::vPIS}};
constexpr TValorIni<TPISST> kPISST[] = {{"vBC", "ValorBase", &TPISST::vBC},
                                        {"pPis", "AliquotaPerc", &TPISST::pPIS},
                                        {"qBCProd", "Quantidade", &TPISST::qBCProd},
                                        {"vAliqProd", "AliquotaValor", &TPISST::vAliqProd},
                                        {"vPIS", "ValorPISST", &TPISST::vPIS}};
constexpr TValorIni<TCOFINS> kCOFINS[] = {{"vBC", "ValorBase", &TCOFINS::vBC},
                                          {"pCOFINS", "Aliquota", &TCOFINS::pCOFINS},
                                          {"qBCProd", "Quantidade", &TCOFINS::qBCProd},
                                          {"vAliqProd", "ValorAliquota", &TCOFINS::vAliqProd},
                                          {"vCOFINS", "Valor", &TCOFINS::vCOFINS}};
constexpr TValorIni<TCOFINSST> kCOFINSST[] = {{"vBC", "ValorBase", &TCOFINSST::vBC},
                                              {"pCOFINS", "AliquotaPerc", &TCOFINSST::pCOFINS},
                                              {"qBCProd", "Quantidade", &TCOFINSST::qBCProd},
                                              {"vAliqProd", "AliquotaValor", &TCOFINSST::vAliqProd},
                                              {"vCOFINS", "ValorCOFINSST", &TCOFINSST::vCOFINS}};
constexpr TValorIni<TISSQN> kISSQN[] = {{"vDeducISSQN", "", &TISSQN::vDeducISSQN},
                                        {"vBC", "ValorBase", &TISSQN::vBC},
                                        {"vAliq", "Aliquota", &TISSQN::vAliq},
                                        {"vISSQN", "ValorISSQN", &TISSQN::vISSQN}};
constexpr TValorIni<TProd> kProd[] = {{"vProd", "ValorTotal", &TProd::vProd}, {"vDesc", "ValorDesconto", &TProd::vDesc},
                                      {"vOutro", "", &TProd::vOutro},         {"vItem", "", &TProd::vItem},
                                      {"vRatDesc", "", &TProd::vRatDesc},     {"vRatAcr", "", &TProd::vRatAcr}};
constexpr TValorIni<TICMSTot> kICMSTot[] = {{"vICMS", "ValorICMS", &TICMSTot::vICMS},
                                            {"vProd", "ValorProduto", &TICMSTot::vProd},
                                            {"vDesc", "ValorDesconto", &TICMSTot::vDesc},
                                            {"vPIS", "ValorPIS", &TICMSTot::vPIS},
                                            {"vCOFINS", "ValorCOFINS", &TICMSTot::vCOFINS},
                                            {"vPISST", "ValorPISST", &TICMSTot::vPISST},
                                            {"vCOFINSST", "ValorCOFINSST", &TICMSTot::vCOFINSST},
                                            {"vOutro", "ValorOutrasDespesas", &TICMSTot::vOutro}};
// Keys of section "Total", else of section "ISSQNtot".
constexpr TValorIni<TISSQNtot> kISSQNtot[] = {
    {"vBC", "ValorBaseISS", &TISSQNtot::vBC},        {"vISS", "ValorISSQN", &TISSQNtot::vISS},
    {"vPIS", "ValorPISISS", &TISSQNtot::vPIS},       {"vCOFINS", "ValorCONFINSISS", &TISSQNtot::vCOFINS},
    {"vPISST", "ValorPISISSST", &TISSQNtot::vPISST}, {"vCOFINSST", "ValorCONFINSISSST", &TISSQNtot::vCOFINSST}};

void LerItemImpostos(const TLeitorIni& L, const std::string& n, TImposto& imp) {
  std::string s = "ICMS" + n;
  if (L.Existe(s, "CST") || L.Existe(s, "CSOSN")) {
    imp.ICMS.orig = Codigo<cnv::TvknOrigemMercadoria>(cnv::StrToOrig, L.Texto(s, "orig", "Origem", "0"));
    imp.ICMS.CST = Codigo<cnv::TvknCSTIcms>(cnv::StrToICMSCST, L.Texto(s, "CST", "00"));
    imp.ICMS.CSOSN = Codigo<cnv::TvknCSOSNIcms>(cnv::StrToCSOSN, L.Texto(s, "CSOSN", ""));
    LerValores(L, s, kICMS, imp.ICMS);
  }

  s = "PIS" + n;
  if (L.Existe(s, "CST")) {
    imp.PIS.CST = Codigo<cnv::TvknCstPis>(cnv::StrToPISCST, L.Texto(s, "CST", "01"));
    LerValores(L, s, kPIS, imp.PIS);
  }

  auto temST = [&L](const std::string& sec) {
    return L.Existe(sec, "ValorBase") || L.Existe(sec, "Quantidade") || L.Existe(sec, "vBC") ||
           L.Existe(sec, "qBCProd");
  };
  s = "PISST" + n;
  if (temST(s)) LerValores(L, s, kPISST, imp.PISST);

  s = "COFINS" + n;
  if (L.Existe(s, "CST")) {
    imp.COFINS.CST = Codigo<cnv::TvknCstCofins>(cnv::StrToCOFINSCST, L.Texto(s, "CST", "01"));
    LerValores(L, s, kCOFINS, imp.COFINS);
  }

  s = "COFINSST" + n;
  if (temST(s)) LerValores(L, s, kCOFINSST, imp.COFINSST);
}

void LerItemISSQN(const TMemIniFile& ini, const TLeitorIni& L, const std::string& n, TISSQN& iss) {
  const std::string s = "ISSQN" + n;
  if (!ini.SectionExists(s)) return;
  LerValores(L, s, kISSQN, iss);
  iss.cMunFG = L.Inteiro(s, "cMunFG", "MunicipioFatoGerador", 0);
  iss.cListServ = L.Texto(s, "cListServ", "CodigoServico", "");
  iss.cServTribMun = L.Texto(s, "cServTribMun");
  iss.cNatOp = L.Inteiro(s, "cNatOp", 0);
  iss.indIncFisc = Codigo<cnv::TvknindIncentivo>(cnv::StrToIndIncentivo, L.Texto(s, "indIncFisc", "0"));
}

void LerItens(const TMemIniFile& ini, const TLeitorIni& L, TCFe& cfe) {
  for (int i = 1; i <= kUltimo; ++i) {
    const std::string n = NNN(i);
    const std::string s = "Produto" + n;
    if (L.Texto(s, "Codigo", L.Texto(s, "cProd", "FIM")) == "FIM") break;
    auto& det = cfe.Det.New();
    det.nItem = i;
    det.infAdProd = L.Texto(s, "infAdProd");
    auto& p = det.Prod;
    p.cProd = L.Texto(s, "cProd", "Codigo", "");
    p.cEAN = L.Texto(s, "cEAN", "EAN", "");
    p.xProd = L.Texto(s, "xProd", "Descricao", "");
    p.NCM = L.Texto(s, "NCM");
    p.CEST = L.Texto(s, "CEST");
    p.CFOP = L.Texto(s, "CFOP");
    p.uCom = L.Texto(s, "uCom", "Unidade", "");
    p.Combustivel = L.Inteiro(s, "Combustivel", 0) == 1;
    p.qCom = L.Real(s, "qCom", "Quantidade");
    p.vUnCom = L.Real(s, "vUnCom", "ValorUnitario");
    p.indRegra = Codigo<cnv::TvknindRegra>(cnv::StrToindRegra, L.Texto(s, "indRegra", "A"));
    LerValores(L, s, kProd, p);
    det.Imposto.vItem12741 = L.Valor(s, "vItem12741", "vTotTrib");

    for (int j = 1; j <= kUltimo; ++j) {
      const std::string so = "OBSFISCODET" + n + NNN(j);
      const std::string campo = L.Texto(so, "xCampoDet");
      if (campo.empty()) break;
      auto& obs = p.obsFiscoDet.New();
      obs.xCampoDet = campo;
      obs.xTextoDet = L.Texto(so, "xTextoDet");
    }

    LerItemImpostos(L, n, det.Imposto);
    LerItemISSQN(ini, L, n, det.Imposto.ISSQN);
  }
}

void LerTotais(const TLeitorIni& L, TTotal& t, TMPCollection& pagto) {
  const std::string s = "Total";
  LerValores(L, s, kICMSTot, t.ICMSTot);
  t.vCFe = L.Valor(s, "vCFe", "ValorNota");
  t.vCFeLei12741 = L.Valor(s, "vCFeLei12741", "vTotTrib");
  for (const auto& k : kISSQNtot) t.ISSQNtot.*(k.Campo) = L.Valor2(s, k.Chave, "ISSQNtot", k.Alternativa);
  t.DescAcrEntr.vAcresSubtot = L.Valor2(s, "vAcresSubtot", "DescAcrEntr", "vAcresSubtot");
  t.DescAcrEntr.vDescSubtot = L.Valor2(s, "vDescSubtot", "DescAcrEntr", "vDescSubtot");
  pagto.vTroco = L.Valor(s, "vTroco");
}

void LerPagamentos(const TLeitorIni& L, TCFe& cfe) {
  auto valido = [&L](const std::string& sec) {
    const std::string c = L.Texto(sec, "cMP");
    return !c.empty() && c != "FIM";
  };
  for (int i = 1; i <= kUltimo; ++i) {
    std::string s = "pag" + NNN(i);
    if (!valido(s)) {
      s = "Pagto" + NNN(i);
      if (!valido(s)) break;
    }
    auto& mp = cfe.Pagto.New();
    mp.cMP = Codigo<cnv::TvknCodigoMP>(cnv::StrToCodigoMP, L.Texto(s, "cMP"));
    mp.vMP = L.Valor(s, "vMP", "vPag");
    mp.cAdmC = L.Inteiro(s, "cAdmC", 0);
    if (cfe.infCFe.versaoDadosEnt >= Money::FromRaw(900)) mp.cAut = L.Texto(s, "cAut");
  }
}

void LerObservacoes(const TLeitorIni& L, TCFe& cfe) {
  for (int i = 1; i <= kUltimo; ++i) {
    const std::string s = "ObsFisco" + NNN(i);
    const std::string campo = L.Texto(s, "xCampo", "Campo", "");
    if (campo.empty() || campo == "FIM") break;
    auto& lista = cfe.infCFe.versaoDadosEnt > Money::FromRaw(700) ? cfe.obsFisco : cfe.InfAdic.obsFisco;
    auto& obs = lista.New();
    obs.xCampo = campo;
    obs.xTexto = L.Texto(s, "xTexto", "Texto", "");
  }
}

void LerIni(const TMemIniFile& ini, TCFe& cfe) {
  const TLeitorIni L(ini);
  cfe.infCFe.versaoDadosEnt = L.Valor("infCFe", "versao", "", cfe.infCFe.versaoDadosEnt);

  auto& ide = cfe.ide;
  std::string s = "Identificacao";
  const std::string uf = L.Texto("Emitente", "UF", vero::foundation::CodigoUFparaUF(ide.cUF));
  ide.cUF = L.Inteiro(s, "cUF", vero::foundation::UFparaCodigoUF(uf));
  ide.cNF = L.Inteiro(s, "cNF", "Codigo", ide.cNF);
  ide.mod = L.Inteiro(s, "mod", "Modelo", ide.mod);
  ide.nserieSAT = L.Inteiro(s, "nserieSAT", ide.nserieSAT);
  ide.nCFe = L.Inteiro(s, "nCFe", "nNF", ide.nCFe);
  LerEmissao(L, ide);
  ide.cDV = L.Inteiro(s, "cDV", ide.cDV);
  ide.tpAmb = Codigo<cnv::TvknTipoAmbiente>(cnv::StrToTpAmb, L.Texto(s, "tpAmb", cnv::TpAmbToStr(ide.tpAmb)));
  ide.CNPJ = L.Texto(s, "CNPJ", ide.CNPJ);
  ide.signAC = L.Texto(s, "signAC", ide.signAC);
  ide.assinaturaQRCODE = L.Texto(s, "assinaturaQRCODE", ide.assinaturaQRCODE);
  ide.numeroCaixa = L.Inteiro(s, "numeroCaixa", ide.numeroCaixa);

  auto& e = cfe.Emit;
  s = "Emitente";
  e.CNPJ = L.Texto(s, "CNPJ", "CNPJCPF", e.CNPJ);
  e.xNome = L.Texto(s, "xNome", "Razao", e.xNome);
  e.xFant = L.Texto(s, "xFant", "Fantasia", e.xFant);
  e.IE = L.Texto(s, "IE", e.IE);
  e.IM = L.Texto(s, "IM", e.IM);
  e.cRegTrib = Codigo<cnv::TvknRegTrib>(cnv::StrToRegTrib, L.Texto(s, "cRegTrib", cnv::RegTribToStr(e.cRegTrib)));
  e.cRegTribISSQN = Codigo<cnv::TvknRegTribISSQN>(cnv::StrToRegTribISSQN,
                                                  L.Texto(s, "cRegTribISSQN", cnv::RegTribISSQNToStr(e.cRegTribISSQN)));
  e.indRatISSQN = Codigo<cnv::TvknindRatISSQN>(cnv::StrToindRatISSQN,
                                               L.Texto(s, "indRatISSQN", cnv::indRatISSQNToStr(e.indRatISSQN)));
  auto& end = e.EnderEmit;
  end.xLgr = L.Texto(s, "xLgr", "Logradouro", end.xLgr);
  end.nro = L.Texto(s, "nro", "Numero", end.nro);
  end.xCpl = L.Texto(s, "xCpl", "Complemento", end.xCpl);
  end.xBairro = L.Texto(s, "xBairro", "Bairro", end.xBairro);
  end.xMun = L.Texto(s, "xMun", "Cidade", end.xMun);
  end.CEP = L.Inteiro(s, "CEP", end.CEP);

  s = "Destinatario";
  cfe.Dest.CNPJCPF = L.Texto(s, "CNPJ", L.Texto(s, "CNPJCPF", L.Texto(s, "CPF")));
  cfe.Dest.xNome = L.Texto(s, "xNome", "NomeRazao", "");

  s = "Entrega";
  if (!L.Texto(s, "xLgr").empty()) {
    auto& en = cfe.Entrega;
    en.xLgr = L.Texto(s, "xLgr");
    en.nro = L.Texto(s, "nro");
    en.xCpl = L.Texto(s, "xCpl");
    en.xBairro = L.Texto(s, "xBairro");
    en.xMun = L.Texto(s, "xMun");
    en.UF = L.Texto(s, "UF");
  }

  LerItens(ini, L, cfe);
  LerTotais(L, cfe.Total, cfe.Pagto);
  LerPagamentos(L, cfe);
  cfe.InfAdic.infCpl = L.Texto("DadosAdicionais", "infCpl", "Complemento", "");
  LerObservacoes(L, cfe);
}

}  // namespace

TDateTime TDataHoraEmissao::dEmi() const { return std::trunc(DataHora); }

void TDataHoraEmissao::SetdEmi(TDateTime AValor) { DataHora = std::trunc(AValor) + (DataHora - std::trunc(DataHora)); }

TDateTime TDataHoraEmissao::hEmi() const { return DataHora - std::trunc(DataHora); }

void TDataHoraEmissao::SethEmi(TDateTime AValor) { DataHora = std::trunc(DataHora) + (AValor - std::trunc(AValor)); }

void Tide::Clear() {
  cUF = 0;
  mod = 0;
  nserieSAT = 0;
  numeroCaixa = 0;
  tpAmb = cnv::TvknTipoAmbiente::taHomologacao;
  CNPJ.clear();
  signAC.clear();
  cNF = 0;
  nCFe = 0;
  DataHora = 0;
  cDV = 0;
  assinaturaQRCODE.clear();
}

void TEmit::Clear() { *this = TEmit(); }

TCFe::TCFe() { Clear(); }

void TCFe::Clear() {
  infCFe.Clear();
  ide.Clear();
  Emit.Clear();
  XMLOriginal.clear();
  NomeArquivo.clear();
  Dest = TDest();
  Entrega = TEntrega();
  Det.Clear();
  Total.Clear();
  Pagto.Clear();
  InfAdic.infCpl.clear();
  InfAdic.obsFisco.Clear();
  obsFisco.Clear();
  Signature.Clear();
}

bool TCFe::LoadFromIni(const std::string& AIniString) {
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  try {
    LerIni(ini, *this);
  } catch (const std::exception&) {
    Clear();
    return false;
  }
  return true;
}

bool TCFe::LoadFromFile(const std::string& AFileName) {
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(AFileName);
  SetAsXMLString(linhas.Text());
  NomeArquivo = AFileName;
  return true;
}

bool TCFe::SaveToFile(const std::string& AFileName) {
  vero::foundation::GravarTextoArquivo(AFileName, AsXMLString(), false, false, false);
  NomeArquivo = AFileName;
  return true;
}

std::string TCFe::GerarXML(bool ApenasTagsAplicacao) {
  TCFeW escritor(*this);
  auto& op = escritor.Gerador().Opcoes();
  op.RetirarAcentos = RetirarAcentos;
  op.RetirarEspacos = RetirarEspacos;
  op.IdentarXML = IdentarXML;
  op.TamanhoIdentacao = TamanhoIdentacao;
  escritor.Opcoes().AjustarTagNro = AjustarTagNro;
  escritor.GerarXml(ApenasTagsAplicacao);
  XMLOriginal = vero::foundation::ConverteXMLtoUTF8(escritor.Gerador().ArquivoFormatoXML());
  return XMLOriginal;
}

std::string TCFe::AsXMLString() { return XMLOriginal.empty() ? GerarXML(false) : XMLOriginal; }

void TCFe::SetAsXMLString(const std::string& AXML) {
  TCFeR leitor(*this);
  leitor.Leitor().SetArquivo(vero::foundation::ConverteXMLtoNativeString(AXML));
  leitor.LerXml();
  XMLOriginal = AXML;
}

}  // namespace vero::documents::sat
