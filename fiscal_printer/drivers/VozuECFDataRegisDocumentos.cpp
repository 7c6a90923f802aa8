// The DataRegis receipts and their state file, the readings, reports,
// cheques and the clock.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "fiscal_printer/drivers/VozuECFDataRegis.h"
#include "fiscal_printer/drivers/VozuECFDataRegisInterno.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace dataregis;
using campos::Digitos;
using vero::foundation::IntToStrZero;
using vero::foundation::PadLeft;
using vero::foundation::PadRight;

namespace {

// Written with a point whatever the locale; read with either separator.
std::string FloatINI(double v) {
  // Ten significant digits keep the cents of amounts up to 99999999.99; 12.50 is written as
  // "12.5".
  char b[64];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}
// A missing or blank key counts as 0, so a state file without some value still loads.
double LeFloatINI(const TMemIniFile& ini, const char* sec, const char* chave) {
  std::string s = Trim(ini.ReadString(sec, chave, ""));
  for (char& c : s)
    if (c == ',') c = '.';
  if (s.empty()) return 0;
  // The whole text must be a number. "1.234,56" becomes "1.234.56", the parse stops at the second
  // point, and the result is 0 instead of 1.234.
  char* fim = nullptr;
  const double v = std::strtod(s.c_str(), &fim);
  return fim && *fim == 0 ? v : 0;
}

// Fixed columns: code in 1 to 3, name in 4 to 27, layout in 28 to 47. AchaModeloBanco cuts by
// position, so a name must be padded or cut to exactly 24 characters. The rows are not sorted by
// code, and the search goes from the top.
constexpr const char* kModelosBanco[] = {
    "001BANCO DO BRASIL S/A     02750412070010001325", "003BANCO DA AMAZONIA S/A   01650400060009001121",
    "004BANCO DO NORDESTE DO BRA02650500070009001122", "006BANCO NACIONAL DE CREDIT02650500070009001122",
    "008BANCO MERIDIONAL DO BRAS01750500070010001230", "022BANCO DE CREDITO REAL DE00760300050008001123",
    "027BANCO DO ESTADO DE SANTA01650401060008001026", "028BANCO DO ESTADO DA BAHIA02650500070010001222",
    "029BANCO DO ESTADO DO RIO D01750500090011001424", "031BANCO DO ESTADO DE GOIAS02650500070009001122",
    "033BANCO DO ESTADO DE SAO P01690500080010001237", "034BANCO DO ESTADO DO AMAZO01650400060008001021",
    "037BANCO DO ESTADO DO PARA 01650400060009001121", "038BANCO DO ESTADO DO PARAN02750610080011001425",
    "039BANCO DO ESTADO DO PIAUI01650410060008001021", "041BANCO DO ESTADO DO RIO G02760500080011001331",
    "048BANCO DO ESTADO DE MINAS01740300060009001120", "070BANCO REGIONAL  DE BRASI01650400060009001121",
    "104CAIXA ECONOMICA FEDERAL 01750410060009001537", "106BANCO CREFISUL S/A      01780500080010001227",
    "150CAIXA ECONOMICA DO ESTAD02650500070009001122", "151CAIXA ECONOMICA DO ESTAD01750400070009001219",
    "152CAIXA ECONOMICA DO ESTAD01650400060009001121", "153CAIXA ECONOMICA DO ESTAD01650500070009001122",
    "168BANCO DE MONTREAL S/A - 01650400070009001125", "207BANCO GERAL DO COMERCIO 01730400070010001227",
    "215BANCO AMERICA DO SUL S/A01730400060009001136", "219BANCO DE CREDITO DE SAO 01650400070009001125",
    "220BANCO ANTONIO DE QUEIROZ01650400060009001121", "230BANCO BANDEIRANTES S/A  01700400060009001228",
    "231BANCO BOAVISTA S/A      01740400060009001229", "237BANCO BRASILEIRO DE DESC03720600090012001534",
    "244BANCO CIDADE DE SAO PAUL01650500070009001223", "254PARANA BANCO S/A        01650400070010001325",
    "275BANCO REAL              01720500070009001232", "282BANCO BRASILEIRO COMERCI01650400060009001121",
    "291BANCO DE CREDITO NACIONA02720400070009001222", "294BANCO DE CREDITO REAL DO01650400070009001125",
    "302BANCO DO PROGRESSO S/A  01650400060009001121", "320BANCO INDUSTRIAL E COMER02650500070009001122",
    "334BANCO ECONOMICO S/A     01750400070009001128", "341BANCO ITAU S/A          02800512070010001334",
    "344BANCO MERCANTIL DE PERNA01650400070009001125", "346BANCO FRANCES E BRASILEI01760400070009001231",
    "347BANCO SUDAMERIS BRASIL S00710400070010001326", "353BANCO GERAL DO COMERCIO 01750300050008001132",
    "366BANCO SOGERAL S/A       02650502080010001223", "369BANCO DIGITAL S/A       01650500070009001122",
    "370BANCO EUROPEU           01650400060009001121", "372BANCO ITAMARATI S/A     01750400070010001323",
    "376BANCO CHASE MANHATAN S/A01650400070009001125", "388BANCO MERCANTIL DE DESCO02650500070010001222",
    "389BANCO MERCANTIL DO BRASI01650500070009001223", "392BANCO MERCANTIL DE SAO P02760600090011001338",
    "394BANCO DE CREDITO REAL DE00740300050008001223", "399BANCO BAMERINDUS DO BRAS02750510080011001425",
    "409UNIBANCO - UNIAO DE BANC02700500080011001334", "415BANCO NACIONAL S/A      02730502080211021323",
    "420BANCO NACIONAL DO NORTE 01650400070009001125", "422BANCO SAFRA             01750400060009001226",
    "424BANCO NOROESTE S/A      01750500070009001222", "434BANCO POPULAR DE FORTALE01650400060009001121",
    "453BANCO RURAL S/A         01650400060009001128", "466BANCO MITSUBISHI BRASILE01650400060009001126",
    "472LLOYDS BANK             02650500070010001222", "473BANCO FINANCIAL PORTUGUE01650400060009001121",
    "477CITYBANK N.A.           02760600080011001325", "479THE FIRST NATIONAL BANK 00750400070009001225",
    "480BANCO ROYAL DO CANADA   02650500070009001125", "487DEUTSCHE BANK           02650500070009001122",
    "493BANCO UNION, C.A.       01650500070009001122", "494BANCO DE LA REPUBLICA OR01650400070009001121",
    "495BANCO DE LA PROVINCIA DE01650400070009001121", "498BANCO EXTERIOR DE SPANA 01650400060008001021",
    "602BANCO PATENTE S/A       02650500070009001125", "605BANCO PAO DE ACUCAR S/A 01650400060008001124",
    "606BANCO GRANDE RIO S/A    01650500070009001122", "611BANCO PAULISTA S/A      01650400070009001125",
    "642BANCO GERAL DO COMERCIO 01740500080011001338", "748SICREDI                 02750410070010001325",
    "999BAGGIO                  02750400060009001232", "756SICOOB NORTE DO PR      02700509080011001435",
    "356BANCO REAL              02670512080511051445",
};

// These two versions take an 18-character note in payments, use their own report and reading
// commands, and have no memory reading by date.
bool Variante34(const TVozuECFDataRegis& d) { return d.EhVersao03() || d.EhVersao04(); }

}  // namespace

