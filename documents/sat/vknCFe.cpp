/*
 * Fills the sale model from INI text or from XML, and turns it back into XML. LoadFromIni walks
 * the INI sections in a set order through field tables, and the layout version, read first,
 * decides how payments and observations are taken. Numbered sections are read from 001 upwards
 * until the first one that does not qualify. Issuer and identification keys are laid over what the
 * model already holds, so values set beforehand serve as defaults. XML passes through TCFeR and
 * TCFeW, and XMLOriginal keeps the last text read or generated, which AsXMLString returns in
 * preference to generating anew.
 */
#include "documents/sat/vknCFe.h"

#include <cmath>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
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

using vero::documents::LerCampoIni;
using vero::documents::LerCamposIni;
using vero::rtl::TDateTime;
using vero::rtl::TMemIniFile;

// Section numbers have three digits: 1 gives "001", as in Produto001.
std::string NNN(int n) { return vero::foundation::IntToStrZero(n, 3); }
// The last number NNN can show: a series ends there.
const int kUltimo = static_cast<int>(vero::foundation::MaiorContador(3));

// Reads a section of the INI text: "A else B" takes key A when it is
// there, B otherwise.
class TLeitorIni {
 public:
  explicit TLeitorIni(const TMemIniFile& AIni) : fIni(AIni) {}

  // Tests that the key is there, whatever its value.
  bool Existe(const std::string& S, const std::string& K) const { return fIni.ValueExists(S, K); }
  std::string Texto(const std::string& S, const std::string& K, const std::string& Def = "") const {
    return fIni.ReadString(S, K, Def);
  }
  // With four arguments the third is a second key; with three it is the default. The presence of
  // K1 decides, so its text is taken even when K2 is there too.
  std::string Texto(const std::string& S, const std::string& K1, const std::string& K2, const std::string& Def) const {
    return Existe(S, K1) ? Texto(S, K1) : Texto(S, K2, Def);
  }
  int32_t Inteiro(const std::string& S, const std::string& K, int32_t Def) const { return fIni.ReadInteger(S, K, Def); }
  // K2 is read first and becomes the default for K1, so K1 wins when it reads as a number, then
  // K2, then Def. Unlike the text form, a K1 that is present but not numeric still falls back to
  // K2.
  int32_t Inteiro(const std::string& S, const std::string& K1, const std::string& K2, int32_t Def) const {
    return Inteiro(S, K1, Inteiro(S, K2, Def));
  }
  // An empty K2 means there is only one key. Text that is not a number, an absent key included,
  // gives Def.
  double Real(const std::string& S, const std::string& K1, const std::string& K2 = "", double Def = 0) const {
    const std::string t = K2.empty() ? Texto(S, K1) : Texto(S, K1, K2, "");
    return vero::foundation::TextoParaFloatDef(t, Def);
  }
  Money Valor(const std::string& S, const std::string& K1, const std::string& K2 = "", Money Def = Money()) const {
    return Money::FromDouble(Real(S, K1, K2, Def.ToDouble()));
  }

 private:
  // Held by reference: the INI object must outlive this reader.
  const TMemIniFile& fIni;
};

// The converters of these units never fail: an unknown code gives the
// table's first value.
template <typename T, typename F>
T Codigo(F AConversor, const std::string& ATexto) {
  bool ok = true;
  return AConversor(ok, ATexto);
}

// A dhEmi key settles the matter by its presence: dEmi and hEmi are then not looked at, and if it
// does not parse the model keeps its date and time. Without it, day and time are read separately,
// and each one that fails to parse leaves its own half as it was.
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

