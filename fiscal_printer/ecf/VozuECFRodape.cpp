// The receipt footer put before the closing text: the PAF identification,
// the documents behind the sale, fuel fillings, the restaurant table, the
// state programmes and the approximate taxes.

#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::ArredondarPrecisao;
using vero::foundation::FormatFloatBr;
using vero::foundation::OnlyNumber;

namespace {

// Share of the subtotal; an empty sale has none.
double Porcento(double AValor, double ASubtotal) { return ASubtotal != 0 ? AValor / ASubtotal * 100 : 0; }

std::string Valor(double AValor) { return FormatFloatBr(AValor, ",#0.00"); }

std::string Centavos(double AValor) { return IntToStr(ArredondarPrecisao(AValor * 100)); }

}  // namespace

std::string TVozuECF::GetQuebraLinha(const std::string& ATexto) const {
  return QuebraLinhaRodape ? "\r\n" + ATexto : ATexto;
}

std::string TVozuECF::GetRodapePaf() {
  TVozuECFRodape& r = fECF->InfoRodapeCupom();
  std::string result;
  if (!Trim(r.MD5()).empty()) {
    result = "MD-5:" + Trim(r.MD5());
    const TVozuECFConsumidor& c = fECF->Consumidor();
    if (r.NotaLegalDF().Imprimir && c.Enviado && !c.Documento.empty()) result += "\"NL\"";
  }
  const std::pair<const char*, const std::string*> pecas[] = {
      {"PV", &r.PreVenda},
      {"DAV", &r.Dav},
      {"Fórmula manipulada conf. DAV nº : ", &r.DavFarm},
      {"DAV-OS", &r.DavOs},
      {"NF:", &r.NF},
  };
  for (const auto& [prefixo, valor] : pecas)
    if (!Trim(*valor).empty()) result += GetQuebraLinha(prefixo + Trim(*valor));

  result = Trim(result) + "\n" + Trim(GetRodapePostos());
  result = Trim(result) + "\n" + Trim(GetRodapeRestaurante());
  result = Trim(result) + "\n" + Trim(GetRodapeUF());
  result = Trim(result) + "\n" + Trim(GetRodapeImposto());
  if (!Trim(r.Placa).empty()) result += "\nPlaca: " + Trim(r.Placa);
  result = Trim(result);

  r.PostoCombustivel().Clear();
  r.PostoCombustivel().Imprimir = false;
  return result;
}

std::string TVozuECF::GetRodapePostos() {
  const TZARPRodapeAbastecimentos& postos = fECF->InfoRodapeCupom().PostoCombustivel();
  std::string result;
  if (!postos.Imprimir) return result;
  for (int i = 0; i < postos.Count(); ++i) {
    const TZARPRodapeAbastecimento& a = *postos.Items(i);
    result += "\n#CF:B" + Format("%2.2d", {a.Bico}) + " EI" + FormatFloatBr(a.EI, "0000000.000") + " EF" +
              FormatFloatBr(a.EF, "0000000.000") + " V" + FormatFloatBr(a.Volume, "0.000");
    if (a.Automatico)
      result += "A";
    else if (a.Manual)
      result += "M";
  }
  return result;
}

std::string TVozuECF::GetRodapeRestaurante() {
  const TVozuECFRodapeRestaurante& r = fECF->InfoRodapeCupom().Restaurante();
  if (!r.Imprimir) return "";
  const std::string conta = r.ContaCliente ? "Conta de Cliente" : "Mesa";
  if (r.COO < 1) return "\n" + conta + " " + r.Mesa + " – SEM EMISSÃO DE CONFERÊNCIA DE " + UpperCase(conta);
  std::string result = "\nECF:" + Format("%3.3d", {r.ECF}) + " - Conf. de " + conta;
  if (r.CER > 0) result += " - CER:" + Format("%4.4d", {r.CER});
  return result + " – COO:" + Format("%6.6d", {r.COO});
}