// The flag has to be set before the send it applies to. A limit of 0 or less leaves the choice to
// the EnviaComando overload without one.
std::string TVozuECFDataRegis::EnviaEAguarda(const std::string& cmd, int32_t ATimeOut) {
  AguardaImpressao = true;
  return ATimeOut > 0 ? EnviaComando(cmd, ATimeOut) : EnviaComando(cmd);
}

void TVozuECFDataRegis::ZeraCupom(bool ATotalAcumulado) {
  fItens.Clear();
  fTotalPago = 0;
  fDescontoAcrescimo = 0;
  if (ATotalAcumulado) fTotalAcumulado = 0;
  // Saved last, when fTotalPago is already 0 and the list is empty, so the file ends up with no
  // item rows.
  GravaArqINI();
}

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFDataRegis::AbreCupom() {
  // A printer in any other state may still have a receipt in progress, so its items and payments
  // are left alone.
  if (GetEstado() == TVozuECFEstado::estLivre) FechaCupom();
}

void TVozuECFDataRegis::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                                  double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                  const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                                  const std::string& DescontoAcrescimo, int32_t) {
  // The quantity travels as six digits with three implied decimals, so 12.5 is "012500" and
  // 999.999 is the largest that fits.
  if (Qtd > 999.999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  // The state file keys items with three digits from 000: item 1001 would
  // be written over item 101, so it is refused before the printer gets it.
  vero::foundation::ConferirContador("Itens", fItens.Count(), 3);
  const std::string un = PadRight(Unidade, 2);
  std::string cod = Codigo;
  // Short codes are filled with zeros to six characters: "123" becomes "000123". Longer codes go
  // as they are and take room from the description.
  if (Trim(cod).size() < 6) cod = PadLeft(cod, 6, '0');
  // The item number inside the text makes two sales of the same product differ, which matters
  // because a cancellation identifies the item by its whole line.
  std::string desc = cod + " " + IntToStrZero(fItens.Count() + 1, 3) + " " + Trim(Descricao);
  // The field is either 36 or 76 characters wide, never in between. A text of 40 characters gets
  // 76 only if DescricaoGrande is on.
  desc = PadRight(desc, DescricaoGrande && desc.size() > 36 ? 76 : 36);
  const std::string qtd = Digitos(Qtd, 6, 1000);
  std::string pct;
  // The printer takes a percentage with two implied decimals, so amounts are converted. Both 5%
  // and 2.00 on an item of 40.00 (2 / 40 x 10000) give "0500". A zero item value would divide by
  // zero and is sent as "0000".
  if (TipoDescontoAcrescimo == "%")
    pct = Digitos(ValorDescontoAcrescimo, 4, 100);
  else
    pct = ValorUnitario * Qtd == 0 ? "0000" : Digitos(ValorDescontoAcrescimo / (ValorUnitario * Qtd), 4, 10000);
  // Decides between two command families. A price of 1.999 differs from its two-decimal rounding
  // and goes as "000001999" with "a" or "w"; 2.50 goes as "000000250" with "A" or "v". The small
  // tolerance absorbs binary noise in the price.
  const bool tresDecimais = std::fabs(ValorUnitario - ArredPar(ValorUnitario, 2)) > 1e-9;
  const bool acrescimo = DescontoAcrescimo == "A";
  std::string letra, preco, fecho;
  if (tresDecimais) {
    letra = acrescimo ? "w" : "a";
    preco = Digitos(ValorUnitario, 9, 1000);
    fecho = "A";
  } else {
    letra = acrescimo ? "v" : "A";
    preco = Digitos(ValorUnitario, 9, 100);
  }
  // The part kept for a later cancellation. The command letter and the closing "A" stay out of it.
  std::string linha = desc + AliquotaECF + qtd + preco + pct;
  std::string cmd = letra + linha + fecho;
  // These versions also want the index of the unit, with "UN" as the fallback. It is added to the
  // stored line too, so that the cancellation matches what was sold.
  if (EhVersao05ou06()) {
    TVozuECFUnidadeMedida* u = AchaUMDescricao(un);
    if (!u) u = AchaUMDescricao("UN");
    if (!u) throw EVozuECFErro("Unidade de Medida não cadastrada");
    cmd += u->Indice;
    linha += u->Indice;
  }
  // The first item also opens the receipt, so it waits for the printing and gets its own time
  // limit.
  if (fItens.Count() == 0) {
    AguardaImpressao = true;
    EnviaComando(cmd, 10);
  } else {
    EnviaComando(cmd);
  }
  fDescontoAcrescimo = 0;
  // Must be 0 before GravaArqINI runs below, since that method empties fItens when something has
  // been paid.
  fTotalPago = 0;
  fItens.Add(linha);
  // Each item is brought to cents before it is added, so the total is a sum of rounded lines. For
  // 1.5 at 2.50 the second branch computes 375 and adds 3.75.
  if (tresDecimais)
    fTotalAcumulado += vero::foundation::ArredondarABNT(Qtd * ValorUnitario, 2);
  else
    fTotalAcumulado += static_cast<double>(vero::foundation::ArredondarPrecisao(Qtd * ValorUnitario * 100)) / 100;
  // The first item rewrites the whole file, which removes the rows of an earlier receipt. Later
  // items only update the total and add their own row.
  if (fItens.Count() == 1) {
    GravaArqINI();
  } else {
    TMemIniFile ini(fArqINI);
    ini.WriteString("Variaveis", "TotalAcumulado", FloatINI(fTotalAcumulado));
    // The item is already in the list, so the key is the count minus one: the second item is
    // stored under "001".
    ini.WriteString("Itens", IntToStrZero(fItens.Count() - 1, 3), linha);
    ini.UpdateFile();
  }
}

void TVozuECFDataRegis::SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) {
  // A discount set after a payment could no longer apply to the whole receipt, so a second round
  // is refused.
  if (fTotalPago != 0) throw EVozuECFErro("SubTotalizaCupom já efetuado");
  ProgramaMensagemRodape(MensagemRodape);
  fDescontoAcrescimo = DescontoAcrescimo;
  fTotalPago = 0;
  GravaArqINI();
}