// The keys of the issuer and of the document's identification, over what
// the model holds: each of a field's names, from the last, replaces the
// value when present (a number only when it reads as one), so an absent
// key leaves the member as it stands.
template <typename G>
void LerSobreOModelo(const TMemIniFile& ini, const std::string& S, G& AGrupo, vero::documents::Tabela<G> ACampos) {
  // Fields with no key, marked write-only, or lacking a getter or setter are passed over.
  for (const auto& c : ACampos) {
    const std::string_view chaves = c.Ini.Chaves;
    if (chaves.empty() || (c.Ini.Marcas & vero::documents::miSoEscrita) != 0 || c.Membro.Atribuir == nullptr ||
        c.Membro.Valor == nullptr)
      continue;
    // Starts from the model's current value, which is also the fallback for a number that does not
    // parse.
    TVariant valor = c.Membro.Valor(AGrupo);
    bool lido = false;
    size_t fim = chaves.size();
    // Walks the names from right to left, so the first one listed is applied last and wins. With
    // "a|b", fim is 3 and the bar is at 1, giving "b"; then fim is 1, no bar is found, and "a"
    // ends the loop. The checks on fim cover a list that starts with a bar, where the last name is
    // empty.
    while (true) {
      const size_t barra = chaves.rfind('|', fim == 0 ? 0 : fim - 1);
      const size_t inicio = barra == std::string_view::npos || barra >= fim ? 0 : barra + 1;
      const std::string_view chave = chaves.substr(inicio, fim - inicio);
      if (!chave.empty() && ini.ValueExists(S, chave)) {
        const std::string texto = ini.ReadString(S, chave, "");
        if (c.Ini.Tipo == vero::documents::TTipoIni::Inteiro)
          valor = TVariant(vero::rtl::StrToIntDef(texto, valor.AsInteger()));
        else
          valor = TVariant(texto);
        lido = true;
      }
      if (inicio == 0) break;
      fim = inicio - 1;
    }
    // The setter runs only if some key was found.
    if (lido) c.Membro.Atribuir(AGrupo, valor);
  }
}

// The amounts of a group read from section S1 under their first key, else
// from section S2 under their other name (or the same one).
template <typename G>
void LerEmDuasSecoes(const TMemIniFile& ini, const std::string& S1, const std::string& S2, G& AGrupo,
                     vero::documents::Tabela<G> ACampos) {
  // With keys "a|b", "a" is looked up in S1 and "b" in S2; a lone "a" serves for both. The setter
  // is called in every case, so a value found in neither section becomes the field's default
  // instead of keeping what the model had.
  for (const auto& c : ACampos) {
    const std::string_view chaves = c.Ini.Chaves;
    const std::string_view k1 = chaves.substr(0, chaves.find('|'));
    const std::string_view k2 = k1.size() < chaves.size() ? chaves.substr(k1.size() + 1) : k1;
    const std::string t = ini.ValueExists(S1, k1) ? ini.ReadString(S1, k1, "") : ini.ReadString(S2, k2, "");
    c.Membro.Atribuir(AGrupo, vero::documents::ValorIni(c.Ini.Tipo, t, c.Ini.Padrao));
  }
}

// A tax group is read only when its section holds a key that identifies it; otherwise the new item
// keeps its defaults.
void LerItemImpostos(const TMemIniFile& ini, const TLeitorIni& L, const std::string& n, TImposto& imp) {
  std::string s = "ICMS" + n;
  if (L.Existe(s, "CST") || L.Existe(s, "CSOSN")) LerCamposIni(ini, s, imp.ICMS, campos::kICMS);

  s = "PIS" + n;
  if (L.Existe(s, "CST")) LerCamposIni(ini, s, imp.PIS, campos::kPIS);

  // The ST groups have no CST to test, so a base or a quantity, under either of its names, marks
  // them as present.
  auto temST = [&L](const std::string& sec) {
    return L.Existe(sec, "ValorBase") || L.Existe(sec, "Quantidade") || L.Existe(sec, "vBC") ||
           L.Existe(sec, "qBCProd");
  };
  s = "PISST" + n;
  if (temST(s)) LerCamposIni(ini, s, imp.PISST, campos::kPISST);

  s = "COFINS" + n;
  if (L.Existe(s, "CST")) LerCamposIni(ini, s, imp.COFINS, campos::kCOFINS);

  s = "COFINSST" + n;
  if (temST(s)) LerCamposIni(ini, s, imp.COFINSST, campos::kCOFINSST);
}

void LerItemISSQN(const TMemIniFile& ini, const TLeitorIni& L, const std::string& n, TISSQN& iss) {
  const std::string s = "ISSQN" + n;
  if (!ini.SectionExists(s)) return;
  // The table goes first because cMunFG is then set again with its fallback name.
  LerCamposIni(ini, s, iss, campos::kISSQN);
  // The older name is read when the newer one is absent or not a number.
  iss.cMunFG = L.Inteiro(s, "cMunFG", "MunicipioFatoGerador", 0);
}