std::string TVozuECF::GetRodapeUF() {
  const TVozuECFRodape& r = fECF->InfoRodapeCupom();
  if (r.CupomMania) {
    const std::string ie = OnlyNumber(IE()).substr(0, 8);
    return "\nCUPOM MANIA, CONCORRA A PRÊMIOS" + std::string("\nENVIE SMS P/ 6789: ") + ie +
           FormatDateTime("ddmmyy", DataHora()) + Format("%6.6d", {StrToIntDef(Trim(NumCupom()), 0)}) +
           Format("%3.3d", {StrToIntDef(Trim(NumECF()), 0)}) + "\nPROCON: Av. Rio Branco, 25 - Centro–RJ. Tel: 151" +
           "\nALERJ - Rua da Alfandega, 8 - Tel. 0800 2827060";
  }
  if (r.MinasLegal)
    return "\n" + Format("MINAS LEGAL: %s %s %s",
                         {OnlyNumber(CNPJ()), FormatDateTime("ddmmyyyy", DataHora()), Centavos(Subtotal())});
  if (r.ParaibaLegal)
    return "\nPARAÍBA LEGAL – RECEITA CIDADÃ\n" +
           Format("TORPEDO PREMIADO:\n%s %s %s %s",
                  {OnlyNumber(IE()), FormatDateTime("ddmmyyyy", DataHora()), NumCupom(), Centavos(Subtotal())});
  const TVozuECFRodapeNotaLegalDF& nl = r.NotaLegalDF();
  if (!nl.Imprimir) return "";
  std::string result;
  if (nl.ProgramaDeCredito)
    result += "\nESTABELECIMENTO INCLUÍDO NO PROGRAMA DE\nCONCESSÃO DE CRÉDITOS - LEI Nº 4.159/2008.";
  return result + "\n<n>NOTA LEGAL:</n>" + " ICMS = " + Valor(nl.ValorICMS) + " ISS = " + Valor(nl.ValorISS);
}

std::string TVozuECF::GetRodapeImposto() {
  const TVozuECFRodapeImposto& imp = fECF->InfoRodapeCupom().Imposto();
  const bool comTexto = !Trim(imp.Texto).empty();
  const std::string fonte = Trim(imp.Fonte).empty() ? std::string() : "\nFonte:" + imp.Fonte;
  if (imp.ValorAproximado > 0) {
    const double pct = Porcento(imp.ValorAproximado, Subtotal());
    // The caller's format string: a placeholder that does not fit raises.
    if (comTexto) return Format(imp.Texto, {imp.ValorAproximado, pct});
    std::string result = "Val.Aprox.Impostos R$" + Valor(imp.ValorAproximado) + FormatFloatBr(pct, "(,#0.00%)");
    if (!Trim(imp.Fonte).empty()) result += " Fonte:" + imp.Fonte;
    return result;
  }
  const double fed = imp.ValorAproximadoFederal, est = imp.ValorAproximadoEstadual,
               mun = imp.ValorAproximadoMunicipal;
  if (!(fed > 0 || est > 0 || mun > 0)) return "";
  const double subtotal = Subtotal();
  if (comTexto)
    return Format(imp.Texto, {fed, Porcento(fed, subtotal), est, Porcento(est, subtotal), mun, Porcento(mun, subtotal)});
  std::string result;
  if (!imp.ModoCompacto) {
    result = "Você pagou aproximadamente:\nR$ " + Valor(fed) + " de tributos federais";
    if (est > 0) result += "\nR$ " + Valor(est) + " de tributos estaduais";
    if (mun > 0) result += "\nR$ " + Valor(mun) + " de tributos municipais";
    result += "\nR$ " + Valor(subtotal - fed - est - mun) + " pelos produtos/serviços";
  } else if (est > 0 && mun > 0) {
    result = "Trib aprox R$:" + Valor(fed) + " Fed, " + Valor(est) + " Est e " + Valor(mun) + " Mun";
  } else {
    result = "Trib aprox R$:" + Valor(fed) + " Federal";
    if (est > 0) result += ", " + Valor(est) + " Estadual";
    if (mun > 0) result += ", " + Valor(mun) + " Municipal";
  }
  return result + fonte + " " + Trim(imp.Chave);
}

}  // namespace vero::fiscal_printer