void TVozuECFDataRegis::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                        bool, int32_t) {
  const std::string obs = Variante34(*this) ? PadRight(Observacao, 18) : "";
  const std::string valor = Digitos(Valor, 14, 100);
  // The first payment after the subtotal carries the discount in a "c" command. Later ones find it
  // zeroed and go out as plain "D".
  if (fDescontoAcrescimo != 0) {
    // Rounds to four decimals, then to cents with halves going up. For 1.005 the product with 100
    // is slightly under 100.5; the added 1e-9 lifts it over, giving 101 cents. The sign is dropped
    // here because the final letter carries it.
    const double quatro = std::round(std::fabs(fDescontoAcrescimo) * 10000) / 10000;
    const int64_t centavos = static_cast<int64_t>(std::floor(quatro * 100 + 0.5 + 1e-9));
    const std::string desc = Digitos(static_cast<double>(centavos), 14, 1);
    EnviaEAguarda("c" + CodFormaPagto + obs + valor + desc + (fDescontoAcrescimo > 0 ? "A" : "D"), 15);
  } else {
    EnviaEAguarda("D" + CodFormaPagto + obs + valor, 15);
  }
  // The kept values change only after the send has returned, so an exception from it leaves the
  // receipt as it was.
  fTotalAcumulado = 0;
  // Subtracting the signed discount counts the payment against the full total: items of 50.00 with
  // -2.00 pending and 48.00 paid give 48 - (-2) = 50.
  fTotalPago += Valor - fDescontoAcrescimo;
  fDescontoAcrescimo = 0;
  GravaArqINI();
}

