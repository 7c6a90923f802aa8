// The standard instruction lines printed on a boleto: protest, negativation,
// abatement, discounts, interest, fine and the last day of payment.

#include <cmath>
#include <cstdio>

#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
// Brazilian forms whatever the process's settings.
std::string Data(TDateTime d) {
  // The format names its separators literally and passes its own settings, so 5 March 2024 prints
  // as 05/03/2024 on any machine.
  return vero::rtl::FormatDateTime("dd/mm/yyyy", d, vero::rtl::TFormatSettings::BrazilianPortuguese());
}

// The later date goes first in the DaysBetween call, while callers here pass the start first. From
// 10/03 to 15/03 the text is "5".
std::string Dias(TDateTime de, TDateTime ate) { return std::to_string(vero::rtl::DaysBetween(ate, de)); }

// The two branches use different inputs. Business days rely on dias alone and ignore both dates,
// with anything below 2 printed as 1: dias 0 gives "Protestar no 1º dia útil após o vencimento".
// Running days ignore dias and count from vencimento to data, so a due date of 10/03 and a protest
// date of 15/03 give "em 5 dias corridos".
std::string Instrucao(const char* verbo, TVozuTipoDiasIntrucao tipo, int32_t dias, TDateTime vencimento,
                      TDateTime data) {
  if (tipo == TVozuTipoDiasIntrucao::diUteis)
    return std::string(verbo) + " no " + std::to_string(dias < 2 ? 1 : dias) + "º dia útil após o vencimento";
  return std::string(verbo) + " em " + Dias(vencimento, data) + " dias corridos após o vencimento";
}
}  // namespace

// The result is an amount of money rounded to two decimals: 5 percent of 200.00 is 200 / 100 * 5 =
// 10.00.
Currency TVidoZizave::ValorPercentualDocumento(Currency percentual, Currency valorDocumento) {
  return Currency::FromDouble(ArredondarABNT(valorDocumento.ToDouble() / 100 * percentual.ToDouble(), 2));
}

// Lines are appended in the order they are to be printed and the vector is not cleared first, so a
// second call on the same vector repeats them. A zero date or amount means the instruction does
// not apply.
void TVidoZizave::MontarMensagensPadrao(TVozuTitulo* titulo, std::vector<std::string>& mensagem) {
  if (!ImprimirMensagemPadrao) return;
  const Currency zero;
  if (titulo->DataProtesto() != 0) mensagem.push_back(TextoProtesto(titulo));
  if (titulo->DataNegativacao() != 0) mensagem.push_back(TextoNegativacao(titulo));
  if (titulo->ValorAbatimento != zero) mensagem.push_back(TextoAbatimento(titulo));
  // The amount alone decides whether an entry is added. When TextoDesconto has nothing to say for
  // the kind and date, the entry is an empty string.
  if (titulo->ValorDesconto != zero)
    mensagem.push_back(TextoDesconto(titulo, titulo->TipoDesconto, titulo->ValorDesconto, titulo->DataDesconto));
  if (titulo->ValorDesconto2 != zero)
    mensagem.push_back(TextoDesconto(titulo, titulo->TipoDesconto2, titulo->ValorDesconto2, titulo->DataDesconto2));
  if (titulo->ValorDesconto3 != zero)
    mensagem.push_back(TextoDesconto(titulo, titulo->TipoDesconto3, titulo->ValorDesconto3, titulo->DataDesconto3));
  if (titulo->ValorMoraJuros != 0) mensagem.push_back(TextoJuros(titulo));
  if (titulo->PercentualMulta != 0) mensagem.push_back(TextoMulta(titulo));
  if (titulo->DataLimitePagto != 0) mensagem.push_back(TextoNaoReceber(titulo));
}

std::string TVidoZizave::TextoProtesto(TVozuTitulo* titulo) const {
  return Instrucao("Protestar", titulo->TipoDiasProtesto(), titulo->DiasDeProtesto(), titulo->Vencimento(),
                   titulo->DataProtesto());
}

std::string TVidoZizave::TextoNegativacao(TVozuTitulo* titulo) const {
  return Instrucao("Negativar", titulo->TipoDiasNegativacao(), titulo->DiasDeNegativacao(), titulo->Vencimento(),
                   titulo->DataNegativacao());
}

std::string TVidoZizave::TextoAbatimento(TVozuTitulo* titulo) const {
  std::string texto = "Conceder abatimento de " + FormatFloatBr(titulo->ValorAbatimento.ToDouble(), "R$ #,##0.00");
  // The date clause is optional: without a date the sentence ends after the amount.
  if (titulo->DataAbatimento != 0) texto += " para pagamento ate " + Data(titulo->DataAbatimento);
  return texto;
}