// The series stops at the first gap: with Produto001 and Produto003 but no Produto002, one item is
// read.
void LerItens(const TMemIniFile& ini, const TLeitorIni& L, TCFe& cfe) {
  for (int i = 1; i <= kUltimo; ++i) {
    const std::string n = NNN(i);
    const std::string s = "Produto" + n;
    // Codigo comes before cProd. When both are missing the default "FIM" ends the list, just as a
    // written FIM does.
    if (L.Texto(s, "Codigo", L.Texto(s, "cProd", "FIM")) == "FIM") break;
    auto& det = cfe.Det.New();
    det.nItem = i;
    // One section feeds three objects: the item, its product and its tax group.
    LerCamposIni(ini, s, det, campos::kDet);
    LerCamposIni(ini, s, det.Prod, campos::kProd);
    LerCamposIni(ini, s, det.Imposto, campos::kImposto);

    for (int j = 1; j <= kUltimo; ++j) {
      // Item number and then observation number: the first observation of item 2 is in
      // OBSFISCODET002001.
      const std::string so = "OBSFISCODET" + n + NNN(j);
      if (L.Texto(so, "xCampoDet").empty()) break;
      LerCamposIni(ini, so, det.Prod.obsFiscoDet.New(), campos::kObsFiscoDet);
    }

    LerItemImpostos(ini, L, n, det.Imposto);
    LerItemISSQN(ini, L, n, det.Imposto.ISSQN);
  }
}

void LerTotais(const TMemIniFile& ini, TTotal& t, TMPCollection& pagto) {
  const std::string s = "Total";
  LerCamposIni(ini, s, t.ICMSTot, campos::kICMSTot);
  LerCamposIni(ini, s, t, campos::kTotal);
  // These amounts may sit in Total under their first name or in a section of their own.
  LerEmDuasSecoes(ini, s, "ISSQNtot", t.ISSQNtot, campos::kISSQNtot);
  LerEmDuasSecoes(ini, s, "DescAcrEntr", t.DescAcrEntr, campos::kDescAcrEntr);
  // Fields of the payment list itself, not of a payment.
  LerCamposIni(ini, s, pagto, campos::kPgto);
}

void LerPagamentos(const TMemIniFile& ini, const TLeitorIni& L, TCFe& cfe) {
  auto valido = [&L](const std::string& sec) {
    const std::string c = L.Texto(sec, "cMP");
    return !c.empty() && c != "FIM";
  };
  for (int i = 1; i <= kUltimo; ++i) {
    // Both section names are tried for each number, so a file may mix them; the list ends when
    // neither has a usable cMP.
    std::string s = "pag" + NNN(i);
    if (!valido(s)) {
      s = "Pagto" + NNN(i);
      if (!valido(s)) break;
    }
    auto& mp = cfe.Pagto.New();
    LerCamposIni(ini, s, mp, vero::documents::Trecho(campos::kMP, "cMP", "cAdmC"));
    // The raw value counts ten-thousandths, so 900 is 0.09: cAut is read from that layout on.
    if (cfe.infCFe.versaoDadosEnt >= Money::FromRaw(900))
      LerCampoIni(ini, s, mp, vero::documents::CampoDe(campos::kMP, "cAut"));
  }
}

void LerObservacoes(const TMemIniFile& ini, const TLeitorIni& L, TCFe& cfe) {
  for (int i = 1; i <= kUltimo; ++i) {
    const std::string s = "ObsFisco" + NNN(i);
    const std::string campo = L.Texto(s, "xCampo", "Campo", "");
    if (campo.empty() || campo == "FIM") break;
    // Raw 700 is 0.07: that version fills the list in InfAdic, and 0.08 the one on the document.
    auto& lista = cfe.infCFe.versaoDadosEnt > Money::FromRaw(700) ? cfe.obsFisco : cfe.InfAdic.obsFisco;
    LerCamposIni(ini, s, lista.New(), campos::kObsFisco);
  }
}