void TVozuECFDataRegis::FechaCupom(const std::string&, int32_t) { ZeraCupom(false); }

void TVozuECFDataRegis::CancelaCupom(int32_t) {
  // The state is read once, before the payments below can change it, and the later test relies on
  // this first value.
  const TVozuECFEstado e = GetEstado();
  double sub = -1;
  if (e == TVozuECFEstado::estVenda) {
    sub = GetSubTotal();
    // An open sale is first paid in full under "00". The zero subtotal drops any pending discount,
    // so that payment goes out without one.
    SubtotalizaCupom(0, "");
    EfetuaPagamento("00", sub, "");
  } else if (e == TVozuECFEstado::estPagamento) {
    EfetuaPagamento("00", GetSubTotal(), "");
  }
  AguardaImpressao = true;
  // A sale with a subtotal of 0 gets no "F" after its zero payment. The start value -1 keeps the
  // other states from matching this test.
  if (!(e == TVozuECFEstado::estVenda && sub == 0)) EnviaComando("F", 20);
  // Cleared by hand because "F" may have been skipped, which would leave the flag set for the
  // next, unrelated command.
  AguardaImpressao = false;
  ZeraCupom(true);
}

void TVozuECFDataRegis::CancelaItemVendido(int32_t NumItem) {
  // Numbers start at 1, so item 2 is fItens[1]. With an empty list every number is refused.
  if (NumItem < 1 || NumItem > fItens.Count())
    throw EVozuECFErro("Item (" + IntToStrZero(NumItem, 3) + ") não encontrado");
  // The entry stays in the list after the cancellation, so the numbers of the later items do not
  // shift.
  EnviaComando("b" + fItens[NumItem - 1]);
  fTotalAcumulado = GetSubTotal();
}