// Kind, value and date come as parameters so that the title's three discounts share one wording;
// only the document value is read from the title itself.
std::string TVidoZizave::TextoDesconto(TVozuTitulo* titulo, TVozuTipoDesconto tipo, Currency valor,
                                       TDateTime data) const {
  const auto kind = static_cast<int>(tipo);
  // These are ordinals of TVozuTipoDesconto: 2 is the percentage up to a date, 5 and 6 the
  // percentages per running and per business day. Reordering that enumeration would break this
  // test and the switch below.
  const bool percentual = kind == 2 || kind == 5 || kind == 6;
  // A percentage is turned into money here because the text quotes reais for every kind: 5 on a
  // document of 200.00 prints as 10,00.
  const Currency quantia = percentual ? ValorPercentualDocumento(valor, titulo->ValorDocumento()) : valor;
  const std::string m = "Conceder desconto de " + FormatFloatBr(quantia.ToDouble(), "R$ #,##0.00");
  switch (kind) {
    case 0:
      // A discount without a kind is worded by its date if it has one, and otherwise as a daily
      // discount when the amount is positive.
      if (data > 0) return m + " para pagamento até " + Data(data);
      if (quantia > Currency{}) return m + " por dia de antecipaçao corrido.";
      return {};
    case 1:
    // Kinds bound to a date give no text when the date is missing.
    case 2: return data > 0 ? m + " para pagamento até " + Data(data) : std::string();
    case 3:
    // Daily kinds ignore the date, even when one is set.
    case 5: return m + " por dia de antecipaçao corrido.";
    case 4:
    case 6: return m + " por dia de antecipaçao útil.";
    default: return {};
  }
}

std::string TVidoZizave::TextoJuros(TVozuTitulo* titulo) const {
  if (!titulo->CodigoMora().empty() && titulo->CodigoMoraJuros == TVozuCodigoJuros::cjIsento &&
      titulo->ValorMoraJuros > 0) {
    // This writes to the title, although the method is const: an exempt title that carries a mora
    // code and a positive value gets its interest kind from that code, and the caller sees the
    // change afterwards. It must run before the switch, which reads the new kind.
    if (titulo->CodigoMora() == "2" || titulo->CodigoMora() == "B")
      titulo->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
    else if (titulo->CodigoMora() == "1")
      titulo->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  }
  std::string taxa;
  switch (titulo->CodigoMoraJuros) {
    case TVozuCodigoJuros::cjValorDia: taxa = FormatFloatBr(titulo->ValorMoraJuros, "R$ #,##0.00 por dia"); break;
    case TVozuCodigoJuros::cjTaxaMensal: taxa = FloatToString(titulo->ValorMoraJuros, ',') + "% ao mês"; break;
    case TVozuCodigoJuros::cjValorMensal: taxa = FormatFloatBr(titulo->ValorMoraJuros, "R$ #,##0.00 por mês"); break;
    case TVozuCodigoJuros::cjTaxaDiaria: taxa = FloatToString(titulo->ValorMoraJuros, ',') + "% ao dia"; break;
    case TVozuCodigoJuros::cjIsento: break;
  }
  std::string data;
  if (titulo->DataMoraJuros != 0)
    data = std::floor(titulo->DataMoraJuros) == std::floor(titulo->Vencimento())
               ? "após o vencimento"
               : "a partir de " + Data(titulo->DataMoraJuros);
  return "Cobrar juros de " + taxa + " de atraso para pagamento " + data + ".";
}

std::string TVidoZizave::TextoMulta(TVozuTitulo* titulo) const {
  const Currency multa = Currency::FromDouble(titulo->PercentualMulta);
  // Only a fine date strictly after the due date is printed; an equal, earlier or missing one
  // falls back to the general wording.
  const std::string data = (titulo->DataMulta != 0 && titulo->DataMulta > titulo->Vencimento())
                               ? "a partir de " + Data(titulo->DataMulta)
                               : "após o vencimento";
  const std::string valor = FormatFloatBr(multa.ToDouble());
  // PercentualMulta holds an amount in reais when MultaValorFixo is set, and a percentage
  // otherwise.
  if (titulo->MultaValorFixo) return "Cobrar multa de R$ " + valor + " para pagamento " + data + ".";
  return "Cobrar multa de " + valor + "%  para pagamento " + data + ".";
}

std::string TVidoZizave::TextoNaoReceber(TVozuTitulo* titulo) const {
  // A limit five days after the due date prints "após 5 dias"; a limit on or before it gets the
  // sentence without a count.
  if (titulo->DataLimitePagto > titulo->Vencimento())
    return "Não Receber após " + Dias(titulo->Vencimento(), titulo->DataLimitePagto) + " dias do vencimento.";
  return "Não Receber após o Vencimento.";
}

}  // namespace vero::boleto