void LerIni(const TMemIniFile& ini, TCFe& cfe) {
  const TLeitorIni L(ini);
  // Must come first: payments and observations depend on this version.
  cfe.infCFe.versaoDadosEnt = L.Valor("infCFe", "versao", "", cfe.infCFe.versaoDadosEnt);

  auto& ide = cfe.ide;
  std::string s = "Identificacao";
  // The state defaults to the one of the model's cUF, and the code derived from it is in turn the
  // default for an explicit cUF key.
  const std::string uf = L.Texto("Emitente", "UF", vero::foundation::CodigoUFparaUF(ide.cUF));
  ide.cUF = L.Inteiro(s, "cUF", vero::foundation::UFparaCodigoUF(uf));
  ide.mod = L.Inteiro(s, "mod", "Modelo", ide.mod);
  LerEmissao(L, ide);
  LerSobreOModelo(ini, s, ide, vero::documents::Trecho(campos::kIde, "cNF", "numeroCaixa"));

  auto& e = cfe.Emit;
  s = "Emitente";
  LerSobreOModelo(ini, s, e, campos::kEmit);
  // Codes read as the text the model's code gives when absent.
  e.cRegTrib = Codigo<cnv::TvknRegTrib>(cnv::StrToRegTrib, L.Texto(s, "cRegTrib", cnv::RegTribToStr(e.cRegTrib)));
  e.cRegTribISSQN = Codigo<cnv::TvknRegTribISSQN>(cnv::StrToRegTribISSQN,
                                                  L.Texto(s, "cRegTribISSQN", cnv::RegTribISSQNToStr(e.cRegTribISSQN)));
  LerSobreOModelo(ini, s, e.EnderEmit, campos::kEnderEmit);

  LerCamposIni(ini, "Destinatario", cfe.Dest, campos::kDest);

  s = "Entrega";
  // A delivery address counts only when it has a street.
  if (!L.Texto(s, "xLgr").empty()) LerCamposIni(ini, s, cfe.Entrega, campos::kEntrega);

  LerItens(ini, L, cfe);
  // This sets the change in Pagto before any payment is added; New only appends, so the change is
  // kept.
  LerTotais(ini, cfe.Total, cfe.Pagto);
  LerPagamentos(ini, L, cfe);
  LerCamposIni(ini, "DadosAdicionais", cfe.InfAdic, campos::kInfAdic);
  LerObservacoes(ini, L, cfe);
}

}  // namespace

TDateTime TDataHoraEmissao::dEmi() const { return std::trunc(DataHora); }

// The whole part is the day and the fraction the time: setting day 45001 on 45000.75 gives
// 45001.75, still 18:00.
void TDataHoraEmissao::SetdEmi(TDateTime AValor) { DataHora = std::trunc(AValor) + (DataHora - std::trunc(DataHora)); }

TDateTime TDataHoraEmissao::hEmi() const { return DataHora - std::trunc(DataHora); }

// Replaces only the fraction; a day carried in AValor is ignored.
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

// Resets the document's data but not the XML writing options, such as IdentarXML or
// RetirarAcentos. Emptying XMLOriginal makes the next AsXMLString generate the text again.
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
  // Outside the try, so a failure to load the text reaches the caller and leaves the model
  // untouched.
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  try {
    LerIni(ini, *this);
  } catch (const std::exception&) {
    // The read may have stopped halfway, so the partly filled model is dropped, including what it
    // held before the call.
    Clear();
    return false;
  }
  return true;
}

bool TCFe::LoadFromFile(const std::string& AFileName) {
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(AFileName);
  SetAsXMLString(linhas.Text());
  // Set after the read, so an exception leaves the previous name in place.
  NomeArquivo = AFileName;
  return true;
}

// Writes the kept XML if there is one; otherwise AsXMLString generates it here.
bool TCFe::SaveToFile(const std::string& AFileName) {
  vero::foundation::GravarTextoArquivo(AFileName, AsXMLString(), false, false, false);
  NomeArquivo = AFileName;
  return true;
}

std::string TCFe::GerarXML(bool ApenasTagsAplicacao) {
  // The options must be copied to the writer before GerarXml runs, since they shape the text it
  // produces.
  TCFeW escritor(*this);
  auto& op = escritor.Gerador().Opcoes();
  op.RetirarAcentos = RetirarAcentos;
  op.RetirarEspacos = RetirarEspacos;
  op.IdentarXML = IdentarXML;
  op.TamanhoIdentacao = TamanhoIdentacao;
  escritor.Opcoes().AjustarTagNro = AjustarTagNro;
  escritor.GerarXml(ApenasTagsAplicacao);
  // Replaces any text kept from an earlier read, so later saves use this one.
  XMLOriginal = vero::foundation::ConverteXMLtoUTF8(escritor.Gerador().ArquivoFormatoXML());
  return XMLOriginal;
}

// Changes made to the model after a read or a generation show up here only once GerarXML is
// called.
std::string TCFe::AsXMLString() { return XMLOriginal.empty() ? GerarXML(false) : XMLOriginal; }

void TCFe::SetAsXMLString(const std::string& AXML) {
  TCFeR leitor(*this);
  leitor.Leitor().SetArquivo(vero::foundation::ConverteXMLtoNativeString(AXML));
  leitor.LerXml();
  // Keeps the text as received, not the converted copy given to the reader, so it can be returned
  // or saved unchanged.
  XMLOriginal = AXML;
}

}  // namespace vero::documents::sat