void TVozuECFDataRegis::ProgramaMensagemRodape(const std::string& Mensagem) {
  // A blank message sends nothing, so it cannot be used to clear an earlier footer.
  if (Trim(Mensagem).empty()) return;
  TStringList linhas;
  linhas.SetText(vero::foundation::AjustaLinhas(Mensagem, Colunas, 6));
  // The command always carries six rows, each a flag plus a full line: "S" for text, "N" for an
  // unused row. With 40 columns that makes 1 + 6 x 41 = 247 characters.
  std::string cmd = "S";
  for (int i = 0; i < 6; ++i) {
    if (i < linhas.Count())
      cmd += "S" + PadRight(linhas[i], Colunas);
    else
      cmd += "N" + std::string(static_cast<size_t>(Colunas), ' ');
  }
  EnviaComando(cmd);
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFDataRegis::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  // Only memory is reset and nothing is sent. The zero is needed by SubtotalizaNaoFiscal, which
  // throws if an earlier payment is still counted.
  fTotalPago = 0;
  fDescontoAcrescimo = 0;
}

void TVozuECFDataRegis::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) {
  std::string o = Trim(Obs);
  // An empty text becomes a row of 36 underscores. As in a sale, the field is 36 or 76 characters
  // wide.
  if (o.empty()) o = std::string(36, '_');
  o = o.size() <= 36 ? PadRight(o, 36) : PadRight(o, 76);
  const int cod = StrToInt(CodCNF);
  if (cod < 90 || cod > 99) throw EVozuECFErro("CodCnf fora da faixa permitida de 90 a 99");
  AguardaImpressao = true;
  // Same layout as a sale in VendeItem, with CodCNF in the place of the tax rate and "001000" as a
  // quantity of 1.000. A value of 12.50 goes as "000001250".
  EnviaComando("A" + o + CodCNF + "001000" + Digitos(Valor, 9, 100) + "000000");
}

void TVozuECFDataRegis::SubtotalizaNaoFiscal(double, const std::string& MensagemRodape) {
  ProgramaMensagemRodape(MensagemRodape);
  // No discount is kept for this kind of receipt; the amount passed in is not used.
  if (fTotalPago != 0) throw EVozuECFErro("SubTotalizaCupom já efetuado");
  fTotalPago = 0;
}

void TVozuECFDataRegis::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                                 const std::string& Observacao, bool) {
  const std::string obs = Variante34(*this) ? PadRight(Observacao, 18) : "";
  // Uses the plain "D" command whatever is pending, and the state file is not written here.
  EnviaEAguarda("D" + CodFormaPagto + obs + Digitos(Valor, 14, 100), 15);
  fTotalAcumulado = 0;
  fTotalPago += Valor - fDescontoAcrescimo;
  fDescontoAcrescimo = 0;
}

