// The current sale written as INI text, in the sections and keys the CF-e
// INI reader understands.

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using vero::documents::GravarCamposIni;
using vero::documents::Trecho;
using vero::rtl::TMemIniFile;
using namespace campos;

std::string NNN(int n) { return vero::foundation::IntToStrZero(n, 3); }

void EscreverCFe(TMemIniFile& ini, const TCFe& cfe) {
  // NNN would cut a longer list onto earlier sections.
  vero::foundation::ConferirContador("Produto", cfe.Det.Count(), 3);
  for (int i = 0; i < cfe.Det.Count(); ++i)
    vero::foundation::ConferirContador("OBSFISCODET" + NNN(i + 1), cfe.Det.Item(i).Prod.obsFiscoDet.Count(), 3);
  vero::foundation::ConferirContador("pag", cfe.Pagto.Count(), 3);
  vero::foundation::ConferirContador("ObsFisco", cfe.InfAdic.obsFisco.Count(), 3);

  GravarCamposIni(ini, "infCFe", cfe.infCFe, kInfCFe);
  GravarCamposIni(ini, "Identificacao", cfe.ide, kIde);
  // The issuer's address sits in the issuer's section, after its names.
  GravarCamposIni(ini, "Emitente", cfe.Emit, Trecho(kEmit, "CNPJ", "xFant"));
  GravarCamposIni(ini, "Emitente", cfe.Emit.EnderEmit, kEnderEmit);
  GravarCamposIni(ini, "Emitente", cfe.Emit, Trecho(kEmit, "IE", "indRatISSQN"));
  GravarCamposIni(ini, "Destinatario", cfe.Dest, kDest);
  GravarCamposIni(ini, "Entrega", cfe.Entrega, kEntrega);

  for (int i = 0; i < cfe.Det.Count(); ++i) {
    const auto& det = cfe.Det.Item(i);
    const std::string s = "Produto" + NNN(i + 1);
    GravarCamposIni(ini, s, det.Prod, Trecho(kProd, "cProd", "uCom"));
    // The money form: at most four decimals, the nearest value.
    ini.WriteString(s, "qCom", vero::rtl::CurrToStr(Money::FromDouble(det.Prod.qCom)));
    GravarCamposIni(ini, s, det.Prod, Trecho(kProd, "vUnCom", "cANP"));
    GravarCamposIni(ini, s, det.Imposto, kImposto);
    GravarCamposIni(ini, s, det, kDet);
  }
  // Named as the INI reader finds them: item and observation numbers.
  for (int i = 0; i < cfe.Det.Count(); ++i) {
    const auto& obs = cfe.Det.Item(i).Prod.obsFiscoDet;
    for (int j = 0; j < obs.Count(); ++j)
      GravarCamposIni(ini, "OBSFISCODET" + NNN(i + 1) + NNN(j + 1), obs.Item(j), kObsFiscoDet);
  }
  // Every tax group of every item, whether it is taxed by ICMS or by ISSQN;
  // the export has the value of PIS and COFINS before their quantities.
  for (int i = 0; i < cfe.Det.Count(); ++i) {
    const auto& imp = cfe.Det.Item(i).Imposto;
    const std::string n = NNN(i + 1);
    GravarCamposIni(ini, "ICMS" + n, imp.ICMS, kICMS);
    GravarCamposIni(ini, "PIS" + n, imp.PIS, Trecho(kPIS, "CST", "pPIS"));
    GravarCamposIni(ini, "PIS" + n, imp.PIS, Trecho(kPIS, "vPIS", "vPIS"));
    GravarCamposIni(ini, "PIS" + n, imp.PIS, Trecho(kPIS, "qBCProd", "vAliqProd"));
    GravarCamposIni(ini, "PISST" + n, imp.PISST, kPISST);
    GravarCamposIni(ini, "COFINS" + n, imp.COFINS, Trecho(kCOFINS, "CST", "pCOFINS"));
    GravarCamposIni(ini, "COFINS" + n, imp.COFINS, Trecho(kCOFINS, "vCOFINS", "vCOFINS"));
    GravarCamposIni(ini, "COFINS" + n, imp.COFINS, Trecho(kCOFINS, "vAliqProd", "vAliqProd"));
    GravarCamposIni(ini, "COFINS" + n, imp.COFINS, Trecho(kCOFINS, "qBCProd", "qBCProd"));
    GravarCamposIni(ini, "COFINSST" + n, imp.COFINSST, kCOFINSST);
    GravarCamposIni(ini, "ISSQN" + n, imp.ISSQN, kISSQN);
  }

  const auto& t = cfe.Total;
  GravarCamposIni(ini, "Total", t.ICMSTot, kICMSTot);
  GravarCamposIni(ini, "Total", t, Trecho(kTotal, "vCFe", "vCFe"));
  GravarCamposIni(ini, "DescAcrEntr", t.DescAcrEntr, kDescAcrEntr);
  GravarCamposIni(ini, "DescAcrEntr", t, Trecho(kTotal, "vCFeLei12741", "vCFeLei12741"));
  GravarCamposIni(ini, "ISSQNtot", t.ISSQNtot, kISSQNtot);

  // The change is repeated in every payment's section.
  for (int i = 0; i < cfe.Pagto.Count(); ++i) {
    const std::string s = "pag" + NNN(i + 1);
    GravarCamposIni(ini, s, cfe.Pagto.Item(i), kMP);
    GravarCamposIni(ini, s, cfe.Pagto, kPgto);
  }

  GravarCamposIni(ini, "DadosAdicionais", cfe.InfAdic, kInfAdic);

  // Those of infAdic only: the document-level list of the later layouts
  // is not part of the export.
  const auto& obs = cfe.InfAdic.obsFisco;
  for (int i = 0; i < obs.Count(); ++i) GravarCamposIni(ini, "ObsFisco" + NNN(i + 1), obs.Item(i), kObsFisco);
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