// No closing command is sent; an observation that is not blank becomes the footer text.
void TVozuECFDataRegis::FechaNaoFiscal(const std::string& Observacao, int32_t) { ProgramaMensagemRodape(Observacao); }

void TVozuECFDataRegis::CancelaNaoFiscal() { throw EVozuECFErro("Impressora Dataregis não possui esse recurso"); }

void TVozuECFDataRegis::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                          const std::string& Obs, int32_t) {
  // The order matters: opening zeroes the paid amount that the subtotal checks. The single payment
  // equals the item, so nothing is left to pay.
  AbreNaoFiscal();
  RegistraItemNaoFiscal(CodCNF, Valor, Obs);
  SubtotalizaNaoFiscal(0, "");
  EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
  FechaNaoFiscal("", 0);
}

// ---------------------------------------------------------------- state file

void TVozuECFDataRegis::GravaArqINI() {
  if (fArqINI.empty()) return;
  // The file is recognised on reading by the printer number and the serial number, so the serial
  // is fetched before it is written.
  if (fNumSerie.empty()) GetNumSerie();
  TMemIniFile ini(fArqINI);
  ini.WriteString("ECF", "NumECF", fNumECF);
  ini.WriteString("ECF", "NumSerie", fNumSerie);
  ini.WriteString("Variaveis", "TotalPago", FloatINI(fTotalPago));
  ini.WriteString("Variaveis", "DescontoAcrescimo", FloatINI(fDescontoAcrescimo));
  ini.WriteString("Variaveis", "TotalAcumulado", FloatINI(fTotalAcumulado));
  // Erased first, because a shorter list would otherwise leave rows of an older receipt behind it.
  ini.EraseSection("Itens");
  // Items matter only until something is paid. After that they leave both the file and memory, and
  // CancelaItemVendido then refuses every number.
  if (fTotalPago == 0) {
    for (int i = 0; i < fItens.Count(); ++i) ini.WriteString("Itens", IntToStrZero(i, 3), fItens[i]);
  } else {
    fItens.Clear();
  }
  // written beside and renamed over, so a crash leaves the old file whole
  ini.UpdateFile();
}

void TVozuECFDataRegis::LeArqINI() {
  // Cleared first, so that the early returns below leave an empty receipt instead of values from
  // an earlier one.
  fItens.Clear();
  fDescontoAcrescimo = fTotalPago = fTotalAcumulado = 0;
  const TVozuECFEstado e = GetEstado();
  if (!FileExists(fArqINI)) {
    // Without a file the items cannot be recovered, but the running total of an open sale can
    // still be asked from the printer.
    if (e == TVozuECFEstado::estVenda) fTotalAcumulado = GetSubTotal();
    return;
  }
  if (fNumECF.empty() || fNumSerie.empty()) {
    GetNumECF();
    GetNumSerie();
  }
  TMemIniFile ini(fArqINI);
  if (Trim(ini.ReadString("ECF", "NumECF", "")) != fNumECF || Trim(ini.ReadString("ECF", "NumSerie", "")) != fNumSerie)
    return;  // another printer's file
  fTotalPago = LeFloatINI(ini, "Variaveis", "TotalPago");
  fDescontoAcrescimo = LeFloatINI(ini, "Variaveis", "DescontoAcrescimo");
  fTotalAcumulado = LeFloatINI(ini, "Variaveis", "TotalAcumulado");
  // The printer's figure wins over the saved one: with 30.00 in the file and 35.00 in the printer,
  // 35.00 is kept. A saved total of 0 skips the query.
  if (fTotalAcumulado > 0) {
    const double s = GetSubTotal();
    if (fTotalAcumulado != s) fTotalAcumulado = s;
  }
  // Outside an open sale the saved rows are stale, so they are removed from the file and none are
  // loaded.
  if (e != TVozuECFEstado::estVenda) {
    ini.EraseSection("Itens");
    ini.WriteString("Variaveis", "TotalAcumulado", FloatINI(0));
    ini.UpdateFile();
  } else {
    // IntToStrZero cuts 1000 to "100": the items end at 999.
    const int64_t ultimo = vero::foundation::MaiorContador(3);
    // Stops at the first missing key, so rows 000, 001 and 003 load as two items. Keys must
    // therefore run without gaps.
    for (int i = 0; i <= ultimo; ++i) {
      const std::string l = ini.ReadString("Itens", IntToStrZero(i, 3), "*FIM*");
      if (l == "*FIM*") break;
      fItens.Add(l);
    }
  }
}

// ---------------------------------------------------------------- readings and reports

void TVozuECFDataRegis::AbreGaveta() { EnviaComando("N"); }

void TVozuECFDataRegis::LeituraX() {
  if (Variante34(*this))
    EnviaEAguarda("GNS", 75);
  else
    EnviaEAguarda("G", 33);
  // The reading also discards the kept receipt, its running total and its saved rows.
  ZeraCupom(true);
}

void TVozuECFDataRegis::LeituraXSerial(TStringList& Linhas) {
  Linhas.Clear();
  // The report comes back as the answer to the command and is split into lines. Unlike LeituraX,
  // this leaves the kept receipt alone.
  Linhas.SetText(EnviaComando("GSN", 15));
}

// The date argument is ignored. Versions 03 and 04 get a far longer limit, 145 against 35, and the
// kept receipt is reset once the command returns.
void TVozuECFDataRegis::ReducaoZ(TDateTime) {
  if (Variante34(*this))
    EnviaEAguarda("HN", 145);
  else
    EnviaEAguarda("H", 35);
  ZeraCupom(true);
}

void TVozuECFDataRegis::AbreRelatorioGerencial(int32_t) {
  // The report is opened by sending a blank line with the same prefix that LinhaRelatorioGerencial
  // uses for its text.
  const std::string brancos(static_cast<size_t>(Colunas), ' ');
  if (Variante34(*this))
    EnviaEAguarda("j" + brancos, 75);
  else
    EnviaEAguarda("j00" + brancos, 15);
}

void TVozuECFDataRegis::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  ImprimirLinhaALinha(Linha, Variante34(*this) ? "j" : "j00");
}

void TVozuECFDataRegis::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto,
                                           const std::string& CodComprovanteNaoFiscal, double) {
  // The payment form must be known in both branches, although only versions 03 and 04 receive its
  // code.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  if (Variante34(*this)) {
    EnviaEAguarda("J" + CodFormaPagto + std::string(38, ' '), 15);
  } else {
    // The other versions get the voucher code instead, with "00" standing in for a blank one.
    const std::string cnf = Trim(CodComprovanteNaoFiscal).empty() ? "00" : CodComprovanteNaoFiscal;
    EnviaEAguarda("J" + cnf + std::string(40, ' '), 15);
  }
}

void TVozuECFDataRegis::LinhaCupomVinculado(const std::string& Linha) {
  ImprimirLinhaALinha(Linha, Variante34(*this) ? "J" : "J00");
}

void TVozuECFDataRegis::FechaRelatorio() {
  // Does nothing unless a report is open, so it can be called again without sending a command.
  if (GetEstado() != TVozuECFEstado::estRelatorio) return;
  try {
    // Tries "k" first and falls back to "K" if the printer raises an error. An error from the
    // second command reaches the caller.
    EnviaEAguarda("k", 15);
  } catch (const EVozuECFErro&) {
    EnviaEAguarda("K", 15);
  }
}

void TVozuECFDataRegis::MudaHorarioVerao() {
  GetDataHora();
  EnviaEAguarda(GetHorarioVerao() ? "TD" : "TA", 10);
}

void TVozuECFDataRegis::MudaHorarioVerao(bool EHorarioVerao) {
  // Sends a change only when the setting differs, since the other overload would flip a correct
  // one.
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}

void TVozuECFDataRegis::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool) {
  if (Variante34(*this)) throw EVozuECFErro("Essa Impressora Fiscal não possui este recurso");
  // The limit grows with the period: 1 to 31 January is 30 days, so 50. Dates go as day, month and
  // two-digit year, 15 March 2024 as "150324".
  const int32_t dias = static_cast<int32_t>(DaysBetween(DataInicial, DataFinal));
  EnviaEAguarda("IN" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal), dias + 20);
}

void TVozuECFDataRegis::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool) {
  // Half a unit per reduction plus 10: from 100 to 140 gives 30, and the command reads
  // "iN01000140".
  const int32_t t = static_cast<int32_t>((ReducaoFinal - ReducaoInicial) * 0.5 + 10);
  EnviaComando("iN" + Digitos(ReducaoInicial, 4, 1) + Digitos(ReducaoFinal, 4, 1), t);
}

void TVozuECFDataRegis::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                   bool) {
  // Checked before the list is cleared, so a refused call leaves the caller's lines untouched.
  if (Variante34(*this)) throw EVozuECFErro("Essa Impressora Fiscal não possui este recurso");
  Linhas.Clear();
  const int32_t t = static_cast<int32_t>(DaysBetween(DataInicial, DataFinal) * 0.5 + 10);
  Linhas.SetText(EnviaComando("IS" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal), t));
}

void TVozuECFDataRegis::LeituraMemoriaFiscalSerial(int32_t, int32_t, TStringList&, bool) {
  throw EVozuECFErro("Impressora fiscal não possui este recurso");
}

// ---------------------------------------------------------------- cheques

void TVozuECFDataRegis::CarregaModelosBanco() {
  fModelosBanco.Clear();
  // A prgbco.txt in the application path replaces the built-in table completely; the two are not
  // merged. Its lines need the same columns.
  const std::string arq = vero::foundation::ApplicationPath() + "prgbco.txt";
  if (FileExists(arq)) {
    fModelosBanco.LoadFromFile(arq);
    return;
  }
  for (const char* l : kModelosBanco) fModelosBanco.Add(l);
}

std::string TVozuECFDataRegis::AchaModeloBanco(const std::string& Banco) {
  // The code is filled to three digits before comparing, so "1" finds the row "001". The first
  // match wins, and an unknown bank gives an empty string.
  const std::string b = vero::foundation::Poem_Zeros(Trim(Banco), 3);
  if (fModelosBanco.Count() == 0) CarregaModelosBanco();
  for (int i = 0; i < fModelosBanco.Count(); ++i)
    if (fModelosBanco[i].substr(0, 3) == b) return Campo(fModelosBanco[i], 28, 20);
  return "";
}

void TVozuECFDataRegis::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                      const std::string& Cidade, TDateTime Data, const std::string&) {
  if (fModelosBanco.Count() == 0) CarregaModelosBanco();
  const std::string modelo = AchaModeloBanco(Banco);
  // Stops before anything is sent, because a command without the layout would shift all the fields
  // after it.
  if (modelo.empty()) throw EVozuECFErro("Modelo de cheque do Banco: " + Banco + " não encontrado");
  // Fixed fields: 2 letters, 20 of layout, 14 of value, 50 of payee, 20 of city and 6 of date, 112
  // characters in all. A value of 150.75 goes as "00000000015075".
  const std::string cmd = "UA" + modelo + Digitos(std::fabs(Valor), 14, 100) + PadRight(Favorecido, 50) +
                          PadRight(Cidade, 20) + FormatDateTime("ddmmyy", Data);
  EnviaEAguarda(cmd, 30);
}

void TVozuECFDataRegis::CancelaImpressaoCheque() {
  throw EVozuECFErro("Impressora " + ModeloStr + " não possui comando para " + "cancelar a impressão de cheques. " +
                     "\r\n" + "Por favor desligue e ligue a impressora ou insira " + "um documento.");
}

}  // namespace vero::fiscal_printer
